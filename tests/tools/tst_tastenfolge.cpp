// Tastenfolgen der Textverarbeitung: Übersetzung in xdotool-Namen und die Ablehnung
// fehlerhafter Folgen.
#include "tools/Tastenfolge.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstTastenfolge : public QObject {
    Q_OBJECT
private slots:
    void uebersetzt_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QStringList>("tasten");
        QTest::newRow("Vorgabe AllesMarkieren") << "{Esc}^a" << QStringList{"Escape", "ctrl+a"};
        QTest::newRow("Alt und Buchstabe") << "%db" << QStringList{"alt+d", "b"};
        QTest::newRow("Umschalt mit Name") << "+{F10}" << QStringList{"shift+F10"};
        QTest::newRow("Eingabe") << "~" << QStringList{"Return"};
        QTest::newRow("Klammer als Zeichen") << "{{}" << QStringList{"braceleft"};
        QTest::newRow("schließende Klammer") << "{}}" << QStringList{"braceright"};
        QTest::newRow("Wiederholung") << "{x 3}" << QStringList{"x", "x", "x"};
        QTest::newRow("Name wiederholt, klein") << "{left 2}" << QStringList{"Left", "Left"};
        QTest::newRow("Gruppe") << "^(ac)" << QStringList{"ctrl+a", "ctrl+c"};
        QTest::newRow("zwei Umschalttasten") << "+^{End}" << QStringList{"shift+ctrl+End"};
        QTest::newRow("Vorgabe Beenden") << "{Esc}%db" << QStringList{"Escape", "alt+d", "b"};
        QTest::newRow("Sonderzeichen") << "{%}{+}{^}{~} ." << QStringList{"percent", "plus", "asciicircum",
                                                                           "asciitilde", "space", "period"};
        QTest::newRow("Umlaut") << "%ä" << QStringList{"alt+U00E4"};
        QTest::newRow("F-Tasten") << "{F7}{f12}{F16}" << QStringList{"F7", "F12", "F16"};
        QTest::newRow("leer") << "" << QStringList{};
        QTest::newRow("null Wiederholungen") << "{x 0}a" << QStringList{"a"};
    }
    void uebersetzt()
    {
        QFETCH(QString, folge);
        QFETCH(QStringList, tasten);
        const Tastenfolge f = UebersetzeTasten(folge);
        QVERIFY2(f.ok, qPrintable(f.fehler));
        QCOMPARE(f.tasten, tasten);
    }

    void lehntAb_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("grund");
        QTest::newRow("offene Klammer") << "{Esc" << "die Klammer »{« an Stelle 1 wird nicht geschlossen";
        QTest::newRow("einzelnes Strg") << "^" << "nach »^« fehlt die Taste";
        QTest::newRow("Alt am Ende") << "a%" << "nach »%« fehlt die Taste";
        QTest::newRow("Umschalt vor Klammer zu") << "^(a+)" << "nach »+« fehlt die Taste";
        QTest::newRow("unbekannter Name") << "{Esx}" << "unbekannte Taste »{Esx}«";
        QTest::newRow("leere Klammer") << "{}" << "die Klammer »{« an Stelle 1 wird nicht geschlossen";
        QTest::newRow("leere Gruppe") << "^()" << "leere Klammer »()« an Stelle 2";
        QTest::newRow("Gruppe offen") << "^(ab" << "die Klammer »(« an Stelle 2 wird nicht geschlossen";
        QTest::newRow("Klammer zu ohne auf") << "a)" << "»)« ohne »(« an Stelle 2";
        QTest::newRow("geschweifte zu allein") << "a}" << "»}« ohne »{« an Stelle 2";
        QTest::newRow("Anzahl keine Zahl") << "{x y}" << "unzulässige Anzahl in »{x y}«";
        QTest::newRow("Anzahl zu groß") << "{x 100000}" << "unzulässige Anzahl in »{x 100000}«";
        QTest::newRow("Steuerzeichen") << "a\tb" << "unzulässiges Zeichen an Stelle 2";
    }
    void lehntAb()
    {
        QFETCH(QString, folge);
        QFETCH(QString, grund);
        const Tastenfolge f = UebersetzeTasten(folge);
        QVERIFY(!f.ok);
        QVERIFY(f.tasten.isEmpty());
        QCOMPARE(f.fehler, grund);
    }
};

QTEST_GUILESS_MAIN(TstTastenfolge)
#include "tst_tastenfolge.moc"

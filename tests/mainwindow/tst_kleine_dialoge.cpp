// Die kleinen Dialoge: "Sonderzeichen einfügen" aus dem Hauptfenster, der Tip des Tages mit einer
// festen Zufallsfolge und die mitgelieferte Datei "Tips.Inf".
#include "basis/Ansi.h"
#include "basis/Einstellung.h"
#include "basis/Ini.h"
#include "basis/Ordner.h"
#include "config/Schrift.h"
#include "config/Sitzung.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "mainwindow/TipsFenster.h"
#include "testhilfe/Testfall.h"
#include "testhilfe/Testumgebung.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {

// Eine feste Folge von Zufallszahlen, immer wieder von vorn; zählt die Aufrufe.
struct Folge {
    QList<double> werte;
    std::shared_ptr<int> aufrufe = std::make_shared<int>(0);
    Zufallsquelle quelle() const
    {
        return [w = werte, n = aufrufe] { return w[(*n)++ % w.size()]; };
    }
};

QByteArray tips(int anzahl, const QByteArray& zuletzt, const QList<QByteArray>& texte)
{
    QByteArray d = "[Tips]\r\nAnzahl=" + QByteArray::number(anzahl) + "\r\nHeader=Hallo\r\nFrage=Schon gewusst?\r\n";
    if (!zuletzt.isNull())
        d += "Zuletzt=" + zuletzt + "\r\n";
    for (int i = 0; i < texte.size(); ++i)
        d += "Tip" + QByteArray::number(i + 1).rightJustified(4, '0') + "=" + texte[i] + "\r\n";
    return d;
}

} // namespace

class TstKleineDialoge : public Testfall {
    Q_OBJECT
    std::unique_ptr<Main> fenster;

    void starte()
    {
        fenster = std::make_unique<Main>();
        fenster->beenden = [](int) {};
        fenster->resize(1000, 700);
        fenster->show();
        QTRY_VERIFY(text()->isEnabled());
    }
    QPlainTextEdit* text() const { return fenster->findChild<QPlainTextEdit*>(QStringLiteral("text")); }
    QString ungesichert() const
    {
        return fenster->statusBar()->findChild<QLabel*>(QStringLiteral("Unsaved"))->text();
    }
    QString gespeichertZuletzt() const
    {
        return LeseIni(umgebung->pfad(QStringLiteral("Tips.Inf")), QStringLiteral("Tips"), QStringLiteral("Zuletzt"),
                       QStringLiteral("<fehlt>"));
    }

private slots:
    void init()
    {
        beginne();
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
    }
    void cleanup()
    {
        fenster.reset();
        beende(KeineUnerwarteteMeldung);
    }

    // Die Liste: 29 häufige Zeichen, dann 32..255 ohne DEL und die fünf leeren Codes von Windows-1252.
    void sonderzeichenListe()
    {
        const QStringList z = Sonderzeichenzeilen();
        QCOMPARE(z.size(), 29 + 224 - 6);
        QCOMPARE(z.first(), QStringLiteral(" ©"));
        QCOMPARE(z[28], QStringLiteral(" $"));
        QCOMPARE(z[29], QStringLiteral("  "));
        QCOMPARE(z.last(), QStringLiteral(" ÿ"));
        for (const QString& zeile : z) {
            QCOMPARE(zeile.size(), 2);
            QVERIFY2(zeile[1].unicode() >= 0x20 && !(zeile[1].unicode() >= 0x7f && zeile[1].unicode() < 0xa0),
                     qPrintable(QString::number(zeile[1].unicode(), 16)));
        }
        QVERIFY(z.contains(QStringLiteral(" €")));
    }

    // Sammeln und einfügen: Kopieren, Leertaste, Enter (drückt nicht "&Einfügen"), Doppelklick;
    // eingefügt wird am Cursor, der Tag gilt als geändert. Abbrechen, Esc und das Schließfeld
    // fügen nichts ein.
    void sonderzeichenEinfuegen_data()
    {
        QTest::addColumn<QString>("ende");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Einfügen") << "BefOk" << "Ab©®   ÄÄ+c";
        QTest::newRow("Abbrechen") << "BefAbbruch" << "Abc";
        QTest::newRow("Escape") << "Esc" << "Abc";
        QTest::newRow("Schließfeld") << "Schliessfeld" << "Abc";
        QTest::newRow("Löschen, dann Einfügen") << "Löschen" << "Abc";
    }
    void sonderzeichenEinfuegen()
    {
        QFETCH(QString, ende);
        QFETCH(QString, erwartet);
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Abc");
        starte();
        QFont symbol(QStringLiteral("DejaVu Serif"), 17);
        text()->setFont(symbol);
        QTextCursor c = text()->textCursor();
        c.setPosition(2);
        text()->setTextCursor(c);
        bool offen = false;
        BedieneModal(QStringLiteral("Sonderzeichen"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Sonderzeichen einfügen"));
            auto* liste = Teil<QListWidget>(d, QStringLiteral("Liste"));
            auto* feld = Teil<QLineEdit>(d, QStringLiteral("text"));
            QCOMPARE(liste->currentRow(), 0);
            QVERIFY(feld->text().isEmpty());
            // Die Zeichen erscheinen in der Schrift des Tagestexts.
            QCOMPARE(liste->font().family(), symbol.family());
            QCOMPARE(liste->font().pointSize(), 17);
            QTest::mouseClick(Teil<QPushButton>(d, QStringLiteral("befKopieren")), Qt::LeftButton);
            liste->setCurrentRow(1);
            QTest::mouseClick(Teil<QPushButton>(d, QStringLiteral("befKopieren")), Qt::LeftButton);
            liste->setCurrentRow(29);   // das Blank
            liste->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(liste, Qt::Key_Space);
            liste->setCurrentRow(int(Sonderzeichenzeilen().indexOf(QStringLiteral(" Ä"))));
            QTest::keyClick(liste, Qt::Key_Return);
            QTest::keyClick(liste, Qt::Key_Enter);
            QVERIFY(d->isVisible());   // Enter hat nur angehängt
            QListWidgetItem* plus = liste->item(int(Sonderzeichenzeilen().indexOf(QStringLiteral(" +"))));
            liste->scrollToItem(plus);
            liste->setCurrentItem(plus);
            const QPoint mitte = liste->visualItemRect(plus).center();
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
            QCOMPARE(feld->text(), QStringLiteral("©®   ÄÄ+"));
            QCOMPARE(feld->cursorPosition(), 8);
            offen = true;
            if (ende == QLatin1String("Esc"))
                QTest::keyClick(liste, Qt::Key_Escape);
            else if (ende == QLatin1String("Schliessfeld"))
                d->close();
            else if (ende == QStringLiteral("Löschen")) {
                QTest::mouseClick(Teil<QPushButton>(d, QStringLiteral("BefLöschen")), Qt::LeftButton);
                QVERIFY(feld->text().isEmpty());
                QTest::mouseClick(Teil<QPushButton>(d, QStringLiteral("BefOk")), Qt::LeftButton);
            } else
                QTest::mouseClick(Teil<QPushButton>(d, ende), Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        fenster->findChild<QAction*>(QStringLiteral("PulSonderzeichenEinfg"))->trigger();
        QVERIFY(offen);
        QCOMPARE(text()->toPlainText(), erwartet);
        const bool eingefuegt = erwartet != QLatin1String("Abc");
        QCOMPARE(ungesichert(), eingefuegt ? QStringLiteral("*") : QString());
        if (eingefuegt)
            QCOMPARE(text()->textCursor().position(), 10);
    }

    // Die Wahl des Tips mit fester Zufallsfolge: ausgeschlossene und leere Tips werden
    // übersprungen, "Zuletzt" wird fortgeschrieben (m = 10 bzw. n - 1).
    void tipWahl_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QByteArray>("zuletzt");
        QTest::addColumn<QList<double>>("zufall");
        QTest::addColumn<int>("gezeigt");
        QTest::addColumn<QString>("neuZuletzt");
        // k = int(r * (n - 0.5)) + 1
        QTest::newRow("3 Tips, 1 und 2 zuletzt") << 3 << QByteArray(".0002.0001") << QList<double>{0.0, 0.5, 0.9} << 3
                                                 << ".0003.0002";
        QTest::newRow("ein Tip") << 1 << QByteArray(".0001") << QList<double>{0.7} << 1 << "";
        QTest::newRow("ohne Zuletzt") << 4 << QByteArray() << QList<double>{0.3} << 2 << ".0002.0000";
        QTest::newRow("alle ausgeschlossen: Tip 1") << 3 << QByteArray(".0002.0001.0003") << QList<double>{0.1, 0.5, 0.9}
                                                   << 1 << ".0001.0002";
        QTest::newRow("leerer Tip übersprungen") << 12 << QByteArray(".0000") << QList<double>{0.45, 0.05}
                                                << 1 << ".0001.0000";
        QTest::newRow("12 Tips: m = 10") << 12 << QByteArray(".0001.0002.0003.0004.0005.0006.0007.0008.0009.0010")
                                        << QList<double>{0.0, 0.99} << 12
                                        << ".0012.0001.0002.0003.0004.0005.0006.0007.0008.0009";
    }
    void tipWahl()
    {
        QFETCH(int, anzahl);
        QFETCH(QByteArray, zuletzt);
        QFETCH(QList<double>, zufall);
        QFETCH(int, gezeigt);
        QFETCH(QString, neuZuletzt);
        QList<QByteArray> texte;
        for (int i = 1; i <= anzahl; ++i)
            texte << "Tip Nummer " + QByteArray::number(i);
        if (anzahl == 12 && zuletzt == ".0000")
            texte[5] = "   ";   // Tip 6 ist leer
        umgebung->schreibeDatei(QStringLiteral("Tips.Inf"), tips(anzahl, zuletzt, texte));
        Folge folge{zufall};
        TipsFenster f(folge.quelle());
        QCOMPARE(Teil<QLabel>(&f, QStringLiteral("bezTip"))->text(), QStringLiteral("Tip Nummer %1.").arg(gezeigt));
        QCOMPARE(Teil<QLabel>(&f, QStringLiteral("bezTip0"))->text(), QStringLiteral("Schon gewusst?"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Hallo"));
        QCOMPARE(gespeichertZuletzt(), neuZuletzt);
        if (zuletzt == ".0002.0001.0003")
            QCOMPARE(*folge.aufrufe, 1000);
    }

    // Der Text: "~" wird zur Leerzeile, am Ende ein Punkt, Blanks fallen weg; "{URL}" wird ein
    // Verweis auf die Hilfe. "&Nächster Tip" zeigt einen anderen.
    void tipText_data()
    {
        QTest::addColumn<QByteArray>("roh");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("zwei Absätze") << QByteArray("  Erster Satz~Zweiter Satz  ") << "Erster Satz\r\n\r\nZweiter Satz.";
        QTest::newRow("Fragezeichen") << QByteArray("Schon probiert?") << "Schon probiert?";
        QTest::newRow("Ausruf, Umlaut") << QByteArray("Gr\xfc\xdf" "e!") << "Grüße!";
    }
    void tipText()
    {
        QFETCH(QByteArray, roh);
        QFETCH(QString, gezeigt);
        umgebung->schreibeDatei(QStringLiteral("Tips.Inf"), tips(1, ".0000", {roh}));
        TipsFenster f(Folge{{0.2}}.quelle());
        auto* tip = Teil<QLabel>(&f, QStringLiteral("bezTip"));
        QCOMPARE(tip->text(), gezeigt);
        QCOMPARE(tip->textFormat(), Qt::PlainText);
        QTest::mouseClick(Teil<QPushButton>(&f, QStringLiteral("befNext")), Qt::LeftButton);
        QCOMPARE(tip->text(), gezeigt);
        QCOMPARE(gespeichertZuletzt(), QString());
    }

    void tipVerweis()
    {
        umgebung->schreibeDatei(QStringLiteral("Tips.Inf"), tips(1, ".0000", {"Mehr in der Hilfe: {URL} <b>"}));
        TipsFenster f(Folge{{0.2}}.quelle());
        auto* tip = Teil<QLabel>(&f, QStringLiteral("bezTip"));
        QCOMPARE(tip->textFormat(), Qt::RichText);
        QVERIFY2(tip->text().startsWith(QStringLiteral("Mehr in der Hilfe: <a href=")), qPrintable(tip->text()));
        QVERIFY(tip->text().endsWith(QStringLiteral("</a> &lt;b&gt;.")));
    }

    // Keine Tips (Datei fehlt oder Anzahl 0): Meldung im Fenster, "&Nächster Tip" gesperrt, die
    // Tips beim Start aus. Nur-Lesen: angezeigt wie sonst, geschrieben wird nichts.
    void keineTips_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("nurLesen");
        QTest::newRow("keine Datei") << QByteArray() << false;
        QTest::newRow("Anzahl 0") << tips(0, ".0000", {"Ein Tip"}) << false;
        QTest::newRow("keine Datei, nur lesen") << QByteArray() << true;
    }
    void keineTips()
    {
        QFETCH(QByteArray, datei);
        QFETCH(bool, nurLesen);
        if (!datei.isNull())
            umgebung->schreibeDatei(QStringLiteral("Tips.Inf"), datei);
        sitzung().tagebuch.nurLesen = nurLesen;
        TipsFenster f(Folge{{0.5}}.quelle());
        QCOMPARE(Teil<QLabel>(&f, QStringLiteral("bezTip"))->text(), QStringLiteral("Keine Tips gefunden !"));
        QVERIFY(Teil<QLabel>(&f, QStringLiteral("bezTip0"))->text().isEmpty());
        QVERIFY(!Teil<QPushButton>(&f, QStringLiteral("befNext"))->isEnabled());
        QVERIFY(!Teil<QCheckBox>(&f, QStringLiteral("strgAutoTip"))->isChecked());
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("AutoTip"), QStringLiteral("<fehlt>")),
                 nurLesen ? QStringLiteral("<fehlt>") : QStringLiteral("0"));
        if (nurLesen)
            QVERIFY(!QFileInfo::exists(umgebung->windowsordner() + QStringLiteral("/MERIDAX.INI")));
    }

    // Das Kästchen schreibt "AutoTip" sofort; Nur-Lesen schreibt weder das noch "Zuletzt".
    // Das Schließfeld schließt wie "&Schließen".
    void kaestchenUndNurLesen_data()
    {
        QTest::addColumn<bool>("nurLesen");
        QTest::newRow("normal") << false;
        QTest::newRow("nur lesen") << true;
    }
    void kaestchenUndNurLesen()
    {
        QFETCH(bool, nurLesen);
        const QByteArray datei = tips(3, ".0001", {"Eins", "Zwei", "Drei"});
        umgebung->schreibeDatei(QStringLiteral("Tips.Inf"), datei);
        sitzung().tagebuch.nurLesen = nurLesen;
        TipsFenster f(Folge{{0.5}}.quelle());
        f.show();
        auto* kaestchen = Teil<QCheckBox>(&f, QStringLiteral("strgAutoTip"));
        QVERIFY(kaestchen->isChecked());
        QCOMPARE(kaestchen->text(), QStringLiteral("&Tips bei jedem Start des Programms anzeigen"));
        QTest::mouseClick(kaestchen, Qt::LeftButton);
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("AutoTip"), QStringLiteral("<fehlt>")),
                 nurLesen ? QStringLiteral("<fehlt>") : QStringLiteral("0"));
        QTest::mouseClick(kaestchen, Qt::LeftButton);
        if (!nurLesen)
            QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("AutoTip")), QStringLiteral("1"));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("Tips.Inf")) == datei, nurLesen);
        f.close();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }

    // Beim Start erscheint der Tip, wenn "AutoTip" an ist und es Tips gibt; "&Tips..." zeigt
    // ihn jederzeit.
    void tipBeimStartUndAusDemMenue_data()
    {
        QTest::addColumn<QByteArray>("autoTip");
        QTest::addColumn<bool>("mitTips");
        QTest::addColumn<bool>("beimStart");
        QTest::newRow("an, mit Tips") << QByteArray("1") << true << true;
        QTest::newRow("aus") << QByteArray("0") << true << false;
        QTest::newRow("an, ohne Tips") << QByteArray("1") << false << false;
    }
    void tipBeimStartUndAusDemMenue()
    {
        QFETCH(QByteArray, autoTip);
        QFETCH(bool, mitTips);
        QFETCH(bool, beimStart);
        if (mitTips)
            umgebung->schreibeDatei(QStringLiteral("Tips.Inf"), tips(1, ".0000", {"Der einzige Tip"}));
        umgebung->schreibeDatei(QStringLiteral("../windows/MERIDAX.INI"), "[Karnelio]\r\nAutoTip=" + autoTip + "\r\n");
        int gezeigt = 0;
        const auto schliesse = [&](QWidget* d) {
            ++gezeigt;
            QCOMPARE(Teil<QLabel>(d, QStringLiteral("bezTip"))->text(),
                     mitTips ? QStringLiteral("Der einzige Tip.") : QStringLiteral("Keine Tips gefunden !"));
            QTest::mouseClick(Teil<QPushButton>(d, QStringLiteral("befAbbrechen")), Qt::LeftButton);
        };
        if (beimStart)
            BedieneModal(QStringLiteral("Tips"), schliesse);
        starte();
        if (beimStart)
            QTRY_COMPARE(gezeigt, 1);
        QTest::qWait(50);
        QCOMPARE(gezeigt, beimStart ? 1 : 0);
        BedieneModal(QStringLiteral("Tips"), schliesse);
        QAction* menue = fenster->findChild<QAction*>(QStringLiteral("mnuTips"));
        QVERIFY(menue->isEnabled());
        menue->trigger();
        QCOMPARE(gezeigt, beimStart ? 2 : 1);
    }

    // Die mitgelieferte Datei: "Anzahl" stimmt, kein Tip ist leer oder zu lang für die INI,
    // jeder zitierte Menüeintrag und jede Strg-Taste gibt es.
    void mitgelieferteTips()
    {
        const QString datei = MitgelieferteDaten() + QStringLiteral("/Tips.Inf");
        const QByteArray roh = LeseDateiGanz(datei);
        QVERIFY(!roh.isEmpty());
        QVERIFY(!roh.contains("\n\n") && roh.count("\r\n") == roh.count('\n'));
        const int anzahl = int(GanzzahlAusText(LeseIni(datei, QStringLiteral("Tips"), QStringLiteral("Anzahl"))));
        QVERIFY(anzahl >= 30);
        const QList<QPair<QString, QString>> abschnitt = LeseIniAbschnitt(datei, QStringLiteral("Tips"));
        int tipZeilen = 0;
        for (const auto& [schluessel, wert] : abschnitt)
            tipZeilen += schluessel.startsWith(QStringLiteral("Tip")) ? 1 : 0;
        QCOMPARE(tipZeilen, anzahl);

        QMainWindow haupt;
        Menues menues(&haupt);
        QSet<QString> beschriftungen;
        QSet<QString> tasten;
        for (QAction* a : haupt.findChildren<QAction*>()) {
            beschriftungen.insert(a->text().remove(QLatin1Char('&')));
            if (!a->shortcut().isEmpty())
                tasten.insert(a->shortcut().toString(QKeySequence::PortableText));
        }
        const QRegularExpression zitat(QStringLiteral("„([^“]*)“"));
        const QRegularExpression strg(QStringLiteral("Strg\\+(F\\d+|[A-Z])\\b"));
        for (int k = 1; k <= anzahl; ++k) {
            const QString tip = LeseIni(datei, QStringLiteral("Tips"), TipSchluessel(k));
            QVERIFY2(!tip.trimmed().isEmpty(), qPrintable(TipSchluessel(k)));
            QVERIFY2(tip.size() < IniWertLaenge, qPrintable(TipSchluessel(k)));
            for (auto it = zitat.globalMatch(tip); it.hasNext();) {
                const QString name = it.next().captured(1);
                QVERIFY2(beschriftungen.contains(name), qPrintable(TipSchluessel(k) + QStringLiteral(": ") + name));
            }
            for (auto it = strg.globalMatch(tip); it.hasNext();) {
                const QString taste = QStringLiteral("Ctrl+") + it.next().captured(1);
                QVERIFY2(tasten.contains(taste), qPrintable(TipSchluessel(k) + QStringLiteral(": ") + taste));
            }
        }
    }
};

QTEST_MAIN(TstKleineDialoge)
#include "tst_kleine_dialoge.moc"

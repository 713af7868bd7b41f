// Bearbeiten-Befehle ohne Fenster: Zeilen ordnen und verbinden, Rückgängig, Autosave-Zähler.
#include "mainwindow/Bearbeiten.h"
#include "testhilfe/Testfall.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstBearbeiten : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void ordnen_data()
    {
        QTest::addColumn<QString>("markierung");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("nominal: b, A, c") << "b\nA\nc" << "A\nb\nc";
        QTest::newRow("Zeilenende der Datei") << "b\r\nA\r\nc" << "A\nb\nc";
        QTest::newRow("Absatztrenner des Textfelds") << QString::fromUtf8("b\u2029A\u2029c") << "A\nb\nc";
        QTest::newRow("Umbruch am Schluss fällt weg") << "b\na\n" << "a\nb";
        QTest::newRow("leere Zeilen zuerst") << "b\n\na\n\nc" << "\n\na\nb\nc";
        QTest::newRow("Umlaute deutsch") << QString::fromUtf8("Zebra\nÄpfel\nBirne\nApfel")
                                         << QString::fromUtf8("Apfel\nÄpfel\nBirne\nZebra");
        QTest::newRow("gleich ohne Groß/klein: Reihenfolge bleibt") << "abc\nABC\nAbc" << "abc\nABC\nAbc";
        QTest::newRow("Ziffern vor Buchstaben") << "b\n10\n9" << "10\n9\nb";
        QTest::newRow("eine Zeile") << "nur" << "nur";
    }
    void ordnen()
    {
        QFETCH(QString, markierung);
        QFETCH(QString, ergebnis);
        QCOMPARE(OrdneMarkierung(markierung), ergebnis);
    }

    void zeilenumbruecheEntfernen_data()
    {
        QTest::addColumn<QString>("markierung");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("nominal: eins, Umbruch, Leerzeichen, zwei") << "eins\n zwei" << "eins zwei";
        QTest::newRow("ohne Leerzeichen") << "eins\nzwei\ndrei" << "eins zwei drei";
        QTest::newRow("Zeilenende der Datei") << "eins\r\n zwei" << "eins zwei";
        QTest::newRow("nur ein Leerzeichen wird geschluckt") << "eins\n  zwei" << "eins  zwei";
        QTest::newRow("ohne Umbruch") << "eins zwei" << "eins zwei";
    }
    void zeilenumbruecheEntfernen()
    {
        QFETCH(QString, markierung);
        QFETCH(QString, ergebnis);
        QCOMPARE(EntferneZeilenumbrueche(markierung), ergebnis);
    }

    void ersetzeBereich()
    {
        QCOMPARE(ErsetzeBereich(QStringLiteral("abcdef"), 2, 2, QStringLiteral("XY Z")),
                 QStringLiteral("abXY Zef"));
        QCOMPARE(ErsetzeBereich(QStringLiteral("abc"), 3, 5, QStringLiteral("!")), QStringLiteral("abc!"));
    }

    void rueckgaengigTauschtNurWennGeaendert()
    {
        QString gezeigt = QStringLiteral("geladen");
        QString lade = QStringLiteral("geladen");
        QVERIFY(!TauscheMitLadetext(gezeigt, lade, false));
        gezeigt = QStringLiteral("getippt");
        QVERIFY(TauscheMitLadetext(gezeigt, lade, true));
        QCOMPARE(gezeigt, QStringLiteral("geladen"));
        QVERIFY(TauscheMitLadetext(gezeigt, lade, true));
        QCOMPARE(gezeigt, QStringLiteral("getippt"));
        QCOMPARE(lade, QStringLiteral("geladen"));
    }

    // Minute für Minute: an welchen Schritten gesichert wird und ob die Uhr weiterläuft.
    void autosaveZaehler_data()
    {
        QTest::addColumn<QString>("autosave");
        QTest::addColumn<QString>("sicherungen");   // je Minute 1 = gesichert
        QTest::addColumn<int>("abschaltenNach");    // Minute, nach der die Uhr aus ist; 0 nie
        QTest::newRow("3: nach 1, 4, 7 Minuten") << "3" << "1001001" << 0;
        QTest::newRow("1: jede Minute") << "1" << "1111" << 0;
        QTest::newRow("-2 gilt wie 2") << "-2" << "10101" << 0;
        QTest::newRow("0: einmal, dann aus") << "0" << "1" << 1;
        QTest::newRow("keine Zahl: einmal, dann aus") << "aus" << "1" << 1;
    }
    void autosaveZaehler()
    {
        QFETCH(QString, autosave);
        QFETCH(QString, sicherungen);
        QFETCH(int, abschaltenNach);
        AutosaveZaehler z;
        QString gesehen;
        for (int minute = 1; minute <= sicherungen.size(); ++minute) {
            bool gesichert = false;
            const bool weiter = z.schritt([&] { gesichert = true; }, autosave);
            gesehen += gesichert ? QLatin1Char('1') : QLatin1Char('0');
            QCOMPARE(weiter, minute != abschaltenNach);
        }
        QCOMPARE(gesehen, sicherungen);
    }

    void autosaveWiederEingeschaltetSichertBeimNaechstenSchritt()
    {
        AutosaveZaehler z;
        int n = 0;
        QVERIFY(!z.schritt([&] { ++n; }, QStringLiteral("0")));
        // Der Einstellungsdialog schaltet die Uhr wieder ein, jetzt mit 2 Minuten.
        QVERIFY(z.schritt([&] { ++n; }, QStringLiteral("2")));
        QCOMPARE(n, 2);
    }
};

QTEST_GUILESS_MAIN(TstBearbeiten)
#include "tst_bearbeiten.moc"

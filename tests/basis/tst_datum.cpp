// Deutsche Datumsnamen, Langformen, Zeittexte, Ersetzen und das Lesen getippter Daten.
#include "basis/Datum.h"
#include "testhilfe/Testfall.h"

#include <QLocale>
#include <QtTest/QTest>

using namespace Karnelio;

class TstDatum : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void datumName_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("name");
        QTest::newRow("Wochentag 1 ist Sonntag") << "wt" << 1 << "Sonntag";
        QTest::newRow("Wochentag 7 ist Samstag") << "wt" << 7 << "Samstag";
        QTest::newRow("Art in Großbuchstaben") << "WT2" << 2 << "Mo";
        QTest::newRow("März voll") << "mo" << 3 << "März";
        QTest::newRow("März dreibuchstabig, ohne Punkt") << "Mo3" << 3 << "Mär";
        QTest::newRow("robust: wt2 mit 0") << "wt2" << 0 << "??";
        QTest::newRow("robust: wt mit 8") << "wt" << 8 << "Tag???";
        QTest::newRow("robust: mo mit 13") << "mo" << 13 << "Monat???";
        QTest::newRow("robust: mo3 mit -1") << "mo3" << -1 << "???";
        QTest::newRow("robust: unbekannte Art") << "tag" << 1 << "";
    }
    void datumName()
    {
        QFETCH(QString, art);
        QFETCH(int, nummer);
        QFETCH(QString, name);
        QCOMPARE(DatumName(art, nummer), name);
    }

    void wochentagZaehltAbSonntag()
    {
        QCOMPARE(Wochentag(QDate(1997, 1, 5)), 1);   // Sonntag
        QCOMPARE(Wochentag(QDate(1997, 1, 6)), 2);
        QCOMPARE(Wochentag(QDate(1997, 1, 11)), 7);  // Samstag
        QCOMPARE(Wochentag(QDate()), 0);
    }

    void datumFormat_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("text");
        const QDate d(1997, 1, 5);
        QTest::newRow("Kopf des Hauptfensters") << "dddd, d. mmmm yyyy" << d << "Sonntag, 5. Januar 1997";
        QTest::newRow("Tagesinformationen") << "dddd~d. mmmm yyyy" << d << "Sonntag~5. Januar 1997";
        QTest::newRow("Großbuchstaben im Muster") << "DDDD, D. MMMM YYYY" << d << "Sonntag, 5. Januar 1997";
        QTest::newRow("feste Buchstaben werden klein") << "Am dddd" << d << "am Sonntag";
        QTest::newRow("abgekürzt: langer Monat mit Punkt") << "d. mmm yy" << QDate(2005, 8, 3) << "3. Aug. 05";
        QTest::newRow("abgekürzt: kurzer Monat ganz") << "d. mmm yyyy" << QDate(2005, 6, 3) << "3. Juni 2005";
        QTest::newRow("ddd und mm") << "ddd d.mm.yyyy" << QDate(1997, 3, 5) << "Mi 5.03.1997";
        QTest::newRow("einzelnes d bleibt") << "dd.mm.yyyy" << d << "d5.01.1997";
        QTest::newRow("robust: ungültiges Datum") << "dddd" << QDate() << "";
    }
    void datumFormat()
    {
        QFETCH(QString, muster);
        QFETCH(QDate, datum);
        QFETCH(QString, text);
        QCOMPARE(DatumFormat(muster, datum), text);
        if (datum.isValid())
            QCOMPARE(DatumFormat(muster, DatumAlsText(datum)), text);
    }

    void ersetzeAlle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("ersatz");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("Tilde") << "A~b" << "~" << "-" << "A-b";
        QTest::newRow("ohne Rücksicht auf Groß/klein") << "aXbxc" << "x" << "_" << "a_b_c";
        QTest::newRow("Ersatz enthält den Suchtext") << "a~b~c" << "~" << "~~" << "a~~b~~c";
        QTest::newRow("Zeilenumbruch") << "eins~zwei~" << "~" << "\r\n" << "eins\r\nzwei\r\n";
        QTest::newRow("ein Zeichen bleibt") << "~" << "~" << "-" << "~";
        QTest::newRow("höchstens Länge-1 Ersetzungen") << "~~~" << "~" << "-" << "--~";
        QTest::newRow("leerer Text") << "" << "~" << "-" << "";
        QTest::newRow("nichts gefunden") << "abc" << "x" << "-" << "abc";
        QTest::newRow("robust: leerer Suchtext endet") << "abc" << "" << "" << "abc";
    }
    void ersetzeAlle()
    {
        QFETCH(QString, text);
        QFETCH(QString, suche);
        QFETCH(QString, ersatz);
        QFETCH(QString, ergebnis);
        QCOMPARE(ErsetzeAlle(text, suche, ersatz), ergebnis);
    }

    void dauerText_data()
    {
        QTest::addColumn<double>("sekunden");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0 Sekunden";
        QTest::newRow("1") << 1.0 << "1 Sekunde";
        QTest::newRow("-1 wie 1") << -1.0 << "1 Sekunde";
        QTest::newRow("60") << 60.0 << "60 Sekunden";
        QTest::newRow("61 mit Dezimalkomma") << 61.0 << "1,0 Minuten";
        QTest::newRow("5399") << 5399.0 << "90,0 Minuten";
        QTest::newRow("5400") << 5400.0 << "1,5 Stunden";
        QTest::newRow("129600") << 129600.0 << "1,5 Tage";
        QTest::newRow("2,5 Jahre") << 2.5 * 31557600 << "2,5 Jahre";
        QTest::newRow("ohne Tausenderpunkt") << 1500.0 * 31557600 << "1500,0 Jahre";
    }
    void dauerText()
    {
        QFETCH(double, sekunden);
        QFETCH(QString, text);
        QCOMPARE(DauerText(sekunden), text);
    }

    void tageText_data()
    {
        QTest::addColumn<qint64>("tage");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 Tagen";
        QTest::newRow("1") << qint64(1) << "1 Tag";
        QTest::newRow("-1") << qint64(-1) << "1 Tag";
        QTest::newRow("21") << qint64(21) << "21 Tagen";
        QTest::newRow("22") << qint64(22) << "3,1 Wochen";
        QTest::newRow("182") << qint64(182) << "26,0 Wochen";
        QTest::newRow("183") << qint64(183) << "6,0 Monaten";
        QTest::newRow("555") << qint64(555) << "18,2 Monaten";
        QTest::newRow("556") << qint64(556) << "1,5 Jahren";
        QTest::newRow("-36525") << qint64(-36525) << "100,0 Jahren";
    }
    void tageText()
    {
        QFETCH(qint64, tage);
        QFETCH(QString, text);
        QCOMPARE(TageText(tage), text);
    }

    // Die Oberfläche ist deutsch: Dezimalkomma auch unter einem englischen oder C-Gebietsschema.
    void zahlenImmerMitDezimalkomma()
    {
        QCOMPARE(ZahlMitEinerStelle(0.5), QStringLiteral(",5"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(TageText(22), QStringLiteral("3,1 Wochen"));
        QCOMPARE(DauerText(1500.0 * 31557600), QStringLiteral("1500,0 Jahre"));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(DauerText(240), QStringLiteral("4,0 Minuten"));
    }

    void datumAusText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum");
        QTest::newRow("dd.mm.yyyy") << "05.01.1997" << QDate(1997, 1, 5);
        QTest::newRow("d.m.yyyy") << "5.1.1997" << QDate(1997, 1, 5);
        QTest::newRow("d.m.yy") << "5.1.97" << QDate(1997, 1, 5);
        QTest::newRow("yy 29 -> 2029") << "5.1.29" << QDate(2029, 1, 5);
        QTest::newRow("yy 30 -> 1930") << "5.1.30" << QDate(1930, 1, 5);
        QTest::newRow("yy 00 -> 2000") << "29.2.00" << QDate(2000, 2, 29);
        QTest::newRow("einstelliges Jahr") << "5.1.7" << QDate(2007, 1, 5);
        QTest::newRow("ohne Jahr: laufendes Jahr") << "31.12." << QDate(1997, 12, 31);
        QTest::newRow("ohne Jahr und Punkt") << "31.12" << QDate(1997, 12, 31);
        QTest::newRow("Blanks außen") << "  05.01.1997 " << QDate(1997, 1, 5);
        QTest::newRow("ISO") << "1997-01-05" << QDate(1997, 1, 5);
        QTest::newRow("robust: 31.02.") << "31.02.1997" << QDate();
        QTest::newRow("robust: Monat 13") << "01.13.1997" << QDate();
        QTest::newRow("robust: dreistelliges Jahr") << "5.1.197" << QDate();
        QTest::newRow("robust: Schrägstriche") << "5/1/1997" << QDate();
        QTest::newRow("robust: Rest dahinter") << "5.1.1997x" << QDate();
        QTest::newRow("robust: leer") << "" << QDate();
    }
    void datumAusText()
    {
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        QCOMPARE(DatumAusText(text), datum);
        if (datum.isValid())
            QCOMPARE(DatumAlsText(DatumAusText(text)), datum.toString(QStringLiteral("dd.MM.yyyy")));
    }

    void datumAlsTextHatImmerZehnZeichen()
    {
        QCOMPARE(DatumAlsText(QDate(1997, 1, 5)), QStringLiteral("05.01.1997"));
        QCOMPARE(DatumAlsText(QDate(812, 12, 25)), QStringLiteral("25.12.0812"));
        QCOMPARE(DatumAlsText(QDate()), QString());
    }

    void datumZeitAusText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QDateTime>("zeitpunkt");
        QTest::newRow("Tag und Minute") << "17.04.1996 23:49" << true
                                        << QDateTime(QDate(1996, 4, 17), QTime(23, 49));
        QTest::newRow("mit Sekunden") << "5.1.97 12:00:30" << true
                                      << QDateTime(QDate(1997, 1, 5), QTime(12, 0, 30));
        QTest::newRow("nur Tag: Mitternacht") << "05.01.1997" << true
                                              << QDateTime(QDate(1997, 1, 5), QTime(0, 0));
        QTest::newRow("robust: 25 Uhr") << "05.01.1997 25:00" << false << QDateTime();
        QTest::newRow("robust: kein Tag") << "12:00" << false << QDateTime();
    }
    void datumZeitAusText()
    {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QFETCH(QDateTime, zeitpunkt);
        QDate d;
        QTime z;
        QCOMPARE(DatumZeitAusText(text, d, z), gueltig);
        if (gueltig)
            QCOMPARE(QDateTime(d, z), zeitpunkt);
    }
};

QTEST_GUILESS_MAIN(TstDatum)
#include "tst_datum.moc"

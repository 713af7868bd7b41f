// Kalenderwoche, Schaltjahr, Tage im Monat, Sommerzeit, Julianisches Datum, Tagesinformationen.
#include "basis/Datum.h"
#include "basis/Ini.h"
#include "basis/Ordner.h"
#include "calendar/Kalender.h"
#include "testhilfe/Testfall.h"

#include <QtTest/QTest>

using namespace Karnelio;

namespace {

// Die Kalenderwoche nach einer einfacheren Faustregel ("nur Jahre, die an einem Donnerstag
// enden, haben 53 Wochen"), als unabhängige Gegenrechnung zu Kalenderwoche().
int AlteKalenderwoche(const QDate& d)
{
    const QDate j(d.year(), 1, 1);
    const int w = Wochentag(j);
    const int wNaechstes = Wochentag(QDate(d.year() + 1, 1, 1));
    const int o = (w + 1) % 7;
    const qint64 z = j.daysTo(d) + o - 3;
    int k = int((z >= 0 ? z / 7 : -((-z + 6) / 7)) + 1);
    if (k == 0)
        k = w == 6 ? 53 : 52;
    else if (k == 53 && wNaechstes != 6)
        k = 1;
    return k;
}

} // namespace

class TstKalender : public Testfall {
    Q_OBJECT

private slots:
    void init()
    {
        beginne();
        VergissZonenstunden();
    }
    void cleanup()
    {
        beende();
        VergissZonenstunden();
    }

    void kalenderwoche_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("woche");
        QTest::newRow("01.01.1999 Freitag") << QDate(1999, 1, 1) << 53;
        QTest::newRow("31.12.1998 Donnerstag") << QDate(1998, 12, 31) << 53;
        QTest::newRow("04.01.1999 Montag") << QDate(1999, 1, 4) << 1;
        QTest::newRow("01.01.2000 Samstag") << QDate(2000, 1, 1) << 52;
        QTest::newRow("31.12.2002 Dienstag") << QDate(2002, 12, 31) << 1;
        QTest::newRow("05.01.1997") << QDate(1997, 1, 5) << 1;
        QTest::newRow("DIN: 27.12.2004") << QDate(2004, 12, 27) << 53;
        QTest::newRow("DIN: 31.12.2004") << QDate(2004, 12, 31) << 53;
        QTest::newRow("DIN: 01.01.2005") << QDate(2005, 1, 1) << 53;
        QTest::newRow("DIN: 02.01.2005 Sonntag") << QDate(2005, 1, 2) << 53;
        QTest::newRow("DIN: 03.01.2005 Montag") << QDate(2005, 1, 3) << 1;
        QTest::newRow("31.12.2009 Donnerstag") << QDate(2009, 12, 31) << 53;
        QTest::newRow("29.12.2008 Montag") << QDate(2008, 12, 29) << 1;
    }
    void kalenderwoche()
    {
        QFETCH(QDate, datum);
        QFETCH(int, woche);
        QCOMPARE(int(Kalenderwoche(datum)), woche);
        QCOMPARE(int(Kalenderwoche(DatumAlsText(datum))), woche);
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
    }

    // Abweichungen von der Faustregel gibt es nur um den Jahreswechsel von Schaltjahren,
    // die an einem Donnerstag beginnen (dort kennt die Faustregel keine 53. Woche).
    void kalenderwocheWeichtNurInDonnerstagsSchaltjahrenAb()
    {
        int abweichungen = 0;
        for (QDate d(1500, 1, 1); d.year() <= 2200; d = d.addDays(1)) {
            if (Kalenderwoche(d) == AlteKalenderwoche(d))
                continue;
            ++abweichungen;
            const int jahr = d.month() == 12 ? d.year() : d.year() - 1;
            QVERIFY2(TageImJahr(jahr) == 366 && Wochentag(QDate(jahr, 1, 1)) == 5,
                     qPrintable(DatumAlsText(d)));
        }
        QVERIFY(abweichungen > 0);
    }

    void ungueltigesDatumGibtNullOhneMeldung()
    {
        QCOMPARE(int(Kalenderwoche(QStringLiteral("31.02.1997"))), 0);
        QCOMPARE(int(Kalenderwoche(QDate())), 0);
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
    }

    void tageImJahr_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("tage");
        QTest::newRow("1900") << 1900 << 365;
        QTest::newRow("2000") << 2000 << 366;
        QTest::newRow("96 als 1996") << 96 << 366;
        QTest::newRow("0 als 1900") << 0 << 365;
        QTest::newRow("1997") << 1997 << 365;
        QTest::newRow("1600") << 1600 << 366;
        QTest::newRow("2100") << 2100 << 365;
    }
    void tageImJahr()
    {
        QFETCH(int, jahr);
        QFETCH(int, tage);
        QCOMPARE(TageImJahr(jahr), tage);
    }

    void tageImMonat_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("tage");
        QTest::newRow("Februar 1900") << QDate(1900, 2, 10) << 28;
        QTest::newRow("Februar 2000") << QDate(2000, 2, 10) << 29;
        QTest::newRow("Februar 1997") << QDate(1997, 2, 1) << 28;
        QTest::newRow("April") << QDate(1997, 4, 30) << 30;
        QTest::newRow("Dezember") << QDate(1997, 12, 1) << 31;
    }
    void tageImMonat()
    {
        QFETCH(QDate, datum);
        QFETCH(int, tage);
        QCOMPARE(TageImMonat(datum), tage);
    }

    void istSommerzeit_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<bool>("sommer");
        QTest::newRow("26.10.1996") << QDate(1996, 10, 26) << true;
        QTest::newRow("27.10.1996 Endtag") << QDate(1996, 10, 27) << false;
        QTest::newRow("31.03.1996 Beginntag") << QDate(1996, 3, 31) << true;
        QTest::newRow("30.03.1996") << QDate(1996, 3, 30) << false;
        QTest::newRow("23.09.1995") << QDate(1995, 9, 23) << true;
        QTest::newRow("24.09.1995 Endtag") << QDate(1995, 9, 24) << false;
        QTest::newRow("Juli 1979: nie") << QDate(1979, 7, 1) << false;
        QTest::newRow("30.03.1980") << QDate(1980, 3, 30) << true;
        QTest::newRow("29.03.1980") << QDate(1980, 3, 29) << false;
        QTest::newRow("Januar 1990") << QDate(1990, 1, 1) << false;
    }
    void istSommerzeit()
    {
        QFETCH(QDate, datum);
        QFETCH(bool, sommer);
        QCOMPARE(IstSommerzeit(datum), sommer);
    }

    void julianischesDatum_data()
    {
        QTest::addColumn<QString>("ortszeit");
        QTest::addColumn<double>("jd");
        QTest::newRow("01.01.2000 Mittag MEZ") << "01.01.2000 12:00" << 2451545.0 - 1.0 / 24;
        QTest::newRow("05.01.1997 Mittag MEZ") << "05.01.1997 12:00" << 2450453.5 + 11.0 / 24;
        QTest::newRow("Sommerzeit: zwei Stunden") << "01.07.2000 12:00" << 2451726.5 + 10.0 / 24;
        QTest::newRow("Sputnik 04.10.1957 20:26:24 MEZ") << "04.10.1957 20:26:24" << 2436116.31;
        QTest::newRow("Januar 1600, Monat ins Vorjahr verschoben") << "01.01.1600 01:00" << 2305447.5;
        QTest::newRow("robust: ungültig") << "31.02.2000 12:00" << 0.0;
    }
    void julianischesDatum()
    {
        QFETCH(QString, ortszeit);
        QFETCH(double, jd);
        QVERIFY2(qAbs(JulianischesDatum(ortszeit) - jd) < 1e-6,
                 qPrintable(QString::number(JulianischesDatum(ortszeit), 'f', 6)));
    }

    void zoneKommtAusDenEinstellungen_data()
    {
        QTest::addColumn<QString>("ut");
        QTest::addColumn<double>("jd");
        QTest::newRow("UT=0") << "0" << 2451545.0;
        QTest::newRow("UT=-5") << "-5" << 2451545.0 + 5.0 / 24;
        QTest::newRow("robust: keine Zahl zählt 0") << "abc" << 2451545.0;
    }
    void zoneKommtAusDenEinstellungen()
    {
        QFETCH(QString, ut);
        QFETCH(double, jd);
        SchreibeIni(QString(), QStringLiteral("Allgemein"), QStringLiteral("UT"), ut);
        QVERIFY(qAbs(JulianischesDatum(QStringLiteral("01.01.2000 12:00")) - jd) < 1e-6);
        // Einmal je Lauf gelesen: eine spätere Änderung zählt erst beim nächsten Lauf.
        SchreibeIni(QString(), QStringLiteral("Allgemein"), QStringLiteral("UT"), QStringLiteral("3"));
        QVERIFY(qAbs(JulianischesDatum(QStringLiteral("01.01.2000 12:00")) - jd) < 1e-6);
    }

    void tagesinfoText()
    {
        QCOMPARE(TagesinfoText(QDate(1997, 1, 5)),
                 QStringLiteral("Sonntag\r\n5. Januar 1997\r\n1. Kalenderwoche\r\n"
                                "1997 ist ein Gemeinjahr mit 365 Tagen.\r\n\r\n"
                                "Julianisches Datum: 2450454\r\n\r\n"
                                "Mond-Lunation Nr. 915\r\nMondalter: 26 Tage\r\nabnehmend\r\n"
                                "Terminator bei ca. 65° W\r\n\r\n"
                                "Mitteleuropäische Zeit (MEZ)\r\n\r\nheute\r\n"));
    }

    void tagesinfoMitFeiertagUndSommerzeit()
    {
        QVERIFY(SichereOrdner());
        const QString text = TagesinfoText(QDate(2024, 3, 31));
        QVERIFY2(text.startsWith(QStringLiteral("Sonntag\r\n31. März 2024\r\n13. Kalenderwoche\r\n"
                                                "2024 ist ein Schaltjahr mit 366 Tagen.\r\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\r\n\r\nOstersonntag\r\n\r\nMitteleuropäische Sommerzeit (MESZ)\r\n\r\n")));
    }

    void abstandZuHeute_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("schluss");
        // Heute ist in der Testumgebung der 05.01.1997.
        QTest::newRow("gestern") << QDate(1997, 1, 4) << "\r\n\r\ngestern\r\n";
        QTest::newRow("morgen") << QDate(1997, 1, 6) << "\r\n\r\nmorgen\r\n";
        QTest::newRow("vor 2 Tagen") << QDate(1997, 1, 3) << "\r\n\r\nvor 2 Tagen\r\n";
        QTest::newRow("vor 3,1 Wochen") << QDate(1996, 12, 14) << "\r\n\r\nvor 3,1 Wochen\r\n";
        QTest::newRow("in 1,5 Jahren") << QDate(1998, 7, 16) << "\r\n\r\nin 1,5 Jahren\r\n";
    }
    void abstandZuHeute()
    {
        QFETCH(QDate, datum);
        QFETCH(QString, schluss);
        QVERIFY2(TagesinfoText(datum).endsWith(schluss), qPrintable(TagesinfoText(datum)));
    }
};

QTEST_GUILESS_MAIN(TstKalender)
#include "tst_kalender.moc"

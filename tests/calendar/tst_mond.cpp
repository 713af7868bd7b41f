// Die Mondphase aus dem mittleren Mondmonat.
#include "calendar/Mond.h"
#include "testhilfe/Testfall.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstMond : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void mondphase_data()
    {
        QTest::addColumn<QString>("zeitpunkt");
        QTest::addColumn<QString>("bericht");
        QTest::newRow("Bezugsneumond") << "17.04.1996 23:49"
            << "Lunation Nr. 906~Mondalter: 0 Tage~Neumond, zunehmend~Terminator bei ca. 90° O";
        QTest::newRow("halbe Lunation: Vollmond, noch zunehmend") << "02.05.1996 18:11"
            << "Lunation Nr. 907~Mondalter: 15 Tage~Vollmond, zunehmend~Terminator bei ca. 90° W";
        QTest::newRow("10 Tage danach") << "27.04.1996 23:49"
            << "Lunation Nr. 907~Mondalter: 10 Tage~zunehmend~Terminator bei ca. 45° W";
        QTest::newRow("5 Tage davor") << "12.04.1996 23:49"
            << "Lunation Nr. 906~Mondalter: 25 Tage~abnehmend~Terminator bei ca. 40° W";
        QTest::newRow("24,5 Tage danach") << "12.05.1996 11:49"
            << "Lunation Nr. 907~Mondalter: 25 Tage~abnehmend~Terminator bei ca. 40° W";
        QTest::newRow("erstes Viertel") << "25.04.1996 09:01"
            << "Lunation Nr. 907~Mondalter: 7 Tage~Halbmond, zunehmend~Terminator bei ca. 0° W";
        QTest::newRow("p = 4: keine Hauptphase") << "19.04.1996 04:10"
            << "Lunation Nr. 907~Mondalter: 1 Tage~zunehmend~Terminator bei ca. 80° O";
        QTest::newRow("17.01.1923 ist Lunation 1") << "17.01.1923 12:00"
            << "Lunation Nr. 1~Mondalter: 0 Tage~Neumond, zunehmend~Terminator bei ca. 90° O";
        QTest::newRow("16.01.1923 ist Lunation 0") << "16.01.1923 12:00"
            << "Lunation Nr. 0~Mondalter: 29 Tage~Neumond, abnehmend~Terminator bei ca. 85° W";
        QTest::newRow("Sekunden zählen nicht") << "17.04.1996 23:48:59"
            << "Lunation Nr. 906~Mondalter: 30 Tage~Neumond, abnehmend~Terminator bei ca. 90° W";
    }
    void mondphase()
    {
        QFETCH(QString, zeitpunkt);
        QFETCH(QString, bericht);
        QCOMPARE(Mondphase(zeitpunkt), bericht);
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
    }

    void zeitpunktAlsDatumUndUhrzeit()
    {
        QCOMPARE(Mondphase(QDateTime(QDate(1996, 4, 17), QTime(23, 49))),
                 Mondphase(QStringLiteral("17.04.1996 23:49")));
    }

    void ungueltigerZeitpunktGibtLeerenBerichtOhneMeldung()
    {
        QCOMPARE(Mondphase(QStringLiteral("31.02.1996 12:00")), QString());
        QCOMPARE(Mondphase(QDateTime()), QString());
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstMond)
#include "tst_mond.moc"

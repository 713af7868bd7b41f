// Stimmungen lesen und schreiben, der Abschnitt in einem Lesen.
#include "basis/Ini.h"
#include "testhilfe/Testfall.h"
#include "tools/Stimmung.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstStimmung : public Testfall {
    Q_OBJECT
private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void ausText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wert");
        QTest::addColumn<bool>("genau");
        QTest::newRow("null") << "0" << 0 << true;
        QTest::newRow("negativ") << "-10" << -10 << true;
        QTest::newRow("Blanks außen") << " 4 " << 4 << true;
        QTest::newRow("Pluszeichen") << "+4" << 4 << false;
        QTest::newRow("zu groß") << "11" << 10 << false;
        QTest::newRow("riesig") << "99999999999999999999" << 10 << false;
        QTest::newRow("zu klein") << "-11" << -10 << false;
        QTest::newRow("keine Zahl") << "gut" << 0 << false;
        QTest::newRow("Rest") << "3.5" << 0 << false;
        QTest::newRow("leer") << "" << 0 << false;
        QTest::newRow("nur Vorzeichen") << "-" << 0 << false;
        QTest::newRow("führende Null") << "04" << 4 << false;
    }
    void ausText()
    {
        QFETCH(QString, text);
        QFETCH(int, wert);
        QFETCH(bool, genau);
        const GeleseneStimmung g = StimmungAusText(text);
        QCOMPARE(g.wert, wert);
        QCOMPARE(g.genau, genau);
    }

    void schreibenUndLesen()
    {
        const QDate tag(1997, 1, 5);
        QCOMPARE(LiesStimmung(QStringLiteral("Txt"), tag).wert, 0);
        QVERIFY(LiesStimmung(QStringLiteral("Txt"), tag).genau);
        QVERIFY(SchreibeStimmung(QStringLiteral("Txt"), tag, -3));
        QVERIFY(SchreibeStimmung(QStringLiteral("Abc"), tag, 7));
        QVERIFY(!SchreibeStimmung(QStringLiteral("Txt"), tag, 11));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("Stimmung.Ini")),
                 QByteArray("[Txt]\r\n05.01.1997=-3\r\n[Abc]\r\n05.01.1997=7\r\n"));
        QCOMPARE(LiesStimmung(QStringLiteral("txt"), tag).wert, -3);
        QVERIFY(!BarometerAn(QStringLiteral("Txt")));
        QVERIFY(SchreibeBarometer(QStringLiteral("Txt"), true));
        QVERIFY(BarometerAn(QStringLiteral("Txt")));
    }

    // Ein Lesen des Abschnitts: nur Tage, nach dem Datum geordnet, der erste Schlüssel gilt,
    // Grenzen eingeschlossen.
    void alleStimmungen()
    {
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"),
                                "[Abc]\r\n01.01.1997=9\r\n"
                                "[Txt]\r\nBarometer=1\r\n 10.01.1997 = 2 \r\n03.01.1997=-4\r\n"
                                "31.02.1997=5\r\n1.1.1997=5\r\n; 04.01.1997=1\r\n10.01.1997=8\r\n"
                                "05.01.1997=abc\r\n07.01.1997=12\r\n");
        const auto alle = AlleStimmungen(QStringLiteral("txt"));
        QList<QPair<QString, int>> ist;
        for (const auto& s : alle)
            ist.append({s.tag.toString(QStringLiteral("dd.MM.yyyy")), s.wert});
        const QList<QPair<QString, int>> soll{{QStringLiteral("03.01.1997"), -4},
                                              {QStringLiteral("05.01.1997"), 0},
                                              {QStringLiteral("07.01.1997"), 10},
                                              {QStringLiteral("10.01.1997"), 2}};
        QCOMPARE(ist, soll);
        const auto teil = AlleStimmungen(QStringLiteral("Txt"), QDate(1997, 1, 5), QDate(1997, 1, 7));
        QCOMPARE(teil.size(), 2);
        QVERIFY(AlleStimmungen(QStringLiteral("Xyz")).isEmpty());
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), "[Txt]\r\n05.01.1997=5\r\n[Abc]\r\nBarometer=1\r\n05.01.1997=-7\r\n");
        QCOMPARE(LiesStimmung(QStringLiteral("Txt"), QDate(1997, 1, 5)).wert, 5);
        QVERIFY(!BarometerAn(QStringLiteral("Txt")));
        QVERIFY(BarometerAn(QStringLiteral("Abc")));
        QCOMPARE(LiesStimmung(QStringLiteral("Abc"), QDate(1997, 1, 5)).wert, -7);
    }

    void farbeUndText()
    {
        QCOMPARE(StimmungText(0), QString());
        QCOMPARE(StimmungText(-3), QStringLiteral("Stimmung: -3"));
        QCOMPARE(StimmungFarbe(-1).rot, 115);
        QCOMPARE(StimmungFarbe(-10).rot, 250);
        QCOMPARE(StimmungFarbe(1).blau, 115);
        QCOMPARE(StimmungFarbe(0).rot + StimmungFarbe(0).blau, 0);
    }
};

QTEST_MAIN(TstStimmung)
#include "tst_stimmung.moc"

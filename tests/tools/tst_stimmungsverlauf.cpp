// Der Stimmungsverlauf ohne Fenster: Zeiträume der Vorgaben, Mittel je Spalte, nächster Tag.
#include "tools/Stimmungsverlauf.h"

#include <QtTest/QTest>

using namespace Karnelio;

Q_DECLARE_METATYPE(Verlaufsvorgabe)

namespace {

QList<Stimmungstag> Tage(std::initializer_list<std::pair<QDate, int>> liste)
{
    QList<Stimmungstag> t;
    for (const auto& [tag, wert] : liste)
        t.append({tag, wert});
    return t;
}

} // namespace

class TstStimmungsverlauf : public QObject {
    Q_OBJECT
private slots:
    void vorgaben_data()
    {
        QTest::addColumn<Verlaufsvorgabe>("vorgabe");
        QTest::addColumn<QDate>("ende");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        const QDate ende(1997, 1, 5);
        QTest::newRow("31 Tage") << Verlaufsvorgabe::Tage31 << ende << QDate(1996, 12, 6) << ende;
        QTest::newRow("1 Jahr") << Verlaufsvorgabe::Jahr << ende << QDate(1996, 1, 6) << ende;
        QTest::newRow("10 Jahre") << Verlaufsvorgabe::Jahre10 << ende << QDate(1987, 1, 6) << ende;
        QTest::newRow("1 Jahr ab dem 29. Februar")
            << Verlaufsvorgabe::Jahr << QDate(2000, 2, 29) << QDate(1999, 3, 1) << QDate(2000, 2, 29);
        // Alle Tage: vom ersten gespeicherten bis zum späteren von gezeigtem und letztem Tag.
        QTest::newRow("Alle Tage, gezeigter Tag zuletzt")
            << Verlaufsvorgabe::Alle << ende << QDate(1990, 3, 1) << ende;
        QTest::newRow("Alle Tage, gespeicherte Tage danach")
            << Verlaufsvorgabe::Alle << QDate(1980, 1, 1) << QDate(1980, 1, 1) << QDate(1996, 7, 8);
    }
    void vorgaben()
    {
        QFETCH(Verlaufsvorgabe, vorgabe);
        QFETCH(QDate, ende);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        const auto tage = Tage({{QDate(1990, 3, 1), 2}, {QDate(1996, 7, 8), -1}});
        const Verlaufsbereich b = VorgabeBereich(vorgabe, ende, tage);
        QCOMPARE(b.von, von);
        QCOMPARE(b.bis, bis);
    }

    void alleTageOhneWerte()
    {
        const Verlaufsbereich b = VorgabeBereich(Verlaufsvorgabe::Alle, QDate(1997, 1, 5));
        QCOMPARE(b.von, QDate(1997, 1, 5));
        QCOMPARE(b.bis, QDate(1997, 1, 5));
    }

    // Genug Spalten: jeder Tag ein Punkt, Tage außerhalb des Zeitraums fallen weg.
    void einPunktJeTag()
    {
        const auto tage = Tage({{QDate(1997, 1, 1), 9}, {QDate(1997, 1, 3), -4}, {QDate(1997, 1, 10), 2},
                                {QDate(1997, 2, 1), 5}});
        const auto p = Verlaufspunkte(tage, QDate(1997, 1, 2), QDate(1997, 1, 31), 600);
        QCOMPARE(p.size(), 2);
        QCOMPARE(p[0].tag, double(QDate(1997, 1, 3).toJulianDay()));
        QCOMPARE(p[0].wert, -4.0);
        QCOMPARE(p[1].wert, 2.0);
        QCOMPARE(p[1].anzahl, 1);
        QVERIFY(Verlaufspunkte(tage, QDate(1997, 1, 31), QDate(1997, 1, 2), 600).isEmpty());
    }

    // Mehr Tage als Spalten: je Spalte das Mittel ihrer Tage (Wert und Lage); eine Spalte ohne
    // Tage ist kein Punkt.
    void mittelJeSpalte()
    {
        // 40 Tage auf 4 Spalten zu je 10 Tagen; in der dritten Spalte keine Werte.
        QList<Stimmungstag> tage;
        const QDate von(2000, 1, 1);
        for (int i = 0; i < 10; ++i)
            tage.append({von.addDays(i), i % 2 ? 4 : -2});   // Mittel 1
        tage.append({von.addDays(10), 10});
        tage.append({von.addDays(19), -10});                 // Mittel 0, Lage Tag 14,5
        for (int i = 30; i < 40; ++i)
            tage.append({von.addDays(i), 7});
        const auto p = Verlaufspunkte(tage, von, von.addDays(39), 4);
        QCOMPARE(p.size(), 3);
        QCOMPARE(p[0].wert, 1.0);
        QCOMPARE(p[0].anzahl, 10);
        QCOMPARE(p[0].tag, von.toJulianDay() + 4.5);
        QCOMPARE(p[1].wert, 0.0);
        QCOMPARE(p[1].tag, von.toJulianDay() + 14.5);
        QCOMPARE(p[2].wert, 7.0);
        QCOMPARE(p[2].anzahl, 10);
        // Nie mehr Punkte als Spalten, auch bei 30000 Tagen auf 997 Spalten.
        QList<Stimmungstag> viele;
        for (int i = 0; i < 30000; ++i)
            viele.append({von.addDays(i), (i % 21) - 10});
        QVERIFY(Verlaufspunkte(viele, von, von.addDays(29999), 997).size() <= 997);
        QVERIFY(Verlaufspunkte(viele, von, von.addDays(29999), 0).size() == 1);
    }

    void naechsterTag_data()
    {
        QTest::addColumn<double>("stelle");
        QTest::addColumn<int>("index");
        const double a = QDate(1997, 1, 1).toJulianDay();
        QTest::newRow("davor") << a - 100 << 0;
        QTest::newRow("genau") << a + 4 << 1;
        QTest::newRow("näher am späteren") << a + 6.6 << 2;
        QTest::newRow("gleich weit: der frühere") << a + 6 << 1;
        QTest::newRow("danach") << a + 1000 << 2;
    }
    void naechsterTag()
    {
        QFETCH(double, stelle);
        QFETCH(int, index);
        const auto tage = Tage({{QDate(1997, 1, 1), 1}, {QDate(1997, 1, 5), 2}, {QDate(1997, 1, 9), 3}});
        QCOMPARE(NaechsterTag(tage, stelle), qsizetype(index));
        QCOMPARE(NaechsterTag({}, stelle), qsizetype(-1));
    }

    void tipp()
    {
        QCOMPARE(VerlaufsTipp({QDate(1997, 1, 5), -3}), QStringLiteral("05.01.1997: Stimmung -3"));
    }
};

QTEST_GUILESS_MAIN(TstStimmungsverlauf)
#include "tst_stimmungsverlauf.moc"

// Die Statistik: Zählen der Größen je Monat, Prozente absolut und relativ, Grenzen der Jahre,
// geschützte Karnelios mit kleinen ungeschützten Tagen, Kopieren.
#include "basis/Ordner.h"
#include "store/Schutz.h"
#include "testhilfe/Testfall.h"
#include "tools/Statistik.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstStatistik : public Testfall {
    Q_OBJECT

    void tag(qint32 schluessel, const QByteArray& inhalt)
    {
        umgebung->schreibeDatei(QStringLiteral("%1/%2.TXT").arg(schluessel / 10000).arg(schluessel), inhalt);
    }

    // 1. bis 3. März 1997, geschützt: jede Datei 40 Bytes größer als ihr Text (5, 10, 20).
    Statistikzaehlung maerz1997()
    {
        const QByteArray k = Kennwortschluessel(QStringLiteral("abcde"), QStringLiteral("Txt"));
        const QByteArray texte[] = {"12345", "1234567890", "12345678901234567890"};
        for (int d = 1; d <= 3; ++d) {
            const QString name = QStringLiteral("1997030%1.TXT").arg(d);
            const QByteArray datei = SchuetzeTag(name, texte[d - 1], k);
            [&] { QCOMPARE(datei.size(), texte[d - 1].size() + 40); }();
            tag(19970300 + d, datei);
        }
        return ZaehleStatistik(Datenordner(), QStringLiteral("Txt"), true);
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void geschuetzterMaerz_data()
    {
        QTest::addColumn<Statistikart>("art");
        QTest::addColumn<bool>("relativ");
        QTest::addColumn<QStringList>("zeile");   // die Zeile mit Einträgen
        QTest::addColumn<int>("zeilen");
        QTest::newRow("Monate absolut") << Statistikart::Monate << false
                                        << QStringList{"03.1997", "3", "35", "9,7%"} << 12;
        QTest::newRow("Jahre absolut") << Statistikart::Jahre << false << QStringList{"1997", "3", "35", "0,8%"} << 1;
        QTest::newRow("Gesamt absolut") << Statistikart::Gesamt << false
                                        << QStringList{"1997-1997", "3", "35", "100,0%"} << 1;
        QTest::newRow("Monate relativ") << Statistikart::Monate << true
                                        << QStringList{"03.1997", "3", "35", "100,0%"} << 12;
        QTest::newRow("Gesamt relativ") << Statistikart::Gesamt << true
                                        << QStringList{"1997-1997", "3", "35", "100,0%"} << 1;
    }
    void geschuetzterMaerz()
    {
        QFETCH(Statistikart, art);
        QFETCH(bool, relativ);
        QFETCH(QStringList, zeile);
        QFETCH(int, zeilen);
        const Statistikzaehlung z = maerz1997();
        QCOMPARE(z.Gesamtzahl, 3);
        const Statistiktabelle t = BaueStatistik(z, 1997, 1997, art, relativ);
        QCOMPARE(t.zeilen.size(), zeilen);
        QCOMPARE(t.spalten.last().kopf, relativ ? QStringLiteral("rel%") : QStringLiteral("abs%"));
        int mitEintrag = 0;
        for (const QStringList& z2 : t.zeilen) {
            if (z2.at(1) != QLatin1String("0")) {
                QCOMPARE(z2, zeile);
                ++mitEintrag;
            } else {
                QCOMPARE(z2.mid(1), (QStringList{"0", "0", "0,0%"}));   // elf leere Monate
            }
        }
        QCOMPARE(mitEintrag, 1);
        QCOMPARE(t.balken.size(), art == Statistikart::Gesamt ? 1 : zeilen);
    }

    // Kopfzeile mit Breiten und Ausrichtung aus ihren Leerzeichen.
    void kopfzeile()
    {
        QCOMPARE(StatistikKopf(false), QStringLiteral("^    Bereich    |>     Tage|>     Zeichen|>       abs%"));
        const Statistiktabelle t = BaueStatistik(Statistikzaehlung{}, 1997, 1997, Statistikart::Gesamt, false);
        QCOMPARE(t.spalten.size(), 4);
        QCOMPARE(t.spalten[0].ausrichtung, Spaltenausrichtung::Mitte);
        QCOMPARE(t.spalten[0].breite, 15);
        QCOMPARE(t.spalten[2].ausrichtung, Spaltenausrichtung::Rechts);
        QCOMPARE(t.spalten[2].kopf, QStringLiteral("Zeichen"));
    }

    // Ein Karnelio, in das 1995 bis 1998 täglich geschrieben wurde: die Gesamtzeile teilt durch
    // die Tage der gewählten Jahre, nicht durch die des ganzen Karnelios; ein Schaltjahr hat 366.
    void gesamtzeileTeiltDurchGewaehlteJahre_data()
    {
        QTest::addColumn<int>("j1");
        QTest::addColumn<int>("j2");
        QTest::addColumn<QStringList>("zeile");
        QTest::newRow("1997 allein") << 1997 << 1997 << QStringList{"1997-1997", "365", "365", "100,0%"};
        QTest::newRow("Schaltjahr") << 1996 << 1996 << QStringList{"1996-1996", "366", "366", "100,0%"};
        QTest::newRow("alle Jahre") << 1995 << 1998 << QStringList{"1995-1998", "1.461", "1.461", "100,0%"};
        QTest::newRow("vertauscht") << 1998 << 1997 << QStringList{"1997-1998", "730", "730", "100,0%"};
    }
    void gesamtzeileTeiltDurchGewaehlteJahre()
    {
        QFETCH(int, j1);
        QFETCH(int, j2);
        QFETCH(QStringList, zeile);
        for (QDate d(1995, 1, 1); d.year() <= 1998; d = d.addDays(1))
            tag(d.year() * 10000 + d.month() * 100 + d.day(), "x");
        const Statistikzaehlung z = ZaehleStatistik(Datenordner(), QStringLiteral("Txt"), false);
        QCOMPARE(BaueStatistik(z, j1, j2, Statistikart::Gesamt, false).zeilen.first(), zeile);
        const Statistiktabelle jahre = BaueStatistik(z, 1996, 1997, Statistikart::Jahre, false);
        QCOMPARE(jahre.zeilen.at(0).at(3), QStringLiteral("100,0%"));   // 366 von 366
        QCOMPARE(jahre.balken, (QVector<qint32>{366, 365}));
    }

    // Eine Datei von höchstens 40 Bytes kann kein geschützter Tag sein: sie zählt ganz, nie
    // unter 0.
    void kleinerTagImGeschuetztenKarnelio_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("zeichen");
        QTest::newRow("5 Bytes") << 5 << "5";
        QTest::newRow("40 Bytes") << 40 << "40";
        QTest::newRow("41 Bytes") << 41 << "1";
        QTest::newRow("leer") << 0 << "0";
    }
    void kleinerTagImGeschuetztenKarnelio()
    {
        QFETCH(int, groesse);
        QFETCH(QString, zeichen);
        tag(19970105, QByteArray(groesse, 'a'));
        const Statistikzaehlung z = ZaehleStatistik(Datenordner(), QStringLiteral("Txt"), true);
        QCOMPARE(BaueStatistik(z, 1997, 1997, Statistikart::Jahre, false).zeilen.first().at(2), zeichen);
    }

    // Tausendertrennung, andere Schreibweise der Endung, fremde Dateien zählen nicht.
    void zaehltNurTageDesKarnelios()
    {
        tag(19970105, QByteArray(30000, 'a'));
        umgebung->schreibeDatei(QStringLiteral("1997/19970106.txt"), "abc");
        umgebung->schreibeDatei(QStringLiteral("1997/19970107.DOC"), "abc");
        umgebung->schreibeDatei(QStringLiteral("1997/notiz.TXT"), "abc");
        const Statistikzaehlung z = ZaehleStatistik(Datenordner(), QStringLiteral("Txt"), false);
        QCOMPARE(z.Gesamtzahl, 2);
        QCOMPARE(BaueStatistik(z, 1997, 1997, Statistikart::Gesamt, false).zeilen.first().at(2),
                 QStringLiteral("30.003"));
    }

    void jahreAusDemKombifeld_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("jahr");
        QTest::newRow("darin") << " 1996 " << 1996;
        QTest::newRow("davor") << "1990" << 1995;
        QTest::newRow("dahinter") << "1999" << 1997;
        QTest::newRow("keine Zahl") << "abc" << 1995;
    }
    void jahreAusDemKombifeld()
    {
        QFETCH(QString, text);
        QFETCH(int, jahr);
        QCOMPARE(StatistikJahr(text, 1995, 1997), jahr);
    }

    // Abbruch: was bis dahin gezählt ist, bleibt (hier: nichts).
    void abbruch()
    {
        tag(19970105, "abc");
        std::atomic<bool> abbruch{true};
        const Statistikzaehlung z = ZaehleStatistik(Datenordner(), QStringLiteral("Txt"), false, &abbruch);
        QVERIFY(z.abgebrochen);
        QCOMPARE(z.Gesamtzahl, 0);
    }

    // Kopieren: Kopfzeile und Tabelle; in der Monatsansicht beginnt ein Monat mit "01.".
    void kopieren()
    {
        const Statistiktabelle t = BaueStatistik(maerz1997(), 1997, 1997, Statistikart::Monate, false);
        const QStringList zeilen = StatistikAlsText(t, Statistikart::Monate, 0, 12, 0, 3).split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.size(), 14);   // Kopf, zwölf Monate, leer hinter dem letzten CR LF
        QCOMPARE(zeilen.at(0), QStringLiteral("Bereich\tTage\tZeichen\tabs%\t"));
        QCOMPARE(zeilen.at(3), QStringLiteral("01.03.1997\t3\t35\t9,7%\t"));
        QCOMPARE(StatistikAlsText(t, Statistikart::Monate, 4, 3, 2, 1), QStringLiteral("3\t35\t\r\n0\t0\t\r\n"));
    }
};

QTEST_GUILESS_MAIN(TstStatistik)
#include "tst_statistik.moc"

// karnelio-cli statistik: die Tabelle der Statistik, Tabulator zwischen den Zellen; geschützt
// ist das Karnelio, wenn sein jüngster Tag es ist; ein leeres Karnelio ist ein Fehler.
#include "cli/Befehle.h"
#include "store/Schutz.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testfall.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstCliStatistik : public Testfall {
    Q_OBJECT

    static Lauf fuehreAus(const QStringList& argumente)
    {
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = QString();
        return FuehreCliAus(QStringList{QStringLiteral("statistik")} + argumente, u);
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void statistik_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("aus");
        QTest::newRow("Jahre") << QStringList{"--art", "jahre"} << 0
                               << QByteArray("Bereich\tTage\tZeichen\tabs%\n1997\t3\t35\t0,8%\n");
        QTest::newRow("Gesamt") << QStringList{} << 0 << QByteArray("Bereich\tTage\tZeichen\tabs%\n1997-1997\t3\t35\t100,0%\n");
        QTest::newRow("Monate relativ, Jahre geklemmt")
            << QStringList{"--art", "monate", "--relativ", "--von", "1990", "--bis", "1997"} << 0
            << QByteArray("Bereich\tTage\tZeichen\trel%\n01.1997\t0\t0\t0,0%\n02.1997\t0\t0\t0,0%\n03.1997\t3\t35\t100,0%\n");
        QTest::newRow("falsche Art") << QStringList{"--art", "woche"} << 1 << QByteArray();
        QTest::newRow("kein Jahr") << QStringList{"--von", "19x7"} << 1 << QByteArray();
    }
    void statistik()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QByteArray, aus);
        const QByteArray k = Kennwortschluessel(QStringLiteral("abcde"), QStringLiteral("Txt"));
        const QByteArray texte[] = {"12345", "1234567890", "12345678901234567890"};
        for (int d = 1; d <= 3; ++d) {
            const QString name = QStringLiteral("1997030%1.TXT").arg(d);
            umgebung->schreibeDatei(QStringLiteral("1997/") + name, SchuetzeTag(name, texte[d - 1], k));
        }
        const Lauf l = fuehreAus(argumente);
        QCOMPARE(l.code, code);
        if (code == 0)
            QVERIFY(l.aus.startsWith(aus));
        QCOMPARE(l.fehler.isEmpty(), code == 0);
    }

    void leeresKarnelio()
    {
        const Lauf l = fuehreAus({});
        QCOMPARE(l.code, 1);
        QCOMPARE(l.fehler, QByteArray("karnelio-cli: Eine Statistik ist nur möglich, wenn Sie bereits Text eingegeben haben.\n"));
    }
};

QTEST_GUILESS_MAIN(TstCliStatistik)
#include "tst_cli_statistik.moc"

// karnelio-cli tage: die Tage mit Eintrag, sortiert, oder ihre Zahl.
#include "cli/Befehle.h"
#include "config/Sitzung.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testfall.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstCliTage : public Testfall {
    Q_OBJECT

    static Lauf fuehreAus(const QStringList& argumente)
    {
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = QString();
        return FuehreCliAus(argumente, u);
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void tage_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("aus");
        QTest::newRow("sortiert, Endung ohne Groß-/Kleinschreibung")
            << QStringList{QStringLiteral("tage")} << 0 << QByteArray("31.12.1996\n05.01.1997\n06.01.1997\n");
        QTest::newRow("Anzahl") << QStringList{QStringLiteral("tage"), QStringLiteral("--anzahl")} << 0 << QByteArray("3\n");
        QTest::newRow("anderes Karnelio")
            << QStringList{QStringLiteral("--karnelio"), QStringLiteral("abc"), QStringLiteral("tage")} << 0
            << QByteArray("01.01.1997\n");
        QTest::newRow("Karnelio ohne Tage, Anzahl")
            << QStringList{QStringLiteral("--karnelio"), QStringLiteral("Xyz"), QStringLiteral("tage"), QStringLiteral("--anzahl")}
            << 0 << QByteArray("0\n");
        QTest::newRow("unbekanntes Argument") << QStringList{QStringLiteral("tage"), QStringLiteral("x")} << 1 << QByteArray();
    }
    void tage()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QByteArray, aus);
        umgebung->schreibeDatei(QStringLiteral("1997/19970106.TXT"), "b");
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.txt"), "a");
        umgebung->schreibeDatei(QStringLiteral("1996/19961231.TXT"), "c");
        umgebung->schreibeDatei(QStringLiteral("1997/19970101.ABC"), "d");
        umgebung->schreibeDatei(QStringLiteral("1997/notiz.TXT"), "e");
        const Lauf l = fuehreAus(argumente);
        QCOMPARE(l.code, code);
        QCOMPARE(l.aus, aus);
        QCOMPARE(l.fehler.isEmpty(), code == 0);
    }
};

QTEST_GUILESS_MAIN(TstCliTage)
#include "tst_cli_tage.moc"

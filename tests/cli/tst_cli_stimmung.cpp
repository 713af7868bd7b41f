// karnelio-cli stimmung: einen Tag lesen und setzen, einen Zeitraum auflisten.
#include "cli/Befehle.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testfall.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstCliStimmung : public Testfall {
    Q_OBJECT

    static Lauf st(const QStringList& rest, const QString& kennwort = {})
    {
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = kennwort;
        return FuehreCliAus(QStringList{QStringLiteral("stimmung")} + rest, u);
    }
    QByteArray ini() const { return umgebung->leseDatei(QStringLiteral("Stimmung.Ini")); }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void setzenUndLesen()
    {
        QCOMPARE(st({QStringLiteral("05.01.1997")}).aus, QByteArray("0\n"));
        QCOMPARE(st({QStringLiteral("05.01.1997"), QStringLiteral("-3")}).code, 0);
        const Lauf l = st({QStringLiteral("05.01.1997")});
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("-3\n"));
        QCOMPARE(st({QStringLiteral("5.1.1997"), QStringLiteral("+10")}).code, 0);
        QCOMPARE(ini(), QByteArray("[Txt]\r\n05.01.1997=10\r\n"));
        // Ein anderes Karnelio hat seinen eigenen Abschnitt.
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = QString();
        QCOMPARE(FuehreCliAus({QStringLiteral("--karnelio"), QStringLiteral("Abc"), QStringLiteral("stimmung"),
                               QStringLiteral("05.01.1997")}, u).aus,
                 QByteArray("0\n"));
    }

    void falscheEingabenSchreibenNichts_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::newRow("zu groß") << QStringList{QStringLiteral("05.01.1997"), QStringLiteral("11")};
        QTest::newRow("keine Zahl") << QStringList{QStringLiteral("05.01.1997"), QStringLiteral("gut")};
        QTest::newRow("Kommazahl") << QStringList{QStringLiteral("05.01.1997"), QStringLiteral("2.5")};
        QTest::newRow("zwei Vorzeichen") << QStringList{QStringLiteral("05.01.1997"), QStringLiteral("+-2")};
        QTest::newRow("kein Datum") << QStringList{QStringLiteral("31.02.1997"), QStringLiteral("2")};
        QTest::newRow("zu viele") << QStringList{QStringLiteral("05.01.1997"), QStringLiteral("2"), QStringLiteral("3")};
        QTest::newRow("unbekannte Option") << QStringList{QStringLiteral("--ab"), QStringLiteral("05.01.1997")};
        QTest::newRow("von ohne Datum") << QStringList{QStringLiteral("--von")};
        QTest::newRow("von nach bis") << QStringList{QStringLiteral("--von"), QStringLiteral("02.01.1997"),
                                                     QStringLiteral("--bis"), QStringLiteral("01.01.1997")};
    }
    void falscheEingabenSchreibenNichts()
    {
        QFETCH(QStringList, argumente);
        const Lauf l = st(argumente);
        QCOMPARE(l.code, 1);
        QVERIFY(l.fehler.startsWith("karnelio-cli: "));
        QVERIFY(l.aus.isEmpty());
        QVERIFY(ini().isEmpty());
    }

    void zeitraum()
    {
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"),
                                "[Txt]\r\nBarometer=1\r\n07.01.1997=2\r\n03.01.1997=-4\r\n05.01.1997=x\r\n"
                                "[Abc]\r\n04.01.1997=9\r\n");
        QCOMPARE(st({}).aus, QByteArray("03.01.1997 -4\n05.01.1997 0\n07.01.1997 2\n"));
        const Lauf l = st({QStringLiteral("--von"), QStringLiteral("04.01.1997"), QStringLiteral("--bis"),
                           QStringLiteral("07.01.1997")});
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("05.01.1997 0\n07.01.1997 2\n"));
        QCOMPARE(st({QStringLiteral("--bis"), QStringLiteral("04.01.1997")}).aus, QByteArray("03.01.1997 -4\n"));
    }

    // Geschützt: ohne das Kennwort weder lesen noch schreiben (2), mit ihm beides.
    void geschuetztesKarnelio()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Schnee");
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = QString();
        u.neuesKennwortAusUmgebung = QStringLiteral("Geheim123");
        QCOMPARE(FuehreCliAus({QStringLiteral("kennwort")}, u).code, 0);
        QCOMPARE(st({QStringLiteral("05.01.1997"), QStringLiteral("4")}, QStringLiteral("falsch")).code, 2);
        QCOMPARE(st({QStringLiteral("05.01.1997")}, QStringLiteral("falsch")).code, 2);
        QCOMPARE(st({}, QStringLiteral("falsch")).code, 2);
        QVERIFY(ini().isEmpty());
        QCOMPARE(st({QStringLiteral("05.01.1997"), QStringLiteral("4")}, QStringLiteral("Geheim123")).code, 0);
        QCOMPARE(st({QStringLiteral("05.01.1997")}, QStringLiteral("Geheim123")).aus, QByteArray("4\n"));
    }

    void nurLesenSchreibtNicht()
    {
        umgebung->schreibeDatei(QStringLiteral("READONLY.TXT"), "");
        const Lauf l = st({QStringLiteral("05.01.1997"), QStringLiteral("4")});
        QCOMPARE(l.code, 1);
        QVERIFY(ini().isEmpty());
    }
};

QTEST_MAIN(TstCliStimmung)
#include "tst_cli_stimmung.moc"

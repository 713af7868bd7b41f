// karnelio-cli suchen und ersetzen: Ausgaben, Rückgabewerte, geschützte Karnelios und die
// Sicherung der alten Texte.
#include "cli/Befehle.h"
#include "basis/Ansi.h"
#include "store/Schutz.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QtTest/QTest>

using namespace Karnelio;

class TstCliSuchen : public Testfall {
    Q_OBJECT

    static Lauf fuehreAus(const QStringList& argumente, const QString& kennwort = QString())
    {
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = kennwort;
        return FuehreCliAus(argumente, u);
    }

    void legeTageAn()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), ZuAnsi(QStringLiteral("Gestern traf ich Herrn Meier am Bahnhof")));
        umgebung->schreibeDatei(QStringLiteral("1997/19970106.TXT"), ZuAnsi(QStringLiteral("Das Gartenhaus\r\nist grün")));
        umgebung->schreibeDatei(QStringLiteral("1996/19961231.TXT"), ZuAnsi(QStringLiteral("Silvester im Haus am Garten")));
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void suchen_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("aus");
        const auto a = [](const char* text) { return QString::fromUtf8(text).split(QLatin1Char('|')); };
        QTest::newRow("erster Treffer in Datumsfolge")
            << a("suchen|haus garten") << 0 << QByteArray("31.12.1996: Silvester im Haus am Garten\n");
        QTest::newRow("--alle, Zeilenumbruch als Leerzeichen")
            << a("suchen|--alle|haus garten") << 0
            << QByteArray("31.12.1996: Silvester im Haus am Garten\n06.01.1997: Das Gartenhaus ist grün\n");
        QTest::newRow("jedes Argument eine Zeile, Umgebung um den Treffer") << a("suchen|--alle|zebra|bahnhof") << 0
                                                  << QByteArray("05.01.1997: n traf ich Herrn Meier am Bahnhof\n");
        QTest::newRow("phonetisch, Umgebung um die Stelle im Text")
            << a("suchen|--art|phonetisch|meyer") << 0 << QByteArray("05.01.1997: Gestern traf ich Herrn Meier am Bahnhof\n");
        QTest::newRow("fuzzy mit Bereich") << a("suchen|--art=fuzzy|--von|01.01.1997|--bis=05.01.1997|bahnhoff") << 0
                                          << QByteArray("05.01.1997: traf ich Herrn Meier am Bahnhof\n");
        QTest::newRow("kein Treffer") << a("suchen|zebra") << 1 << QByteArray();
        QTest::newRow("Bereich ohne Treffer") << a("suchen|--von|01.01.1997|silvester") << 1 << QByteArray();
        QTest::newRow("unbekannte Suchart") << a("suchen|--art|laut|x") << 3 << QByteArray();
        QTest::newRow("falsches Datum") << a("suchen|--von|31.02.1997|x") << 3 << QByteArray();
        QTest::newRow("ohne Suchzeile") << a("suchen|--alle") << 3 << QByteArray();
        QTest::newRow("unbekannte Option") << a("suchen|--schnell|x") << 3 << QByteArray();
        QTest::newRow("falscher Karnelio-Name") << a("--karnelio|a?b|suchen|x") << 3 << QByteArray();
        QTest::newRow("andere Befehle behalten 1") << a("--karnelio|a?b|tage") << 1 << QByteArray();
    }
    void suchen()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QByteArray, aus);
        legeTageAn();
        const Lauf l = fuehreAus(argumente);
        QCOMPARE(l.code, code);
        QCOMPARE(l.aus, aus);
        if (code != 1)
            QCOMPARE(l.fehler.isEmpty(), code == 0);
    }

    void suchenGeschuetzt()
    {
        const QByteArray k = Kennwortschluessel(QStringLiteral("geheim1"), QStringLiteral("Txt"));
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"),
                                SchuetzeTag(QStringLiteral("19970105.TXT"), "Ein Zebrastreifen", k));
        umgebung->schreibeDatei(QStringLiteral("1997/19970104.TXT"),
                                SchuetzeTag(QStringLiteral("19970104.TXT"), "Ein Zebra",
                                            Kennwortschluessel(QStringLiteral("anderes"), QStringLiteral("Txt"))));
        Lauf l = fuehreAus({QStringLiteral("suchen"), QStringLiteral("zebra")}, QStringLiteral("falsch"));
        QCOMPARE(l.code, 2);
        QVERIFY(l.aus.isEmpty());
        // Der Tag mit anderem Kennwort wird übersprungen und gezählt.
        l = fuehreAus({QStringLiteral("suchen"), QStringLiteral("--alle"), QStringLiteral("zebra")}, QStringLiteral("geheim1"));
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("05.01.1997: Ein Zebrastreifen\n"));
        QVERIFY(l.fehler.contains("1 Tag konnte nicht gelesen werden"));
    }

    void ersetzen()
    {
        legeTageAn();
        const QStringList aufruf = {QStringLiteral("ersetzen"), QStringLiteral("Haus"), QStringLiteral("Hütte")};
        // Nur die Liste: nichts ändert sich. "haus" in "Gartenhaus" zählt nicht (Groß/klein).
        Lauf l = fuehreAus(aufruf);
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("31.12.1996, Stelle 14: Silvester im Haus am Garten\n"
                                   "1 Stellen in 1 Tagen würden ersetzt (mit --ausfuehren).\n"));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1996/19961231.TXT")), QByteArray("Silvester im Haus am Garten"));
        QVERIFY(QDir(umgebung->programmordner()).entryList({QStringLiteral("Ersetzt-*")}).isEmpty());

        // Nur-Lesen-Betrieb: abgewiesen, nichts geschrieben.
        umgebung->schreibeDatei(QStringLiteral("READONLY.TXT"), "gesperrt");
        l = fuehreAus(aufruf + QStringList{QStringLiteral("--ausfuehren")});
        QCOMPARE(l.code, 1);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1996/19961231.TXT")), QByteArray("Silvester im Haus am Garten"));
        QVERIFY(QFile::remove(umgebung->pfad(QStringLiteral("READONLY.TXT"))));

        l = fuehreAus(aufruf + QStringList{QStringLiteral("--ausfuehren")});
        QCOMPARE(l.code, 0);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1996/19961231.TXT")), ZuAnsi(QStringLiteral("Silvester im Hütte am Garten")));
        const QStringList sicherung = QDir(umgebung->programmordner()).entryList({QStringLiteral("Ersetzt-*.txt")});
        QCOMPARE(sicherung.size(), 1);
        QCOMPARE(umgebung->leseDatei(sicherung.first()), QByteArray("=== 31.12.1996\r\nSilvester im Haus am Garten\r\n"));

        // Unzulässige Aufrufe.
        QCOMPARE(fuehreAus({QStringLiteral("ersetzen"), QStringLiteral("a"), QStringLiteral("a")}).code, 1);
        QCOMPARE(fuehreAus({QStringLiteral("ersetzen"), QStringLiteral("a")}).code, 1);
    }

    // "ab" durch "abab": jedes alte Vorkommen einmal, nie ein eben eingesetztes.
    void ersetzenOhneWiederholung()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "ab x ab");
        const Lauf l = fuehreAus({QStringLiteral("ersetzen"), QStringLiteral("ab"), QStringLiteral("abab"),
                                  QStringLiteral("--ausfuehren")});
        QCOMPARE(l.code, 0);
        QVERIFY(l.aus.startsWith("05.01.1997, Stelle 1: ab x ab\n05.01.1997, Stelle 6: ab x ab\n"));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("abab x abab"));
    }
};

QTEST_GUILESS_MAIN(TstCliSuchen)
#include "tst_cli_suchen.moc"

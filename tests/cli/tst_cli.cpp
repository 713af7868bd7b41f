// Das Kommandozeilenwerkzeug: als eigenes Programm gestartet und, wo ein Terminal gefragt
// würde, über die Befehle im selben Prozess.
#include "cli/Befehle.h"
#include "config/Sitzung.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testumgebung.h"

#include <QFile>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {
const QString TagDatei = QStringLiteral("1997/19970105.TXT");
} // namespace

class TstCli : public QObject {
    Q_OBJECT
    std::unique_ptr<Testumgebung> umgebung;

    // Startet karnelio-cli mit Text auf stdin.
    static Lauf starte(const QStringList& argumente, const QByteArray& eingabe = {},
                       const QString& kennwort = {}, const std::optional<QString>& neu = std::nullopt)
    {
        return StarteCli(argumente, kennwort, neu, eingabe);
    }

    // Im selben Prozess, mit einer Kennwortabfrage statt des Terminals.
    static Lauf fuehreAus(const QStringList& argumente, const QByteArray& eingabe,
                          std::optional<QString> terminal, QStringList* fragen)
    {
        Kommandozeile::Umgebung u;
        u.kennwortAbfrage = [=](const QString& aufforderung) {
            *fragen << aufforderung;
            return terminal;
        };
        return FuehreCliAus(argumente, u, eingabe);
    }

private slots:
    void init() { umgebung = std::make_unique<Testumgebung>(); }
    void cleanup() { umgebung.reset(); }

    void heuteUngeschuetztUndGeschuetzt()
    {
        const QStringList schreiben{QStringLiteral("schreiben"), QStringLiteral("05.01.1997")};
        const QStringList lesen{QStringLiteral("lesen"), QStringLiteral("05.01.1997")};

        Lauf l = starte(schreiben, "Heute\n");
        QCOMPARE(l.code, 0);
        QCOMPARE(umgebung->leseDatei(TagDatei), QByteArray("Heute"));

        // Ein Kennwort beim Schreiben schützt kein ungeschütztes Karnelio; das tut nur kennwort.
        l = starte(schreiben, "Heute\n", QStringLiteral("abcde"));
        QCOMPARE(l.code, 0);
        QCOMPARE(umgebung->leseDatei(TagDatei), QByteArray("Heute"));
        l = starte({QStringLiteral("kennwort")}, {}, {}, QStringLiteral("abcde"));
        QCOMPARE(l.code, 0);
        const QByteArray datei = umgebung->leseDatei(TagDatei);
        QCOMPARE(datei.size(), 45);
        QVERIFY(datei.startsWith("..Karnelio verschl\xFCsselt "));
        QVERIFY(!datei.contains("Heute") && !datei.contains("abcde"));

        l = starte(lesen, {}, QStringLiteral("abcde"));
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("Heute\n"));

        l = starte(lesen, {}, QStringLiteral("abcdf"));
        QCOMPARE(l.code, 2);
        QVERIFY(l.aus.isEmpty());
        QVERIFY2(l.fehler.contains("Kennwort ist falsch"), l.fehler.constData());

        // Falsches Kennwort beim Schreiben: nichts geschrieben, nichts gelöscht.
        for (const QByteArray& text : {QByteArray("Anders\n"), QByteArray()}) {
            l = starte(schreiben, text, QStringLiteral("abcdf"));
            QCOMPARE(l.code, 2);
            QCOMPARE(umgebung->leseDatei(TagDatei), datei);
        }

        l = starte(schreiben, {}, QStringLiteral("abcde"));
        QCOMPARE(l.code, 0);
        QVERIFY(!umgebung->gibtEs(TagDatei));

        l = starte(lesen);
        QCOMPARE(l.code, 0);
        QVERIFY(l.aus.isEmpty());
    }

    void text_data()
    {
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QByteArray>("ausgabe");
        QTest::newRow("Zeilen werden CR LF") << QByteArray("eins\nzwei\n") << QByteArray("eins\r\nzwei") << QByteArray("eins\nzwei\n");
        QTest::newRow("CR LF bleibt") << QByteArray("eins\r\nzwei\r\n") << QByteArray("eins\r\nzwei") << QByteArray("eins\nzwei\n");
        QTest::newRow("nur ein Zeilenumbruch fällt") << QByteArray("a\n\n") << QByteArray("a\r\n") << QByteArray("a\n\n");
        QTest::newRow("Leerzeichen am Ende fallen") << QByteArray("a  \n") << QByteArray("a") << QByteArray("a\n");
        QTest::newRow("nur Leerzeichen: keine Datei") << QByteArray("   \n") << QByteArray() << QByteArray();
        QTest::newRow("Umlaute und Euro in Windows-1252") << QByteArray("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\n")
                                                          << QByteArray("Gr\xFC\xDF" "e \x80")
                                                          << QByteArray("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\n");
        QTest::newRow("Omega bleibt erhalten") << QByteArray("\xCE\xA9\n") << QByteArray("\xEF\xBB\xBF\xCE\xA9")
                                               << QByteArray("\xCE\xA9\n");
        // Wie die Kopfzeile geschützter Tage: verlustfreie Form, sonst als geschützt gelesen.
        QTest::newRow("Kopfzeile als Text") << QByteArray("..Karnelio verschl\xC3\xBCsselt und doch offen\n")
                                           << QByteArray("\xEF\xBB\xBF..Karnelio verschl\xC3\xBCsselt und doch offen")
                                           << QByteArray("..Karnelio verschl\xC3\xBCsselt und doch offen\n");
    }
    void text()
    {
        QFETCH(QByteArray, eingabe);
        QFETCH(QByteArray, datei);
        QFETCH(QByteArray, ausgabe);
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("5.1.1997")}, eingabe).code, 0);
        QCOMPARE(umgebung->leseDatei(TagDatei), datei);
        QCOMPARE(umgebung->gibtEs(TagDatei), !datei.isEmpty());
        const Lauf l = starte({QStringLiteral("lesen"), QStringLiteral("05.01.1997")});
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, ausgabe);
    }

    // Ein Text wie die Kopfzeile, als jüngster Tag: das Karnelio bleibt ungeschützt und benutzbar,
    // auch nachdem ein geschützter Tag mit diesem Text den Schutz verliert.
    void kopfzeileAlsJuengsterTag()
    {
        const QByteArray text("..Karnelio verschl\xC3\xBCsselt ist nur ein Satz.\n");
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("04.01.1997")}, "Gestern\n").code, 0);
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("05.01.1997")}, text).code, 0);
        Lauf l = starte({QStringLiteral("lesen"), QStringLiteral("05.01.1997")});
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, text);
        QCOMPARE(starte({QStringLiteral("lesen"), QStringLiteral("04.01.1997")}).aus, QByteArray("Gestern\n"));
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("03.01.1997")}, "Vorgestern\n").code, 0);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970103.TXT")), QByteArray("Vorgestern"));
        QCOMPARE(starte({QStringLiteral("tage"), QStringLiteral("--anzahl")}).aus, QByteArray("3\n"));

        // Schützen und wieder aufheben: der Text kommt unverändert zurück.
        QCOMPARE(starte({QStringLiteral("kennwort")}, {}, {}, QStringLiteral("abcde")).code, 0);
        QCOMPARE(starte({QStringLiteral("lesen"), QStringLiteral("05.01.1997")}, {}, QStringLiteral("abcde")).aus, text);
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("05.01.1997")}, text, QStringLiteral("abcde")).code, 0);
        QCOMPARE(starte({QStringLiteral("kennwort")}, {}, QStringLiteral("abcde"), QString()).code, 0);
        QVERIFY(umgebung->leseDatei(TagDatei).startsWith("\xEF\xBB\xBF"));
        l = starte({QStringLiteral("lesen"), QStringLiteral("05.01.1997")});
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, text);
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("06.01.1997")}, "Morgen\n").code, 0);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970106.TXT")), QByteArray("Morgen"));
    }

    void falscherAufruf_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QByteArray>("eingabe");
        QTest::newRow("ohne Befehl") << QStringList() << QByteArray();
        QTest::newRow("unbekannter Befehl") << QStringList{"loeschen", "05.01.1997"} << QByteArray();
        QTest::newRow("unbekannte Option") << QStringList{"--kennwort", "abc", "lesen", "05.01.1997"} << QByteArray();
        QTest::newRow("ohne Datum") << QStringList{"lesen"} << QByteArray();
        QTest::newRow("kein Tag") << QStringList{"lesen", "32.01.1997"} << QByteArray();
        QTest::newRow("vor 1500") << QStringList{"schreiben", "31.12.1499"} << QByteArray("x");
        QTest::newRow("Name zu kurz") << QStringList{"--karnelio", "Tx", "lesen", "05.01.1997"} << QByteArray();
        QTest::newRow("Name mit Schrägstrich") << QStringList{"--karnelio", "a/b", "schreiben", "05.01.1997"} << QByteArray("x");
        QTest::newRow("Name mit Punkt") << QStringList{"--karnelio=..x", "schreiben", "05.01.1997"} << QByteArray("x");
        QTest::newRow("--karnelio ohne Namen") << QStringList{"--karnelio"} << QByteArray();
        QTest::newRow("kein UTF-8") << QStringList{"schreiben", "05.01.1997"} << QByteArray("Gr\xFC\xDF" "e");
    }
    void falscherAufruf()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QByteArray, eingabe);
        const Lauf l = starte(argumente, eingabe);
        QCOMPARE(l.code, 1);
        QVERIFY(l.aus.isEmpty());
        QVERIFY2(l.fehler.startsWith("karnelio-cli: "), l.fehler.constData());
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997")));
    }

    void hilfe()
    {
        const Lauf l = starte({QStringLiteral("--hilfe")});
        QCOMPARE(l.code, 0);
        QVERIFY(l.aus.startsWith("Aufruf: karnelio-cli [--karnelio NAME] BEFEHL"));
        QVERIFY(l.aus.contains("schreiben TT.MM.JJJJ"));
        QVERIFY(l.aus.contains("KARNELIO_KENNWORT"));
    }

    void andereKarnelios()
    {
        QCOMPARE(starte({"--karnelio", "abc", "schreiben", "05.01.1997"}, "x").code, 0);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.ABC")), QByteArray("x"));
        QFile ini(umgebung->windowsordner() + QStringLiteral("/MERIDAX.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Karnelio]\r\nKarnelioName=Dok\r\n");
        ini.close();
        QCOMPARE(starte({"schreiben", "05.01.1997"}, "y").code, 0);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.DOK")), QByteArray("y"));
        QVERIFY(!umgebung->gibtEs(TagDatei));
    }

    // Ohne KARNELIO_KENNWORT wird nur gefragt, wenn der Tag oder das Karnelio geschützt ist.
    void kennwortVomTerminal_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<bool>("geschuetzt");
        QTest::addColumn<std::optional<QString>>("terminal");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("fragen");
        QTest::newRow("lesen, richtig") << "lesen" << true << std::optional<QString>("abcde") << 0 << 1;
        QTest::newRow("lesen, falsch") << "lesen" << true << std::optional<QString>("abcdf") << 2 << 1;
        QTest::newRow("lesen, kein Terminal") << "lesen" << true << std::optional<QString>() << 2 << 1;
        QTest::newRow("lesen, ungeschützt") << "lesen" << false << std::optional<QString>("abcde") << 0 << 0;
        QTest::newRow("schreiben, richtig") << "schreiben" << true << std::optional<QString>("abcde") << 0 << 1;
        QTest::newRow("schreiben, falsch") << "schreiben" << true << std::optional<QString>("abcdf") << 2 << 1;
        QTest::newRow("schreiben, ungeschützt") << "schreiben" << false << std::optional<QString>("abcde") << 0 << 0;
    }
    void kennwortVomTerminal()
    {
        QFETCH(QString, befehl);
        QFETCH(bool, geschuetzt);
        QFETCH(std::optional<QString>, terminal);
        QFETCH(int, code);
        QFETCH(int, fragen);
        // Geschützt ist ein anderer Tag desselben Karnelios; für schreiben zählt der jüngste.
        QCOMPARE(starte({"schreiben", "05.01.1997"}, "Heute").code, 0);
        if (geschuetzt)
            QCOMPARE(starte({"kennwort"}, {}, {}, QStringLiteral("abcde")).code, 0);
        const QByteArray vorher = umgebung->leseDatei(TagDatei);
        QStringList gefragt;
        const QString datum = befehl == QLatin1String("lesen") ? QStringLiteral("05.01.1997") : QStringLiteral("06.01.1997");
        const Lauf l = fuehreAus({befehl, datum}, "Neu\n", terminal, &gefragt);
        QCOMPARE(l.code, code);
        QCOMPARE(gefragt.size(), fragen);
        if (fragen)
            QCOMPARE(gefragt.first(), QStringLiteral("Kennwort für das Karnelio »Txt«: "));
        if (befehl == QLatin1String("lesen"))
            QCOMPARE(l.aus, code == 0 ? QByteArray("Heute\n") : QByteArray());
        else
            QCOMPARE(umgebung->gibtEs(QStringLiteral("1997/19970106.TXT")), code == 0);
        QCOMPARE(umgebung->leseDatei(TagDatei), vorher);
    }
};

Q_DECLARE_METATYPE(std::optional<QString>)
QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"

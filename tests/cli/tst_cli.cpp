// Das Kommandozeilenwerkzeug: als eigenes Programm gestartet und, wo ein Terminal gefragt
// würde, über die Befehle im selben Prozess.
#include "cli/Befehle.h"
#include "config/Sitzung.h"
#include "store/Schutz.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testfall.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest/QTest>

#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace Karnelio;

// Vor dem ersten Gebrauch in einer Datentabelle bekannt machen.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
const QString TagDatei = QStringLiteral("1997/19970105.TXT");

// karnelio-cli an einem eigenen Pseudoterminal, als dessen Sitzung (wie aus einer Shell);
// KARNELIO_KENNWORT ist nicht gesetzt, also wird am Terminal gefragt. Der Test hält beide
// Seiten des Terminals offen, um seinen Zustand auch nach dem Ende des Programms zu sehen.
struct Terminallauf {
    pid_t pid = -1;
    int master = -1;
    int slave = -1;
    QByteArray gelesen;

    explicit Terminallauf(const QStringList& argumente)
    {
        if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
            return;
        QList<QByteArray> umgebung, args{QByteArray(KARNELIO_CLI)};
        for (char** e = environ; *e; ++e)
            if (!QByteArray(*e).startsWith("KARNELIO_KENNWORT"))
                umgebung << QByteArray(*e);
        for (const QString& a : argumente)
            args << a.toUtf8();
        std::vector<char*> envp, argv;
        for (QByteArray& e : umgebung)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        for (QByteArray& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid = ::fork();
        if (pid == 0) {
            ::setsid();
            ::ioctl(slave, TIOCSCTTY, 0);
            ::dup2(slave, 0);
            ::dup2(slave, 1);
            ::dup2(slave, 2);
            ::close(master);
            ::close(slave);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    ~Terminallauf()
    {
        if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        ::close(master);
        ::close(slave);
    }
    // Liest, was binnen ms am Terminal ankommt.
    void lies(int ms)
    {
        pollfd p {master, POLLIN, 0};
        if (::poll(&p, 1, ms) > 0 && (p.revents & POLLIN)) {
            char puffer[256];
            const ssize_t n = ::read(master, puffer, sizeof puffer);
            if (n > 0)
                gelesen.append(puffer, n);
        }
    }
    // Liest, bis text erschienen ist (höchstens eine Minute).
    bool warteAuf(const QByteArray& text)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (!gelesen.contains(text) && uhr.elapsed() < 60000)
            lies(100);
        return gelesen.contains(text);
    }
    bool echo() const
    {
        termios t {};
        return ::tcgetattr(slave, &t) == 0 && (t.c_lflag & ECHO);
    }
    // Wartet auf das Ende; der Rückgabewert, -1 wenn es nicht normal endete.
    int ende()
    {
        int status = 0;
        for (int i = 0; i < 600; ++i) {
            lies(100);   // was ankommt, damit das Programm nicht blockiert
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                lies(100);
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1000 - WTERMSIG(status);
            }
        }
        return -1;
    }
};

// Die Grenze für Speicherabbilder eines laufenden Prozesses ("Max core file size" in
// /proc/PID/limits): weich und hart.
QByteArray Abbildgrenze(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("Max core file size"))
            return zeile.mid(26).simplified();
    return {};
}
} // namespace

class TstCli : public Testfall {
    Q_OBJECT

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
    void init() { beginne(); }
    void cleanup() { beende(); }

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

    // Jeder Tag hinter seiner Kopfzeile; ein beschädigter wird gemeldet, die anderen kommen trotzdem.
    void alleTage()
    {
        const QString kennwort = QStringLiteral("abcde");
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("05.01.1997")}, "Erster\nTag\n").code, 0);
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("07.03.2001")}, "Gr\xC3\xBC\xC3\x9F" "e\n").code, 0);
        QCOMPARE(starte({QStringLiteral("kennwort")}, {}, {}, kennwort).code, 0);
        Lauf l = starte({QStringLiteral("lesen"), QStringLiteral("--alle")}, {}, kennwort);
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("=== 05.01.1997\nErster\nTag\n=== 07.03.2001\nGr\xC3\xBC\xC3\x9F" "e\n"));

        umgebung->schreibeDatei(QStringLiteral("1999/19990101.TXT"), "..Karnelio verschl\xFCsselt kurz");
        l = starte({QStringLiteral("lesen"), QStringLiteral("--alle")}, {}, kennwort);
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains("besch\xC3\xA4" "digt"), l.fehler.constData());
        QCOMPARE(l.aus.count("=== "), 2);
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
        QTest::newRow("UTF-8 am Ende abgeschnitten") << QStringList{"schreiben", "05.01.1997"} << QByteArray("Gr\xC3");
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

    // Strg+C, SIGTERM oder SIGHUP an der Kennwortfrage: das Terminal bekommt sein Echo zurück,
    // das Programm endet mit 128 + Signal. Mit einer Eingabe läuft es normal weiter.
    void signalAnDerKennwortfrageStelltDasTerminalWiederHer_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Strg+C") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("Eingabe") << 0;
    }
    void signalAnDerKennwortfrageStelltDasTerminalWiederHer()
    {
        QFETCH(int, signal);
        QCOMPARE(starte({"schreiben", "05.01.1997"}, "Heute").code, 0);
        QCOMPARE(starte({"kennwort"}, {}, {}, QStringLiteral("abcde")).code, 0);
        Terminallauf t({QStringLiteral("lesen"), QStringLiteral("05.01.1997")});
        QVERIFY(t.pid > 0);
        QVERIFY(t.echo());
        QVERIFY2(t.warteAuf("Kennwort f\xC3\xBCr das Karnelio"), t.gelesen.constData());
        QVERIFY(!t.echo());
        if (signal == SIGINT)
            QCOMPARE(::write(t.master, "ab\x03", 3), ssize_t(3));   // halb getippt, dann Strg+C
        else if (signal != 0)
            QCOMPARE(::kill(t.pid, signal), 0);
        else
            QCOMPARE(::write(t.master, "abcde\n", 6), ssize_t(6));
        QCOMPARE(t.ende(), signal ? 128 + signal : 0);
        QVERIFY(t.echo());
        if (signal == 0)
            QVERIFY2(t.gelesen.contains("Heute"), t.gelesen.constData());
        else
            QVERIFY(!t.gelesen.contains("Heute"));
    }

    // Ein Kennwort in Speicherabbildern: das Programm erlaubt keine (weich und hart 0).
    void keineSpeicherabbilder()
    {
        QProcess p;
        p.start(QStringLiteral(KARNELIO_CLI), {QStringLiteral("schreiben"), QStringLiteral("05.01.1997")});
        QVERIFY(p.waitForStarted());
        // Es wartet auf die Eingabe; bis dahin hat main() längst begonnen.
        QTest::qWait(500);
        QTRY_COMPARE_WITH_TIMEOUT(Abbildgrenze(p.processId()), QByteArray("0 0 bytes"), 30000);
        p.write("x");
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
    }

    // Nach einem Befehl sind Kennwörter und Schlüssel vergessen.
    void befehlVergisstDieSchluessel()
    {
        QCOMPARE(starte({"schreiben", "05.01.1997"}, "Heute").code, 0);
        QCOMPARE(starte({"kennwort"}, {}, {}, QStringLiteral("abcde")).code, 0);
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = QStringLiteral("abcde");
        const Lauf l = FuehreCliAus({QStringLiteral("lesen"), QStringLiteral("05.01.1997")}, u);
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("Heute\n"));
        QCOMPARE(GemerkteKennwortschluessel(), 0);
    }

    // Namen, die groß geschrieben länger werden ("ß" -> "SS") oder Umlaute tragen: ihre Tage
    // werden gefunden, gelesen, gezählt und beim Kennwortwechsel neu geschrieben.
    void karnelioMitSzUndUmlaut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("endung");
        QTest::addColumn<QString>("vonWindows");   // eine Datei in anderer Schreibweise
        QTest::newRow("Fuß") << QStringLiteral("Fuß") << QStringLiteral("FUSS") << QStringLiteral("19970107.fuß");
        QTest::newRow("Öle") << QStringLiteral("Öle") << QStringLiteral("ÖLE") << QStringLiteral("19970107.öle");
    }
    void karnelioMitSzUndUmlaut()
    {
        QFETCH(QString, name);
        QFETCH(QString, endung);
        QFETCH(QString, vonWindows);
        const QStringList k{QStringLiteral("--karnelio"), name};
        QCOMPARE(starte(k + QStringList{"schreiben", "05.01.1997"}, "Erster").code, 0);
        QCOMPARE(starte(k + QStringList{"schreiben", "06.01.1997"}, "Zweiter").code, 0);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.") + endung), QByteArray("Erster"));
        umgebung->schreibeDatei(QStringLiteral("1997/") + vonWindows, "Dritter");

        Lauf l = starte(k + QStringList{"tage"});
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("05.01.1997\n06.01.1997\n07.01.1997\n"));
        QCOMPARE(starte(k + QStringList{"tage", "--anzahl"}).aus, QByteArray("3\n"));
        QCOMPARE(starte(k + QStringList{"lesen", "06.01.1997"}).aus, QByteArray("Zweiter\n"));
        QCOMPARE(starte(k + QStringList{"lesen", "07.01.1997"}).aus, QByteArray("Dritter\n"));

        l = starte(k + QStringList{"kennwort"}, {}, {}, QStringLiteral("abcde"));
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("Kennwortschutz gesetzt: 3 Tage mit dem neuen Kennwort neu geschrieben.\n"));
        for (const QString& datei : {QStringLiteral("19970105.") + endung, vonWindows})
            QVERIFY(umgebung->leseDatei(QStringLiteral("1997/") + datei).startsWith("..Karnelio verschl\xFCsselt "));
        QCOMPARE(starte(k + QStringList{"lesen", "07.01.1997"}, {}, QStringLiteral("abcde")).aus, QByteArray("Dritter\n"));
        QCOMPARE(starte(k + QStringList{"lesen", "05.01.1997"}, {}, QStringLiteral("abcdf")).code, 2);
        QCOMPARE(starte(k + QStringList{"schreiben", "08.01.1997"}, "Vierter", QStringLiteral("abcde")).code, 0);
        QVERIFY(umgebung->leseDatei(QStringLiteral("1997/19970108.") + endung).startsWith("..Karnelio verschl\xFCsselt "));
        // Ein anderes Karnelio sieht diese Tage nicht.
        QCOMPARE(starte({"tage", "--anzahl"}).aus, QByteArray("0\n"));
    }

    // Hinter der UTF-8-Kennung kein gültiges UTF-8: gelesen mit Ersatzzeichen und einer
    // Meldung; die Datei bleibt, wie sie ist (auch ein Kennwortwechsel behält ihre Bytes).
    void beschaedigterTag()
    {
        const QByteArray kaputt = "\xEF\xBB\xBF" "a\xFF" "b";
        umgebung->schreibeDatei(TagDatei, kaputt);
        Lauf l = starte({"lesen", "05.01.1997"});
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("a\xEF\xBF\xBD" "b\n"));
        QVERIFY2(l.fehler.contains("ist besch\xC3\xA4" "digt"), l.fehler.constData());
        QCOMPARE(umgebung->leseDatei(TagDatei), kaputt);
        QCOMPARE(starte({"kennwort"}, {}, {}, QStringLiteral("abcde")).code, 0);
        l = starte({"lesen", "05.01.1997"}, {}, QStringLiteral("abcde"));
        QCOMPARE(l.aus, QByteArray("a\xEF\xBF\xBD" "b\n"));
        QVERIFY(l.fehler.contains("ist besch\xC3\xA4" "digt"));
        QCOMPARE(starte({"kennwort"}, {}, QStringLiteral("abcde"), QString()).code, 0);
        QCOMPARE(umgebung->leseDatei(TagDatei), kaputt);
    }
};

QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"

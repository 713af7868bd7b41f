// Fehlermeldungen mit Tipp und Fehlerprotokoll, Töne, Dateisuche.
#include "basis/Ini.h"
#include "basis/Ordner.h"
#include "config/Fehler.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cerrno>

using namespace Karnelio;

class TstFehler : public Testfall {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> aktuell;
    QString alterOrdner;

    SkriptDialoge& dlg() { return umgebung->dialoge(); }
    QString windir() const { return umgebung->windowsordner(); }
    static void Schreib(const QString& pfad, const QByteArray& inhalt)
    {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }

private slots:
    void init()
    {
        beginne();
        aktuell = std::make_unique<QTemporaryDir>();
        alterOrdner = QDir::currentPath();
        QDir::setCurrent(aktuell->path());
    }
    void cleanup()
    {
        QDir::setCurrent(alterOrdner);
        aktuell.reset();
        beende(KeineUnerwarteteMeldung);
    }

    void meldung_data()
    {
        QTest::addColumn<int>("fehler");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("standard");
        QTest::newRow("53 mit Aufgabe") << 53 << "Fehler beim Laden des Tages"
            << "Fehler beim Laden des Tages\n\nDatei nicht gefunden (53).\n\nTip: Ist der Dateiname in Ordnung?"
            << int(Antwort::Wiederholen);
        QTest::newRow("380 Schrift") << 380 << "Schrift setzen"
            << "Schrift setzen\n\nUnzulässiger Eigenschaftswert (380).\n\nTip: Evtl. andere Schriftart wählen."
            << int(Antwort::Ignorieren);
        QTest::newRow("482 Drucker") << 482 << "Drucken"
            << "Drucken\n\nDruckerfehler (482).\n\nTip: Ist der Drucker angeschaltet?" << int(Antwort::Wiederholen);
        QTest::newRow("70 Schreibschutz") << 70 << "Speichern"
            << "Speichern\n\nZugriff verweigert (70).\n\nTip: Ist der Schreibschutz entfernt?" << int(Antwort::Wiederholen);
        QTest::newRow("71 Diskette") << 71 << "Speichern"
            << "Speichern\n\nDatenträger nicht bereit (71).\n\nTip: Ist eine Diskette eingelegt?" << int(Antwort::Wiederholen);
        QTest::newRow("76 ohne Aufgabe") << 76 << ""
            << "Pfad nicht gefunden (76).\n\nTip: Ist der Dateiname in Ordnung?" << int(Antwort::Wiederholen);
        QTest::newRow("62 ohne Tipp") << 62 << "Lesen" << "Lesen\n\nEinlesen hinter Dateiende (62)." << int(Antwort::Ignorieren);
        QTest::newRow("11 ohne Tipp") << 11 << "Rechnen" << "Rechnen\n\nDivision durch Null (11)." << int(Antwort::Ignorieren);
        QTest::newRow("61 Platte voll") << 61 << "Speichern" << "Speichern\n\nDatenträger voll (61)." << int(Antwort::Wiederholen);
        QTest::newRow("unbekannte Nummer") << 1234 << "x"
            << "x\n\nAnwendungs- oder objektdefinierter Fehler (1234)." << int(Antwort::Wiederholen);
        QTest::newRow("negative Nummer: keine Fehlerzeile") << -5 << "x~y" << "x\ny\n\n" << int(Antwort::Wiederholen);
    }
    void meldung()
    {
        QFETCH(int, fehler);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        QFETCH(int, standard);
        dlg().antworte(Antwort::Ignorieren);
        QCOMPARE(Fehlerbehandlung(fehler, text), Antwort::Ignorieren);
        QCOMPARE(dlg().aufrufe().size(), 1);
        const Aufruf a = dlg().aufrufe().constFirst();
        QCOMPARE(a.text, meldung);
        QCOMPARE(int(a.standard), standard);
        QCOMPARE(a.titel, QStringLiteral("Fehler in ") + Programmname());
        QCOMPARE(a.knoepfe, Knoepfe::AbbruchWiederholenIgnorieren);
        QCOMPARE(a.symbol, Symbol::Ausruf);
        QCOMPARE(dlg().toene(), QList<Piepton>{Piepton::Stopp});
    }

    void antwort_data()
    {
        QTest::addColumn<int>("gedrueckt");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("Abbruch") << int(Antwort::Abbruch) << 3;
        QTest::newRow("Wiederholen") << int(Antwort::Wiederholen) << 4;
        QTest::newRow("Ignorieren") << int(Antwort::Ignorieren) << 5;
        QTest::newRow("Schließen zählt als Abbruch") << int(Antwort::Abbrechen) << 3;
    }
    void antwort()
    {
        QFETCH(int, gedrueckt);
        QFETCH(int, ergebnis);
        dlg().antworte(Antwort(gedrueckt));
        QCOMPARE(int(Fehlerbehandlung(53, QStringLiteral("x"))), ergebnis);
    }

    void fehlerNullTutNichts()
    {
        QCOMPARE(Fehlerbehandlung(0, QStringLiteral("x")), Antwort::Keine);
        QVERIFY(dlg().aufrufe().isEmpty());
        QVERIFY(dlg().toene().isEmpty());
        QVERIFY(!QFile::exists(IniPfad(QString())));
    }

    void systemtextDesAufrufers()
    {
        dlg().antworte(Antwort::Abbruch);
        Fehlerbehandlung(53, QString(), QStringLiteral("Keine Datei da"));
        QCOMPARE(dlg().aufrufe().constFirst().text,
                 QStringLiteral("Keine Datei da (53).\n\nTip: Ist der Dateiname in Ordnung?"));
        QCOMPARE(LeseIni(QString(), QStringLiteral("Fehler"), QStringLiteral("Nummer")),
                 QStringLiteral("53, Keine Datei da"));
    }

    void nurDerLetzteFehlerBleibtImProtokoll()
    {
        dlg().antworte(Antwort::Ignorieren);
        Fehlerbehandlung(380, QStringLiteral("Schrift setzen"));
        umgebung->uhr().vorruecken(61 * 1000);
        dlg().antworte(Antwort::Wiederholen);
        Fehlerbehandlung(53, QStringLiteral("Lade Tag"));
        auto lies = [](const char* schluessel) {
            return LeseIni(QString(), QStringLiteral("Fehler"), QString::fromLatin1(schluessel), QStringLiteral("<fehlt>"));
        };
        QCOMPARE(lies("Programm"), Programmname());
        QCOMPARE(lies("Wann"), QStringLiteral("05.01.1997 12:01:01"));
        QCOMPARE(lies("Nummer"), QStringLiteral("53, Datei nicht gefunden"));
        QCOMPARE(lies("Pos"), QStringLiteral("0"));
        QCOMPARE(lies("Txt1"), QStringLiteral("Lade Tag"));
        QCOMPARE(lies("Txt2"), QStringLiteral("Datei nicht gefunden (53)."));
        QFile f(IniPfad(QString()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        QCOMPARE(inhalt.count("[Fehler]"), 1);
        QCOMPARE(inhalt.count("Nummer="), 1);
        QVERIFY(!inhalt.contains("380"));
    }

    void fehlernummern_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("nummer");
        QTest::newRow("kein Fehler") << 0 << 0;
        QTest::newRow("ENOENT") << ENOENT << 53;
        QTest::newRow("ENOTDIR") << ENOTDIR << 76;
        QTest::newRow("EACCES") << EACCES << 70;
        QTest::newRow("EPERM") << EPERM << 70;
        QTest::newRow("EROFS") << EROFS << 70;
        QTest::newRow("ENOSPC") << ENOSPC << 61;
        QTest::newRow("EDQUOT") << EDQUOT << 61;
        QTest::newRow("EIO") << EIO << 57;
        QTest::newRow("ENOMEDIUM") << ENOMEDIUM << 71;
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << 64;
        QTest::newRow("EISDIR") << EISDIR << 75;
    }
    void fehlernummern()
    {
        QFETCH(int, err);
        QFETCH(int, nummer);
        QCOMPARE(FehlernummerAusErrno(err), nummer);
    }

    void fehlenderOrdnerIstPfadNichtGefunden()
    {
        const QString ordner = umgebung->programmordner();
        QCOMPARE(FehlernummerFuerPfad(ENOENT, ordner + QStringLiteral("/fehlt.txt")), 53);
        QCOMPARE(FehlernummerFuerPfad(ENOENT, ordner + QStringLiteral("/2099/fehlt.txt")), 76);
        QCOMPARE(FehlernummerFuerPfad(EACCES, ordner + QStringLiteral("/2099/fehlt.txt")), 70);
    }

    void systemtoene_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ton");
        QTest::newRow("#SystemHand") << "#SystemHand" << int(Piepton::Stopp);
        QTest::newRow("#systemhand klein") << "#systemhand" << int(Piepton::Stopp);
        QTest::newRow("#SystemQuestion") << "#SystemQuestion" << int(Piepton::Frage);
        QTest::newRow("#RingIn") << "#RingIn" << int(Piepton::Frage);
        QTest::newRow("#SystemExclamation") << "#SystemExclamation" << int(Piepton::Ausruf);
        QTest::newRow("#RingOut") << "#RingOut" << int(Piepton::Ausruf);
        QTest::newRow("#SystemAsterisk") << "#SystemAsterisk" << int(Piepton::Stern);
    }
    void systemtoene()
    {
        QFETCH(QString, name);
        QFETCH(int, ton);
        // WIN.INI mit einem Abschnitt "Sounds", der den Namen anders belegt: zählt nicht.
        Schreib(windir() + QStringLiteral("/WIN.INI"), "[Sounds]\r\nSystemHand=/gibt/es/nicht.wav,x\r\n");
        Ton(name);
        QCOMPARE(dlg().toene(), QList<Piepton>{Piepton(ton)});
        QVERIFY(dlg().gespielteDateien().isEmpty());
        QVERIFY(dlg().aufrufe().isEmpty());
    }

    void systemtonOhneWinIni()
    {
        Ton(QStringLiteral("#SystemHand"));
        QCOMPARE(dlg().toene(), QList<Piepton>{Piepton::Stopp});
        QVERIFY(!QFile::exists(windir() + QStringLiteral("/WIN.INI")));
    }

    void klangAusWinIni_data()
    {
        QTest::addColumn<QString>("eintrag");      // Wert in [Sounds]; %1 = Windows-Ordner
        QTest::addColumn<bool>("dateiDa");
        QTest::addColumn<QString>("gespielt");     // leer: nichts
        QTest::newRow("Datei und Beschreibung") << "%1/klang/ding.wav,Ding" << true << "%1/klang/ding.wav";
        QTest::newRow("Datei fehlt: still") << "%1/klang/ding.wav,Ding" << false << "";
        QTest::newRow("Ordner fehlt: still") << "%1/weg/ding.wav,Ding" << false << "";
        QTest::newRow("Name im Windows-Ordner") << "ding.wav,Ding" << true << "%1/ding.wav";
        QTest::newRow("leerer Eintrag") << ",Ding" << false << "";
    }
    void klangAusWinIni()
    {
        QFETCH(QString, eintrag);
        QFETCH(bool, dateiDa);
        QFETCH(QString, gespielt);
        Schreib(windir() + QStringLiteral("/WIN.INI"),
                "[Sounds]\r\nMailBeep=" + eintrag.arg(windir()).toUtf8() + "\r\n");
        if (dateiDa) {
            Schreib(windir() + QStringLiteral("/klang/ding.wav"), "RIFF");
            Schreib(windir() + QStringLiteral("/ding.wav"), "RIFF");
        }
        Ton(QStringLiteral("#MailBeep"));
        QCOMPARE(dlg().gespielteDateien(), gespielt.isEmpty() ? QStringList() : QStringList{gespielt.arg(windir())});
        QVERIFY(dlg().toene().isEmpty());
        QVERIFY(dlg().aufrufe().isEmpty());
    }

    void unbekannterKlangBleibtStill()
    {
        Ton(QStringLiteral("#GibtEsNicht"));
        Ton(QStringLiteral("/gibt/es/nicht.wav"));
        QVERIFY(dlg().toene().isEmpty());
        QVERIFY(dlg().gespielteDateien().isEmpty());
        QVERIFY(dlg().aufrufe().isEmpty());
    }

    void klangdateiDirekt()
    {
        Schreib(QDir::currentPath() + QStringLiteral("/tusch.wav"), "RIFF");
        Ton(QStringLiteral("tusch.wav"));
        QCOMPARE(dlg().gespielteDateien(), QStringList{QDir::currentPath() + QStringLiteral("/tusch.wav")});
    }

    void klangNichtSpielbarMeldetFehler()
    {
        QDir().mkpath(windir() + QStringLiteral("/ordner.wav"));
        Schreib(windir() + QStringLiteral("/WIN.INI"), "[Sounds]\r\nMailBeep=ordner.wav,Kein Klang\r\n");
        dlg().antworte(Antwort::Ignorieren);
        Ton(QStringLiteral("#MailBeep"));
        QCOMPARE(dlg().aufrufe().size(), 1);
        QCOMPARE(dlg().aufrufe().constFirst().text,
                 QStringLiteral("Fehler bei Tonausgabe\n\nFehler beim Zugriff auf Pfad/Datei (75).\n\n"
                                "Tip: Ist der Dateiname in Ordnung?"));
        QVERIFY(dlg().gespielteDateien().isEmpty());
    }

    void findeDatei_data()
    {
        QTest::addColumn<QStringList>("orte");     // wo die Datei liegt: akt, prog, win, tools
        QTest::addColumn<QString>("gefunden");
        QTest::newRow("nirgends") << QStringList() << "";
        QTest::newRow("nur in tools") << QStringList{"tools"} << "tools";
        QTest::newRow("Windows-Ordner vor tools") << QStringList{"tools", "win"} << "win";
        QTest::newRow("Programmordner vor Windows-Ordner") << QStringList{"win", "prog"} << "prog";
        QTest::newRow("aktueller Ordner zuerst") << QStringList{"prog", "akt", "win"} << "akt";
    }
    void findeDatei()
    {
        QFETCH(QStringList, orte);
        QFETCH(QString, gefunden);
        const QHash<QString, QString> ordner = {
            {QStringLiteral("akt"), QDir::currentPath()},
            {QStringLiteral("prog"), umgebung->programmordner()},
            {QStringLiteral("win"), windir()},
            {QStringLiteral("tools"), windir() + QStringLiteral("/tools")},
        };
        for (const QString& o : orte)
            Schreib(ordner.value(o) + QStringLiteral("/karnelio.hlp"), "x");
        const QString erwartet = gefunden.isEmpty() ? QString() : ordner.value(gefunden) + QStringLiteral("/karnelio.hlp");
        // Der Name wird ohne Rücksicht auf Groß-/Kleinschreibung gefunden, der Pfad kommt,
        // wie er auf der Platte steht.
        QCOMPARE(FindeDatei(QStringLiteral("Karnelio.HLP")), erwartet);
    }
};

QTEST_GUILESS_MAIN(TstFehler)
#include "tst_fehler.moc"

// Start des Programms: Nur-Lesen-Betrieb (auch zusammen mit der Instanzwache), anderer Benutzer, Benutzername,
// Zähler und Versionstext.
#include "app/Instanzwache.h"
#include "basis/Datei.h"
#include "basis/Ini.h"
#include "basis/Ordner.h"
#include "config/Sitzung.h"
#include "config/start/Start.h"
#include "testhilfe/Testfall.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Karnelio;

namespace {

// Alle Dateien unter einem Ordner mit Inhalt und Rechten, um "nichts geschrieben" zu prüfen.
QMap<QString, QByteArray> Abbild(const QString& ordner)
{
    QMap<QString, QByteArray> abbild;
    QDirIterator it(ordner, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        QByteArray inhalt = QByteArray::number(int(it.fileInfo().permissions())) + ':';
        if (it.fileInfo().isFile() && f.open(QIODevice::ReadOnly))
            inhalt += f.readAll();
        abbild.insert(pfad, inhalt);
    }
    return abbild;
}

const char* const Namensvariablen[] = {"User", "USERID", "Station", "Username", "USER", "LOGNAME"};

} // namespace

class TstStart : public Testfall {
    Q_OBJECT
    QString alterOrdner;
    QMap<QByteArray, QByteArray> alteNamen;

    QString netWatch() const { return umgebung->pfad(QStringLiteral("NetWatch.Ini")); }
    void setzeUserJetzt(const QString& user, const QDateTime& seit)
    {
        SchreibeIni(netWatch(), QStringLiteral("UserJetzt"), QStringLiteral("User"), user);
        SchreibeIni(netWatch(), QStringLiteral("UserJetzt"), QStringLiteral("Seit"),
                    seit.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("karnelio")); }
    void init()
    {
        beginne();
        alterOrdner = QDir::currentPath();
        // Der aktuelle Ordner ist ein leerer Ordner unter dem Programmordner: keine fremde
        // READONLY.TXT, und "..\READONLY.TXT" ist die des Programmordners.
        QDir(umgebung->programmordner()).mkpath(QStringLiteral("arbeit"));
        QDir::setCurrent(umgebung->pfad(QStringLiteral("arbeit")));
        for (const char* v : Namensvariablen) {
            alteNamen.insert(v, qgetenv(v));
            qunsetenv(v);
        }
        qputenv("USER", "mustermann");
    }
    void cleanup()
    {
        for (auto it = alteNamen.cbegin(); it != alteNamen.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
        QDir::setCurrent(alterOrdner);
        beende(KeineUnerwarteteMeldung);
    }

    // ------------------------------------------------------------ Nur-Lesen

    void befehlszeile_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("nurLesen");
        QTest::newRow("klein") << QStringList{QStringLiteral("readonly")} << true;
        QTest::newRow("gemischt, mit Strich") << QStringList{QStringLiteral("/ReadOnly")} << true;
        QTest::newRow("groß, zweites Wort") << QStringList{QStringLiteral("x"), QStringLiteral("READONLY")} << true;
        QTest::newRow("getrennt ist kein Wort") << QStringList{QStringLiteral("read"), QStringLiteral("only")} << false;
        QTest::newRow("leer") << QStringList{} << false;
    }
    void befehlszeile()
    {
        QFETCH(QStringList, argumente);
        QFETCH(bool, nurLesen);
        sitzung().tagebuch.nurLesen = !nurLesen;
        PruefeNurLesen(argumente);
        QCOMPARE(sitzung().tagebuch.nurLesen, nurLesen);
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
    }

    void schreibgeschuetzteBeschreibungMachtNurLesen()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "Erstes");
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Zweites");
        PruefeNurLesen(QStringList{});
        QVERIFY(!sitzung().tagebuch.nurLesen);
        // Nur die erste Datei "Info.*" zählt; die Rechtebits gelten auch für root.
        QFile::setPermissions(umgebung->pfad(QStringLiteral("Info.Txt")), QFile::ReadOwner | QFile::ReadGroup);
        PruefeNurLesen(QStringList{});
        QVERIFY(!sitzung().tagebuch.nurLesen);
        QFile::setPermissions(umgebung->pfad(QStringLiteral("Info.Abc")), QFile::ReadOwner | QFile::ReadGroup);
        QVERIFY(IstSchreibgeschuetzt(umgebung->pfad(QStringLiteral("Info.Abc"))));
        PruefeNurLesen(QStringList{});
        QVERIFY(sitzung().tagebuch.nurLesen);
        QFile::setPermissions(umgebung->pfad(QStringLiteral("Info.Abc")), QFile::ReadOwner | QFile::WriteOwner);
    }

    void merkdatei_data()
    {
        QTest::addColumn<QString>("ort");       // relativ zum Programmordner
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");   // leer: keine Meldung
        const QByteArray vierhundert(400, 'x');
        QTest::newRow("leer: ohne Meldung") << QStringLiteral("arbeit/READONLY.TXT") << QByteArray()
                                            << QString();
        QTest::newRow("nur Zeilenenden: ohne Meldung") << QStringLiteral("arbeit/readonly.txt")
                                                        << QByteArray("\r\n\r\n") << QString();
        QTest::newRow("Zeilen und Tilde") << QStringLiteral("arbeit/READONLY.TXT")
                                          << QByteArray("Heute Sicherung.\r\nBitte~nichts \xe4ndern.\r\n")
                                          << QStringLiteral("Heute Sicherung.\nBitte\nnichts ändern.");
        QTest::newRow("400 Zeichen: 300 und Punkte")
            << QStringLiteral("arbeit/READONLY.TXT") << vierhundert
            << QString(300, QLatin1Char('x')) + QStringLiteral("...");
        QTest::newRow("..\\READONLY.TXT vom aktuellen Ordner aus") << QStringLiteral("READONLY.TXT")
                                                                   << QByteArray("oben") << QStringLiteral("oben");
        QTest::newRow("im Programmordner, aktueller Ordner woanders") << QStringLiteral("READONLY.TXT")
                                                                      << QByteArray("hier") << QStringLiteral("hier");
    }
    void merkdatei()
    {
        QFETCH(QString, ort);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        umgebung->schreibeDatei(ort, inhalt);
        if (QByteArray(QTest::currentDataTag()).startsWith("im Programmordner")) {
            QDir(umgebung->windowsordner()).mkpath(QStringLiteral("tief/unten"));
            QDir::setCurrent(umgebung->windowsordner() + QStringLiteral("/tief/unten"));
        }
        if (!meldung.isEmpty())
            umgebung->dialoge().antworte(Antwort::Ok);
        PruefeNurLesen(QStringList{});
        QVERIFY(sitzung().tagebuch.nurLesen);
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        if (meldung.isEmpty()) {
            QVERIFY(aufrufe.isEmpty());
            return;
        }
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(aufrufe[0].titel, QStringLiteral("Karnelio, nur Leserechte"));
        QCOMPARE(aufrufe[0].text, meldung);
        QCOMPARE(aufrufe[0].symbol, Symbol::Information);
        QCOMPARE(umgebung->dialoge().toene(), QList<Piepton>{Piepton::Ausruf});
    }

    void readonlyStartetOhneZuSchreiben()
    {
        umgebung->schreibeDatei(QStringLiteral("NetWatch.Ini"), "[UserJetzt]\r\nUser=\r\n");
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
        const auto vorherP = Abbild(umgebung->programmordner());
        const auto vorherW = Abbild(umgebung->windowsordner());
        {
            InstanzWache wache;
            QCOMPARE(wache.pruefe(), Startfolge::Weiter);
            PruefeNurLesen(QStringList{QStringLiteral("ReadOnly")});
            QVERIFY(sitzung().tagebuch.nurLesen);
            QCOMPARE(NetWatch(1), Startfolge::Weiter);
            ZaehleStart();
            umgebung->uhr().vorruecken(3600 * 1000);
            QCOMPARE(NetWatch(0), Startfolge::Weiter);
            ZaehleLaufzeit();
        }
        QCOMPARE(Abbild(umgebung->programmordner()), vorherP);
        QCOMPARE(Abbild(umgebung->windowsordner()), vorherW);
    }

    // ------------------------------------------------------------ anderer Benutzer

    void fuenfStundenRegel_data()
    {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<QString>("anderer");
        QTest::addColumn<bool>("warnt");
        QTest::newRow("4 h 59 min: warnt") << 4 * 60 + 59 << QStringLiteral("Erika") << true;
        QTest::newRow("5 h 1 min: verlassen") << 5 * 60 + 1 << QStringLiteral("Erika") << false;
        QTest::newRow("Zukunft, 4 h 59 min: warnt") << -(4 * 60 + 59) << QStringLiteral("Erika") << true;
        QTest::newRow("eigener Name: keine Warnung") << 10 << QStringLiteral("Musterm") << false;
        QTest::newRow("niemand") << 10 << QString() << false;
    }
    void fuenfStundenRegel()
    {
        QFETCH(int, minuten);
        QFETCH(QString, anderer);
        QFETCH(bool, warnt);
        setzeUserJetzt(anderer, Jetzt().addSecs(-qint64(minuten) * 60));
        if (warnt)
            umgebung->dialoge().antworte(Antwort::Nein);
        QCOMPARE(NetWatch(1), Startfolge::Weiter);
        QVERIFY(!sitzung().tagebuch.nurLesen);
        QCOMPARE(umgebung->dialoge().aufrufe().size(), warnt ? 1 : 0);
        if (warnt) {
            const Aufruf a = umgebung->dialoge().aufrufe().constFirst();
            QCOMPARE(a.titel, QStringLiteral("karnelio meldet anderen Benutzer"));
            QCOMPARE(a.knoepfe, Knoepfe::JaNeinAbbrechen);
            QCOMPARE(a.symbol, Symbol::Stopp);
            QCOMPARE(a.text, QStringLiteral("Das Programm wird seit 5,0 Stunden von Erika benutzt.\n\n"
                                            "Wählen Sie bitte, ob Sie\n"
                                            "* Ja, das Programm nur mit Leserechten\n"
                                            "* Nein, das Programm mit allen Rechten\n"
                                            "    (evtl. Datenverlust)\n"
                                            "* Abbrechen, das Programm nicht\n"
                                            "starten wollen."));
            QCOMPARE(umgebung->dialoge().toene(), QList<Piepton>{Piepton::Stopp});
        }
        // In jedem Fall übernimmt dieser Benutzer.
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("UserJetzt"), QStringLiteral("User")),
                 QStringLiteral("Musterm"));
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("UserJetzt"), QStringLiteral("Seit")),
                 QStringLiteral("05.01.1997 12:00:00"));
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("Allgemein"), QStringLiteral("NoNetWatch")),
                 QStringLiteral("0"));
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("Allgemein"), QStringLiteral("NoInstanceWatch")),
                 QStringLiteral("0"));
    }

    void warnungJaHeisstNurLesenAbbrechenBeendet()
    {
        setzeUserJetzt(QStringLiteral("Erika"), Jetzt().addSecs(-60));
        umgebung->dialoge().antworte(Antwort::Ja);
        QCOMPARE(NetWatch(1), Startfolge::Weiter);
        QVERIFY(sitzung().tagebuch.nurLesen);
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("UserJetzt"), QStringLiteral("User")),
                 QStringLiteral("Erika"));
        const QByteArray vorher = umgebung->leseDatei(QStringLiteral("NetWatch.Ini"));
        QCOMPARE(NetWatch(0), Startfolge::Weiter);   // meldet im Nur-Lesen-Betrieb nichts ab
        QCOMPARE(umgebung->leseDatei(QStringLiteral("NetWatch.Ini")), vorher);

        sitzung().tagebuch.nurLesen = false;
        umgebung->dialoge().antworte(Antwort::Abbrechen);
        QCOMPARE(NetWatch(1), Startfolge::Beenden);
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("UserJetzt"), QStringLiteral("User")),
                 QStringLiteral("Erika"));
    }

    void abmeldenUndAbgeschalteteWache()
    {
        QCOMPARE(NetWatch(1), Startfolge::Weiter);
        umgebung->uhr().vorruecken(90 * 60 * 1000);
        QCOMPARE(NetWatch(0), Startfolge::Weiter);
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("UserJetzt"), QStringLiteral("User")), QString());
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("UserLetzt"), QStringLiteral("User")),
                 QStringLiteral("Musterm"));
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("UserLetzt"), QStringLiteral("Raus")),
                 QStringLiteral("05.01.1997 13:30:00"));

        // "NoNetWatch" = 1: keine Warnung und keine Anmeldung.
        umgebung->schreibeDatei(QStringLiteral("NetWatch.Ini"),
                                "[Allgemein]\r\nNoNetWatch=1\r\n[UserJetzt]\r\nUser=Erika\r\nSeit=05.01.1997 13:00:00\r\n");
        QCOMPARE(NetWatch(1), Startfolge::Weiter);
        QCOMPARE(NetWatch(0), Startfolge::Weiter);
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("UserJetzt"), QStringLiteral("User")),
                 QStringLiteral("Erika"));
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("UserLetzt"), QStringLiteral("User")), QString());
        QCOMPARE(LeseIni(netWatch(), QStringLiteral("Allgemein"), QStringLiteral("NoInstanceWatch")),
                 QStringLiteral("0"));
    }

    // ------------------------------------------------------------ Benutzername

    void benutzername_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<QString>("name");
        QTest::newRow("gespeichert geht vor") << QStringLiteral(" hANS ") << QByteArray("USER")
                                              << QByteArray("x") << QStringLiteral("Hans");
        QTest::newRow("alte Variable vor USER") << QString() << QByteArray("Username")
                                                << QByteArray("ERIKA") << QStringLiteral("Erika");
        QTest::newRow("USER, sieben Zeichen") << QString() << QByteArray("USER")
                                              << QByteArray("mustermann") << QStringLiteral("Musterm");
        QTest::newRow("LOGNAME") << QString() << QByteArray("LOGNAME") << QByteArray("otto")
                                 << QStringLiteral("Otto");
        QTest::newRow("zuletzt der Kontoname") << QString() << QByteArray("KARNELIO_UNBENUTZT")
                                               << QByteArray("x") << QStringLiteral("Konto");
    }
    void benutzername()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, wert);
        QFETCH(QString, name);
        qunsetenv("USER");
        qputenv(variable.constData(), wert);
        if (!gespeichert.isEmpty())
            SchreibeIni(QString(), QStringLiteral("Allgemein"), QStringLiteral("User"), gespeichert);
        QCOMPARE(HoleBenutzername(QStringLiteral("kONTO")), name);
        qunsetenv(variable.constData());
        QCOMPARE(LeseIni(QString(), QStringLiteral("Allgemein"), QStringLiteral("User")),
                 gespeichert.isEmpty() ? name : gespeichert.trimmed());
    }

    void ohneNamenWirdGefragtBisEinerKommt()
    {
        qunsetenv("USER");
        umgebung->dialoge().antworteEingabe(std::nullopt);
        umgebung->dialoge().antworteEingabe(QString());
        umgebung->dialoge().antworteEingabe(QStringLiteral("kLaus-Dieter"));
        QCOMPARE(HoleBenutzername(QString()), QStringLiteral("kLaus-D"));
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 3);
        QCOMPARE(aufrufe[0].titel, QStringLiteral("Benutzername"));
        QCOMPARE(aufrufe[0].text, QStringLiteral("Wählen Sie bitte einen Benutzernamen aus. Dieser darf bis zu 7 Zeichen lang sein."));
        QCOMPARE(umgebung->dialoge().toene().size(), 3);
        QCOMPARE(LeseIni(QString(), QStringLiteral("Allgemein"), QStringLiteral("User")),
                 QStringLiteral("kLaus-D"));
    }

    // ------------------------------------------------------------ Zähler und Version

    void zaehler()
    {
        ZaehleStart();
        umgebung->uhr().vorruecken(qint64(2) * 24 * 3600 * 1000);
        ZaehleStart();
        const QString leer;
        QCOMPARE(LeseIni(leer, leer, QStringLiteral("Stat_Starts")), QStringLiteral("2"));
        QCOMPARE(LeseIni(leer, leer, QStringLiteral("Stat_StartFirst")), QStringLiteral("05.01.1997"));
        QCOMPARE(LeseIni(leer, leer, QStringLiteral("Stat_StartLast")), QStringLiteral("07.01.1997 12:00:00"));
        umgebung->uhr().vorruecken(95 * 60 * 1000 + 30 * 1000);
        ZaehleLaufzeit();
        QCOMPARE(LeseIni(leer, leer, QStringLiteral("Stat_RunMinutes")), QStringLiteral("95"));
        QCOMPARE(LeseIni(leer, leer, QStringLiteral("Ver")), Versionstext());
        QCOMPARE(LeseIni(leer, leer, QStringLiteral("VerBit")), Versionstext() + QStringLiteral("32"));
        QCOMPARE(LeseIni(leer, leer, QStringLiteral("Dir")), Programmordner());
    }

    void versionstext()
    {
        const QStringList teile = QStringLiteral(KARNELIO_VERSION).split(QLatin1Char('.'));
        const QString erwartet = teile.value(0) + QLatin1Char('.')
                                 + teile.value(1).rightJustified(2, QLatin1Char('0'))
                                 + teile.value(2).rightJustified(4, QLatin1Char('0'));
        QCOMPARE(Versionstext(), erwartet);
    }

    void titelWartetNicht_data()
    {
        QTest::addColumn<QByteArray>("uptime");
        QTest::addColumn<QString>("titelAus");
        QTest::addColumn<qint64>("laufzeit");
        QTest::addColumn<bool>("ohneWarten");
        QTest::newRow("frisch gestartet") << QByteArray("39.99 80.1\n") << QString() << qint64(39990) << true;
        QTest::newRow("läuft lange") << QByteArray("12345.67 999.0\n") << QString() << qint64(12345670) << false;
        QTest::newRow("läuft lange, TitelAus") << QByteArray("12345.67 999.0\n") << QStringLiteral("1") << qint64(12345670) << true;
        QTest::newRow("unlesbar") << QByteArray("kaputt") << QString() << qint64(-1) << false;
    }
    void titelWartetNicht()
    {
        QFETCH(QByteArray, uptime);
        QFETCH(QString, titelAus);
        QFETCH(qint64, laufzeit);
        QFETCH(bool, ohneWarten);
        umgebung->schreibeDatei(QStringLiteral("uptime"), uptime);
        if (!titelAus.isEmpty())
            SchreibeIni(QString(), QString(), QStringLiteral("TitelAus"), titelAus);
        QCOMPARE(Systemlaufzeit(umgebung->pfad(QStringLiteral("uptime"))), laufzeit);
        QCOMPARE(TitelOhneWarten(laufzeit), ohneWarten);
    }

    void gueltigesSystemdatumMeldetNichts()
    {
        QVERIFY(PruefeSystemDatum());
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
        QVERIFY(umgebung->dialoge().toene().isEmpty());
    }

    void ungueltigesSystemdatumWarntUndDerStartGehtWeiter()
    {
        umgebung->uhr().stelle(QDateTime());
        umgebung->dialoge().antworte(Antwort::Ok);
        QVERIFY(!PruefeSystemDatum());
        QCOMPARE(umgebung->dialoge().toene(), QList<Piepton>{Piepton::Ausruf});
        QCOMPARE(umgebung->dialoge().aufrufe().size(), 1);
        const Aufruf a = umgebung->dialoge().aufrufe().constFirst();
        QCOMPARE(a.titel, QStringLiteral("Aktuelles Datum / Uhrzeit ist ungültig"));
        QCOMPARE(a.symbol, Symbol::Ausruf);
        QCOMPARE(a.knoepfe, Knoepfe::Ok);
        QCOMPARE(a.text,
                 QStringLiteral("Als aktuelles Datum / Uhrzeit wird\n \nvom System gemeldet.\n\n"
                                "Das ist aber laut Windows kein gültiges Format und unter Umständen "
                                "wird die Software nicht fehlerfrei arbeiten.\n\nÜberprüfen Sie bitte "
                                "Ihre Einstellungen in der\nSystemsteuerung / Ländereinstellungen / "
                                "Datum und Zeit.\nEin typischer Fehler ist z. B. eine deutsche "
                                "Ländereinstellung mit zusätzlicher am/pm Ausgabe."));
    }
};

QTEST_GUILESS_MAIN(TstStart)
#include "tst_start.moc"

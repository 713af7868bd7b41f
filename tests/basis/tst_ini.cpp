// INI-Dateien: Dateinamen, Abschnitte, Werte, Leseregeln, Erhalt von Hand geschriebener
// Dateien, kaputte Dateien, Zwischenspeicher und gleichzeitiges Schreiben zweier Programme.
#include "basis/Ansi.h"
#include "basis/Ini.h"
#include "basis/Ordner.h"
#include "testhilfe/KleinePlatte.h"
#include "testhilfe/Testfall.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Karnelio;

namespace {

// Kindprozess für den Test mit zwei gleichzeitig schreibenden Programmen.
int Schreiber(const QString& pfad, const QString& name, int anzahl)
{
    for (int i = 0; i < anzahl; ++i) {
        SchreibeIni(pfad, QStringLiteral("UserJetzt"), QStringLiteral("User"),
                    name + QLatin1Char('-') + QString::number(i));
        SchreibeIni(pfad, QStringLiteral("UserJetzt"), QStringLiteral("Seit") + name,
                    QStringLiteral("12.12.2026 10:00:%1").arg(i % 60, 2, 10, QLatin1Char('0')));
    }
    return 0;
}

// Kindprozess für den Test mit zehn Schreibern: anzahl eigene Schlüssel in einen Abschnitt.
int SchluesselSchreiber(const QString& pfad, const QString& name, int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        if (!SchreibeIni(pfad, QStringLiteral("Viele"), name + QString::number(i), QString::number(i)))
            return 1;
    return 0;
}

struct Dateistand {
    ino_t inode = 0;
    qint64 mtime = 0;
    bool operator==(const Dateistand&) const = default;
};

Dateistand StandVon(const QString& pfad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return {};
    return {st.st_ino, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

} // namespace

class TstIni : public Testfall {
    Q_OBJECT
    QString alterOrdner;

    QString meridax() const { return umgebung->windowsordner() + QStringLiteral("/MERIDAX.INI"); }

private slots:
    void init()
    {
        beginne();
        alterOrdner = QDir::currentPath();
        QDir::setCurrent(umgebung->programmordner());
    }
    void cleanup()
    {
        QDir::setCurrent(alterOrdner);
        beende(KeineUnerwarteteMeldung);
    }

    void frischesSystemLiefertVorgabe()
    {
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("Autosave"), QStringLiteral("1")),
                 QStringLiteral("1"));
        QCOMPARE(IniPfad(QString()), meridax());
        QVERIFY(!QFile::exists(meridax()));
        // Der eigene Abschnitt heißt "Karnelio".
        SchreibeIni(QString(), QString(), QStringLiteral("Autosave"), QStringLiteral("5"));
        QCOMPARE(LeseDateiGanz(meridax()), QByteArray("[Karnelio]\r\nAutosave=5\r\n"));
        QCOMPARE(LeseIni(QString(), QStringLiteral("KARNELIO"), QStringLiteral("autosave"), QStringLiteral("1")),
                 QStringLiteral("5"));
    }

    // Ein ganzer Abschnitt in einem Lesen liest wie LeseIni: Reihenfolge der Datei, je
    // Schlüssel (ohne Rücksicht auf die Schreibweise) das erste Vorkommen, vom doppelten
    // Abschnitt nichts, Anführungszeichen weg, "**" als Zeilenumbruch, Anmerkungen und
    // Zeilen ohne "=" übergangen; danach stimmt LeseIni mit jedem Paar überein.
    void abschnittInEinemLesen()
    {
        const QString datei = umgebung->programmordner() + QStringLiteral("/Abschnitt.Ini");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Andere]\r\nA=0\r\n[Txt]\r\n  B = 2 \r\n; C=3\r\nohne Gleich\r\nA=\"1\"\r\n"
                "b=zweites\r\n[Leer\r\nD=eins**zwei\r\n[Zwischen]\r\nE=5\r\n[txt]\r\nF=6\r\n"
                "[Andere]\r\nG=7\r\n");
        f.close();
        const QList<QPair<QString, QString>> soll{{QStringLiteral("B"), QStringLiteral("2")},
                                                  {QStringLiteral("A"), QStringLiteral("1")},
                                                  {QStringLiteral("D"), QStringLiteral("eins\r\nzwei")}};
        const auto paare = LeseIniAbschnitt(datei, QStringLiteral("TXT"));
        QCOMPARE(paare, soll);
        for (const auto& [schluessel, wert] : paare)
            QCOMPARE(LeseIni(datei, QStringLiteral("Txt"), schluessel), wert);
        QCOMPARE(LeseIni(datei, QStringLiteral("Txt"), QStringLiteral("b")), QStringLiteral("2"));
        QCOMPARE(LeseIni(datei, QStringLiteral("Txt"), QStringLiteral("F"), QStringLiteral("-")), QStringLiteral("-"));
        QCOMPARE(LeseIniAbschnitt(datei, QStringLiteral("Andere")).size(), 1);
        QVERIFY(LeseIniAbschnitt(datei, QStringLiteral("Fehlt")).isEmpty());
        // Ein neuer Schlüssel folgt der letzten Schlüsselzeile und ist danach im Abschnitt.
        QVERIFY(SchreibeIni(datei, QStringLiteral("Txt"), QStringLiteral("H"), QStringLiteral("8")));
        QCOMPARE(LeseIniAbschnitt(datei, QStringLiteral("Txt")).last(),
                 (QPair<QString, QString>{QStringLiteral("H"), QStringLiteral("8")}));
    }

    void dateinamen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("ordner");    // "win" oder "akt" (aktueller Ordner)
        QTest::addColumn<QString>("name");
        QTest::newRow("leer") << QString() << "win" << "MERIDAX.INI";
        QTest::newRow("nur Blanks") << "   " << "win" << "MERIDAX.INI";
        QTest::newRow("Win.Ini") << "Win.Ini" << "win" << "WIN.INI";
        QTest::newRow("system.ini") << "system.ini" << "win" << "SYSTEM.INI";
        QTest::newRow("Meridax ohne Endung") << "Meridax" << "win" << "MERIDAX.INI";
        QTest::newRow("blanker Name bekommt .INI") << "Stimmung" << "akt" << "Stimmung.INI";
        QTest::newRow("Schreibweise bleibt") << " NetWatch.Ini " << "akt" << "NetWatch.Ini";
        QTest::newRow("kurzer Name") << "ab" << "akt" << "ab.INI";
        QTest::newRow("Endung nicht dreistellig") << "a.conf" << "akt" << "a.conf.INI";
    }
    void dateinamen()
    {
        QFETCH(QString, datei);
        QFETCH(QString, ordner);
        QFETCH(QString, name);
        const QString erwartet = (ordner == QLatin1String("win") ? umgebung->windowsordner()
                                                                 : QDir::currentPath())
                                 + QLatin1Char('/') + name;
        QCOMPARE(IniPfad(datei), erwartet);
        SchreibeIni(datei, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
        QVERIFY2(QFile::exists(erwartet), qPrintable(erwartet));
        QCOMPARE(LeseIni(datei, QStringLiteral("a"), QStringLiteral("K")), QStringLiteral("v"));
    }

    void vorhandeneDateiOhneRuecksichtAufGrossschreibung()
    {
        SchreibeDateiGanz(umgebung->windowsordner() + QStringLiteral("/win.ini"),
                "[sounds]\r\nDing=ding.wav,Klang\r\n");
        SchreibeDateiGanz(umgebung->pfad(QStringLiteral("bildlist.ini")), "[Txt]\r\nBild=a.png\r\n");
        QCOMPARE(LeseIni(QStringLiteral("Win.Ini"), QStringLiteral("Sounds"), QStringLiteral("ding")),
                 QStringLiteral("ding.wav,Klang"));
        const QString voll = umgebung->programmordner() + QStringLiteral("/BildList.Ini");
        QCOMPARE(LeseIni(voll, QStringLiteral("Txt"), QStringLiteral("Bild")), QStringLiteral("a.png"));
        SchreibeIni(voll, QStringLiteral("Txt"), QStringLiteral("Neu"), QStringLiteral("1"));
        QVERIFY(!QFile::exists(voll));   // keine zweite Datei in anderer Schreibweise
        QCOMPARE(umgebung->leseDatei(QStringLiteral("bildlist.ini")),
                 QByteArray("[Txt]\r\nBild=a.png\r\nNeu=1\r\n"));
    }

    void werte_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QByteArray>("zeile");       // so steht der Wert in der Datei
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("zwei Zeilen") << "eins\r\nzwei" << QByteArray("W=eins**zwei") << "eins\r\nzwei";
        QTest::newRow("gespeichertes ** wird Zeilenumbruch") << "a**b" << QByteArray("W=a**b") << "a\r\nb";
        QTest::newRow("nur LF") << "eins\nzwei" << QByteArray("W=eins**zwei") << "eins\r\nzwei";
        QTest::newRow("Blanks rechts fallen weg") << "abc   " << QByteArray("W=abc") << "abc";
        QTest::newRow("Blanks links zählen beim Lesen nicht") << "  abc" << QByteArray("W=  abc") << "abc";
        QTest::newRow("leer") << "" << QByteArray("W=") << "";
        QTest::newRow("Umlaut in Windows-1252") << "Höhe ß €" << QByteArray("W=H\xF6he \xDF \x80") << "Höhe ß €";
        QTest::newRow("Anführungszeichen fallen beim Lesen weg") << "\"x y\"" << QByteArray("W=\"x y\"") << "x y";
        QTest::newRow("Gleichheitszeichen im Wert") << "a=b" << QByteArray("W=a=b") << "a=b";
        const QString lang = QString(150, QLatin1Char('a')) + QString(150, QLatin1Char('b'));
        QTest::newRow("300 Zeichen: ganz geschrieben, 249 gelesen")
            << lang << (QByteArray("W=") + lang.toLatin1()) << lang.left(249);
    }
    void werte()
    {
        QFETCH(QString, wert);
        QFETCH(QByteArray, zeile);
        QFETCH(QString, gelesen);
        QVERIFY(SchreibeIni(QString(), QStringLiteral("Allgemein"), QStringLiteral("W"), wert));
        QCOMPARE(LeseDateiGanz(meridax()), QByteArray("[Allgemein]\r\n") + zeile + "\r\n");
        QCOMPARE(LeseIni(QString(), QStringLiteral("Allgemein"), QStringLiteral("W"), QStringLiteral("x")), gelesen);
    }

    void vorgabe_data()
    {
        QTest::addColumn<QString>("vorgabe");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("Blanks rechts") << "abc  " << "abc";
        QTest::newRow("Zeilenumbruch bleibt") << "a\r\nb" << "a\r\nb";
        QTest::newRow("** wird Zeilenumbruch") << "a**b" << "a\r\nb";
        QTest::newRow("300 Zeichen") << QString(300, QLatin1Char('v')) << QString(249, QLatin1Char('v'));
    }
    void vorgabe()
    {
        QFETCH(QString, vorgabe);
        QFETCH(QString, gelesen);
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("Fehlt"), vorgabe), gelesen);
        SchreibeDateiGanz(meridax(), "[Karnelio]\r\nDa=1\r\n");
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("Fehlt"), vorgabe), gelesen);
    }

    void leseregeln_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("gelesen");    // "<vorgabe>", wenn nicht gefunden
        QTest::newRow("Blanks um Schlüssel und Wert") << QByteArray("[A]\r\n  \tKey  =  ein Wert \t\r\n") << "A" << "Key" << "ein Wert";
        QTest::newRow("Groß-/Kleinschreibung") << QByteArray("[ALLGEMEIN]\r\nuSeR=hans\r\n") << "allgemein" << "User" << "hans";
        QTest::newRow("Abschnitt mit Blanks") << QByteArray("[ Fehler ]\r\nNummer=53\r\n") << "Fehler" << "Nummer" << "53";
        QTest::newRow("Text hinter ]") << QByteArray("[A] ; x\r\nk=1\r\n") << "A" << "k" << "1";
        QTest::newRow("leerer Wert ist ein Wert") << QByteArray("[A]\r\nk=\r\n") << "A" << "k" << "";
        QTest::newRow("doppelte Anführungszeichen") << QByteArray("[A]\r\nk=\" a \"\r\n") << "A" << "k" << " a ";
        QTest::newRow("einfache Anführungszeichen") << QByteArray("[A]\r\nk='a'\r\n") << "A" << "k" << "a";
        QTest::newRow("ungleiche Anführungszeichen bleiben") << QByteArray("[A]\r\nk='a\"\r\n") << "A" << "k" << "'a\"";
        QTest::newRow("einzelnes Anführungszeichen bleibt") << QByteArray("[A]\r\nk=\"\r\n") << "A" << "k" << "\"";
        QTest::newRow("Zeile ohne = ist kein Schlüssel") << QByteArray("[A]\r\nk\r\n") << "A" << "k" << "<vorgabe>";
        QTest::newRow("Anmerkung") << QByteArray("[A]\r\n;k=1\r\n") << "A" << ";k" << "<vorgabe>";
        QTest::newRow("Wert mit ; bleibt ganz") << QByteArray("[A]\r\nk=1 ; alt\r\n") << "A" << "k" << "1 ; alt";
        QTest::newRow("erster Abschnitt gilt") << QByteArray("[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=2\r\nj=3\r\n") << "A" << "k" << "1";
        QTest::newRow("Schlüssel aus doppeltem Abschnitt zählen nicht") << QByteArray("[A]\r\nk=1\r\n[a]\r\nj=3\r\n") << "A" << "j" << "<vorgabe>";
        QTest::newRow("erster Schlüssel gilt") << QByteArray("[A]\r\nk=1\r\nK=2\r\n") << "A" << "k" << "1";
        QTest::newRow("Schlüssel vor jedem Abschnitt") << QByteArray("k=1\r\n[A]\r\n") << "A" << "k" << "<vorgabe>";
        QTest::newRow("nur LF") << QByteArray("[A]\nk=1\nj=2") << "A" << "j" << "2";
        QTest::newRow("Umlaut im Schlüssel (1252)") << QByteArray("[Karnelio]\r\nForm_H\xF6he=7200\r\n") << "" << "FORM_HÖHE" << "7200";
        QTest::newRow("UTF-8 mit Kennung") << QByteArray("\xEF\xBB\xBF[Karnelio]\r\nAuswahl\xC3\x96" "ffnen=1\r\n") << "" << "AuswahlÖffnen" << "1";
        QTest::newRow("[ ohne ] beginnt keinen Abschnitt") << QByteArray("[A]\r\n[B\r\nk=1\r\n") << "A" << "k" << "1";
        QTest::newRow("[ ohne ]: kein Abschnitt B") << QByteArray("[A]\r\n[B\r\nk=1\r\n") << "B" << "k" << "<vorgabe>";
        QTest::newRow("Schlüssel mit Blank") << QByteArray("[A]\r\nLesezeichen alphabetisch = 0\r\n") << "A" << "Lesezeichen alphabetisch" << "0";
        QTest::newRow("= ohne Schlüssel") << QByteArray("[A]\r\n=1\r\n") << "A" << "" << "<vorgabe>";
    }
    void leseregeln()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, gelesen);
        SchreibeDateiGanz(meridax(), datei);
        QCOMPARE(LeseIni(QString(), abschnitt, schluessel, QStringLiteral("<vorgabe>")), gelesen);
    }

    void handgemachteDateiBleibtErhalten()
    {
        const QByteArray vorher =
            "; Einstellungen, von Hand gepflegt\r\n"
            "\r\n"
            "[KARNELIO]\r\n"
            "  AutoSave = 5   \r\n"
            "KarnelioName=Txt\n"
            "\tkomische Zeile ohne Gleichheitszeichen\r\n"
            "\r\n"
            "[allgemein]   ; Familie\r\n"
            "User   =   Hans\r\n"
            "\r\n"
            "; Ende der Datei\r\n"
            "[Textverarbeitung]\r\n"
            "PrgExe=\"/usr/bin/abiword\"";
        SchreibeDateiGanz(meridax(), vorher);
        SchreibeIni(QString(), QString(), QStringLiteral("Autosave"), QStringLiteral("7"));
        SchreibeIni(QString(), QStringLiteral("Allgemein"), QStringLiteral("UT"), QStringLiteral("2"));
        SchreibeIni(QString(), QStringLiteral("TEXTVERARBEITUNG"), QStringLiteral("Beenden"), QStringLiteral("{Esc}%db"));
        SchreibeIni(QString(), QStringLiteral("Fehler"), QStringLiteral("Nummer"), QStringLiteral("53"));
        const QByteArray nachher =
            "; Einstellungen, von Hand gepflegt\r\n"
            "\r\n"
            "[KARNELIO]\r\n"
            "  AutoSave=7\r\n"
            "KarnelioName=Txt\n"
            "\tkomische Zeile ohne Gleichheitszeichen\r\n"
            "\r\n"
            "[allgemein]   ; Familie\r\n"
            "User   =   Hans\r\n"
            "UT=2\r\n"
            "\r\n"
            "; Ende der Datei\r\n"
            "[Textverarbeitung]\r\n"
            "PrgExe=\"/usr/bin/abiword\"\r\n"
            "Beenden={Esc}%db\r\n"
            "[Fehler]\r\n"
            "Nummer=53\r\n";
        QCOMPARE(LeseDateiGanz(meridax()), nachher);
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("KarnelioName")), QStringLiteral("Txt"));
        QCOMPARE(LeseIni(QString(), QStringLiteral("Textverarbeitung"), QStringLiteral("PrgExe")),
                 QStringLiteral("/usr/bin/abiword"));
    }

    void abschnittWirdNormalGeschrieben()
    {
        SchreibeIni(QString(), QStringLiteral("UserJetzt"), QStringLiteral("User"), QStringLiteral("x"));
        SchreibeIni(QString(), QStringLiteral("userjetzt"), QStringLiteral("Seit"), QStringLiteral("y"));
        QCOMPARE(LeseDateiGanz(meridax()), QByteArray("[Userjetzt]\r\nUser=x\r\nSeit=y\r\n"));
        QCOMPARE(LeseIni(QString(), QStringLiteral("USERJETZT"), QStringLiteral("user")), QStringLiteral("x"));
        QCOMPARE(IniAbschnitt(QStringLiteral("allgemein")), QStringLiteral("Allgemein"));
        QCOMPARE(IniAbschnitt(QString()), QStringLiteral("Karnelio"));
    }

    void zeichenJenseitsVon1252GehenNichtVerloren()
    {
        SchreibeDateiGanz(meridax(), "[Karnelio]\r\nForm_H\xF6he=7200\r\n");
        SchreibeIni(QString(), QString(), QStringLiteral("Titel"), QStringLiteral("Ωmega ✓"));
        QVERIFY(LeseDateiGanz(meridax()).startsWith("\xEF\xBB\xBF[Karnelio]\r\nForm_H\xC3\xB6he=7200\r\n"));
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("Titel")), QStringLiteral("Ωmega ✓"));
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("Form_Höhe")), QStringLiteral("7200"));
    }

    void leererSchluesselSchreibtNichts()
    {
        QVERIFY(!SchreibeIni(QStringLiteral("Test.Ini"), QStringLiteral("Abschnitt"), QStringLiteral("  "),
                             QStringLiteral("Wert")));
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("Test.Ini")));
    }

    void kaputteDateien_data()
    {
        QTest::addColumn<QByteArray>("davor");
        QByteArray muell(64 * 1024, '\0');
        QRandomGenerator zufall(4711);
        for (char& c : muell)
            c = char(zufall.bounded(256));
        muell.replace('[', '(');   // kein zufälliger Abschnittskopf
        QTest::newRow("binärer Müll") << (muell + "\r\n");
        QTest::newRow("Zeile von 1 MB") << (QByteArray("[Vorne]\r\nLang=") + QByteArray(1024 * 1024, 'x') + "\r\n");
        QTest::newRow("Kopf ohne ]") << QByteArray("[Vorne\r\nk=1\r\n");
        QTest::newRow("UTF-8-Kennung mit falschem UTF-8") << QByteArray("\xEF\xBB\xBF\xC3(\xFF\xFE\r\n");
        QTest::newRow("nur CR") << QByteArray("\r\r\r");
    }
    void kaputteDateien()
    {
        QFETCH(QByteArray, davor);
        const QByteArray gut = "[Gut]\r\nWert=1\r\n";
        SchreibeDateiGanz(meridax(), davor + gut);
        QCOMPARE(LeseIni(QString(), QStringLiteral("Gut"), QStringLiteral("Wert")), QStringLiteral("1"));
        SchreibeIni(QString(), QStringLiteral("Gut"), QStringLiteral("Neu"), QStringLiteral("2"));
        QCOMPARE(LeseDateiGanz(meridax()), davor + gut + "Neu=2\r\n");
        QCOMPARE(LeseIni(QString(), QStringLiteral("Gut"), QStringLiteral("Wert")), QStringLiteral("1"));
        QCOMPARE(LeseIni(QString(), QStringLiteral("Gut"), QStringLiteral("Neu")), QStringLiteral("2"));
    }

    void langeZeileWirdGekuerztGelesen()
    {
        SchreibeDateiGanz(meridax(), QByteArray("[Vorne]\r\nLang=") + QByteArray(1024 * 1024, 'x') + "\r\n");
        QCOMPARE(LeseIni(QString(), QStringLiteral("Vorne"), QStringLiteral("Lang")), QString(249, QLatin1Char('x')));
    }

    void zwischenspeicherSiehtAenderungen()
    {
        SchreibeDateiGanz(meridax(), "[A]\r\nk=1\r\n");
        QCOMPARE(LeseIni(QString(), QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("1"));
        // Gleiche Länge, an Ort und Stelle, im selben Augenblick: dieselbe Inode.
        SchreibeDateiGanz(meridax(), "[A]\r\nk=2\r\n");
        QCOMPARE(LeseIni(QString(), QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("2"));
        // Ersetzt durch eine neue Datei.
        QVERIFY(QFile::remove(meridax()));
        QCOMPARE(LeseIni(QString(), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("weg")), QStringLiteral("weg"));
        SchreibeDateiGanz(meridax(), "[A]\r\nk=3\r\n");
        QCOMPARE(LeseIni(QString(), QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("3"));
        SchreibeIni(QString(), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("4"));
        QCOMPARE(LeseIni(QString(), QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("4"));
        // Nach dem eigenen Schreiben ändert ein anderes Programm die Datei an Ort und Stelle.
        QCOMPARE(LeseDateiGanz(meridax()), QByteArray("[A]\r\nk=4\r\n"));
        SchreibeDateiGanz(meridax(), "[A]\r\nk=5\r\n");
        QCOMPARE(LeseIni(QString(), QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("5"));
    }

    void zweiProgrammeSchreibenGleichzeitig()
    {
        const QString pfad = umgebung->pfad(QStringLiteral("NetWatch.Ini"));
        const int anzahl = 100;
        QProcess a, b;
        const QString ich = QCoreApplication::applicationFilePath();
        a.start(ich, {QStringLiteral("--schreiber"), pfad, QStringLiteral("A"), QString::number(anzahl)});
        b.start(ich, {QStringLiteral("--schreiber"), pfad, QStringLiteral("B"), QString::number(anzahl)});
        QVERIFY(a.waitForStarted(10000));
        QVERIFY(b.waitForStarted(10000));
        const QRegularExpression zeile(QStringLiteral("^(\\[Userjetzt\\]|User=[AB]-\\d+|Seit[AB]=12\\.12\\.2026 10:00:\\d\\d)$"));
        int gelesen = 0;
        auto pruefe = [&](const QByteArray& inhalt) {
            if (inhalt.isEmpty())
                return true;   // noch nicht angelegt
            if (!inhalt.endsWith("\r\n") || inhalt.count("[Userjetzt]") != 1)
                return false;
            for (const QByteArray& z : inhalt.chopped(2).split('\n'))
                if (!zeile.match(QString::fromLatin1(z.chopped(z.endsWith('\r') ? 1 : 0))).hasMatch())
                    return false;
            return true;
        };
        // Lesen, solange geschrieben wird; waitForFinished wartet höchstens 5 ms.
        const QDeadlineTimer frist(120 * 1000);
        auto laeuft = [](const QProcess& p) { return p.state() != QProcess::NotRunning; };
        while (laeuft(a) || laeuft(b)) {
            (laeuft(a) ? a : b).waitForFinished(5);
            const QByteArray inhalt = LeseDateiGanz(pfad);
            QVERIFY2(pruefe(inhalt), inhalt.constData());
            ++gelesen;
            QVERIFY2(!frist.hasExpired(), "Schreiber werden nicht fertig");
        }
        QVERIFY(gelesen > 1);
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        QVERIFY(pruefe(LeseDateiGanz(pfad)));
        const QString letzter = LeseIni(pfad, QStringLiteral("UserJetzt"), QStringLiteral("User"));
        QVERIFY2(letzter == QStringLiteral("A-%1").arg(anzahl - 1) || letzter == QStringLiteral("B-%1").arg(anzahl - 1),
                 qPrintable(letzter));
    }

    // Zehn Programme schreiben je 30 eigene Schlüssel zugleich: keiner geht verloren.
    void zehnSchreiberVerlierenKeinenSchluessel()
    {
        const QString pfad = umgebung->pfad(QStringLiteral("Viele.Ini"));
        const int programme = 10, anzahl = 30;
        std::vector<std::unique_ptr<QProcess>> laeufe;
        for (int p = 0; p < programme; ++p) {
            laeufe.push_back(std::make_unique<QProcess>());
            laeufe.back()->start(QCoreApplication::applicationFilePath(),
                                 {QStringLiteral("--schluessel"), pfad, QStringLiteral("P%1K").arg(p),
                                  QString::number(anzahl)});
        }
        for (auto& l : laeufe) {
            QVERIFY(l->waitForFinished(120000));
            QCOMPARE(l->exitCode(), 0);
        }
        const QByteArray inhalt = LeseDateiGanz(pfad);
        QCOMPARE(inhalt.count("\r\n"), programme * anzahl + 1);
        for (int p = 0; p < programme; ++p)
            for (int i = 0; i < anzahl; ++i)
                QCOMPARE(LeseIni(pfad, QStringLiteral("Viele"), QStringLiteral("P%1K%2").arg(p).arg(i)),
                         QString::number(i));
    }

    // Ein Wert, der schon so in der Datei steht, lässt sie unberührt (gleiche Inode und Zeit).
    void gleicherWertSchreibtNicht()
    {
        SchreibeDateiGanz(meridax(), "[Karnelio]\r\nSWTageN=5\r\nAnders = 7\r\n");
        const Dateistand vorher = StandVon(meridax());
        QTest::qSleep(20);
        QVERIFY(SchreibeIni(QString(), QString(), QStringLiteral("SWTageN"), QStringLiteral("5")));
        QVERIFY(SchreibeIni(QString(), QString(), QStringLiteral("swtagen"), QStringLiteral("5  ")));
        QCOMPARE(StandVon(meridax()), vorher);
        QVERIFY(SchreibeIni(QString(), QString(), QStringLiteral("SWTageN"), QStringLiteral("6")));
        QVERIFY(!(StandVon(meridax()) == vorher));
        QCOMPARE(LeseDateiGanz(meridax()), QByteArray("[Karnelio]\r\nSWTageN=6\r\nAnders = 7\r\n"));
    }

    // Verweis, Schreibschutz (auch für den Systemverwalter), Ordner: nichts geschrieben, false.
    void nichtErsetzbar_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("Verweis") << "Verweis";
        QTest::newRow("schreibgeschützt") << "Schreibschutz";
        QTest::newRow("Ordner") << "Ordner";
        QTest::newRow("Leitung") << "FIFO";
    }
    void nichtErsetzbar()
    {
        QFETCH(QString, art);
        const QByteArray alt = "[Karnelio]\r\nA=1\r\n";
        const QString ziel = umgebung->pfad(QStringLiteral("Ziel.Ini"));
        SchreibeDateiGanz(ziel, alt);
        if (art == QLatin1String("Verweis"))
            QVERIFY(QFile::link(ziel, meridax()));
        else if (art == QLatin1String("Schreibschutz")) {
            SchreibeDateiGanz(meridax(), alt);
            QVERIFY(QFile::setPermissions(meridax(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (art == QLatin1String("Ordner"))
            QVERIFY(QDir().mkpath(meridax()));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(meridax()).constData(), 0644), 0);
        QVERIFY(!SchreibeIni(QString(), QString(), QStringLiteral("A"), QStringLiteral("2")));
        QCOMPARE(LeseDateiGanz(ziel), alt);
        if (art == QLatin1String("Schreibschutz"))
            QCOMPARE(LeseDateiGanz(meridax()), alt);
        QCOMPARE(QFileInfo(meridax()).isSymLink(), art == QLatin1String("Verweis"));
        QVERIFY(QDir(umgebung->windowsordner()).entryList({QStringLiteral("*~")}, QDir::Hidden | QDir::Files).isEmpty());
    }

    // Volle Platte: false, die alte Datei bleibt Byte für Byte; ein unveränderter Wert gilt.
    void vollePlatteBehaeltDatei()
    {
        KleinePlatte platte(umgebung->windowsordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        QVERIFY(SchreibeIni(QString(), QString(), QStringLiteral("SWTageN"), QStringLiteral("5")));
        QVERIFY(SchreibeIni(QString(), QStringLiteral("Lang"), QStringLiteral("Text"), QString(200, QLatin1Char('x'))));
        const QByteArray alt = LeseDateiGanz(meridax());
        platte.fuelle();
        QVERIFY(!SchreibeIni(QString(), QString(), QStringLiteral("SWTageN"), QStringLiteral("6")));
        QVERIFY(!SchreibeIni(QString(), QStringLiteral("Neu"), QStringLiteral("Wert"), QString(5000, QLatin1Char('y'))));
        QCOMPARE(LeseDateiGanz(meridax()), alt);
        QVERIFY(SchreibeIni(QString(), QString(), QStringLiteral("SWTageN"), QStringLiteral("5")));
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("SWTageN")), QStringLiteral("5"));
        QVERIFY(QDir(umgebung->windowsordner()).entryList({QStringLiteral("*~")}, QDir::Hidden | QDir::Files).isEmpty());
    }

    // Zahlen in Einstellungen werden nachsichtig gelesen.
    void ganzzahlAusText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("zahl");
        QTest::newRow("3") << "3" << 3LL;
        QTest::newRow("Leerzeichen und Bruch") << " 3.7" << 3LL;
        QTest::newRow("negativ") << "-2" << -2LL;
        QTest::newRow("keine Zahl") << "x" << 0LL;
        QTest::newRow("leer") << "" << 0LL;
        QTest::newRow("Zahl mit Rest") << "12Min" << 12LL;
    }
    void ganzzahlAusText()
    {
        QFETCH(QString, text);
        QFETCH(qlonglong, zahl);
        QCOMPARE(GanzzahlAusText(text), zahl);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 5 && qstrcmp(argv[1], "--schreiber") == 0) {
        QCoreApplication app(argc, argv);
        return Schreiber(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    }
    if (argc == 5 && qstrcmp(argv[1], "--schluessel") == 0) {
        QCoreApplication app(argc, argv);
        return SchluesselSchreiber(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    }
    QCoreApplication app(argc, argv);
    TstIni test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ini.moc"

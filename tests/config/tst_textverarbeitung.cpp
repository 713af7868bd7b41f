// Die Textverarbeitung ohne Fenster: Befehlszeile beim Start, Tastenfolgen der Einstellungen
// und die Sicherheitskopien "ddhhmmss.$$$".
#include "basis/Ini.h"
#include "config/Textverarbeitung.h"
#include "store/Schutz.h"
#include "store/Tagebuch.h"
#include "testhilfe/KleinePlatte.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace Karnelio;

class TstTextverarbeitung : public Testfall {
    Q_OBJECT
    QByteArray alterPfad;
    std::unique_ptr<QTemporaryDir> suchpfad;

    // Ein ausführbares Skript namens name im Ordner.
    static QString Programm(const QString& ordner, const QString& name)
    {
        const QString pfad = QDir(ordner).filePath(name);
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return pfad;
    }

private slots:
    void init()
    {
        beginne();
        alterPfad = qgetenv("PATH");
        suchpfad = std::make_unique<QTemporaryDir>();
        qputenv("PATH", QFile::encodeName(suchpfad->path()));
    }
    void cleanup()
    {
        qputenv("PATH", alterPfad);
        suchpfad.reset();
        beende(KeineUnerwarteteMeldung);
    }

    void befehlszeileBeimStart_data()
    {
        QTest::addColumn<QString>("prgExe");      // "-": Schlüssel fehlt
        QTest::addColumn<QString>("doc");         // "%P": ein vorhandenes Programm
        QTest::addColumn<bool>("soffice");
        QTest::addColumn<QString>("erwartet");    // "%P" bzw. "%S": die Pfade
        QTest::newRow("nichts") << "-" << "" << false << "";
        QTest::newRow("leerer Schlüssel") << "" << "" << false << "";
        QTest::newRow("eingestellt bleibt") << "/opt/tv/bin/schreib -n" << "%P" << true << "/opt/tv/bin/schreib -n";
        QTest::newRow("doc mit Parametern") << "" << "%P ^.doc" << true << "%P";
        QTest::newRow("doc fehlt als Datei") << "" << "/gibt/es/nicht.exe ^.doc" << false << "";
        QTest::newRow("doc fehlt, soffice da") << "" << "/gibt/es/nicht.exe" << true << "%S --writer";
        QTest::newRow("nur soffice") << "-" << "" << true << "%S --writer";
    }
    void befehlszeileBeimStart()
    {
        QFETCH(QString, prgExe);
        QFETCH(QString, doc);
        QFETCH(bool, soffice);
        QFETCH(QString, erwartet);
        const QString prog = Programm(umgebung->programmordner(), QStringLiteral("WINWORD.EXE"));
        const QString so = soffice ? Programm(suchpfad->path(), QStringLiteral("soffice")) : QString();
        if (prgExe != QLatin1String("-"))
            QVERIFY(Einstellungen::PrgExe.schreibe(prgExe));
        if (!doc.isEmpty())
            QVERIFY(Einstellungen::DocProgramm.schreibe(QString(doc).replace(QStringLiteral("%P"), prog)));
        QCOMPARE(TextverarbeitungBeimStart(),
                 QString(erwartet).replace(QStringLiteral("%P"), prog).replace(QStringLiteral("%S"), so));
    }

    void tastenfolgenNennenSchluesselUndWert()
    {
        QVERIFY(SchreibeIni(QString(), QStringLiteral("Textverarbeitung"), QStringLiteral("Kopieren"), QStringLiteral("^")));
        const Tastenplan gut = LeseTastenfolgen({&Einstellungen::AllesMarkieren, &Einstellungen::TextverarbeitungBeenden});
        QVERIFY(gut.ok);
        QCOMPARE(gut.folgen, (QList<QStringList>{{"Escape", "ctrl+a"}, {"Escape", "alt+d", "b"}}));
        const Tastenplan schlecht = LeseTastenfolgen({&Einstellungen::AllesMarkieren, &Einstellungen::Kopieren});
        QVERIFY(!schlecht.ok);
        QVERIFY(schlecht.folgen.isEmpty());
        QCOMPARE(schlecht.meldung, QStringLiteral("Die Tastenfolge »Kopieren« im Abschnitt »Textverarbeitung« von "
                                                  "MERIDAX.INI ist ungültig: »^« (nach »^« fehlt die Taste).~~"
                                                  "Karnelio hat der Textverarbeitung nichts gesendet."));
    }

    // Ohne X11 oder ohne xdotool geschieht nichts, und der Grund nennt, was fehlt.
    void xdotoolHindernisse()
    {
        const QByteArray anzeige = qgetenv("DISPLAY");
        const auto f = XdotoolFernsteuerung();
        qunsetenv("DISPLAY");
        QCOMPARE(f->hindernis(), QStringLiteral("Die Übertragung an die Textverarbeitung braucht einen "
                                                "X11-Schreibtisch (unter Wayland XWayland); hier ist keiner "
                                                "verfügbar (DISPLAY ist nicht gesetzt)."));
        qputenv("DISPLAY", ":99");   // der Suchpfad hat kein xdotool
        QCOMPARE(f->hindernis(), QStringLiteral("Für die Übertragung an die Textverarbeitung fehlt das Programm "
                                                "»xdotool«.~~Bitte installieren Sie das Paket »xdotool«."));
        if (anzeige.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", anzeige);
        qint64 task = 0;
        QCOMPARE(f->starte(QStringLiteral("\"/gibt es/nicht\" --writer"), task),
                 QStringLiteral("Die Textverarbeitung »/gibt es/nicht« wurde nicht gefunden oder ist kein ausführbares "
                                "Programm (»PrgExe« im Abschnitt »Textverarbeitung« von MERIDAX.INI)."));
        QCOMPARE(task, 0);
        QVERIFY(!f->fensterDa());
    }

    void umgebungUnterWayland_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("x11Erzwungen");
        QTest::newRow("X11") << "XDG_SESSION_TYPE" << "x11" << false;
        QTest::newRow("Wayland-Sitzung") << "XDG_SESSION_TYPE" << "wayland" << true;
        QTest::newRow("Wayland-Anzeige") << "WAYLAND_DISPLAY" << "wayland-0" << true;
    }
    void umgebungUnterWayland()
    {
        QFETCH(QString, variable);
        QFETCH(QString, wert);
        QFETCH(bool, x11Erzwungen);
        QProcessEnvironment e;
        e.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        e.insert(variable, wert);
        const QProcessEnvironment u = UmgebungDerTextverarbeitung(e);
        QCOMPARE(u.value(QStringLiteral("DISPLAY")), QStringLiteral(":0"));
        QCOMPARE(u.value(QStringLiteral("QT_QPA_PLATFORM")), x11Erzwungen ? QStringLiteral("xcb") : QStringLiteral("wayland"));
        QCOMPARE(u.contains(QStringLiteral("GDK_BACKEND")), x11Erzwungen);
        if (x11Erzwungen)
            QCOMPARE(u.value(QStringLiteral("GDK_BACKEND")), QStringLiteral("x11"));
    }

    void kopieUngeschuetzt()
    {
        Tagebuch t;
        t.name = QStringLiteral("Txt");
        const QDateTime jetzt(QDate(1997, 1, 5), QTime(9, 8, 7));
        QCOMPARE(WordKopieName(jetzt), QStringLiteral("05090807.$$$"));
        QVERIFY(SchreibeWordKopie(t, QStringLiteral("Zeile 1\nGrüße"), jetzt).ok());
        QCOMPARE(umgebung->leseDatei(QStringLiteral("05090807.$$$")), QByteArray("Zeile 1\r\nGr\xfc\xdf" "e\r\n"));
        // Dieselbe Sekunde überschreibt dieselbe Kopie.
        QVERIFY(SchreibeWordKopie(t, QStringLiteral("neu"), jetzt).ok());
        QCOMPARE(umgebung->leseDatei(QStringLiteral("05090807.$$$")), QByteArray("neu\r\n"));
    }

    void kopieGeschuetztIstVerschluesselt()
    {
        Tagebuch t;
        t.name = QStringLiteral("Txt");
        t.schreibkennwort = QStringLiteral("geheim");
        const QDateTime jetzt(QDate(1997, 1, 5), QTime(12, 0, 0));
        QVERIFY(SchreibeWordKopie(t, QStringLiteral("Mein Geheimnis"), jetzt).ok());
        const QByteArray datei = umgebung->leseDatei(QStringLiteral("05120000.$$$"));
        QVERIFY(datei.startsWith(Kopfzeile()));
        QVERIFY(!datei.contains("Geheimnis"));
        QCOMPARE(datei.size(), Kopflaenge + Feldlaenge + int(sizeof("Mein Geheimnis\r\n")) - 1);
        const Tagesklartext k = KlartextDesTages(QStringLiteral("05120000.$$$"), datei,
                                                 Kennwortschluessel(QStringLiteral("geheim"), QStringLiteral("Txt")));
        QCOMPARE(k.stand, Klartextstand::Ok);
        QCOMPARE(k.text, QByteArray("Mein Geheimnis\r\n"));
    }

    void nurLesenSchreibtUndLoeschtNichts()
    {
        Tagebuch t;
        t.name = QStringLiteral("Txt");
        umgebung->schreibeDatei(QStringLiteral("01020304.$$$"), "alt\r\n");
        t.nurLesen = true;
        QVERIFY(SchreibeWordKopie(t, QStringLiteral("x"), QDateTime(QDate(1997, 1, 5), QTime(1, 1, 1))).ok());
        QVERIFY(!umgebung->gibtEs(QStringLiteral("05010101.$$$")));
        QCOMPARE(LoescheWordKopien(t), 0);
        QVERIFY(umgebung->gibtEs(QStringLiteral("01020304.$$$")));
    }

    void loeschtNurKopien()
    {
        Tagebuch t;
        t.name = QStringLiteral("Txt");
        umgebung->schreibeDatei(QStringLiteral("01020304.$$$"), "a");
        umgebung->schreibeDatei(QStringLiteral("05060708.$$$"), "b");
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Tag");
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Tagebuch");
        QDir(umgebung->programmordner()).mkdir(QStringLiteral("ordner.$$$"));
        QCOMPARE(LoescheWordKopien(t), 2);
        QVERIFY(!umgebung->gibtEs(QStringLiteral("01020304.$$$")));
        QVERIFY(umgebung->gibtEs(QStringLiteral("1997/19970105.TXT")));
        QVERIFY(umgebung->gibtEs(QStringLiteral("Info.Txt")));
        QVERIFY(QFileInfo(umgebung->pfad(QStringLiteral("ordner.$$$"))).isDir());
    }

    void kopieAufVollerPlatte()
    {
        KleinePlatte platte(umgebung->programmordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        Tagebuch t;
        t.name = QStringLiteral("Txt");
        const QDateTime jetzt(QDate(1997, 1, 5), QTime(12, 0, 0));
        QVERIFY(SchreibeWordKopie(t, QStringLiteral("alt"), jetzt).ok());
        platte.fuelle(0);
        const Dateifehler e = SchreibeWordKopie(t, QString(20000, QLatin1Char('n')), jetzt);
        QVERIFY(!e.ok());
        QCOMPARE(e.nummer(), 61);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("05120000.$$$")), QByteArray("alt\r\n"));
    }
};

QTEST_GUILESS_MAIN(TstTextverarbeitung)
#include "tst_textverarbeitung.moc"

// Ordner des Programms und die Dialog-Schnittstelle.
#include "basis/Dialoge.h"
#include "basis/Ordner.h"
#include "testhilfe/Testfall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtTest/QTest>

using namespace Karnelio;

class TstOrdner : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void ordnerKommenAusDerUmgebung()
    {
        QCOMPARE(Programmordner(), umgebung->programmordner());
        QCOMPARE(Datenordner(), umgebung->programmordner());
        QCOMPARE(Windowsordner(), umgebung->windowsordner());
    }

    // Ohne Umlenkung gelten die XDG-Ordner; mitgelieferte Dateien liegen neben bin/.
    void ohneUmlenkungXdgOrdner()
    {
        const QByteArray ordner = qgetenv("KARNELIO_ORDNER"), windir = qgetenv("KARNELIO_WINDIR");
        const QByteArray daten = qgetenv("XDG_DATA_HOME"), konfig = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("KARNELIO_ORDNER");
        qunsetenv("KARNELIO_WINDIR");
        qputenv("XDG_DATA_HOME", "/tmp/xdg-daten");
        qputenv("XDG_CONFIG_HOME", "/tmp/xdg-konfig");
        const QString programm = Programmordner(), windows = Windowsordner();
        qputenv("KARNELIO_ORDNER", ordner);
        qputenv("KARNELIO_WINDIR", windir);
        daten.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", daten);
        konfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", konfig);
        QCOMPARE(programm, QStringLiteral("/tmp/xdg-daten/karnelio"));
        QCOMPARE(windows, QStringLiteral("/tmp/xdg-konfig/karnelio"));
        QCOMPARE(MitgelieferteDaten(),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/karnelio")));
        QVERIFY(QFileInfo::exists(MitgelieferteDaten() + QStringLiteral("/Feiertag.Ini")));
        QVERIFY(QFileInfo::exists(MitgelieferteDaten() + QStringLiteral("/hilfe/inhalt.html")));
    }

    void vorhandeneDateiWirdOhneGrossschreibungGefunden()
    {
        umgebung->schreibeDatei(QStringLiteral("info.txt"), "x");
        QCOMPARE(PfadOhneGross(Programmordner(), QStringLiteral("Info.TXT")),
                 umgebung->pfad(QStringLiteral("info.txt")));
        QCOMPARE(PfadOhneGross(Programmordner(), QStringLiteral("Info.Abc")),
                 umgebung->pfad(QStringLiteral("Info.Abc")));
    }

    void sichereOrdnerKopiertMitgelieferteDateienNurWennSieFehlen()
    {
        QVERIFY(SichereOrdner());
        const QStringList geliefert = QDir(MitgelieferteDaten()).entryList(QDir::Files);
        for (const QString& name : geliefert)
            QVERIFY2(umgebung->gibtEs(name), qPrintable(name));
        if (!geliefert.isEmpty()) {
            umgebung->schreibeDatei(geliefert.first(), "eigene");
            QVERIFY(SichereOrdner());
            QCOMPARE(umgebung->leseDatei(geliefert.first()), QByteArray("eigene"));
        }
    }

    void knopfAnStelle_data()
    {
        QTest::addColumn<int>("knoepfe");
        QTest::addColumn<int>("stelle");
        QTest::addColumn<int>("antwort");
        QTest::newRow("Ja/Nein, zweiter") << int(Knoepfe::JaNein) << 2 << int(Antwort::Nein);
        QTest::newRow("OK/Abbrechen, zweiter") << int(Knoepfe::OkAbbrechen) << 2 << int(Antwort::Abbrechen);
        QTest::newRow("Abbruch/Wiederholen/Ignorieren, dritter")
            << int(Knoepfe::AbbruchWiederholenIgnorieren) << 3 << int(Antwort::Ignorieren);
        QTest::newRow("nur OK, Stelle zu groß") << int(Knoepfe::Ok) << 3 << int(Antwort::Ok);
    }
    void knopfAnStelle()
    {
        QFETCH(int, knoepfe);
        QFETCH(int, stelle);
        QFETCH(int, antwort);
        QCOMPARE(int(KnopfAnStelle(Knoepfe(knoepfe), stelle)), antwort);
    }

    void frageWandeltTildeUndZeichnetAuf()
    {
        umgebung->dialoge().antworte(Antwort::Ja);
        QCOMPARE(Frage(QStringLiteral("eins~zwei"), Knoepfe::JaNein, Symbol::Frage,
                       QStringLiteral("Titel"), 2),
                 Antwort::Ja);
        const Aufruf a = umgebung->dialoge().aufrufe().constFirst();
        QCOMPARE(a.text, QStringLiteral("eins\nzwei"));
        QCOMPARE(a.titel, QStringLiteral("Titel"));
        QCOMPARE(a.standard, Antwort::Nein);
        QVERIFY(!a.unerwartet);
    }
};

QTEST_GUILESS_MAIN(TstOrdner)
#include "tst_ordner.moc"

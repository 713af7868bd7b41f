// Stichwortliste: Lesen, Ordnen, Aufnehmen und Schreiben der Datei im Programmordner.
#include "basis/Ordner.h"
#include "tools/Stichwoerter.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {
const QString Datei = QStringLiteral("Karnelio.stw");
}

class TstStichwoerter : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void aufnehmen()
    {
        QStringList liste{QStringLiteral("Arbeit"), QStringLiteral("Zahnarzt")};
        QCOMPARE(NimmStichwortAuf(liste, QStringLiteral("Urlaub")), 1);
        QCOMPARE(NimmStichwortAuf(liste, QStringLiteral("Urlaub")), 1);
        QCOMPARE(liste.count(QStringLiteral("Urlaub")), 1);
        // Der Vergleich auf Doppelte achtet auf Groß-/Kleinschreibung, die Ordnung nicht.
        const int klein = NimmStichwortAuf(liste, QStringLiteral("urlaub"));
        QCOMPARE(liste.value(klein), QStringLiteral("urlaub"));
        QCOMPARE(liste.size(), 4);
        QCOMPARE(liste.first(), QStringLiteral("Arbeit"));
        QCOMPARE(liste.last(), QStringLiteral("Zahnarzt"));
        // Eine Markierung über zwei Zeilen wird ein Stichwort.
        const int zwei = NimmStichwortAuf(liste, QStringLiteral("Bad\r\nEms"));
        QCOMPARE(liste.value(zwei), QStringLiteral("Bad Ems"));
        QCOMPARE(NimmStichwortAuf(liste, QStringLiteral("Ost\nsee\u2029Rügen\tSüd")), 2);
        QCOMPARE(liste.at(2), QStringLiteral("Ost see Rügen Süd"));
    }

    void entfernen()
    {
        QStringList liste{QStringLiteral("a"), QStringLiteral("b")};
        QCOMPARE(EntferneStichwort(liste, 1), 0);
        QCOMPARE(EntferneStichwort(liste, 0), -1);
    }

    // Gelesen: jede Zeile, auch leere und die letzte ohne Zeilenende; geordnet wie "Zeilen
    // ordnen". Geschrieben: in dieser Ordnung, jede Zeile mit CR LF.
    void lesenUndSchreiben_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QByteArray>("geschrieben");
        QTest::newRow("letzte Zeile ohne Ende, LF allein")
            << QByteArray("Urlaub\nArbeit\r\n\xC4rger\r\nzahnarzt")
            << QStringList{QStringLiteral("Arbeit"), QStringLiteral("Ärger"), QStringLiteral("Urlaub"),
                           QStringLiteral("zahnarzt")}
            << QByteArray("Arbeit\r\n\xC4rger\r\nUrlaub\r\nzahnarzt\r\n");
        QTest::newRow("leere Zeilen bleiben") << QByteArray("b\r\n\r\na\r\n")
                                              << QStringList{QString(), QStringLiteral("a"), QStringLiteral("b")}
                                              << QByteArray("\r\na\r\nb\r\n");
        QTest::newRow("Groß/klein gleichwertig, Reihenfolge bleibt")
            << QByteArray("urlaub\r\nUrlaub\r\nBad\r\n")
            << QStringList{QStringLiteral("Bad"), QStringLiteral("urlaub"), QStringLiteral("Urlaub")}
            << QByteArray("Bad\r\nurlaub\r\nUrlaub\r\n");
        QTest::newRow("leere Datei") << QByteArray() << QStringList{} << QByteArray();
        QTest::newRow("verlustfrei") << QByteArray("\xEF\xBB\xBF\xCE\xA9mega\r\nAlpha\r\n")
                                     << QStringList{QStringLiteral("Alpha"), QStringLiteral("Ωmega")}
                                     << QByteArray("\xEF\xBB\xBF" "Alpha\r\n\xCE\xA9mega\r\n");
    }
    void lesenUndSchreiben()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, liste);
        QFETCH(QByteArray, geschrieben);
        umgebung->schreibeDatei(Datei, datei);
        const Stichwortliste gelesen = LeseListe(Programmordner());
        QVERIFY(gelesen.ok);
        QCOMPARE(gelesen.liste, liste);
        QVERIFY(SchreibeListe(Programmordner(), gelesen.liste).ok);
        QCOMPARE(umgebung->leseDatei(Datei), geschrieben);
    }

    void ohneDatei()
    {
        const Stichwortliste s = LeseListe(Programmordner());
        QVERIFY(s.ok);
        QVERIFY(s.liste.isEmpty());
        QVERIFY(!umgebung->gibtEs(Datei));
    }

    // Geschrieben wird geordnet und bereinigt, auch was ein Aufrufer ungeordnet übergibt.
    void schreibenOrdnetUndBereinigt()
    {
        QVERIFY(SchreibeListe(Programmordner(), {QStringLiteral("Zoo"), QStringLiteral("zwei\nZeilen"),
                                                 QStringLiteral("Abend")})
                    .ok);
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("Abend\r\nZoo\r\nzwei Zeilen\r\n"));
    }

    // Die Datei im Programmordner, von Windows kopiert (andere Schreibung), auch wenn das
    // Programm in einem anderen Ordner mit eigener Karnelio.stw gestartet wurde.
    void programmordnerOhneGross()
    {
        umgebung->schreibeDatei(QStringLiteral("KARNELIO.STW"), "Urlaub\r\n");
        QTemporaryDir anderswo;
        SchreibeDateiGanz(anderswo.filePath(Datei), "Fremd\r\n");
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(anderswo.path()));
        const Stichwortliste s = LeseListe(Programmordner());
        QStringList liste = s.liste;
        NimmStichwortAuf(liste, QStringLiteral("Arbeit"));
        const bool geschrieben = SchreibeListe(Programmordner(), liste).ok;
        QDir::setCurrent(vorher);
        QCOMPARE(s.liste, QStringList{QStringLiteral("Urlaub")});
        QVERIFY(geschrieben);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("KARNELIO.STW")), QByteArray("Arbeit\r\nUrlaub\r\n"));
        QVERIFY(!umgebung->gibtEs(Datei));
        QCOMPARE(LeseDateiGanz(anderswo.filePath(Datei)), QByteArray("Fremd\r\n"));
    }

    void schreibfehler()
    {
        umgebung->schreibeDatei(Datei, "Urlaub\r\n");
        QVERIFY(QFile::setPermissions(umgebung->pfad(Datei), QFileDevice::ReadOwner));
        const Schreibergebnis e = SchreibeListe(Programmordner(), {QStringLiteral("Arbeit")});
        QVERIFY(!e.ok);
        QCOMPARE(e.fehler, 70);
        QVERIFY(!e.meldung.isEmpty());
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("Urlaub\r\n"));
    }
};

QTEST_GUILESS_MAIN(TstStichwoerter)
#include "tst_stichwoerter.moc"

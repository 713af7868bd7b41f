// karnelio-cli export: Bereich, Formate, Überschreiben, Kennwort, ungelesene Tage; das eigene
// Programm (mit QGuiApplication ohne Bildschirm) schreibt PDF.
#include "basis/Ansi.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "testhilfe/KleinePlatte.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Pdf.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QFile>
#include <QtTest/QTest>

using namespace Karnelio;

class TstCliExport : public Testfall {
    Q_OBJECT

    void legeTageAn(const QString& kennwort = QString())
    {
        sitzung().tagebuch.name = QStringLiteral("Txt");
        sitzung().tagebuch.schreibkennwort = kennwort;
        sitzung().tagebuch.lesekennwort = kennwort;
        QVERIFY(SchreibeTag(Tagesdatei(QDate(1997, 1, 5), QStringLiteral("Txt")), QStringLiteral("Urlaub am Meer")).ok);
        QVERIFY(SchreibeTag(Tagesdatei(QDate(1997, 2, 1), QStringLiteral("Txt")), QStringLiteral("Arbeit")).ok);
        sitzung().tagebuch = Tagebuch();
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void ausgaben_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("aus");
        const QByteArray kopf = "Karnelio vom 05.01.1997 bis zum 01.02.1997.\r\n\r\n";
        QTest::newRow("Text, erster bis letzter Eintrag")
            << QStringList{"export", "-"} << 0
            << kopf + "@ 05.01.1997, So: Urlaub am Meer\r\n\r\n@ 01.02.1997, Sa: Arbeit\r\n\r\n";
        QTest::newRow("Filter ohne Rücksicht auf Schreibung")
            << QStringList{"export", "--filter", "MEER", "-"} << 0 << kopf + "@ 05.01.1997, So: Urlaub am Meer\r\n\r\n";
        QTest::newRow("alle Tage")
            << QStringList{"export", "--von", "04.01.1997", "--bis", "05.01.1997", "--alle-tage", "-"} << 0
            << QByteArray("Karnelio vom 04.01.1997 bis zum 05.01.1997.\r\n\r\n@ 04.01.1997, Sa: \r\n\r\n"
                          "@ 05.01.1997, So: Urlaub am Meer\r\n\r\n");
        QTest::newRow("Markdown")
            << QStringList{"export", "--format", "markdown", "--bis", "31.01.1997", "-"} << 0
            << QByteArray("# Karnelio vom 05.01.1997 bis zum 31.01.1997\n\n## 05.01.1997, So\n\nUrlaub am Meer\n\n");
        QTest::newRow("unbekanntes Format") << QStringList{"export", "--format", "doc", "-"} << 1 << QByteArray();
        QTest::newRow("kein Datum") << QStringList{"export", "--von", "32.01.1997", "-"} << 1 << QByteArray();
        QTest::newRow("ohne Datei") << QStringList{"export"} << 1 << QByteArray();
        QTest::newRow("PDF nicht auf die Standardausgabe") << QStringList{"export", "--format", "pdf", "-"} << 1
                                                           << QByteArray();
    }
    void ausgaben()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QByteArray, aus);
        legeTageAn();
        const Lauf l = StarteCli(argumente);
        QCOMPARE(l.code, code);
        QCOMPARE(l.aus, aus);
        QCOMPARE(l.fehler.contains("karnelio-cli: "), code != 0);
    }

    // Eine vorhandene Datei bleibt ohne --ueberschreiben, wie sie ist; mit wird sie ersetzt.
    // PDF nach der Endung: die gedruckten Seiten.
    void dateiUndPdf()
    {
        legeTageAn();
        const QString ziel = umgebung->pfad(QStringLiteral("aus.kr"));
        SchreibeDateiGanz(ziel, "alt");
        Lauf l = StarteCli({QStringLiteral("export"), ziel});
        QCOMPARE(l.code, 1);
        QVERIFY(l.fehler.contains("--ueberschreiben"));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("aus.kr")), QByteArray("alt"));
        l = StarteCli({QStringLiteral("export"), QStringLiteral("--ueberschreiben"), ziel});
        QCOMPARE(l.code, 0);
        QVERIFY(umgebung->leseDatei(QStringLiteral("aus.kr")).startsWith("Karnelio vom 05.01.1997"));

        const QString pdf = umgebung->pfad(QStringLiteral("aus.pdf"));
        l = StarteCli({QStringLiteral("export"), pdf});
        QCOMPARE(l.code, 0);
        const QStringList seiten = Pdf::Seitentexte(pdf);
        QCOMPARE(seiten.size(), 1);
        QVERIFY(seiten[0].simplified().startsWith(QStringLiteral("05.01.1997, So Urlaub am Meer 01.02.1997, Sa Arbeit")));
    }

    // Volle Platte: die Rückgabe sagt es, die alte Datei bleibt ganz (Text und PDF).
    void vollePlatte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Text") << QStringLiteral("aus.kr");
        QTest::newRow("PDF") << QStringLiteral("aus.pdf");
    }
    void vollePlatte()
    {
        QFETCH(QString, name);
        legeTageAn();
        const QString ordner = umgebung->pfad(QStringLiteral("platte"));
        QVERIFY(QDir().mkpath(ordner));
        KleinePlatte platte(ordner);
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        const QString ziel = ordner + QLatin1Char('/') + name;
        SchreibeDateiGanz(ziel, "alt");
        platte.fuelle(0);
        const Lauf l = StarteCli({QStringLiteral("export"), QStringLiteral("--ueberschreiben"), ziel});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains("kein Platz"), l.fehler.constData());
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("alt"));
    }

    // Geschützt: ohne Kennwort Rückgabe 2 und keine Datei; mit Kennwort der Klartext und die
    // Warnung auf stderr. Ein Tag, der sich nicht lesen lässt, fehlt, wird genannt, Rückgabe 1.
    void kennwortUndUngelesene()
    {
        legeTageAn(QStringLiteral("geheim1"));
        const QString ziel = umgebung->pfad(QStringLiteral("aus.kr"));
        Lauf l = StarteCli({QStringLiteral("export"), ziel}, QStringLiteral("falsch"));
        QCOMPARE(l.code, 2);
        QVERIFY(!QFile::exists(ziel));
        l = StarteCli({QStringLiteral("export"), QStringLiteral("-")}, QStringLiteral("geheim1"));
        QCOMPARE(l.code, 0);
        QVERIFY(l.aus.contains("@ 05.01.1997, So: Urlaub am Meer\r\n"));
        QVERIFY(l.fehler.contains("Die Ausgaben werden zur Weiterverarbeitung nicht verschlüsselt!"));

        // Ein Tag als Ordner: nicht lesbar.
        QVERIFY(QDir().mkpath(umgebung->pfad(QStringLiteral("1997/19970110.TXT"))));
        l = StarteCli({QStringLiteral("export"), ziel}, QStringLiteral("geheim1"));
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains("10.01.1997"), l.fehler.constData());
        const QByteArray datei = umgebung->leseDatei(QStringLiteral("aus.kr"));
        QVERIFY(datei.contains("@ 01.02.1997, Sa: Arbeit"));
        QVERIFY(!datei.contains("10.01.1997, Fr"));
    }
};

QTEST_MAIN(TstCliExport)
#include "tst_cli_export.moc"

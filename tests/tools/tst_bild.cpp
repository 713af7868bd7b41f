// Bilder je Tag: Anzeigegröße in 1,1-Schritten, Verknüpfungen in BildList.Ini, welche Pfade
// sich unverändert speichern lassen, Dateifilter und Startordner der Auswahl.
#include "basis/Ini.h"
#include "basis/Ordner.h"
#include "testhilfe/Testfall.h"
#include "tools/Bild.h"

#include <QDir>
#include <QtTest/QTest>

using namespace Karnelio;

class TstBild : public Testfall {
    Q_OBJECT
    const QDate tag{1997, 1, 5};
    const QString txt = QStringLiteral("Txt");

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void groesse_data()
    {
        QTest::addColumn<QSize>("natur");
        QTest::addColumn<QSize>("platz");
        QTest::addColumn<QSize>("gezeigt");
        QTest::addColumn<int>("teilungen");
        QTest::newRow("kleiner: nie vergrößert") << QSize(100, 50) << QSize(400, 300) << QSize(100, 50) << 0;
        QTest::newRow("genau 95 %") << QSize(95, 95) << QSize(100, 100) << QSize(95, 95) << 0;
        QTest::newRow("doppelt so hoch: acht Teilungen") << QSize(100, 400) << QSize(1000, 200) << QSize(47, 187) << 8;
        QTest::newRow("4000x3000 im Quadrat") << QSize(4000, 3000) << QSize(1000, 1000) << QSize(871, 653) << 16;
        QTest::newRow("4000x3000 im flachen Band") << QSize(4000, 3000) << QSize(1280, 500) << QSize(595, 446) << 20;
        QTest::newRow("höchstens 100 Teilungen") << QSize(10000000, 1) << QSize(10, 10) << QSize(726, 1) << 100;
        QTest::newRow("kein Platz") << QSize(300, 200) << QSize(0, 0) << QSize(1, 1) << 100;
        QTest::newRow("leeres Bild") << QSize(0, 0) << QSize(100, 100) << QSize() << 0;
    }
    void groesse()
    {
        QFETCH(QSize, natur);
        QFETCH(QSize, platz);
        QFETCH(QSize, gezeigt);
        QFETCH(int, teilungen);
        const Bildmass m = BildGroesse(natur, platz);
        QCOMPARE(m.groesse, gezeigt);
        QCOMPARE(m.teilungen, teilungen);
    }

    // Zwei Karnelios verknüpfen denselben Tag mit verschiedenen Bildern; Lösen schreibt einen
    // leeren Wert. Der Pfad bleibt in seiner Schreibweise.
    void verknuepfen()
    {
        QCOMPARE(LiesBildVerknuepfung(txt, tag), QString());
        QVERIFY(SchreibeBildVerknuepfung(txt, tag, QStringLiteral("/home/a/Bilder/IMG_0001.JPG")));
        QVERIFY(SchreibeBildVerknuepfung(QStringLiteral("Abc"), tag, QStringLiteral("/tmp/ü.png")));
        QCOMPARE(LiesBildVerknuepfung(txt, tag), QStringLiteral("/home/a/Bilder/IMG_0001.JPG"));
        QCOMPARE(LiesBildVerknuepfung(QStringLiteral("abc"), tag), QStringLiteral("/tmp/ü.png"));
        QVERIFY(SchreibeBildVerknuepfung(txt, tag, QString()));
        QCOMPARE(LiesBildVerknuepfung(txt, tag), QString());
        QCOMPARE(umgebung->leseDatei(QStringLiteral("BildList.Ini")),
                 QByteArray("[Txt]\r\n19970105=\r\n[Abc]\r\n19970105=/tmp/\xfc.png\r\n"));
    }

    // Was sich nicht unverändert speichern und wieder lesen ließe, wird nicht geschrieben; die
    // bisherige Verknüpfung bleibt. Alles andere liest sich genau so zurück.
    void pfadFehler_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("grund");
        const QString ordner = QStringLiteral("/b/");
        QTest::newRow("249 Zeichen") << ordner + QString(242, QLatin1Char('x')) + ".jpg" << QString();
        QTest::newRow("250 Zeichen") << ordner + QString(243, QLatin1Char('x')) + ".jpg"
                                      << QStringLiteral("ist länger als 249 Zeichen");
        QTest::newRow("Sternchen") << QStringLiteral("/b/**neu.jpg") << QStringLiteral("enthält »**« oder einen Zeilenumbruch");
        QTest::newRow("ein Sternchen") << QStringLiteral("/b/*neu*.jpg") << QString();
        QTest::newRow("Zeilenumbruch") << QStringLiteral("/b/a\nb.jpg") << QStringLiteral("enthält »**« oder einen Zeilenumbruch");
        QTest::newRow("Blank am Ende") << QStringLiteral("/b/a.jpg ") << QStringLiteral("beginnt oder endet mit einem Leerzeichen");
        QTest::newRow("Tab am Ende") << QStringLiteral("/b/a.jpg\t") << QStringLiteral("beginnt oder endet mit einem Leerzeichen");
        QTest::newRow("Blank innen") << QStringLiteral("/b/mein bild.jpg") << QString();
        QTest::newRow("Anführungszeichen") << QStringLiteral("\"/b/a.jpg\"") << QStringLiteral("steht in Anführungszeichen");
        QTest::newRow("Semikolon, Gleich, Klammer") << QStringLiteral("/b/;a=[1].jpg") << QString();
    }
    void pfadFehler()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, grund);
        QCOMPARE(BildPfadFehler(pfad), grund);
        QVERIFY(SchreibeBildVerknuepfung(txt, tag, QStringLiteral("/alt.jpg")));
        QCOMPARE(SchreibeBildVerknuepfung(txt, tag, pfad), grund.isEmpty());
        QCOMPARE(LiesBildVerknuepfung(txt, tag), grund.isEmpty() ? pfad : QStringLiteral("/alt.jpg"));
    }

    // Eine schreibgeschützte Liste: nichts gespeichert, gemeldet als false.
    void schreibgeschuetzt()
    {
        QVERIFY(SchreibeBildVerknuepfung(txt, tag, QStringLiteral("/alt.jpg")));
        QFile datei(BildListDatei());
        QVERIFY(datei.setPermissions(QFile::ReadOwner));
        QVERIFY(!SchreibeBildVerknuepfung(txt, tag, QStringLiteral("/neu.jpg")));
        QCOMPARE(LiesBildVerknuepfung(txt, tag), QStringLiteral("/alt.jpg"));
        datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    void filter()
    {
        const QStringList f = BildFilter({QStringLiteral("png"), QStringLiteral("JPG"), QStringLiteral("webp")});
        QCOMPARE(f.size(), 2);
        QCOMPARE(f.at(0), QStringLiteral("Alle Bilder (*.bmp *.BMP *.ico *.ICO *.rle *.RLE *.wmf *.WMF *.emf *.EMF "
                                         "*.gif *.GIF *.jpg *.JPG *.png *.PNG *.webp *.WEBP)"));
        QCOMPARE(f.at(1), QStringLiteral("Alle Dateien (*)"));
    }

    void start()
    {
        const QString bilder = umgebung->pfad(QStringLiteral("Bilder"));
        QVERIFY(QDir().mkpath(bilder));
        const QString alt = bilder + QStringLiteral("/IMG_0001.JPG");
        // Die bisherige Verknüpfung: ihr Ordner und Name, auch wenn die Datei fehlt.
        QCOMPARE(BildStart(alt, QStringLiteral("/zuletzt"), QStringLiteral("/home/a/Bilder")).ordner, bilder);
        QCOMPARE(BildStart(alt, QStringLiteral("/zuletzt"), QStringLiteral("/home/a/Bilder")).vorgabe,
                 QStringLiteral("IMG_0001.JPG"));
        // Ihr Ordner ist weg: der Ordner der letzten Wahl, sonst der Bilderordner.
        const Bildstart weg = BildStart(QStringLiteral("/gibt/es/nicht/a.jpg"), QStringLiteral("/zuletzt"), bilder);
        QCOMPARE(weg.ordner, QStringLiteral("/zuletzt"));
        QCOMPARE(weg.vorgabe, QString());
        QCOMPARE(BildStart(QString(), QString(), bilder).ordner, bilder);
    }
};

QTEST_MAIN(TstBild)
#include "tst_bild.moc"

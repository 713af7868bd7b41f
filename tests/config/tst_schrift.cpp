// Schriftbeschreibungen und die Lage des Hauptfensters.
#include "basis/Ini.h"
#include "config/Schrift.h"
#include "testhilfe/Testfall.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest/QTest>

using namespace Karnelio;

class TstSchrift : public Testfall {
    Q_OBJECT

    static QRect Flaeche() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void schriftAlsText()
    {
        QLabel l;
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(8.25);
        f.setBold(true);
        f.setUnderline(true);
        l.setFont(f);
        QPalette p = l.palette();
        p.setColor(QPalette::WindowText, QColor(1, 2, 3));
        l.setPalette(p);
        // Rot + Grün * 256 + Blau * 65536; Größe mit deutschem Komma.
        QCOMPARE(SchriftAlsText(&l), QStringLiteral("DejaVu Sans;8,25;-1;0;-1;197121;"));
    }

    void schriftAusText_data()
    {
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("danach");
        const QString voll = QStringLiteral("Sans;12;-1;-1;-1;255;");
        QTest::newRow("nur Name, alle") << "Sans;" << "alle" << "Sans;10;0;0;0;0;";
        QTest::newRow("Alles") << voll << "Alles" << voll;
        QTest::newRow("leere Art: alles") << voll << "" << voll;
        QTest::newRow("schr") << voll << "schr" << "Sans;12;-1;-1;-1;0;";
        QTest::newRow("farb") << voll << "farb" << "Serif;10;0;0;0;255;";
        QTest::newRow("schr und farb") << voll << "Schrift+Farbe" << voll;
        QTest::newRow("print: nie die Farbe") << voll << "print" << "Sans;12;-1;-1;-1;0;";
        QTest::newRow("Punkt statt Komma") << "Serif;8.25;" << "" << "Serif;8,25;0;0;0;0;";
        QTest::newRow("leere Felder ändern nichts") << ";;-1;;;;" << "" << "Serif;10;-1;0;0;0;";
        QTest::newRow("Blanks um Felder") << " Sans ; 9 ; -1 ;0;0; 65280 " << "" << "Sans;9;-1;0;0;65280;";
        QTest::newRow("Unsinn und Systemfarbe bleiben wirkungslos") << "Serif;abc;x;y;z;-2147483640;" << ""
                                                                    << "Serif;10;0;0;0;0;";
        QTest::newRow("leere Beschreibung") << "" << "alle" << "Serif;10;0;0;0;0;";
    }
    void schriftAusText()
    {
        QFETCH(QString, beschreibung);
        QFETCH(QString, art);
        QFETCH(QString, danach);
        QLabel l;
        QLineEdit e;
        for (QWidget* w : std::initializer_list<QWidget*>{&l, &e}) {
            SchriftAusText(w, QStringLiteral("Serif;10;0;0;0;0;"), QStringLiteral("alle"));
            QCOMPARE(SchriftAlsText(w), QStringLiteral("Serif;10;0;0;0;0;"));
            SchriftAusText(w, beschreibung, art);
            QCOMPARE(SchriftAlsText(w), danach);
        }
    }

    void druckschrift()
    {
        QFont f(QStringLiteral("Serif"), 10);
        QColor farbe(Qt::black);
        SchriftAusText(f, &farbe, QStringLiteral("Courier New;11,5;0;-1;0;255;"), QStringLiteral("Alles"));
        QCOMPARE(f.family(), QStringLiteral("Courier New"));
        QCOMPARE(f.pointSizeF(), 11.5);
        QVERIFY(f.italic());
        QCOMPARE(farbe, QColor(255, 0, 0));
    }

    void twips()
    {
        const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        QCOMPARE(PixelZuTwips(96), qRound(96 * 1440 / dpi));
        QCOMPARE(TwipsZuPixel(PixelZuTwips(400)), 400);
        if (qFuzzyCompare(dpi, 96.0))
            QCOMPARE(PixelZuTwips(100), 1500);
    }

    void fensterPlatz_data()
    {
        // Werte in Pixeln (umgerechnet in Twips gespeichert); -1: Schlüssel fehlt.
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("weite");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("oben");
        QTest::addColumn<QRect>("lage");        // erwartete Lage relativ zur Bildschirmfläche
        QTest::addColumn<bool>("maximiert");
        const QRect f = Flaeche();
        QTest::newRow("nichts gespeichert: mittig") << -1 << -1 << -1 << -1
            << QRect((f.width() - 400) / 2, (f.height() - 300) / 2, 400, 300) << false;
        QTest::newRow("gespeichert") << 300 << 400 << 100 << 50 << QRect(100, 50, 400, 300) << false;
        QTest::newRow("zu weit rechts: waagrecht mittig") << 300 << 400 << f.width() - 100 << 50
            << QRect((f.width() - 400) / 2, 50, 400, 300) << false;
        QTest::newRow("zu niedrig: ganze Höhe") << 100 << 400 << 100 << 50
            << QRect(100, 0, 400, f.height()) << false;
        QTest::newRow("größer als der Bildschirm: maximiert") << f.height() + 50 << f.width() + 50 << 0 << 0
            << QRect(0, 0, f.width(), f.height()) << true;
    }
    void fensterPlatz()
    {
        QFETCH(int, hoehe);
        QFETCH(int, weite);
        QFETCH(int, links);
        QFETCH(int, oben);
        QFETCH(QRect, lage);
        QFETCH(bool, maximiert);
        auto schreibe = [](const QString& schluessel, int pixel) {
            if (pixel >= 0)
                SchreibeIni(QString(), QString(), schluessel, QString::number(PixelZuTwips(pixel)));
        };
        schreibe(QStringLiteral("Form_Höhe"), hoehe);
        schreibe(QStringLiteral("Form_Weite"), weite);
        schreibe(QStringLiteral("Form_Links"), links);
        schreibe(QStringLiteral("Form_Oben"), oben);
        QWidget w;
        w.resize(400, 300);
        FensterPlatz(&w);
        QCOMPARE(QRect(w.pos() - Flaeche().topLeft(), w.size()), lage);
        QCOMPARE(w.isMaximized(), maximiert);
    }

    void fensterPlatzMitPraefixUndZurueck()
    {
        QWidget w;
        w.move(Flaeche().topLeft() + QPoint(120, 80));
        w.resize(500, 320);
        SichereFensterPlatz(&w, QStringLiteral("Druck"));
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("DruckForm_Weite")), QString::number(PixelZuTwips(500)));
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("Form_Weite"), QStringLiteral("fehlt")), QStringLiteral("fehlt"));
        QWidget neu;
        neu.resize(200, 200);
        FensterPlatz(&neu, QStringLiteral("Druck"));
        QCOMPARE(neu.size(), QSize(500, 320));
        QCOMPARE(neu.pos(), Flaeche().topLeft() + QPoint(120, 80));
    }

    void minimiertWirdNichtGespeichert()
    {
        QWidget w;
        w.setWindowState(Qt::WindowMinimized);
        SichereFensterPlatz(&w);
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("Form_Höhe"), QStringLiteral("fehlt")), QStringLiteral("fehlt"));
    }
};

QTEST_MAIN(TstSchrift)
#include "tst_schrift.moc"

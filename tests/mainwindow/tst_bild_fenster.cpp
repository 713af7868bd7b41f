// Bilder je Tag im Hauptfenster: das Band über dem Text, Verknüpfen über die Dateiauswahl,
// Meldungen für fehlende und unlesbare Bilder, Nur-Lesen und ausgeschaltete Anzeige.
#include "basis/Dialoge.h"
#include "basis/Ini.h"
#include "config/Sitzung.h"
#include "mainwindow/Bildband.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "testhilfe/SkriptDialoge.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QtTest/QTest>
#include <cmath>

using namespace Karnelio;

class TstBildFenster : public Testfall {
    Q_OBJECT
    std::unique_ptr<Main> fenster;

    void starte()
    {
        fenster = std::make_unique<Main>();
        fenster->beenden = [](int) {};
        fenster->resize(1000, 700);
        fenster->show();
        QTRY_VERIFY(fenster->findChild<QPlainTextEdit*>(QStringLiteral("text"))->isEnabled());
    }
    Bildband* band() const { return Teil<Bildband>(fenster.get(), QStringLiteral("Bildband")); }
    QLabel* bild() const { return Teil<QLabel>(fenster.get(), QStringLiteral("vbPicture1")); }
    QLabel* meldung() const { return Teil<QLabel>(fenster.get(), QStringLiteral("bezPicture")); }
    QAction* aktion(const char* name) const { return fenster->Befehle().aktion(QString::fromUtf8(name)); }
    QByteArray bildliste() const { return umgebung->leseDatei(QStringLiteral("BildList.Ini")); }
    void tagVor()
    {
        QTest::mouseClick(Teil<QPushButton>(fenster.get(), QStringLiteral("BefDatumWechsel_1")), Qt::LeftButton);
    }
    // Ein einfarbiges Bild im Ordner "Fotos"; liefert den vollen Pfad.
    QString foto(const QString& name, QSize groesse, const char* format = "JPG") const
    {
        QDir().mkpath(umgebung->pfad(QStringLiteral("Fotos")));
        const QString pfad = umgebung->pfad(QStringLiteral("Fotos/") + name);
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(QColor(40, 90, 160));
        if (!bild.save(pfad, format))
            qFatal("Bild nicht geschrieben: %s", qPrintable(pfad));
        return pfad;
    }
    void verknuepfe(const QString& pfad) const
    {
        umgebung->schreibeDatei(QStringLiteral("BildList.Ini"), "[Txt]\r\n19970105=" + pfad.toUtf8() + "\r\n");
    }

private slots:
    void init()
    {
        beginne();
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
    }
    void cleanup()
    {
        fenster.reset();
        beende(KeineUnerwarteteMeldung | AlleAntwortenGebraucht);
    }

    // Das Band ist nur da, wenn der Tag ein Bild hat. Ein Bild, doppelt so hoch wie das Band,
    // erscheint nach acht Teilungen durch 1,1; die Auswahl beginnt im Ordner der bisherigen
    // Verknüpfung mit deren Namen. Tipp und Liste zeigen den Pfad, wie er ist.
    void bildImBandUndVerknuepfen()
    {
        const QString erstes = foto(QStringLiteral("IMG_0001.JPG"), QSize(120, 80));
        verknuepfe(erstes);
        starte();
        QVERIFY(band()->isVisible());
        QVERIFY(bild()->isVisible());
        QVERIFY(!meldung()->isVisible());
        QCOMPARE(bild()->toolTip(), erstes);
        QCOMPARE(bild()->pixmap().size(), QSize(120, 80));   // passt: nie vergrößert
        const int hoehe = band()->height();
        QVERIFY2(hoehe > 100 && hoehe < 600, qPrintable(QString::number(hoehe)));

        const QString hohes = foto(QStringLiteral("hoch.png"), QSize(20, 2 * hoehe), "PNG");
        umgebung->dialoge().antworteDatei(hohes);
        aktion("mnuBildZuordnen")->trigger();
        const Aufruf frage = umgebung->dialoge().aufrufe().constLast();
        QCOMPARE(frage.art, Aufruf::Dateidialog);
        QCOMPARE(frage.titel, QStringLiteral("Bild-Verknüpfung herstellen"));
        QCOMPARE(frage.datei.ordner, umgebung->pfad(QStringLiteral("Fotos")));
        QCOMPARE(frage.datei.vorgabe, QStringLiteral("IMG_0001.JPG"));
        QVERIFY(frage.datei.filter.first().contains(QStringLiteral("*.jpg *.JPG")));
        QVERIFY(frage.datei.filter.first().contains(QStringLiteral("*.png *.PNG")));
        QCOMPARE(frage.datei.filter.constLast(), QStringLiteral("Alle Dateien (*)"));
        QCOMPARE(bildliste(), "[Txt]\r\n19970105=" + hohes.toUtf8() + "\r\n");

        QCOMPARE(band()->height(), hoehe);
        QCOMPARE(band()->mass().teilungen, 8);
        QCOMPARE(bild()->pixmap().height(), int(std::lround(2 * hoehe / std::pow(1.1, 8))));
        QCOMPARE(bild()->pixmap().width(), int(std::lround(20 / std::pow(1.1, 8))));
        // Mittig im Band.
        QCOMPARE(bild()->geometry().center().x(), band()->rect().center().x());

        // Ein Tag ohne Bild: kein Band; zurück: das Bild ist wieder da.
        tagVor();
        QVERIFY(!band()->isVisible());
        fenster->SetzeDatumText(QStringLiteral("05.01.1997"));
        QVERIFY(bild()->isVisible());
        QCOMPARE(bild()->toolTip(), hohes);
    }

    // Ein fehlendes Bild meldet sich mit Ton, ein unlesbares ohne; beide im Band, mit dem Pfad
    // in seiner Schreibweise. Die Verknüpfung bleibt.
    void meldungen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<bool>("ton");
        QTest::newRow("fehlt") << QByteArray() << QStringLiteral("« nicht finden.") << true;
        QTest::newRow("beschädigt") << QByteArray("\xff\xd8\xff\xe0 kein Bild") << QStringLiteral("« nicht lesen.") << false;
        QTest::newRow("leer") << QByteArray("") << QStringLiteral("« nicht lesen.") << false;
        // 100000 x 100000 Pixel laut Kopf, weit über Qts Grenze für ein Bild im Speicher.
        static const char riesig[] =
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x01\x86\xa0\x00\x01\x86"
            "\xa0\x08\x02\x00\x00\x00\x27\x30\x9c\x9f\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x40"
            "\x05\x00\x00\x10\x00\x01\x39\xbd\x8f\x65\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
        QTest::newRow("zu groß") << QByteArray(riesig, sizeof riesig - 1) << QStringLiteral("« nicht lesen.") << false;
    }
    void meldungen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, ende);
        QFETCH(bool, ton);
        const QString pfad = umgebung->pfad(QStringLiteral("Fotos/IMG_0001.JPG"));
        if (!inhalt.isNull()) {
            QDir().mkpath(umgebung->pfad(QStringLiteral("Fotos")));
            umgebung->schreibeDatei(QStringLiteral("Fotos/IMG_0001.JPG"), inhalt);
        }
        verknuepfe(pfad);
        starte();
        QVERIFY(band()->isVisible());
        QVERIFY(!bild()->isVisible());
        QVERIFY(meldung()->isVisible());
        QCOMPARE(meldung()->text(), QStringLiteral("Kann das Bild »") + pfad + ende);
        QCOMPARE(umgebung->dialoge().toene().contains(Piepton::Ausruf), ton);
        QCOMPARE(bildliste(), "[Txt]\r\n19970105=" + pfad.toUtf8() + "\r\n");

        // Ein Doppelklick auf die Meldung verknüpft neu; abgebrochen bleibt alles.
        umgebung->dialoge().antworteDatei(std::nullopt);
        QTest::mouseDClick(meldung(), Qt::LeftButton);
        QCOMPARE(umgebung->dialoge().aufrufe().constLast().art, Aufruf::Dateidialog);
        QCOMPARE(bildliste(), "[Txt]\r\n19970105=" + pfad.toUtf8() + "\r\n");
    }

    // Die Drehung, die die Kamera vermerkt, gilt; auch beim schon verkleinerten Lesen bleibt
    // das Seitenverhältnis.
    void kameradrehung()
    {
        QDir().mkpath(umgebung->pfad(QStringLiteral("Fotos")));
        const QString pfad = umgebung->pfad(QStringLiteral("Fotos/hochkant.jpg"));
        QImageWriter schreiber(pfad, "jpeg");
        schreiber.setTransformation(QImageIOHandler::TransformationRotate90);
        QImage quer(400, 200, QImage::Format_RGB32);
        quer.fill(Qt::red);
        QVERIFY(schreiber.write(quer));
        const GelesenesBild ganz = LiesBild(pfad, 0);
        QCOMPARE(ganz.stand, GelesenesBild::Gelesen);
        QCOMPARE(ganz.natur, QSize(200, 400));
        QCOMPARE(ganz.bild.size(), QSize(200, 400));
        const GelesenesBild klein = LiesBild(pfad, 100);
        QCOMPARE(klein.natur, QSize(200, 400));
        QCOMPARE(klein.bild.size(), QSize(50, 100));
    }

    // Das gelesene Bild wird behalten: eine Größenänderung liest die Datei nicht wieder.
    void groessenaenderungLiestNichtNeu()
    {
        const QString pfad = foto(QStringLiteral("gross.jpg"), QSize(4000, 3000));
        verknuepfe(pfad);
        starte();
        const QSize vorher = bild()->pixmap().size();
        QVERIFY(vorher.width() < 1000);
        QVERIFY(std::abs(double(vorher.width()) / vorher.height() - 4.0 / 3.0) < 0.01);
        QVERIFY(QFile::remove(pfad));
        fenster->resize(700, 500);
        QTRY_VERIFY(bild()->pixmap().width() < vorher.width());
        QVERIFY(bild()->isVisible());
        QVERIFY(!meldung()->isVisible());
        const QSize nachher = bild()->pixmap().size();
        QVERIFY(std::abs(double(nachher.width()) / nachher.height() - 4.0 / 3.0) < 0.01);
    }

    // Nur-Lesen: der Klick auf das Bild, der Doppelklick auf die Meldung und die Befehle
    // fragen nichts und schreiben nichts.
    void nurLesenSchreibtNichts()
    {
        const QString pfad = foto(QStringLiteral("a.jpg"), QSize(200, 100));
        verknuepfe(pfad);
        const QByteArray liste = bildliste();
        umgebung->schreibeDatei(QStringLiteral("READONLY.TXT"), "");
        starte();
        QVERIFY(sitzung().tagebuch.nurLesen);
        QVERIFY(bild()->isVisible());
        const qsizetype aufrufe = umgebung->dialoge().aufrufe().size();
        QTest::mouseClick(bild(), Qt::LeftButton);
        aktion("mnuBildZuordnen")->trigger();
        aktion("mnuBildZuordnenLöschen")->trigger();
        QVERIFY(!fenster->Befehle().knopf(QStringLiteral("Foto"))->isEnabled());
        QCOMPARE(umgebung->dialoge().aufrufe().size(), aufrufe);
        QCOMPARE(bildliste(), liste);
        QVERIFY(bild()->isVisible());
    }

    // Anzeige aus: kein Band, die Befehle gesperrt; gespeichert wird die Einstellung beim Ende
    // und beim nächsten Start gelesen. Lösen schreibt einen leeren Wert, ohne Meldung.
    void anzeigeAusUndLoesen()
    {
        const QString pfad = foto(QStringLiteral("a.jpg"), QSize(200, 100));
        verknuepfe(pfad);
        starte();
        QVERIFY(aktion("mnuBildAnzeigen")->isChecked());
        aktion("mnuBildAnzeigen")->trigger();
        QVERIFY(!band()->isVisible());
        QVERIFY(!aktion("mnuBildZuordnen")->isEnabled());
        QVERIFY(!aktion("mnuBildZuordnenLöschen")->isEnabled());
        QVERIFY(!fenster->Befehle().knopf(QStringLiteral("Foto"))->isEnabled());
        fenster->close();
        QVERIFY(LeseDateiGanz(IniPfad(QString())).contains("BildAnzeigen=0\r\n"));
        fenster.reset();

        starte();
        QVERIFY(!aktion("mnuBildAnzeigen")->isChecked());
        QVERIFY(!band()->isVisible());
        aktion("mnuBildAnzeigen")->trigger();
        QVERIFY(bild()->isVisible());
        QVERIFY(aktion("mnuBildZuordnen")->isEnabled());
        aktion("mnuBildZuordnenLöschen")->trigger();
        QVERIFY(!band()->isVisible());
        QCOMPARE(bildliste(), QByteArray("[Txt]\r\n19970105=\r\n"));
    }

    // Ein Pfad, der sich nicht unverändert speichern ließe: Meldung, die alte Verknüpfung bleibt.
    void langerPfadBleibtUngespeichert()
    {
        const QString alt = foto(QStringLiteral("a.jpg"), QSize(200, 100));
        verknuepfe(alt);
        const QString ordner = QStringLiteral("Fotos/") + QString(120, QLatin1Char('o')) + QLatin1Char('/')
                               + QString(120, QLatin1Char('p'));
        QVERIFY(QDir().mkpath(umgebung->pfad(ordner)));
        const QString lang = foto(ordner.mid(6) + QStringLiteral("/b.jpg"), QSize(10, 10));
        QVERIFY(lang.size() > 249);
        starte();
        umgebung->dialoge().antworteDatei(lang);
        umgebung->dialoge().antworte(Antwort::Ok);
        aktion("mnuBildZuordnen")->trigger();
        const Aufruf m = umgebung->dialoge().aufrufe().constLast();
        QCOMPARE(m.titel, QStringLiteral("Bild-Verknüpfung herstellen"));
        QCOMPARE(m.text, QStringLiteral("Die Verknüpfung mit »") + lang
                             + QStringLiteral("« kann nicht gespeichert werden: der Pfad ist länger als 249 "
                                              "Zeichen. Benennen Sie bitte die Datei oder ihren Ordner um. Die "
                                              "bisherige Verknüpfung bleibt."));
        QCOMPARE(bildliste(), "[Txt]\r\n19970105=" + alt.toUtf8() + "\r\n");
        QCOMPARE(bild()->toolTip(), alt);
    }

    // Die gezogene Höhe des Bands gilt als Anteil und wird als "BildHöhe" gespeichert.
    void gezogeneHoeheBleibt()
    {
        verknuepfe(foto(QStringLiteral("a.jpg"), QSize(200, 100)));
        QVERIFY(SchreibeIni(QString(), QString(), QStringLiteral("BildHöhe"), QStringLiteral("20")));
        starte();
        auto* teiler = Teil<QSplitter>(fenster.get(), QStringLiteral("BildTeiler"));
        const int gesamt = teiler->height() - teiler->handleWidth();
        QVERIFY(std::abs(band()->height() - gesamt * 20 / 100) <= 1);
        QWidget* griff = teiler->handle(1);
        const QPoint mitte = griff->rect().center();
        const QPoint ziel = mitte + QPoint(0, gesamt / 4);
        auto maus = [griff](QEvent::Type art, QPoint wo, Qt::MouseButtons gedrueckt) {
            QMouseEvent e(art, wo, griff->mapToGlobal(wo), Qt::LeftButton, gedrueckt, Qt::NoModifier);
            QApplication::sendEvent(griff, &e);
        };
        maus(QEvent::MouseButtonPress, mitte, Qt::LeftButton);
        maus(QEvent::MouseMove, ziel, Qt::LeftButton);
        maus(QEvent::MouseButtonRelease, ziel, Qt::NoButton);
        QVERIFY2(band()->height() > gesamt * 40 / 100, qPrintable(QString::number(band()->height())));
        fenster->resize(1000, 600);
        QTRY_VERIFY(teiler->height() - teiler->handleWidth() < gesamt);
        const int neu = teiler->height() - teiler->handleWidth();
        const int anteil = band()->height() * 100 / neu;
        QVERIFY2(std::abs(anteil - 45) <= 2, qPrintable(QString::number(anteil)));
        fenster->close();
        QVERIFY(LeseIni(QString(), QString(), QStringLiteral("BildHöhe")).toInt() >= 43);
    }
};

QTEST_MAIN(TstBildFenster)
#include "tst_bild_fenster.moc"

// Das Fenster "Stimmungsverlauf" über dem Hauptfenster, bedient über die Namen der
// Steuerelemente: Vorgaben, Klick und Zeiger auf der Kurve, gespeicherte Stimmungen, Nur-Lesen.
#include "config/Sitzung.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "mainwindow/StimmungsverlaufFenster.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {

const QByteArray Werte = "[Txt]\r\nBarometer=1\r\nNotiz=kein Tag\r\n20.12.1996=3\r\n01.01.1997=7\r\n"
                         "03.01.1997=-5\r\n31.02.1997=9\r\n05.01.1997=2\r\n";

} // namespace

class TstStimmungsverlaufFenster : public Testfall {
    Q_OBJECT
    std::unique_ptr<Main> haupt;

    Stimmungsverlauf* oeffne()
    {
        haupt = std::make_unique<Main>();
        haupt->beenden = [](int) {};
        haupt->resize(1000, 700);
        haupt->show();
        [&] { QTRY_VERIFY(haupt->findChild<QPlainTextEdit*>(QStringLiteral("text"))->isEnabled()); }();
        QAction* a = haupt->Befehle().aktion(QStringLiteral("mnuStimmungsverlauf"));
        if (!a || a->text() != QStringLiteral("Stimmungs&verlauf..."))
            return nullptr;
        a->trigger();
        auto* f = haupt->findChild<Stimmungsverlauf*>(QStringLiteral("Stimmungsverlauf"));
        if (f) {
            f->resize(760, 440);
            [&] { QTRY_VERIFY(f->isVisible()); }();
        }
        return f;
    }
    QString von(QWidget* f) const { return f->findChild<QLineEdit*>(QStringLiteral("txtVon"))->text(); }
    QString bis(QWidget* f) const { return f->findChild<QLineEdit*>(QStringLiteral("txtBis"))->text(); }
    QString bezDatum() const { return haupt->findChild<QLabel*>(QStringLiteral("BezDatum"))->text(); }
    QWidget* flaeche(Stimmungsverlauf* f) const
    {
        return Teil<QChartView>(f, QStringLiteral("Diagramm"))->viewport();
    }
    // Die Stelle eines gezeichneten Punktes.
    QPoint stelle(Stimmungsverlauf* f, const QDate& tag, double wert) const
    {
        return f->Stelle(double(tag.toJulianDay()), wert);
    }

private slots:
    void init()
    {
        beginne();
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
    }
    void cleanup()
    {
        haupt.reset();
        beende(KeineUnerwarteteMeldung);
    }

    // Nicht modal, 31 Tage bis zum gezeigten Tag; Schlüssel, die kein Datum sind, fallen weg.
    // Der Zeiger auf einem Punkt nennt Tag und Wert, ein Klick zeigt den Tag im Hauptfenster.
    void klickZeigtDenTag()
    {
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), Werte);
        Stimmungsverlauf* f = oeffne();
        QVERIFY(f);
        QVERIFY(!f->isModal());
        QCOMPARE(bezDatum(), QStringLiteral("05.01.1997"));
        QCOMPARE(von(f), QStringLiteral("06.12.1996"));
        QCOMPARE(bis(f), QStringLiteral("05.01.1997"));
        QCOMPARE(f->tage().size(), 4);
        QCOMPARE(f->punkte().size(), 4);
        QCOMPARE(Teil<QLabel>(f, QStringLiteral("bezAnzahl"))->text(), QStringLiteral("4 Tage mit Stimmung"));

        const QPoint punkt = stelle(f, QDate(1997, 1, 3), -5);
        // Eine Bewegung ohne Knopf (QTest::mouseMove setzt offscreen nur den Zeiger).
        QMouseEvent bewegung(QEvent::MouseMove, punkt, flaeche(f)->mapToGlobal(punkt), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(flaeche(f), &bewegung);
        QCOMPARE(Teil<QLabel>(f, QStringLiteral("bezPunkt"))->text(), QStringLiteral("03.01.1997: Stimmung -5"));
        QTest::mouseClick(flaeche(f), Qt::LeftButton, {}, punkt);
        QCOMPARE(bezDatum(), QStringLiteral("03.01.1997"));
        QCOMPARE(haupt->GezeigtesDatum(), QDate(1997, 1, 3));
        QCOMPARE(Teil<QSlider>(haupt.get(), QStringLiteral("LaufStimmung"))->value(), -5);
        // Zwischen zwei Tagen: der nähere (20.12. liegt näher an 23.12. als 01.01.).
        QTest::mouseClick(flaeche(f), Qt::LeftButton, {}, stelle(f, QDate(1996, 12, 23), 0));
        QCOMPARE(bezDatum(), QStringLiteral("20.12.1996"));
        // Außerhalb der Zeichenfläche: nichts.
        QTest::mouseClick(flaeche(f), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(bezDatum(), QStringLiteral("20.12.1996"));
    }

    void vorgaben_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<int>("tage");
        QTest::newRow("31 Tage") << "befTage31" << "06.12.1996" << "05.01.1997" << 4;
        QTest::newRow("1 Jahr") << "befJahr" << "06.01.1996" << "05.01.1997" << 5;
        QTest::newRow("10 Jahre") << "befJahre10" << "06.01.1987" << "05.01.1997" << 6;
        QTest::newRow("Alle Tage") << "befAlleTage" << "01.01.1980" << "01.01.2005" << 8;
    }
    void vorgaben()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(int, tage);
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"),
                                Werte + "01.03.1996=1\r\n01.06.1990=-2\r\n01.01.1980=-1\r\n01.01.2005=4\r\n");
        Stimmungsverlauf* f = oeffne();
        QVERIFY(f);
        auto* b = Teil<QPushButton>(f, knopf);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(this->von(f), von);
        QCOMPARE(this->bis(f), bis);
        QCOMPARE(f->tage().size(), tage);
        // Die Kurve hat nie mehr Punkte als die Fläche Spalten.
        QVERIFY(f->punkte().size() <= tage);
    }

    // Eingetippter Zeitraum: Kurzformen gelten, vertauschte Grenzen werden geordnet, ein
    // ungültiges Datum wird gemeldet und das Feld bekommt seinen Text zurück.
    void eingetippterZeitraum()
    {
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), Werte);
        Stimmungsverlauf* f = oeffne();
        QVERIFY(f);
        auto* txtVon = Teil<QLineEdit>(f, QStringLiteral("txtVon"));
        auto* txtBis = Teil<QLineEdit>(f, QStringLiteral("txtBis"));
        txtVon->setText(QStringLiteral("4.1.97"));
        txtBis->setText(QStringLiteral("1.1.1997"));
        QTest::mouseClick(Teil<QPushButton>(f, QStringLiteral("befZeigen")), Qt::LeftButton);
        QCOMPARE(von(f), QStringLiteral("01.01.1997"));
        QCOMPARE(bis(f), QStringLiteral("04.01.1997"));
        QCOMPARE(f->tage().size(), 2);

        umgebung->dialoge().antworte(Antwort::Ok);
        txtVon->setText(QStringLiteral("31.02.1997"));
        QTest::keyClick(txtVon, Qt::Key_Return);
        const QList<Aufruf>& a = umgebung->dialoge().aufrufe();
        QCOMPARE(a.size(), 1);
        QCOMPARE(a.first().titel, QStringLiteral("Karnelio, Stimmungsverlauf"));
        QCOMPARE(a.first().text, QStringLiteral("»31.02.1997« ist kein gültiges Datum.\nBitte geben Sie ein Datum wie "
                                                "05.01.1997 ein."));
        QCOMPARE(von(f), QStringLiteral("01.01.1997"));
        QCOMPARE(f->tage().size(), 2);
    }

    // Eine gesicherte Stimmung steht sofort in der Kurve.
    void gespeicherteStimmungErscheint()
    {
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), Werte);
        Stimmungsverlauf* f = oeffne();
        QVERIFY(f);
        haupt->SetzeDatumText(QStringLiteral("04.01.1997"));
        Teil<QSlider>(haupt.get(), QStringLiteral("LaufStimmung"))->setValue(-8);
        QCOMPARE(f->tage().size(), 4);
        haupt->SetzeDatumText(QStringLiteral("05.01.1997"));
        QCOMPARE(f->tage().size(), 5);
        QCOMPARE(f->tage().at(3).tag, QDate(1997, 1, 4));
        QCOMPARE(f->tage().at(3).wert, -8);
        QCOMPARE(f->punkte().size(), 5);
    }

    // Nur-Lesen: ansehen und zu einem Tag springen, geschrieben wird nichts.
    void nurLesen()
    {
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), Werte);
        umgebung->schreibeDatei(QStringLiteral("READONLY.TXT"), "");
        umgebung->dialoge().antworte(Antwort::Ok);   // Hinweis auf den Nur-Lesen-Betrieb
        Stimmungsverlauf* f = oeffne();
        QVERIFY(f);
        QVERIFY(sitzung().tagebuch.nurLesen);
        QCOMPARE(f->tage().size(), 4);
        QTest::mouseClick(flaeche(f), Qt::LeftButton, {}, stelle(f, QDate(1997, 1, 1), 7));
        QCOMPARE(bezDatum(), QStringLiteral("01.01.1997"));
        f->close();
        haupt->close();
        QCOMPARE(umgebung->leseDatei(QStringLiteral("Stimmung.Ini")), Werte);
    }
};

QTEST_MAIN(TstStimmungsverlaufFenster)
#include "tst_stimmungsverlauf_fenster.moc"

// Der Dialog "Einstellungen" über das Hauptfenster, bedient über die Namen der Steuerelemente.
#include "basis/Einstellung.h"
#include "basis/Ini.h"
#include "config/Sitzung.h"
#include "mainwindow/Main.h"
#include "mainwindow/Setup.h"
#include "mainwindow/Tagesanzeige.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QtTest/QTest>

using namespace Karnelio;

class TstSetup : public Testfall {
    Q_OBJECT
    std::unique_ptr<Main> fenster;

    void starte()
    {
        fenster = std::make_unique<Main>();
        fenster->beenden = [](int) {};
        fenster->resize(1000, 700);
        fenster->show();
        QTRY_VERIFY(text()->isEnabled());
    }
    QPlainTextEdit* text() const { return fenster->findChild<QPlainTextEdit*>(QStringLiteral("text")); }
    // Öffnet die Einstellungen; schritt bedient den Dialog und schließt ihn.
    void einstellungen(std::function<void(QWidget*)> schritt)
    {
        BedieneModal(QStringLiteral("Setup"), std::move(schritt));
        fenster->findChild<QAction*>(QStringLiteral("PulSetup"))->trigger();
        QCOMPARE(WartendeBedienungen(), 0);
    }
    static void ok(QWidget* d) { QTest::mouseClick(Teil<QPushButton>(d, "BefOk"), Qt::LeftButton); }

private slots:
    void init()
    {
        beginne();
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "Arbeit\r\n");
    }
    void cleanup()
    {
        fenster.reset();
        beende(KeineUnerwarteteMeldung);
    }

    // Geladen wird, was gespeichert ist; OK schreibt es und das Fenster zeigt es sofort.
    void ladenUndOk()
    {
        umgebung->schreibeDatei(QStringLiteral("BildList.Ini"), "[Txt]\r\nBezugDatum=01.05.1995\r\nBezugText=* seit der Hochzeit\r\n");
        starte();
        QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("BezWieLange2"))->text(), QStringLiteral("1,7 Jahren seit der Hochzeit"));
        umgebung->dialoge().antworte(Antwort::Ok);   // ungültiges Datum
        einstellungen([this](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Einstellungen"));
            QCOMPARE(d->findChild<QTabWidget*>()->tabText(1), QStringLiteral("Lokales (nur für Mein Tagebuch)"));
            auto* liste = Teil<QListWidget>(d, "ListeNamen");
            QCOMPARE(liste->count(), 2);
            QCOMPARE(liste->currentItem()->text(), QStringLiteral("Txt\tMein Tagebuch"));
            QCOMPARE(Teil<QLineEdit>(d, "txtBezugD")->text(), QStringLiteral("01.05.1995"));
            QCOMPARE(Teil<QComboBox>(d, "txtBezugT")->currentText(), QStringLiteral("* seit der Hochzeit"));
            QCOMPARE(Teil<QComboBox>(d, "txtBezugT")->count(), 2);
            QCOMPARE(Teil<QLabel>(d, "bezAutoSave")->text(), QStringLiteral("nach 1 Minute"));
            Teil<QSlider>(d, "SliderAutoSave")->setValue(0);
            QCOMPARE(Teil<QLabel>(d, "bezAutoSave")->text(), QStringLiteral("ausgeschaltet"));
            Teil<QSlider>(d, "SliderAutoSave")->setValue(5);
            QCOMPARE(Teil<QLabel>(d, "bezAutoSave")->text(), QStringLiteral("nach 5 Minuten"));
            Teil<QSlider>(d, "SliderAutoSave")->setValue(0);
            QVERIFY(!Teil<QScrollBar>(d, "laufFontAutoSize")->isEnabled());
            Teil<QCheckBox>(d, "strgFontAutoSize")->setChecked(true);
            QVERIFY(Teil<QScrollBar>(d, "laufFontAutoSize")->isEnabled());
            Teil<QScrollBar>(d, "laufFontAutoSize")->setValue(30);
            Teil<QCheckBox>(d, "strgStimmung")->setChecked(true);
            Teil<QCheckBox>(d, "strgKWmemo")->setChecked(false);
            liste->setCurrentRow(0);   // Abc
            Teil<QLineEdit>(d, "txtBezugD")->setText(QStringLiteral("31.02.1997"));
            Teil<QComboBox>(d, "txtBezugT")->setEditText(QStringLiteral("Zeit ** seit dem Umzug nach Köln am Rhein"));
            ok(d);
        });
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(aufrufe.first().text, QStringLiteral("»31.02.1997« ist kein gültiges Datum."));
        QCOMPARE(aufrufe.first().symbol, Symbol::Ausruf);
        QCOMPARE(Einstellungen::BezugDatum(QStringLiteral("Txt")).text(), QString());
        // "**" wäre ein Zeilenumbruch: ein Stern, dann 25 Zeichen.
        QCOMPARE(Einstellungen::BezugText(QStringLiteral("Txt")).text(), QStringLiteral("Zeit * seit dem Umzug nac"));
        QCOMPARE(Einstellungen::Autosave.text(), QStringLiteral("0"));
        QCOMPARE(Einstellungen::KarnelioName.lies(), QStringLiteral("Abc"));
        QCOMPARE(Einstellungen::KWMemoImRam.lies(), QStringLiteral("0"));
        QCOMPARE(fenster->FontAutoSize, 30);
        QCOMPARE(Einstellungen::FontAutoSize.lies(), 30);
        QVERIFY(fenster->findChild<QSlider*>(QStringLiteral("LaufStimmung"))->isVisible());
        QVERIFY(umgebung->leseDatei(QStringLiteral("Stimmung.Ini")).contains("Barometer=1"));
        // Ohne gültiges Datum kein Bezugstext.
        QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("BezWieLange2"))->text(), QString());
    }

    // Nach OK zeigt das Fenster den neuen Text sofort; 30 Zeichen ohne "*" werden 25 + " *".
    void bezugSofortSichtbar()
    {
        starte();
        einstellungen([](QWidget* d) {
            Teil<QLineEdit>(d, "txtBezugD")->setText(QStringLiteral("1.1.97"));
            Teil<QComboBox>(d, "txtBezugT")->setEditText(QStringLiteral("abcdefghijklmnopqrstuvwxyz1234"));
            Teil<QCheckBox>(d, "StrgAuswahl")->setChecked(true);
            QVERIFY(Teil<QListWidget>(d, "ListeNamen")->selectedItems().isEmpty());
            ok(d);
        });
        QCOMPARE(Einstellungen::BezugText(QStringLiteral("Txt")).text(), QStringLiteral("abcdefghijklmnopqrstuvwxy *"));
        QCOMPARE(Einstellungen::BezugDatum(QStringLiteral("Txt")).text(), QStringLiteral("01.01.1997"));
        QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("BezWieLange2"))->text(),
                 QStringLiteral("abcdefghijklmnopqrstuvwxy 4 Tagen"));
        QVERIFY(Einstellungen::AuswahlOeffnen.lies());
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("KarnelioName"), QStringLiteral("<fehlt>")),
                 QStringLiteral("<fehlt>"));
    }

    // Eine gewählte Schrift wird sofort gezeigt; Abbrechen (auch Escape) stellt die alte wieder her.
    void abgebrocheneSchriftZurueck_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Escape") << true;
    }
    void abgebrocheneSchriftZurueck()
    {
        QFETCH(bool, escape);
        starte();
        const QFont vorher = text()->font();
        umgebung->dialoge().antworteSchrift(Schriftwahl{QStringLiteral("Serif"), 20, true, false, false, true});
        umgebung->dialoge().antworteFarbe(0x0000ff);
        einstellungen([this, escape](QWidget* d) {
            QTest::mouseClick(Teil<QPushButton>(d, "befSchrift"), Qt::LeftButton);
            QCOMPARE(text()->font().pointSizeF(), 20.0);
            QVERIFY(text()->font().bold());
            QVERIFY(text()->font().strikeOut());
            QCOMPARE(text()->palette().color(QPalette::Text), QColor(255, 0, 0));
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(Teil<QPushButton>(d, "BefAbbrechen"), Qt::LeftButton);
        });
        QCOMPARE(text()->font().pointSizeF(), vorher.pointSizeF());
        QCOMPARE(text()->font().bold(), vorher.bold());
        QVERIFY(!text()->font().strikeOut());
        QCOMPARE(umgebung->dialoge().aufrufe().first().art, Aufruf::Schriftdialog);
        QCOMPARE(Einstellungen::Autosave.text(), QStringLiteral("1"));
    }

    void bezugTextZumSpeichern_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::newRow("nur Stern") << "*" << "*";
        QTest::newRow("leer") << "" << " *";
        QTest::newRow("30 ohne Stern") << "abcdefghijklmnopqrstuvwxyz1234" << "abcdefghijklmnopqrstuvwxy *";
        QTest::newRow("Sternfolge") << "*** alt" << "* alt";
        QTest::newRow("Stern hinter 25") << "abcdefghijklmnopqrstuvwxyz*" << "abcdefghijklmnopqrstuvwxy *";
    }
    void bezugTextZumSpeichern()
    {
        QFETCH(QString, ein);
        QFETCH(QString, aus);
        QCOMPARE(BezugTextZumSpeichern(ein), aus);
    }
};

QTEST_MAIN(TstSetup)
#include "tst_setup.moc"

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
    template <typename T> static T* in(QWidget* w, const char* name)
    {
        T* t = w->findChild<T*>(QString::fromLatin1(name));
        if (!t)
            qWarning("fehlt: %s", name);
        return t;
    }
    // Öffnet die Einstellungen; schritt bedient den Dialog und schließt ihn.
    void einstellungen(std::function<void(QWidget*)> schritt)
    {
        BedieneModal(QStringLiteral("Setup"), std::move(schritt));
        fenster->findChild<QAction*>(QStringLiteral("PulSetup"))->trigger();
        QCOMPARE(WartendeBedienungen(), 0);
    }
    static void ok(QWidget* d) { QTest::mouseClick(in<QPushButton>(d, "BefOk"), Qt::LeftButton); }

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
            auto* liste = in<QListWidget>(d, "ListeNamen");
            QCOMPARE(liste->count(), 2);
            QCOMPARE(liste->currentItem()->text(), QStringLiteral("Txt\tMein Tagebuch"));
            QCOMPARE(in<QLineEdit>(d, "txtBezugD")->text(), QStringLiteral("01.05.1995"));
            QCOMPARE(in<QComboBox>(d, "txtBezugT")->currentText(), QStringLiteral("* seit der Hochzeit"));
            QCOMPARE(in<QComboBox>(d, "txtBezugT")->count(), 2);
            QCOMPARE(in<QLabel>(d, "bezAutoSave")->text(), QStringLiteral("nach 1 Minute"));
            in<QSlider>(d, "SliderAutoSave")->setValue(0);
            QCOMPARE(in<QLabel>(d, "bezAutoSave")->text(), QStringLiteral("ausgeschaltet"));
            in<QSlider>(d, "SliderAutoSave")->setValue(5);
            QCOMPARE(in<QLabel>(d, "bezAutoSave")->text(), QStringLiteral("nach 5 Minuten"));
            in<QSlider>(d, "SliderAutoSave")->setValue(0);
            QVERIFY(!in<QScrollBar>(d, "laufFontAutoSize")->isEnabled());
            in<QCheckBox>(d, "strgFontAutoSize")->setChecked(true);
            QVERIFY(in<QScrollBar>(d, "laufFontAutoSize")->isEnabled());
            in<QScrollBar>(d, "laufFontAutoSize")->setValue(30);
            in<QCheckBox>(d, "strgStimmung")->setChecked(true);
            in<QCheckBox>(d, "strgKWmemo")->setChecked(false);
            liste->setCurrentRow(0);   // Abc
            in<QLineEdit>(d, "txtBezugD")->setText(QStringLiteral("31.02.1997"));
            in<QComboBox>(d, "txtBezugT")->setEditText(QStringLiteral("Zeit ** seit dem Umzug nach Köln am Rhein"));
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
            in<QLineEdit>(d, "txtBezugD")->setText(QStringLiteral("1.1.97"));
            in<QComboBox>(d, "txtBezugT")->setEditText(QStringLiteral("abcdefghijklmnopqrstuvwxyz1234"));
            in<QCheckBox>(d, "StrgAuswahl")->setChecked(true);
            QVERIFY(in<QListWidget>(d, "ListeNamen")->selectedItems().isEmpty());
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
            QTest::mouseClick(in<QPushButton>(d, "befSchrift"), Qt::LeftButton);
            QCOMPARE(text()->font().pointSizeF(), 20.0);
            QVERIFY(text()->font().bold());
            QVERIFY(text()->font().strikeOut());
            QCOMPARE(text()->palette().color(QPalette::Text), QColor(255, 0, 0));
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(in<QPushButton>(d, "BefAbbrechen"), Qt::LeftButton);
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

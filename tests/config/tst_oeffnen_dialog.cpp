// Der Dialog "Karnelio öffnen" am Bildschirm: Freigabe von OK, Liste, Starttag, Abbrechen.
#include "config/Sitzung.h"
#include "config/oeffnen/OeffnenDialog.h"
#include "testhilfe/Testfall.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <functional>

using namespace Karnelio;

class TstOeffnenDialog : public Testfall {
    Q_OBJECT

    // Führt handlung aus, sobald der Dialog modal offen ist, und wählt dann.
    OeffnenWahl waehle(const std::function<void(OeffnenDialog*)>& handlung,
                       const QString& aktuell = QStringLiteral("Txt"),
                       const QDate& gezeigt = QDate(1997, 5, 12))
    {
        bool gesehen = false;
        BedieneModal(QStringLiteral("OeffnenDialog"), [&](QWidget* w) {
            auto* d = qobject_cast<OeffnenDialog*>(w);
            QVERIFY(d);
            gesehen = true;
            handlung(d);
            if (d->isVisible())
                d->BefAbbrechen->click();
        });
        const OeffnenWahl wahl = WaehleKarnelio(nullptr, aktuell, gezeigt);
        [&] { QVERIFY(gesehen); }();
        return wahl;
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void okNurBeiGueltigemKuerzel_data()
    {
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<bool>("frei");
        for (const char* k : {"bak", "tmp", "ab", "abcd", "a b", "a:b", "a/b"})
            QTest::newRow(k) << QString::fromLatin1(k) << false;
        QTest::newRow("Abc") << "Abc" << true;
        QTest::newRow("TMP groß") << "TMP" << false;
    }
    void okNurBeiGueltigemKuerzel()
    {
        QFETCH(QString, kuerzel);
        QFETCH(bool, frei);
        waehle([&](OeffnenDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Karnelio öffnen"));
            QCOMPARE(d->objectName(), QStringLiteral("Öffnen"));
            QVERIFY(d->BefOk->isEnabled());   // vorbelegt mit "Txt"
            d->TxtName->selectAll();
            QTest::keyClicks(d->TxtName, kuerzel);
            QCOMPARE(d->TxtName->text(), kuerzel);
            QCOMPARE(d->BefOk->isEnabled(), frei);
        });
    }

    void grossGeschriebenWirdWieGetipptUebergeben()
    {
        const OeffnenWahl wahl = waehle([](OeffnenDialog* d) {
            d->TxtName->setText(QStringLiteral("ABC"));
            QVERIFY(d->BefOk->isEnabled());
            d->BefOk->click();
        });
        QCOMPARE(wahl.name, QStringLiteral("ABC"));
    }

    void abbrechenLiefertLeerenNamen()
    {
        QCOMPARE(waehle([](OeffnenDialog* d) { d->BefAbbrechen->click(); }).name, QString());
        QCOMPARE(waehle([](OeffnenDialog* d) { d->close(); }).name, QString());
    }

    void tabulatorLeertDasFeld()
    {
        waehle([](OeffnenDialog* d) {
            d->TxtName->setText(QStringLiteral("a\tb"));
            QCOMPARE(d->TxtName->text(), QString());
            QVERIFY(!d->BefOk->isEnabled());
        });
    }

    void listeAusInfoDateienUndDoppelklick()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "Arbeit\r\n");
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Tagebuch\r\n");
        const OeffnenWahl wahl = waehle([](OeffnenDialog* d) {
            QCOMPARE(d->ListeNamen->count(), 2);
            QCOMPARE(d->ListeNamen->item(0)->text(), QStringLiteral("Abc\tArbeit"));
            QListWidgetItem* abc = d->ListeNamen->item(0);
            const QRect feld = d->ListeNamen->visualItemRect(abc);
            QTest::mouseClick(d->ListeNamen->viewport(), Qt::LeftButton, {}, feld.center());
            QCOMPARE(d->TxtName->text(), QStringLiteral("Abc"));
            QTest::mouseDClick(d->ListeNamen->viewport(), Qt::LeftButton, {}, feld.center());
        });
        QCOMPARE(wahl.name, QStringLiteral("Abc"));
    }

    void starttagWirdGemerkt()
    {
        // Vorgabe: heute (Option 0); die zweite Option trägt den gezeigten Tag.
        OeffnenWahl wahl = waehle([](OeffnenDialog* d) {
            QCOMPARE(d->optStartAt[0]->text(), QStringLiteral("05.01.1997"));
            QCOMPARE(d->optStartAt[1]->text(), QStringLiteral("12.05.1997"));
            QVERIFY(d->optStartAt[0]->isChecked());
            d->optStartAt[1]->click();
            d->BefOk->click();
        });
        QCOMPARE(wahl.datum, QStringLiteral("12.05.1997"));
        QCOMPARE(sitzung().OeffnenStartOption, 1);
        wahl = waehle([](OeffnenDialog* d) {
            QVERIFY(d->optStartAt[1]->isChecked());
            d->BefOk->click();
        });
        QCOMPARE(wahl.datum, QStringLiteral("12.05.1997"));
    }

    void nurLesenSperrtDasNamensfeld()
    {
        sitzung().tagebuch.nurLesen = true;
        waehle([](OeffnenDialog* d) { QVERIFY(!d->TxtName->isEnabled()); });
    }
};

QTEST_MAIN(TstOeffnenDialog)
#include "tst_oeffnen_dialog.moc"

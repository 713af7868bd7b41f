#include "config/oeffnen/OeffnenDialog.h"

#include "basis/Datum.h"
#include "basis/Uhr.h"
#include "config/Sitzung.h"
#include "config/oeffnen/Oeffnen.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Karnelio {

OeffnenDialog::OeffnenDialog(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Öffnen"));
    setWindowTitle(QStringLiteral("Karnelio öffnen"));
    setModal(true);

    auto* rahmName = new QGroupBox(QStringLiteral("Karneliokürzel"), this);
    TxtName = new QLineEdit(rahmName);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    TxtName->setMaxLength(32);
    auto* nameLayout = new QVBoxLayout(rahmName);
    nameLayout->addWidget(TxtName);

    ListeNamen = new QListWidget(this);
    ListeNamen->setObjectName(QStringLiteral("ListeNamen"));

    auto* rahmStart = new QGroupBox(QStringLiteral("Wechsel zum "), this);
    auto* startLayout = new QVBoxLayout(rahmStart);
    for (int i = 0; i < 2; ++i) {
        optStartAt[i] = new QRadioButton(rahmStart);
        optStartAt[i]->setObjectName(QStringLiteral("optStartAt_%1").arg(i));
        startLayout->addWidget(optStartAt[i]);
        connect(optStartAt[i], &QRadioButton::clicked, this, [i] { sitzung().OeffnenStartOption = i; });
    }

    BefOk = new QPushButton(QStringLiteral("OK"), this);
    BefOk->setObjectName(QStringLiteral("BefOk"));
    BefOk->setDefault(true);
    BefAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    BefAbbrechen->setObjectName(QStringLiteral("BefAbbrechen"));

    auto* links = new QVBoxLayout;
    links->addWidget(rahmName);
    links->addWidget(ListeNamen, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(rahmStart);
    rechts->addStretch(1);
    rechts->addWidget(BefOk);
    rechts->addWidget(BefAbbrechen);
    auto* gesamt = new QHBoxLayout(this);
    gesamt->addLayout(links, 1);
    gesamt->addLayout(rechts);

    connect(TxtName, &QLineEdit::textChanged, this, [this] { TxtName_Change(); });
    connect(ListeNamen, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* e) { ListeNamen_Click(e); });
    connect(ListeNamen, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) {
        ListeNamen_Click(e);
        if (BefOk->isEnabled())
            accept();
    });
    connect(BefOk, &QPushButton::clicked, this, [this] { accept(); });
    connect(BefAbbrechen, &QPushButton::clicked, this, [this] { BefAbbrechen_Click(); });
    TxtName->installEventFilter(this);

    Form_Load();
}

void OeffnenDialog::Form_Load()
{
    const QString heute = DatumAlsText(Heute());
    optStartAt[0]->setText(heute);
    optStartAt[1]->setText(heute);
    optStartAt[qBound(0, sitzung().OeffnenStartOption, 1)]->setChecked(true);
    for (const VorhandenesKarnelio& k : VorhandeneKarnelios())
        ListeNamen->addItem(NamenslistenZeile(k));
    // Im Nur-Lesen-Betrieb lassen sich nur vorhandene Karnelios öffnen.
    TxtName->setEnabled(!sitzung().tagebuch.nurLesen);
    TxtName_Change();
}

void OeffnenDialog::TxtName_Change()
{
    if (TxtName->text().contains(QLatin1Char('\t'))) {
        TxtName->clear();
        return;   // clear() meldet die Änderung erneut
    }
    BefOk->setEnabled(GueltigesKuerzel(TxtName->text()));
}

void OeffnenDialog::ListeNamen_Click(QListWidgetItem* eintrag)
{
    if (eintrag)
        TxtName->setText(KuerzelAusZeile(eintrag->text()));
}

void OeffnenDialog::BefAbbrechen_Click()
{
    TxtName->clear();
    QDialog::reject();
}

void OeffnenDialog::reject()
{
    // Escape und Schließen des Fensters wirken wie "Abbrechen".
    BefAbbrechen_Click();
}

bool OeffnenDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == TxtName && ereignis->type() == QEvent::FocusIn)
        QTimer::singleShot(0, TxtName, [f = TxtName] { f->selectAll(); });
    return QDialog::eventFilter(objekt, ereignis);
}

QString OeffnenDialog::Startdatum() const
{
    return optStartAt[0]->isChecked() ? optStartAt[0]->text() : optStartAt[1]->text();
}

OeffnenWahl WaehleKarnelio(QWidget* eltern, const QString& aktuellerName, const QDate& gezeigt)
{
    OeffnenDialog dialog(eltern);
    dialog.TxtName->setText(aktuellerName);
    dialog.optStartAt[1]->setText(DatumAlsText(gezeigt));
    dialog.exec();
    QApplication::processEvents();
    OeffnenWahl wahl;
    wahl.name = dialog.TxtName->text();
    wahl.datum = dialog.Startdatum();
    return wahl;
}

} // namespace Karnelio

#include "mainwindow/TageslisteFenster.h"

#include "basis/Datum.h"
#include "basis/Ordner.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "mainwindow/AlleSteuerelemente.h"
#include "store/Schutz.h"
#include "tools/Stichwoerter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace Karnelio {

namespace {

const QString KeineEintragungen = QStringLiteral("Keine Eintragungen gefunden...");

QDate DatumDerZeile(const QString& zeile)
{
    const QString teil = zeile.left(10);
    const QDate d = QDate::fromString(teil, QStringLiteral("dd.MM.yyyy"));
    return d;
}

} // namespace

Tagesliste::Tagesliste(const QDate& datum, QWidget* eltern)
    : QDialog(eltern)
    , m_datum(datum)
    , m_liste(new QListWidget(this))
    , m_kombiSuche(new QComboBox(this))
    , m_strgAlleTage(new QCheckBox(QStringLiteral("auch Tage &ohne Eintrag anzeigen"), this))
    , m_befOk(new QPushButton(QStringLiteral("&Gehe zu"), this))
    , m_befAbbrechen(new QPushButton(QStringLiteral("Zu&rück"), this))
    , m_befMaxWidth(new QPushButton(QStringLiteral("<< --- >>"), this))
    , m_statusBar(new QStatusBar(this))
    , m_progressBar(new QProgressBar(this))
    , m_zeitInit(new QTimer(this))
    , m_menue(new QMenuBar(this))
{
    setObjectName(QStringLiteral("Tagesliste"));
    setWindowTitle(QStringLiteral("Tagesliste"));
    if (eltern)
        setWindowIcon(eltern->windowIcon());

    QMenu* bereich = m_menue->addMenu(QStringLiteral("&Bereich"));
    bereich->setObjectName(QStringLiteral("mnuBereichHead"));
    const auto eintrag = [&](const QString& name, const QString& text, std::function<void()> tu) {
        QAction* a = bereich->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, std::move(tu));
    };
    eintrag(QStringLiteral("mnuBereichGew_0"), QStringLiteral("&Gewählter Monat"), [this] { mnuBereichGew_Click(0); });
    eintrag(QStringLiteral("mnuBereichGew_1"), QStringLiteral("&Letzten 3 gewählten Monate"),
            [this] { mnuBereichGew_Click(1); });
    bereich->addSeparator();
    eintrag(QStringLiteral("mnuBereichAkt_0"), QStringLiteral("&Aktueller Monat"), [this] { mnuBereichAkt_Click(0); });
    eintrag(QStringLiteral("mnuBereichAkt_1"), QStringLiteral("&Letzten 3 Monate"), [this] { mnuBereichAkt_Click(1); });
    bereich->addSeparator();
    eintrag(QStringLiteral("mnuBerGesamt"), QStringLiteral("&Gesamt"), [this] { mnuBerGesamt_Click(); });
    bereich->addSeparator();
    eintrag(QStringLiteral("mnuBereichAdd_0"), QStringLiteral("Monat weiter &zurück"), [this] { mnuBereichAdd_Click(0); });
    eintrag(QStringLiteral("mnuBereichAdd_1"), QStringLiteral("Monat weiter &vor"), [this] { mnuBereichAdd_Click(1); });

    m_liste->setObjectName(QStringLiteral("Liste"));
    m_liste->setUniformItemSizes(true);
    m_kombiSuche->setObjectName(QStringLiteral("kombiSuche"));
    m_kombiSuche->setEditable(true);
    m_kombiSuche->setInsertPolicy(QComboBox::NoInsert);
    m_kombiSuche->setMinimumWidth(200);
    auto* bezeichnung = new QLabel(QStringLiteral("Textfilter"), this);
    bezeichnung->setObjectName(QStringLiteral("Bezeichnung3"));
    bezeichnung->setBuddy(m_kombiSuche);
    m_strgAlleTage->setObjectName(QStringLiteral("strgAlleTage"));
    m_befOk->setObjectName(QStringLiteral("BefOk"));
    m_befOk->setDefault(true);
    m_befAbbrechen->setObjectName(QStringLiteral("befAbbrechen"));
    m_befMaxWidth->setObjectName(QStringLiteral("befMaxWidth"));
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    for (const char* name : {"Vor", "Bereich", "Anzahl", "Datum"}) {
        auto* feld = new QLabel(m_statusBar);
        feld->setObjectName(QString::fromLatin1(name));
        feld->setFrameShape(QFrame::StyledPanel);
        feld->setFrameShadow(QFrame::Sunken);
        m_statusBar->addWidget(feld, QByteArray(name) == "Datum" || QByteArray(name) == "Bereich" ? 2 : 1);
    }
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    m_zeitInit->setObjectName(QStringLiteral("zeitInit"));
    m_zeitInit->setInterval(100);
    m_zeitInit->setSingleShot(true);

    auto* oben = new QHBoxLayout;
    oben->addWidget(bezeichnung);
    oben->addWidget(m_kombiSuche, 1);
    oben->addWidget(m_strgAlleTage);
    auto* unten = new QHBoxLayout;
    unten->addWidget(m_befMaxWidth);
    unten->addWidget(m_progressBar, 1);
    unten->addStretch();
    unten->addWidget(m_befOk);
    unten->addWidget(m_befAbbrechen);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setMenuBar(m_menue);
    aufbau->addLayout(oben);
    aufbau->addWidget(m_liste, 1);
    aufbau->addLayout(unten);
    aufbau->addWidget(m_statusBar);
    aufbau->setContentsMargins(6, 6, 6, 0);
    resize(640, 420);
    // Im Bildschirm halten.
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        resize(qMin(width(), r.width()), qMin(height(), r.height()));
    }

    connect(m_zeitInit, &QTimer::timeout, this, [this] { zeitInit_Timer(); });
    connect(m_kombiSuche, &QComboBox::editTextChanged, this, [this] {
        m_zeitInit->setInterval(1500);
        m_zeitInit->start();
    });
    connect(m_kombiSuche, &QComboBox::activated, this, [this] { m_zeitInit->start(); });
    connect(m_strgAlleTage, &QCheckBox::clicked, this, [this] { m_zeitInit->start(); });
    connect(m_liste, &QListWidget::currentRowChanged, this, [this] { Liste_Click(); });
    connect(m_liste, &QListWidget::itemDoubleClicked, this, [this] { BefOk_Click(); });
    connect(m_befOk, &QPushButton::clicked, this, [this] { BefOk_Click(); });
    connect(m_befAbbrechen, &QPushButton::clicked, this, [this] { befAbbrechen_Click(); });
    connect(m_befMaxWidth, &QPushButton::clicked, this, [this] { befMaxWidth_Click(); });

    // Form_Load: die Stichwörter in die Auswahl des Filters, dann der gewählte Monat.
    const Stichwortliste stichwoerter = LeseListe(Programmordner());
    {
        const QSignalBlocker still(m_kombiSuche);
        m_kombiSuche->addItems(stichwoerter.liste);
        m_kombiSuche->setCurrentIndex(-1);
        m_kombiSuche->setEditText(QString());
    }
    mnuBereichGew_Click(0);
}

Tagesliste::~Tagesliste() = default;

QLabel* Tagesliste::Feld(const QString& name) const
{
    return m_statusBar->findChild<QLabel*>(name);
}

void Tagesliste::Bereich(const Tageslistenbereich& b)
{
    ListeVon = DatumAlsText(b.von);
    ListeBis = DatumAlsText(b.bis);
    m_zeitInit->start();
}

void Tagesliste::mnuBereichGew_Click(int i)
{
    Bereich(MonatsBereich(m_datum, i == 1 ? 3 : 0));
}

void Tagesliste::mnuBereichAkt_Click(int i)
{
    Bereich(MonatsBereich(Heute(), i == 1 ? 3 : 0));
}

void Tagesliste::mnuBerGesamt_Click()
{
    ErstelleTagesliste(true);
    const Tagesindex& index = tagesindex();
    if (index.TageAnzahl() == 0) {
        // Ohne Eintrag gibt es keinen ersten und letzten Tag: der Bereich bleibt.
        Ton(QStringLiteral("#SystemExclamation"));
        Feld(QStringLiteral("Datum"))->setText(KeineEintragungen);
        return;
    }
    Bereich({DatumAusSchluessel(index.tage().first()), DatumAusSchluessel(index.tage().last())});
}

void Tagesliste::mnuBereichAdd_Click(int i)
{
    const Tageslistenbereich b = NormiereTageslistenbereich(ListeVon, ListeBis, m_datum);
    if (i == 0)
        Bereich({b.von.addMonths(-1), b.bis});
    else
        Bereich({b.von, b.bis.addMonths(1)});
}

void Tagesliste::zeitInit_Timer()
{
    if (LaufStatus != 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LaufStatus = 1;
    AlleSteuerelemente(this, false);
    m_befAbbrechen->setEnabled(true);
    m_befAbbrechen->setText(QStringLiteral("Abb&rechen"));
    const int intervall = m_zeitInit->interval();
    m_zeitInit->stop();
    m_progressBar->setValue(0);
    m_progressBar->show();
    for (const char* name : {"Vor", "Bereich", "Anzahl"})
        Feld(QString::fromLatin1(name))->clear();
    Feld(QStringLiteral("Datum"))->setText(QStringLiteral("Lese Daten..."));
    QElapsedTimer dauer;
    dauer.start();

    const Tageslistenbereich b = NormiereTageslistenbereich(ListeVon, ListeBis, m_datum);
    ListeVon = DatumAlsText(b.von);
    ListeBis = DatumAlsText(b.bis);
    QDate gemerkt = m_liste->currentItem() ? DatumDerZeile(m_liste->currentItem()->text()) : QDate();
    if (!gemerkt.isValid())
        gemerkt = m_datum;

    const Tagebuch& t = sitzung().tagebuch;
    Tageslistenauftrag auftrag;
    auftrag.datenordner = Datenordner();
    auftrag.name = t.name;
    if (!t.lesekennwort.isEmpty())
        auftrag.schluessel = Kennwortschluessel(t.lesekennwort, t.name);
    auftrag.bereich = b;
    auftrag.filter = m_kombiSuche->currentText();
    auftrag.alleTage = m_strgAlleTage->isChecked();
    auftrag.gemerkt = gemerkt;
    m_liste->clear();

    Tageslistenbau bau(std::move(auftrag));
    m_bau = &bau;
    bau.fortschritt = [this](int prozent) {
        m_progressBar->setValue(prozent);
        QCoreApplication::processEvents();
    };
    Tageslistenergebnis e = bau.baue();
    m_bau = nullptr;
    // Auch ein Abbruch beim letzten Blick auf die Ereignisse (der Aufbau war schon fertig) leert die Liste.
    if (LaufStatus == 2 && !e.abgebrochen) {
        e.zeilen.clear();
        e.abgebrochen = true;
        e.gekappt = false;
        e.gemerkteZeile = 0;
    }
    m_gekappt = e.gekappt;

    m_liste->setUpdatesEnabled(false);
    m_liste->addItems(e.zeilen);
    m_liste->setUpdatesEnabled(true);
    if (e.gemerkteZeile < m_liste->count()) {
        // Der gemerkte Tag in Sicht, mit bis zu fünf Zeilen darunter.
        const int a = qMin(e.gemerkteZeile + 5, m_liste->count() - 1);
        m_liste->scrollToItem(m_liste->item(a));
        const QSignalBlocker still(m_liste);
        m_liste->setCurrentRow(e.gemerkteZeile);
        m_liste->scrollToItem(m_liste->item(e.gemerkteZeile));
    }

    m_progressBar->hide();
    AlleSteuerelemente(this, true);
    if (m_liste->count() == 0) {
        Feld(QStringLiteral("Datum"))->setText(KeineEintragungen);
        m_befOk->setEnabled(false);
    } else {
        m_befOk->setEnabled(true);
        Liste_Click();
    }
    m_zeitInit->stop();
    m_befAbbrechen->setText(QStringLiteral("Zu&rück"));
    LaufStatus = 0;
    if (intervall == 100)
        m_liste->setFocus();
    else
        m_kombiSuche->setFocus();   // nach einem Tastendruck im Filter bleibt er dort
    m_zeitInit->setInterval(100);
    if (dauer.elapsed() > 30000)
        Ton(QStringLiteral("#SystemExclamation"));
    QApplication::restoreOverrideCursor();
}

void Tagesliste::Liste_Click()
{
    const QListWidgetItem* zeile = m_liste->currentItem();
    if (!zeile)
        return;
    const QDate d = DatumDerZeile(zeile->text());
    if (!d.isValid())
        return;
    Feld(QStringLiteral("Datum"))->setText(DatumName(QStringLiteral("WT2"), Wochentag(d)) + QStringLiteral(", ")
                                           + DatumAlsText(d));
    Feld(QStringLiteral("Vor"))->setText(VorText(d.daysTo(Heute())));
    Feld(QStringLiteral("Anzahl"))->setText(QLocale(QLocale::German, QLocale::Germany).toString(m_liste->count())
                                            + QStringLiteral(" Eintragungen"));
    Feld(QStringLiteral("Bereich"))->setText(QStringLiteral("vom ") + ListeVon + QStringLiteral(" bis zum ") + ListeBis);
    if (m_gekappt)
        Feld(QStringLiteral("Datum"))->setText(Feld(QStringLiteral("Datum"))->text()
                                               + QStringLiteral(" – die Liste endet nach 30.000 Zeilen"));
}

void Tagesliste::BefOk_Click()
{
    if (LaufStatus != 0 || !m_liste->currentItem())
        return;
    const QDate d = DatumDerZeile(m_liste->currentItem()->text());
    if (!d.isValid())
        return;
    m_gewaehlt = d;
    QDialog::done(QDialog::Accepted);
}

void Tagesliste::befAbbrechen_Click()
{
    if (LaufStatus != 0) {
        LaufStatus = 2;
        if (m_bau)
            m_bau->abbrechen();
        return;
    }
    m_zeitInit->stop();
    QDialog::done(QDialog::Rejected);
}

void Tagesliste::befMaxWidth_Click()
{
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        setGeometry(r.left(), geometry().top(), r.width(), height());
    }
    m_liste->setFocus();
}

void Tagesliste::reject()
{
    befAbbrechen_Click();
}

void Tagesliste::closeEvent(QCloseEvent* ereignis)
{
    ereignis->ignore();
    befAbbrechen_Click();
}

void ZeigeTagesliste(const QDate& datum, const std::function<void(const QDate&)>& geheZu, QWidget* eltern)
{
    Tagesliste fenster(datum, eltern);
    if (fenster.exec() == QDialog::Accepted && fenster.gewaehlt().isValid() && geheZu)
        geheZu(fenster.gewaehlt());
}

} // namespace Karnelio

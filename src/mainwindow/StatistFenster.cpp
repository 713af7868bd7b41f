#include "mainwindow/StatistFenster.h"

#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "mainwindow/DruckFenster.h"
#include "output/Ausgabe.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

namespace Karnelio {

namespace {

QString Jahrtext(int jahr)
{
    return QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0'));
}

Qt::Alignment Ausrichtung(Spaltenausrichtung a)
{
    switch (a) {
    case Spaltenausrichtung::Mitte:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Spaltenausrichtung::Rechts:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Spaltenausrichtung::Links:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

Statist::Statist(const QString& hauptTitel, QWidget* eltern)
    : QDialog(eltern)
    , m_hauptTitel(hauptTitel)
    , m_grid(new QTableWidget(0, 4, this))
    , m_diagramm(new QChartView(this))
    , m_kombiJ1(new QComboBox(this))
    , m_kombiJ2(new QComboBox(this))
    , m_befAbbrechen(new QPushButton(QStringLiteral("Zu&rück"), this))
    , m_progressBar(new QProgressBar(this))
    , m_zeitStart(new QTimer(this))
    , m_menue(new QMenuBar(this))
{
    setObjectName(QStringLiteral("Statist"));
    setWindowTitle(QStringLiteral("Statistik"));

    // Menüs.
    const auto eintrag = [this](QMenu* menue, const char* name, const QString& text) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* statistik = m_menue->addMenu(QStringLiteral("&Statistik"));
    statistik->setObjectName(QStringLiteral("mnuStatistik"));
    connect(eintrag(statistik, "mnuStatCalc", QStringLiteral("&Berechnen")), &QAction::triggered, this,
            [this] { mnuStatCalc_Click(); });
    connect(eintrag(statistik, "mnuStatKopieren", QStringLiteral("&Kopieren")), &QAction::triggered, this,
            [this] { mnuStatKopieren_Click(); });
    connect(eintrag(statistik, "mnuStatPrint", QStringLiteral("&Drucken")), &QAction::triggered, this,
            [this] { mnuStatPrint_Click(); });
    statistik->addSeparator();
    connect(eintrag(statistik, "mnuEnde", QStringLiteral("&Zurück")), &QAction::triggered, this,
            [this] { befAbbrechen_Click(); });
    QMenu* bereich = m_menue->addMenu(QStringLiteral("&Bereich"));
    bereich->setObjectName(QStringLiteral("mnuBereich"));
    connect(eintrag(bereich, "mnuBereichGesamt", QStringLiteral("&Gesamt")), &QAction::triggered, this,
            [this] { mnuBereich_Click(0); });
    connect(eintrag(bereich, "mnuBereichJznt", QStringLiteral("&Dieses Jahrzehnt")), &QAction::triggered, this,
            [this] { mnuBereich_Click(1); });
    connect(eintrag(bereich, "mnuBereichJzntLast", QStringLiteral("&Letztes Jahrzehnt")), &QAction::triggered,
            this, [this] { mnuBereich_Click(2); });
    QMenu* setup = m_menue->addMenu(QStringLiteral("&Einstellungen"));
    setup->setObjectName(QStringLiteral("mnuSetup"));
    QAction* speichern = eintrag(setup, "mnuSetupSpeichern", QStringLiteral("&Speichern"));
    speichern->setEnabled(!sitzung().tagebuch.nurLesen);
    connect(speichern, &QAction::triggered, this, [this] { mnuSetupSpeichern_Click(); });

    // Raster oben, Diagramm darunter: so hat das Diagramm die Breite des Rasters.
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_diagramm->setObjectName(QStringLiteral("Diagramm"));
    m_diagramm->setRenderHint(QPainter::Antialiasing, false);
    m_diagramm->setMinimumHeight(160);
    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->setObjectName(QStringLiteral("Teiler"));
    teiler->addWidget(m_grid);
    teiler->addWidget(m_diagramm);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({300, 260});
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);

    // Rahmen.
    const char* artText[] = {"&Gesamt", "&Jahre", "&Monate"};
    m_rahmen[0] = new QGroupBox(QStringLiteral("Art der Statistik"), this);
    m_rahmen[0]->setObjectName(QStringLiteral("Rahmen1"));
    auto* r1 = new QVBoxLayout(m_rahmen[0]);
    for (int i = 0; i < 3; ++i) {
        m_opt[i] = new QRadioButton(QString::fromUtf8(artText[i]), m_rahmen[0]);
        m_opt[i]->setObjectName(QStringLiteral("opt_%1").arg(i));
        r1->addWidget(m_opt[i]);
        connect(m_opt[i], &QRadioButton::clicked, this, [this] { starte(); });
    }
    m_opt[0]->setChecked(true);
    m_rahmen[1] = new QGroupBox(QStringLiteral("Prozentangaben"), this);
    m_rahmen[1]->setObjectName(QStringLiteral("Rahmen2"));
    auto* r2 = new QVBoxLayout(m_rahmen[1]);
    const char* prozentText[] = {"&absolut", "r&elativ"};
    for (int i = 0; i < 2; ++i) {
        m_optProzent[i] = new QRadioButton(QString::fromUtf8(prozentText[i]), m_rahmen[1]);
        m_optProzent[i]->setObjectName(QStringLiteral("optProzent_%1").arg(i));
        r2->addWidget(m_optProzent[i]);
        connect(m_optProzent[i], &QRadioButton::clicked, this, [this, i] {
            if (!sitzung().tagebuch.nurLesen)
                Einstellungen::StatProz.schreibe(i);
            starte();
        });
    }
    r2->addStretch();
    m_optProzent[0]->setChecked(true);
    m_rahmen[2] = new QGroupBox(QStringLiteral("Bereich"), this);
    m_rahmen[2]->setObjectName(QStringLiteral("Rahmen3"));
    auto* r3 = new QVBoxLayout(m_rahmen[2]);
    m_kombiJ1->setObjectName(QStringLiteral("KombiJ1"));
    m_kombiJ2->setObjectName(QStringLiteral("KombiJ2"));
    for (QComboBox* k : {m_kombiJ1, m_kombiJ2}) {
        k->setEditable(true);
        k->setInsertPolicy(QComboBox::NoInsert);
        r3->addWidget(k);
        connect(k, &QComboBox::activated, this, [this] { starte(); });
    }
    r3->addStretch();

    m_befAbbrechen->setObjectName(QStringLiteral("befAbbrechen"));
    connect(m_befAbbrechen, &QPushButton::clicked, this, [this] { befAbbrechen_Click(); });
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_zeitStart->setObjectName(QStringLiteral("zeitStart"));
    m_zeitStart->setInterval(333);
    m_zeitStart->setSingleShot(true);
    connect(m_zeitStart, &QTimer::timeout, this, [this] {
        m_zeitStart->stop();
        mnuStatCalc_Click();
    });

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(m_rahmen[0]);
    rechts->addWidget(m_rahmen[1]);
    rechts->addWidget(m_rahmen[2]);
    rechts->addStretch();
    rechts->addWidget(m_progressBar);
    rechts->addWidget(m_befAbbrechen);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(teiler, 1);
    mitte->addLayout(rechts);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setMenuBar(m_menue);
    aufbau->addLayout(mitte);
    resize(720, 600);
    // Im Bildschirm halten.
    if (const QScreen* bildschirm = screen()) {
        const QRect r = bildschirm->availableGeometry();
        resize(qMin(width(), r.width()), qMin(height(), r.height()));
    }

    // Form_Load: Jahre des Karnelios, Einstellungen, erste Rechnung.
    ErstelleTagesliste(true);
    const Tagesindex& index = tagesindex();
    const int erstes = index.TageAnzahl() > 0 ? index.tage().first() / 10000 : Heute().year();
    const int letztes = index.TageAnzahl() > 0 ? index.tage().last() / 10000 : erstes;
    for (int j = erstes; j <= letztes; ++j) {
        m_kombiJ1->addItem(Jahrtext(j));
        m_kombiJ2->addItem(Jahrtext(j));
    }
    m_kombiJ1->setEditText(Einstellungen::StatJahr1.liesOder(Jahrtext(erstes)).trimmed());
    m_kombiJ2->setEditText(Einstellungen::StatJahr2.liesOder(Jahrtext(letztes)).trimmed());
    m_optProzent[qBound(0, Einstellungen::StatProzent.lies(), 1)]->setChecked(true);
    m_opt[qBound(0, Einstellungen::StatArt.lies(), 2)]->setChecked(true);
    ZeigeZustand(false);
    m_zeitStart->start();
}

Statistikart Statist::art() const
{
    return m_opt[2]->isChecked() ? Statistikart::Monate
           : m_opt[1]->isChecked() ? Statistikart::Jahre
                                   : Statistikart::Gesamt;
}

bool Statist::relativ() const
{
    return m_optProzent[1]->isChecked();
}

void Statist::starte()
{
    if (!m_laeuft)
        m_zeitStart->start();
}

void Statist::ZeigeZustand(bool beschaeftigt)
{
    m_menue->setEnabled(!beschaeftigt);
    for (QGroupBox* r : m_rahmen)
        r->setEnabled(!beschaeftigt);
    m_befAbbrechen->setText(beschaeftigt ? QStringLiteral("Abb&rechen") : QStringLiteral("Zu&rück"));
    m_befAbbrechen->setEnabled(true);
    if (beschaeftigt)
        setWindowTitle(QStringLiteral("Werte Daten aus..."));
    else
        setWindowTitle(QStringLiteral("Statistik für ") + m_hauptTitel + QStringLiteral(" von ")
                       + m_kombiJ1->currentText() + QStringLiteral(" bis ") + m_kombiJ2->currentText());
}

void Statist::mnuStatCalc_Click()
{
    if (m_laeuft)
        return;
    m_laeuft = true;
    m_abbruch.store(false);
    ZeigeZustand(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Tagebuch& t = sitzung().tagebuch;
    QElapsedTimer uhr;
    uhr.start();
    // Gezählt wird im Thread des Fensters; zwischendurch kommen die Ereignisse dran, damit
    // "Abb&rechen" wirkt.
    m_zaehlung = ZaehleStatistik(Datenordner(), t.name, !t.lesekennwort.isEmpty(), &m_abbruch, [&](int prozent) {
        if (uhr.elapsed() >= 50) {
            m_progressBar->setValue(prozent);
            QCoreApplication::processEvents();
            uhr.restart();
        }
    });
    m_progressBar->setValue(m_zaehlung.abgebrochen ? m_progressBar->value() : 100);
    QApplication::restoreOverrideCursor();
    ZeigeTabelle();
    ZeigeDiagramm();
    m_laeuft = false;
    ZeigeZustand(false);
}

void Statist::ZeigeTabelle()
{
    const Statistikzaehlung& z = m_zaehlung;
    int j1 = 0, j2 = 0;
    if (!z.leer()) {
        j1 = StatistikJahr(m_kombiJ1->currentText(), z.ErstesJahr, z.LetztesJahr);
        j2 = StatistikJahr(m_kombiJ2->currentText(), z.ErstesJahr, z.LetztesJahr);
    }
    m_gezeigteArt = art();
    m_tabelle = BaueStatistik(z, j1, j2, m_gezeigteArt, relativ());
    if (z.leer())
        m_tabelle.zeilen.clear();
    m_grid->clearContents();
    m_grid->setRowCount(int(m_tabelle.zeilen.size()));
    for (int s = 0; s < m_tabelle.spalten.size(); ++s) {
        const Statistikspalte& sp = m_tabelle.spalten.at(s);
        auto* kopf = new QTableWidgetItem(sp.kopf);
        kopf->setTextAlignment(Ausrichtung(sp.ausrichtung));
        m_grid->setHorizontalHeaderItem(s, kopf);
        m_grid->setColumnWidth(s, m_grid->fontMetrics().horizontalAdvance(QLatin1Char('0')) * sp.breite + 12);
    }
    for (int z2 = 0; z2 < m_tabelle.zeilen.size(); ++z2)
        for (int s = 0; s < 4; ++s) {
            auto* zelle = new QTableWidgetItem(m_tabelle.zeilen.at(z2).value(s));
            zelle->setTextAlignment(s == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(z2, s, zelle);
        }
}

void Statist::ZeigeDiagramm()
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    auto* satz = new QBarSet(QStringLiteral("Tage mit Eintrag"));
    satz->setColor(QColor(0x3b, 0x6e, 0xa8));
    satz->setBorderColor(QColor(0x3b, 0x6e, 0xa8));
    qint32 hoechster = 0;
    for (qint32 b : std::as_const(m_tabelle.balken)) {
        satz->append(b);
        hoechster = qMax(hoechster, b);
    }
    auto* reihe = new QBarSeries;
    reihe->setBarWidth(m_tabelle.balken.size() > 60 ? 1.0 : 0.8);
    reihe->append(satz);
    chart->addSeries(reihe);
    auto* x = new QBarCategoryAxis;
    const bool monate = m_gezeigteArt == Statistikart::Monate;
    x->append(m_tabelle.balkenNamen);
    x->setTitleText(monate ? QStringLiteral("Monat") : QStringLiteral("Jahr"));
    // Viele Balken: Beschriftung nur im Titel (von ... bis ...), sonst unlesbar und langsam.
    if (m_tabelle.balkenNamen.size() > 24) {
        // Ohne Beschriftung kürzt Qt den Achsentitel zu "...": der Zeitraum steht darum über dem
        // Diagramm.
        x->setLabelsVisible(false);
        x->setTitleVisible(false);
        chart->setTitle((monate ? QStringLiteral("Monate ") : QStringLiteral("Jahre ")) + m_tabelle.balkenNamen.first()
                        + QStringLiteral(" bis ") + m_tabelle.balkenNamen.last());
    } else if (monate || m_tabelle.balkenNamen.size() > 6) {
        x->setLabelsAngle(-90);
    }
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("Tage mit Eintrag"));
    y->setLabelFormat(QStringLiteral("%d"));
    y->setRange(0, qMax(1, hoechster));
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    chart->setMargins(QMargins(2, 2, 2, 2));
    QChart* alt = m_diagramm->chart();
    m_diagramm->setChart(chart);
    delete alt;
}

void Statist::mnuStatKopieren_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<QTableWidgetSelectionRange> wahl = m_grid->selectedRanges();
    int z1 = 0, z2 = int(m_tabelle.zeilen.size()), s1 = 0, s2 = 3;
    if (!wahl.isEmpty()) {
        const QTableWidgetSelectionRange& r = wahl.first();
        if (r.rowCount() >= 2) {
            z1 = r.topRow() + 1;
            z2 = r.bottomRow() + 1;
            s1 = r.leftColumn();
            s2 = r.rightColumn();
        }
    }
    QApplication::clipboard()->setText(StatistikAlsText(m_tabelle, m_gezeigteArt, z1, z2, s1, s2));
    QApplication::restoreOverrideCursor();
}

void Statist::mnuBereich_Click(int welcher)
{
    if (welcher == 0) {
        m_kombiJ1->setEditText(m_kombiJ1->count() ? m_kombiJ1->itemText(0) : QString());
        m_kombiJ2->setEditText(m_kombiJ2->count() ? m_kombiJ2->itemText(m_kombiJ2->count() - 1) : QString());
    } else {
        const int d = (Heute().year() / 10 - (welcher == 2 ? 1 : 0)) * 10;
        m_kombiJ1->setEditText(Jahrtext(d));
        m_kombiJ2->setEditText(Jahrtext(d + 9));
    }
    starte();
}

void Statist::mnuSetupSpeichern_Click()
{
    if (sitzung().tagebuch.nurLesen)
        return;
    const bool ok = Einstellungen::StatJahr1.schreibe(m_kombiJ1->currentText())
                    & Einstellungen::StatJahr2.schreibe(m_kombiJ2->currentText())
                    & Einstellungen::StatProzent.schreibe(relativ() ? 1 : 0)
                    & Einstellungen::StatArt.schreibe(int(art()));
    if (!ok)
        Frage(QStringLiteral("Die Einstellungen der Statistik konnten nicht gespeichert werden."), Knoepfe::Ok,
              Symbol::Ausruf, QStringLiteral("Statistik"));
}

void Statist::befAbbrechen_Click()
{
    if (m_laeuft) {
        m_abbruch.store(true);
        m_befAbbrechen->setEnabled(false);
        return;
    }
    m_zeitStart->stop();
    ZeigeZustand(false);
    QDialog::done(QDialog::Rejected);
}

void Statist::reject()
{
    befAbbrechen_Click();
}

void Statist::closeEvent(QCloseEvent* ereignis)
{
    ereignis->ignore();
    befAbbrechen_Click();
}

void ZeigeStatistik(const QString& hauptTitel, QWidget* eltern)
{
    ErstelleTagesliste(true);
    if (tagesindex().TageAnzahl() == 0) {
        Ton(QStringLiteral("#SystemExclamation"));
        Frage(QStringLiteral("Eine Statistik ist nur möglich, wenn Sie bereits Text eingegeben haben."), Knoepfe::Ok,
              Symbol::Ausruf, QStringLiteral("Statistik"));
        return;
    }
    Statist fenster(hauptTitel, eltern);
    fenster.exec();
}

void Statist::mnuStatPrint_Click()
{
    // Die Tabelle, wie sie zu sehen ist: der Kopf fett und auf jeder Seite, die Zahlen rechtsbündig.
    QStringList kopf;
    for (const Statistikspalte& sp : std::as_const(m_tabelle.spalten))
        kopf.append(sp.kopf);
    const QList<QStringList> zeilen(m_tabelle.zeilen.cbegin(), m_tabelle.zeilen.cend());
    const QString titel = windowTitle();
    Druckerwahl::von(this).druckeMit(this, [&](Seitenbauer& seiten) {
        seiten.setzeSchrift(Druckschrift(QStringLiteral("Courier New"), 10));
        DruckeTabelle(seiten, titel, QStringLiteral("vom ") + Heute().toString(QStringLiteral("dd.MM.yyyy")), kopf, zeilen);
    });
}

} // namespace Karnelio

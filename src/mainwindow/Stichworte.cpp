#include "mainwindow/Stichworte.h"

#include "basis/Datei.h"
#include "basis/Dialoge.h"
#include "basis/Ordner.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "mainwindow/DruckFenster.h"
#include "mainwindow/Suchen.h"
#include "output/Ausgabe.h"
#include "tools/Stichwoerter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace Karnelio {

Stichworte::Stichworte(const QString& vorschlag, const QColor& textfarbe, QWidget* eltern)
    : QDialog(eltern)
    , m_text(new QLineEdit(this))
    , m_befAufnehmen(new QPushButton(QStringLiteral("Auf&nehmen"), this))
    , m_modell(new QStringListModel(this))
    , m_liste(new QListView(this))
    , m_befEinfuegen(new QPushButton(QStringLiteral("&Einfügen"), this))
    , m_befLoeschen(new QPushButton(QStringLiteral("&Löschen"), this))
    , m_befDrucken(new QPushButton(QStringLiteral("&Drucken"), this))
    , m_befAbbruch(new QPushButton(QStringLiteral("&Zurück"), this))
    , m_bezUebergabe(new QLabel(this))
    , m_zeit(new QTimer(this))
{
    setObjectName(QStringLiteral("Stichworte"));
    setWindowTitle(QStringLiteral("Stichwörter"));
    setModal(true);
    m_text->setObjectName(QStringLiteral("text"));
    m_befAufnehmen->setObjectName(QStringLiteral("BefAufnehmen"));
    m_liste->setObjectName(QStringLiteral("Liste"));
    m_liste->setModel(m_modell);
    m_liste->setUniformItemSizes(true);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_befEinfuegen->setObjectName(QStringLiteral("BefEinfügen"));
    m_befLoeschen->setObjectName(QStringLiteral("BefLöschen"));
    m_befDrucken->setObjectName(QStringLiteral("befDrucken"));
    m_befAbbruch->setObjectName(QStringLiteral("BefAbbruch"));
    m_bezUebergabe->setObjectName(QStringLiteral("BezÜbergabe"));
    m_bezUebergabe->hide();
    m_zeit->setObjectName(QStringLiteral("Zeit"));
    for (QPushButton* k : {m_befAufnehmen, m_befEinfuegen, m_befLoeschen, m_befDrucken, m_befAbbruch})
        k->setAutoDefault(false);
    if (textfarbe.isValid()) {
        QPalette p = m_liste->palette();
        p.setColor(QPalette::Text, textfarbe);
        m_liste->setPalette(p);
    }

    auto* rahmen2 = new QGroupBox(QStringLiteral("Neues Stichwort"), this);
    rahmen2->setObjectName(QStringLiteral("Rahmen2"));
    auto* r2 = new QHBoxLayout(rahmen2);
    r2->addWidget(m_text, 1);
    r2->addWidget(m_befAufnehmen);
    auto* rahmen1 = new QGroupBox(QStringLiteral("Vorhandene Stichwörter"), this);
    rahmen1->setObjectName(QStringLiteral("Rahmen1"));
    auto* r1 = new QGridLayout(rahmen1);
    r1->addWidget(m_liste, 0, 0, 5, 1);
    r1->addWidget(m_befEinfuegen, 0, 1);
    r1->addWidget(m_befLoeschen, 1, 1);
    r1->addWidget(m_befDrucken, 2, 1);
    r1->setRowStretch(3, 1);
    r1->addWidget(m_befAbbruch, 4, 1);
    r1->setColumnStretch(0, 1);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(rahmen2);
    aufbau->addWidget(rahmen1, 1);
    aufbau->addWidget(m_bezUebergabe);
    resize(420, 380);

    connect(m_befAufnehmen, &QPushButton::clicked, this, [this] { BefAufnehmen_Click(); });
    connect(m_befEinfuegen, &QPushButton::clicked, this, [this] { BefEinfuegen_Click(); });
    connect(m_liste, &QListView::doubleClicked, this, [this] { BefEinfuegen_Click(); });
    connect(m_befLoeschen, &QPushButton::clicked, this, [this] { befLoeschen_Click(); });
    connect(m_befAbbruch, &QPushButton::clicked, this, [this] { BefAbbruch_Click(); });
    connect(m_befDrucken, &QPushButton::clicked, this, [this] { befDrucken_Click(); });
    connect(m_zeit, &QTimer::timeout, this, [this] { Zeit_Timer(); });
    connect(m_text, &QLineEdit::textChanged, this, [this] { Zeit_Timer(); });
    m_text->installEventFilter(this);

    // Form_Load
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_text->clear();
    LadeStichworte();
    QApplication::restoreOverrideCursor();
    connect(m_liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { Zeit_Timer(); });
    // Eine Markierung über mehrere Zeilen wird ein Stichwort, nicht mehrere.
    m_text->setText(BereinigeStichwort(vorschlag));
    Zeit_Timer();
    m_zeit->start(333);
}

void Stichworte::LadeStichworte()
{
    Stichwortliste gelesen = LeseListe(Programmordner());
    m_stichwoerter = gelesen.liste;
    m_lesbar = gelesen.ok;
    if (!gelesen.ok) {
        Fehlerbehandlung(gelesen.fehler ? gelesen.fehler : Fehlernummer::Zugriffsfehler,
                         gelesen.meldung + QStringLiteral("\nDie Stichwortliste bleibt unverändert."));
    } else if (gelesen.beschaedigt) {
        Ton(QStringLiteral("#SystemExclamation"));
        Frage(gelesen.meldung, Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Stichwörter"));
    }
    zeigeListe(m_stichwoerter.isEmpty() ? -1 : 0);
}

// Schreibt die Liste beim Verlassen; ein Schreibfehler geht an die Fehlerbehandlung
// (Wiederholen versucht es noch einmal). Im Nur-Lesen-Betrieb wird nichts geschrieben.
void Stichworte::SpeichereStichworte()
{
    if (sitzung().tagebuch.nurLesen || !m_lesbar)
        return;
    for (;;) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const Schreibergebnis e = SchreibeListe(Programmordner(), m_stichwoerter);
        QApplication::restoreOverrideCursor();
        if (e.ok)
            return;
        if (Fehlerbehandlung(e.fehler ? e.fehler : Fehlernummer::ZugriffVerweigert,
                             QStringLiteral("Die Stichwortliste wurde nicht gespeichert.\n") + e.meldung)
            != Antwort::Wiederholen)
            return;
    }
}

int Stichworte::gewaehlt() const
{
    const QModelIndex i = m_liste->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void Stichworte::zeigeListe(int waehlen)
{
    m_modell->setStringList(m_stichwoerter);
    if (waehlen >= 0 && waehlen < m_stichwoerter.size()) {
        const QModelIndex i = m_modell->index(waehlen);
        m_liste->setCurrentIndex(i);
        m_liste->scrollTo(i);
    } else {
        m_liste->setCurrentIndex(QModelIndex());
    }
}

QString Stichworte::uebergabe() const
{
    return m_bezUebergabe->text();
}

void Stichworte::BefAufnehmen_Click()
{
    if (m_text->text().isEmpty())
        return;
    zeigeListe(NimmStichwortAuf(m_stichwoerter, m_text->text()));
    m_text->clear();
    // Der Suchdialog liest die Liste beim nächsten Öffnen neu.
    if (parentWidget())
        VergissSuchen(*parentWidget());
    Zeit_Timer();
}

void Stichworte::BefEinfuegen_Click()
{
    const int zeile = gewaehlt();
    if (zeile < 0)
        return;
    SpeichereStichworte();
    m_bezUebergabe->setText(m_stichwoerter.at(zeile));
    m_fertig = true;
    accept();
}

void Stichworte::befLoeschen_Click()
{
    const int zeile = gewaehlt();
    if (zeile < 0)
        return;
    zeigeListe(EntferneStichwort(m_stichwoerter, zeile));
    Zeit_Timer();
}

void Stichworte::BefAbbruch_Click()
{
    if (m_fertig)
        return;
    m_fertig = true;
    SpeichereStichworte();
    m_bezUebergabe->clear();
    QDialog::reject();
}

void Stichworte::reject()
{
    BefAbbruch_Click();
}

void Stichworte::closeEvent(QCloseEvent* ereignis)
{
    // Das Schließfeld wird zu "&Zurück".
    if (!m_fertig) {
        ereignis->ignore();
        BefAbbruch_Click();
        return;
    }
    QDialog::closeEvent(ereignis);
}

bool Stichworte::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Eingabe im Feld "text" nimmt auf; die Taste wird geschluckt.
    if (objekt == m_text && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            BefAufnehmen_Click();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void Stichworte::Zeit_Timer()
{
    m_befAufnehmen->setEnabled(!m_text->text().isEmpty());
    const bool gewaehltEins = gewaehlt() >= 0;
    m_befLoeschen->setEnabled(gewaehltEins);
    m_befEinfuegen->setEnabled(gewaehltEins);
}

QString ZeigeStichworte(const QString& vorschlag, const QColor& textfarbe, QWidget* eltern)
{
    Stichworte fenster(vorschlag, textfarbe, eltern);
    fenster.exec();
    return fenster.uebergabe();
}

void Stichworte::befDrucken_Click()
{
    const QStringList liste = m_modell->stringList();
    Druckerwahl::von(this).druckeMit(this, [&](Seitenbauer& seiten) {
        seiten.setzeSchrift(Druckschrift(QStringLiteral("Arial"), 12));
        DruckeListe(seiten, QStringLiteral("Karnelio, Liste der Stichwörter"),
                    QStringLiteral("vom ") + Heute().toString(QStringLiteral("dd.MM.yyyy")), liste);
    });
}

} // namespace Karnelio

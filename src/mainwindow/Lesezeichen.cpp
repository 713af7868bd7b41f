#include "mainwindow/Lesezeichen.h"

#include "basis/Datei.h"
#include "basis/Datum.h"
#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "config/kennwort/Kennwort.h"
#include "config/kennwort/KennwortFenster.h"
#include "store/Schreibsperre.h"
#include "store/Geheimnis.h"
#include "store/Schutz.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>

namespace Karnelio {

namespace {

// Kleinste Breite des Fensters (5790 Twips).
constexpr int Mindestbreite = 386;

QByteArray Schluessel(const QString& kennwort)
{
    return Kennwortschluessel(kennwort, sitzung().tagebuch.name);
}

} // namespace

LesezeichenFenster::LesezeichenFenster(const QDate& tag, const QString& tagestext,
                                       std::function<void(const QDate&)> geheZu, QWidget* eltern)
    : QDialog(eltern)
    , m_geheZu(std::move(geheZu))
    , m_modell(new QStringListModel(this))
    , m_liste(new QListView(this))
    , m_bezGeheZu(new QLabel(this))
    , m_befGeheZu(new QPushButton(QStringLiteral("&Gehe zu"), this))
    , m_befAbbrechen(new QPushButton(QStringLiteral("&Abbrechen"), this))
    , m_bezLoeschen(new QLabel(this))
    , m_befLoeschen(new QPushButton(QStringLiteral("&Löschen"), this))
    , m_txtDatum(new QLineEdit(this))
    , m_txtBem(new QLineEdit(this))
    , m_befSetzen{new QPushButton(QStringLiteral("Erstelle&n"), this),
                  new QPushButton(QStringLiteral("Änd&ern"), this)}
    , m_checkSortABC(new QCheckBox(QStringLiteral("abc"), this))
    , m_zeit(new QTimer(this))
{
    setObjectName(QStringLiteral("Lesezeichen"));
    setWindowTitle(QStringLiteral("Lesezeichen"));
    setModal(true);

    m_liste->setObjectName(QStringLiteral("Liste"));
    m_liste->setModel(m_modell);
    m_liste->setUniformItemSizes(true);   // auch 30000 Einträge ohne Wartezeit
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_bezGeheZu->setObjectName(QStringLiteral("bezGeheZu"));
    m_bezGeheZu->setToolTip(QStringLiteral("Gehe zu gewähltem Tag"));
    m_befGeheZu->setObjectName(QStringLiteral("befGeheZu"));
    m_befAbbrechen->setObjectName(QStringLiteral("befAbbrechen"));
    m_bezLoeschen->setObjectName(QStringLiteral("bezLöschen"));
    m_befLoeschen->setObjectName(QStringLiteral("BefLöschen"));
    m_befLoeschen->setToolTip(QStringLiteral("Gewähltes Lesezeichen löschen"));
    m_txtDatum->setObjectName(QStringLiteral("txtDatum"));
    m_txtDatum->setMaxLength(20);
    m_txtBem->setObjectName(QStringLiteral("txtBem"));
    m_txtBem->setMaxLength(LaengsteNotiz);
    m_befSetzen[0]->setObjectName(QStringLiteral("befSetzen_0"));
    m_befSetzen[0]->setToolTip(QStringLiteral("Lesezeichen neu erstellen"));
    m_befSetzen[1]->setObjectName(QStringLiteral("befSetzen_1"));
    m_befSetzen[1]->setToolTip(QStringLiteral("Gewähltes Lesezeichen ändern"));
    m_checkSortABC->setObjectName(QStringLiteral("CheckSortABC"));
    m_checkSortABC->setToolTip(QStringLiteral("Alphabetisch oder chronologisch sortieren"));
    m_zeit->setObjectName(QStringLiteral("Zeit"));
    m_befGeheZu->setDefault(true);

    // Aufbau: oben die Liste, darunter "gehe zu", "löschen" und die Ordnung, zuunterst "neu".
    auto* rahmen2 = new QGroupBox(QStringLiteral("gehe zu"), this);
    rahmen2->setObjectName(QStringLiteral("Rahmen2"));
    auto* r2 = new QHBoxLayout(rahmen2);
    r2->addWidget(m_bezGeheZu, 1);
    r2->addWidget(m_befGeheZu);
    r2->addWidget(m_befAbbrechen);
    auto* rahmen3 = new QGroupBox(QStringLiteral("löschen"), this);
    rahmen3->setObjectName(QStringLiteral("Rahmen3"));
    auto* r3 = new QHBoxLayout(rahmen3);
    r3->addWidget(m_bezLoeschen, 1);
    r3->addWidget(m_befLoeschen);
    auto* rahmen1 = new QGroupBox(QStringLiteral("neu"), this);
    rahmen1->setObjectName(QStringLiteral("Rahmen1"));
    auto* r1 = new QHBoxLayout(rahmen1);
    m_txtDatum->setFixedWidth(m_txtDatum->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    r1->addWidget(m_txtDatum);
    r1->addWidget(m_txtBem, 1);
    r1->addWidget(m_befSetzen[0]);
    r1->addWidget(m_befSetzen[1]);
    const int breite = m_bezGeheZu->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000"));
    m_bezGeheZu->setMinimumWidth(breite);
    m_bezLoeschen->setMinimumWidth(breite);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(rahmen2, 3);
    mitte->addWidget(rahmen3, 2);
    mitte->addWidget(m_checkSortABC, 0, Qt::AlignBottom);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(m_liste, 1);
    aufbau->addLayout(mitte);
    aufbau->addWidget(rahmen1);

    connect(m_liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { Liste_Click(); });
    connect(m_liste, &QListView::doubleClicked, this, [this] { befGeheZu_Click(); });
    connect(m_befGeheZu, &QPushButton::clicked, this, [this] { befGeheZu_Click(); });
    connect(m_befAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_befLoeschen, &QPushButton::clicked, this, [this] { befLoeschen_Click(); });
    connect(m_befSetzen[0], &QPushButton::clicked, this, [this] { befSetzen_Click(0); });
    connect(m_befSetzen[1], &QPushButton::clicked, this, [this] { befSetzen_Click(1); });
    connect(m_checkSortABC, &QCheckBox::clicked, this, [this] { CheckSortABC_Click(); });
    connect(m_zeit, &QTimer::timeout, this, [this] { Zeit_Timer(); });
    connect(m_txtBem, &QLineEdit::textChanged, this, [this] { Zeit_Timer(); });
    m_txtDatum->installEventFilter(this);

    Form_Load(tag, tagestext);
    m_zeit->start(333);
}

void LesezeichenFenster::Form_Load(const QDate& tag, const QString& tagestext)
{
    Platziere();
    OeffneDatei();

    // Gewählt: der erste Eintrag, dann der letzte, der das Datum des gezeigten Tages enthält.
    const QString datumText = DatumAlsText(tag);
    QString gewaehlterText;
    if (!m_eintraege.isEmpty()) {
        gewaehlterText = m_eintraege.first();
        for (qsizetype i = m_eintraege.size() - 1; i >= 0; --i)
            if (m_eintraege.at(i).contains(datumText)) {
                gewaehlterText = m_eintraege.at(i);
                break;
            }
    }
    m_checkSortABC->setChecked(Einstellungen::LesezeichenAlphabetisch.lies() != 0);
    zeigeListe(SortiereLesezeichen(m_eintraege, m_checkSortABC->isChecked(), gewaehlterText));

    // Vorschlag für ein neues Lesezeichen des gezeigten Tages.
    m_txtDatum->setText(datumText);
    m_txtBem->setText(NotizVorschlag(tagestext));
    Zeit_Timer();
}

// Liest die Datei; geht sie mit dem Lesekennwort nicht auf, wird einmal nach ihrem Kennwort
// gefragt. Aufgeben schließt nur die Frage.
void LesezeichenFenster::OeffneDatei()
{
    Sitzung& s = sitzung();
    const QString name = s.tagebuch.name;
    QByteArray schluessel = Schluessel(s.tagebuch.lesekennwort);
    m_stand = LeseLesezeichen(Datenordner(), name, schluessel);
    Vergiss(schluessel);
    if (m_stand.status == Lesezeichenstatus::Gesperrt) {
        Lesezeichenstand probe;
        Kennworteingabe eingabe(
            name,
            [&probe, &name](const QString& kennwort) {
                QByteArray k = Kennwortschluessel(kennwort, name);
                probe = LeseLesezeichen(Datenordner(), name, k);
                Vergiss(k);
                return probe.offen();
            },
            true);
        eingabe.ohneProgrammende();
        // Das Kennwort der Datei gilt nur für sie: Lesekennwort und Versuche bleiben, wie sie waren.
        const QString lesekennwort = s.tagebuch.lesekennwort;
        const int versuche = s.Kennwortversuche;
        s.Kennwortversuche = 0;
        const bool richtig = KennwortdialogFuer(parentWidget())(eingabe);
        s.tagebuch.lesekennwort = lesekennwort;
        s.tagebuch.name = name;
        s.Kennwortversuche = versuche;
        if (richtig && probe.offen())
            m_stand = probe;
    }
    if (!m_stand.offen()) {
        Ton(QStringLiteral("#SystemExclamation"));
        Frage(m_stand.meldung
                  + QStringLiteral("\n\nDie Lesezeichen werden nicht gezeigt, und die Datei bleibt unverändert."),
              Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Lesezeichen"));
        m_stand.liste.clear();
    } else if (m_stand.beschaedigt) {
        Ton(QStringLiteral("#SystemExclamation"));
        Frage(m_stand.meldung, Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Lesezeichen"));
    }
    m_eintraege = m_stand.liste;
}

// 85 % der Breite des Hauptfensters (wenigstens Mindestbreite), waagerecht darüber zentriert,
// die Unterkante 20 Pixel über der des Hauptfensters.
void LesezeichenFenster::Platziere()
{
    const QWidget* haupt = parentWidget() ? parentWidget()->window() : nullptr;
    const int hoehe = qMax(sizeHint().height(), 380);
    if (!haupt) {
        resize(qMax(Mindestbreite, 600), hoehe);
        return;
    }
    const QRect r = haupt->frameGeometry();
    const int breite = qMax(Mindestbreite, r.width() * 85 / 100);
    resize(breite, hoehe);
    move(r.x() + (r.width() - breite) / 2, qMax(r.y(), r.y() + r.height() - hoehe - 20));
}

bool LesezeichenFenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Beim Betreten des Datumsfelds ist sein ganzer Text markiert.
    if (objekt == m_txtDatum && ereignis->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_txtDatum, [feld = m_txtDatum] { feld->selectAll(); });
    return QDialog::eventFilter(objekt, ereignis);
}

int LesezeichenFenster::gewaehlt() const
{
    const QModelIndex i = m_liste->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void LesezeichenFenster::waehle(int zeile)
{
    if (zeile < 0 || zeile >= m_eintraege.size()) {
        m_liste->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex i = m_modell->index(zeile);
    m_liste->setCurrentIndex(i);
    m_liste->scrollTo(i);
    Liste_Click();   // auch, wenn die Zeile schon gewählt war
}

void LesezeichenFenster::zeigeListe(int waehlen)
{
    m_modell->setStringList(m_eintraege);
    waehle(waehlen);
}

bool LesezeichenFenster::aenderbar() const
{
    return m_stand.offen() && !sitzung().tagebuch.nurLesen;
}

void LesezeichenFenster::Liste_Click()
{
    const int zeile = gewaehlt();
    if (zeile < 0)
        return;
    const QString& e = m_eintraege.at(zeile);
    m_bezGeheZu->setText(e.left(10));
    m_bezLoeschen->setText(e.left(10));
    m_txtDatum->setText(e.left(10));
    m_txtBem->setText(NotizDesLesezeichens(e).left(LaengsteNotiz));
}

void LesezeichenFenster::befGeheZu_Click()
{
    if (!sitzung().tagebuch.nurLesen
        && !Einstellungen::LesezeichenAlphabetisch.schreibe(m_checkSortABC->isChecked() ? 1 : 0)) {
        Ton(QStringLiteral("#SystemExclamation"));
        Frage(QStringLiteral("Die Einstellung »Lesezeichen alphabetisch« ließ sich nicht speichern."), Knoepfe::Ok,
              Symbol::Ausruf, QStringLiteral("Lesezeichen"));
    }
    const QDate datum = DatumDesLesezeichens(m_bezGeheZu->text());
    hide();
    if (datum.isValid() && m_geheZu)
        m_geheZu(datum);
    accept();
}

void LesezeichenFenster::befLoeschen_Click()
{
    const int zeile = gewaehlt();
    if (!aenderbar() || zeile < 0)
        return;
    zeigeListe(EntferneLesezeichen(m_eintraege, zeile));
    Speichere();
    Zeit_Timer();
}

void LesezeichenFenster::befSetzen_Click(int index)
{
    if (!aenderbar() || (index == 1 && gewaehlt() < 0))
        return;
    const NeuesLesezeichen neu = BaueLesezeichen(m_txtDatum->text(), m_txtBem->text());
    if (!neu.ok()) {
        Ton(QStringLiteral("#SystemExclamation"));
        Frage(neu.meldung, Knoepfe::Ok, Symbol::Ausruf, QString());
        (neu.fehler == NeuesLesezeichen::Fehler::Datum ? m_txtDatum : m_txtBem)->setFocus();
        return;
    }
    zeigeListe(SetzeLesezeichen(m_eintraege, neu.eintrag, index == 0 ? -1 : gewaehlt(), m_checkSortABC->isChecked()));
    Speichere();
    Zeit_Timer();
}

void LesezeichenFenster::CheckSortABC_Click()
{
    const int zeile = gewaehlt();
    const QString gewaehlterText = zeile >= 0 ? m_eintraege.at(zeile) : QString();
    zeigeListe(SortiereLesezeichen(m_eintraege, m_checkSortABC->isChecked(), gewaehlterText));
}

void LesezeichenFenster::Zeit_Timer()
{
    const bool leer = m_eintraege.isEmpty();
    const bool frei = aenderbar();
    m_befLoeschen->setEnabled(frei && !leer);
    m_befSetzen[1]->setEnabled(frei && !leer);
    m_befSetzen[0]->setEnabled(frei && !m_txtBem->text().isEmpty());
    const QString text = leer ? QStringLiteral("&Zurück") : QStringLiteral("Gehe &zu");
    if (m_befGeheZu->text() != text)
        m_befGeheZu->setText(text);
    if (leer) {
        m_bezGeheZu->clear();
        m_bezLoeschen->clear();
    }
}

// Schreibt die Liste nach jeder Änderung; ein Schreibfehler geht an die Fehlerbehandlung
// (Wiederholen versucht es noch einmal). Im Nur-Lesen-Betrieb und bei einer nicht geöffneten
// Datei wird nie geschrieben.
bool LesezeichenFenster::Speichere()
{
    if (!aenderbar())
        return false;
    m_stand.liste = m_eintraege;
    for (;;) {
        Schreibergebnis e;
        {
            const Tagebuch& t = sitzung().tagebuch;
            const Schreibsperre sperre(Schreibsperre::Art::Speichern);
            if (t.schreibkennwort.isEmpty() && !t.ungeschuetztVerboten.isEmpty()) {
                e = {false, Fehlernummer::ZugriffVerweigert, t.ungeschuetztVerboten};
            } else if (!sperre.gehalten()) {
                e = {false, Fehlernummer::ZugriffVerweigert, sperre.meldung()};
            } else {
                QByteArray schluessel = Schluessel(t.schreibkennwort);
                e = SpeichereLesezeichen(m_stand, schluessel);
                Vergiss(schluessel);
            }
        }
        if (e.ok)
            return true;
        const Antwort a = Fehlerbehandlung(e.fehler ? e.fehler : Fehlernummer::ZugriffVerweigert,
                                           QStringLiteral("Die Lesezeichen wurden nicht gespeichert.\n") + e.meldung);
        if (a != Antwort::Wiederholen)
            return false;
    }
}

void ZeigeLesezeichen(const QDate& tag, const QString& tagestext, const std::function<void(const QDate&)>& geheZu,
                      QWidget* eltern)
{
    LesezeichenFenster fenster(tag, tagestext, geheZu, eltern);
    fenster.exec();
}

} // namespace Karnelio

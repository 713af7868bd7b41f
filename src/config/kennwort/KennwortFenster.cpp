#include "config/kennwort/KennwortFenster.h"

#include "basis/Dialoge.h"
#include "config/Fehler.h"
#include "config/Schrift.h"
#include "config/Sitzung.h"
#include "store/Geheimnis.h"
#include "store/Schutz.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Karnelio {

namespace {

// Kennwortfelder: höchstens 15 Zeichen, für jedes ein "*".
void MacheKennwortfeld(QLineEdit* feld)
{
    feld->setMaxLength(Feldlaenge);
    feld->setEchoMode(QLineEdit::Password);
    feld->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    feld->setContextMenuPolicy(Qt::NoContextMenu);   // kein Kopieren des Kennworts
}

// Betreten eines Feldes wählt seinen ganzen Text; Enter geht zum nächsten Feld, im letzten
// Feld (letztes) gilt es dem Standardknopf OK.
class Feldverhalten : public QObject {
public:
    Feldverhalten(QObject* eltern, const QLineEdit* letztes) : QObject(eltern), m_letztes(letztes) {}
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        if (!feld)
            return false;
        if (ereignis->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, feld, [feld] { feld->selectAll(); });
        } else if (ereignis->type() == QEvent::KeyPress && feld != m_letztes) {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
                QWidget* naechstes = feld->nextInFocusChain();
                while (naechstes && naechstes != feld
                       && (!(naechstes->focusPolicy() & Qt::TabFocus) || !naechstes->isEnabled()
                           || !naechstes->isVisible()))
                    naechstes = naechstes->nextInFocusChain();
                if (naechstes)
                    naechstes->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return false;
    }

private:
    const QLineEdit* m_letztes;
};

} // namespace

// ---------------------------------------------------------------- PaßwortEingabe

PasswortEingabe::PasswortEingabe(Kennworteingabe& logik, QWidget* eltern)
    : QDialog(eltern), m_logik(logik)
{
    setObjectName(QStringLiteral("PaßwortEingabe"));
    setWindowTitle(QStringLiteral("Kennwortabfrage"));
    setModal(true);

    m_bezKennwortHilfe = new QLabel(this);
    m_bezKennwortHilfe->setObjectName(QStringLiteral("bezKennwortHilfe"));
    m_bezKennwortHilfe->setWordWrap(true);
    m_bezKennwortHilfe->setMinimumWidth(300);
    m_txtPWin = new QLineEdit(this);
    m_txtPWin->setObjectName(QStringLiteral("TxtPWin"));
    MacheKennwortfeld(m_txtPWin);
    auto* befOk = new QPushButton(QStringLiteral("OK"), this);
    befOk->setObjectName(QStringLiteral("befOk"));
    befOk->setDefault(true);
    connect(befOk, &QPushButton::clicked, this, &PasswortEingabe::befOk_Click);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(m_bezKennwortHilfe);
    spalte->addWidget(m_txtPWin);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch(1);
    zeile->addWidget(befOk);
    spalte->addLayout(zeile);
}

void PasswortEingabe::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    m_txtPWin->clear();
    m_bezKennwortHilfe->setText(m_logik.hinweistext());
    m_txtPWin->setFocus();
    Ton(QStringLiteral("#SystemQuestion"));
}

void PasswortEingabe::befOk_Click()
{
    if (m_fertig)
        return;
    QString eingabe = m_txtPWin->text();
    m_txtPWin->clear();
    const VergissAmEnde vergissEingabe(eingabe);
    switch (m_logik.ok(eingabe)) {
    case Eingabeergebnis::Richtig:
        m_fertig = true;
        accept();
        break;
    case Eingabeergebnis::Falsch:
        m_txtPWin->setFocus();
        break;
    case Eingabeergebnis::Aufgegeben:
        m_fertig = true;
        m_aufgegeben = true;
        done(QDialog::Rejected);
        break;
    }
}

void PasswortEingabe::closeEvent(QCloseEvent* ereignis)
{
    if (!m_fertig) {
        ereignis->ignore();
        befOk_Click();
        return;
    }
    QDialog::closeEvent(ereignis);
}

// Escape ist "Abbrechen": kein Versuch, sondern Aufgeben (das Programm endet). Nur das Schließen
// über das Fenstermenü gilt als OK.
void PasswortEingabe::reject()
{
    if (m_fertig)
        return;
    m_fertig = true;
    m_aufgegeben = true;
    m_txtPWin->clear();
    m_logik.abbrechen();
    done(QDialog::Rejected);
}

Kennwortdialog KennwortdialogFuer(QWidget* eltern)
{
    QPointer<QWidget> zeiger(eltern);
    return [zeiger](Kennworteingabe& logik) {
        // Während der Abfrage keine Sanduhr.
        const bool sanduhr = QApplication::overrideCursor() != nullptr;
        if (sanduhr)
            QApplication::restoreOverrideCursor();
        PasswortEingabe dialog(logik, zeiger.data());
        dialog.exec();
        if (sanduhr)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        return !dialog.aufgegeben() && dialog.result() == QDialog::Accepted;
    };
}

// ---------------------------------------------------------------- PaßwortÄndern

PasswortAendern::PasswortAendern(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("PaßwortÄndern"));
    setModal(true);
    const QString name = sitzung().tagebuch.name;
    setWindowTitle(QStringLiteral("Kennwortschutz für ") + Anzeigename(name) + QStringLiteral(" ändern"));

    auto beschriftung = [this](const QString& objekt, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(objekt);
        l->setWordWrap(true);
        return l;
    };
    auto* bez1 = beschriftung(QStringLiteral("bezPW1"),
                              QStringLiteral("Bitte das neue Kennwort eingeben. Keine Eingabe, hebt den Schutz auf."));
    m_txtPW1 = new QLineEdit(this);
    m_txtPW1->setObjectName(QStringLiteral("TxtPW1"));
    MacheKennwortfeld(m_txtPW1);
    auto* bez2 = beschriftung(QStringLiteral("bezPW2"), QStringLiteral("Kennworteingabe wiederholen:"));
    m_txtPW2 = new QLineEdit(this);
    m_txtPW2->setObjectName(QStringLiteral("TxtPW2"));
    MacheKennwortfeld(m_txtPW2);
    auto* bez3 = beschriftung(QStringLiteral("bezHilfe"),
                              QStringLiteral("Sie können ein eigenen Hinweistext zur Kennwortabfrage festlegen. "
                                             "Dieser Text soll Ihnen helfen, dass Sie das Kennwort nicht vergessen."));
    m_txtKennwortHilfe = new QLineEdit(this);
    m_txtKennwortHilfe->setObjectName(QStringLiteral("txtKennwortHilfe"));
    m_txtKennwortHilfe->setMaxLength(150);
    m_txtKennwortHilfe->setText(Kennworthilfe(name));
    auto* vorsicht = beschriftung(QStringLiteral("bezVorsicht"),
                                  QStringLiteral("Vorsicht: Sollten Sie das Kennwort vergessen, so kann das Karnelio "
                                                 "nicht mehr gelesen werden. Beachten Sie, dass Groß- und "
                                                 "Kleinschreibung unterschieden wird."));
    vorsicht->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* verhalten = new Feldverhalten(this, m_txtKennwortHilfe);
    for (QLineEdit* feld : {m_txtPW1, m_txtPW2, m_txtKennwortHilfe})
        feld->installEventFilter(verhalten);

    m_bezHinweis = beschriftung(QStringLiteral("bezHinweis"), QStringLiteral("Texte werden mit neuem Kennwort versehen."));
    m_bezHinweis->hide();
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->hide();

    m_befOk = new QPushButton(QStringLiteral("OK"), this);
    m_befOk->setObjectName(QStringLiteral("befOk"));
    m_befOk->setAutoDefault(false);
    m_befOk->setDefault(true);
    m_befAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    m_befAbbrechen->setObjectName(QStringLiteral("befAbbrechen"));
    m_befAbbrechen->setAutoDefault(false);
    connect(m_befOk, &QPushButton::clicked, this, &PasswortAendern::befOk_Click);
    connect(m_befAbbrechen, &QPushButton::clicked, this, &PasswortAendern::reject);

    // Gleichmäßige Abstände: je Beschriftung und Feld eine enge Gruppe, zwischen den Gruppen
    // derselbe größere Abstand.
    auto* spalte = new QVBoxLayout(this);
    spalte->setSpacing(12);
    const auto gruppe = [spalte](std::initializer_list<QWidget*> teile) {
        auto* g = new QVBoxLayout;
        g->setSpacing(4);
        for (QWidget* w : teile)
            g->addWidget(w);
        spalte->addLayout(g);
    };
    gruppe({bez1, m_txtPW1});
    gruppe({bez2, m_txtPW2});
    gruppe({bez3, m_txtKennwortHilfe});
    gruppe({vorsicht});
    gruppe({m_bezHinweis, m_progressBar});
    spalte->addStretch(1);   // übriger Platz unten, nicht zwischen den Gruppen
    auto* zeile = new QHBoxLayout;
    zeile->addStretch(1);
    zeile->addWidget(m_befOk);
    zeile->addWidget(m_befAbbrechen);
    spalte->addLayout(zeile);
    setMinimumWidth(420);
    BreiteNachTitel(this);
    // Umbrechende Beschriftungen: so hoch, wie die Breite es verlangt, nicht mehr.
    const int breite = std::max(minimumWidth(), sizeHint().width());
    resize(breite, layout()->totalHeightForWidth(breite));
    m_txtPW1->setFocus();
}

void PasswortAendern::befOk_Click()
{
    if (m_schreibt)
        return;
    QString kennwort1 = m_txtPW1->text();
    QString kennwort2 = m_txtPW2->text();
    const VergissAmEnde vergiss1(kennwort1), vergiss2(kennwort2);
    SpeichereKennworthilfe(m_txtKennwortHilfe->text());
    switch (PruefeKennwortaenderung(kennwort1, kennwort2)) {
    case Aenderungsschritt::BleibtOffen:
        m_txtPW1->setFocus();
        return;
    case Aenderungsschritt::Schliessen:
        m_txtPW1->clear();
        m_txtPW2->clear();
        accept();
        return;
    case Aenderungsschritt::Umschluesseln:
        break;
    }

    m_schreibt = true;
    m_txtPW1->clear();
    m_txtPW2->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{m_txtPW1, m_txtPW2, m_txtKennwortHilfe, m_befOk, m_befAbbrechen})
        w->setEnabled(false);
    m_bezHinweis->show();
    m_progressBar->setValue(0);
    m_progressBar->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // Fenster bleiben bedienbar, aber nicht nach jedem Tag: höchstens alle 50 ms.
    QElapsedTimer seitAnzeige;
    seitAnzeige.start();
    const Umschluesselung r = Umschluesseln(
        kennwort1,
        [this, &seitAnzeige](int prozent) {
            m_progressBar->setValue(prozent);
            if (seitAnzeige.elapsed() >= 50) {
                QCoreApplication::processEvents();
                seitAnzeige.restart();
            }
            return true;
        },
        KennwortdialogFuer(this));

    QApplication::restoreOverrideCursor();
    m_progressBar->hide();
    m_bezHinweis->hide();
    m_schreibt = false;
    m_programmEnde = r.programmEnde;
    if (!r.meldung.isEmpty()) {
        Ton(QStringLiteral("#SystemExclamation"));
        Frage(r.meldung, Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Kennwortschutz"));
    }
    accept();
}

void PasswortAendern::closeEvent(QCloseEvent* ereignis)
{
    if (m_schreibt) {
        ereignis->ignore();
        return;
    }
    QDialog::closeEvent(ereignis);
}

void PasswortAendern::reject()
{
    if (!m_schreibt)
        QDialog::reject();
}

bool ZeigeKennwortschutz(QWidget* eltern)
{
    if (sitzung().tagebuch.nurLesen || !KennwortschutzMoeglich())
        return true;
    PasswortAendern dialog(eltern);
    dialog.exec();
    return !dialog.programmEnde();
}

bool KennwortpruefungMitFenster(QWidget* eltern)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool weiter = Kennwortpruefung(KennwortdialogFuer(eltern));
    QApplication::restoreOverrideCursor();
    return weiter;
}

Kennwortfrage KennwortfrageMitFenster(QWidget* eltern, std::function<void()> beendeProgramm)
{
    QPointer<QWidget> zeiger(eltern);
    return [zeiger, beendeProgramm](const QString& dateiname) {
        const Eingabeergebnis e = KennwortFuerTag(dateiname, KennwortdialogFuer(zeiger.data()));
        if (e == Eingabeergebnis::Aufgegeben && beendeProgramm)
            beendeProgramm();
        return e == Eingabeergebnis::Richtig;
    };
}

} // namespace Karnelio

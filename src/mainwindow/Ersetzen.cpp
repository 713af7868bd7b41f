#include "mainwindow/Ersetzen.h"

#include "basis/Dialoge.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "mainwindow/Main.h"
#include "mainwindow/Suchen.h"
#include "tools/Suche.h"
#include "tools/Suchlauf.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace Karnelio {

namespace {

constexpr int Hoechstlaenge = 128;

void Markiere(QPlainTextEdit* feld, int anfang, int laenge)
{
    QTextCursor c = feld->textCursor();
    const int ende = int(feld->document()->characterCount()) - 1;
    c.setPosition(qBound(0, anfang, ende));
    c.setPosition(qBound(0, anfang + laenge, ende), QTextCursor::KeepAnchor);
    feld->setTextCursor(c);
    feld->ensureCursorVisible();
}

} // namespace

Ersetzen::Ersetzen(Main& main)
    : QDialog(&main)
    , m_main(main)
    , m_txt1(new QLineEdit(this))
    , m_txt2(new QLineEdit(this))
    , m_text(new QPlainTextEdit(this))
    , m_befSuche(new QPushButton(QStringLiteral("&Suche weiter"), this))
    , m_befErsetzen(new QPushButton(QStringLiteral("&Ersetzen"), this))
    , m_befAbbruch(new QPushButton(QStringLiteral("Zu&rück"), this))
    , m_balken(new QProgressBar(this))
    , m_zeit(new QTimer(this))
{
    setObjectName(QStringLiteral("Ersetzen"));
    setWindowTitle(QStringLiteral("Text ersetzen"));
    setModal(true);
    auto* bez1 = new QLabel(QStringLiteral("Suchen nach..."), this);
    auto* bez2 = new QLabel(QStringLiteral("Ersetzen durch..."), this);
    auto* bez3 = new QLabel(QStringLiteral("Vorschau"), this);
    bez1->setObjectName(QStringLiteral("Bezeichnung1"));
    bez2->setObjectName(QStringLiteral("Bezeichnung2"));
    bez3->setObjectName(QStringLiteral("Bezeichnung3"));
    bez1->setBuddy(m_txt1);
    bez2->setBuddy(m_txt2);
    m_txt1->setObjectName(QStringLiteral("Txt1"));
    m_txt2->setObjectName(QStringLiteral("Txt2"));
    m_txt1->setMaxLength(Hoechstlaenge);
    m_txt2->setMaxLength(Hoechstlaenge);
    m_text->setObjectName(QStringLiteral("text"));
    // Die Vorschau zeigt nur: markieren ja, ändern nein.
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setTabChangesFocus(true);
    m_befSuche->setObjectName(QStringLiteral("BefSuche"));
    m_befErsetzen->setObjectName(QStringLiteral("BefErsetzen"));
    m_befAbbruch->setObjectName(QStringLiteral("BefAbbruch"));
    m_balken->setObjectName(QStringLiteral("ProgressBar"));
    m_balken->setRange(0, 100);
    m_balken->setTextVisible(false);
    m_balken->hide();
    m_zeit->setObjectName(QStringLiteral("Zeit"));
    m_zeit->setInterval(500);
    m_befErsetzen->setEnabled(false);
    m_befSuche->setEnabled(false);

    auto* felder = new QGridLayout;
    felder->addWidget(bez1, 0, 0);
    felder->addWidget(m_txt1, 0, 1);
    felder->addWidget(bez2, 1, 0);
    felder->addWidget(m_txt2, 1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_balken, 1);
    knoepfe->addStretch();
    knoepfe->addWidget(m_befSuche);
    knoepfe->addWidget(m_befErsetzen);
    knoepfe->addWidget(m_befAbbruch);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(felder);
    aufbau->addWidget(bez3);
    aufbau->addWidget(m_text, 1);
    aufbau->addLayout(knoepfe);
    resize(520, 380);

    m_txt1->installEventFilter(this);
    m_txt2->installEventFilter(this);
    m_text->installEventFilter(this);
    connect(m_befSuche, &QPushButton::clicked, this, [this] { BefSuche_Click(); });
    connect(m_befErsetzen, &QPushButton::clicked, this, [this] { BefErsetzen_Click(); });
    connect(m_befAbbruch, &QPushButton::clicked, this, [this] { BefAbbruch_Click(); });
    connect(m_zeit, &QTimer::timeout, this, [this] { Zeit_Timer(); });
    // Sofort freigeben, nicht erst beim nächsten Takt.
    connect(m_txt1, &QLineEdit::textChanged, this, [this] { Zeit_Timer(); });
    connect(m_txt2, &QLineEdit::textChanged, this, [this] { Zeit_Timer(); });
}

QPlainTextEdit* Ersetzen::Haupttext() const
{
    return m_main.findChild<QPlainTextEdit*>(QStringLiteral("text"));
}

bool Ersetzen::DarfErsetzen() const
{
    const QPlainTextEdit* t = Haupttext();
    return t && !t->isReadOnly() && !sitzung().tagebuch.nurLesen && !m_main.Ansicht().gesperrt();
}

void Ersetzen::Form_Load()
{
    m_main.Ansicht().erstelleTagesliste(true);
    Zeit_Timer();
}

void Ersetzen::Zeit_Timer()
{
    if (m_laeuft)
        return;
    m_befSuche->setEnabled(ErsetzenErlaubt(m_txt1->text(), m_txt2->text()));
}

void Ersetzen::BefSuche_Click()
{
    if (m_laeuft || !ErsetzenErlaubt(m_txt1->text(), m_txt2->text()))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_befSuche->setEnabled(false);
    m_befErsetzen->setEnabled(false);
    m_befAbbruch->setText(QStringLiteral("Abb&rechen"));
    m_balken->setValue(0);
    m_balken->show();
    m_laeuft = true;
    const QString s = m_txt1->text();
    const Suchtabelle tabelle = LeseSuchtext(s, Suchart::Genau);

    Suchlauf lauf(AuftragAusHauptfenster(m_main, tabelle, 1, BereichGesamt()));
    m_lauf = &lauf;
    const QPointer<Ersetzen> noch(this);
    const Suchergebnis e = LaufeImHintergrund(lauf, [this](int p) { m_balken->setValue(p); });
    if (!noch)
        return;   // das Fenster ist während der Suche mit dem Hauptfenster verschwunden
    m_lauf = nullptr;
    Fundstelle stelle;
    if (e.treffer)
        stelle = ZeigeTreffer(m_main, *e.treffer, tabelle, true);

    m_befSuche->setEnabled(true);
    m_befAbbruch->setEnabled(true);
    m_befAbbruch->setText(QStringLiteral("Zu&rück"));
    m_balken->hide();
    QApplication::restoreOverrideCursor();
    if (!e.treffer && !e.abgebrochen) {
        Ton(QStringLiteral("#SystemExclamation"));
        dialoge().zeige(Meldung{QStringLiteral("Karnelio, Text ersetzen"), e.meldung(), Knoepfe::Ok, Symbol::Ausruf});
        m_befErsetzen->setEnabled(false);
        m_text->clear();
    } else if (stelle) {
        m_befErsetzen->setEnabled(DarfErsetzen());
        QPlainTextEdit* haupt = Haupttext();
        Markiere(haupt, stelle.position - 1, int(s.size()));
        m_text->setPlainText(haupt->toPlainText());
        Markiere(m_text, stelle.position - 1, int(s.size()));
        m_text->setFocus();
    }
    m_laeuft = false;
}

void Ersetzen::BefErsetzen_Click()
{
    m_befErsetzen->setEnabled(false);
    QPlainTextEdit* haupt = Haupttext();
    if (!haupt || !DarfErsetzen())
        return;
    QTextCursor c = haupt->textCursor();
    // Nur das eben gefundene Vorkommen; stimmt die Markierung nicht mehr, wird nichts ersetzt.
    if (c.selectedText() != m_txt1->text())
        return;
    const int q = c.selectionStart();
    const QString r = m_txt2->text();
    c.insertText(r);   // wie eine Eingabe: das Hauptfenster merkt die Änderung
    Markiere(haupt, q, int(r.size()));
    m_befSuche->setFocus();
    BefSuche_Click();
}

void Ersetzen::BefAbbruch_Click()
{
    if (m_laeuft) {
        if (m_lauf)
            m_lauf->abbrechen();
        m_befAbbruch->setEnabled(false);
        return;
    }
    m_zeit->stop();
    hide();
}

void Ersetzen::closeEvent(QCloseEvent* ereignis)
{
    ereignis->ignore();
    BefAbbruch_Click();
}

void Ersetzen::reject()
{
    BefAbbruch_Click();
}

bool Ersetzen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if ((objekt == m_txt1 || objekt == m_txt2) && ereignis->type() == QEvent::FocusIn) {
        // Beim Betreten ist der ganze Text markiert (nach dem Mausklick, der sonst aufhebt).
        auto* feld = static_cast<QLineEdit*>(objekt);
        QTimer::singleShot(0, feld, [feld] { feld->selectAll(); });
    } else if (objekt == m_text && ereignis->type() == QEvent::KeyPress) {
        // Die Vorschau nimmt keine Taste an; nur der Wechsel zum nächsten Feld bleibt.
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste != Qt::Key_Tab && taste != Qt::Key_Backtab)
            return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void Ersetzen::zeigeModal()
{
    m_zeit->start();
    Zeit_Timer();
    const QPointer<Ersetzen> noch(this);
    exec();
    if (noch)
        m_zeit->stop();
}

void ZeigeErsetzen(Main& main)
{
    main.SichereTag();
    auto* e = main.findChild<Ersetzen*>(QStringLiteral("Ersetzen"), Qt::FindDirectChildrenOnly);
    if (!e) {
        e = new Ersetzen(main);
        e->Form_Load();
    }
    e->zeigeModal();
}

} // namespace Karnelio

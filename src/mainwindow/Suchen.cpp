#include "mainwindow/Suchen.h"

#include "basis/Dialoge.h"
#include "basis/Ordner.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "mainwindow/Main.h"
#include "store/Schutz.h"
#include "store/Tagesindex.h"
#include "tools/Stichwoerter.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <thread>

namespace Karnelio {

Suchauftrag AuftragAusHauptfenster(Main& main, const Suchtabelle& tabelle, int richtung,
                                   const Suchbereich& bereich)
{
    main.Ansicht().erstelleTagesliste(true);
    const auto* text = main.findChild<QPlainTextEdit*>(QStringLiteral("text"));
    Suchauftrag a;
    a.datenordner = Datenordner();
    a.name = sitzung().tagebuch.name;
    a.schluessel = Kennwortschluessel(sitzung().tagebuch.lesekennwort, a.name);
    a.tage = tagesindex().tage();
    a.tabelle = tabelle;
    a.bereich = bereich;
    a.richtung = richtung;
    if (main.GezeigtesDatum().isValid() && text) {
        a.gezeigterTag = Tagesschluessel(main.GezeigtesDatum());
        a.gezeigterText = text->toPlainText();
        a.selStart = text->textCursor().selectionStart();
    }
    return a;
}

Suchergebnis LaufeImHintergrund(Suchlauf& lauf, const std::function<void(int)>& fortschritt)
{
    std::atomic<int> prozent{0};
    lauf.fortschritt = [&prozent](int p) { prozent.store(p); };
    QEventLoop schleife;
    Suchergebnis ergebnis;
    std::thread arbeiter([&] {
        ergebnis = lauf.suche();
        // Kommt in der Schleife an, auch wenn sie noch nicht läuft.
        QMetaObject::invokeMethod(&schleife, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer takt;
    takt.setInterval(50);
    QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
        if (fortschritt)
            fortschritt(prozent.load());
    });
    takt.start();
    schleife.exec();
    arbeiter.join();
    lauf.fortschritt = {};
    return ergebnis;
}

Fundstelle ZeigeTreffer(Main& main, const Suchtreffer& treffer, const Suchtabelle& tabelle, bool vorwaerts)
{
    const QDate tag = DatumAusSchluessel(treffer.tag);
    if (tag != main.GezeigtesDatum()) {
        main.SetzeDatum(tag);
        if (main.GezeigtesDatum() != tag)
            return {};   // der bisherige Tag ließ sich nicht verlassen
    }
    auto* text = main.findChild<QPlainTextEdit*>(QStringLiteral("text"));
    if (!text)
        return {};
    // Im Textfeld stehen die Zeilenenden anders als in der Datei: die Stelle dort neu finden.
    const QString inhalt = text->toPlainText();
    if (inhalt == treffer.text)
        return treffer.stelle;
    return vorwaerts ? SucheInText(tabelle, 1, inhalt) : SucheRueckwaerts(tabelle, int(inhalt.size()), inhalt);
}

namespace {

QRadioButton* Option(QWidget* eltern, QButtonGroup* gruppe, const QString& name, int nr, const QString& text)
{
    auto* knopf = new QRadioButton(text, eltern);
    knopf->setObjectName(QStringLiteral("%1_%2").arg(name).arg(nr));
    gruppe->addButton(knopf, nr);
    return knopf;
}

} // namespace

Suchen::Suchen(Main& main)
    : QDialog(&main)
    , m_main(main)
    , m_rahmTxt(new QGroupBox(QStringLiteral("Suchtext(e)"), this))
    , m_text(new QPlainTextEdit(m_rahmTxt))
    , m_rahmTyp(new QGroupBox(QStringLiteral("Suchtyp"), this))
    , m_typ(new QButtonGroup(this))
    , m_rahmRicht(new QGroupBox(QStringLiteral("Suchrichtung"), this))
    , m_richtung(new QButtonGroup(this))
    , m_rahmStich(new QGroupBox(QStringLiteral("Stichwörter"), this))
    , m_liste(new QListWidget(m_rahmStich))
    , m_befSuche(new QPushButton(QStringLiteral("&Suchen"), this))
    , m_befAbbruch(new QPushButton(QStringLiteral("Zu&rück"), this))
    , m_balken(new QProgressBar(this))
    , m_zeit(new QTimer(this))
{
    setObjectName(QStringLiteral("Suchen"));
    setModal(true);
    m_rahmTxt->setObjectName(QStringLiteral("RahmTxt"));
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setTabChangesFocus(true);
    m_rahmTyp->setObjectName(QStringLiteral("RahmTyp"));
    m_rahmRicht->setObjectName(QStringLiteral("RahmRicht"));
    m_rahmStich->setObjectName(QStringLiteral("RahmStich"));
    m_liste->setObjectName(QStringLiteral("Liste"));
    m_befSuche->setObjectName(QStringLiteral("BefSuche"));
    m_befAbbruch->setObjectName(QStringLiteral("BefAbbruch"));
    m_balken->setObjectName(QStringLiteral("ProgressBar"));
    m_balken->setRange(0, 100);
    m_balken->setTextVisible(false);
    m_balken->hide();
    m_zeit->setObjectName(QStringLiteral("Zeit"));
    m_zeit->setInterval(500);
    m_befSuche->setDefault(true);

    auto* txt = new QVBoxLayout(m_rahmTxt);
    txt->addWidget(m_text);
    auto* typ = new QVBoxLayout(m_rahmTyp);
    typ->addWidget(Option(m_rahmTyp, m_typ, QStringLiteral("optSuchTyp"), 0, QStringLiteral("str&eng")));
    typ->addWidget(Option(m_rahmTyp, m_typ, QStringLiteral("optSuchTyp"), 1, QStringLiteral("&phonetisch")));
    typ->addWidget(Option(m_rahmTyp, m_typ, QStringLiteral("optSuchTyp"), 2, QStringLiteral("&fuzzy")));
    m_typ->button(0)->setChecked(true);
    auto* richt = new QVBoxLayout(m_rahmRicht);
    richt->addWidget(Option(m_rahmRicht, m_richtung, QStringLiteral("OptRichtung"), 0, QStringLiteral("rückwärts")));
    richt->addWidget(Option(m_rahmRicht, m_richtung, QStringLiteral("OptRichtung"), 1, QStringLiteral("vorwärts")));
    richt->addStretch();
    m_richtung->button(0)->setChecked(true);
    auto* stich = new QVBoxLayout(m_rahmStich);
    stich->addWidget(m_liste);

    // Bereichsmenü.
    auto* leiste = new QMenuBar(this);
    QMenu* bereich = leiste->addMenu(QStringLiteral("&Bereich"));
    bereich->setObjectName(QStringLiteral("mnuBereich"));
    QAction* gesamt = bereich->addAction(QStringLiteral("&Gesamt"));
    gesamt->setObjectName(QStringLiteral("mnuBereichGesamt"));
    connect(gesamt, &QAction::triggered, this, [this] { mnuBereichGesamt_Click(); });
    QMenu* jahrzehnt = bereich->addMenu(QStringLiteral("&Jahrzehnt"));
    jahrzehnt->setObjectName(QStringLiteral("mnuBereichJzntX"));
    for (int i = 0; i < 7; ++i) {
        m_jahrzehnt[i] = jahrzehnt->addAction(QString());
        m_jahrzehnt[i]->setObjectName(QStringLiteral("mnuBereichJznt_%1").arg(i));
        connect(m_jahrzehnt[i], &QAction::triggered, this, [this, i] { mnuBereichJznt_Click(i); });
    }
    QMenu* letzte = bereich->addMenu(QStringLiteral("&Letzten / letztes "));
    letzte->setObjectName(QStringLiteral("mnuBereichLastX"));
    for (int i = 0; i < 3; ++i) {
        QAction* a = letzte->addAction(LetzteBeschriftung(i));
        a->setObjectName(QStringLiteral("mnuBereichLast_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { mnuBereichLast_Click(i); });
    }

    auto* links = new QVBoxLayout;
    links->addWidget(m_rahmTxt, 1);
    auto* optionen = new QHBoxLayout;
    optionen->addWidget(m_rahmTyp);
    optionen->addWidget(m_rahmRicht);
    links->addLayout(optionen);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links, 3);
    oben->addWidget(m_rahmStich, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_balken, 1);
    knoepfe->addStretch();
    knoepfe->addWidget(m_befSuche);
    knoepfe->addWidget(m_befAbbruch);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setMenuBar(leiste);
    aufbau->addLayout(oben, 1);
    aufbau->addLayout(knoepfe);
    resize(560, 330);

    connect(m_befSuche, &QPushButton::clicked, this, [this] { BefSuche_Click(); });
    connect(m_befAbbruch, &QPushButton::clicked, this, [this] { BefAbbruch_Click(); });
    connect(m_liste, &QListWidget::itemClicked, this, [this] { Liste_Click(); });
    connect(m_liste, &QListWidget::itemActivated, this, [this] { Liste_Click(); });
    connect(m_zeit, &QTimer::timeout, this, [this] { Zeit_Timer(); });
}

Suchen::~Suchen() = default;

void Suchen::Form_Load()
{
    // Unten rechts auf dem Bildschirm (50 Twips sind etwa 3 Pixel).
    if (const QScreen* schirm = m_main.screen()) {
        const QRect r = schirm->availableGeometry();
        const QSize g = frameGeometry().size().expandedTo(size());
        move(r.right() - g.width() - 3, r.bottom() - g.height() - 3);
    }
    m_liste->clear();
    m_liste->addItems(LeseListe(Programmordner()).liste);
    const QDate heute = Heute();
    for (int i = 0; i < 7; ++i)
        m_jahrzehnt[i]->setText(JahrzehntBeschriftung(heute, i));
    mnuBereichGesamt_Click();
    Zeit_Timer();
}

void Suchen::Zeit_Timer()
{
    if (m_laeuft)
        return;
    m_befSuche->setEnabled(!m_text->toPlainText().isEmpty());
    if (SuchWeiterStufe == 1 && m_befSuche->isEnabled() && isVisible()) {
        SuchWeiterStufe = 2;
        BefSuche_Click();
    }
}

void Suchen::SetzeLaufend(bool laeuft)
{
    m_befSuche->setEnabled(!laeuft);
    m_rahmRicht->setEnabled(!laeuft);
    m_rahmTyp->setEnabled(!laeuft);
    m_rahmStich->setEnabled(!laeuft);
    m_rahmTxt->setEnabled(!laeuft);
    m_befAbbruch->setEnabled(true);
    m_befAbbruch->setText(laeuft ? QStringLiteral("Abb&rechen") : QStringLiteral("Zu&rück"));
    m_balken->setValue(0);
    m_balken->setVisible(laeuft);
    if (laeuft) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
        m_text->setFocus();
    }
}

void Suchen::BefSuche_Click()
{
    if (m_laeuft || m_text->toPlainText().isEmpty())
        return;
    m_laeuft = true;
    const int typ = m_typ->checkedId();
    const Suchart art = typ == 1 ? Suchart::Phonetisch : typ == 2 ? Suchart::Fuzzy : Suchart::Streng;
    const Suchtabelle tabelle = LeseSuchtext(m_text->toPlainText(), art);
    const bool vorwaerts = m_richtung->checkedId() == 1;
    SetzeLaufend(true);

    Suchlauf lauf(AuftragAusHauptfenster(m_main, tabelle, vorwaerts ? 1 : -1, m_bereich));
    m_lauf = &lauf;
    const QPointer<Suchen> noch(this);
    const Suchergebnis e = LaufeImHintergrund(lauf, [this](int p) { m_balken->setValue(p); });
    if (!noch)
        return;   // das Fenster ist während der Suche mit dem Hauptfenster verschwunden
    m_lauf = nullptr;

    Fundstelle stelle;
    if (e.treffer)
        stelle = ZeigeTreffer(m_main, *e.treffer, tabelle, vorwaerts);
    SetzeLaufend(false);
    if (!e.treffer && !e.abgebrochen && !e.keineTage) {
        Ton(QStringLiteral("#SystemExclamation"));
        dialoge().zeige(Meldung{QStringLiteral("Karnelio, Text suchen"), e.meldung(), Knoepfe::Ok, Symbol::Ausruf});
    }
    if (stelle) {
        // Der Cursor steht vor dem Treffer, ohne Markierung.
        if (auto* text = m_main.findChild<QPlainTextEdit*>(QStringLiteral("text"))) {
            QTextCursor c = text->textCursor();
            c.setPosition(qMin(stelle.position - 1, int(text->document()->characterCount()) - 1));
            text->setTextCursor(c);
            text->ensureCursorVisible();
        }
    }
    m_laeuft = false;
    if (SuchWeiterStufe == 2 && e.treffer) {
        SuchWeiterStufe = 0;
        BefAbbruch_Click();
    }
}

void Suchen::BefAbbruch_Click()
{
    if (m_laeuft) {
        if (m_lauf)
            m_lauf->abbrechen();
        m_befAbbruch->setEnabled(false);
        return;
    }
    m_zeit->stop();
    m_text->setFocus();
    hide();
}

void Suchen::closeEvent(QCloseEvent* ereignis)
{
    ereignis->ignore();
    BefAbbruch_Click();
}

void Suchen::reject()
{
    BefAbbruch_Click();
}

void Suchen::Liste_Click()
{
    const QListWidgetItem* eintrag = m_liste->currentItem();
    if (!eintrag)
        return;
    m_text->textCursor().insertText(QLatin1Char(' ') + eintrag->text() + QLatin1Char(' '));
    m_text->setFocus();
}

void Suchen::ZeigeBereich()
{
    setWindowTitle(Karnelio::ZeigeBereich(m_bereich));
}

void Suchen::mnuBereichGesamt_Click()
{
    m_bereich = BereichGesamt();
    ZeigeBereich();
}

void Suchen::mnuBereichJznt_Click(int i)
{
    m_bereich = BereichJahrzehnt(Heute(), i);
    ZeigeBereich();
}

void Suchen::mnuBereichLast_Click(int i)
{
    m_bereich = BereichLetzte(Heute(), i);
    ZeigeBereich();
}

void Suchen::zeigeModal(int stufe)
{
    SuchWeiterStufe = stufe;
    m_zeit->start();
    // "Nächsten Text suchen" mit Suchtext sucht gleich, nicht erst nach dem ersten Takt.
    if (stufe == 1)
        QTimer::singleShot(0, this, [this] { Zeit_Timer(); });
    const QPointer<Suchen> noch(this);
    exec();
    if (noch)
        m_zeit->stop();
}

void ZeigeSuchen(Main& main, int stufe)
{
    main.SichereTag();
    auto* s = main.findChild<Suchen*>(QStringLiteral("Suchen"), Qt::FindDirectChildrenOnly);
    if (!s) {
        s = new Suchen(main);
        s->Form_Load();
    }
    s->zeigeModal(stufe);
}

void VergissSuchen(QWidget& main)
{
    if (auto* s = main.findChild<Suchen*>(QStringLiteral("Suchen"), Qt::FindDirectChildrenOnly)) {
        s->setObjectName(QString());   // ZeigeSuchen findet ihn nicht mehr
        s->deleteLater();
    }
}

} // namespace Karnelio

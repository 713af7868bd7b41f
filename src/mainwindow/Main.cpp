#include "mainwindow/Main.h"
#include "basis/Texthelfer.h"

#include "mainwindow/Menues.h"
#include "mainwindow/Rechtschreibmarker.h"
#include "mainwindow/Setup.h"

#include "basis/Datum.h"
#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Schrift.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "config/Textverarbeitung.h"
#include "config/hilfe/Hilfe.h"
#include "config/kennwort/KennwortFenster.h"
#include "config/oeffnen/Oeffnen.h"
#include "config/start/Start.h"
#include "store/Geheimnis.h"
#include "store/Schutz.h"
#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"
#include "store/Umschluesseln.h"
#include "tools/Stimmung.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

namespace Karnelio {

namespace {

// Sanduhr für die Dauer eines Blocks.
struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

struct Knopf {
    int index;
    const char* beschriftung;
    const char* tipp;
};

// Die Knöpfe zum Blättern; Index 3 gibt es nicht.
const Knopf Blaetterknoepfe[] = {
    {8, "<<<", "Voriger Eintrag (F5)"},
    {6, "< Jahr", "Ein Jahr zurück (Umschalt+F7)"},
    {4, "< Monat", "Einen Monat zurück"},
    {0, "< Tag", "Einen Tag zurück (F7)"},
    {2, "Heute", "Zum heutigen Tag"},
    {1, "Tag >", "Einen Tag vor (F8)"},
    {5, "Monat >", "Einen Monat vor"},
    {7, "Jahr >", "Ein Jahr vor (Umschalt+F8)"},
    {9, ">>>", "Nächster Eintrag (F6)"},
};

} // namespace

void EndeNurAusdruecklich()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

Main::Main(QWidget* eltern)
    : QMainWindow(eltern)
{
    setObjectName(QStringLiteral("Main"));
    beenden = [](int code) { QCoreApplication::exit(code); };
    BaueFenster();
    BaueBefehle();
    BaueStatuszeile();
    connect(m_ansicht, &Tagesansicht::status, this, &Main::ZeigeStatus);
    connect(m_ansicht, &Tagesansicht::geaendertGewechselt, this, &Main::ZeigeUngesichert);
    connect(m_ansicht, &Tagesansicht::datumGewechselt, this,
            [this](const QDate& datum) { m_bezDatum->setText(DatumAlsText(datum)); });
    // Ein Tag mit anderem Kennwort fragt nach seinem; wer aufgibt, beendet das Programm.
    m_ansicht->setzeKennwortfrage(KennwortfrageMitFenster(this, [this] { BeendeSofort(); }));
    Form_Load();
}

Main::~Main()
{
    // Programmende: keine Kennwörter und Schlüssel bleiben im Speicher.
    Sitzung& s = sitzung();
    Vergiss(s.tagebuch.lesekennwort);
    Vergiss(s.tagebuch.schreibkennwort);
    Vergiss(s.ListeKW);
    VergissKennwortschluessel();
}

// ---------------------------------------------------------------------------------------
// Aufbau

void Main::BaueFenster()
{
    setWindowTitle(QStringLiteral("Karnelio"));
    resize(960, 680);

    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Mitte"));
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(12, 10, 12, 6);
    spalte->setSpacing(8);

    // Kopfzeile: Datum, Wochentag, Abstand zu heute und zum Bezugsdatum.
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(10);
    m_bezWochentag = new QLabel(mitte);
    m_bezWochentag->setObjectName(QStringLiteral("BezWochentag"));
    m_bezDatum = new QLabel(QStringLiteral("00.00.0000"), mitte);
    m_bezDatum->setObjectName(QStringLiteral("BezDatum"));
    m_bezDatum->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont gross = font();
    gross.setPointSizeF(gross.pointSizeF() * 1.7);
    gross.setBold(true);
    m_bezDatum->setFont(gross);
    m_bezWochentag->setFont(gross);
    // Breite des breitesten Kürzels, damit das Datum beim Blättern nicht springt.
    int kuerzelbreite = 0;
    for (const char* k : {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"})
        kuerzelbreite = qMax(kuerzelbreite, QFontMetrics(gross).horizontalAdvance(QString::fromLatin1(k)));
    m_bezWochentag->setMinimumWidth(kuerzelbreite);
    m_bezWieLange = new QLabel(mitte);
    m_bezWieLange->setObjectName(QStringLiteral("BezWieLange"));
    m_bezWieLange2 = new QLabel(mitte);
    m_bezWieLange2->setObjectName(QStringLiteral("BezWieLange2"));
    QFont mittel = font();
    mittel.setPointSizeF(mittel.pointSizeF() * 1.15);
    m_bezWieLange->setFont(mittel);
    m_bezWieLange2->setFont(mittel);
    // Die Abstandstexte etwas zurückgenommen: Mischfarbe aus Schrift und Hintergrund.
    QPalette leise = m_bezWieLange->palette();
    const QColor vorn = leise.color(QPalette::WindowText), hinten = leise.color(QPalette::Window);
    leise.setColor(QPalette::WindowText, QColor((vorn.red() * 3 + hinten.red() * 2) / 5,
                                                (vorn.green() * 3 + hinten.green() * 2) / 5,
                                                (vorn.blue() * 3 + hinten.blue() * 2) / 5));
    m_bezWieLange->setPalette(leise);
    m_bezWieLange2->setPalette(leise);
    kopf->addWidget(m_bezWochentag, 0, Qt::AlignVCenter);
    kopf->addWidget(m_bezDatum, 0, Qt::AlignVCenter);
    kopf->addSpacing(12);
    kopf->addWidget(m_bezWieLange, 0, Qt::AlignVCenter);
    kopf->addSpacing(12);
    kopf->addWidget(m_bezWieLange2, 1, Qt::AlignVCenter);
    spalte->addLayout(kopf);

    // Die Knöpfe zum Blättern.
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(4);
    for (const Knopf& k : Blaetterknoepfe) {
        auto* b = new QPushButton(QString::fromUtf8(k.beschriftung), mitte);
        b->setObjectName(QStringLiteral("BefDatumWechsel_%1").arg(k.index));
        b->setToolTip(QString::fromUtf8(k.tipp));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setMinimumWidth(40);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        if (k.index == 2)
            b->setStyleSheet(QStringLiteral("font-weight: bold;"));
        knoepfe->addWidget(b, k.index == 2 ? 2 : (k.index >= 8 ? 1 : 2));
        if (k.index == 8 || k.index == 7)
            knoepfe->addSpacing(10);
        void (Main::*befehl)() = nullptr;
        switch (k.index) {
        case 0: befehl = &Main::PulTagZur_Click; break;
        case 1: befehl = &Main::PulTagVor_Click; break;
        case 2: befehl = &Main::PulHeute_Click; break;
        case 4: befehl = &Main::PulMonatZur_Click; break;
        case 5: befehl = &Main::PulMonatVor_Click; break;
        case 6: befehl = &Main::PulJahrZur_Click; break;
        case 7: befehl = &Main::PulJahrVor_Click; break;
        case 8: befehl = &Main::PulEintragZur_Click; break;
        case 9: befehl = &Main::PulEintragVor_Click; break;
        }
        connect(b, &QPushButton::clicked, this, [this, befehl] {
            (this->*befehl)();
            NachKnopf();
        });
    }
    spalte->addLayout(knoepfe);

    // Der Tagestext.
    m_text = new QPlainTextEdit(mitte);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setEnabled(false);
    m_text->setTabChangesFocus(false);
    QFont textschrift = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    textschrift.setPointSizeF(qMax(11.0, textschrift.pointSizeF() * 1.15));
    m_text->setFont(textschrift);
    m_text->document()->setDocumentMargin(8);
    m_text->installEventFilter(this);
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        // Neu gezeichnete Rechtschreibmarken ändern den Text nicht.
        if (!m_laedt && !(m_marker && m_marker->markiertGerade()))
            m_ansicht->setzeGeaendert(true);
    });
    // Darüber, wenn der Tag eins hat, das Bild (MainBild.cpp).
    spalte->addWidget(BaueBildband(mitte), 1);

    // Stimmung (sichtbar nur, wenn das Barometer des Karnelios an ist).
    auto* stimmung = new QHBoxLayout;
    m_laufStimmung = new QSlider(Qt::Horizontal, mitte);
    m_laufStimmung->setObjectName(QStringLiteral("LaufStimmung"));
    m_laufStimmung->setRange(-10, 10);
    m_laufStimmung->hide();
    m_bezStimmung = new QLabel(mitte);
    m_bezStimmung->setObjectName(QStringLiteral("bezStimmung"));
    m_bezStimmung->hide();
    connect(m_laufStimmung, &QSlider::valueChanged, this, [this] { LaufStimmung_Change(); });
    stimmung->addWidget(m_laufStimmung, 1);
    stimmung->addWidget(m_bezStimmung);
    spalte->addLayout(stimmung);

    // Kennwortspeicher (nie sichtbar).
    m_listeKW = new QListWidget(mitte);
    m_listeKW->setObjectName(QStringLiteral("ListeKW"));
    m_listeKW->hide();

    setCentralWidget(mitte);

    // Werkzeugleiste: ihre Knöpfe kommen mit den übrigen Menübefehlen; bis dahin verborgen.
    m_toolbar = new QToolBar(QStringLiteral("Werkzeugleiste"), this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    m_toolbar->setMovable(false);
    addToolBar(m_toolbar);
    m_toolbar->hide();

    // Zeitgeber.
    auto zeitgeber = [this](const char* name, int ms, void (Main::*tick)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, tick);
        return t;
    };
    m_zeitInit = zeitgeber("zeitInit", 100, &Main::zeitInit_Timer);
    m_zeitInit->setSingleShot(true);
    m_zeitTxtInfo = zeitgeber("ZeitTxtInfo", 750, &Main::ZeitTxtInfo_Timer);
    m_zeitTextInfo = zeitgeber("ZeitTextInfo", 10000, &Main::ZeitTextInfo_Timer);
    m_zeitAutosave = zeitgeber("ZeitAutosave", 60000, &Main::ZeitAutosave_Timer);
}

void Main::BaueStatuszeile()
{
    QStatusBar* zeile = statusBar();
    zeile->setObjectName(QStringLiteral("StatusBar"));
    zeile->setSizeGripEnabled(true);
    struct Feld {
        const char* schluessel;
        const char* tipp;
        int dehnung;
        const char* breitesterText;
    };
    const Feld felder[] = {
        {"Status", "Was Karnelio gerade tut", 1, ""},
        {"Aktuell", "", 3, ""},
        {"Unsaved", "* = Der Text wurde geändert und ist noch nicht gespeichert", 0, " * "},
        {"Datum", "Heutiges Datum", 0, "00.00.0000"},
        {"Zeit", "Uhrzeit", 0, "00:00"},
        {"Position", "Stelle der Schreibmarke", 0, "keine Eingaben"},
    };
    for (const Feld& f : felder) {
        auto* l = new QLabel(zeile);
        const QString schluessel = QString::fromLatin1(f.schluessel);
        l->setObjectName(schluessel);
        l->setToolTip(QString::fromUtf8(f.tipp));
        l->setContentsMargins(4, 0, 4, 0);
        if (f.dehnung > 0) {
            // Lange Texte dürfen das Fenster nicht verbreitern; der Tipp zeigt sie ganz.
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            l->setMinimumWidth(40);
        } else {
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString::fromUtf8(f.breitesterText)) + 10);
            l->setAlignment(Qt::AlignCenter);
        }
        zeile->addWidget(l, f.dehnung);
        m_statusfelder.insert(schluessel, l);
    }
}

// ---------------------------------------------------------------------------------------
// Start

void Main::Form_Load()
{
    StarteInstanzwache();
    PruefeSystemDatum();
    m_zeitInit->stop();
    m_zeitTextInfo->stop();
    if (JahresordnerUpdate() == Umstellung::Beenden) {
        BeendeSofort();
        return;
    }
    PruefeNurLesenBeimStart();
    // Reste eines abgebrochenen Kennwortwechsels (beim ersten Schützen Klartextkopien) weg.
    if (!sitzung().tagebuch.nurLesen)
        RaeumeUmschluesselresteAuf();
    if (!MeldeBeiNetzwacheAn()) {
        BeendeSofort();
        return;
    }
    ZaehleProgrammstart();
    SetzeHilfedatei();
    if (sitzung().tagebuch.nurLesen) {
        Befehle().sperreFuerNurLesen();
        m_laufStimmung->setEnabled(false);
    }
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuMakeRnd")))
        a->setVisible(Einstellungen::NurIch.lies() == QLatin1String("Ja"));
    LeseEinstellungen();
    Form_Resize();
    FindeTextverarbeitung();
    if (!m_ansicht->datum().isValid() && m_bezDatum->text() == QLatin1String("00.00.0000"))
        SetzeDatum(Heute());
    m_zeitInit->start();
    m_zeitTextInfo->start();
    m_zeitTxtInfo->start();
    m_zeitAutosave->start();
    ZeigeStatus(QStringLiteral("Bereit"));
    SetzeStatusfeld(QStringLiteral("Position"), QString(), QString());
}

void Main::zeitInit_Timer()
{
    m_zeitInit->stop();
    m_text->setEnabled(true);
    if (Einstellungen::AuswahlOeffnen.lies())
        PulLaden_Click();
    if (sitzung().tagebuch.name.isEmpty()) {
        sitzung().tagebuch.name = Eigenschreibung(Einstellungen::KarnelioName.lies());
        OeffneKarnelio(Heute());
    }
    if (m_ersterInit) {
        m_ersterInit = false;
        if (Einstellungen::AutoTip.lies())
            ZeigeTipDesTages();
    }
}

void Main::OeffneKarnelio(const QDate& datum)
{
    // Ein noch geänderter Tag gehört zum bisherigen Karnelio: mit dessen Kennwort sichern,
    // bevor die Kennwörter fallen. Bleibt der Benutzer auf ihm, bleibt es beim alten Karnelio.
    if (m_ansicht->geaendert() && !m_ansicht->datei().isEmpty()) {
        if (!DarfTagVerlassen(QStringLiteral("das Karnelio wechseln"))) {
            sitzung().tagebuch.name = Eigenschreibung(m_ansicht->datei().section(QLatin1Char('.'), 1));
            return;
        }
        m_ansicht->setzeGeaendert(false);
    }
    // Das bisherige Karnelio ist geschlossen: seine Kennwörter und Schlüssel vergessen.
    Sitzung& s = sitzung();
    Vergiss(s.tagebuch.lesekennwort);
    Vergiss(s.tagebuch.schreibkennwort);
    VergissKennwortschluessel();
    s.tagebuch.index.veralte();
    if (!Kennwortpruefung()) {
        BeendeSofort();
        return;
    }
    QString name = s.tagebuch.name;
    const QString beschreibung = OffeneBeschreibung(name);
    if (s.tagebuch.offen())
        setWindowTitle(Fenstertitel(beschreibung, name));
    ZeigeBarometer();
    emit stimmungenGeaendert();
    m_bezugText.clear();
    m_bezDatum->setText(DatumAlsText(datum));
    ZeigeTag();
    if (beschreibung.isEmpty() && !s.tagebuch.name.isEmpty()) {
        const Schreibergebnis r = Beschreiben();
        ZeigeTitel();
        if (!r.ok)
            Fehlerbehandlung(r.fehler, r.meldung);
    }
    ZuletztListe();
}

// ---------------------------------------------------------------------------------------
// Einen Tag zeigen, laden, sichern

void Main::SetzeDatum(const QDate& datum)
{
    SetzeDatumText(DatumAlsText(datum));
}

void Main::SetzeDatumText(const QString& text)
{
    // Die Beschriftung wechselt erst, wenn der bisherige Tag gesichert oder aufgegeben ist
    // (ZeigeTag); bis dahin zeigt sie weiter den Tag, dessen Text im Fenster steht.
    if (m_bezDatum->text() == text || m_zeigt)
        return;
    ZeigeTag(text);
}

QDate Main::GezeigtesDatum() const
{
    return m_ansicht->datum();
}

bool Main::DarfTagVerlassen(const QString& wohin)
{
    if (SichereTag())
        return true;
    // Abbruch im Fehlerfenster heißt: auf dem Tag bleiben. Ignorieren fragt, ob der Text
    // aufgegeben werden soll.
    if (m_letzteFehlerantwort != Antwort::Ignorieren)
        return false;
    Ton(QStringLiteral("#SystemExclamation"));
    return Frage(QStringLiteral("Der Text vom ") + m_ansicht->datumText()
                     + QStringLiteral(" ist nicht gespeichert.~~Wollen Sie trotzdem ") + wohin
                     + QStringLiteral("? Ihre Änderungen an diesem Tag gehen dann verloren."),
                 Knoepfe::JaNein, Symbol::Ausruf, QStringLiteral("Karnelio, Tag nicht gespeichert"), 2)
           == Antwort::Ja;
}

// Die Hilfe: F1 zeigt in jedem Fenster dessen Seite; beim Beenden schließt sie mit.
void Main::SetzeHilfedatei()
{
    RichteHilfeEin();
}

void Main::SchliesseHilfe()
{
    Karnelio::SchliesseHilfe();
}

bool Main::ZeigeTag(const QString& wohin)
{
    if (m_zeigt)
        return false;
    m_zeigt = true;
    const QString ziel = wohin.isNull() ? m_bezDatum->text() : wohin;
    ZeigeStatus(QStringLiteral("Lade Tag..."));

    // Den bisherigen Tag sichern; gelingt das nicht, bleibt er stehen, bis der Benutzer ihn
    // ausdrücklich aufgibt.
    if (m_ansicht->datum().isValid() && !DarfTagVerlassen(QStringLiteral("den Tag wechseln"))) {
        m_bezDatum->setText(m_ansicht->datumText());
        ZeigeStatus(QStringLiteral("Bereit"));
        m_zeigt = false;
        return false;
    }
    // Erst wenn der Tag wirklich wechselt, ist die Übertragung aufgegeben: wer auf ihm bleibt,
    // holt seinen Text noch zurück (ein neues Senden schnitte die Korrekturen dort aus).
    SetzeTextverarbeitungZurueck();

    QDate datum = DatumAusText(ziel);
    if (datum.isValid()) {
        datum = InJahresgrenzen(datum);
    } else {
        Ton(QStringLiteral("#SystemHand"));
        const Antwort a = Frage(ziel + QStringLiteral(" ist kein gültiges Datum"), Knoepfe::OkAbbrechen,
                                Symbol::Ausruf, QStringLiteral("Karnelio, ungültiges Datum"), 2);
        if (a != Antwort::Ok) {
            m_zeigt = false;
            BeendeSofort();
            return false;
        }
        // Weiter mit dem bisherigen Tag (oder heute).
        datum = m_ansicht->datum().isValid() ? m_ansicht->datum() : Heute();
    }

    const QString aktuell = AktuellText(datum, !sitzung().tagebuch.name.isEmpty());
    SetzeStatusfeld(QStringLiteral("Aktuell"), aktuell, aktuell);
    m_bezWochentag->setText(DatumName(QStringLiteral("wt"), Wochentag(datum)).left(2));
    LadeTagestext(datum);
    ZeigeBild();
    ZeigeStatus(QStringLiteral("Bereit"));
    m_zeigt = false;
    return true;
}

void Main::LadeTagestext(const QDate& datum)
{
    Sanduhr sanduhr;
    m_fehlerGemeldet = false;
    const GelesenerTag tag = m_ansicht->lade(datum);
    SetzeStimmung();
    const bool gesperrt = m_ansicht->gesperrt();   // nicht zeigen und nicht überschreiben
    m_laedt = true;
    m_text->setPlainText(gesperrt ? QString() : TextfeldAusTag(Aufraeumen(tag.text, AutoFormat)));
    // Nur-Lesen: der Text lässt sich markieren und kopieren, aber nicht ändern.
    m_text->setReadOnly(gesperrt || sitzung().tagebuch.nurLesen);
    m_text->setPlaceholderText(gesperrt ? tag.meldung : QString());
    m_laedt = false;

    ZeigeKopfzeile();

    m_ansicht->geladen(m_text->toPlainText());
    ZeigeUngesichert();

    QTextCursor c = m_text->textCursor();
    c.movePosition(QTextCursor::Start);
    m_text->setTextCursor(c);
    ZeitTextInfo_Timer();
    m_text->setFocus();

    if (gesperrt) {
        Ton(QStringLiteral("#SystemHand"));
        Frage(tag.meldung.isEmpty() ? QStringLiteral("Der Tag ") + m_ansicht->datumText()
                                          + QStringLiteral(" kann nicht gelesen werden.")
                                    : tag.meldung,
              Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Karnelio, Tag nicht lesbar"));
    } else if (m_ansicht->beschaedigt()) {
        Ton(QStringLiteral("#SystemExclamation"));
        Frage(tag.meldung, Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Karnelio, Tag beschädigt"));
    }
}

// ---------------------------------------------------------------------------------------
// Stimmungsbarometer

void Main::ZeigeBarometer()
{
    const QString name = sitzung().tagebuch.name;
    SetzeBarometer(!name.isEmpty() && BarometerAn(name));
}

void Main::SetzeBarometer(bool an)
{
    m_barometer = an;
    m_laufStimmung->setVisible(an);
    BeschrifteStimmung();
}

void Main::SetzeStimmung()
{
    // Erst 1, dann 0: so wird das Feld auch neu beschriftet, wenn der Wert gleich bleibt.
    m_stimmungLaedt = true;
    m_stimmungBewegt = false;
    m_laufStimmung->setValue(1);
    m_laufStimmung->setValue(0);
    const QString name = sitzung().tagebuch.name;
    if (!name.isEmpty() && m_ansicht->datum().isValid())
        m_laufStimmung->setValue(LiesStimmung(name, m_ansicht->datum()).wert);
    m_stimmungLaedt = false;
    // Nur-Lesen und ein gesperrter Tag: ansehen, nicht ändern.
    m_laufStimmung->setEnabled(!sitzung().tagebuch.nurLesen && !m_ansicht->gesperrt());
}

void Main::LaufStimmung_Change()
{
    BeschrifteStimmung();
    if (m_stimmungLaedt)
        return;
    m_stimmungBewegt = true;
    m_ansicht->setzeGeaendert(true);
    ZeigeUngesichert();
}

void Main::BeschrifteStimmung()
{
    const int v = m_laufStimmung->value();
    m_bezStimmung->setVisible(m_barometer);
    m_bezStimmung->setText(StimmungText(v));
    const Farbe f = StimmungFarbe(v);
    QPalette p = m_bezStimmung->palette();
    p.setColor(QPalette::WindowText, QColor(f.rot, f.gruen, f.blau));
    m_bezStimmung->setPalette(p);
}

bool Main::SichereStimmung(bool still)
{
    // Nur eine Bewegung des Benutzers wird gespeichert: ein unlesbarer oder zu großer Wert in
    // der Datei bleibt stehen, bis der Benutzer den Regler anfasst.
    const QString name = sitzung().tagebuch.name;
    if (!m_stimmungBewegt || name.isEmpty() || sitzung().tagebuch.nurLesen || m_ansicht->gesperrt())
        return true;
    const int v = m_laufStimmung->value();
    for (;;) {
        const GeleseneStimmung bisher = LiesStimmung(name, m_ansicht->datum());
        if ((bisher.genau && bisher.wert == v) || SchreibeStimmung(name, m_ansicht->datum(), v)) {
            m_stimmungBewegt = false;
            emit stimmungenGeaendert();
            return true;
        }
        // Nicht gespeichert: der Wert bleibt am Regler und wird beim nächsten Sichern wieder
        // versucht; aufgegeben wird er nur auf ausdrücklichen Wunsch (Ignorieren).
        if (still || m_ohneMeldungen)
            return false;
        Ton(QStringLiteral("#SystemExclamation"));
        Meldung m;
        m.titel = QStringLiteral("Karnelio, Stimmung nicht gespeichert");
        m.text = QStringLiteral("Die Stimmung vom %1 konnte nicht in »%2« gespeichert werden. Ist der "
                                "Datenträger voll oder die Datei schreibgeschützt?\n\n"
                                "Wiederholen versucht es noch einmal. Abbrechen bleibt auf diesem Tag, "
                                "die Stimmung bleibt eingestellt. Ignorieren gibt die Stimmung dieses "
                                "Tages auf.")
                     .arg(m_ansicht->datumText(), QDir::toNativeSeparators(StimmungDatei()));
        m.knoepfe = Knoepfe::AbbruchWiederholenIgnorieren;
        m.symbol = Symbol::Ausruf;
        const Antwort a = dialoge().zeige(m);
        m_fehlerGemeldet = true;
        if (a == Antwort::Wiederholen)
            continue;
        if (a == Antwort::Ignorieren) {
            m_stimmungBewegt = false;
            return true;
        }
        return false;
    }
}

void Main::ZeigeKopfzeile()
{
    const QDate tag = GezeigtesDatum();
    m_bezWieLange->setText(WieLangeText(tag, Heute()));
    if (m_bezugText.isEmpty() && !sitzung().tagebuch.name.isEmpty()) {
        m_bezugDatum = Einstellungen::BezugDatum(sitzung().tagebuch.name).lies();
        m_bezugText = Einstellungen::BezugText(sitzung().tagebuch.name).lies();
    }
    m_bezWieLange2->setText(BezugAnzeige(tag, m_bezugDatum, m_bezugText));
}

bool Main::SichereTag(bool still)
{
    if (!m_ansicht->mussSichern())
        return true;
    // Ein beschädigter Tag wird nur ersetzt, wenn sein Text wirklich anders ist: sonst blieben
    // von den falschen Bytes nur die Ersatzzeichen.
    if (m_ansicht->unveraendertBeschaedigt(m_text->toPlainText())) {
        const bool stimmung = SichereStimmung(still);
        m_ansicht->setzeGeaendert(!stimmung);
        if (!stimmung)
            m_letzteFehlerantwort = Antwort::Abbruch;
        ZeigeUngesichert();
        return stimmung;
    }
    if (m_sichert)
        return false;
    m_sichert = true;
    Sanduhr sanduhr;
    m_letzteFehlerantwort = Antwort::Keine;
    const bool stimmung = SichereStimmung(still);
    const QString inhalt = OhneEndblanks(TagAusTextfeld(m_text->toPlainText()));
    bool ok = false;
    for (;;) {
        const Schreibergebnis r = m_ansicht->schreibe(inhalt);
        if (r.ok) {
            ok = true;
            break;
        }
        if (still)
            break;
        const Antwort a = Fehlerbehandlung(r.fehler ? r.fehler : 75,
                                           QStringLiteral("Tag ") + m_ansicht->datumText()
                                               + QStringLiteral(" speichern"),
                                           r.meldung);
        m_fehlerGemeldet = true;
        m_letzteFehlerantwort = a;
        if (a != Antwort::Wiederholen)
            break;
    }
    // Eine nicht gespeicherte Stimmung hält den Tag offen, auch wenn der Text gespeichert ist:
    // wer den Tag verlassen will, bleibt auf ihm (wie nach Abbrechen beim Text).
    if (!stimmung) {
        m_ansicht->setzeGeaendert(true);
        m_letzteFehlerantwort = Antwort::Abbruch;
    }
    if (ok && stimmung)
        m_fehlerGemeldet = false;
    ZeigeUngesichert();
    m_sichert = false;
    return ok && stimmung;
}

bool Main::SichereBeimSitzungsende()
{
    if (m_beendet)
        return true;
    const bool ok = SichereTag(true);
    if (!ok)
        std::fprintf(stderr, "karnelio: Der Text vom %s konnte nicht gespeichert werden.\n",
                     qUtf8Printable(m_ansicht->datumText()));
    // Dieselben Endschritte wie "Beenden" (abmelden bei der Benutzerwache, Laufzeit zählen,
    // Einstellungen), nur ohne Rückfragen und Meldungen: vielleicht gibt es keine Anzeige mehr.
    m_ohneMeldungen = true;
    Endschritte();
    return ok;
}

void Main::ZeigeTitel()
{
    QString name = sitzung().tagebuch.name;
    const QString beschreibung = OffeneBeschreibung(name);
    if (sitzung().tagebuch.offen())
        setWindowTitle(Fenstertitel(beschreibung, name));
}

void Main::ZeigeUngesichert()
{
    const QString soll = sitzung().tagebuch.nurLesen ? QStringLiteral("schreibgeschützt")
                         : m_ansicht->geaendert() ? QStringLiteral("*")
                                            : QString();
    QLabel* feld = Statusfeld(QStringLiteral("Unsaved"));
    if (feld->text() != soll)
        feld->setText(soll);
}

// ---------------------------------------------------------------------------------------
// Statuszeile und Zeitgeber

QLabel* Main::Statusfeld(const QString& schluessel) const
{
    return m_statusfelder.value(schluessel);
}

QMenu* Main::Menue(const QString& name) const
{
    return m_befehle ? m_befehle->menue(name) : nullptr;
}

void Main::SetzeStatusfeld(const QString& schluessel, const QString& text, const QString& tipp)
{
    QLabel* feld = Statusfeld(schluessel);
    if (feld->text() != text)
        feld->setText(text);
    if (!tipp.isNull() && feld->toolTip() != tipp)
        feld->setToolTip(tipp);
}

void Main::ZeigeStatus(const QString& text)
{
    SetzeStatusfeld(QStringLiteral("Status"), text, QString());
    if (isVisible())
        statusBar()->repaint();
}

void Main::ZeitTextInfo_Timer()
{
    const QDateTime jetzt = Jetzt();
    SetzeStatusfeld(QStringLiteral("Datum"), DatumAlsText(jetzt.date()), QString());
    SetzeStatusfeld(QStringLiteral("Zeit"), jetzt.time().toString(QStringLiteral("hh:mm")), QString());
    // Während ein Tag gewechselt oder gesichert wird (vielleicht mit offener Rückfrage), sind
    // Beschriftung und Tag absichtlich für einen Augenblick verschieden: nicht prüfen.
    if (!m_ansicht->datum().isValid() || m_zeigt || m_sichert)
        return;
    QString fehler;
    if (m_ansicht->datumText() != m_bezDatum->text())
        fehler = QStringLiteral("Anzeigedatum <> Variable - ") + m_bezDatum->text()
                 + QStringLiteral(" <> ") + m_ansicht->datumText();
    else if (DatumName(QStringLiteral("wt"), Wochentag(GezeigtesDatum())).left(2) != m_bezWochentag->text())
        fehler = QStringLiteral("Wochentag");
    if (fehler.isEmpty())
        return;
    Ton(QStringLiteral("#SystemHand"));
    if (Frage(fehler, Knoepfe::OkAbbrechen, Symbol::Keins,
              QStringLiteral("Karnelio, Fehler im Datummanagement"))
        != Antwort::Ok)
        BeendeSofort();
}

void Main::ZeitTxtInfo_Timer()
{
    const Positionsanzeige p = PositionsText(m_text->toPlainText(), m_text->textCursor().position());
    SetzeStatusfeld(QStringLiteral("Position"), p.text, p.tipp);
}

void Main::ZeitAutosave_Timer()
{
    // schon gemeldeter Schreibfehler: still weiter versuchen
    const bool weiter = m_autosave.schritt([this] { SichereTag(m_fehlerGemeldet); },
                                           Einstellungen::Autosave.text());
    if (!weiter)
        m_zeitAutosave->stop();
}

// ---------------------------------------------------------------------------------------
// Einstellungen und Fenstergröße

void Main::LeseEinstellungen()
{
    FensterPlatz(this);
    AutoFormat = Einstellungen::AutoFormat.lies();
    FontAutoSize = int(qint16(Einstellungen::FontAutoSize.lies()));
    m_bildAnteil = Einstellungen::BildHoehe.lies();
    BildAnzeigeEinstellen(Einstellungen::BildAnzeigen.lies());
    SchriftAusText(m_text, Einstellungen::Schrift.liesOder(SchriftAlsText(m_text)),
                   QStringLiteral("Alles"));
}

void Main::SichereEinstellungen()
{
    if (sitzung().tagebuch.nurLesen)
        return;
    bool ok = SichereFensterPlatz(this);
    ok = Einstellungen::AutoFormat.schreibe(AutoFormat) && ok;
    ok = Einstellungen::FontAutoSize.schreibe(FontAutoSize) && ok;
    ok = SichereBildEinstellungen() && ok;
    // "Barometer" nur, wenn er sich geändert hat: ein fehlender Schlüssel bleibt "aus".
    const QString name = sitzung().tagebuch.name;
    if (!name.isEmpty() && BarometerAn(name) != m_barometer)
        ok = SchreibeBarometer(name, m_barometer) && ok;
    ok = Einstellungen::Schrift.schreibe(SchriftAlsText(m_text)) && ok;
    MeldeEinstellungen(ok);
}

void Main::PulSetup_Click()
{
    Setup setup(*this, m_text);
    const bool ok = setup.exec() == QDialog::Accepted;
    if (!ok) {
        // Ohne OK bleibt alles, wie es war, auch eine im Dialog schon gezeigte Schrift.
        setup.StelleSchriftWiederHer();
        return;
    }
    SichereEinstellungen();
    // Alles sofort: Zeitgeber, Schriftgröße, Kennwortspeicher, Bezugstext.
    m_zeitAutosave->start();
    Form_Resize();
    if (Einstellungen::KWMemoImRam.lies().trimmed() == QLatin1String("0"))
        Vergiss(sitzung().ListeKW);
    m_bezugText.clear();
    ZeigeKopfzeile();
}

void Main::MeldeEinstellungen(bool gespeichert)
{
    if (gespeichert || m_einstellungenGemeldet || m_ohneMeldungen)
        return;
    m_einstellungenGemeldet = true;
    Ton(QStringLiteral("#SystemExclamation"));
    Meldung m;
    m.titel = QStringLiteral("Karnelio");
    m.text = QStringLiteral("Ihre Einstellungen konnten nicht gespeichert werden (»%1«). Ist der Datenträger voll "
                            "oder die Datei schreibgeschützt? Ihre Texte sind davon nicht betroffen.")
                 .arg(QDir::toNativeSeparators(IniPfad(QString())));
    m.symbol = Symbol::Ausruf;
    dialoge().zeige(m);
}

void Main::resizeEvent(QResizeEvent* ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    Form_Resize();
}

void Main::Form_Resize()
{
    // Das Textfeld füllt das Fenster über die Anordnung; hier nur die Schriftgröße.
    if (FontAutoSize > 0 && m_text) {
        const double breiteTwips = PixelZuTwips(m_text->width(), m_text);
        const double punkte = FontAutoSize / 6.0 * breiteTwips / 5000.0;
        QFont f = m_text->font();
        f.setPointSizeF(qBound(6.0, punkte, 72.0));
        if (f != m_text->font())
            m_text->setFont(f);
    }
    PasseBildAn();
}

// ---------------------------------------------------------------------------------------
// Blättern und Suchen

void Main::NachKnopf()
{
    m_text->setFocus();
}

void Main::Blaettern(Schritt schritt, int richtung)
{
    SetzeDatum(Blaettere(GezeigtesDatum(), schritt, richtung));
}

void Main::PulTagZur_Click() { Blaettern(Schritt::Tag, -1); }
void Main::PulTagVor_Click() { Blaettern(Schritt::Tag, 1); }
void Main::PulWocheZur_Click() { Blaettern(Schritt::Woche, -1); }
void Main::PulWocheVor_Click() { Blaettern(Schritt::Woche, 1); }
void Main::PulMonatZur_Click() { Blaettern(Schritt::Monat, -1); }
void Main::PulMonatVor_Click() { Blaettern(Schritt::Monat, 1); }
void Main::PulJahrZur_Click() { Blaettern(Schritt::Jahr, -1); }
void Main::PulJahrVor_Click() { Blaettern(Schritt::Jahr, 1); }
void Main::PulHeute_Click() { SetzeDatum(Heute()); }
void Main::PulEintragZur_Click() { SucheEintragBefehl(-1); }
void Main::PulEintragVor_Click() { SucheEintragBefehl(1); }
void Main::PulEintragErster_Click() { ErsterLetzter(true); }
void Main::PulEintragLetzter_Click() { ErsterLetzter(false); }

void Main::SucheEintragBefehl(int richtung)
{
    QDate ziel;
    {
        Sanduhr sanduhr;
        ZeigeStatus(QStringLiteral("Suche Eintrag..."));
        ziel = SucheEintrag(GezeigtesDatum(), richtung);
    }
    SetzeDatum(ziel);
    ZeigeStatus(QStringLiteral("Bereit"));
}

void Main::ErsterLetzter(bool erster)
{
    QString ziel;
    {
        Sanduhr sanduhr;
        ZeigeStatus(QStringLiteral("Suche Eintrag..."));
        m_ansicht->erstelleTagesliste(true);
        const Tagesindex& index = tagesindex();
        if (index.TageAnzahl() > 0) {
            // Schlüssel yyyymmdd umgestellt zu dd.mm.yyyy
            const QString k = QStringLiteral("%1").arg(
                index.schluessel(erster ? 1 : index.TageAnzahl()), 8, 10, QLatin1Char('0'));
            ziel = k.mid(6, 2) + QLatin1Char('.') + k.mid(4, 2) + QLatin1Char('.') + k.left(4);
        }
    }
    if (!ziel.isEmpty())
        SetzeDatumText(ziel);
    ZeigeStatus(QStringLiteral("Bereit"));
}

void Main::mnuGeheZu_Click()
{
    QString vorgabe = m_ansicht->datumText();
    const QString markiert = m_text->textCursor().selectedText().trimmed();
    if (!markiert.isEmpty()) {
        const QDate d = DatumAusText(markiert);
        if (d.isValid())
            vorgabe = DatumAlsText(d);
    }
    QString aufforderung = GeheZuAufforderung();
    for (;;) {
        const std::optional<QString> antwort =
            dialoge().eingabe(aufforderung, QStringLiteral("Tag wechseln"), vorgabe);
        if (!antwort || antwort->isEmpty())
            return;
        const QDate d = DatumAusText(*antwort);
        if (d.isValid()) {
            SetzeDatum(d);
            return;
        }
        Ton(QStringLiteral("#SystemHand"));
        vorgabe = *antwort;
        aufforderung = GeheZuWiederholung(*antwort);
    }
}

bool Main::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (TextEreignis(objekt, ereignis))
        return true;
    if (objekt == m_text && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->modifiers() == Qt::AltModifier
            && (taste->key() == Qt::Key_Left || taste->key() == Qt::Key_Right)) {
            if (taste->key() == Qt::Key_Left)
                PulTagZur_Click();
            else
                PulTagVor_Click();
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

// ---------------------------------------------------------------------------------------
// Karnelio-Menü

void Main::PulBeschreiben_Click()
{
    if (sitzung().tagebuch.nurLesen)
        return;
    const Schreibergebnis r = Beschreiben();
    ZeigeTitel();
    if (!r.ok)
        Fehlerbehandlung(r.fehler ? r.fehler : 75, QStringLiteral("Beschreibung speichern"), r.meldung);
    ZuletztListe();   // der Eintrag des Karnelios trägt die neue Beschreibung
}

void Main::mnuKrLoeschen_Click()
{
    Sitzung& s = sitzung();
    if (s.tagebuch.name.isEmpty() || s.tagebuch.nurLesen)
        return;
    QString name = s.tagebuch.name;
    const QString beschreibung = OffeneBeschreibung(name);
    Ton(QStringLiteral("#SystemQuestion"));
    if (Frage(QStringLiteral("Soll das aktuelle Karnelio »") + beschreibung
                  + QStringLiteral("« mit dem Kürzel »") + s.tagebuch.name.toUpper()
                  + QStringLiteral("« wirklich unwiderruflich gelöscht werden?"),
              Knoepfe::OkAbbrechen, Symbol::Stopp, QStringLiteral("Karnelio löschen"), 2)
        != Antwort::Ok)
        return;
    if (!ZeigeTag())
        return;
    bool ganz = false;
    {
        Sanduhr sanduhr;
        ZeigeStatus(QStringLiteral("Lösche Karnelio"));
        ganz = LoescheKarnelioDateien([this](const QString& t) { ZeigeStatus(t); });
    }
    ZeigeStatus(QStringLiteral("Bereit"));
    if (!ganz)
        return;
    // Das gelöschte Karnelio verlässt die Liste der zuletzt benutzten und bleibt nicht offen:
    // wird die Wahl abgebrochen, öffnet das Karnelio der Einstellungen (sonst "Txt").
    const QString geloescht = s.tagebuch.name;
    EntferneAusZuletztListe(geloescht);
    PulLaden_Click();
    if (s.tagebuch.name.compare(geloescht, Qt::CaseInsensitive) == 0) {
        QString ersatz = Eigenschreibung(Einstellungen::KarnelioName.lies());
        if (ersatz.compare(geloescht, Qt::CaseInsensitive) == 0 || !GueltigesKuerzel(ersatz))
            ersatz = QStringLiteral("Txt");
        s.tagebuch.name = ersatz;
        OeffneKarnelio(GezeigtesDatum());
    }
}

// ---------------------------------------------------------------------------------------
// Ende

void Main::PulBeenden_Click()
{
    if (m_beendet)
        return;
    HoleTextBeimEnde();
    if (!DarfTagVerlassen(QStringLiteral("Karnelio beenden")))
        return;
    Endschritte();
    close();
    beenden(0);
}

void Main::Endschritte()
{
    LoescheWordKopien();
    SichereEinstellungen();
    SchliesseHilfe();
    MeldeBeiNetzwacheAb();
    ZaehleProgrammlaufzeit();
    BeendeTextverarbeitung();
    m_beendet = true;
}

void Main::BeendeSofort()
{
    // Ohne weitere Rückfragen enden; ein geänderter Tag wird vorher gesichert. Geht das nicht,
    // wird gefragt (Wiederholen, oder den Text ausdrücklich aufgeben); wer auf dem Tag bleiben
    // will, bleibt im Programm.
    if (!m_beendet && !SichereTag(true) && !DarfTagVerlassen(QStringLiteral("Karnelio beenden")))
        return;
    m_beendet = true;
    QTimer::singleShot(0, this, [this] {
        close();
        beenden(1);
    });
}

void Main::closeEvent(QCloseEvent* ereignis)
{
    if (!m_beendet)
        PulBeenden_Click();
    if (m_beendet)
        ereignis->accept();
    else
        ereignis->ignore();
}

// ---------------------------------------------------------------------------------------
// Start- und Endschritte: Nur-Lesen, Benutzerwache, Zähler, Kennwort (Logik in config/)

void Main::PruefeNurLesenBeimStart()
{
    Karnelio::PruefeNurLesen();
}

bool Main::MeldeBeiNetzwacheAn()
{
    return NetWatch(1) == Startfolge::Weiter;
}

void Main::MeldeBeiNetzwacheAb()
{
    NetWatch(0);
}

void Main::ZaehleProgrammstart()
{
    ZaehleStart();
}

void Main::ZaehleProgrammlaufzeit()
{
    ZaehleLaufzeit();
}

bool Main::Kennwortpruefung()
{
    return KennwortpruefungMitFenster(this);
}

} // namespace Karnelio

// Die Befehle des Hauptfensters aus den Menüs und der Werkzeugleiste: Bearbeiten, Rückgängig,
// Einfügen, Öffnen, die zuletzt benutzten Karnelios, der Hypersprung, Info, Zufallstage.
#include "mainwindow/Main.h"

#include "basis/Datum.h"
#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "config/hilfe/Hilfe.h"
#include "config/kennwort/KennwortFenster.h"
#include "config/oeffnen/Oeffnen.h"
#include "config/oeffnen/OeffnenDialog.h"
#include "mainwindow/DruckFenster.h"
#include "mainwindow/Einfuegeschutz.h"
#include "mainwindow/Ersetzen.h"
#include "mainwindow/InfoFenster.h"
#include "mainwindow/Lesezeichen.h"
#include "mainwindow/Menues.h"
#include "mainwindow/Rechtschreibmarker.h"
#include "mainwindow/Sonderzeichen.h"
#include "mainwindow/TipsFenster.h"
#include "tools/Rechtschreibung.h"
#include "config/Schrift.h"
#include "mainwindow/MonatsblattFenster.h"
#include "mainwindow/StatistFenster.h"
#include "mainwindow/StimmungsverlaufFenster.h"
#include "mainwindow/ImportFenster.h"
#include "mainwindow/TageslisteFenster.h"
#include "mainwindow/Stichworte.h"
#include "mainwindow/Suchen.h"
#include "mainwindow/TagesinfosFenster.h"
#include "mainwindow/Textbefehle.h"
#include "mainwindow/Wechsel.h"
#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSet>
#include <QTextCursor>
#include <QToolBar>

namespace Karnelio {

namespace {

// Die Einträge des Bearbeiten-Menüs, deren Freigabe beim Öffnen des Menüs wechselt.
const char* const Markierungsbefehle[] = {"PulAusschneiden", "PulKopieren", "PulOrdnen",
                                           "mnuMarkPrint", "mnuMarkCRdel", "mnuZAeinfg",
                                           "PulAllesMarkieren"};

// true, wenn der Eintrag frei ist und jedes Menü darüber auch.
bool aktiv(const QAction* a)
{
    if (!a->isEnabled() || !a->isVisible())
        return false;
    for (const QObject* o : a->associatedObjects())
        if (const auto* m = qobject_cast<const QMenu*>(o))
            if (!aktiv(m->menuAction()))
                return false;
    return true;
}

} // namespace

Menues& Main::Befehle() const
{
    return *m_befehle;
}

void Main::BaueBefehle()
{
    m_befehle = new Menues(this);
    Einfuegeschutz::RichteEin();
    Menues& m = *m_befehle;
    m_text->setUndoRedoEnabled(false);
    m_text->viewport()->installEventFilter(this);
    m.werkzeugleiste()->show();

    // Karnelio- und Wechseln-Menü.
    const std::pair<const char*, void (Main::*)()> befehle[] = {
        {"PulLaden", &Main::PulLaden_Click},
        {"PulBeschreiben", &Main::PulBeschreiben_Click},
        {"mnuKrLöschen", &Main::mnuKrLoeschen_Click},
        {"PulBeenden", &Main::PulBeenden_Click},
        {"mnuGeheZu", &Main::mnuGeheZu_Click},
        {"PulHeute", &Main::PulHeute_Click},
        {"PulTagZur", &Main::PulTagZur_Click},
        {"PulTagVor", &Main::PulTagVor_Click},
        {"PulWocheZur", &Main::PulWocheZur_Click},
        {"PulWocheVor", &Main::PulWocheVor_Click},
        {"PulMonatZur", &Main::PulMonatZur_Click},
        {"PulMonatVor", &Main::PulMonatVor_Click},
        {"PulJahrZur", &Main::PulJahrZur_Click},
        {"PulJahrVor", &Main::PulJahrVor_Click},
        {"PulEintragZur", &Main::PulEintragZur_Click},
        {"PulEintragVor", &Main::PulEintragVor_Click},
        {"PulEintragErster", &Main::PulEintragErster_Click},
        {"PulEintragLetzter", &Main::PulEintragLetzter_Click},
    };
    for (const auto& [name, befehl] : befehle)
        m.verbinde(QString::fromUtf8(name), [this, befehl = befehl] { (this->*befehl)(); });

    // Befehle des Bearbeiten-Menüs tun nichts, solange das Menü gesperrt ist (Nur-Lesen).
    auto bearbeiten = [this, &m](const char* name, void (Main::*befehl)()) {
        m.verbinde(QString::fromUtf8(name), [this, befehl] {
            if (Befehle().menue(QStringLiteral("PulBearbeiten"))->menuAction()->isEnabled())
                (this->*befehl)();
        });
    };
    bearbeiten("mnuUndo", &Main::mnuUndo_Click);
    bearbeiten("PulAusschneiden", &Main::PulAusschneiden_Click);
    bearbeiten("PulKopieren", &Main::PulKopieren_Click);
    bearbeiten("mnuZAeinfg", &Main::mnuZAeinfg_Click);
    bearbeiten("mnuUhrEinfg", &Main::mnuUhrEinfg_Click);
    bearbeiten("mnuDateEinfg", &Main::mnuDateEinfg_Click);
    bearbeiten("PulAllesMarkieren", &Main::PulAllesMarkieren_Click);
    bearbeiten("PulOrdnen", &Main::PulOrdnen_Click);
    bearbeiten("mnuMarkCRdel", &Main::mnuMarkCRdel_Click);
    bearbeiten("PulOleTxt2Word", &Main::PulOleTxt2Word_Click);

    m.verbinde(QStringLiteral("PulLaden"), [this] { PulLaden_Click(); });
    for (int i = 0; i < ZuletztAnzahl; ++i)
        m.verbinde(QStringLiteral("mnuZuletzt_%1").arg(i), [this, i] { mnuZuletzt_Click(i); });
    m.verbinde(QStringLiteral("PulInfo"), [this] { PulInfo_Click(); });
    m.verbinde(QStringLiteral("PulSetup"), [this] { PulSetup_Click(); });
    bearbeiten("PulSonderzeichenEinfg", &Main::PulSonderzeichenEinfg_Click);
    m.verbinde(QStringLiteral("mnuTips"), [this] { mnuTips_Click(); });
    RichteRechtschreibungEin();
    m.verbinde(QStringLiteral("PulAnleitung"), [] { ZeigeHilfe(); });
    m.verbinde(QStringLiteral("mnuDayInf"), [this] { mnuDayInf_Click(); });
    m.verbinde(QStringLiteral("PulKennwortschutz"), [this] { PulKennwortschutz_Click(); });
    m.verbinde(QStringLiteral("mnuMakeRnd"), [this] { mnuMakeRnd_Click(); });
    m.verbinde(QStringLiteral("mnuBildZuordnen"), [this] { BildZuordnen(); });
    m.verbinde(QStringLiteral("mnuBildZuordnenLöschen"), [this] { BildLoesen(); });
    m.verbinde(QStringLiteral("mnuBildAnzeigen"), [this] { mnuBildAnzeigen_Click(); });
    // Drucken: vorher den gezeigten Tag (und seine Stimmung) sichern.
    m.verbinde(QStringLiteral("PulDrucken"), [this] {
        if (SichereTag())
            ZeigeDruck(GezeigtesDatum(), KennwortfrageMitFenster(this, [this] { BeendeSofort(); }), this);
    });
    m.verbinde(QStringLiteral("MnuDruckerEinrichten"), [this] { Druckerwahl::von(this).richteEin(this); });
    m.verbinde(QStringLiteral("mnuMarkPrint"), [this] {
        QString markierung = m_text->textCursor().selectedText();
        if (markierung.isEmpty())
            return;
        markierung.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        DruckeMarkierung(this, m_text->font(), m_text->palette().color(QPalette::Text),
                         GezeigtesDatum().toString(QStringLiteral("dd.MM.yyyy")), markierung);
    });
    // Statistik, Tagesliste und Monatsblatt: vorher den gezeigten Tag sichern.
    m.verbinde(QStringLiteral("PulStatistik"), [this] {
        if (SichereTag())
            ZeigeStatistik(windowTitle(), this);
    });
    m.verbinde(QStringLiteral("mnuTagesliste"), [this] {
        if (SichereTag())
            ZeigeTagesliste(GezeigtesDatum(), [this](const QDate& d) { SetzeDatum(d); }, this);
    });
    m.verbinde(QStringLiteral("PulMonatsTabelle"), [this] {
        if (const std::optional<QDate> d = WaehleTagImMonatsblatt(GezeigtesDatum(), this))
            SetzeDatum(*d);
    });
    // Der Stimmungsverlauf bleibt offen; eine eben bewegte Stimmung wird vorher gesichert.
    m.verbinde(QStringLiteral("mnuStimmungsverlauf"), [this] {
        SichereTag();
        ZeigeStimmungsverlauf(*this);
    });
    // Import: vorher den gezeigten Tag sichern. Danach steht im Fenster vielleicht ein älterer
    // Text als auf der Platte: den Tag neu lesen, dann den letzten importierten zeigen.
    m.verbinde(QStringLiteral("mnuImport"), [this] {
        if (sitzung().tagebuch.nurLesen || sitzung().tagebuch.name.isEmpty() || !SichereTag())
            return;
        const Importausgang a = ZeigeImport(this);
        if (!a.tageGeaendert)
            return;
        LadeTagestext(GezeigtesDatum());
        if (a.letzterTag.isValid())
            SetzeDatum(a.letzterTag);
    });
    m.verbinde(QStringLiteral("mnuLesezeichen"), [this] { mnuLesezeichen_Click(); });
    m.verbinde(QStringLiteral("mnuStichWorteinfg"), [this] { mnuStichWorteinfg_Click(); });
    m.verbinde(QStringLiteral("mnuSuchen"), [this] { ZeigeSuchen(*this, 0); });
    m.verbinde(QStringLiteral("mnuSuchenWeiter"), [this] { ZeigeSuchen(*this, 1); });
    m.verbinde(QStringLiteral("mnuErsetzen"), [this] { ZeigeErsetzen(*this); });

    QMenu* bearbeitenMenue = m.menue(QStringLiteral("PulBearbeiten"));
    connect(bearbeitenMenue, &QMenu::aboutToShow, this, [this] { PulBearbeiten_Click(); });
    // Geschlossen gelten die Tastenkürzel wieder alle (Kopieren einer leeren Markierung legt,
    // wie der Knopf, leeren Text ab).
    connect(bearbeitenMenue, &QMenu::aboutToHide, this, [this] {
        for (const char* name : Markierungsbefehle)
            Befehle().freigeben(QString::fromLatin1(name), true);
    });
    connect(m.menue(QStringLiteral("PulDatei")), &QMenu::aboutToShow, this, [this] { PulDatei_Click(); });
}

bool Main::TextEreignis(QObject* objekt, QEvent* ereignis)
{
    if (!m_befehle)
        return false;
    if (objekt == m_text) {
        if (ereignis->type() == QEvent::KeyPress) {
            // Der Tabulator fügt nichts ein und wechselt nicht das Feld.
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab)
                return true;
        } else if (ereignis->type() == QEvent::ShortcutOverride) {
            // Tastenkürzel der Menüs gehen vor die eingebauten des Textfelds (Strg+C, Strg+Z, ...).
            auto* taste = static_cast<QKeyEvent*>(ereignis);
            const QKeySequence folge(taste->keyCombination());
            for (const QString& name : m_befehle->eintragsnamen()) {
                const QAction* a = m_befehle->aktion(name);
                if (!a->shortcut().isEmpty() && a->shortcut() == folge && aktiv(a)) {
                    ereignis->ignore();
                    return true;
                }
            }
        }
    } else if (objekt == m_text->viewport() && ereignis->type() == QEvent::MouseButtonDblClick) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() != Qt::LeftButton)
            return false;
        // Das Wort unter der Maus bis zum nächsten Leerraum, mit Klammern und Punkten.
        const int stelle = m_text->cursorForPosition(maus->position().toPoint()).position();
        const Wortbereich wort = WortAnStelle(m_text->toPlainText(), stelle);
        QTextCursor c = m_text->textCursor();
        c.setPosition(wort.anfang);
        c.setPosition(wort.anfang + wort.laenge, QTextCursor::KeepAnchor);
        m_text->setTextCursor(c);
        text_DblClick();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Bearbeiten

// Ein Tag, der sich nicht lesen ließ, ist im Textfeld gesperrt: kein Befehl ändert ihn.
bool Main::TextVeraenderbar() const
{
    return !m_text->isReadOnly();
}

void Main::PulBearbeiten_Click()
{
    SetzeBearbeitenFreigaben(Befehle(), m_text);
}

void Main::PulDatei_Click()
{
    Befehle().freigeben(QStringLiteral("PulKennwortschutz"), !sitzung().tagebuch.nurLesen);
}

void Main::mnuUndo_Click()
{
    if (!TextVeraenderbar())
        return;
    QString gezeigt = m_text->toPlainText();
    if (!TauscheMitLadetext(gezeigt, m_ansicht->ladetext(), m_ansicht->geaendert()))
        return;
    m_text->setPlainText(gezeigt);
    m_ansicht->setzeGeaendert(true);
}

void Main::PulAusschneiden_Click()
{
    if (!TextVeraenderbar())
        return;
    Ausschneiden(m_text);
    // Auch eine leere Markierung gilt als Änderung.
    m_ansicht->setzeGeaendert(true);
}

void Main::PulKopieren_Click()
{
    Kopieren(m_text);
}

void Main::mnuZAeinfg_Click()
{
    if (!TextVeraenderbar())
        return;
    EinfuegenAusZwischenablage(m_text);
}

void Main::mnuUhrEinfg_Click()
{
    if (!TextVeraenderbar())
        return;
    EinfuegenAmCursor(m_text, Jetzt().time().toString(QStringLiteral("hh:mm")) + QLatin1Char(' '));
}

void Main::mnuDateEinfg_Click()
{
    if (!TextVeraenderbar())
        return;
    EinfuegenAmCursor(m_text, DatumAlsText(Heute()) + QLatin1Char(' '));
}

void Main::PulAllesMarkieren_Click()
{
    AllesMarkierenUndKopieren(m_text);
}

void Main::PulOrdnen_Click()
{
    if (!TextVeraenderbar())
        return;
    OrdneMarkierungImFeld(m_text);
    ZeigeUngesichert();
}

void Main::mnuMarkCRdel_Click()
{
    if (!TextVeraenderbar())
        return;
    EntferneZeilenumbruecheImFeld(m_text);
    ZeigeUngesichert();
}

// ---------------------------------------------------------------------------------------
// Karnelios wechseln

QStringList Main::LeseZuletzt() const
{
    QStringList eintraege;
    for (int i = 0; i < ZuletztAnzahl; ++i)
        eintraege << Einstellungen::Zuletzt(i).liesOder(
            Befehle().aktion(QStringLiteral("mnuZuletzt_%1").arg(i))->data().toString());
    return eintraege;
}

void Main::SetzeZuletzt(const QStringList& eintraege)
{
    Menues& m = Befehle();
    bool ok = true;
    for (int i = 0; i < ZuletztAnzahl; ++i) {
        QAction* a = m.aktion(QStringLiteral("mnuZuletzt_%1").arg(i));
        // Der ganze Eintrag bleibt in data(); das Menü zeigt ihn gekürzt.
        a->setData(eintraege[i]);
        a->setText(ZuletztAnzeige(eintraege[i]));
        a->setVisible(ZuletztSichtbar(eintraege[i]));
        ok = Einstellungen::Zuletzt(i).schreibe(eintraege[i]) && ok;
    }
    MeldeEinstellungen(ok);
}

void Main::ZuletztListe()
{
    QString name = sitzung().tagebuch.name;
    const QString beschreibung = name.isEmpty() ? QString() : OffeneBeschreibung(name);
    SetzeZuletzt(Karnelio::ZuletztListe(LeseZuletzt(), sitzung().tagebuch.name, beschreibung));
}

void Main::EntferneAusZuletztListe(const QString& name)
{
    QStringList bisher = LeseZuletzt();
    for (QString& eintrag : bisher)
        if (ZuletztSichtbar(eintrag) && ZuletztName(eintrag).compare(name, Qt::CaseInsensitive) == 0)
            eintrag.clear();
    SetzeZuletzt(Karnelio::ZuletztListe(bisher, QString(), QString()));
}

void Main::mnuZuletzt_Click(int index)
{
    sitzung().tagebuch.index.veralte();
    if (!ZeigeTag())
        return;
    const QAction* a = Befehle().aktion(QStringLiteral("mnuZuletzt_%1").arg(index));
    const QString eintrag = a ? a->data().toString() : QString();
    const QString name = ZuletztSichtbar(eintrag) ? ZuletztName(eintrag) : QString();
    if (!KarnelioVorhanden(name)) {
        Ton(QStringLiteral("#SystemHand"));
        Frage(QStringLiteral("Kann das zuletzt benutzte Karnelio »") + name + QStringLiteral("« nicht finden."),
              Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Karnelio nicht gefunden"));
        return;
    }
    sitzung().tagebuch.name = name;
    OeffneKarnelio(GezeigtesDatum());
}

void Main::PulLaden_Click()
{
    sitzung().tagebuch.index.veralte();
    if (!ZeigeTag())
        return;
    const OeffnenWahl wahl = WaehleKarnelio(this, sitzung().tagebuch.name, GezeigtesDatum());
    if (wahl.name.isEmpty())
        return;
    sitzung().tagebuch.name = wahl.name;
    QDate datum = DatumAusText(wahl.datum);
    OeffneKarnelio(datum.isValid() ? datum : GezeigtesDatum());
}

void Main::Hypersprung(const QString& name, const QDate& datum)
{
    sitzung().tagebuch.index.veralte();
    if (!ZeigeTag())
        return;
    if (!KarnelioVorhanden(name)) {
        Ton(QStringLiteral("#SystemHand"));
        Frage(QStringLiteral("Kann das per Hypersprung angewählte Karnelio »") + name
                  + QStringLiteral("« nicht finden."),
              Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Karnelio Hypersprung"));
        return;
    }
    sitzung().tagebuch.name = name;
    OeffneKarnelio(datum);
}

void Main::text_DblClick()
{
    const Doppelklick d = DeuteDoppelklick(MarkierterText(m_text));
    switch (d.art) {
    case Doppelklick::Hypersprung:
        Hypersprung(d.name, GezeigtesDatum());
        break;
    case Doppelklick::Datum:
        SetzeDatum(d.datum);
        break;
    case Doppelklick::Lesezeichen:
        if (QAction* lesezeichen = Befehle().aktion(QStringLiteral("mnuLesezeichen"));
            lesezeichen && Befehle().gebaut(QStringLiteral("mnuLesezeichen")))
            lesezeichen->trigger();
        break;
    }
}

void Main::mnuDayInf_Click()
{
    // Was im Fenster markiert wurde, ersetzt die Markierung im Tagestext.
    const QString auswahl = ZeigeTagesinfos(GezeigtesDatum(), this);
    if (!auswahl.isEmpty() && TextVeraenderbar())
        EinfuegenAmCursor(m_text, auswahl);
}

void Main::mnuLesezeichen_Click()
{
    if (sitzung().tagebuch.name.isEmpty())
        return;
    ZeigeLesezeichen(GezeigtesDatum(), m_text->toPlainText(), [this](const QDate& tag) { SetzeDatum(tag); }, this);
}

void Main::mnuStichWorteinfg_Click()
{
    const QString wort =
        ZeigeStichworte(MarkierterText(m_text), m_text->palette().color(QPalette::Text), this);
    // Ein Tag, der sich nicht bearbeiten lässt, bekommt nichts.
    if (wort.isEmpty() || !TextVeraenderbar())
        return;
    EinfuegenAmCursor(m_text, wort);
    m_ansicht->setzeGeaendert(true);
    ZeigeUngesichert();
}

void Main::PulKennwortschutz_Click()
{
    if (sitzung().tagebuch.nurLesen || sitzung().tagebuch.name.isEmpty())
        return;
    // Das Umschlüsseln liest alle Tage: den gezeigten vorher sichern.
    if (!SichereTag())
        return;
    if (!ZeigeKennwortschutz(this))
        BeendeSofort();
}

// ---------------------------------------------------------------------------------------
// Hilfe und Weiteres

void Main::PulInfo_Click()
{
    ZeigeInfo(this);
}

void Main::mnuMakeRnd_Click()
{
    if (sitzung().tagebuch.name.isEmpty())
        return;
    const std::optional<QString> antwort = dialoge().eingabe(
        QStringLiteral("Wie viele Tage ohne Eintrag sollen mit ihrem Datum als Text angelegt werden?"),
        QStringLiteral("Zufallstage anlegen"), QStringLiteral("10"));
    if (!antwort)
        return;
    const int anzahl = int(qBound(0LL, GanzzahlAusText(*antwort), 10000LL));
    if (anzahl < 1)
        return;
    if (!SichereTag())
        return;
    // Zwischen dem ersten Eintrag (ohne Eintrag: vor zehn Jahren) und heute.
    m_ansicht->erstelleTagesliste(true);
    QSet<qint32> belegt;
    for (qint32 k : tagesindex().tage())
        belegt.insert(k);
    QDate von = Heute().addYears(-10);
    if (tagesindex().TageAnzahl() > 0)
        von = DatumAusSchluessel(tagesindex().schluessel(1));
    const QList<QDate> tage = WaehleZufallstage(
        InJahresgrenzen(von), Heute(), anzahl,
        [&belegt](const QDate& d) { return belegt.contains(Tagesschluessel(d)); },
        *QRandomGenerator::global());
    for (const QDate& tag : tage) {
        SetzeDatum(tag);
        if (GezeigtesDatum() != tag)
            return;   // der bisherige Tag ließ sich nicht sichern
        m_text->setPlainText(DatumAlsText(tag));
    }
    SichereTag();
}

// ---------------------------------------------------------------------------------------
// Sonderzeichen, Tip des Tages, Rechtschreibprüfung

void Main::PulSonderzeichenEinfg_Click()
{
    Sonderzeichen dialog(SchriftAlsText(m_text), this);
    dialog.exec();
    const QString text = dialog.text();
    // Ein gesperrter Tag (nicht lesbar, nur lesen) bekommt nichts.
    if (!text.isEmpty() && TextVeraenderbar())
        EinfuegenAmCursor(m_text, text);
}

void Main::ZeigeTipDesTages()
{
    // Beim Start nur, wenn es etwas zu zeigen gibt; "&Tips..." zeigt auch, dass keine da sind.
    if (TipsVorhanden())
        mnuTips_Click();
}

void Main::mnuTips_Click()
{
    TipsFenster fenster(Uhrzufall(), this);
    fenster.exec();
}

void Main::RichteRechtschreibungEin()
{
    m_rechtschreibung = new Rechtschreibung(this);
    m_rechtschreibung->setObjectName(QStringLiteral("Rechtschreibung"));
    m_marker = new Rechtschreibmarker(m_text, *m_rechtschreibung);
    const bool an = Einstellungen::Rechtschreibung.lies();
    m_marker->setzeAn(an);
    Befehle().verbinde(QStringLiteral("mnuRechtschreibung"), [this] { mnuRechtschreibung_Click(); });
    QAction* schalter = Befehle().aktion(QStringLiteral("mnuRechtschreibung"));
    schalter->setChecked(an);
    auto ohneWoerterbuch = [this, schalter] {
        Befehle().freigeben(QStringLiteral("mnuRechtschreibung"), false);
        schalter->setToolTip(QStringLiteral("Kein deutsches Wörterbuch gefunden: bitte das Paket \"%1\" installieren.")
                                 .arg(QString::fromLatin1(WoerterbuchPaket)));
        Befehle().menue(QStringLiteral("PulBearbeiten"))->setToolTipsVisible(true);
    };
    const Woerterbuchdateien dateien = DeutschesWoerterbuch();
    if (!dateien.gefunden()) {
        ohneWoerterbuch();
    } else {
        connect(m_rechtschreibung, &Rechtschreibung::geladen, this, [this, ohneWoerterbuch](bool ok) {
            if (ok)
                m_marker->markiereNeu();
            else
                ohneWoerterbuch();
        });
        m_rechtschreibung->ladeImHintergrund(dateien, LeseEigeneWoerter(EigeneWoerterDatei()));
    }
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_text, &QWidget::customContextMenuRequested, this, &Main::ZeigeTextmenue);
}

void Main::mnuRechtschreibung_Click()
{
    const bool an = Befehle().aktion(QStringLiteral("mnuRechtschreibung"))->isChecked();
    m_marker->setzeAn(an);
    if (!sitzung().tagebuch.nurLesen)
        MeldeEinstellungen(Einstellungen::Rechtschreibung.schreibe(an));
}

void Main::ZeigeTextmenue(const QPoint& stelle)
{
    // Nur-Lesen: aufgenommene Wörter gelten für diesen Lauf, geschrieben wird nichts.
    const QString datei = sitzung().tagebuch.nurLesen ? QString() : EigeneWoerterDatei();
    QMenu* menue = Textmenue(m_text, stelle, m_marker, datei, [](const Dateifehler& f) {
        Frage(QStringLiteral("Das Wort gilt für diesen Lauf, die eigene Wortliste ließ sich aber nicht "
                             "speichern.~") + f.text,
              Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Rechtschreibprüfung"));
    });
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(m_text->viewport()->mapToGlobal(stelle));
}

} // namespace Karnelio

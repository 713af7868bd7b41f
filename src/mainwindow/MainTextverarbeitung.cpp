// Der Tagestext in der Textverarbeitung: senden, zurückholen, Beschriftungen, Start und Ende.
//
// Tasten gehen nur an das Fenster der Textverarbeitung: vor jeder Folge wird geprüft, dass es
// das aktive ist. Zurückgeholt wird nur, was nach dem Kopieren neu in der Zwischenablage
// steht; kommt nichts, bleibt der Tag, wie er ist, und der Text gilt weiter als draußen.
#include "mainwindow/Main.h"

#include "basis/Dialoge.h"
#include "basis/Texthelfer.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "config/Textverarbeitung.h"
#include "mainwindow/Menues.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace Karnelio {

namespace {

const QString Titel = QStringLiteral("Karnelio, Textverarbeitung");
const QString Senden = QStringLiteral("Text übertragen an Textverarbeitung");
const QString Zurueckholen = QStringLiteral("Text zurückholen von Textverarbeitung");
// So lange wartet das Zurückholen höchstens auf den kopierten Text.
constexpr int Ablagefrist = 5000;
constexpr int Ablageschritt = 100;
// Pause nach jeder Folge, damit die Textverarbeitung sie verarbeitet.
constexpr int Folgenpause = 250;

struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

void Melde(const QString& text)
{
    Frage(text, Knoepfe::Ok, Symbol::Ausruf, Titel);
}

} // namespace

void Main::SetzeFernsteuerung(std::unique_ptr<Fernsteuerung> steuerung)
{
    m_fernsteuerung = std::move(steuerung);
}

Fernsteuerung& Main::Steuerung()
{
    if (!m_fernsteuerung)
        m_fernsteuerung = XdotoolFernsteuerung();
    return *m_fernsteuerung;
}

void Main::FindeTextverarbeitung()
{
    const QString p = TextverarbeitungBeimStart();
    // Zurückgeschrieben (auch leer), damit der Benutzer den Schlüssel findet; nicht im
    // Nur-Lesen-Betrieb.
    if (!sitzung().tagebuch.nurLesen)
        MeldeEinstellungen(Einstellungen::PrgExe.schreibe(p));
    const bool da = !p.isEmpty();
    Befehle().knopf(QStringLiteral("WordABC"))->setVisible(da);
    if (!da)
        Befehle().aktion(QStringLiteral("PulOleTxt2Word"))->setEnabled(false);
}

void Main::BeschrifteTextverarbeitung()
{
    QAction* eintrag = Befehle().aktion(QStringLiteral("PulOleTxt2Word"));
    eintrag->setText(ImWord ? QStringLiteral("&") + Zurueckholen + QStringLiteral("...")
                            : QStringLiteral("Text übertragen an &Textverarbeitung..."));
    QAction* knopf = Befehle().knopf(QStringLiteral("WordABC"));
    knopf->setChecked(ImWord);
    knopf->setToolTip(ImWord ? Zurueckholen : Senden);
}

void Main::SetzeTextverarbeitungZurueck()
{
    // Ein anderer Tag: die Übertragung ist aufgegeben, die Textverarbeitung bleibt unberührt.
    if (!ImWord)
        return;
    ImWord = false;
    BeschrifteTextverarbeitung();
}

void Main::PulOleTxt2Word_Click()
{
    // Während des Wartens laufen Ereignisse: ein zweiter Befehl in der Zeit tut nichts.
    if (m_uebertraegt || sitzung().tagebuch.nurLesen || !m_ansicht->datum().isValid() || m_text->isReadOnly())
        return;
    if (const QString h = Steuerung().hindernis(); !h.isEmpty()) {
        Ton(QStringLiteral("#SystemExclamation"));
        Melde(h);
        return;
    }
    {
        Sanduhr sanduhr;
        m_uebertraegt = true;
        const auto fertig = qScopeGuard([this] { m_uebertraegt = false; });
        if (ImWord)
            HoleVonTextverarbeitung();
        else
            SendeAnTextverarbeitung();
        BeschrifteTextverarbeitung();
    }
    Ton(QStringLiteral("#SystemExclamation"));
}

bool Main::SendeFolge(const QString& schluessel, const QStringList& tasten)
{
    Fernsteuerung& f = Steuerung();
    // Nie Tasten an ein anderes Fenster, das sich inzwischen nach vorn geschoben hat.
    if (!f.istAktiv()) {
        Melde(QStringLiteral("Das Fenster der Textverarbeitung ist nicht mehr das aktive Fenster. Karnelio hat "
                             "abgebrochen, bevor es die Tasten »%1« gesendet hat.~~Bitte holen Sie die "
                             "Textverarbeitung nach vorn und versuchen Sie es noch einmal.")
                  .arg(schluessel));
        return false;
    }
    if (const QString e = f.sende(tasten); !e.isEmpty()) {
        Melde(e);
        return false;
    }
    f.warte(Folgenpause);
    return true;
}

void Main::SendeAnTextverarbeitung()
{
    using namespace Einstellungen;
    // Erst alle Folgen lesen: eine ungültige sendet gar nichts.
    const Tastenplan plan = LeseTastenfolgen({&AllesMarkieren, &Ausschneiden, &Einfuegen, &Rechtschreibpruefung});
    if (!plan.ok) {
        Melde(plan.meldung);
        return;
    }
    if (!SichereTag())
        return;
    // Während des Wartens laufen Ereignisse; wechselt der Benutzer in der Zeit den Tag (oder das
    // Karnelio), ist die Übertragung aufgegeben.
    const QString datei = m_ansicht->datei();
    const QString text = m_text->toPlainText();
    if (const Dateifehler e = SchreibeWordKopie(sitzung().tagebuch, OhneEndblanks(text), Jetzt()); !e.ok()) {
        if (Fehlerbehandlung(e.nummer(), QStringLiteral("Kopie für die Textverarbeitung schreiben"), e.text)
            == Antwort::Abbruch)
            return;
    }

    Fernsteuerung& f = Steuerung();
    // Eine geschlossene Textverarbeitung wird neu gestartet.
    if (WordTask == 0 || !f.fensterDa()) {
        qint64 task = 0;
        ZeigeStatus(QStringLiteral("Starte Textverarbeitung..."));
        const QString e = f.starte(PrgExe.lies(), task);
        ZeigeStatus(QStringLiteral("Bereit"));
        if (!e.isEmpty()) {
            Melde(e);
            return;
        }
        WordTask = task;
    }
    if (const QString e = f.aktiviere(); !e.isEmpty()) {
        Melde(e);
        return;
    }
    f.warte(Folgenpause);
    if (!SendeFolge(AllesMarkieren.schluessel, plan.folgen[0]) || !SendeFolge(Ausschneiden.schluessel, plan.folgen[1]))
        return;
    QClipboard* ablage = QApplication::clipboard();
    ablage->clear();
    ablage->setText(text);
    if (!SendeFolge(Einfuegen.schluessel, plan.folgen[2]))
        return;
    ImWord = m_ansicht->datei() == datei;
    SendeFolge(Rechtschreibpruefung.schluessel, plan.folgen[3]);
    // Erst leeren, wenn die Textverarbeitung den Text geholt hat (sie fragt danach, während
    // hier Ereignisse laufen); einen fremden Inhalt der Ablage lässt das stehen.
    f.warte(Folgenpause * 2);
    if (ablage->text() == text)
        ablage->clear();
}

void Main::HoleVonTextverarbeitung()
{
    using namespace Einstellungen;
    const Tastenplan plan = LeseTastenfolgen({&AllesMarkieren, &Kopieren});
    if (!plan.ok) {
        Melde(plan.meldung);
        return;
    }
    Fernsteuerung& f = Steuerung();
    if (!f.fensterDa()) {
        // Nichts mehr zurückzuholen: das nächste Mal wird wieder gesendet.
        ImWord = false;
        Melde(QStringLiteral("Die Textverarbeitung ist nicht mehr geöffnet; es gibt keinen Text zurückzuholen.~~"
                             "Der Tag behält seinen Text."));
        return;
    }
    if (const QString e = f.aktiviere(); !e.isEmpty()) {
        Melde(e);
        return;
    }
    f.warte(Folgenpause);
    const QString datei = m_ansicht->datei();
    // Nur was nach dem Kopieren neu in der Ablage steht, ist der Text der Textverarbeitung.
    QClipboard* ablage = QApplication::clipboard();
    ablage->clear();
    const bool gesendet = SendeFolge(AllesMarkieren.schluessel, plan.folgen[0])
                          && SendeFolge(Kopieren.schluessel, plan.folgen[1]);
    QString text;
    for (int gewartet = 0; gesendet && gewartet < Ablagefrist && text.isEmpty(); gewartet += Ablageschritt) {
        if (const QMimeData* d = ablage->mimeData(); d && d->hasText())
            text = d->text();
        if (text.isEmpty())
            f.warte(Ablageschritt);
    }
    f.holeNachVorn(winId());
    activateWindow();
    raise();
    if (!gesendet || !ImWord || m_ansicht->datei() != datei)
        return;   // nicht gesendet (schon gemeldet), oder der Tag wechselte inzwischen
    if (text.isEmpty()) {
        Melde(QStringLiteral("Von der Textverarbeitung kam kein Text in die Zwischenablage. Der Tag behält "
                             "seinen Text.~~Beim nächsten Mal versucht Karnelio wieder, den Text zurückzuholen."));
        return;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    m_text->setPlainText(text);
    ImWord = false;
    m_ansicht->setzeGeaendert(true);
    ZeigeUngesichert();
}

void Main::HoleTextBeimEnde()
{
    if (!ImWord || m_ohneMeldungen)
        return;
    Ton(QStringLiteral("#SystemQuestion"));
    const Antwort a = Frage(QStringLiteral("Der Text vom ") + m_ansicht->datumText()
                                + QStringLiteral(" ist noch in der Textverarbeitung.~~Soll er vor dem Beenden "
                                                 "zurückgeholt werden?"),
                            Knoepfe::JaNein, Symbol::Frage, Titel);
    if (a == Antwort::Ja)
        PulOleTxt2Word_Click();
}

void Main::BeendeTextverarbeitung()
{
    // Ist der Text noch draußen (Nein beim Beenden, oder das Zurückholen misslang), bleibt die
    // Textverarbeitung mit ihm unberührt.
    if (WordTask == 0 || ImWord || !m_fernsteuerung)
        return;
    using namespace Einstellungen;
    Fernsteuerung& f = Steuerung();
    const Tastenplan plan = LeseTastenfolgen({&AllesMarkieren, &Ausschneiden, &TextverarbeitungBeenden});
    if (!plan.ok || !f.hindernis().isEmpty() || !f.fensterDa() || !f.aktiviere().isEmpty())
        return;
    f.warte(Folgenpause);
    for (int i = 0; i < plan.folgen.size(); ++i) {
        if (!f.istAktiv() || !f.sende(plan.folgen[i]).isEmpty())
            return;
        f.warte(Folgenpause);
    }
}

void Main::LoescheWordKopien()
{
    Karnelio::LoescheWordKopien(sitzung().tagebuch);
}

} // namespace Karnelio

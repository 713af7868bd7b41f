#pragma once
// Kennwortschutz eines Karnelios: was ein Karnelio als Kennwort gespeichert hat, die Prüfung
// beim Öffnen, die Eingabe mit drei Versuchen, das Ändern (Umschlüsseln aller Tage), der
// Kennwortspeicher und das Benutzungsprotokoll "karnelio.Use".
//
// Die Logik zeigt keine Fenster: die Eingabe fragt sie über eine übergebene Funktion ab,
// und wo das Programm enden muss, liefert sie das als Wert. Kennwörter stehen nur im
// Arbeitsspeicher; sie werden nie protokolliert, ausgegeben oder gespeichert.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace Karnelio {

// ---------------------------------------------------------------- Benutzungsprotokoll

// Programmordner/karnelio.Use (Name des Programms mit der Endung ".Use").
QString Protokolldatei();
// Hängt "dd.mm.yyyy hh:nn:ss", zwei Leerzeichen und text an; leerer Text: eine leere Zeile.
// Im Nur-Lesen-Betrieb geschieht nichts. false, wenn die Zeile nicht geschrieben werden
// konnte (die Datei bleibt dann, wie sie war; das Protokoll hält nichts auf).
bool SchreibeProtokoll(const QString& text);

// ---------------------------------------------------------------- gespeichertes Kennwort

// Wie das offene Karnelio geschützt ist. Es zählt der jüngste Tag; ist er nicht zu gebrauchen
// (beschädigt, leer, ein Ordner, nicht lesbar), der jüngste brauchbare: ein beschädigter
// jüngster Tag schaltet so nie still auf ungeschützt um. Ist der jüngste brauchbare Tag dann
// ungeschützt, hat das Karnelio aber geschützte Tage, bleibt offen, ob es geschützt ist:
// unklar, und kein Text wird ungeschützt gespeichert (Sitzung::UngeschuetztVerboten).
struct Schutzstand {
    QByteArray feld;       // Kennwortfeld (Klartext: Prüfwert und Zufallsbytes, nie das Kennwort)
                           // des maßgeblichen Tages; leer: ungeschützt (oder kein Tag)
    QString dateiname;     // der maßgebliche geschützte Tag ("19970105.TXT"; das Feld gilt nur mit ihm)
    bool unklar = false;
    QString meldung;       // deutscher Grund, wenn unklar
    bool geschuetzt() const { return !feld.isEmpty(); }
};
Schutzstand GespeichertesKennwort();

// Passt das Kennwort zum gespeicherten Schutz? Ein ungeschütztes Karnelio lässt jedes zu.
bool KennwortPasstZu(const Schutzstand& gespeichert, const QString& kennwort);

// Hinweis zur Kennwortabfrage ("KennwortHilfe" im Abschnitt des Karnelios in BildList.Ini).
QString Kennworthilfe(const QString& name);
// Anzeigename des Karnelios: seine Beschreibung, ohne Beschreibung sein Name.
QString Anzeigename(const QString& name);

// ---------------------------------------------------------------- Eingabe

enum class Eingabeergebnis {
    Richtig,       // Kennwort angenommen: Lese- und Schreibkennwort sind gesetzt
    Falsch,        // falsch, der Benutzer will es noch einmal versuchen
    Aufgegeben,    // dritter Fehlversuch oder Abbruch: das Programm muss sofort enden
};

// Die Logik des Dialogs zur Kennworteingabe für ein Karnelio (oder einen einzelnen Tag).
// passt entscheidet, ob eine Eingabe richtig ist.
class Kennworteingabe {
public:
    // nurLesekennwort: das angenommene Kennwort setzt nur das Lesekennwort (einzelner Tag).
    Kennworteingabe(QString name, std::function<bool(const QString&)> passt, bool nurLesekennwort = false);

    // Text der Hinweiszeile: Anzeigename, ".", zwei Zeilenumbrüche, Hinweis ("~" = Umbruch).
    QString hinweistext() const;

    // OK (auch Schließen des Fensters): zählt den Versuch, protokolliert, fragt bei einem
    // Fehler nach (Wiederholen/Abbrechen) und gibt nach dem dritten Fehlversuch auf.
    Eingabeergebnis ok(const QString& eingabe);
    // Abbrechen (Escape): kein Versuch, sondern Aufgeben wie "Abbrechen" nach einem Fehlversuch.
    Eingabeergebnis abbrechen() { return gibAuf(); }

    // Für eine Frage, nach der das Programm weiterläuft (z. B. die Lesezeichendatei): Aufgeben
    // meldet nicht bei der Netzwache ab, und der dritte Fehlversuch schließt das Karnelio nicht.
    void ohneProgrammende() { m_programmEnde = false; }

private:
    Eingabeergebnis gibAuf();
    QString m_name;   // wie im Protokoll (Eigenschreibung)
    std::function<bool(const QString&)> m_passt;
    bool m_nurLesekennwort;
    bool m_programmEnde = true;
};

// Zeigt den Dialog zur Kennworteingabe modal; liefert true, wenn ein Kennwort angenommen
// wurde, false, wenn das Programm enden muss.
using Kennwortdialog = std::function<bool(Kennworteingabe&)>;

// Beim Öffnen eines Karnelios (AktuellerName): false heißt, das Programm muss enden.
bool Kennwortpruefung(const Kennwortdialog& dialog);

// Für einen einzelnen geschützten Tag, der mit dem Lesekennwort nicht aufgeht: fragt nach
// dem Kennwort dieses Tages. Ergebnis wie der Dialog.
Eingabeergebnis KennwortFuerTag(const QString& dateiname, const Kennwortdialog& dialog);

// ---------------------------------------------------------------- Ändern

// Beim Öffnen des Dialogs: false (mit Meldung), wenn das Karnelio noch keinen Tag hat.
bool KennwortschutzMoeglich();

enum class Aenderungsschritt {
    BleibtOffen,     // Meldung gezeigt, der Dialog bleibt offen
    Schliessen,      // nichts zu tun
    Umschluesseln,   // alle Tage mit dem neuen Kennwort neu schreiben
};
// Speichert den Hinweis zur Kennwortabfrage (ohne Blanks an beiden Enden, höchstens 150 Zeichen).
void SpeichereKennworthilfe(const QString& hinweis);
// OK im Dialog (nach dem Speichern des Hinweises): prüft die beiden Eingaben, meldet Fehler.
Aenderungsschritt PruefeKennwortaenderung(const QString& kennwort1, const QString& kennwort2);

struct Umschluesselung {
    int tage = 0;            // Tage im Index
    int umgeschrieben = 0;
    QStringList uebersprungen;   // Dateinamen, die nicht gelesen oder geschrieben werden konnten
                                 // oder danach nicht das neue Kennwort tragen
    QStringList gruende;         // je übersprungenem Tag der deutsche Grund
    QString meldung;             // deutscher Text zu den übersprungenen Tagen (je Tag mit Grund)
                                 // oder zum Misslingen
    bool misslungen = false;     // nicht begonnen (Schreibsperre, Kennwort inzwischen geändert)
                                 // oder nicht jeder Tag trägt danach das neue Kennwort
    bool abgebrochen = false;
    bool programmEnde = false;   // bei einem Tag wurde die Kennworteingabe aufgegeben
};

// Schreibt jeden Tag des offenen Karnelios neu: gelesen mit dem bisherigen Kennwort
// (Lesekennwort), geschrieben mit dem neuen (leer: ungeschützt). Jeder Tag wird für sich
// atomar ersetzt. Hält dabei die Schreibsperre allein (kein Tag wird währenddessen gespeichert)
// und prüft am Ende, dass jeder Tag das neue Kennwort trägt; sonst misslungen. fortschritt(prozent) wird nach jedem Tag gerufen; liefert es false, endet
// die Arbeit dort (jeder Tag ist dann mit dem alten oder dem neuen Kennwort lesbar).
// frageTag wird gefragt, wenn ein Tag mit dem bisherigen Kennwort nicht aufgeht (leer: der
// Tag bleibt, wie er ist).
Umschluesselung Umschluesseln(const QString& neu, const std::function<bool(int)>& fortschritt,
                              const Kennwortdialog& frageTag = {});

// Die Tage des offenen Karnelios als Dateinamen ("19970105.TXT"), ältester zuerst.
QStringList TageDesKarnelios();

} // namespace Karnelio

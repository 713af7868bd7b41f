#pragma once
// Kennwortwechsel einer einzelnen Tagesdatei: mit dem alten Schlüssel öffnen, mit dem neuen
// schützen (oder ungeschützt ablegen), Byte für Byte ohne Umweg über den Text.
//
// Jede Datei wird für sich atomar ersetzt (temporäre Datei im Jahresordner, dann Umbenennen):
// bricht die Arbeit ab, ist jeder Tag entweder noch alt oder schon neu. Anders als beim
// Speichern eines einzelnen Tages wird nicht jede Datei einzeln auf die Platte gezwungen;
// SchreibeAufPlatte() tut das am Ende einmal für alle berührten Ordner.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace Karnelio {

enum class Umschluesselstatus {
    Ok,         // neu geschrieben (oder war schon in der gewünschten Form)
    Gesperrt,   // geschützt, und der alte Schlüssel passt nicht: Datei unberührt
    Fehler,     // nicht lesbar, beschädigt oder nicht zu schreiben: Datei unberührt
};

struct TagUmschluesselung {
    Umschluesselstatus status = Umschluesselstatus::Ok;
    QString meldung;   // deutscher Text bei Fehler
};

// alt, neu: Kennwortschlüssel K (leer: ungeschützt). Ein ungeschützter Tag geht mit jedem
// alten Schlüssel auf. Ein Tag mit leerem Text verliert seine Datei (wie beim Speichern).
TagUmschluesselung SchluesseleTagUm(const QString& dateiname, const QByteArray& alt, const QByteArray& neu);

// Zwingt alles Geschriebene in den Ordnern auf die Platte. false, wenn es nicht ging.
bool SchreibeAufPlatte(const QStringList& ordner);

// Viele Tage auf einmal (Dateinamen wie "19970105.TXT", nach Jahren geordnet). Je Jahresordner
// entsteht daneben ".JJJJ.neu~" mit den neuen Dateien und festen Verweisen (hard links) auf
// alle übrigen Einträge; sind alle Jahre vorbereitet und auf der Platte, wird jeder Ordner mit
// seinem Gegenstück atomar getauscht (renameat2 RENAME_EXCHANGE) und der alte entfernt. Wo das
// nicht geht (Dateisystem ohne feste Verweise oder ohne Tausch, Ordner inzwischen verändert),
// wird jeder Tag dieses Jahres für sich ersetzt. weiter(erledigt) nach jedem vorbereiteten Tag;
// false bricht ab, bevor etwas getauscht ist: dann bleibt alles, wie es war.
struct Tagesergebnis {
    QString dateiname;
    Umschluesselstatus status = Umschluesselstatus::Ok;
    QString meldung;
};
struct Mengenergebnis {
    QList<Tagesergebnis> tage;   // in der Reihenfolge der Dateinamen
    bool abgebrochen = false;
    bool aufPlatte = true;
};
// Der Aufrufer hält die Schreibsperre (Schreibsperre::Art::Umschluesseln); Reste früherer Läufe
// räumt SchluesseleTageUm zuerst weg (EntferneUmschluesselreste).
Mengenergebnis SchluesseleTageUm(const QStringList& dateinamen, const QByteArray& alt, const QByteArray& neu,
                                 const std::function<bool(int erledigt)>& weiter);

// Räumt die Reste eines abgebrochenen (z. B. mit kill -9 beendeten) Umschlüsselns im Datenordner
// weg: die Ordner ".JJJJ.neu~" neben den Jahresordnern und die Dateien ".JJJJMMTT.NAME.neu~" in
// ihnen. Wo der Lauf auch stand, der echte Jahresordner ist vollständig: vor dem Tausch hält
// ".JJJJ.neu~" die vorbereiteten neuen Dateien (der Jahresordner ist noch alt), nach dem Tausch
// die alten (der Jahresordner ist neu). Waren erst einige Jahre getauscht, ist jeder Tag mit dem
// alten oder dem neuen Kennwort lesbar, und ein neuer Lauf mit demselben neuen Kennwort
// vollendet die übrigen. Ein Rest ist also immer eine Kopie (beim ersten Schützen eine im
// Klartext) und geht weg. Verweise werden nur gelöst, nie verfolgt. Der Aufrufer hält die
// Schreibsperre (gleich welcher Art): so läuft sicher kein Umschlüsseln, dem die Reste gehören.
// Temporäre Dateien abgebrochener Speichervorgänge (".JJJJMMTT.NAME.xxxx~") gehen mit, wenn sie
// älter als zehn Minuten sind, mit alleSpeicherreste (nur unter der Sperre des Umschlüsselns,
// die jedes Speichern ausschließt) auch jüngere.
void EntferneUmschluesselreste(bool alleSpeicherreste = false);
// Dasselbe für den Start des Programms und die schreibenden Befehle von karnelio-cli: nimmt
// die Schreibsperre selbst (ohne zu warten; läuft gerade ein Umschlüsseln, bleibt alles, wie
// es ist). Im Nur-Lesen-Betrieb ruft man sie nicht.
void RaeumeUmschluesselresteAuf();

} // namespace Karnelio

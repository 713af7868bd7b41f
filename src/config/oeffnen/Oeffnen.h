#pragma once
// Logik des Dialogs "Karnelio öffnen": Prüfung eines Kürzels, die vorhandenen Karnelios und
// die gemerkte Wahl des Starttages.

#include <QList>
#include <QString>

namespace Karnelio {

// Ein gültiges Kürzel hat genau drei Zeichen, keines davon " * ? + $ \ | < > : , ; Leerzeichen
// oder Tabulator, und ist keine vorbehaltene Dateiendung (exe com bat hlp bak tmp $$$).
// Geprüft wird die Kleinschreibung. Weil "/" unter Linux Ordner trennt, sind auch "/" und
// Steuerzeichen ausgeschlossen.
bool GueltigesKuerzel(const QString& kuerzel);

// true, wenn name als Dateiendung sicher ist: nicht leer, ohne "/" und ohne Steuerzeichen.
bool SichererName(const QString& name);

// true, wenn das Karnelio name eine Beschreibungsdatei "Info." + name im Datenordner hat
// (ohne Rücksicht auf Groß-/Kleinschreibung). Unsichere Namen gelten als nicht vorhanden.
bool KarnelioVorhanden(const QString& name);

struct VorhandenesKarnelio {
    QString kuerzel;        // wie die Dateiendung geschrieben ist
    QString beschreibung;   // erste Zeile der Beschreibungsdatei
};

// Alle Karnelios mit einer Beschreibungsdatei "Info.*" im Datenordner, nach Kürzel geordnet.
// Dateien, deren Endung kein gültiges Kürzel ist, werden übergangen.
QList<VorhandenesKarnelio> VorhandeneKarnelios();

// Zeile der Namensliste: Kürzel, Tabulator, Beschreibung.
QString NamenslistenZeile(const VorhandenesKarnelio& k);
// Kürzel aus einer Zeile der Namensliste: die ersten drei Zeichen ohne Leerzeichen rechts.
QString KuerzelAusZeile(const QString& zeile);

} // namespace Karnelio

#pragma once
// Wo Karnelio seine Dateien ablegt.
//
// Programmordner (zugleich Datenordner aller Karnelios): $KARNELIO_ORDNER, sonst
// ~/.local/share/karnelio. Windows-Verzeichnis (MERIDAX.INI, WIN.INI): $KARNELIO_WINDIR,
// sonst ~/.config/karnelio. Beide werden bei jedem Aufruf neu bestimmt, damit Tests sie
// über die Umgebung umlenken können; angelegt werden sie mit SichereOrdner().

#include <QString>

namespace Karnelio {

QString Programmordner();
QString Datenordner();   // dasselbe wie Programmordner(): alle Karnelios liegen dort
QString Windowsordner();

// Legt Programm- und Windows-Ordner an und kopiert mitgelieferte Dateien (data/) in den
// Programmordner, soweit sie dort fehlen. Liefert false, wenn ein Ordner nicht anzulegen war.
bool SichereOrdner();

// Ordner mit den mitgelieferten Dateien (Feiertag.Ini, Tips.Inf, hilfe/).
QString MitgelieferteDaten();

// Die eine Regel für Dateinamen ohne Rücksicht auf Groß-/Kleinschreibung: zwei Namen sind
// gleich, wenn ihre Vergleichsform (der Name in Großbuchstaben) gleich ist. So entstehen
// auch die Endungen der Tagesdateien (Tagesendung), darum findet die Regel sie wieder, auch
// wenn ein Zeichen beim Großschreiben zu mehreren wird ("Fuß" -> "FUSS").
QString Vergleichsform(const QString& name);
bool GleicherDateiname(const QString& a, const QString& b);

// Findet eine vorhandene Datei in ordner ohne Rücksicht auf Groß-/Kleinschreibung
// (Dateien, die von Windows herüberkopiert wurden; Regel: GleicherDateiname). Liefert den
// tatsächlichen Pfad, oder ordner/name, wenn es keine gibt.
QString PfadOhneGross(const QString& ordner, const QString& name);

// "NetWatch.Ini" und "BildList.Ini" im Programmordner (eine vorhandene Datei auch in anderer
// Schreibweise).
QString NetWatchDatei();
QString BildListDatei();

} // namespace Karnelio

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

// Findet eine vorhandene Datei in ordner ohne Rücksicht auf Groß-/Kleinschreibung
// (Dateien, die von Windows herüberkopiert wurden). Liefert den tatsächlichen Pfad, oder
// ordner/name, wenn es keine gibt.
QString PfadOhneGross(const QString& ordner, const QString& name);

} // namespace Karnelio

#pragma once
// Kennwortfrage am Terminal ohne Echo. Solange das Echo aus ist, stellt ein Signal (Strg+C,
// SIGTERM, SIGHUP, SIGQUIT) das Terminal wieder her und beendet das Programm mit 128 +
// Signalnummer; sonst bliebe die Shell danach ohne Echo.

#include <QString>
#include <optional>

namespace Karnelio::Kommandozeile {

// Fragt am Terminal (/dev/tty) ohne Echo; ohne Terminal std::nullopt.
std::optional<QString> FrageOhneEcho(const QString& aufforderung);

// Die Schritte der Frage einzeln (für Tests): schaltet das Echo von tty aus und richtet die
// Signale ein; Wiederherstellen schaltet es wieder ein und gibt die Signale zurück.
// Liefert false, wenn tty kein Terminal ist (dann geschieht nichts).
bool EchoAus(int tty);
void EchoWiederherstellen();

} // namespace Karnelio::Kommandozeile

#pragma once
// Fehlermeldungen, Töne und Dateisuche.

#include "config/Dialoge.h"

#include <QString>

namespace Karnelio {

// Zeigt einen Laufzeitfehler mit Tipp, hält ihn im Abschnitt "Fehler" fest und liefert die
// Wahl des Benutzers: Abbruch, Wiederholen oder Ignorieren; Keine bei fehler 0.
// systemtext: der Text des Betriebssystems zum Fehler (leer: aus der Nummer bestimmt).
Antwort Fehlerbehandlung(int fehler, const QString& text, const QString& systemtext = QString());

// Fehlernummer des Programms zu einem errno-Wert (ENOENT 53, EACCES 70, ENOSPC 61, ...).
int FehlernummerAusErrno(int err);

// Spielt einen benannten Systemton ("#SystemHand", ...) oder eine Klangdatei.
void Ton(const QString& name);

// Sucht eine Datei im aktuellen Ordner, im Programmordner und im Windows-Ordner.
QString FindeDatei(const QString& name);

} // namespace Karnelio

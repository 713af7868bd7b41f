#pragma once
// Fehlermeldungen, Töne und Dateisuche.

#include "basis/Datei.h"
#include "basis/Dialoge.h"

#include <QString>
#include <functional>

namespace Karnelio {

// Zeigt einen Laufzeitfehler mit Tipp, hält ihn im Abschnitt "Fehler" von MERIDAX.INI fest
// und liefert die Wahl des Benutzers: Abbruch, Wiederholen oder Ignorieren; Keine bei fehler 0.
// systemtext: der Text des Betriebssystems zum Fehler (leer: der deutsche Text zur Nummer).
Antwort Fehlerbehandlung(int fehler, const QString& text, const QString& systemtext = QString());

// Die Fehlernummern (Fehlernummer::...) und FehlernummerAusErrno stehen in store/Datei.h.
// Wie FehlernummerAusErrno, unterscheidet aber bei ENOENT, ob schon der Ordner von pfad
// fehlt (76, Pfad nicht gefunden) oder nur die Datei (53).
int FehlernummerFuerPfad(int err, const QString& pfad);

// Deutscher Text zu einer Fehlernummer ("Datei nicht gefunden").
QString Fehlertext(int fehler);

// Der Name des laufenden Programms für Titel und Fehlerprotokoll ("karnelio").
QString Programmname();

// Spielt einen benannten Systemton ("#SystemHand", ...) oder eine Klangdatei, ohne zu warten.
void Ton(const QString& name);

// Sucht eine Datei im aktuellen Ordner, im Programmordner, im Windows-Ordner und in dessen
// Unterordner "tools" (ohne Rücksicht auf Groß-/Kleinschreibung des Dateinamens). Liefert den
// vollen Pfad, wie er auf der Platte steht, oder einen leeren Text.
QString FindeDatei(const QString& name);

} // namespace Karnelio

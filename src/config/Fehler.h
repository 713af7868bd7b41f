#pragma once
// Fehlermeldungen, Töne und Dateisuche.

#include "config/Dialoge.h"
#include "store/Datei.h"

#include <QString>
#include <functional>

namespace Karnelio {

// Fehlernummern des Programms (die Nummern, die Fehlerbehandlung mit Tipps versieht).
namespace Fehlernummer {
inline constexpr int DivisionDurchNull = 11;
inline constexpr int DateinameFalsch = 52;        // Dateiname oder -nummer falsch
inline constexpr int DateiNichtGefunden = 53;
inline constexpr int Geraetefehler = 57;          // Ein-/Ausgabefehler des Geräts
inline constexpr int DateiExistiert = 58;
inline constexpr int DatentraegerVoll = 61;
inline constexpr int HinterDateiende = 62;
inline constexpr int UngueltigerName = 64;
inline constexpr int ZuVieleDateien = 67;
inline constexpr int ZugriffVerweigert = 70;
inline constexpr int NichtBereit = 71;            // Datenträger nicht bereit
inline constexpr int AnderesLaufwerk = 74;       // Umbenennen über Laufwerksgrenzen
inline constexpr int Zugriffsfehler = 75;         // Fehler beim Zugriff auf Pfad/Datei
inline constexpr int PfadNichtGefunden = 76;
inline constexpr int UngueltigerWert = 380;       // unzulässiger Eigenschaftswert (Schrift)
inline constexpr int Druckerfehler = 482;
} // namespace Fehlernummer

// Zeigt einen Laufzeitfehler mit Tipp, hält ihn im Abschnitt "Fehler" von MERIDAX.INI fest
// und liefert die Wahl des Benutzers: Abbruch, Wiederholen oder Ignorieren; Keine bei fehler 0.
// systemtext: der Text des Betriebssystems zum Fehler (leer: der deutsche Text zur Nummer).
Antwort Fehlerbehandlung(int fehler, const QString& text, const QString& systemtext = QString());

// FehlernummerAusErrno (Fehlernummer zu einem errno-Wert) steht in store/Datei.h.
// Wie FehlernummerAusErrno, unterscheidet aber bei ENOENT, ob schon der Ordner von pfad
// fehlt (76, Pfad nicht gefunden) oder nur die Datei (53).
int FehlernummerFuerPfad(int err, const QString& pfad);

// Deutscher Text zu einer Fehlernummer ("Datei nicht gefunden").
QString Fehlertext(int fehler);

// Der Name des laufenden Programms für Titel und Fehlerprotokoll ("karnelio").
QString Programmname();

// Die Fensterform trägt hier ein, wie der normale Mauszeiger zurückkommt (die Sanduhr einer
// langen Arbeit soll nicht über der Fehlermeldung stehen). Ohne Eintrag geschieht nichts.
void SetzeZeigerRuecksetzer(std::function<void()> ruecksetzer);

// Spielt einen benannten Systemton ("#SystemHand", ...) oder eine Klangdatei, ohne zu warten.
void Ton(const QString& name);

// Sucht eine Datei im aktuellen Ordner, im Programmordner, im Windows-Ordner und in dessen
// Unterordner "tools" (ohne Rücksicht auf Groß-/Kleinschreibung des Dateinamens). Liefert den
// vollen Pfad, wie er auf der Platte steht, oder einen leeren Text.
QString FindeDatei(const QString& name);

} // namespace Karnelio

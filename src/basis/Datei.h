#pragma once
// Ganze Dateien lesen und atomar ersetzen, mit dem Fehler als Wert.
//
// Gelesen werden nur gewöhnliche Dateien: ein symbolischer Verweis, ein Ordner, eine
// benannte Leitung (FIFO), ein Gerät oder ein Socket wird gemeldet, nie gelesen; so hängt
// nichts und nichts läuft über. Größer als GroessteDatei wird nichts gelesen.
//
// Geschrieben wird ungepuffert: jede write()-Antwort wird geprüft (auch kurze Schreibvorgänge
// und Unterbrechungen), die temporäre Datei im selben Ordner auf die Platte gezwungen und erst
// dann über das Ziel umbenannt. Geht irgendetwas schief, verschwindet die temporäre Datei und
// die alte Datei bleibt, wie sie war. Durch einen Verweis oder über etwas anderes als eine
// gewöhnliche Datei wird nie geschrieben, ebenso wenig über eine schreibgeschützte Datei
// (die Rechtebits zählen auch für den Systemverwalter).
//
// Die Texte sind deutsch und nennen den Pfad; der Grund kommt aus einer eigenen Tabelle.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace Karnelio {

// Größer wird keine Datei des Programms gelesen (Tage, Einstellungen, Beschreibungen).
inline constexpr qint64 GroessteDatei = 64LL * 1024 * 1024;

struct Dateifehler {
    int err = 0;        // errno-Wert; 0: kein Fehler
    QString text;       // deutscher Satz mit Pfad und Grund (leer, wenn kein Fehler)
    bool ok() const { return err == 0; }
    // Die Fehlernummer des Programms (für Fehlerbehandlung).
    int nummer() const;
};

struct Dateiinhalt {
    QByteArray daten;
    mode_t modus = 0;   // Rechtebits der gelesenen Datei
    Dateifehler fehler;
    bool ok() const { return fehler.ok(); }
    // Die Datei oder ein Ordner ihres Pfades fehlt.
    bool fehlt() const;
};

// Liest eine ganze gewöhnliche Datei; mehr als hoechstens Bytes sind ein Fehler (mit Meldung).
Dateiinhalt LeseDatei(const QString& pfad, qint64 hoechstens = GroessteDatei);
// Liest nur die ersten bytes Bytes einer gewöhnlichen Datei (etwa einen Dateikopf).
Dateiinhalt LeseAnfang(const QString& pfad, qint64 bytes);

// Ersetzt pfad atomar durch bytes. modus: Rechtebits einer neuen Datei (-1: die der
// bisherigen Datei, sonst 0666 ohne umask). aufPlatte: vor dem Umbenennen fsync().
Dateifehler SchreibeAtomar(const QString& pfad, const QByteArray& bytes, int modus = -1, bool aufPlatte = true);

// Legt eine neue Datei an (nie über eine vorhandene, nie durch einen Verweis) und schreibt
// bytes ganz hinein; misslingt etwas, ist die Datei wieder fort.
Dateifehler LegeDateiAn(const QString& pfad, const QByteArray& bytes, mode_t modus, bool aufPlatte = false);

// Hängt bytes an eine gewöhnliche Datei an (legt sie an, wenn sie fehlt). Misslingt das
// Schreiben, wird die Datei auf ihre alte Länge zurückgeschnitten: nie eine halbe Zeile.
Dateifehler HaengeAn(const QString& pfad, const QByteArray& bytes);

// Prüft, ob eine vorhandene Datei ersetzt oder gelöscht werden darf: ok, wenn es sie nicht
// gibt; sonst nur eine gewöhnliche Datei, die kein Verweis und nicht schreibgeschützt ist.
Dateifehler PruefeErsetzbar(const QString& pfad);

// true, wenn es die Datei gibt und der Benutzer sie nicht beschreiben darf: ihre Schreibrechte
// (für Besitzer, Gruppe oder andere, je nachdem, wer der Benutzer ist) fehlen, oder das System
// verweigert es. Die Rechtebits zählen auch für den Systemverwalter, dem access() alles erlaubt.
bool IstSchreibgeschuetzt(const QString& pfad);

// Deutscher Grund zu einem errno-Wert ("kein Platz mehr auf dem Datenträger").
QString Fehlergrund(int err);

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

// Fehlernummer des Programms zu einem errno-Wert (ENOENT 53, EACCES 70, ENOSPC 61, ...).
int FehlernummerAusErrno(int err);

// Sonderwerte für err, die kein Systemaufruf liefert.
namespace Dateifehlerart {
inline constexpr int KeineGewoehnlicheDatei = -1001;   // FIFO, Gerät, Socket
inline constexpr int ZuGross = -1002;                  // größer als die Lesegrenze
inline constexpr int Schreibgeschuetzt = -1003;        // Rechtebits ohne Schreibrecht
} // namespace Dateifehlerart

} // namespace Karnelio

#pragma once
// Schutz der Tagesdateien durch ein Kennwort.
//
// Aufbau einer geschützten Tagesdatei (25 + 15 + n Bytes):
//   1. die Kopfzeile "..Karnelio verschlüsselt " (Windows-1252),
//   2. das Kennwortfeld, 15 Bytes, mit dem Programmschlüssel durch Encrypt2 verwandelt. Es
//      enthält nie das Kennwort, sondern 8 Bytes Prüfwert und 7 Zufallsbytes, die bei jedem
//      Speichern neu gezogen werden,
//   3. der Tagestext (Windows-1252 bzw. verlustfreie Form), mit dem Kennwortschlüssel K durch
//      XChaCha20 verschlüsselt; die Nonce ist ein Hash aus Dateiname und den 7 Zufallsbytes.
// K entsteht aus dem Kennwort durch Argon2id (crypto_pwhash), Salz aus Karnelio-Name und
// Programmschlüssel; er wird je Kennwort und Karnelio einmal berechnet und in geschütztem
// Speicher gehalten (sodium_malloc), bis ein Karnelio geschlossen oder das Kennwort geändert wird.
// Der Prüfwert ist ein mit K verschlüsselter Hash der 7 Zufallsbytes.
//
// Bewusst in Kauf genommen, um das Dateiformat zu halten: kein Echtheitsnachweis (ein
// verändertes Byte fällt nicht auf) und ein Salz, das je Karnelio-Name fest ist.

#include <QByteArray>
#include <QString>
#include <optional>

namespace Karnelio {

inline constexpr int Kopflaenge = 25;
inline constexpr int Feldlaenge = 15;
inline constexpr int Schluessellaenge = 32;

// "..Karnelio verschlüsselt " in Windows-1252 (25 Bytes).
QByteArray Kopfzeile();

// Der Programmschlüssel: Einstellung "Programmschluessel" des eigenen Abschnitts, ohne
// Einstellung die feste Vorgabe. Wird beim ersten Gebrauch einmal gelesen.
QString Programmschluessel();
QString VorgabeProgrammschluessel();
// Setzt den Programmschlüssel (leer: beim nächsten Gebrauch neu aus den Einstellungen lesen).
void SetzeProgrammschluessel(const QString& schluessel);

// Karnelio-Name einer Tagesdatei ("19970105.TXT" -> "TXT").
QString KarnelioAusDateiname(const QString& dateiname);

// Der Kennwortschlüssel K (32 Bytes) für kennwort im Karnelio name; leer bei leerem Kennwort.
// Das Kennwort gilt ohne Leerzeichen am Ende (wie ein mit Leerzeichen aufgefülltes Feld).
// Die langsame Ableitung geschieht je (Kennwort, Karnelio, Programmschlüssel) nur einmal.
// Das Ergebnis ist eine Kopie: wer sie länger hält, vergisst sie danach (store/Geheimnis.h).
QByteArray Kennwortschluessel(const QString& kennwort, const QString& name);
// Vergisst alle berechneten Schlüssel (überschrieben): beim Schließen oder Wechseln eines
// Karnelios, nach einer Kennwortänderung und am Programmende.
void VergissKennwortschluessel();
// Wie viele Schlüssel gerade gemerkt sind (für Tests).
int GemerkteKennwortschluessel();

// Ein neues Kennwortfeld im Klartext (15 Bytes: Prüfwert + frische Zufallsbytes).
QByteArray NeuesKennwortfeld(const QByteArray& schluessel);
// Passt das Feld (Klartext) zu K?
bool FeldPasst(const QByteArray& feld, const QByteArray& schluessel);
// Passt das Feld (Klartext) zum Kennwort im Karnelio name? Leeres Kennwort passt nie.
bool KennwortPasst(const QByteArray& feld, const QString& kennwort, const QString& name);

// Die Teile einer Tagesdatei.
struct Tagesinhalt {
    bool geschuetzt = false;   // beginnt mit der Kopfzeile
    bool beschaedigt = false;  // geschützt, aber kürzer als Kopfzeile + Feld
    QByteArray feld;           // Kennwortfeld im Klartext (nur geschützt und unbeschädigt)
    QByteArray rumpf;          // der Text: ungeschützt wie gelesen, geschützt verschlüsselt
};
Tagesinhalt ZerlegeTag(QByteArray datei);

// Ganze geschützte Datei für einen Tagestext (Bytes) mit K.
QByteArray SchuetzeTag(const QString& dateiname, const QByteArray& klartext,
                       const QByteArray& schluessel);
// Entschlüsselt den Rumpf eines geschützten Tages mit K (das Feld muss passen).
QByteArray EntschluesseleTag(const QString& dateiname, const Tagesinhalt& inhalt,
                             const QByteArray& schluessel);

// Liest das gespeicherte Kennwortfeld (Klartext) einer Tagesdatei, ohne zu vergleichen;
// std::nullopt, wenn die Datei fehlt, ungeschützt, beschädigt oder nicht lesbar ist.
std::optional<QByteArray> GespeichertesKennwortfeld(const QString& dateiname);

} // namespace Karnelio

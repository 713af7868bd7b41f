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
// Der Prüfwert ist ein mit K verschlüsselter Hash des Tages (die acht Ziffern des Dateinamens,
// "19970105") und der 7 Zufallsbytes: eine geschützte Datei, die unter ein anderes Datum kopiert
// wird, passt dort zu keinem Kennwort und wird als "mit anderem Kennwort geschützt" abgewiesen
// (sonst entschlüsselte sie die an den Dateinamen gebundene Nonce zu Unsinn).
//
// Verträglichkeit: Dateien von vor dieser Bindung tragen den Prüfwert der alten Form (Hash nur
// der Zufallsbytes). Beim Lesen gilt ein Feld, wenn es in der neuen Form passt, sonst in der
// alten (FeldPasst); jedes Speichern und jedes Umschlüsseln schreibt die neue Form, auch wenn
// das Kennwort gleich bleibt. Die Länge bleibt 15 Bytes, die Datei 25 + 15 + n Bytes. Eine
// Kopie einer Datei der alten Form zeigt weiter Unsinn, bis ihr Tag einmal gespeichert oder das
// Kennwort geändert wurde.
//
// Bewusst in Kauf genommen, um das Dateiformat zu halten: kein Echtheitsnachweis (ein
// verändertes Byte fällt nicht auf) und ein Salz, das je Karnelio-Name fest ist.

#include <QByteArray>
#include <QString>
#include <optional>

namespace Karnelio {

// Verwandelt text an Ort und Stelle mit einem aus schluessel abgeleiteten Schlüsselstrom
// (XChaCha20). Dieselbe Länge; derselbe Aufruf mit demselben Schlüssel stellt den Text wieder her.
void Encrypt2(QByteArray& text, const QString& schluessel);
// Dasselbe für einen Text, dessen Zeichen in Windows-1252 liegen (jedes Zeichen ein Byte).
void Encrypt2(QString& text, const QString& schluessel);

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

// Ein neues Kennwortfeld im Klartext (15 Bytes: Prüfwert der neuen Form für den Tag
// dateiname + frische Zufallsbytes).
QByteArray NeuesKennwortfeld(const QByteArray& schluessel, const QString& dateiname);
// Wie ein Feld (Klartext) zu K und dem Tag dateiname passt.
enum class Feldform {
    Falsch,      // anderes Kennwort, oder das Feld gehört zu einem anderen Tag
    Passt,       // neue, an den Tag gebundene Form
    AlteForm,    // alte Form ohne Tag (wird beim nächsten Schreiben durch die neue ersetzt)
};
Feldform PruefeFeld(const QByteArray& feld, const QByteArray& schluessel, const QString& dateiname);
// Passt das Feld (Klartext) zu K und dem Tag (neue oder alte Form)?
bool FeldPasst(const QByteArray& feld, const QByteArray& schluessel, const QString& dateiname);
// Passt das Feld (Klartext) des Tages dateiname zum Kennwort im Karnelio name? Leeres
// Kennwort passt nie.
bool KennwortPasst(const QByteArray& feld, const QString& kennwort, const QString& name, const QString& dateiname);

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

// Der Text einer ganzen Tagesdatei (ihre Bytes) mit dem Kennwortschlüssel K (leer: keiner),
// ohne Rückfrage und ohne Sitzung: für Werkzeuge, die viele Tage lesen. text sind die Bytes
// des Tagestextes, wie sie AusAnsiVerlustfrei liest (Windows-1252 oder Kennung + UTF-8).
enum class Klartextstand {
    Ok,            // ungeschützt, oder geschützt und K passt
    Gesperrt,      // geschützt, K passt nicht (oder fehlt)
    Beschaedigt,   // beginnt wie ein geschützter Tag, ist aber zu kurz
};
struct Tagesklartext {
    Klartextstand stand = Klartextstand::Ok;
    bool geschuetzt = false;
    QByteArray text;
};
Tagesklartext KlartextDesTages(const QString& dateiname, QByteArray datei, const QByteArray& schluessel);

// Die Bytes einer ungeschützten Tagesdatei für einen Text in verlustfreier Form (siehe
// ZuAnsiVerlustfrei). Beginnt er mit der Kopfzeile, würde er als geschützter Tag gelesen (und
// sperrte den Tag, als jüngster Tag das ganze Karnelio): dann steht er als UTF-8 hinter der
// Kennung EF BB BF und kommt so zurück, wie er geschrieben wurde.
QByteArray UngeschuetzteDatei(const QByteArray& verlustfrei);

// Liest das gespeicherte Kennwortfeld (Klartext) einer Tagesdatei, ohne zu vergleichen;
// std::nullopt, wenn die Datei fehlt, ungeschützt, beschädigt oder nicht lesbar ist.
std::optional<QByteArray> GespeichertesKennwortfeld(const QString& dateiname);

// Was der Anfang einer Tagesdatei über ihren Schutz sagt.
enum class Tagesart {
    Unbrauchbar,    // fehlt, ist keine gewöhnliche Datei (Ordner ...), nicht lesbar oder leer
    Beschaedigt,    // beginnt mit der Kopfzeile, ist aber kürzer als Kopfzeile + Feld
    Ungeschuetzt,   // lesbarer Text ohne Kopfzeile
    Geschuetzt,     // Kopfzeile und vollständiges Kennwortfeld
};
struct Tagesschutz {
    Tagesart art = Tagesart::Unbrauchbar;
    QByteArray feld;   // Kennwortfeld (Klartext), nur bei Geschuetzt
};
Tagesschutz LeseTagesschutz(const QString& dateiname);

} // namespace Karnelio

#pragma once
// Lesezeichen eines Karnelios: ein Tag mit einer kurzen Notiz.
//
// Ein Eintrag ist der Text "dd.mm.yyyy", ein Leerzeichen und die Notiz (höchstens 255 Zeichen,
// ohne Zeilenumbruch und Steuerzeichen). Je Datum gibt es höchstens einen Eintrag.
//
// Datei: "Lesezeic." + Name im Datenordner (eine von Windows kopierte Datei wird ohne Rücksicht
// auf Groß-/Kleinschreibung gefunden). Jeder Eintrag mit CR LF dahinter, Windows-1252 bzw. in
// der verlustfreien Form. Hat das Karnelio ein Schreibkennwort, ist die Datei wie ein Tag
// geschützt: Kopfzeile, 15 Bytes Kennwortfeld (Prüfwert und frische Zufallsbytes) und der mit
// dem Kennwortschlüssel verschlüsselte Text, also genau 40 Bytes länger als ungeschützt. Das Feld
// ist an den Dateinamen gebunden, nicht an einen Tag.
//
// Die Logik fragt nie nach einem Kennwort und zeigt keine Meldung: sie bekommt Datenordner,
// Namen und Schlüssel und liefert Zustände mit deutschen Texten. Eine Datei, die nicht geöffnet
// werden konnte (anderes Kennwort, beschädigt, nicht lesbar), wird nie geschrieben.

#include "store/Tagesspeicher.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace Karnelio {

// Längste Notiz eines Lesezeichens.
inline constexpr int LaengsteNotiz = 255;

// "Lesezeic." + name.
QString Lesezeichendateiname(const QString& name);
// Pfad der Lesezeichendatei im datenordner: eine vorhandene Datei ohne Rücksicht auf
// Groß-/Kleinschreibung, sonst datenordner/Lesezeic.NAME.
QString Lesezeichenpfad(const QString& datenordner, const QString& name);

// ---------------------------------------------------------------- Einträge

// Datum eines Eintrags (die ersten 10 Zeichen); ungültig, wenn es keins ist.
QDate DatumDesLesezeichens(const QString& eintrag);
// Notiz eines Eintrags (ab dem 12. Zeichen).
QString NotizDesLesezeichens(const QString& eintrag);

// Eine Notiz, wie sie gespeichert wird: Zeilenumbrüche und Steuerzeichen werden zu
// Leerzeichen (sonst zerfiele der Eintrag in der Datei in mehrere Zeilen), ohne Leerzeichen an
// den Enden.
QString BereinigeNotiz(const QString& notiz);
// Vorschlag für ein neues Lesezeichen aus dem Text eines Tages: Steuerzeichen zu Leerzeichen,
// mehrere Leerzeichen zu einem, ohne Leerzeichen an den Enden, höchstens 255 Zeichen.
QString NotizVorschlag(const QString& tagestext);

// Ein neuer Eintrag aus den Eingaben "Datum" und "Notiz".
struct NeuesLesezeichen {
    enum class Fehler { Keiner, Datum, Notiz };
    QString eintrag;       // "dd.mm.yyyy Notiz", wenn ok
    Fehler fehler = Fehler::Keiner;
    QString meldung;       // deutscher Text, wenn nicht ok
    bool ok() const { return fehler == Fehler::Keiner; }
};
// Liest das Datum wie DatumAusText ("5.1.97" ist der 05.01.1997; nur 1500 bis 2200) und
// bereinigt die Notiz. kuerzen: eine längere Notiz wird auf 255 Zeichen gekürzt (wie im
// Eingabefeld), sonst abgewiesen.
NeuesLesezeichen BaueLesezeichen(const QString& datumText, const QString& notiz, bool kuerzen = true);

// Ordnet die Liste: alphabetisch nach der Notiz (Zeichencodes: Großbuchstaben vor kleinen,
// Umlaute hinter "z") oder nach dem Datum, jüngster zuerst; gleichwertige Einträge behalten ihre
// Reihenfolge. Danach bleibt je Datum ein Eintrag, in beiden Ordnungen derselbe: gewaehlt, wenn
// er dabei ist, sonst der in der Liste zuletzt stehende (der zuletzt angefügte). Liefert die
// Stelle von gewaehlt danach (-1, wenn er fehlt).
int SortiereLesezeichen(QStringList& liste, bool alphabetisch, const QString& gewaehlt = {});

// Nach dem Datum, ältester zuerst (für Ausgaben); entfernt nichts.
void OrdneAufsteigend(QStringList& liste);

// "Erstelle&n" (stelle < 0: anfügen) oder "Änd&ern" (den Eintrag an stelle ersetzen) mit einem
// Eintrag von BaueLesezeichen, dann SortiereLesezeichen: ein anderer Eintrag desselben Datums
// weicht. Liefert die Stelle des Eintrags danach.
int SetzeLesezeichen(QStringList& liste, const QString& eintrag, int stelle, bool alphabetisch);
// Entfernt den Eintrag an stelle; liefert die danach zu wählende Stelle (dieselbe, am Ende die
// letzte; -1, wenn die Liste leer ist).
int EntferneLesezeichen(QStringList& liste, int stelle);
// Stelle des Eintrags zum Datum (-1: keiner).
int LesezeichenAm(const QStringList& liste, const QDate& datum);

// ---------------------------------------------------------------- Datei

enum class Lesezeichenstatus {
    Ok,         // gelesen (auch: keine Datei, leere Liste)
    Gesperrt,   // geschützt, und der Leseschlüssel passt nicht: nach dem Kennwort fragen
    Fehler,     // beschädigt oder nicht lesbar
};

struct Lesezeichenstand {
    QString datenordner;
    QString name;
    QStringList liste;         // in der Reihenfolge der Datei
    Lesezeichenstatus status = Lesezeichenstatus::Ok;
    QString meldung;           // deutscher Text bei Gesperrt, Fehler oder beschaedigt
    bool geschuetzt = false;   // die Datei war geschützt
    bool beschaedigt = false;  // Ok, aber hinter der UTF-8-Kennung stand kein gültiges UTF-8
    QByteArray feld;           // Kennwortfeld der gelesenen Datei (Klartext; leer: ungeschützt)
    // Nur eine geöffnete Liste darf gespeichert werden.
    bool offen() const { return status == Lesezeichenstatus::Ok; }
};

// Liest die Lesezeichen des Karnelios name. leseschluessel: Kennwortschlüssel K des
// Lesekennworts (leer: keins). Zeilenende ist CR LF, LF oder CR. Genommen wird jede Zeile,
// die mit einem gültigen Datum beginnt und eine Notiz hat; andere Zeilen fallen weg.
Lesezeichenstand LeseLesezeichen(const QString& datenordner, const QString& name, const QByteArray& leseschluessel);

// Schreibt stand.liste in der gegebenen Reihenfolge atomar; mit schreibschluessel (K des
// Schreibkennworts) geschützt, ohne ungeschützt. Eine nicht geöffnete Liste wird abgewiesen,
// ebenso eine Datei, die inzwischen ein anderes Kennwort trägt als beim Lesen und als
// schreibschluessel.
// Den Nur-Lesen-Betrieb beachtet der Aufrufer.
Schreibergebnis SpeichereLesezeichen(const Lesezeichenstand& stand, const QByteArray& schreibschluessel);

// Nach einem Kennwortwechsel: schreibt die Lesezeichendatei mit dem Schlüssel neu (leer:
// ungeschützt), Byte für Byte ohne Umweg über die Liste. Ohne Datei geschieht nichts; eine
// Datei, die weder zu alt noch zu neu passt, beschädigt oder nicht lesbar ist, bleibt, wie sie
// ist (!ok, deutscher Text).
Schreibergebnis SchluesseleLesezeichenUm(const QString& datenordner, const QString& name, const QByteArray& alt,
                                         const QByteArray& neu);

} // namespace Karnelio

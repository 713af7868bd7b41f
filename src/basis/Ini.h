#pragma once
// Einstellungen in INI-Dateien: Lesen und Schreiben einzelner Werte.
//
// datei: leer = MERIDAX.INI im Windows-Ordner; "WIN.INI", "SYSTEM.INI", "MERIDAX.INI" dort;
// ohne Endung wird ".INI" angehängt; jeder andere Name gilt, wie er ist (Aufrufer, die den
// Programmordner meinen, bauen den vollen Pfad selbst). Eine vorhandene Datei wird ohne
// Rücksicht auf Groß-/Kleinschreibung gefunden; neu angelegt wird sie in der Schreibweise des
// Aufrufers (die drei Systemnamen in Großbuchstaben).
// abschnitt: leer = der eigene Abschnitt "Karnelio". Abschnitte und Schlüssel werden ohne
// Rücksicht auf Groß-/Kleinschreibung gefunden; ein neuer Abschnitt wird "Erster Buchstabe
// groß, Rest klein" geschrieben.
//
// Werte: Zeilenumbrüche werden als "**" abgelegt und beim Lesen zurückverwandelt; Leerzeichen
// am rechten Ende fallen beim Schreiben weg; gelesen werden höchstens 249 Zeichen.
//
// Lesen: Blanks um Schlüssel und Wert zählen nicht; ein Wert in einem Paar gleicher
// Anführungszeichen ('...' oder "...") verliert sie; eine Zeile ohne "=" ist kein Schlüssel;
// eine Zeile, die mit ";" beginnt, ist eine Anmerkung; gibt es einen Abschnitt oder einen
// Schlüssel mehrfach, gilt der erste. Eine Zeile "[..." ohne "]" ist kein Abschnittskopf.
//
// Schreiben: jede andere Zeile der Datei bleibt Byte für Byte, wie sie war. Ein vorhandener
// Schlüssel wird in seiner Zeile ersetzt, ein neuer folgt der letzten Schlüsselzeile seines
// Abschnitts, ein neuer Abschnitt kommt ans Ende der Datei. Neue Zeilen enden auf CR LF.
// Die Datei wird als Ganzes atomar ersetzt (store/Datei.h: ungepuffert, jeder Schritt
// geprüft, bei einem Fehler bleibt die alte Datei); unmittelbar vorher wird sie unter einer
// Sperre (flock auf ".NAME.sperre" daneben) neu gelesen, so dass Programme, die dieselbe
// Datei zugleich schreiben, einander keinen Schlüssel nehmen und keines eine halbe Datei
// sieht. Steht der Wert schon so in der Datei, wird sie nicht angetastet. Durch einen
// Verweis, über eine schreibgeschützte oder eine nicht lesbare Datei wird nie geschrieben.
//
// Kodierung: Windows-1252; passt ein zu schreibender Text nicht hinein, wird die ganze Datei
// verlustfrei als UTF-8 mit Kennung (BOM) abgelegt und künftig so gelesen.
//
// Gelesene Dateien werden im Speicher gehalten, bis sich Größe, Änderungszeit oder Inode
// ändern; das Nachschlagen eines Wertes kostet dann nur einen Dateistatus und eine Hash-Suche.
// Eine Datei, die beim Lesen jünger als zwei Sekunden war, wird beim nächsten Mal neu gelesen
// (grobe Zeitmarken könnten eine Änderung im selben Augenblick sonst verbergen).
//
// Dateiname: Blanks fallen beim Lesen und beim Schreiben an beiden Enden weg.

#include <QList>
#include <QPair>
#include <QString>

namespace Karnelio {

QString LeseIni(const QString& datei, const QString& abschnitt, const QString& schluessel,
                const QString& vorgabe = QString());
// Zahlen in Einstellungen, nachsichtig gelesen: führende Leerzeichen, Vorzeichen, Ziffern;
// was dahinter steht, zählt nicht, und was keine Zahl ist, gilt als 0
// ("3.7" -> 3, "-2" -> -2, "12Min" -> 12, "x" -> 0).
long long GanzzahlAusText(const QString& text);

// true, wenn der Wert danach in der Datei steht (geschrieben oder schon so vorhanden); false,
// wenn er nicht gespeichert werden konnte (die Datei bleibt dann, wie sie war) oder der
// Schlüssel leer ist.
bool SchreibeIni(const QString& datei, const QString& abschnitt, const QString& schluessel,
                 const QString& wert);

// Alle Schlüssel eines Abschnitts mit ihren Werten in der Reihenfolge der Datei, in einem
// Lesen (für Abschnitte mit vielen Schlüsseln); Schlüssel in ihrer Schreibweise in der Datei,
// Werte wie bei LeseIni. Ein fehlender Abschnitt oder eine fehlende Datei ergibt eine leere
// Liste.
QList<QPair<QString, QString>> LeseIniAbschnitt(const QString& datei, const QString& abschnitt);

// Der Pfad, den LeseIni/SchreibeIni für das Dateiargument benutzen.
QString IniPfad(const QString& datei);

// Der Abschnittsname, wie SchreibeIni ihn in eine neue Datei schreibt ("Fehler", "Karnelio").
QString IniAbschnitt(const QString& abschnitt);

// Höchstzahl der Zeichen, die LeseIni liefert.
inline constexpr int IniWertLaenge = 249;

} // namespace Karnelio

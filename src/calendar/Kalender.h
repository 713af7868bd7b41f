#pragma once
// Kalenderregeln: Kalenderwoche, Schaltjahr, Tage im Monat, deutsche Sommerzeit,
// Julianisches Datum und der Text der Tagesinformationen.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace Karnelio {

// Kalenderwoche nach DIN 1355 / ISO 8601 (Wochen beginnen am Montag, Woche 1 enthält den
// ersten Donnerstag des Jahres), 1 bis 53. Ein ungültiges Datum liefert 0; wer es dem Benutzer
// sagen will, zeigt seine Meldung selbst.
qint16 Kalenderwoche(const QDate& datum);
qint16 Kalenderwoche(const QString& datum);

// 365 oder 366; ein Jahr unter 100 gilt als 1900 + jahr.
int TageImJahr(int jahr);

// 28, 29, 30 oder 31 (0 für ein ungültiges Datum).
int TageImMonat(const QDate& datum);

// Gilt an diesem Tag die deutsche Sommerzeit? Vom letzten Sonntag im März bis vor den letzten
// Sonntag im Oktober (vor 1996: im September); vor 1980 nie.
bool IstSommerzeit(const QDate& datum);

// Julianisches Datum einer Ortszeit. Zählt nur Datum und Uhrzeit der Wanduhr (die Zeitzone
// des QDateTime bleibt unbeachtet); Ortszeit ist Weltzeit + "UT" Stunden (MERIDAX.INI,
// Abschnitt "Allgemein", Vorgabe 1), in der Sommerzeit eine Stunde mehr. Ungültig: 0.
double JulianischesDatum(const QDateTime& ortszeit);
double JulianischesDatum(const QString& datumZeit);   // "dd.mm.yyyy hh:nn"

// Stunden zwischen Normalzeit und Weltzeit; einmal je Lauf gelesen und danach gemerkt.
int Zonenstunden();
void VergissZonenstunden();   // für Tests: beim nächsten Gebrauch neu lesen

// Der Text der Tagesinformationen zu einem Tag (Zeilenumbrüche CR LF): Wochentag und Datum,
// Kalenderwoche, Gemein-/Schaltjahr, Julianisches Datum, Mond, Feiertag, Sommerzeit und der
// Abstand zu heute.
QString TagesinfoText(const QDate& datum);

} // namespace Karnelio

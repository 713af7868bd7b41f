#pragma once
// Deutsche Datumsnamen und -texte, das eine Textformat eines Datums ("dd.mm.yyyy") und die
// Prüfung des Systemdatums beim Start. Alles ohne Zustand.
//
// Wochentage zählen überall im Programm von 1 = Sonntag bis 7 = Samstag, Monate von 1 bis 12.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace Karnelio {

// Name eines Wochentags oder Monats. art (ohne Rücksicht auf Groß-/Kleinschreibung):
// "wt" Wochentag voll, "wt2" Wochentag zweibuchstabig, "mo" Monat voll, "mo3" Monat dreibuchstabig.
// Außerhalb des Bereichs: "Tag???", "??", "Monat???", "???"; unbekannte art: leerer Text.
QString DatumName(const QString& art, int nummer);

// Wochentag eines Datums, 1 = Sonntag bis 7 = Samstag (0 für ein ungültiges Datum).
int Wochentag(const QDate& datum);

// Deutsche Langform eines Datums nach einem Muster wie "dddd, d. mmmm yyyy" (Sonntag,
// 5. Januar 1997) oder "dddd~d. mmmm yyyy". Das Muster wird klein geschrieben; ersetzt werden
// "dddd", "ddd", "d.", "mmmm", "mmm", "mm", "yyyy", "yy". Ungültiges Datum: leerer Text.
QString DatumFormat(const QString& muster, const QDate& datum);
QString DatumFormat(const QString& muster, const QString& datum);

// Ersetzt jedes Vorkommen von suche (ohne Rücksicht auf Groß-/Kleinschreibung) durch ersatz;
// Eingesetztes wird nicht noch einmal durchsucht. Höchstens Länge(text) - 1 Ersetzungen.
QString ErsetzeAlle(const QString& text, const QString& suche, const QString& ersatz);

// Zeitdauer als Text im Nominativ: "1 Sekunde", "60 Sekunden", "1,0 Minuten", "2,5 Stunden",
// "3,0 Tage", "1,5 Jahre" (Dezimalzeichen des Gebietsschemas).
QString DauerText(double sekunden);

// Anzahl Tage als Text im Dativ, für "vor ..."/"in ...": "0 Tagen", "1 Tag", "21 Tagen",
// "3,1 Wochen", "6,0 Monaten", "1,5 Jahren". Das Vorzeichen zählt nicht.
QString TageText(qint64 tage);

// Die eine Textform eines Datums: "dd.mm.yyyy" (05.01.1997); ungültiges Datum: leerer Text.
QString DatumAlsText(const QDate& datum);
// Datum mit Uhrzeit, wie es in Einstellungen und Protokollen steht: "dd.mm.yyyy hh:nn:ss".
QString DatumZeitAlsText(const QDateTime& zeit);

// Liest ein Datum, wie Benutzer es tippen: "05.01.1997", "5.1.1997", "5.1.97", "5.1." und
// "5.1" (laufendes Jahr nach Heute()), auch "1997-01-05". Zweistellige Jahre: 00 bis 29
// ergeben 2000 bis 2029, 30 bis 99 ergeben 1930 bis 1999. Ungültig: QDate().
QDate DatumAusText(const QString& text);

// Liest Datum und Uhrzeit: ein Datum wie bei DatumAusText, dahinter wahlweise "hh:nn" oder
// "hh:nn:ss". Liefert false, wenn eines von beiden ungültig ist.
bool DatumZeitAusText(const QString& text, QDate& datum, QTime& zeit);

// Zahl mit einer Nachkommastelle und dem Dezimalzeichen des Gebietsschemas, ohne
// Tausendertrennung und ohne führende Null vor dem Komma (3,1 / ,5).
QString ZahlMitEinerStelle(double wert);

} // namespace Karnelio

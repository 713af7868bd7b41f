#pragma once
// Die phonetische Suche: ein Lautschlüssel je Text, in dem gleich klingende Schreibweisen
// (Meier, Mayer, Meyer) gleich aussehen. Der Schlüssel führt zu jedem seiner Zeichen die
// Stelle im Text mit, aus der es stammt, damit ein Treffer im Schlüssel auf seine Stelle im
// Text zurückgeführt werden kann (Cursor und Auswahl stehen dann am Wort im Text).

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Karnelio {

// Ersetzt jedes Vorkommen von alt durch neu (mit Groß-/Kleinschreibung). Gleich lange Texte
// werden in einem Durchgang von links ersetzt (wie ReplaceChar); sonst wird immer wieder das
// erste Vorkommen ersetzt, bis keins mehr da ist. neu darf alt nicht enthalten.
QString ErsetzeJedes(const QString& text, const QString& alt, const QString& neu);

// Der Lautschlüssel eines Textes ("Meyer" -> "meir", "Hans Peter" -> "hamspeder").
QString Phonetisch(const QString& text);

// Lautschlüssel mit Herkunft: zeichen[i] (Latin-1) stammt aus dem Zeichen stelle[i] (ab 0)
// des Textes.
struct Lautschluessel {
    QByteArray zeichen;
    QVector<int> stelle;
};
Lautschluessel PhonetischMitStellen(const QString& text);

// Dasselbe für einen Text, der schon in Kleinbuchstaben als Latin-1/Windows-1252-Bytes
// vorliegt (ein Byte je Zeichen); für die schnelle Suche über viele Tage.
void PhonetischAusBytes(const char* klein, qsizetype laenge, Lautschluessel& ergebnis);

} // namespace Karnelio

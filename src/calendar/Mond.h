#pragma once
// Die Mondphase eines Zeitpunkts aus einem mittleren Mondmonat.

#include <QDateTime>
#include <QString>

namespace Karnelio {

// Bericht über den Mond: Lunation, Mondalter, Hauptphase, zu-/abnehmend und der Terminator.
// "~" im Ergebnis steht für einen Zeilenumbruch. Der Zeitpunkt ist eine Ortszeit; es zählen
// nur Datum und Uhrzeit der Wanduhr. Ein ungültiger Zeitpunkt gibt einen leeren Bericht.
QString Mondphase(const QString& datumZeit);   // "dd.mm.yyyy hh:nn"
QString Mondphase(const QDateTime& zeitpunkt);

} // namespace Karnelio

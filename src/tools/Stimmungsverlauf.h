#pragma once
// Der Stimmungsverlauf: welcher Zeitraum gezeigt wird, welche Punkte die Kurve bei einer
// gegebenen Breite hat und welcher gespeicherte Tag einer Stelle der Kurve am nächsten liegt.
// Das Fenster (mainwindow/StimmungsverlaufFenster.h) zeichnet nur.

#include "tools/Stimmung.h"

#include <QDate>
#include <QList>
#include <QString>

namespace Karnelio {

// Die Knöpfe "31 Tage", "1 Jahr", "10 Jahre", "Alle Tage".
enum class Verlaufsvorgabe { Tage31, Jahr, Jahre10, Alle };

struct Verlaufsbereich {
    QDate von, bis;
};

// Der Zeitraum einer Vorgabe, der mit ende (dem gezeigten Tag) endet. "Alle Tage" reicht vom
// ersten gespeicherten Tag bis zum gezeigten Tag, oder bis zum letzten gespeicherten, wenn der
// später liegt; ohne gespeicherte Tage ist er nur der gezeigte Tag. tage: nach dem Datum
// geordnet (AlleStimmungen).
Verlaufsbereich VorgabeBereich(Verlaufsvorgabe vorgabe, const QDate& ende,
                               const QList<Stimmungstag>& tage = {});

// Ein Punkt der Kurve: x als julianischer Tag (bei einem Mittel der Mittelwert der Tage), y
// die Stimmung (bei einem Mittel der Mittelwert der Werte), anzahl die Tage dahinter.
struct Verlaufspunkt {
    double tag = 0;
    double wert = 0;
    int anzahl = 0;
};

// Die Punkte für eine Zeichenfläche von spalten Pixeln über den Zeitraum von..bis. Tage ohne
// Wert sind keine Punkte. Gibt es mehr Tage als Spalten, wird der Zeitraum in spalten gleich
// breite Streifen geteilt, und jeder Streifen mit Tagen ergibt einen Punkt: das Mittel seiner
// Tage. tage: nach dem Datum geordnet; Tage außerhalb von von..bis zählen nicht.
QList<Verlaufspunkt> Verlaufspunkte(const QList<Stimmungstag>& tage, const QDate& von, const QDate& bis,
                                    int spalten);

// Der gespeicherte Tag, der der Stelle tag (julianischer Tag, auch zwischen zwei Tagen) am
// nächsten liegt; bei gleichem Abstand der frühere. -1 ohne Tage. tage: nach dem Datum geordnet.
qsizetype NaechsterTag(const QList<Stimmungstag>& tage, double tag);

// "dd.mm.yyyy: Stimmung n".
QString VerlaufsTipp(const Stimmungstag& tag);

} // namespace Karnelio

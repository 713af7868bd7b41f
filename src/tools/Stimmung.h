#pragma once
// Die Stimmung eines Tages (-10 bis 10) und der Schalter des Stimmungsbarometers, je Karnelio
// ein Abschnitt (sein Name) in "Stimmung.Ini" im Programmordner; der Schlüssel eines Tages ist
// sein Datum "dd.mm.yyyy".

#include <QDate>
#include <QList>
#include <QString>

namespace Karnelio {

inline constexpr int StimmungMin = -10;
inline constexpr int StimmungMax = 10;

// "Stimmung.Ini" im Programmordner (eine vorhandene Datei auch in anderer Schreibweise).
QString StimmungDatei();

// Eine gelesene Stimmung: der Wert, in die Grenzen gezwungen, und ob der Text in der Datei
// genau dieser Wert war. Ein fehlender Schlüssel ist 0 und gilt als genau.
struct GeleseneStimmung {
    int wert = 0;
    bool genau = true;
};
// Liest einen Text streng: Blanks außen zählen nicht, sonst nur ein Vorzeichen und Ziffern.
// Keine Zahl ergibt 0, eine Zahl außerhalb der Grenzen die nächste Grenze; beides nicht genau.
GeleseneStimmung StimmungAusText(const QString& text);

GeleseneStimmung LiesStimmung(const QString& karnelio, const QDate& tag);
// Schreibt den Wert ohne Blanks unter den Schlüssel des Tages; true, wenn er danach dort steht.
// Werte außerhalb der Grenzen werden nicht geschrieben (false).
bool SchreibeStimmung(const QString& karnelio, const QDate& tag, int wert);

bool BarometerAn(const QString& karnelio);
bool SchreibeBarometer(const QString& karnelio, bool an);

// Alle gespeicherten Stimmungen eines Karnelios von von bis bis (ungültige Grenzen: offen),
// nach dem Datum geordnet, aus einem Lesen der Datei. Schlüssel, die kein Datum sind
// ("Barometer"), fallen weg; Werte werden wie bei StimmungAusText gelesen.
struct Stimmungstag {
    QDate tag;
    int wert = 0;
};
QList<Stimmungstag> AlleStimmungen(const QString& karnelio, const QDate& von = QDate(),
                                   const QDate& bis = QDate());

// Beschriftung und Farbe des Stimmungsfelds: leer bei 0, sonst "Stimmung: " und der Wert;
// unter 0 rot, über 0 blau, je stärker, desto heller (100 + |v| * 15), bei 0 schwarz.
QString StimmungText(int wert);
struct Farbe {
    int rot = 0, gruen = 0, blau = 0;
};
Farbe StimmungFarbe(int wert);

} // namespace Karnelio

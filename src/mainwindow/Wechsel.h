#pragma once
// Wechsel zu einem anderen Karnelio ohne Fenster: die Liste der zuletzt benutzten Karnelios,
// der Hypersprung aus dem Tagestext, die Deutung eines Doppelklicks und die Auswahl der Tage
// für "&Zufallstage anlegen".

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>

namespace Karnelio {

// Die vier Einträge der Liste werden als "&n Beschreibung - NAME" in je einem INI-Wert
// gehalten, der höchstens so lang zurückgelesen wird.
inline constexpr int ZuletztHoechstlaenge = 249;
inline constexpr int ZuletztAnzahl = 4;

// Neue Beschriftungen der vier Menüeinträge, nachdem name geöffnet wurde.
// bisher: die vier gespeicherten Einträge (INI-Wert, sonst bisherige Beschriftung).
// name leer (kein Karnelio offen): die Liste wird nur neu nummeriert.
// Die Beschreibung wird so gekürzt, dass der Eintrag in den INI-Wert passt und der Name
// am Ende immer erhalten bleibt.
QStringList ZuletztListe(const QStringList& bisher, const QString& name,
                         const QString& beschreibung);

// Ein Eintrag mit weniger als sechs Zeichen gilt als leer; sein Menüeintrag ist verborgen.
bool ZuletztSichtbar(const QString& beschriftung);
// Name des Karnelios eines Eintrags: seine letzten drei Zeichen.
QString ZuletztName(const QString& beschriftung);
// Wie ein gespeicherter Eintrag im Menü erscheint: die Beschreibung auf ZuletztAnzeigelaenge
// Zeichen gekürzt (mit "…"), jedes "&" darin und im Namen verdoppelt, damit nur die Ziffer
// vorn das Tastenkürzel ist.
inline constexpr int ZuletztAnzeigelaenge = 60;
QString ZuletztAnzeige(const QString& eintrag);

// Anfang und Länge des Wortes an der Stelle position (0-basiert) von text: die längste Folge
// ohne Leerraum, die die Stelle enthält oder direkt davor endet. Länge 0, wenn dort keins steht.
struct Wortbereich {
    int anfang = 0;
    int laenge = 0;
};
Wortbereich WortAnStelle(const QString& text, int position);

// Was ein Doppelklick auf ein Wort bewirkt.
struct Doppelklick {
    enum Art { Hypersprung, Datum, Lesezeichen } art = Lesezeichen;
    QString name;     // Hypersprung: Name des Karnelios in Großbuchstaben
    QDate datum;      // Datum: der Tag, der gezeigt werden soll
};
// wort: der markierte Text. Beginnt er mit "{", drei Zeichen und "}", ist es ein Hypersprung;
// bilden seine ersten zehn Zeichen ein Datum "dd.mm.yyyy", wird dieser Tag gezeigt; sonst
// öffnen sich die Lesezeichen.
Doppelklick DeuteDoppelklick(const QString& wort);

// Bis zu anzahl verschiedene Tage von von bis bis (einschließlich), für die hatEintrag false
// liefert, aufsteigend. Gibt es weniger freie Tage, werden alle freien geliefert.
QList<QDate> WaehleZufallstage(const QDate& von, const QDate& bis, int anzahl,
                               const std::function<bool(const QDate&)>& hatEintrag,
                               QRandomGenerator& zufall);

} // namespace Karnelio

#pragma once
// Die Logik hinter dem Hauptfenster, ohne Fenster: Blättern im Kalender, die Suche nach dem
// nächsten Eintrag, das Aufräumen geladener Texte, die Texte der Kopfzeile und der Statuszeile.
//
// Das Textfeld hält Zeilenumbrüche als "\n", die Tagesdatei als "\r\n"; gezählt wird in der
// Form der Datei (ein Zeilenumbruch sind zwei Zeichen).

#include <QDate>
#include <QString>
#include <functional>

namespace Karnelio {

constexpr int ErstesJahr = 1500;
constexpr int LetztesJahr = 2200;

// Ein Schritt im Kalender.
enum class Schritt { Tag, Woche, Monat, Jahr };

// Das Datum einen Schritt vor (richtung 1) oder zurück (-1). Ein Monat oder Jahr, in dem der
// Tag fehlt, endet an seinem letzten Tag (31.01. + 1 Monat = 28.02.; 29.02. + 1 Jahr = 28.02.).
QDate Blaettere(const QDate& von, Schritt schritt, int richtung);

// Jahre vor 1500 werden zum 01.01.1500, nach 2200 zum 31.12.2200.
QDate InJahresgrenzen(const QDate& datum);

// Der nächste Tag mit Tagesdatei im offenen Karnelio vor (1) oder zurück (-1) von einem Tag;
// der Tag selbst, wenn es keinen gibt. Geht über den Tagesindex.
QDate SucheEintrag(const QDate& von, int richtung);
// Dasselbe durch Probieren Tag für Tag (Jahre ohne Jahresordner werden übersprungen).
// Ergibt denselben Tag wie SucheEintrag; gilt, wenn der Tagesindex voll ist.
QDate SucheEintragSchrittweise(const QDate& von, int richtung);
// Erster bzw. letzter Tag mit Eintrag; ungültig, wenn es keinen gibt.
QDate ErsterEintrag();
QDate LetzterEintrag();

// Zeilenumbrüche zwischen Datei ("\r\n") und Textfeld ("\n").
QString TextfeldAusTag(const QString& tag);
QString TagAusTextfeld(const QString& textfeld);


// Räumt einen geladenen Text auf, wenn autoFormat gilt: Tabulatoren zu Leerzeichen, vorn und
// hinten Leerzeichen, Punkte und Zeilenumbrüche weg, erster Buchstabe groß, ab drei Zeichen
// ein Punkt am Ende, wenn dort kein "!", "?" oder "." steht.
QString Aufraeumen(const QString& text, bool autoFormat);

// "gestern", "heute", "morgen", sonst "vor ..."/"in ..." mit der Zahl der Tage.
QString WieLangeText(const QDate& tag, const QDate& heute);

// Der Bezugstext: sein erstes "*" wird durch den Abstand zum Bezugsdatum ersetzt ("-" davor,
// wenn das Bezugsdatum nach dem Tag liegt). Leer, wenn bezugDatum kein gültiges Datum ist.
QString BezugAnzeige(const QDate& tag, const QString& bezugDatum, const QString& bezugText);

// Der Bezugstext, wie er gespeichert wird: Folgen von "*" werden zu einem (zwei Sterne sind in
// INI-Dateien ein Zeilenumbruch), davon die ersten 25 Zeichen; ohne "*" kommt " *" dazu.
QString BezugTextZumSpeichern(const QString& text);

// Das Feld "Aktuell" der Statuszeile: "Sonntag, 5. Januar 1997, 1. KW" und gegebenenfalls
// ", " mit dem Feiertag; ohne offenes Karnelio "Kein Karnelio geladen".
QString AktuellText(const QDate& tag, bool karnelioOffen);

// Das Feld "Position" mit seinem Tipp. cursor zählt wie das Textfeld ("\n" ein Zeichen).
struct Positionsanzeige {
    QString text;
    QString tipp;
};
Positionsanzeige PositionsText(const QString& textfeld, int cursor);

// Löscht alle Tagesdateien des offenen Karnelios (nach dem Tagesindex), dazu "Info." und
// "Lesezeic." + Name. Jahresordner und Abschnitte in gemeinsamen INI-Dateien bleiben.
// status bekommt die Fortschrittstexte. Liefert false, wenn der Benutzer bei einem Fehler
// abgebrochen hat.
bool LoescheKarnelioDateien(const std::function<void(const QString&)>& status);

// Die Aufforderungen von "Gehe zu".
QString GeheZuAufforderung();
QString GeheZuWiederholung(const QString& eingabe);

} // namespace Karnelio

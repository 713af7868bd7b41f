#pragma once
// Die Textbefehle des Bearbeiten-Menüs ohne Fenster: Zeilen ordnen, Zeilenumbrüche entfernen,
// die einstufige Rückgängig-Funktion und der Zähler der automatischen Sicherung.
//
// Texte tragen Zeilenumbrüche so, wie das Textfeld sie hält ("\n"); ein "\r" vor dem "\n"
// (Text aus einer Tagesdatei) und der Absatztrenner U+2029 (Markierung eines Textfelds)
// werden ebenso als Zeilenende erkannt.

#include <QString>
#include <functional>

namespace Karnelio {

// Ordnet die Zeilen der Markierung aufsteigend, Buchstaben ohne Rücksicht auf Groß- und
// Kleinschreibung in deutscher Sortierfolge, leere Zeilen zuerst. Gleichwertige Zeilen behalten
// ihre Reihenfolge. Das Ergebnis endet ohne Zeilenumbruch, auch wenn die Markierung einen hatte.
QString OrdneMarkierung(const QString& markierung);

// Verbindet die Zeilen der Markierung: Zeilenumbruch samt folgendem Leerzeichen oder allein
// wird zu genau einem Leerzeichen.
QString EntferneZeilenumbrueche(const QString& markierung);

// text mit den länge Zeichen ab position (0-basiert) ersetzt durch neu.
QString ErsetzeBereich(const QString& text, int position, int laenge, const QString& neu);

// "&Rückgängig": tauscht den gezeigten Text mit dem Ladetext, aber nur, wenn der Tag geändert ist.
// Liefert true, wenn getauscht wurde.
bool TauscheMitLadetext(QString& gezeigt, QString& ladetext, bool geaendert);

// Zähler der automatischen Sicherung; ein Schritt je Minute.
class AutosaveZaehler {
public:
    // Ein Minutenschritt: steht der Zähler unter 1, wird gesichert und der Zähler auf den Betrag
    // des ganzzahligen Teils von autosave gesetzt; danach wird er um 1 vermindert.
    // Liefert false, wenn die Uhr abgeschaltet werden muss (Einstellung unter 1).
    bool schritt(const std::function<void()>& sichereTag, const QString& autosave);
    long long stand() const { return m_zaehler; }
private:
    long long m_zaehler = 0;
};

} // namespace Karnelio

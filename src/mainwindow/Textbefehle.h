#pragma once
// Die Befehle des Bearbeiten-Menüs am Textfeld: Zwischenablage, Einfügen am Cursor, Zeilen
// ordnen und verbinden, und die Freigaben beim Öffnen des Menüs.

#include <QString>

class QPlainTextEdit;

namespace Karnelio {

class Menues;

// Ersetzt die Markierung (leer: nichts) durch text, setzt den Cursor direkt dahinter und gibt
// dem Textfeld den Fokus.
void EinfuegenAmCursor(QPlainTextEdit* feld, const QString& text);

// Die markierte Stelle als Text mit "\n" als Zeilenende.
QString MarkierterText(const QPlainTextEdit* feld);

// Leert die Zwischenablage und legt die Markierung als Text hinein (auch leer).
void Kopieren(QPlainTextEdit* feld);
// Kopiert und entfernt die Markierung; der Cursor steht danach an ihrem Anfang.
void Ausschneiden(QPlainTextEdit* feld);
// Fügt Text aus der Zwischenablage ein; ohne Text geschieht nichts. Liefert true, wenn eingefügt.
bool EinfuegenAusZwischenablage(QPlainTextEdit* feld);
// Markiert alles, gibt dem Feld den Fokus und kopiert.
void AllesMarkierenUndKopieren(QPlainTextEdit* feld);
// "Markierung &ordnen" und "Zeilenum&brüche in Markierung entfernen": die Markierung wird durch
// das Ergebnis ersetzt, der Cursor steht an ihrem Anfang.
void OrdneMarkierungImFeld(QPlainTextEdit* feld);
void EntferneZeilenumbruecheImFeld(QPlainTextEdit* feld);

// Freigaben beim Öffnen des Bearbeiten-Menüs: Ausschneiden, Kopieren, Ordnen, Drucken und
// Zeilenumbrüche entfernen mit Markierung, Zwischenablage mit Text darin, Alles markieren mit
// nicht leerem Textfeld.
void SetzeBearbeitenFreigaben(Menues& menues, const QPlainTextEdit* feld);

} // namespace Karnelio

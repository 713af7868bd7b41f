#pragma once
// Gespeicherte Schriften und die Lage des Hauptfensters.
//
// Schriftbeschreibung: sechs Felder, jedes gefolgt von ";": Name; Größe (mit dem Dezimal-
// zeichen des Gebietsschemas, deutsch "8,25"); Fett; Kursiv; Unterstrichen ("-1" an, "0" aus);
// Textfarbe als Windows-RGB-Zahl (Rot + Grün * 256 + Blau * 65536).
//
// Fensterlage: Höhe, Weite, linke und obere Kante in Twips unter den Schlüsseln
// präfix + "Form_Höhe", "Form_Weite", "Form_Links", "Form_Oben" des eigenen Abschnitts von
// MERIDAX.INI. Twips = Pixel * 1440 / logische DPI des Bildschirms (bei 96 DPI: Pixel * 15).

#include "config/Schriftbeschreibung.h"

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace Karnelio {

// Beschreibung der Schrift und Textfarbe eines Steuerelements.
QString SchriftAlsText(const QWidget* element);

// Wendet eine Beschreibung auf ein Steuerelement an. art (ohne Rücksicht auf Groß-/Klein-
// schreibung, mehrere Wörter möglich): "schr" Name, Größe, Fett, Kursiv, Unterstrichen;
// "farb" Textfarbe; "alle"/"Alles" oder leer: alle sechs Felder; "print" wie "schr" (nie die
// Farbe). Leere Felder ändern nichts.
void SchriftAusText(QWidget* element, const QString& beschreibung, const QString& art = QString());

// Stellt das Fenster nach den gespeicherten Werten wieder her (zu klein, zu groß oder außerhalb
// des Bildschirms: ganzer Bildschirm bzw. mittig; ganzer Bildschirm: maximiert).
void FensterPlatz(QWidget* fenster, const QString& praefix = QString());
// Schreibt die vier Werte (nicht, wenn das Fenster minimiert ist; maximiert: Bildschirmgröße).
// false, wenn einer nicht gespeichert werden konnte.
bool SichereFensterPlatz(const QWidget* fenster, const QString& praefix = QString());

// Breite, die ein Fenster braucht, damit die Titelleiste seinen ganzen Titel zeigt (mit Platz
// für Symbol und Knöpfe der Leiste), höchstens 90 % des Bildschirms.
int TitelBreite(const QWidget* fenster);
// Macht ein Fenster mindestens so breit wie TitelBreite().
void BreiteNachTitel(QWidget* fenster);

// Umrechnung für den Bildschirm eines Fensters (nullptr: Hauptbildschirm).
int PixelZuTwips(int pixel, const QWidget* fenster = nullptr);
int TwipsZuPixel(int twips, const QWidget* fenster = nullptr);

} // namespace Karnelio

#pragma once
// Die Texthelfer: kleine Zeichenketten- und Dateiroutinen, die viele Teile des Programms
// benutzen. Positionen sind 1-basiert, Zahlen 32 Bit wie bei den übrigen Routinen; leere Texte
// sind überall erlaubt (Ergebnis 0 bzw. der Text bleibt leer).
//
// Die QString-Formen arbeiten mit den Zeichen des Textes; die QByteArray-Formen mit Bytes
// (Windows-1252), wie sie in den Dateien stehen.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Karnelio {

// Erste Stelle (ab 1) von muster in text ab der Stelle start, 0 wenn keine. Groß- und
// Kleinschreibung zählen; ein "?" im Muster passt auf jedes einzelne Zeichen. Leeres Muster: 0.
int QInstr2(int start, const QString& text, const QString& muster);
int QInstr2(int start, const QByteArray& text, const QByteArray& muster);

// Ersetzt jedes Vorkommen von alt in text durch neu (gleich lang; sonst bleibt text, wie er ist).
void ReplaceChar(QString& text, const QString& alt, const QString& neu);

// Anzahl der (nicht überlappenden) Vorkommen von muster in text; leeres Muster: 0.
int InCount(const QString& text, const QString& muster);
int InCount(const QByteArray& text, const QByteArray& muster);

// Ersetzt jedes Steuerzeichen in text durch das erste Zeichen von ersatz (leer: Leerzeichen).
void RemCtrl(QString& text, const QString& ersatz);

// Die Ordnung sortierter Listen (Zeilen ordnen, Stichwörter): deutsche Sortierfolge, Buchstaben
// ohne Rücksicht auf Groß- und Kleinschreibung, leere Zeilen zuerst. KommtDeutschVor ist der
// Vergleich (true, wenn a vor b steht); OrdneDeutsch sortiert damit stabil, gleichwertige Zeilen
// behalten also ihre Reihenfolge.
bool KommtDeutschVor(const QString& a, const QString& b);
void OrdneDeutsch(QStringList& zeilen);

// Größe der Datei in Bytes; 0, wenn es sie nicht gibt (oder sie ein Ordner ist).
qint64 FileSize(const QString& datei);

// true, solange eine Strg-Taste gedrückt ist. Fragt die Fensteroberfläche über eine Abfrage,
// die das Fensterprogramm beim Start setzt (RichteStrgAbfrageEin); ohne sie: false.
bool CtrlKey();
using StrgAbfrage = bool (*)();
void SetzeStrgAbfrage(StrgAbfrage abfrage);

// Der Text ohne Leerzeichen am rechten Ende (nur ' ', keine anderen Leerräume): so wird ein
// Tag gespeichert, ein Kennwort verglichen und ein INI-Wert gelesen.
QString OhneEndblanks(const QString& text);

} // namespace Karnelio

#pragma once
// Windows-1252 ("ANSI"): die Zeichenkodierung der Tagesdateien und aller INI- und Textdateien.
//
// ZuAnsi/AusAnsi setzen Zeichen für Zeichen um; ein Zeichen, das Windows-1252 nicht kennt,
// wird beim Schreiben zu "?" (für Einstellungen und Meldungen genügt das). Für Dateien, die nichts verlieren
// dürfen, gibt es die verlustfreie Form: passt der Text nicht ganz in Windows-1252, wird er
// als UTF-8 hinter einer Bytefolge EF BB BF (BOM) abgelegt; AusAnsiVerlustfrei erkennt die
// BOM und liest den Text dann als UTF-8 zurück.

#include <QByteArray>
#include <QString>

namespace Karnelio {

// Text -> Windows-1252; nicht darstellbare Zeichen werden zu '?'.
QByteArray ZuAnsi(const QString& text);
// Windows-1252 -> Text; jedes Byte ist genau ein Zeichen (auch 0x81, 0x8D, 0x8F, 0x90, 0x9D
// werden als U+0081 ... durchgereicht, damit nichts verloren geht).
QString AusAnsi(const QByteArray& bytes);

// true, wenn jedes Zeichen des Textes in Windows-1252 darstellbar ist.
bool PasstInAnsi(const QString& text);

// Hängt text in Windows-1252 an aus an, wenn jedes Zeichen hineinpasst (true); sonst bleibt
// aus unverändert (false). Ein Durchgang, für lange Ausgaben Stück für Stück.
bool HaengeAnsiAn(QByteArray& aus, const QString& text);

// Die Bytefolge, die einen UTF-8-Text kennzeichnet.
inline constexpr char Utf8Kennung[] = "\xEF\xBB\xBF";

// Verlustfrei: Windows-1252, wenn der Text hineinpasst (und nicht selbst mit den Zeichen der
// Kennung beginnt), sonst Kennung + UTF-8.
QByteArray ZuAnsiVerlustfrei(const QString& text);
// Gegenstück: beginnt bytes mit der Kennung, wird der Rest als UTF-8 gelesen, sonst als Windows-1252.
// Ein U+FEFF am Anfang des Textes selbst bleibt erhalten. Ist der Rest kein gültiges UTF-8,
// stehen U+FFFD für die falschen Bytes, und *ungueltig (falls angegeben) wird true.
QString AusAnsiVerlustfrei(const QByteArray& bytes, bool* ungueltig = nullptr);

} // namespace Karnelio

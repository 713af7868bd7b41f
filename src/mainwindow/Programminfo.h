#pragma once
// Was das Fenster "&Info..." zeigt: Programmname, Version, die Zähler der Nutzung in ganzen
// Sätzen, die Ordner des Programms und der Einstellungen und die benutzten Bibliotheken.

#include <QString>

namespace Karnelio {

struct Programminfo {
    QString name;          // "Karnelio"
    QString version;       // "Version 0.1.0 (6.000100)"
    QString nutzung;       // "Seit dem 05.01.1997 wurde das Programm ..."
    QString programmordner;
    QString einstellungen; // Pfad von MERIDAX.INI
    QString bibliotheken;  // "Qt 6.4.2, libsodium 1.0.18"
};

// Liest die Zähler aus MERIDAX.INI.
Programminfo LeseProgramminfo();

// Der Satz über die Nutzung aus den Werten der Zähler ("Stat_StartFirst", "Stat_Starts",
// "Stat_RunMinutes").
QString Nutzungstext(const QString& ersterStart, const QString& starts, const QString& minuten);

} // namespace Karnelio

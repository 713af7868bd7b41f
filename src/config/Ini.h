#pragma once
// Einstellungen in INI-Dateien: Lesen und Schreiben einzelner Werte.
//
// datei: leer = MERIDAX.INI im Windows-Ordner; "WIN.INI", "SYSTEM.INI", "MERIDAX.INI" dort;
// ohne Endung wird ".INI" angehängt; jeder andere Name gilt, wie er ist (Aufrufer, die den
// Programmordner meinen, bauen den vollen Pfad selbst).
// abschnitt: leer = der eigene Abschnitt "Karnelio".

#include <QString>

namespace Karnelio {

QString LeseIni(const QString& datei, const QString& abschnitt, const QString& schluessel,
                const QString& vorgabe = QString());
QString SchreibeIni(const QString& datei, const QString& abschnitt, const QString& schluessel,
                    const QString& wert);

} // namespace Karnelio

#pragma once
// Start und Ende des Programms: Entscheidung über den Nur-Lesen-Betrieb, Wache gegen einen zweiten Benutzer ("NetWatch.Ini" im Programmordner),
// Benutzername, Zähler der Starts und der Laufzeit, Versionstext.
//
// Nichts hier beendet das Programm selbst: wo der Start abzubrechen ist, liefert die Routine
// Startfolge::Beenden, und das Fenster beendet das Programm.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Karnelio {

enum class Startfolge { Weiter, Beenden };


// Entscheidet den Nur-Lesen-Betrieb (Sitzung::NurLesen) aus der Befehlszeile (ohne den
// Programmnamen), dem Schreibschutz der ersten Datei "Info.*" und den Merkdateien
// "READONLY.TXT". Zeigt den Text einer Merkdatei, wenn sie einen hat.
void PruefeNurLesen(const QStringList& befehlszeile);
// Dasselbe mit der Befehlszeile des laufenden Programms.
void PruefeNurLesen();

// Wache gegen einen anderen Benutzer: modus 1 beim Start, 0 beim Ende. Im Nur-Lesen-Betrieb
// geschieht nichts. Beenden nur beim Start, wenn der Benutzer bei der Warnung abbricht.
Startfolge NetWatch(int modus);

// Anmeldename des Kontos, unter dem das Programm läuft; leer, wenn es keinen gibt.
QString Kontoname();
// Der Benutzername (1 bis 7 Zeichen): aus MERIDAX.INI, der Umgebung (User, USERID, Station,
// Username, USER, LOGNAME), WIN.INI oder dem Kontonamen; fragt, wenn keiner zu finden ist.
QString HoleBenutzername(const QString& kontoname = Kontoname());

// Zähler in MERIDAX.INI: beim Start und beim Ende (im Nur-Lesen-Betrieb: nichts).
void ZaehleStart();
void ZaehleLaufzeit();

// "6.060012" für Version 6.6.12; aus der Version des Projekts.
QString Versionstext();

// Millisekunden seit dem Start des Systems (/proc/uptime); -1, wenn nicht zu erfahren.
qint64 Systemlaufzeit(const QString& uptimeDatei = QStringLiteral("/proc/uptime"));

// true, wenn das Titelfenster gar nicht erscheinen soll: "TitelAus" ist 1, oder das System
// läuft noch keine 40 Sekunden (laufzeitMs zwischen 0 und 39999).
bool TitelOhneWarten(qint64 laufzeitMs);

// Prüft beim Start, ob die Uhr des Systems ein gültiges Datum liefert; sonst Warnton und
// Warnung. Liefert true, wenn das Datum gültig ist. Der Start geht in jedem Fall weiter.
bool PruefeSystemDatum();

} // namespace Karnelio

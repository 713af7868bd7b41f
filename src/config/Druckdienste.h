#pragma once
// Drucken und Ausgeben für das offene Karnelio: die gespeicherten Einstellungen des Druckdialogs
// (auch für karnelio-cli export) und die Tage der Sitzung als Quelle der Ausgabe.

#include "config/Tagebuchdienste.h"
#include "output/Ausgabe.h"

namespace Karnelio {

// Die fünf Einstellungen des Druckdialogs; ohne gespeicherte Schrift "Courier New" 10, schwarz.
Druckoptionen GespeicherteDruckoptionen();
// Schreibt die fünf Einstellungen (den Nur-Lesen-Betrieb beachtet der Aufrufer); false, wenn
// eine nicht gespeichert werden konnte.
bool SichereDruckoptionen(const Druckoptionen& optionen);

// Die Tage des offenen Karnelios (der Index wird bei Bedarf aufgebaut); ein gesperrter Tag
// wird mit frage nach seinem Kennwort gelesen.
Tagesquelle QuelleDerSitzung(const Kennwortfrage& frage);

// Die Grenzen des Karnelios: erster und letzter Tag mit Eintrag (ungültig ohne Eintrag).
std::pair<QDate, QDate> ErsterUndLetzterTag();

} // namespace Karnelio

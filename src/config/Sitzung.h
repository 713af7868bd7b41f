#pragma once
// Programmweiter Zustand: das offene Karnelio (mit Kennwörtern, Nur-Lesen und Tagesindex) und
// was das Programm sonst bis zu seinem Ende weiß. Es gibt genau ein Sitzung-Objekt; Fenster und
// Abläufe dieser Schicht teilen es, Tests setzen es mit SetzeSitzungZurueck() zurück. Was unter
// dieser Schicht liegt, bekommt das Tagebuch ausdrücklich und kennt die Sitzung nicht.

#include "store/Tagebuch.h"

#include <QString>
#include <QStringList>

namespace Karnelio {

struct Sitzung {
    // Das offene Karnelio; sein Name ist leer, wenn keines offen ist.
    Tagebuch tagebuch;

    // Kennwortspeicher: je Eintrag Karnelio-Name in Großbuchstaben + Kennwort. Nur im
    // Arbeitsspeicher; wird nie angezeigt, protokolliert oder gespeichert.
    QStringList ListeKW;

    // Zahl der Versuche im Dialog zur Kennworteingabe (gilt, solange das Programm läuft).
    int Kennwortversuche = 0;

    // Im Dialog "Karnelio öffnen" zuletzt gewählter Starttag (0 oder 1), gilt bis Programmende.
    int OeffnenStartOption = 0;
};

Sitzung& sitzung();
void SetzeSitzungZurueck();

} // namespace Karnelio

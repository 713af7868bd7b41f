#pragma once
// Ein offenes Karnelio: sein Name, die Kennwörter, ob nur gelesen wird, und sein Tagesindex.
// Die Funktionen der Tagesdateien (store/Tagesspeicher.h) bekommen es ausdrücklich; der
// Datenordner, in dem es liegt, kommt aus basis/Ordner.h. Das Programm hält genau eines in
// seiner Sitzung (config/Sitzung.h); das Kommandozeilenwerkzeug und Tests dürfen eigene haben.

#include "store/Tagesindex.h"

#include <QString>

namespace Karnelio {

struct Tagebuch {
    // Name in Eigenschreibung ("Txt"); leer, wenn keines offen ist.
    QString name;

    // Nur-Lesen-Betrieb: nichts wird geschrieben.
    bool nurLesen = false;

    // Kennwort zum Lesen und zum Schreiben der Tage (leer: ungeschützt). Nur im Arbeitsspeicher.
    QString lesekennwort;
    QString schreibkennwort;

    // Nicht leer: kein Text wird ungeschützt gespeichert (SchreibeTag weist ihn mit diesem
    // deutschen Grund ab). Gesetzt beim Öffnen eines Karnelios, dessen jüngster Tag nicht
    // lesbar ist, während es geschützte Tage hat (siehe GespeichertesKennwort).
    QString ungeschuetztVerboten;

    // Die Tage mit einer Tagesdatei; wird nach jedem Schreiben ungültig.
    Tagesindex index;

    bool offen() const { return !name.isEmpty(); }
};

} // namespace Karnelio

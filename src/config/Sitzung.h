#pragma once
// Programmweiter Zustand: welches Karnelio offen ist, Kennwörter, Nur-Lesen, Stand des
// Tagesindex. Es gibt genau ein Sitzung-Objekt; Fenster und Logik teilen es, Tests setzen es
// mit SetzeSitzungZurueck() auf den Anfangszustand.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace Karnelio {

struct Sitzung {
    // Das offene Karnelio in Eigenschreibung ("Txt"); leer, wenn keines offen ist.
    QString AktuellerName;

    // Nur-Lesen-Betrieb: nichts wird geschrieben.
    bool NurLesen = false;

    // Kennwort zum Lesen und zum Schreiben der Tage (leer: ungeschützt).
    QString Lesekennwort;
    QString Schreibkennwort;

    // Nicht leer: kein Text wird ungeschützt gespeichert (SchreibeTag weist ihn mit diesem
    // deutschen Grund ab). Gesetzt beim Öffnen eines Karnelios, dessen jüngster Tag nicht
    // lesbar ist, während es geschützte Tage hat (siehe GespeichertesKennwort).
    QString UngeschuetztVerboten;

    // Wird gefragt, wenn ein geschützter Tag mit dem Lesekennwort nicht aufgeht. Liefert true,
    // wenn danach ein passendes Lesekennwort gesetzt ist. Ohne Frage wird der Tag abgewiesen.
    std::function<bool(const QString& dateiname)> KennwortFrage;

    // 0: der Tagesindex ist veraltet und wird beim nächsten Gebrauch neu aufgebaut.
    int IndexStand = 0;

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

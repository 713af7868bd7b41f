#pragma once
// Der Import vieler Tage in ein Karnelio: planen (jeden Tag mit seinem gespeicherten Text
// verbinden), sichern, schreiben, berichten, und das Zurücknehmen eines Imports.
//
// Gefragt wird hier nie: ein Kennwort für einen gesperrten Tag, die Wahl bei einem
// Schreibfehler und das Weiterlaufen kommen als Rückrufe vom Aufrufer (Fenster oder
// Kommandozeile).
//
// Vor dem ersten geänderten Tag liegen alle alten Tagesdateien Byte für Byte in
// Importsicherung/NAME-JJJJMMTT-hhmmss/JJJJ/ im Programmordner, dazu die Liste
// "Importliste.txt": je geschriebenem Tag eine Zeile "neu" (angelegt) oder "alt" (die alte
// Datei liegt in der Sicherung), der Dateiname und die SHA-256-Prüfsumme der geschriebenen
// Datei ("-", solange sie nicht geschrieben ist). Geschrieben wird ohne fsync je Tag; am Ende
// bringt ein syncfs alles auf die Platte (die Sicherung schon vor dem ersten Tag).

#include "basis/Dialoge.h"
#include "output/Importdatei.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace Karnelio {

struct Tagebuch;

// Die vier Arten, einen neuen Text mit dem vorhandenen zu verbinden (Reihenfolge der Auswahl).
enum class Importmodus {
    Ersetzen = 0,      // "Vorhandene Eingaben löschen."
    Anhaengen = 1,     // "Neue Texte an vorhandene Eingaben anhängen."
    Voranstellen = 2,  // "Neue Texte vor vorhandene Eingaben stellen."
    Ignorieren = 3,    // "Wenn Eingabe vorhanden, dann neuen Text ignorieren."
};

// Neuer Text eines Tages; ein Zeilenumbruch verbindet nur zwei nicht leere Texte.
QString VerbindeImport(Importmodus modus, const QString& alt, const QString& neu);

enum class Tagesausgang {
    Neu,            // der Tag hatte keinen Text
    Ergaenzt,       // angehängt oder vorangestellt
    Ersetzt,
    Unveraendert,   // das Ergebnis ist der gespeicherte Text: nichts geschrieben
    Uebergangen,    // gesperrt, beschädigt, nicht geschrieben: grund sagt, warum
};
// "neu", "ergänzt", "ersetzt", "unverändert", "übergangen".
QString AusgangAlsText(Tagesausgang ausgang);

struct Importtag {
    QDate datum;
    QString dateiname;        // "19970105.TXT"
    QString alt, neu;         // gespeicherter und neuer Text
    bool dateiDa = false;     // es gibt eine Tagesdatei (die vor dem Ändern gesichert wird)
    QString lesekennwort;     // das Kennwort, das den Tag geöffnet hat
    Tagesausgang ausgang = Tagesausgang::Neu;
    QString grund;            // bei Uebergangen
};

struct Importplan {
    QList<Importtag> tage;    // aufsteigend nach Datum, je Datum einer
    int anzahl(Tagesausgang a) const;
};

// Fragt nach dem Kennwort eines gesperrten Tages und setzt es im Tagebuch; true, wenn danach
// ein neues Lesekennwort gesetzt ist.
using Importentsperren = std::function<bool(const QString& dateiname)>;

// Fasst die Einträge eines Datums (in der Reihenfolge der Datei) zusammen, liest jeden Tag
// und bestimmt seinen neuen Text. Liest nur, schreibt nichts.
Importplan PlaneImport(Tagebuch& tagebuch, const QList<Importeintrag>& eintraege, Importmodus modus,
                       const Importentsperren& entsperren = {});

struct Importrueckrufe {
    // Nach jedem Tag (erledigt von alle); false hält nach diesem Tag an.
    std::function<bool(int erledigt, int alle)> weiter;
    // Ein Tag ließ sich nicht schreiben: Wiederholen, Ignorieren (weiter mit dem nächsten) oder
    // Abbruch (anhalten). Ohne Rückruf: Abbruch.
    std::function<Antwort(const QString& meldung, int fehler)> schreibfehler;
};

struct Importbericht {
    int neu = 0, ergaenzt = 0, ersetzt = 0, unveraendert = 0, uebergangen = 0;
    QStringList uebergangeneTage;   // "dd.mm.yyyy: Grund"
    QString ordner;                 // Sicherungsordner (leer: nichts geschrieben)
    bool abgebrochen = false;       // vor dem Ende angehalten (Benutzer oder Fehler)
    bool aufPlatte = true;
    QString fehler;                 // ein Fehler, der den ganzen Import verhinderte oder beendete
    // Die Schlussmeldung (deutsch, mehrzeilig).
    QString text() const;
};

// Sichert und schreibt die Tage des Plans. jetzt benennt den Sicherungsordner. Im
// Nur-Lesen-Betrieb wird nichts geschrieben (fehler sagt es).
Importbericht FuehreImportAus(Tagebuch& tagebuch, const Importplan& plan, const Importrueckrufe& rueckrufe,
                              const QDateTime& jetzt);

// Importsicherung im Programmordner.
QString Importsicherungsordner();
// Der jüngste noch nicht zurückgenommene Import des Karnelios name (leer: keiner).
QString LetzteImportsicherung(const QString& name);

struct Ruecknahme {
    int wiederhergestellt = 0;   // alte Dateien zurückgelegt
    int entfernt = 0;            // angelegte Tage gelöscht
    QStringList geblieben;       // "dd.mm.yyyy: Grund" (seit dem Import geändert, ...)
    QString fehler;              // der ganze Ordner war nicht zu gebrauchen
    QString text() const;
};
// Nimmt den Import des Sicherungsordners zurück: jede alte Datei zurück, jeder angelegte Tag
// fort, nur wo die Tagesdatei noch die geschriebene ist (Prüfsumme).
Ruecknahme NimmImportZurueck(Tagebuch& tagebuch, const QString& ordner);

} // namespace Karnelio

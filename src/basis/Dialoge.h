#pragma once
// Die eine Stelle, über die Karnelio Meldungen zeigt, Texte erfragt und Töne ausgibt.
//
// Das Programm setzt beim Start die Fensterform (DialogeQt), das Kommandozeilenwerkzeug die
// Konsolenform, Tests eine geskriptete Form, die jeden Aufruf aufzeichnet und vorgegebene
// Antworten gibt. Kein anderer Code öffnet QMessageBox oder QInputDialog selbst.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace Karnelio {

// Gedrückter Knopf; die Zahlen sind die gewohnten Rückgabewerte eines Meldungsfensters.
enum class Antwort {
    Keine = 0,
    Ok = 1,
    Abbrechen = 2,
    Abbruch = 3,
    Wiederholen = 4,
    Ignorieren = 5,
    Ja = 6,
    Nein = 7,
};

enum class Knoepfe { Ok, OkAbbrechen, AbbruchWiederholenIgnorieren, JaNeinAbbrechen, JaNein, WiederholenAbbrechen };
enum class Symbol { Keins, Stopp, Frage, Ausruf, Information };
enum class Piepton { Stopp, Frage, Ausruf, Stern };

struct Meldung {
    QString titel;
    QString text;                    // fertig: "~" ist schon in Zeilenumbrüche verwandelt
    Knoepfe knoepfe = Knoepfe::Ok;
    Symbol symbol = Symbol::Keins;
    int standardknopf = 1;           // 1 bis 3: der wievielte Knopf vorgewählt ist
};

// Eine Schrift, wie der Schriftdialog sie zeigt und liefert (die Farbe fragt farbe()).
struct Schriftwahl {
    QString name;
    double groesse = 0;
    bool fett = false, kursiv = false, unterstrichen = false, durchgestrichen = false;
    bool operator==(const Schriftwahl&) const = default;
};

// Eine Dateiauswahl: Öffnen oder Speichern, mit Startordner, Filtern ("Bilder (*.jpg *.png)")
// und vorgeschlagenem Namen. Die Frage nach dem Überschreiben stellt der Aufrufer selbst.
struct Dateifrage {
    enum Art { Oeffnen, Speichern } art = Oeffnen;
    QString titel;
    QString ordner;
    QStringList filter;
    QString vorgabe;                 // vorgeschlagener Dateiname (ohne Ordner) oder leer
    QString gewaehlterFilter;        // der anfangs gewählte Filter, leer: der erste
};

struct Dateiwahl {
    QString pfad;                    // absoluter Pfad
    QString filter;                  // der Filter, unter dem gewählt wurde
    bool operator==(const Dateiwahl&) const = default;
};

class Dialoge {
public:
    virtual ~Dialoge() = default;
    // Zeigt eine Meldung modal und liefert den gedrückten Knopf (Escape/Schließen: Abbrechen
    // bzw. bei Knöpfen ohne Abbrechen der letzte Knopf).
    virtual Antwort zeige(const Meldung& meldung) = 0;
    // Eingabefeld mit Vorgabe; std::nullopt, wenn der Benutzer abbricht.
    virtual std::optional<QString> eingabe(const QString& aufforderung, const QString& titel,
                                           const QString& vorgabe) = 0;
    virtual void piep(Piepton ton) = 0;
    // Schriftdialog mit Vorgabe; std::nullopt, wenn der Benutzer abbricht (ohne Fenster immer).
    virtual std::optional<Schriftwahl> schrift(const Schriftwahl&, const QString& /*titel*/) { return std::nullopt; }
    // Farbdialog; Farben als Rot + Grün * 256 + Blau * 65536. std::nullopt: abgebrochen.
    virtual std::optional<int> farbe(int /*vorgabe*/, const QString& /*titel*/) { return std::nullopt; }
    // Dateiauswahl; std::nullopt, wenn der Benutzer abbricht (ohne Fenster immer). Ändert den
    // aktuellen Ordner des Programms nicht.
    virtual std::optional<Dateiwahl> datei(const Dateifrage&) { return std::nullopt; }
    // Spielt eine Klangdatei, ohne zu warten; was nicht geht, bleibt still.
    virtual void spieleDatei(const QString& pfad) = 0;
};

// Die gerade gültige Form. Ohne gesetzte Form gilt die Konsolenform.
Dialoge& dialoge();
void setzeDialoge(std::unique_ptr<Dialoge> neu);

// Konsolenform für das Kommandozeilenwerkzeug: Meldungen gehen nach stderr, die Antwort ist
// der vorgewählte Knopf, Eingaben werden abgebrochen, Töne entfallen.
class KonsolenDialoge : public Dialoge {
public:
    Antwort zeige(const Meldung& meldung) override;
    std::optional<QString> eingabe(const QString&, const QString&, const QString&) override;
    void piep(Piepton) override {}
    void spieleDatei(const QString&) override {}
};

// Der Knopf, den ein Meldungsfenster mit diesen Knöpfen an Stelle nr (1..3) hat.
Antwort KnopfAnStelle(Knoepfe knoepfe, int nr);

// Kurzform: Meldung mit "~" als Zeilenumbruch.
Antwort Frage(const QString& text, Knoepfe knoepfe, Symbol symbol, const QString& titel,
              int standardknopf = 1);

} // namespace Karnelio

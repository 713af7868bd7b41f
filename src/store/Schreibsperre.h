#pragma once
// Die Schreibsperre des Datenordners: das Speichern eines Tages und das Umschlüsseln (neues
// Kennwort für alle Tage) schließen einander aus, im selben Programm wie zwischen Fenster,
// karnelio-cli und weiteren Prozessen.
//
// Eine Sperrdatei ".karnelio.sperre" im Datenordner (Sperren am offenen Dateieintrag,
// fcntl F_OFD_SETLK, auf zwei ihrer Bytes; siehe Schreibsperre.cpp). Sie gilt für alle
// Karnelios des Ordners gemeinsam: die Jahresordner gehören allen Karnelios, und das
// Umschlüsseln tauscht sie als Ganzes aus; ein Tag eines anderen Karnelios, der in dieser Zeit
// gespeichert würde, ginge mit dem alten Ordner verloren. Der Name ist weder ein Jahresordner
// noch ein Tag noch eine Beschreibung ("Info.*"), kein Index findet ihn; die Datei bleibt
// liegen (gelöscht gäbe es zwei Sperren auf verschiedenen Dateien).
//
// Speichern hält die Sperre geteilt (mehrere speichern nebeneinander), das Umschlüsseln allein;
// ein wartendes Umschlüsseln hat Vorrang vor neuem Speichern. Wer sie nicht bekommt, wartet
// kurz und gibt dann mit einer deutschen Meldung auf. Endet ein Prozess (auch durch kill -9),
// gibt das System seine Sperre frei.
//
// Im selben Faden geschachtelt: wer schon hält, bekommt dieselbe Art (oder Speichern unter
// Speichern) sofort. Speichern, während derselbe Faden umschlüsselt (das Fenster bedient seine
// Zeitgeber während der Arbeit), wird sofort abgewiesen; warten hieße, auf sich selbst zu warten.

#include <QString>

namespace Karnelio {

class Schreibsperre {
public:
    enum class Art {
        Speichern,       // geteilt
        Umschluesseln,   // allein
    };
    // Vorgabe für wartezeitMs (< 0): Speichern 2 s, Umschlüsseln 10 s.
    explicit Schreibsperre(Art art, int wartezeitMs = -1);
    ~Schreibsperre();
    Schreibsperre(const Schreibsperre&) = delete;
    Schreibsperre& operator=(const Schreibsperre&) = delete;

    // Ist die Sperrdatei nicht anzulegen oder nicht zu beschreiben (schreibgeschützter Ordner,
    // Datei eines anderen Benutzers) oder kennt das Dateisystem keine Sperren, gilt die Sperre
    // als gehalten: geschrieben werden kann dann meist ohnehin nichts, der Fehler kommt vom
    // Schreiben.
    bool gehalten() const { return m_gehalten; }
    // Deutscher Grund, wenn nicht gehalten.
    QString meldung() const { return m_meldung; }

private:
    Art m_art;
    int m_fd = -1;
    bool m_gehalten = false;
    bool m_gezaehlt = false;
    QString m_meldung;
};

// Name der Sperrdatei im Datenordner.
QString Sperrdateiname();

} // namespace Karnelio

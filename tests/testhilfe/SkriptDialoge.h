#pragma once
// Geskriptete Dialoge für Tests: jede Meldung, Eingabe und jeder Ton wird aufgezeichnet;
// Antworten werden vorher angesagt. Ohne angesagte Antwort gilt der vorgewählte Knopf bzw.
// ein Abbruch der Eingabe, und der Aufruf wird als unerwartet vermerkt.

#include "basis/Dialoge.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace Karnelio {

struct Aufruf {
    enum Art { Meldungsfenster, Eingabefeld, Schriftdialog, Farbdialog, Dateidialog } art = Meldungsfenster;
    QString titel;
    QString text;           // Meldungstext bzw. Aufforderung
    QString vorgabe;        // Eingabefeld; Schrift "Name;Größe;F;K;U;D"; Farbe als Zahl;
                            // Datei: der vorgeschlagene Name
    Dateifrage datei;       // Dateidialog: die ganze Frage (Art, Ordner, Filter)
    Knoepfe knoepfe = Knoepfe::Ok;
    Symbol symbol = Symbol::Keins;
    Antwort standard = Antwort::Keine;
    bool unerwartet = false;
};

class SkriptDialoge : public Dialoge {
public:
    // Antwort auf die nächste Meldung.
    void antworte(Antwort a) { m_antworten.enqueue(a); }
    // Antwort auf das nächste Eingabefeld; std::nullopt = Abbrechen.
    void antworteEingabe(std::optional<QString> text) { m_eingaben.enqueue(std::move(text)); }
    void antworteSchrift(std::optional<Schriftwahl> s) { m_schriften.enqueue(std::move(s)); }
    void antworteFarbe(std::optional<int> f) { m_farben.enqueue(f); }
    // Antwort auf den nächsten Dateidialog; std::nullopt = Abbrechen. Ohne Filter gilt der
    // gewählte bzw. erste Filter der Frage.
    void antworteDatei(std::optional<Dateiwahl> d) { m_dateiwahlen.enqueue(std::move(d)); }
    void antworteDatei(const QString& pfad) { antworteDatei(Dateiwahl{pfad, {}}); }

    // Läuft, während eine Meldung "offen" ist (vor ihrer Antwort): so prüfen Tests, was
    // Zeitgeber und Zustand tun, solange der Benutzer noch nicht geantwortet hat.
    std::function<void(const Aufruf&)> waehrendMeldung;

    const QList<Aufruf>& aufrufe() const { return m_aufrufe; }
    const QList<Piepton>& toene() const { return m_toene; }
    const QStringList& gespielteDateien() const { return m_dateien; }
    bool allesBeantwortet() const { return m_antworten.isEmpty() && m_eingaben.isEmpty() && m_dateiwahlen.isEmpty(); }
    bool einAufrufUnerwartet() const;
    void leere();

    Antwort zeige(const Meldung& meldung) override;
    std::optional<QString> eingabe(const QString& aufforderung, const QString& titel,
                                   const QString& vorgabe) override;
    std::optional<Schriftwahl> schrift(const Schriftwahl& vorgabe, const QString& titel) override;
    std::optional<int> farbe(int vorgabe, const QString& titel) override;
    std::optional<Dateiwahl> datei(const Dateifrage& frage) override;
    void piep(Piepton ton) override { m_toene << ton; }
    void spieleDatei(const QString& pfad) override { m_dateien << pfad; }

private:
    QQueue<Antwort> m_antworten;
    QQueue<std::optional<QString>> m_eingaben;
    QQueue<std::optional<Schriftwahl>> m_schriften;
    QQueue<std::optional<int>> m_farben;
    QQueue<std::optional<Dateiwahl>> m_dateiwahlen;
    QList<Aufruf> m_aufrufe;
    QList<Piepton> m_toene;
    QStringList m_dateien;
};

} // namespace Karnelio

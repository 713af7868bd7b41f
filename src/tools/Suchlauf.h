#pragma once
// Die Suche über viele Tage als Auftrag: erst der gezeigte Tag (vorwärts ab dem Zeichen hinter
// dem Cursor, rückwärts im Teil davor), dann die übrigen Tage mit Eintrag in Datumsfolge mit
// Umlauf, nur die im Bereich, jeder höchstens einmal, zuletzt wieder der gezeigte Tag als
// Ganzes. Derselbe Auftrag läuft im Suchdialog, im Ersetzen-Dialog, in karnelio-cli und in
// der Messung.
//
// Der Auftrag bekommt alles als Angabe (Ordner, Name, Schlüssel, Tagesliste, gezeigten Tag)
// und zeigt nichts: er liefert den ersten Treffer, ob abgebrochen wurde und wie viele Tage der
// Schlüssel nicht öffnete (sie werden übersprungen, nie gezeigt). Gelesen wird auf zwei
// Threads; Fortschritt und Treffer kommen im Thread des Aufrufers an.

#include "tools/Suchbereich.h"
#include "tools/Suche.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <atomic>
#include <functional>
#include <optional>

namespace Karnelio {

struct Suchauftrag {
    QString datenordner;
    QString name;                 // Karnelio ("Txt"); die Tagesdateien heißen yyyymmdd.TXT
    QByteArray schluessel;        // Kennwortschlüssel K zum Lesen; leer: ungeschützt
    QVector<qint32> tage;         // Tage mit Eintrag (yyyymmdd), aufsteigend
    Suchtabelle tabelle;
    Suchbereich bereich;
    int richtung = 1;             // +1 vorwärts, -1 rückwärts

    // Der gezeigte Tag mit seinem Text im Editor und dem Cursor (SelStart, ab 0). Ohne
    // gezeigten Tag (0) beginnt die Suche vorwärts beim ersten, rückwärts beim letzten Tag.
    qint32 gezeigterTag = 0;
    QString gezeigterText;
    int selStart = 0;
};

struct Suchtreffer {
    qint32 tag = 0;               // yyyymmdd
    Fundstelle stelle;            // im Text des Tages; SelStart = position - 1
    QString text;                 // der ganze Text des Tages
};

struct Suchergebnis {
    std::optional<Suchtreffer> treffer;
    bool abgebrochen = false;
    bool keineTage = false;       // das Karnelio hat keinen Tag mit Eintrag: ohne Meldung enden
    int ungelesen = 0;            // Tage, die sich nicht lesen ließen (anderes Kennwort, Fehler)
    // "Keinen passenden Eintrag gefunden." und, wenn Tage fehlten, wie viele.
    QString meldung() const;
};

// Die übrigen Tage in der Reihenfolge, in der sie besucht werden (ohne den gezeigten Tag),
// nur die im Bereich.
QVector<qint32> Suchweg(const QVector<qint32>& tage, qint32 gezeigterTag, int richtung, const Suchbereich& bereich);

class Suchlauf {
public:
    explicit Suchlauf(Suchauftrag auftrag);

    // Bricht den Lauf ab (aus jedem Thread); er endet nach dem Tag, den er gerade liest.
    void abbrechen() { m_abbruch.store(true); }
    std::atomic<bool>& abbruch() { return m_abbruch; }

    // Fortschritt in Prozent, höchstens etwa alle 50 ms (und 100 am Ende).
    std::function<void(int prozent)> fortschritt;
    // Lese-Threads insgesamt (der Aufrufer zählt mit); 1: alles im Thread des Aufrufers.
    int threads = 2;

    // Der Weg oben: der erste Treffer.
    Suchergebnis suche();
    // Alle Tage des Bereichs aufsteigend: jeder Tag mit Treffer (sein erster) geht an jeder;
    // liefert jeder false, endet der Lauf. Der gezeigte Tag zählt hier nicht besonders.
    Suchergebnis alle(const std::function<bool(const Suchtreffer&)>& jeder);

private:
    struct Schritt;
    struct Arbeitsplatz;
    // Bearbeitet weg parallel und liefert die Schritte der Reihe nach an liefern; nurErster:
    // nach dem ersten Treffer wird nichts Späteres mehr gelesen.
    Suchergebnis laufe(const QVector<qint32>& weg, bool nurErster, bool letzterIstGezeigt,
                       const std::function<bool(const Suchtreffer&)>& liefern);
    void bearbeite(qint32 tag, bool gezeigt, Schritt& s, Arbeitsplatz& platz) const;

    Suchauftrag m_auftrag;
    Suchmuster m_muster;
    QString m_endung;
    std::atomic<bool> m_abbruch{false};
};

} // namespace Karnelio

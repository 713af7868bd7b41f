#pragma once
// Die Suche im Text eines Tages: Suchtexte lesen (Suchtabelle), streng, phonetisch oder
// unscharf (fuzzy) vergleichen, vorwärts und rückwärts. Die Suche über viele Tage steht in
// tools/Suchlauf.h, die Bereiche (Gesamt, Jahrzehnte, letzte Tage) in tools/Suchbereich.h.
//
// Positionen sind 1-basiert und zählen Zeichen des Textes, auch in der phonetischen Suche
// (der Lautschlüssel führt jede seiner Stellen auf den Text zurück). 0 heißt: kein Treffer.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Karnelio {

enum class Suchart {
    Streng = 0,      // Teiltexte ohne Rücksicht auf Groß-/Kleinschreibung
    Phonetisch = 1,  // beide Seiten als Lautschlüssel
    Fuzzy = 2,       // mindestens 51 % der Dreierstücke eines Begriffs kommen vor
    Genau = 3,       // ein Text genau, mit Groß-/Kleinschreibung (Ersetzen)
};

// Bis zu 11 Zeilen zu je 11 Wörtern. Eine Zeile trifft, wenn alle ihre Wörter vorkommen;
// der Text trifft, wenn eine Zeile trifft. In der unscharfen Suche ist jede Zeile ein Begriff.
struct Suchtabelle {
    static constexpr int Groesse = 11;
    Suchart art = Suchart::Streng;
    QString wort[Groesse][Groesse];   // [Zeile][Wort], klein (phonetisch: als Lautschlüssel)
    int ZeilenZahl = -1;              // höchste belegte Zeile, -1: keine
    int WortZahl = 0;                 // höchste belegte Wortstelle einer Zeile
    bool leer() const { return ZeilenZahl < 0; }
};

// Zerlegt den Suchtext (Zeilen mit CR LF oder LF) in die Tabelle. Die 13 Trennzeichen
// _.,;:+-*/!()\ gelten als Leerzeichen; ab der zwölften Zeile wird Zeile 10 Wort für Wort
// überschrieben, ab dem zwölften Wort die Wortstelle 10. Für Suchart::Genau ist der ganze
// Text ein Wort (unverändert).
Suchtabelle LeseSuchtext(const QString& text, Suchart art);

// Ein Treffer im Text: Stelle (ab 1, 0: keiner) und Länge in Zeichen des Textes.
struct Fundstelle {
    int position = 0;
    int laenge = 0;
    explicit operator bool() const { return position > 0; }
};

// Vorwärts ab start (ab 1): die erste Zeile, deren Wörter alle ab start vorkommen, liefert die
// Stelle ihres letzten Wortes.
Fundstelle SucheInText(const Suchtabelle& tabelle, int start, const QString& text);
// Rückwärts: nur die ersten ende Zeichen zählen (der Teil vor dem Cursor); von den Zeilen,
// deren Wörter alle darin vorkommen, die späteste Stelle ihres letzten Wortes (jeweils das
// letzte Vorkommen). So führt jede weitere Rückwärtssuche zum Treffer davor.
Fundstelle SucheRueckwaerts(const Suchtabelle& tabelle, int ende, const QString& text);

// Unscharfer Vergleich eines Begriffs (n = 3): Anteil der Stücke aus n Zeichen, die in x ab
// start vorkommen, auf ganze Prozent (halbe zur geraden Zahl) gerundet; ab 51 % die größte
// Stelle eines Stücks, sonst 0.
int FuzzyTreffer(int start, const QString& x, const QString& begriff, int n = 3);

// Ersetzen ist möglich, wenn Suchtext und Ersatz beide nicht leer und verschieden sind (mit
// Groß-/Kleinschreibung verglichen: "Haus" durch "haus" ist erlaubt).
bool ErsetzenErlaubt(const QString& suchtext, const QString& ersatz);

// Die schnelle Form für viele Tage: vergleicht die Bytes eines Tages (Windows-1252) ohne
// Umweg über QString; Tage in der UTF-8-Form gehen über die Texte oben. Einmal je Suche
// vorbereiten, danach aus mehreren Threads zugleich benutzbar (jeder mit eigenem Puffer).
class Suchmuster {
public:
    explicit Suchmuster(const Suchtabelle& tabelle);
    const Suchtabelle& tabelle() const { return m_tabelle; }

    struct Puffer;   // Arbeitsspeicher eines Threads
    // Ganzer Tag: vorwärts der erste, rückwärts der letzte Treffer.
    Fundstelle suche(const QByteArray& ansi, bool vorwaerts, Puffer& puffer) const;
    // Ganzer Tag als Text (UTF-8-Form oder der gezeigte Tag).
    Fundstelle sucheText(const QString& text, bool vorwaerts) const;

private:
    Suchtabelle m_tabelle;
    QByteArray m_ansi[Suchtabelle::Groesse][Suchtabelle::Groesse];   // Wörter als Bytes
    bool m_nichtAnsi[Suchtabelle::Groesse][Suchtabelle::Groesse] = {};  // trifft keinen Windows-1252-Tag
    // Vorprüfung, die die meisten Tage ohne Treffer billig ausschließt (nie einen mit Treffer):
    // phonetisch das Gerippe jedes Wortes, unscharf die Streuwerte seiner Dreierstücke.
    QByteArray m_gerippe[Suchtabelle::Groesse][Suchtabelle::Groesse];
    QVector<quint32> m_stuecke[Suchtabelle::Groesse][Suchtabelle::Groesse];
    QByteArray m_oder[Suchtabelle::Groesse][Suchtabelle::Groesse];   // streng: jedes Byte | 0x20
    bool m_oderPrueft = false;
    int m_stueckzahl[Suchtabelle::Groesse][Suchtabelle::Groesse] = {};
    // Mit den (ungefalteten) Bytes des Tages.
    bool kannTreffen(const QByteArray& text, Puffer& puffer) const;
};

struct Suchmuster::Puffer {
    QByteArray gefaltet;
    QByteArray gerippe;
    QByteArray oder;
    QVector<quint64> dreier;
    QByteArray schluessel;
    QVector<int> stellen;
};

} // namespace Karnelio

#pragma once
// Die Tagesliste: die Tage eines Zeitraums mit dem Anfang ihres Textes, wahlweise nur die,
// deren Text den Filter enthält (ohne Rücksicht auf Groß-/Kleinschreibung, "?" für ein
// beliebiges Zeichen), wahlweise auch die Tage ohne Eintrag.
//
// Gelesen werden nur Tage, die es gibt: eine Auflistung je Jahresordner des Zeitraums, dann
// die Dateien, auf zwei Threads voraus; die Tage ohne Eintrag kommen aus dem Kalender. Ein
// Tag, den der Schlüssel nicht öffnet, oder eine beschädigte Datei erscheint als markierte
// Zeile und trifft keinen Filter; gefragt wird hier nie.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace Karnelio {

struct Tageslistenbereich {
    QDate von, bis;
};

// Grenzen des Zeitraums aus den Texten der Felder (Schritt vor jedem Aufbau): leeres von ist
// datum - 10 Tage, leeres bis datum + 10 Tage; liegt bis vor von, wird von = bis - 10 Tage;
// von wird jahresweise bis mindestens 1500 vor-, bis bis höchstens 2200 zurückgesetzt.
Tageslistenbereich NormiereTageslistenbereich(const QString& von, const QString& bis, const QDate& datum);

// Die Bereiche des Menüs "&Bereich": Monat eines Datums, um monateZurueck früher beginnend.
Tageslistenbereich MonatsBereich(const QDate& datum, int monateZurueck = 0);

struct Tageslistenauftrag {
    QString datenordner;
    QString name;               // Karnelio ("Txt")
    QByteArray schluessel;      // Kennwortschlüssel K; leer: ungeschützt
    Tageslistenbereich bereich;
    QString filter;             // wie eingegeben; klein geschrieben und ohne Leerzeichen außen
    bool alleTage = false;      // "auch Tage ohne Eintrag anzeigen"
    QDate gemerkt;              // der Tag, der nachher in Sicht stehen soll
};

struct Tageslistenergebnis {
    QStringList zeilen;
    int gemerkteZeile = 0;      // Stelle (ab 0) der Zeile zum gemerkten Tag (oder der davor)
    bool abgebrochen = false;   // die Zeilen sind dann leer
    bool gekappt = false;       // bei Hoechstzeilen aufgehört
    int ungelesen = 0;          // markierte Zeilen (anderes Kennwort, nicht lesbar)
};

class Tageslistenbau {
public:
    static constexpr int Hoechstzeilen = 30000;
    static constexpr int Zeilenlaenge = 350;   // Zeichen des Textes je Zeile

    explicit Tageslistenbau(Tageslistenauftrag auftrag);

    // Aus jedem Thread; der Aufbau endet nach dem Tag, den er gerade bearbeitet.
    void abbrechen() { m_abbruch.store(true); }
    // Fortschritt in Prozent (Tage des Zeitraums), höchstens etwa alle 50 ms und 100 am Ende;
    // im Thread des Aufrufers, so dass er dort Ereignisse bearbeiten kann.
    std::function<void(int prozent)> fortschritt;
    int threads = 2;

    Tageslistenergebnis baue();

private:
    Tageslistenauftrag m_auftrag;
    std::atomic<bool> m_abbruch{false};
};

// Die Zeile eines Tages: "dd.mm.yyyy", ein Leerzeichen, die ersten 350 Zeichen des Textes mit
// jedem CR LF als einem Leerzeichen.
QString Tageslistenzeile(const QDate& tag, const QString& text);

// Die Statuszeile zu einem Datum d bei n = Tage von d bis heute: "gestern", "heute", "morgen",
// sonst "vor "/"in " und TageText.
QString VorText(qint64 n);

} // namespace Karnelio

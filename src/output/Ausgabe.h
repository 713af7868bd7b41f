#pragma once
// Drucken und Ausgeben eines Bereichs von Tagen, einer Markierung und von Listen.
//
// Hier wird nur gedruckt und Text gebaut: Lesen (mit einer Kennwortfrage), Fortschritt und
// Abbruch gibt der Aufrufer als Funktionen mit, Meldungen zeigt er selbst.

#include "basis/Einstellung.h"
#include "output/Seitenbauer.h"
#include "store/Tagesspeicher.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QVector>
#include <functional>

namespace Karnelio {

namespace Einstellungen {
inline const Einstellung<bool> DruckenAlleTage{{}, {}, QStringLiteral("DruckenAlleTage"), false};
inline const Einstellung<bool> DruckenSeiteProTag{{}, {}, QStringLiteral("DruckenSeiteProTag"), false};
inline const Einstellung<bool> DruckenEinruecken{{}, {}, QStringLiteral("DruckenEinrücken"), true};
inline const Einstellung<int> DruckenRandLinks{{}, {}, QStringLiteral("DruckenRandLinks"), 10};
inline const Einstellung<QString> SchriftDruck{{}, {}, QStringLiteral("SchriftDruck"), {}};
// Der zuletzt gewählte Ordner für "Ausgabe in Datei".
inline const Einstellung<QString> AusgabeOrdner{{}, {}, QStringLiteral("AusgabeOrdner"), {}};
// Der gewählte Drucker (Name; leer: der Standarddrucker).
inline const Einstellung<QString> Drucker{{}, {}, QStringLiteral("Drucker"), {}};
} // namespace Einstellungen

struct Druckoptionen {
    bool alleTage = false;       // auch Tage ohne Eintrag (nicht mit Filter)
    bool seiteProTag = false;    // jeder Tag auf eine eigene Seite
    bool einruecken = true;      // Datum in eigener Spalte
    int randMm = 10;             // linker Rand
    QString filter;              // nur Tage, deren Text dies enthält (ohne Rücksicht auf Groß-/Kleinschreibung)
    QFont schrift = VorgabeDruckschrift();
    QColor farbe = Qt::black;
};

// Woher die Tage kommen: die Schlüssel des Tagesindex (aufsteigend) und das Lesen eines Tages.
struct Tagesquelle {
    QVector<qint32> tage;
    std::function<GelesenerTag(const QDate&)> lies;
};

// Fortschritt in Prozent, höchstens etwa alle 50 ms gerufen; false bricht den Lauf ab (der
// Tag in Arbeit wird fertig).
using Laufmelder = std::function<bool(int prozent)>;

struct Laufergebnis {
    int tage = 0;                // ausgegebene Tage
    bool abgebrochen = false;
    QList<QDate> ungelesen;      // Tage, die sich nicht lesen ließen (nie als leer ausgegeben)
    QString fehler;              // Drucker oder Datei (leer: kein Fehler)
};

// "dd.mm.yyyy, Wt" (Wt: Wochentag zweibuchstabig).
QString Tageskopf(const QDate& datum);

// Geht die Tage von von bis bis durch, wie sie gedruckt und ausgegeben werden, und ruft tu für
// jeden, der dazugehört. Ohne alleTage (oder mit Filter) nur die Tage des Index.
Laufergebnis DurchlaufeTage(const QDate& von, const QDate& bis, const Druckoptionen& optionen,
                            const Tagesquelle& quelle, const Laufmelder& melder,
                            const std::function<void(const QDate&, const QString& text)>& tu);

// Text der Ausgabe in eine Datei: "Karnelio vom X bis zum Y.", Leerzeile, dann je Tag
// "@ dd.mm.yyyy, Wt: Text", Zeilenumbruch und Leerzeile (CR LF). ZuAnsiVerlustfrei macht die
// Bytes daraus.
QString AusgabeKopf(const QDate& von, const QDate& bis);
QString AusgabeSatz(const QDate& datum, const QString& text);
// Die Markdown-Form (UTF-8): "# Karnelio vom X bis zum Y", je Tag "## dd.mm.yyyy, Wt" und der Text.
QString MarkdownKopf(const QDate& von, const QDate& bis);
QString MarkdownSatz(const QDate& datum, const QString& text);

enum class Ausgabeform { Text, Markdown };

struct Ausgabeergebnis {
    Laufergebnis lauf;
    QByteArray bytes;    // Text: verlustfrei (Windows-1252 oder UTF-8 mit Kennung); Markdown: UTF-8
};

// Die ganze Ausgabe der Tage von von bis bis in einer der beiden Formen; nach einem Abbruch
// das bis dahin Gebaute.
Ausgabeergebnis BaueAusgabe(Ausgabeform form, const QDate& von, const QDate& bis, const Druckoptionen& optionen,
                            const Tagesquelle& quelle, const Laufmelder& melder = {});

// "Tage konnten nicht gelesen werden: 05.01.1997, 06.01.1997." (leer, wenn keiner fehlt).
QString UngeleseneTage(const QList<QDate>& tage);

// Druckt die Tage von von bis bis auf seiten (Schrift und Farbe aus den Optionen).
Laufergebnis DruckeBereich(Seitenbauer& seiten, const QDate& von, const QDate& bis, const Druckoptionen& optionen,
                           const Tagesquelle& quelle, const Laufmelder& melder = {});

// Druckt einen Text über so viele Seiten, wie er braucht (ab x, jede weitere Seite von oben).
void DruckeFliesstext(Seitenbauer& seiten, const QString& text, double x = 0);

// Die Markierung des Hauptfensters: "Karnelioauszug" fett (2 Punkt größer), "vom DATUM aus
// HERKUNFT", Leerzeile, dann der Text über so viele Seiten, wie er braucht.
void DruckeAuszug(Seitenbauer& seiten, const QFont& schrift, const QColor& farbe, const QString& datum,
                  const QString& herkunft, const QString& markierung);

// Die grobe Vorschau des Druckdialogs als Text (für ein Feld in gleich breiter Schrift): der
// erste Tag und die folgenden bis zum Ende des Bereichs, höchstens 99 Tage danach (mit
// seiteProTag nur der erste), je Tag sein Kopf und bis zu drei Zeilen aus "x".
QString Druckvorschau(const QDate& ab, const QDate& bis, const Druckoptionen& optionen);

// Listen und Tabellen beginnen 2 cm vom linken Rand.
inline constexpr double ListenRand = 2;

// Eine Liste: eine Leerzeile, titel fett (wenigstens 12 Punkt, sonst in der Größe der Schrift von seiten), Leerzeile,
// untertitel, Leerzeile, dann eine Zeile je Eintrag, über so viele Seiten, wie sie braucht.
void DruckeListe(Seitenbauer& seiten, const QString& titel, const QString& untertitel, const QStringList& zeilen);

// Eine Tabelle mit demselben Kopf wie die Liste; die fette Kopfzeile steht auf jeder Seite, die
// Spalten sind so breit wie ihr breitester Eintrag, ab der zweiten rechtsbündig (Zahlen).
void DruckeTabelle(Seitenbauer& seiten, const QString& titel, const QString& untertitel, const QStringList& kopf,
                   const QList<QStringList>& zeilen);

} // namespace Karnelio

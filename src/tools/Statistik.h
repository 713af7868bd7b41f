#pragma once
// Die Statistik eines Karnelios: Tage mit Eintrag und gespeicherte Zeichen je Monat, je Jahr
// oder für einen ganzen Bereich von Jahren, mit dem Anteil in Prozent. Gezählt werden nur die
// Größen der Tagesdateien, kein Text wird gelesen: eine Auflistung je Jahresordner, die Größen
// gleich dazu. Die Zeilen kommen so, wie der Dialog "Statistik" und karnelio-cli sie zeigen
// (deutsche Trennzeichen: "30.000", "9,7%").
//
// Im geschützten Karnelio zählen von jeder Datei die 40 Bytes aus Kopfzeile und Kennwortfeld
// nicht mit. Eine Datei von höchstens 40 Bytes kann kein geschützter Tag sein (ein solcher
// trägt hinter den 40 Bytes Text): sie zählt ganz. Mischt ein Karnelio geschützte und
// ungeschützte Tage, bleibt die Zeichenzahl eine Näherung (nur Größen, keine Inhalte).

#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <functional>

namespace Karnelio {

enum class Statistikart { Gesamt = 0, Jahre = 1, Monate = 2 };

// Was gezählt wurde: Tage und Zeichen je Monat aller Jahre von ErstesJahr bis LetztesJahr.
struct Statistikzaehlung {
    int ErstesJahr = 0;
    int LetztesJahr = 0;
    qint32 ersterTag = 0;          // yyyymmdd des ersten und des letzten Eintrags
    qint32 letzterTag = 0;
    QVector<qint32> TageJeMonat;   // [(Jahr - ErstesJahr) * 12 + Monat - 1]
    QVector<qint64> ZeichenJeMonat;   // Summe der Dateigrößen
    QVector<qint32> GrossJeMonat;     // Dateien über 40 Bytes (im geschützten Karnelio 40 weniger)
    bool geschuetzt = false;          // ein Kennwort ist in Kraft
    qint32 Gesamtzahl = 0;         // gezählte Tage
    bool abgebrochen = false;
    bool voll = false;             // bei 30000 Tagen aufgehört (wie der Tagesindex)
    bool leer() const { return Gesamtzahl == 0; }
    qint32 tage(int jahr, int monat) const;
    qint64 zeichen(int jahr, int monat) const;   // gespeicherte Zeichen
};

// Zählt die Tage des Karnelios name im datenordner. geschuetzt: ein Kennwort ist in Kraft.
// abbruch beendet das Zählen (das bis dahin Gezählte bleibt); fortschritt bekommt Prozent.
Statistikzaehlung ZaehleStatistik(const QString& datenordner, const QString& name, bool geschuetzt,
                                  const std::atomic<bool>* abbruch = nullptr,
                                  const std::function<void(int prozent)>& fortschritt = {});

// Eine Jahreszahl aus dem Kombifeld, in ErstesJahr ... LetztesJahr gezwungen (kein Zahl: 0).
int StatistikJahr(const QString& text, int erstesJahr, int letztesJahr);

enum class Spaltenausrichtung { Links, Mitte, Rechts };
struct Statistikspalte {
    QString kopf;                  // "Bereich", "Tage", "Zeichen", "abs%"/"rel%"
    Spaltenausrichtung ausrichtung;
    int breite;                    // in Zeichen, aus den Leerzeichen der Kopfzeile
};

struct Statistiktabelle {
    QVector<Statistikspalte> spalten;   // vier
    QVector<QStringList> zeilen;        // je vier Zellen: Bereich, Tage, Zeichen, Prozent
    int jahr1 = 0, jahr2 = 0;           // die gerechneten Jahre
    // Das Diagramm: Tage mit Eintrag je Jahr (Gesamt, Jahre) oder je Monat (Monate).
    QStringList balkenNamen;
    QVector<qint32> balken;
};

// Die Kopfzeile des Rasters, wie sie gesetzt wird ("^" mittig, ">" rechts).
QString StatistikKopf(bool relativ);
// Die Tabelle für die Jahre jahr1 bis jahr2 (schon geklemmt; vertauscht werden sie gedreht).
Statistiktabelle BaueStatistik(const Statistikzaehlung& z, int jahr1, int jahr2, Statistikart art, bool relativ);

// "&Kopieren": die Zellen der Zeilen von zeile1 bis zeile2 und Spalten von spalte1 bis spalte2
// (Zeile 0 ist die Kopfzeile, 1 die erste Zeile der Tabelle), jede Zelle mit Tabulator dahinter,
// jede Zeile mit CR LF. In der Monatsansicht bekommt ein Monat "01." davor.
QString StatistikAlsText(const Statistiktabelle& t, Statistikart art, int zeile1, int zeile2, int spalte1,
                         int spalte2);

} // namespace Karnelio

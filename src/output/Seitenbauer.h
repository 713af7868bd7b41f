#pragma once
// Der Seitenbauer: fließt Text Wort für Wort auf die Seiten eines Druckers oder einer PDF-Datei
// (jedes QPagedPaintDevice: QPrinter der Fenster, QPdfWriter des Kommandozeilenwerkzeugs).
//
// Alle Lagen sind Zentimeter von der linken oberen Ecke des bedruckbaren Bereichs. Eine Seite
// beginnt erst, wenn etwas auf ihr steht: NeueSeite() merkt den Wechsel nur vor, so gibt es
// keine leeren Seiten (auch nicht, wenn zwei Wechsel zusammenfallen oder der letzte Tag eine
// neue Seite verlangt).

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;

namespace Karnelio {

// Eine Druckschrift nach Namen; "Courier New" und "Arial" bekommen die Stilhinweise TypeWriter
// bzw. SansSerif, damit fontconfig gleich breite Schriften (Liberation) dafür nimmt.
QFont Druckschrift(const QString& familie, double punkt, bool fett = false, bool kursiv = false);
// Die Vorgabe des Drucks: "Courier New", 10 Punkt.
QFont VorgabeDruckschrift();

// A4 mit 0,5 cm Rand ringsum: die Seite einer PDF-Datei, wenn kein Drucker da ist.
void RichtePdfSeiteEin(QPagedPaintDevice& geraet);

class Seitenbauer {
public:
    explicit Seitenbauer(QPagedPaintDevice& geraet);
    ~Seitenbauer();
    Seitenbauer(const Seitenbauer&) = delete;
    Seitenbauer& operator=(const Seitenbauer&) = delete;

    void setzeSchrift(const QFont& schrift, const QColor& farbe = Qt::black);
    const QFont& schrift() const { return m_schrift; }

    // Größe des bedruckbaren Bereichs in cm.
    double seitenbreite() const;
    double seitenhoehe() const;
    // Gedruckte Breite eines Textes in der aktuellen Schrift, in cm.
    double breite(const QString& text) const;
    // Höhe einer Zeile der aktuellen Schrift ("ABCxyz"), in cm.
    double zeilenhoehe() const;

    // Die aktuelle Lage in cm.
    double x() const;
    double y() const;
    void setzeLage(double x, double y);

    // Druckt text ab (x, y) (negativ: die aktuelle Lage) bis zur rechten Grenze maxX und der
    // unteren maxY (negativ oder nicht hinter dem Anfang: Seitenbreite - 1 bzw. Seitenhöhe
    // - 1,5). Zeilen brechen nach Leerzeichen und Bindestrichen; CR LF, CR und LF beginnen eine
    // neue Zeile; jede Zeile beginnt bei x (bei negativem x am linken Rand). Ein Wort, das
    // breiter ist als die Zeile, beginnt auf einer eigenen Zeile und bricht am Zeilenende.
    // Nach jedem Zeilenende wird geprüft, ob die Seite voll ist. Liefert, was nicht mehr auf
    // die Seite passte (leer, wenn alles gedruckt ist).
    QString DruckeText(const QString& text, double x = -1, double y = -1, double maxX = -1, double maxY = -1);

    // Druckt eine Zeile ohne Umbruch bei (x, y); rechtsbuendig: x ist das rechte Ende.
    void DruckeZeile(const QString& text, double x, double y, bool rechtsbuendig = false);

    // Merkt eine neue Seite vor; die aktuelle Lage geht an den Anfang der Seite.
    void NeueSeite();
    // Beendet das Dokument; false, wenn es nicht begonnen werden konnte (dann fehler()).
    bool Beende();

    // Höchstens so viele Seiten (0: ohne Grenze); was danach käme, wird nicht gedruckt.
    void setzeHoechstseiten(int seiten) { m_hoechstseiten = seiten; }
    bool grenzeErreicht() const { return m_grenzeErreicht; }

    // Begonnene Seiten (0: nichts gedruckt).
    int seiten() const { return m_seiten; }
    // Nicht leer, wenn sich der Drucker oder die Datei nicht beginnen ließ.
    const QString& fehler() const { return m_fehler; }

private:
    double cm(double einheiten) const;
    double einheiten(double cm) const;
    bool bereite();
    void zeichne(const QString& wort);

    QPagedPaintDevice& m_geraet;
    QPainter m_maler;
    QFont m_schrift;
    QColor m_farbe = Qt::black;
    double m_proCm = 1;      // Geräteeinheiten je cm
    double m_x = 0;          // Lage in Geräteeinheiten
    double m_y = 0;
    int m_seiten = 0;
    bool m_neueSeite = false;
    bool m_beendet = false;
    int m_hoechstseiten = 0;
    bool m_grenzeErreicht = false;
    QString m_fehler;
};

} // namespace Karnelio

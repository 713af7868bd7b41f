#pragma once
// Das Fenster "Stimmungsverlauf": die gespeicherten Stimmungen eines Zeitraums als Linie über
// der Zeit. Es bleibt neben dem Hauptfenster offen (nicht modal); ein Klick in die Kurve zeigt
// den nächsten gespeicherten Tag im Hauptfenster, gespeicherte Stimmungen erscheinen sofort.
// Zeitraum, Punkte und nächster Tag kommen aus tools/Stimmungsverlauf.h.

#include "tools/Stimmungsverlauf.h"

#include <QDate>
#include <QWidget>

class QChart;
class QChartView;
class QDateTimeAxis;
class QLabel;
class QLineEdit;
class QLineSeries;
class QValueAxis;

namespace Karnelio {

class Main;

class Stimmungsverlauf : public QWidget {
    Q_OBJECT
public:
    explicit Stimmungsverlauf(Main& main);

    // Die Knöpfe "31 Tage", "1 Jahr", "10 Jahre", "Alle Tage": Zeitraum bis zum gezeigten Tag.
    void Vorgabe(Verlaufsvorgabe vorgabe);
    // Liest den Zeitraum aus txtVon und txtBis und die Stimmungen darin neu. Ein ungültiges
    // Datum wird gemeldet, das Feld bekommt seinen letzten gültigen Text zurück.
    void Lade();
    // Die Tage des gezeigten Zeitraums und die gezeichneten Punkte (für Tests und die Messung).
    const QList<Stimmungstag>& tage() const { return m_tage; }
    const QList<Verlaufspunkt>& punkte() const { return m_punkte; }
    // Die Stelle eines Tages (julianisch) in Koordinaten der Diagrammansicht.
    QPoint Stelle(double tag, double wert) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void LadeTage(const QList<Stimmungstag>& alle);
    void Zeichne();
    qsizetype TagAn(const QPoint& stelle) const;

    Main& m_main;
    QLineEdit* m_txtVon;
    QLineEdit* m_txtBis;
    QLabel* m_bezAnzahl;
    QLabel* m_bezPunkt;
    QChartView* m_ansicht;
    QChart* m_chart;
    QLineSeries* m_reihe;
    QLineSeries* m_null;
    QDateTimeAxis* m_x;
    QValueAxis* m_y;
    QDate m_von, m_bis;
    QList<Stimmungstag> m_tage;
    QList<Verlaufspunkt> m_punkte;
    int m_spalten = 0;
};

// "Stimmungs&verlauf...": öffnet das Fenster (oder holt das offene nach vorn), 31 Tage bis zum
// gezeigten Tag beim ersten Öffnen.
Stimmungsverlauf* ZeigeStimmungsverlauf(Main& main);

} // namespace Karnelio

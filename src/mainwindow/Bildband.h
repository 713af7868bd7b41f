#pragma once
// Das Band mit dem Bild des Tages zwischen den Blätterknöpfen und dem Text: das Bild
// (vbPicture1), mittig und in der Größe der 1,1-Schritte (tools/Bild.h), oder die Meldung über
// ein fehlendes oder unlesbares Bild (bezPicture). Das gelesene Bild wird behalten; ändert
// sich die Größe des Bands, wird es neu skaliert, nicht neu gelesen.

#include "tools/Bild.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace Karnelio {

// Ein von der Platte gelesenes Bild. natur: die Größe in Pixeln, so gedreht, wie die Kamera es
// vermerkt hat; bild: höchstens hoechstens Pixel breit und hoch (größere werden schon beim
// Lesen verkleinert, das spart bei Kamerabildern die meiste Zeit).
struct GelesenesBild {
    enum Stand { Fehlt, Unlesbar, Gelesen } stand = Fehlt;
    QImage bild;
    QSize natur;
};
GelesenesBild LiesBild(const QString& pfad, int hoechstens);

// Die Endungen der Bildformate, die das Programm lesen kann (klein).
QStringList LesbareBildendungen();

class Bildband : public QWidget {
    Q_OBJECT
public:
    explicit Bildband(QWidget* eltern = nullptr);

    // Zeigt ein gelesenes Bild mit dem Pfad als Tipp.
    void zeigeBild(const GelesenesBild& gelesen, const QString& tipp);
    void zeigeMeldung(const QString& text);
    // Nichts zeigen und das behaltene Bild freigeben.
    void leere();
    // Ob ein Bild oder eine Meldung zu zeigen ist.
    bool hatInhalt() const { return m_inhalt; }
    // Die zuletzt berechnete Anzeigegröße.
    Bildmass mass() const { return m_mass; }

signals:
    void bildGeklickt();
    void meldungDoppelgeklickt();
    void kontextmenue(const QPoint& global);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ordne();

    QLabel* m_bild = nullptr;      // vbPicture1
    QLabel* m_meldung = nullptr;   // bezPicture
    QImage m_behalten;
    QSize m_natur;
    Bildmass m_mass;
    bool m_inhalt = false;
};

} // namespace Karnelio

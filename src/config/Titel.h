#pragma once
// Das Titelfenster: steht auf dem Bildschirm, während das Hauptfenster lädt, und übergibt
// dann an das Hauptfenster.
//
// Sein Zeitgeber tickt alle 100 ms. Ohne Warten übergibt es beim ersten Tick, an dem das
// Hauptfenster bereit ist, wenn "TitelAus" 1 ist oder das System noch keine 40 Sekunden
// läuft; sonst nach Wartetakte Ticks. Ist beim ersten Tick eine Strg-Taste gedrückt, wartet
// es, bis sie losgelassen wird.

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace Karnelio {

class Titel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Wartetakte = 20;   // zwei Sekunden

    explicit Titel(QWidget* eltern = nullptr);

    // Das Fenster, das bei der Übergabe gezeigt wird. Ohne Hauptfenster wartet der Titel.
    void setzeHauptfenster(QWidget* fenster);

    // Für Tests austauschbar: Strg-Taste gedrückt? Laufzeit des Systems in ms?
    std::function<bool()> strgGedrueckt;
    std::function<qint64()> systemlaufzeit;

    void ZeitTitel_Timer();
    bool uebergeben() const { return m_uebergeben; }

signals:
    void hatUebergeben();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    void uebergebe();
    QTimer* m_zeitTitel;
    QLabel* m_bezLade;
    QPointer<QWidget> m_hauptfenster;
    int m_takt = 0;
    bool m_ohneWarten = false;
    bool m_halten = false;
    bool m_uebergeben = false;
};

} // namespace Karnelio

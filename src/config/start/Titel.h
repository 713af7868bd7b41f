#pragma once
// Das Titelfenster: steht auf dem Bildschirm, solange das Hauptfenster lädt, und übergibt
// an das Hauptfenster, sobald es bereit ist.
//
// Es erscheint nur, wenn das Laden länger als Zeigeverzug dauert, und nie, wenn "TitelAus" 1
// ist oder das System noch keine 40 Sekunden läuft; steht schon eine Frage (modales Fenster),
// erscheint es nicht mehr, damit es der Frage nicht die Tastatur nimmt. Ist beim ersten Tick
// eine Strg-Taste gedrückt, erscheint es und wartet, bis sie losgelassen wird. Sein Zeitgeber
// tickt alle 100 ms.

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace Karnelio {

class Titel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Zeigeverzug = 300;   // ms

    explicit Titel(QWidget* eltern = nullptr);

    // Startet den Zeitgeber und die Uhr bis zum Erscheinen.
    void starte();
    // Das Fenster, das bei der Übergabe gezeigt wird; übergeben wird sofort (außer Strg ist
    // gedrückt). Ohne Hauptfenster wartet der Titel.
    void setzeHauptfenster(QWidget* fenster);
    // Erscheint, wenn das Laden noch dauert (Zeigeverzug abgelaufen).
    void zeigeWennNoetig();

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
    bool m_halten = false;
    bool m_uebergeben = false;
};

} // namespace Karnelio

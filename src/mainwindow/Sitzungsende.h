#pragma once
// Das Ende einer Sitzung, ohne dass das Hauptfenster geschlossen wird: Abmelden (Sitzungs-
// verwaltung), SIGTERM, SIGHUP, SIGINT. In jedem Fall wird der gezeigte Tag still gesichert,
// bevor der Prozess endet.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace Karnelio {

class Sitzungsende : public QObject {
    Q_OBJECT
public:
    // sichern: sichert ohne Rückfragen (liefert false, wenn das nicht gelang).
    explicit Sitzungsende(std::function<bool()> sichern, QObject* eltern = nullptr);
    ~Sitzungsende() override;

private:
    void signalEingetroffen();
    std::function<bool()> m_sichern;
    QSocketNotifier* m_melder = nullptr;
};

} // namespace Karnelio

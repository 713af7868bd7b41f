#pragma once
// Das Ende einer Sitzung, ohne dass das Hauptfenster geschlossen wird: Abmelden (Sitzungs-
// verwaltung), SIGTERM, SIGHUP, SIGINT, und ein exit() aus Qt selbst (so endet das Programm,
// wenn die Verbindung zur Anzeige abreißt). In jedem Fall wird der gezeigte Tag still
// gesichert, bevor der Prozess endet; der Text liegt im Speicher, Sichern braucht keine Anzeige.

#include <QObject>
#include <functional>
#include <optional>

class QSocketNotifier;

namespace Karnelio {

class Sitzungsende : public QObject {
    Q_OBJECT
public:
    // sichern: sichert ohne Rückfragen (liefert false, wenn das nicht gelang).
    // beenden: beendet nach einem Signal das Programm mit dem Rückgabewert (vorgegeben: die
    // Ereignisschleife verlassen).
    explicit Sitzungsende(std::function<bool()> sichern, QObject* eltern = nullptr,
                          std::function<void(int)> beenden = {});
    ~Sitzungsende() override;

    // Rückgabewert, wenn ein Signal das Ende verlangt hat. Kam es, bevor die Ereignisschleife
    // lief (beim Start), bleibt das Verlassen dem Aufrufer: QCoreApplication::exit() wirkt da
    // noch nicht.
    std::optional<int> angefordert() const { return m_angefordert; }

    // Sichert sofort, wenn Qt gleich exit() rufen wird (die Verbindung zur Anzeige ist
    // abgerissen); danach tut der atexit-Aufruf nichts mehr.
    static void vorDemExit();

private:
    void signalEingetroffen();
    static void beiExit();
    // Das eine Sitzungsende, das exit() noch sichern lässt (nullptr nach seinem Ende).
    inline static Sitzungsende* s_aktives = nullptr;
    std::function<bool()> m_sichern;
    std::function<void(int)> m_beenden;
    QSocketNotifier* m_melder = nullptr;
    std::optional<int> m_angefordert;
};

} // namespace Karnelio

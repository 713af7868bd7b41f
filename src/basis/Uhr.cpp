#include "basis/Uhr.h"

#include <QElapsedTimer>

namespace Karnelio {

namespace {

class Systemuhr : public Uhr {
public:
    Systemuhr() { m_start.start(); }
    QDateTime jetzt() const override { return QDateTime::currentDateTime(); }
    qint64 millisekunden() const override { return m_start.elapsed(); }
private:
    QElapsedTimer m_start;
};

std::unique_ptr<Uhr>& aktuelleUhr()
{
    static std::unique_ptr<Uhr> u;
    return u;
}

} // namespace

Uhr& uhr()
{
    auto& u = aktuelleUhr();
    if (!u)
        u = std::make_unique<Systemuhr>();
    return *u;
}

void setzeUhr(std::unique_ptr<Uhr> neu)
{
    aktuelleUhr() = std::move(neu);
}

} // namespace Karnelio

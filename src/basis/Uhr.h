#pragma once
// Die Uhr des Programms: heute, jetzt und ein fortlaufender Millisekundenzähler.
// Tests setzen eine eigene Uhr, die sie stellen und vorrücken.

#include <QDate>
#include <QDateTime>
#include <memory>

namespace Karnelio {

class Uhr {
public:
    virtual ~Uhr() = default;
    virtual QDateTime jetzt() const = 0;          // Ortszeit
    virtual qint64 millisekunden() const = 0;     // fortlaufend, z. B. seit Programmstart
};

Uhr& uhr();
void setzeUhr(std::unique_ptr<Uhr> neu);

inline QDate Heute() { return uhr().jetzt().date(); }
inline QDateTime Jetzt() { return uhr().jetzt(); }

// Eine Uhr, die nur weitergeht, wenn man sie stellt (für Tests).
class GestellteUhr : public Uhr {
public:
    explicit GestellteUhr(QDateTime start) : m_jetzt(std::move(start)) {}
    QDateTime jetzt() const override { return m_jetzt; }
    qint64 millisekunden() const override { return m_ms; }
    void stelle(const QDateTime& zeit) { m_jetzt = zeit; }
    void vorruecken(qint64 ms) { m_jetzt = m_jetzt.addMSecs(ms); m_ms += ms; }
private:
    QDateTime m_jetzt;
    qint64 m_ms = 0;
};

} // namespace Karnelio

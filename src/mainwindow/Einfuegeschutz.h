#pragma once
// Schutz vor dem Absturz beim Einfügen aus einer leeren Zwischenablage.
//
// Qt 6.4 stürzt unter X11 ab, wenn ein mehrzeiliges Textfeld (QPlainTextEdit, QTextEdit) aus
// einer Zwischenablage einfügt, die niemandem gehört (Umschalt+Einfg, Strg+V im Textfeld,
// mittlere Maustaste). Da es dann nichts einzufügen gibt, verschluckt dieser Filter solche
// Tasten und Klicks im ganzen Programm, solange die betreffende Ablage leer ist.

#include <QObject>

namespace Karnelio {

class Einfuegeschutz : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Legt den Filter einmal auf die Anwendung (weitere Aufrufe tun nichts).
    static void RichteEin();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

} // namespace Karnelio

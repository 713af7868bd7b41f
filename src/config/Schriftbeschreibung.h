#pragma once
// Die Schriftbeschreibung ohne Fenster: sechs Felder, jedes gefolgt von ";" (siehe
// config/Schrift.h), für eine Schrift und ihre Farbe, etwa die des Druckers.

#include <QColor>
#include <QFont>
#include <QString>

namespace Karnelio {

QString SchriftAlsText(const QFont& schrift, const QColor& farbe);
// Wendet eine Beschreibung auf eine Schrift an (art wie bei SchriftAusText für ein
// Steuerelement); farbe darf nullptr sein.
void SchriftAusText(QFont& schrift, QColor* farbe, const QString& beschreibung,
                    const QString& art = QString());

} // namespace Karnelio

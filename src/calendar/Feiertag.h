#pragma once
// Feiertage und besondere Tage aus der Datei "Feiertag.Ini" im Programmordner.

#include <QDate>
#include <QString>

namespace Karnelio {

// Der Feiertag eines Tages aus Abschnitt "Feiertage" von "Feiertag.Ini": der Eintrag "dd.mm"
// gilt jedes Jahr, ein Eintrag "dd.mm.yyyy" nur in seinem Jahr und geht vor. Leer, wenn der
// Tag keinen hat (auch ohne Datei).
QString Feiertag(const QDate& datum);
QString Feiertag(const QString& datum);   // jedes Format, das DatumAusText liest

} // namespace Karnelio

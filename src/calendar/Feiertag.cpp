#include "calendar/Feiertag.h"

#include "basis/Datum.h"
#include "basis/Ini.h"
#include "basis/Ordner.h"

namespace Karnelio {

QString Feiertag(const QDate& datum)
{
    if (!datum.isValid())
        return QString();
    const QString datei = PfadOhneGross(Programmordner(), QStringLiteral("Feiertag.Ini"));
    const QString abschnitt = QStringLiteral("Feiertage");
    const QString tag = DatumAlsText(datum);

    QString ergebnis;
    // Erst der Eintrag für jedes Jahr ("dd.mm"), dann der für dieses Jahr; der geht vor.
    const QString jedesJahr = LeseIni(datei, abschnitt, tag.left(5), QString()).trimmed();
    if (!jedesJahr.isEmpty())
        ergebnis = jedesJahr;
    const QString diesesJahr = LeseIni(datei, abschnitt, tag, QString()).trimmed();
    if (!diesesJahr.isEmpty())
        ergebnis = diesesJahr;
    return ergebnis;
}

QString Feiertag(const QString& datum)
{
    return Feiertag(DatumAusText(datum));
}

} // namespace Karnelio

#include "tools/Stimmungsverlauf.h"

#include "basis/Datum.h"

#include <algorithm>
#include <cmath>

namespace Karnelio {

Verlaufsbereich VorgabeBereich(Verlaufsvorgabe vorgabe, const QDate& ende, const QList<Stimmungstag>& tage)
{
    switch (vorgabe) {
    case Verlaufsvorgabe::Tage31:
        return {ende.addDays(-30), ende};
    case Verlaufsvorgabe::Jahr:
        return {ende.addYears(-1).addDays(1), ende};
    case Verlaufsvorgabe::Jahre10:
        return {ende.addYears(-10).addDays(1), ende};
    case Verlaufsvorgabe::Alle:
        break;
    }
    if (tage.isEmpty())
        return {ende, ende};
    return {std::min(tage.first().tag, ende), std::max(tage.last().tag, ende)};
}

QList<Verlaufspunkt> Verlaufspunkte(const QList<Stimmungstag>& tage, const QDate& von, const QDate& bis,
                                    int spalten)
{
    QList<Verlaufspunkt> punkte;
    if (!von.isValid() || !bis.isValid() || bis < von)
        return punkte;
    const auto anfang = std::lower_bound(tage.begin(), tage.end(), von,
                                         [](const Stimmungstag& s, const QDate& d) { return s.tag < d; });
    const auto ende = std::upper_bound(tage.begin(), tage.end(), bis,
                                       [](const QDate& d, const Stimmungstag& s) { return d < s.tag; });
    const qint64 anzahl = ende - anfang;
    spalten = std::max(spalten, 1);
    if (anzahl <= spalten) {
        punkte.reserve(anzahl);
        for (auto it = anfang; it != ende; ++it)
            punkte.append({double(it->tag.toJulianDay()), double(it->wert), 1});
        return punkte;
    }
    // Streifen k umfasst die Tage, für die (tag - von) * spalten / breite == k ist.
    const qint64 erster = von.toJulianDay();
    const qint64 breite = bis.toJulianDay() - erster + 1;
    qint64 streifen = -1;
    double summeTag = 0, summeWert = 0;
    int n = 0;
    auto abschliessen = [&] {
        if (n > 0)
            punkte.append({summeTag / n, summeWert / n, n});
        summeTag = summeWert = 0;
        n = 0;
    };
    for (auto it = anfang; it != ende; ++it) {
        const qint64 jd = it->tag.toJulianDay();
        const qint64 k = (jd - erster) * spalten / breite;
        if (k != streifen) {
            abschliessen();
            streifen = k;
        }
        summeTag += double(jd);
        summeWert += it->wert;
        ++n;
    }
    abschliessen();
    return punkte;
}

qsizetype NaechsterTag(const QList<Stimmungstag>& tage, double tag)
{
    if (tage.isEmpty() || std::isnan(tag))
        return -1;
    // Der erste Tag, der nicht vor der Stelle liegt, und sein Vorgänger.
    const auto it = std::lower_bound(tage.begin(), tage.end(), tag, [](const Stimmungstag& s, double t) {
        return double(s.tag.toJulianDay()) < t;
    });
    if (it == tage.begin())
        return 0;
    if (it == tage.end())
        return tage.size() - 1;
    const double danach = double(it->tag.toJulianDay()) - tag;
    const double davor = tag - double((it - 1)->tag.toJulianDay());
    return (davor <= danach ? it - 1 : it) - tage.begin();
}

QString VerlaufsTipp(const Stimmungstag& tag)
{
    return DatumAlsText(tag.tag) + QStringLiteral(": Stimmung ") + QString::number(tag.wert);
}

} // namespace Karnelio

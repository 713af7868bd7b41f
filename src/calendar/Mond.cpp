#include "calendar/Mond.h"

#include "basis/Datum.h"

#include <cmath>

namespace Karnelio {

namespace {

constexpr double Mondmonat = 29.530587962963;   // mittlere Lunation in Tagen

// Rundung auf die gerade Nachbarzahl bei genau einer Hälfte.
double RundeGerade(double x)
{
    const double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2 * std::round(x / 2);
    return r;
}

QString Bericht(const QDateTime& wanduhr)
{
    const QDateTime neumond(QDate(1996, 4, 17), QTime(23, 49), Qt::UTC);
    const QDate ersteLunation(1923, 1, 17);
    const double w = 100 / Mondmonat;

    // Minuten seit dem Bezugsneumond (angefangene Minuten zählen nicht).
    const QDateTime minute(wanduhr.date(), QTime(wanduhr.time().hour(), wanduhr.time().minute()),
                           Qt::UTC);
    const double minuten = double(neumond.secsTo(minute) / 60);
    const double x = minuten / 1440 / Mondmonat;
    const double f = x - std::floor(x);

    const double lunation = std::floor(double(ersteLunation.daysTo(wanduhr.date())) / Mondmonat + 1);
    const double alter = f * Mondmonat;
    const double p = RundeGerade(f * 100);

    QString t = QStringLiteral("Lunation Nr. ") + QString::number(qint64(lunation)) + QLatin1Char('~');
    t += QStringLiteral("Mondalter: ") + QString::number(qint64(std::round(alter)))
         + QStringLiteral(" Tage~");
    if (p < w || p > 100 - w)
        t += QStringLiteral("Neumond, ");
    if (50 - w < p && p < 50 + w)
        t += QStringLiteral("Vollmond, ");
    if (25 - w < p && p < 25 + w)
        t += QStringLiteral("Halbmond, ");
    if (75 - w < p && p < 75 + w)
        t += QStringLiteral("Halbmond, ");
    t += (p > 50 ? QStringLiteral("ab") : QStringLiteral("zu")) + QStringLiteral("nehmend~");

    // Länge des Terminators über dem Phasenanteil (90° bei Neu- und Vollmond, 0° bei Halbmond).
    const double c0 = 180.000000009, c1 = 2.30031471506, c2 = 0.07769918765,
                 c3 = 0.01112125889, c4 = 0.00030628975, c5 = 3.00820142e-06,
                 c6 = 1.00273381e-08;
    const double terminator = std::fabs(c0 - c1 * p + c2 * std::pow(p, 2) - c3 * std::pow(p, 3)
                                        + c4 * std::pow(p, 4) - c5 * std::pow(p, 5)
                                        + c6 * std::pow(p, 6) - 90);
    const double grad = RundeGerade(terminator / 5) * 5;
    const bool west = (25 <= p && p <= 50) || p >= 75;
    t += QStringLiteral("Terminator bei ca. ") + QString::number(qint64(grad)) + QStringLiteral("° ")
         + (west ? QStringLiteral("W") : QStringLiteral("O"));
    return t;
}

} // namespace

QString Mondphase(const QString& datumZeit)
{
    QDate tag;
    QTime zeit;
    if (!DatumZeitAusText(datumZeit, tag, zeit))
        return QString();
    return Bericht(QDateTime(tag, zeit, Qt::UTC));
}

QString Mondphase(const QDateTime& zeitpunkt)
{
    if (!zeitpunkt.isValid())
        return QString();
    return Bericht(QDateTime(zeitpunkt.date(), zeitpunkt.time(), Qt::UTC));
}

} // namespace Karnelio

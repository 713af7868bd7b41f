#include "calendar/Kalender.h"

#include "basis/Datum.h"
#include "basis/Einstellung.h"
#include "basis/Uhr.h"
#include "calendar/Feiertag.h"
#include "calendar/Mond.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace Karnelio {

namespace {

std::optional<int>& gemerkteZone()
{
    static std::optional<int> zone;
    return zone;
}

// Der letzte Sonntag am oder vor einem Tag.
QDate SonntagAmOderVor(QDate tag)
{
    while (Wochentag(tag) != 1)
        tag = tag.addDays(-1);
    return tag;
}

} // namespace

qint16 Kalenderwoche(const QDate& datum)
{
    if (!datum.isValid())
        return 0;
    // Woche nach DIN 1355 / ISO 8601. Damit haben auch Schaltjahre, die an einem Donnerstag
    // beginnen (2004, 2032, ...), ihre 53. Woche: 27.12.2004 bis 02.01.2005.
    return qint16(datum.weekNumber());
}

qint16 Kalenderwoche(const QString& datum)
{
    return Kalenderwoche(DatumAusText(datum));
}

int TageImJahr(int jahr)
{
    if (jahr < 100)
        jahr += 1900;
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return schalt ? 366 : 365;
}

int TageImMonat(const QDate& datum)
{
    if (!datum.isValid())
        return 0;
    switch (datum.month()) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return TageImJahr(datum.year()) == 366 ? 29 : 28;
    default: return 31;
    }
}

bool IstSommerzeit(const QDate& datum)
{
    if (!datum.isValid())
        return false;
    const int jahr = datum.year();
    QDate beginn(1990, 1, 1);
    QDate ende(1990, 1, 1);
    if (jahr >= 1980) {
        beginn = SonntagAmOderVor(QDate(jahr, 3, 31));
        ende = SonntagAmOderVor(jahr < 1996 ? QDate(jahr, 9, 30) : QDate(jahr, 10, 31));
    }
    return datum >= beginn && datum < ende;
}

int Zonenstunden()
{
    auto& zone = gemerkteZone();
    if (!zone) {
        // Wie eine Zahl gelesen: die führende ganze Zahl zählt, alles andere ergibt 0.
        static const QRegularExpression zahl(QStringLiteral("^\\s*([+-]?\\d{1,2})(?!\\d)"));
        const QRegularExpressionMatch m =
            zahl.match(Einstellungen::UT.lies());
        zone = m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    return *zone;
}

void VergissZonenstunden()
{
    gemerkteZone().reset();
}

double JulianischesDatum(const QDateTime& ortszeit)
{
    if (!ortszeit.isValid())
        return 0;
    // Nur die Wanduhr zählt: als Zeit ohne Zone rechnen, damit keine Umstellung dazwischenfunkt.
    const QDateTime wanduhr(ortszeit.date(), ortszeit.time(), Qt::UTC);
    const int stunden = Zonenstunden() + (IstSommerzeit(ortszeit.date()) ? 1 : 0);
    const QDateTime ut = wanduhr.addSecs(-qint64(stunden) * 3600);

    const QDate tag = ut.date();
    const QTime zeit = ut.time();
    const double d = tag.day() + zeit.hour() / 24.0 + zeit.minute() / 1440.0
                     + zeit.second() / 86400.0;
    int m = tag.month();
    int y = tag.year();
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    const double a = std::floor(y / 100.0);
    const double b = 2 - a + std::floor(a / 4);
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5;
}

double JulianischesDatum(const QString& datumZeit)
{
    QDate d;
    QTime z;
    if (!DatumZeitAusText(datumZeit, d, z))
        return 0;
    return JulianischesDatum(QDateTime(d, z, Qt::UTC));
}

QString TagesinfoText(const QDate& datum)
{
    if (!datum.isValid())
        return QString();
    const QString alsText = DatumAlsText(datum);
    const int tageImJahr = TageImJahr(datum.year());

    QString t = DatumFormat(QStringLiteral("dddd~d. mmmm yyyy"), datum) + QLatin1Char('~');
    t += QString::number(Kalenderwoche(datum)) + QStringLiteral(". Kalenderwoche~");
    t += QStringLiteral("%1").arg(datum.year(), 4, 10, QLatin1Char('0'))
         + QStringLiteral(" ist ein ")
         + (tageImJahr == 365 ? QStringLiteral("Gemein") : QStringLiteral("Schalt"))
         + QStringLiteral("jahr mit ") + QString::number(tageImJahr) + QStringLiteral(" Tagen.~~");
    const double jd = JulianischesDatum(QDateTime(datum, QTime(12, 0), Qt::UTC));
    t += QStringLiteral("Julianisches Datum: ") + QString::number(qint64(std::round(jd)))
         + QStringLiteral("~~");
    t += QStringLiteral("Mond-") + Mondphase(alsText + QStringLiteral(" 12:00")) + QStringLiteral("~~");
    const QString feiertag = Feiertag(datum);
    if (!feiertag.isEmpty())
        t += feiertag + QStringLiteral("~~");
    t += IstSommerzeit(datum) ? QStringLiteral("Mitteleuropäische Sommerzeit (MESZ)")
                              : QStringLiteral("Mitteleuropäische Zeit (MEZ)");
    t += QStringLiteral("~~");
    const qint64 n = datum.daysTo(Heute());
    if (n == 1)
        t += QStringLiteral("gestern");
    else if (n == 0)
        t += QStringLiteral("heute");
    else if (n == -1)
        t += QStringLiteral("morgen");
    else
        t += (n > 0 ? QStringLiteral("vor ") : QStringLiteral("in ")) + TageText(n);
    t += QLatin1Char('~');
    return ErsetzeAlle(t, QStringLiteral("~"), QStringLiteral("\r\n"));
}

} // namespace Karnelio

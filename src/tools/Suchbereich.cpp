#include "tools/Suchbereich.h"

#include <cmath>

namespace Karnelio {

namespace {

qint32 Schluessel(const QDate& d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// "dd.mm.yyyy" aus den acht Ziffern.
QString AlsDatum(qint32 schluessel)
{
    const QString z = QString::number(schluessel).rightJustified(8, QLatin1Char('0'));
    return z.mid(6, 2) + QLatin1Char('.') + z.mid(4, 2) + QLatin1Char('.') + z.left(4);
}

int Jahrzehnt(const QDate& heute, int i)
{
    return int(std::floor(heute.year() / 10.0 - i)) * 10;
}

} // namespace

Suchbereich BereichGesamt()
{
    return {};
}

Suchbereich BereichJahrzehnt(const QDate& heute, int i)
{
    const int d = Jahrzehnt(heute, i);
    return {d * 10000 + 101, (d + 9) * 10000 + 1231};
}

Suchbereich BereichLetzte(const QDate& heute, int i)
{
    QDate von;
    switch (i) {
    case 0: von = heute.addDays(-31); break;
    case 1: von = heute.addMonths(-6); break;
    default: von = heute.addYears(-1); break;
    }
    return {Schluessel(von), Schluessel(heute)};
}

QString JahrzehntBeschriftung(const QDate& heute, int i)
{
    static const char* const entwurf[] = {"@  &Dieses", "@  &Letztes", "@  &Vorletztes", "@ ", "@ ", "@ ", "@ "};
    const int dz = int(std::floor(heute.year() / 10.0)) * 10;
    const QString zahl = QString::number(dz - 10 * i).rightJustified(4, QLatin1Char('0')) + QStringLiteral("er");
    return QString::fromUtf8(entwurf[qBound(0, i, 6)]).replace(QLatin1Char('@'), zahl);
}

QString LetzteBeschriftung(int i)
{
    switch (i) {
    case 0: return QStringLiteral("31 &Tage");
    case 1: return QStringLiteral("&Halbes Jahr");
    default: return QStringLiteral("&Jahr");
    }
}

QString ZeigeBereich(const Suchbereich& b)
{
    if (b.BereichVon <= 15000101 && b.BereichBis >= 22001231)
        return QStringLiteral("Textsuche über das gesamte Karnelio");
    return QStringLiteral("Textsuche von ") + AlsDatum(b.BereichVon) + QStringLiteral(" bis ") + AlsDatum(b.BereichBis);
}

} // namespace Karnelio

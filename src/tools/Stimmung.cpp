#include "tools/Stimmung.h"

#include "basis/Datum.h"
#include "basis/Ini.h"
#include "basis/Ordner.h"

#include <algorithm>
#include <cstdlib>

namespace Karnelio {

namespace {

QString Schluessel(const QDate& tag)
{
    return tag.toString(QStringLiteral("dd.MM.yyyy"));
}

// "dd.mm.yyyy" genau so, sonst ungültig (kein nachsichtiges Lesen: "Barometer" ist kein Tag).
// Von Hand zerlegt: QDate::fromString mit Muster kostete bei 30000 Tagen das Meiste der Zeit.
QDate TagAusSchluessel(const QString& s)
{
    if (s.size() != 10 || s.at(2) != QLatin1Char('.') || s.at(5) != QLatin1Char('.'))
        return {};
    int teil[3] = {0, 0, 0};
    const int anfang[3] = {0, 3, 6};
    const int laenge[3] = {2, 2, 4};
    for (int t = 0; t < 3; ++t)
        for (int i = anfang[t]; i < anfang[t] + laenge[t]; ++i) {
            const char16_t z = s.at(i).unicode();
            if (z < u'0' || z > u'9')
                return {};
            teil[t] = teil[t] * 10 + (z - u'0');
        }
    return QDate::isValid(teil[2], teil[1], teil[0]) ? QDate(teil[2], teil[1], teil[0]) : QDate();
}

} // namespace

QString StimmungDatei()
{
    return PfadOhneGross(Programmordner(), QStringLiteral("Stimmung.Ini"));
}

GeleseneStimmung StimmungAusText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {0, false};
    qsizetype i = (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')) ? 1 : 0;
    if (i == t.size())
        return {0, false};
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < QLatin1Char('0') || t.at(k) > QLatin1Char('9'))
            return {0, false};
    // Lange Ziffernfolgen laufen nicht über: sie liegen ohnehin außerhalb der Grenzen.
    const bool negativ = t.at(0) == QLatin1Char('-');
    long long w = 0;
    for (qsizetype k = i; k < t.size() && w <= 1000; ++k)
        w = w * 10 + (t.at(k).unicode() - '0');
    if (negativ)
        w = -w;
    const int wert = int(std::clamp<long long>(w, StimmungMin, StimmungMax));
    return {wert, wert == w && t == QString::number(wert)};
}

GeleseneStimmung LiesStimmung(const QString& karnelio, const QDate& tag)
{
    const QString text = LeseIni(StimmungDatei(), karnelio, Schluessel(tag), QStringLiteral("0"));
    return StimmungAusText(text);
}

bool SchreibeStimmung(const QString& karnelio, const QDate& tag, int wert)
{
    if (wert < StimmungMin || wert > StimmungMax || karnelio.isEmpty() || !tag.isValid())
        return false;
    return SchreibeIni(StimmungDatei(), karnelio, Schluessel(tag), QString::number(wert));
}

bool BarometerAn(const QString& karnelio)
{
    return GanzzahlAusText(LeseIni(StimmungDatei(), karnelio, QStringLiteral("Barometer"),
                                   QStringLiteral("0")))
           != 0;
}

bool SchreibeBarometer(const QString& karnelio, bool an)
{
    return SchreibeIni(StimmungDatei(), karnelio, QStringLiteral("Barometer"),
                       an ? QStringLiteral("1") : QStringLiteral("0"));
}

QList<Stimmungstag> AlleStimmungen(const QString& karnelio, const QDate& von, const QDate& bis)
{
    QList<Stimmungstag> tage;
    const auto paare = LeseIniAbschnitt(StimmungDatei(), karnelio);
    tage.reserve(paare.size());
    for (const auto& [schluessel, wert] : paare) {
        const QDate tag = TagAusSchluessel(schluessel);
        if (!tag.isValid() || (von.isValid() && tag < von) || (bis.isValid() && tag > bis))
            continue;
        tage.append({tag, StimmungAusText(wert).wert});
    }
    // Die Datei ist nach dem Schreiben geordnet, nicht nach dem Datum.
    std::stable_sort(tage.begin(), tage.end(),
                     [](const Stimmungstag& a, const Stimmungstag& b) { return a.tag < b.tag; });
    return tage;
}

QString StimmungText(int wert)
{
    return wert == 0 ? QString() : QStringLiteral("Stimmung: ") + QString::number(wert);
}

Farbe StimmungFarbe(int wert)
{
    const int staerke = 100 + std::abs(wert) * 150 / 10;
    if (wert < 0)
        return {staerke, 0, 0};
    if (wert >= 1)
        return {0, 0, staerke};
    return {};
}

} // namespace Karnelio

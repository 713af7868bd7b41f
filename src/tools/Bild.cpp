#include "tools/Bild.h"

#include "basis/Ini.h"
#include "basis/Ordner.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace Karnelio {

namespace {

QString Schluessel(const QDate& tag)
{
    return tag.toString(QStringLiteral("yyyyMMdd"));
}

// Was LeseIni an den Enden eines Wertes übergeht.
bool IstBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

} // namespace

QString LiesBildVerknuepfung(const QString& karnelio, const QDate& tag)
{
    if (karnelio.isEmpty() || !tag.isValid())
        return {};
    return LeseIni(BildListDatei(), karnelio, Schluessel(tag));
}

bool SchreibeBildVerknuepfung(const QString& karnelio, const QDate& tag, const QString& pfad)
{
    if (karnelio.isEmpty() || !tag.isValid() || !BildPfadFehler(pfad).isEmpty())
        return false;
    return SchreibeIni(BildListDatei(), karnelio, Schluessel(tag), pfad)
           && LiesBildVerknuepfung(karnelio, tag) == pfad;
}

QString BildPfadFehler(const QString& pfad)
{
    if (pfad.size() > IniWertLaenge)
        return QStringLiteral("ist länger als %1 Zeichen").arg(IniWertLaenge);
    if (pfad.contains(QLatin1String("**")) || pfad.contains(QLatin1Char('\r')) || pfad.contains(QLatin1Char('\n')))
        return QStringLiteral("enthält »**« oder einen Zeilenumbruch");
    if (!pfad.isEmpty() && (IstBlank(pfad.front()) || IstBlank(pfad.back())))
        return QStringLiteral("beginnt oder endet mit einem Leerzeichen");
    if (pfad.size() >= 2 && (pfad.front() == QLatin1Char('"') || pfad.front() == QLatin1Char('\''))
        && pfad.back() == pfad.front())
        return QStringLiteral("steht in Anführungszeichen");
    return {};
}

Bildmass BildGroesse(const QSize& natur, const QSize& platz)
{
    if (natur.isEmpty())
        return {};
    const double breite = platz.width() * 0.95, hoehe = platz.height() * 0.95;
    double w = natur.width(), h = natur.height();
    int teilungen = 0;
    while ((w > breite || h > hoehe) && teilungen < 100) {
        w /= 1.1;
        h /= 1.1;
        ++teilungen;
    }
    return {QSize(std::max(1, int(std::lround(w))), std::max(1, int(std::lround(h)))), teilungen};
}

QStringList BildFilter(const QStringList& endungen)
{
    QStringList alle = {QStringLiteral("bmp"), QStringLiteral("ico"), QStringLiteral("rle"), QStringLiteral("wmf"),
                        QStringLiteral("emf"), QStringLiteral("gif"), QStringLiteral("jpg")};
    for (const QString& e : endungen) {
        const QString klein = e.toLower();
        if (!klein.isEmpty() && !alle.contains(klein))
            alle << klein;
    }
    QStringList muster;
    for (const QString& e : alle)
        muster << QStringLiteral("*.") + e << QStringLiteral("*.") + e.toUpper();
    return {QStringLiteral("Alle Bilder (") + muster.join(QLatin1Char(' ')) + QLatin1Char(')'),
            QStringLiteral("Alle Dateien (*)")};
}

Bildstart BildStart(const QString& bisher, const QString& bildOrdner, const QString& bilderordner)
{
    if (!bisher.isEmpty()) {
        const QFileInfo alt(bisher);
        if (alt.absoluteDir().exists())
            return {alt.absolutePath(), alt.fileName()};
    }
    if (!bildOrdner.isEmpty())
        return {bildOrdner, {}};
    return {bilderordner, {}};
}

} // namespace Karnelio

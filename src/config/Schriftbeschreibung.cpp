#include "config/Schriftbeschreibung.h"

#include <QFontInfo>
#include <QLocale>

#include <optional>

namespace Karnelio {

namespace {

std::optional<bool> Schalter(const QString& feld)
{
    bool ok = false;
    const int zahl = feld.toInt(&ok);
    if (ok)
        return zahl != 0;
    const QString klein = feld.toLower();
    if (klein == QLatin1String("wahr") || klein == QLatin1String("true"))
        return true;
    if (klein == QLatin1String("falsch") || klein == QLatin1String("false"))
        return false;
    return std::nullopt;
}

QString Schalterfeld(bool an)
{
    return an ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

QString SchriftAlsText(const QFont& schrift, const QColor& farbe)
{
    qreal groesse = schrift.pointSizeF();
    if (groesse <= 0)
        groesse = QFontInfo(schrift).pointSizeF();
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    const QColor rgb = farbe.toRgb();
    const qint64 windowsfarbe = rgb.red() + rgb.green() * 256 + qint64(rgb.blue()) * 65536;
    const QChar s = QLatin1Char(';');
    return schrift.family() + s + ort.toString(groesse, 'g', 7) + s + Schalterfeld(schrift.bold())
           + s + Schalterfeld(schrift.italic()) + s + Schalterfeld(schrift.underline()) + s
           + QString::number(windowsfarbe) + s;
}

void SchriftAusText(QFont& schrift, QColor* farbe, const QString& beschreibung, const QString& art)
{
    const QString modus = art.toLower();
    const bool alle = modus.isEmpty() || modus.contains(QLatin1String("alle"));
    const bool druck = modus.contains(QLatin1String("print"));
    const bool schr = alle || druck || modus.contains(QLatin1String("schr"));
    const bool farb = (alle || modus.contains(QLatin1String("farb"))) && !druck;

    QString rest = beschreibung + QStringLiteral(";;;;;;;;;;");
    QString feld[6];
    for (QString& f : feld) {
        const qsizetype stelle = rest.indexOf(QLatin1Char(';'));
        f = rest.left(stelle).trimmed();
        rest.remove(0, stelle + 1);
    }

    if (schr) {
        if (!feld[0].isEmpty())
            schrift.setFamily(feld[0]);
        if (!feld[1].isEmpty()) {
            bool ok = false;
            double groesse = QLocale().toDouble(feld[1], &ok);
            if (!ok)
                groesse = QLocale::c().toDouble(feld[1], &ok);
            if (ok && groesse > 0 && groesse < 2000)
                schrift.setPointSizeF(groesse);
        }
        if (const auto an = Schalter(feld[2]))
            schrift.setBold(*an);
        if (const auto an = Schalter(feld[3]))
            schrift.setItalic(*an);
        if (const auto an = Schalter(feld[4]))
            schrift.setUnderline(*an);
    }
    if (farb && farbe && !feld[5].isEmpty()) {
        bool ok = false;
        const qlonglong wert = feld[5].toLongLong(&ok);
        // Negative Werte sind Systemfarben von Windows: die Farbe bleibt, wie sie ist.
        if (ok && wert >= 0 && wert <= 0xFFFFFF)
            *farbe = QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
    }
}

} // namespace Karnelio

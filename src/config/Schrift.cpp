#include "config/Schrift.h"

#include "basis/Einstellung.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Karnelio {

namespace {

// Die Farbrolle, in der ein Steuerelement seinen Text zeichnet.
QPalette::ColorRole Textrolle(const QWidget* element)
{
    if (qobject_cast<const QLineEdit*>(element) || qobject_cast<const QAbstractScrollArea*>(element)
        || qobject_cast<const QAbstractSpinBox*>(element) || qobject_cast<const QComboBox*>(element))
        return QPalette::Text;
    return element->foregroundRole();
}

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

QScreen* BildschirmVon(const QWidget* fenster)
{
    QScreen* s = fenster ? fenster->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

qreal Dpi(const QWidget* fenster)
{
    const QScreen* s = BildschirmVon(fenster);
    const qreal dpi = s ? s->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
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

QString SchriftAlsText(const QWidget* element)
{
    return SchriftAlsText(element->font(), element->palette().color(Textrolle(element)));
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

void SchriftAusText(QWidget* element, const QString& beschreibung, const QString& art)
{
    if (!element)
        return;
    const QPalette::ColorRole rolle = Textrolle(element);
    QFont schrift = element->font();
    QColor farbe = element->palette().color(rolle);
    const QColor vorher = farbe;
    SchriftAusText(schrift, &farbe, beschreibung, art);
    if (schrift != element->font())
        element->setFont(schrift);
    if (farbe != vorher) {
        QPalette p = element->palette();
        for (QPalette::ColorRole r : {rolle, QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(r, farbe);
        element->setPalette(p);
    }
}

int PixelZuTwips(int pixel, const QWidget* fenster)
{
    return qRound(pixel * 1440.0 / Dpi(fenster));
}

int TwipsZuPixel(int twips, const QWidget* fenster)
{
    return qRound(twips * Dpi(fenster) / 1440.0);
}

int TitelBreite(const QWidget* fenster)
{
    // Die Fensterverwaltung schreibt Titel meist fett und etwas größer als den Fensterinhalt.
    QFont schrift = fenster->font();
    schrift.setBold(true);
    schrift.setPointSizeF(schrift.pointSizeF() * 1.1);
    const int breite = QFontMetrics(schrift).horizontalAdvance(fenster->windowTitle()) + 160;
    const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    return schirm ? std::min(breite, schirm->availableGeometry().width() * 9 / 10) : breite;
}

void BreiteNachTitel(QWidget* fenster)
{
    fenster->setMinimumWidth(std::max(fenster->minimumWidth(), TitelBreite(fenster)));
}

void FensterPlatz(QWidget* fenster, const QString& praefix)
{
    const QScreen* bildschirm = BildschirmVon(fenster);
    if (!fenster || !bildschirm)
        return;
    const QRect flaeche = bildschirm->availableGeometry();
    const qint64 bh = PixelZuTwips(flaeche.height(), fenster);
    const qint64 bw = PixelZuTwips(flaeche.width(), fenster);

    qint64 h = Einstellungen::FormHoehe(praefix).liesOder(PixelZuTwips(fenster->height(), fenster));
    qint64 w = Einstellungen::FormWeite(praefix).liesOder(PixelZuTwips(fenster->width(), fenster));
    qint64 l = Einstellungen::FormLinks(praefix).lies();
    qint64 o = Einstellungen::FormOben(praefix).lies();

    if (h < 2000 || h > bh)
        h = bh;
    if (w < 2000 || w > bw)
        w = bw;
    if (l < 0 || l + w > bw)
        l = (bw - w) / 2;
    if (o < 0 || o + h > bh)
        o = (bh - h) / 2;

    fenster->move(flaeche.topLeft() + QPoint(TwipsZuPixel(int(l), fenster), TwipsZuPixel(int(o), fenster)));
    fenster->resize(TwipsZuPixel(int(w), fenster), TwipsZuPixel(int(h), fenster));
    if (h == bh && w == bw)
        fenster->setWindowState(fenster->windowState() | Qt::WindowMaximized);
}

bool SichereFensterPlatz(const QWidget* fenster, const QString& praefix)
{
    const QScreen* bildschirm = BildschirmVon(fenster);
    if (!fenster || !bildschirm || fenster->isMinimized())
        return true;
    const QRect flaeche = bildschirm->availableGeometry();
    QRect lage(fenster->pos() - flaeche.topLeft(), fenster->size());
    if (fenster->isMaximized())
        lage = QRect(QPoint(0, 0), flaeche.size());
    bool ok = true;
    auto schreibe = [&](const Einstellung<long long>& einstellung, int pixel) {
        ok = einstellung.schreibe(PixelZuTwips(pixel, fenster)) && ok;
    };
    schreibe(Einstellungen::FormHoehe(praefix), lage.height());
    schreibe(Einstellungen::FormWeite(praefix), lage.width());
    schreibe(Einstellungen::FormLinks(praefix), lage.x());
    schreibe(Einstellungen::FormOben(praefix), lage.y());
    return ok;
}

} // namespace Karnelio

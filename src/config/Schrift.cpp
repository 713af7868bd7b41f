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

QString SchriftAlsText(const QWidget* element)
{
    return SchriftAlsText(element->font(), element->palette().color(Textrolle(element)));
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

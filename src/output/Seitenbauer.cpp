#include "output/Seitenbauer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>

namespace Karnelio {

QFont Druckschrift(const QString& familie, double punkt, bool fett, bool kursiv)
{
    QFont f(familie);
    if (familie.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0
        || familie.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0)
        f.setStyleHint(QFont::TypeWriter);
    else if (familie.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkt > 0 ? punkt : 10);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

QFont VorgabeDruckschrift()
{
    return Druckschrift(QStringLiteral("Courier New"), 10);
}

void RichtePdfSeiteEin(QPagedPaintDevice& geraet)
{
    geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
}

Seitenbauer::Seitenbauer(QPagedPaintDevice& geraet)
    : m_geraet(geraet)
    , m_schrift(VorgabeDruckschrift())
{
    m_proCm = qMax(1, geraet.logicalDpiY()) / 2.54;
}

Seitenbauer::~Seitenbauer()
{
    Beende();
}

double Seitenbauer::cm(double e) const
{
    return e / m_proCm;
}

double Seitenbauer::einheiten(double c) const
{
    return c * m_proCm;
}

void Seitenbauer::setzeSchrift(const QFont& schrift, const QColor& farbe)
{
    m_schrift = schrift;
    m_farbe = farbe.isValid() ? farbe : QColor(Qt::black);
    if (m_maler.isActive()) {
        m_maler.setFont(m_schrift);
        m_maler.setPen(m_farbe);
    }
}

double Seitenbauer::seitenbreite() const
{
    return cm(m_geraet.width());
}

double Seitenbauer::seitenhoehe() const
{
    return cm(m_geraet.height());
}

double Seitenbauer::breite(const QString& text) const
{
    return cm(QFontMetricsF(m_schrift, &m_geraet).horizontalAdvance(text));
}

double Seitenbauer::zeilenhoehe() const
{
    return cm(QFontMetricsF(m_schrift, &m_geraet).height());
}

double Seitenbauer::x() const
{
    return cm(m_x);
}

double Seitenbauer::y() const
{
    return cm(m_y);
}

void Seitenbauer::setzeLage(double x, double y)
{
    m_x = einheiten(x);
    m_y = einheiten(y);
}

void Seitenbauer::NeueSeite()
{
    if (m_seiten > 0)
        m_neueSeite = true;
    m_x = 0;
    m_y = 0;
}

bool Seitenbauer::bereite()
{
    if (m_beendet || !m_fehler.isEmpty() || m_grenzeErreicht)
        return false;
    if (!m_maler.isActive()) {
        if (!m_maler.begin(&m_geraet)) {
            m_fehler = QStringLiteral("Der Drucker bzw. die Druckdatei ließ sich nicht öffnen.");
            return false;
        }
        m_seiten = 1;
        m_neueSeite = false;
        m_maler.setFont(m_schrift);
        m_maler.setPen(m_farbe);
    } else if (m_neueSeite) {
        if (m_hoechstseiten > 0 && m_seiten >= m_hoechstseiten) {
            m_grenzeErreicht = true;
            return false;
        }
        if (!m_geraet.newPage()) {
            m_fehler = QStringLiteral("Der Drucker nimmt keine neue Seite an.");
            return false;
        }
        ++m_seiten;
        m_neueSeite = false;
    }
    return true;
}

void Seitenbauer::zeichne(const QString& wort)
{
    // Leerzeichen allein drucken nichts und beginnen keine Seite.
    bool sichtbar = false;
    for (QChar z : wort)
        if (!z.isSpace()) {
            sichtbar = true;
            break;
        }
    if (!sichtbar || !bereite())
        return;
    const QFontMetricsF fm(m_schrift, &m_geraet);
    m_maler.drawText(QPointF(m_x, m_y + fm.ascent()), wort);
}

void Seitenbauer::DruckeZeile(const QString& text, double x, double y, bool rechtsbuendig)
{
    const QFontMetricsF fm(m_schrift, &m_geraet);
    m_x = einheiten(x) - (rechtsbuendig ? fm.horizontalAdvance(text) : 0);
    m_y = einheiten(y);
    zeichne(text);
    m_x += fm.horizontalAdvance(text);
}

QString Seitenbauer::DruckeText(const QString& text, double x, double y, double maxX, double maxY)
{
    const QFontMetricsF fm(m_schrift, &m_geraet);
    if (x >= 0)
        m_x = einheiten(x);
    if (y >= 0)
        m_y = einheiten(y);
    const double links = x >= 0 ? einheiten(x) : 0;
    double rechts = einheiten(maxX);
    double unten = einheiten(maxY);
    if (maxX < 0 || rechts <= links)
        rechts = m_geraet.width() - einheiten(1);
    if (maxY < 0 || unten <= m_y)
        unten = m_geraet.height() - einheiten(1.5);
    const double zeile = fm.height();
    // Eine neue Zeile; true, wenn danach keine Zeile mehr auf die Seite passt.
    auto zeilenende = [&] {
        m_x = links;
        m_y += zeile;
        return m_y + zeile > unten;
    };

    // Steht die Lage schon unter der letzten Zeile, passt nichts mehr auf diese Seite.
    if (m_y > 0 && m_y + zeile > unten)
        return text;

    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        // Das nächste Wort: bis einschließlich Leerzeichen oder Bindestrich, oder bis vor ein
        // Zeilenende.
        qsizetype ende = pos;
        while (ende < n) {
            const QChar z = text.at(ende);
            if (z == QLatin1Char('\r') || z == QLatin1Char('\n'))
                break;
            ++ende;
            if (z == QLatin1Char(' ') || z == QLatin1Char('-'))
                break;
        }
        QString wort = text.mid(pos, ende - pos);
        qsizetype weiter = ende;
        bool umbruch = false;
        if (ende < n && (text.at(ende) == QLatin1Char('\r') || text.at(ende) == QLatin1Char('\n'))) {
            umbruch = true;
            weiter = ende + 1;
            if (text.at(ende) == QLatin1Char('\r') && weiter < n && text.at(weiter) == QLatin1Char('\n'))
                ++weiter;
        }
        if (!wort.isEmpty()) {
            auto sichtbareBreite = [&](const QString& w) {
                return fm.horizontalAdvance(w.endsWith(QLatin1Char(' ')) ? w.chopped(1) : w);
            };
            if (m_x + sichtbareBreite(wort) > rechts && m_x > links && zeilenende())
                return text.mid(pos);
            // Breiter als die ganze Zeile: so viel, wie passt, dann auf der nächsten Zeile weiter.
            while (m_x + sichtbareBreite(wort) > rechts && wort.size() > 1) {
                qsizetype k = 1;
                while (k < wort.size() && m_x + fm.horizontalAdvance(wort.left(k + 1)) <= rechts)
                    ++k;
                zeichne(wort.left(k));
                wort.remove(0, k);
                pos += k;
                if (zeilenende())
                    return text.mid(pos);
            }
            zeichne(wort);
            m_x += fm.horizontalAdvance(wort);
        }
        pos = weiter;
        if (umbruch && zeilenende())
            return text.mid(pos);
    }
    return {};
}

bool Seitenbauer::Beende()
{
    if (m_beendet)
        return m_fehler.isEmpty();
    m_beendet = true;
    if (m_maler.isActive() && !m_maler.end() && m_fehler.isEmpty())
        m_fehler = QStringLiteral("Das Dokument ließ sich nicht abschließen.");
    return m_fehler.isEmpty();
}

} // namespace Karnelio

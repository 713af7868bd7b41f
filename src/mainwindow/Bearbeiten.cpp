#include "mainwindow/Bearbeiten.h"

#include "basis/Einstellung.h"
#include "basis/Texthelfer.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace Karnelio {

namespace {

// Zerlegt einen Text in Zeilen; jedes Zeilenende ist "\r\n", "\n", "\r" oder U+2029.
QStringList zeilen(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

} // namespace

QString OrdneMarkierung(const QString& markierung)
{
    QStringList liste = zeilen(markierung);
    // Ein Zeilenende am Schluss bringt keine weitere (leere) Zeile mit.
    if (liste.size() > 1 && liste.constLast().isEmpty())
        liste.removeLast();

    OrdneDeutsch(liste);
    return liste.join(QLatin1Char('\n'));
}

QString EntferneZeilenumbrueche(const QString& markierung)
{
    QString t = zeilen(markierung).join(QLatin1Char('\n'));
    t.replace(QStringLiteral("\n "), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QString ErsetzeBereich(const QString& text, int position, int laenge, const QString& neu)
{
    position = std::clamp(position, 0, int(text.size()));
    laenge = std::clamp(laenge, 0, int(text.size()) - position);
    return text.left(position) + neu + text.mid(position + laenge);
}

bool TauscheMitLadetext(QString& gezeigt, QString& ladetext, bool geaendert)
{
    if (!geaendert)
        return false;
    std::swap(gezeigt, ladetext);
    return true;
}

bool AutosaveZaehler::schritt(const std::function<void()>& sichereTag, const QString& autosave)
{
    bool weiter = true;
    if (m_zaehler < 1) {
        if (sichereTag)
            sichereTag();
        m_zaehler = std::llabs(WertAusText<long long>(autosave));
        weiter = m_zaehler >= 1;
    }
    --m_zaehler;
    return weiter;
}

} // namespace Karnelio

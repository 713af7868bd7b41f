#include "config/oeffnen/Oeffnen.h"

#include "basis/Ansi.h"
#include "basis/Ordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace Karnelio {

bool SichererName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool GueltigesKuerzel(const QString& kuerzel)
{
    const QString k = kuerzel.toLower();
    if (k.size() != 3 || !SichererName(k))
        return false;
    static const QString verboten = QStringLiteral("\" *?+$\\|<>:,;\t");
    for (const QChar c : k)
        if (verboten.contains(c))
            return false;
    static const QStringList vorbehalten = QStringLiteral("exe com bat hlp bak tmp $$$").split(QLatin1Char(' '));
    return !vorbehalten.contains(k);
}

bool KarnelioVorhanden(const QString& name)
{
    if (!SichererName(name))
        return false;
    return QFileInfo(PfadOhneGross(Datenordner(), QStringLiteral("Info.") + name)).isFile();
}

QList<VorhandenesKarnelio> VorhandeneKarnelios()
{
    QList<VorhandenesKarnelio> liste;
    const QDir ordner(Datenordner());
    const QFileInfoList dateien = ordner.entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : dateien) {
        const QString name = info.fileName();
        if (!name.startsWith(QStringLiteral("Info."), Qt::CaseInsensitive))
            continue;
        VorhandenesKarnelio k;
        k.kuerzel = name.mid(5);
        if (!GueltigesKuerzel(k.kuerzel))
            continue;
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly)) {
            const QString text = AusAnsiVerlustfrei(f.read(64 * 1024));
            k.beschreibung = text.section(QLatin1Char('\n'), 0, 0);
            if (k.beschreibung.endsWith(QLatin1Char('\r')))
                k.beschreibung.chop(1);
        }
        liste << k;
    }
    std::sort(liste.begin(), liste.end(), [](const VorhandenesKarnelio& a, const VorhandenesKarnelio& b) {
        return a.kuerzel.compare(b.kuerzel, Qt::CaseInsensitive) < 0;
    });
    return liste;
}

QString NamenslistenZeile(const VorhandenesKarnelio& k)
{
    return k.kuerzel + QLatin1Char('\t') + k.beschreibung;
}

QString KuerzelAusZeile(const QString& zeile)
{
    QString k = zeile.left(3);
    while (k.endsWith(QLatin1Char(' ')))
        k.chop(1);
    return k;
}

} // namespace Karnelio

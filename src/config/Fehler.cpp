#include "config/Fehler.h"

#include <QFileInfo>
#include <cerrno>

// Vorläufige Fassung: zeigt den Fehler, ohne Tipp und ohne Fehlerprotokoll.
namespace Karnelio {

Antwort Fehlerbehandlung(int fehler, const QString& text, const QString& systemtext)
{
    if (fehler == 0)
        return Antwort::Keine;
    const QString zeile = systemtext + QStringLiteral(" (%1).").arg(fehler);
    return Frage(text.isEmpty() ? zeile : text + QStringLiteral("~~") + zeile,
                 Knoepfe::AbbruchWiederholenIgnorieren, Symbol::Ausruf,
                 QStringLiteral("Fehler in karnelio"), 2);
}

int FehlernummerAusErrno(int err)
{
    switch (err) {
    case ENOENT: return 53;
    case EACCES: case EPERM: case EROFS: return 70;
    case ENOSPC: case EDQUOT: return 61;
    default: return 75;
    }
}

void Ton(const QString& name)
{
    if (name == QStringLiteral("#SystemHand"))
        dialoge().piep(Piepton::Stopp);
    else if (name == QStringLiteral("#SystemQuestion"))
        dialoge().piep(Piepton::Frage);
    else
        dialoge().piep(Piepton::Ausruf);
}

QString FindeDatei(const QString& name)
{
    return QFileInfo::exists(name) ? QFileInfo(name).absoluteFilePath().toLower() : QString();
}

} // namespace Karnelio

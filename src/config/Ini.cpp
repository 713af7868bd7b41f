#include "config/Ini.h"

// Vorläufig: liefert stets die Vorgabe und schreibt nichts.
namespace Karnelio {

QString LeseIni(const QString&, const QString&, const QString&, const QString& vorgabe)
{
    return vorgabe;
}

QString SchreibeIni(const QString&, const QString&, const QString&, const QString& wert)
{
    return wert;
}

} // namespace Karnelio

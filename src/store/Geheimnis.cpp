#include "store/Geheimnis.h"

#include <sodium.h>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace Karnelio {

void Vergiss(QByteArray& geheim)
{
    if (geheim.isDetached() && !geheim.isEmpty())
        sodium_memzero(geheim.data(), size_t(geheim.size()));
    geheim.clear();
}

void Vergiss(QString& geheim)
{
    if (geheim.isDetached() && !geheim.isEmpty())
        sodium_memzero(geheim.data(), size_t(geheim.size()) * sizeof(QChar));
    geheim.clear();
}

void Vergiss(QStringList& geheime)
{
    // Die Liste selbst kann geteilt sein: dann nur die eigene Kopie leeren.
    if (geheime.isDetached())
        for (QString& g : geheime)
            Vergiss(g);
    geheime.clear();
}

bool SchalteSpeicherabbilderAb()
{
    const bool ohneAbbild = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    const rlimit null {0, 0};
    const bool ohneGroesse = ::setrlimit(RLIMIT_CORE, &null) == 0;
    return ohneAbbild && ohneGroesse;
}

} // namespace Karnelio

#include "basis/Einstellung.h"

#include "basis/Ordner.h"

namespace Karnelio::Einstellungen {

Einstellung<QString> Zuletzt(int i)
{
    return {{}, {}, QStringLiteral("MnuZuletzt%1").arg(i), {}};
}

Einstellung<long long> FormHoehe(const QString& praefix)
{
    return {{}, {}, praefix + QStringLiteral("Form_Höhe"), 0};
}

Einstellung<long long> FormWeite(const QString& praefix)
{
    return {{}, {}, praefix + QStringLiteral("Form_Weite"), 0};
}

Einstellung<long long> FormLinks(const QString& praefix)
{
    return {{}, {}, praefix + QStringLiteral("Form_Links"), -1};
}

Einstellung<long long> FormOben(const QString& praefix)
{
    return {{}, {}, praefix + QStringLiteral("Form_Oben"), -1};
}

Einstellung<QString> Klang(const QString& ereignis)
{
    return {QStringLiteral("WIN.INI"), QStringLiteral("Sounds"), ereignis, {}};
}

Einstellung<bool> NoNetWatch()
{
    return {NetWatchDatei(), QStringLiteral("Allgemein"), QStringLiteral("NoNetWatch"), false};
}

Einstellung<int> NoInstanceWatch()
{
    return {NetWatchDatei(), QStringLiteral("Allgemein"), QStringLiteral("NoInstanceWatch"), 0};
}

Einstellung<QString> UserJetzt()
{
    return {NetWatchDatei(), QStringLiteral("UserJetzt"), QStringLiteral("User"), {}};
}

Einstellung<QString> UserJetztSeit()
{
    return {NetWatchDatei(), QStringLiteral("UserJetzt"), QStringLiteral("Seit"), {}};
}

Einstellung<QString> UserLetzt()
{
    return {NetWatchDatei(), QStringLiteral("UserLetzt"), QStringLiteral("User"), {}};
}

Einstellung<QString> UserLetztRaus()
{
    return {NetWatchDatei(), QStringLiteral("UserLetzt"), QStringLiteral("Raus"), {}};
}

Einstellung<QString> KennwortHilfe(const QString& karnelio)
{
    return {BildListDatei(), karnelio, QStringLiteral("KennwortHilfe"),
            QStringLiteral("Bitte das Kennwort eingeben.")};
}

Einstellung<QString> BezugDatum(const QString& karnelio)
{
    return {BildListDatei(), karnelio, QStringLiteral("BezugDatum"), {}};
}

Einstellung<QString> BezugText(const QString& karnelio)
{
    return {BildListDatei(), karnelio, QStringLiteral("BezugText"), QStringLiteral("*")};
}

} // namespace Karnelio::Einstellungen

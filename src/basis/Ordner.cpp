#include "basis/Ordner.h"

#include "basis/Datei.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Karnelio {

namespace {

QString ohneSchraegstrich(QString pfad)
{
    while (pfad.size() > 1 && pfad.endsWith(QLatin1Char('/')))
        pfad.chop(1);
    return pfad;
}

QString ausUmgebung(const char* variable, const QString& sonst)
{
    const QString wert = qEnvironmentVariable(variable);
    return ohneSchraegstrich(wert.isEmpty() ? sonst : wert);
}

} // namespace

// Ohne Umlenkung: $XDG_DATA_HOME/karnelio bzw. $XDG_CONFIG_HOME/karnelio (sonst
// ~/.local/share/karnelio und ~/.config/karnelio).
QString Programmordner()
{
    return ausUmgebung("KARNELIO_ORDNER",
                       QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/karnelio"));
}

QString Datenordner()
{
    return Programmordner();
}

QString Windowsordner()
{
    return ausUmgebung("KARNELIO_WINDIR",
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/karnelio"));
}

QString MitgelieferteDaten()
{
    // <präfix>/share/karnelio neben <präfix>/bin: installiert wie im Bauordner, der die Dateien
    // beim Bauen dorthin kopiert.
    if (!QCoreApplication::instance())
        return {};
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/karnelio"));
}

bool SichereOrdner()
{
    QDir wurzel;
    if (!wurzel.mkpath(Programmordner()) || !wurzel.mkpath(Windowsordner()))
        return false;
    const QDir quelle(MitgelieferteDaten());
    for (const QString& name : quelle.entryList(QDir::Files)) {
        const QString ziel = PfadOhneGross(Programmordner(), name);
        // Ganz oder gar nicht: auf einer vollen Platte bleibt keine halbe Kopie liegen.
        if (!QFileInfo::exists(ziel) && !QFileInfo(ziel).isSymLink())
            if (const Dateiinhalt d = LeseDatei(quelle.filePath(name)); d.ok())
                SchreibeAtomar(ziel, d.daten);
    }
    return true;
}

QString Vergleichsform(const QString& name)
{
    return name.toUpper();
}

bool GleicherDateiname(const QString& a, const QString& b)
{
    return a == b || Vergleichsform(a) == Vergleichsform(b);
}

QString PfadOhneGross(const QString& ordner, const QString& name)
{
    const QString genau = ordner + QLatin1Char('/') + name;
    if (QFileInfo::exists(genau))
        return genau;
    const QString gesucht = Vergleichsform(name);
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (Vergleichsform(it.fileName()) == gesucht)
            return it.filePath();
    }
    return genau;
}

QString NetWatchDatei()
{
    return PfadOhneGross(Programmordner(), QStringLiteral("NetWatch.Ini"));
}

QString BildListDatei()
{
    return PfadOhneGross(Programmordner(), QStringLiteral("BildList.Ini"));
}

} // namespace Karnelio

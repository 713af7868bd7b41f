#include "config/Ordner.h"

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

QString Programmordner()
{
    return ausUmgebung("KARNELIO_ORDNER",
                       QDir::homePath() + QStringLiteral("/.local/share/karnelio"));
}

QString Datenordner()
{
    return Programmordner();
}

QString Windowsordner()
{
    return ausUmgebung("KARNELIO_WINDIR", QDir::homePath() + QStringLiteral("/.config/karnelio"));
}

QString MitgelieferteDaten()
{
    // Installiert: <präfix>/share/karnelio neben <präfix>/bin; im Bauordner: die Quellen.
    if (QCoreApplication::instance()) {
        const QString installiert = QCoreApplication::applicationDirPath()
                                    + QStringLiteral("/../share/karnelio");
        if (QFileInfo(installiert).isDir())
            return QDir::cleanPath(installiert);
    }
    return QStringLiteral(KARNELIO_QUELLDATEN);
}

bool SichereOrdner()
{
    QDir wurzel;
    if (!wurzel.mkpath(Programmordner()) || !wurzel.mkpath(Windowsordner()))
        return false;
    const QDir quelle(MitgelieferteDaten());
    for (const QString& name : quelle.entryList(QDir::Files)) {
        const QString ziel = PfadOhneGross(Programmordner(), name);
        if (!QFileInfo::exists(ziel))
            QFile::copy(quelle.filePath(name), ziel);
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

} // namespace Karnelio

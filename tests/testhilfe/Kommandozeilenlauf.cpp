#include "testhilfe/Kommandozeilenlauf.h"

#include "config/Sitzung.h"

#include <QBuffer>
#include <QProcess>

#include <sys/resource.h>

namespace Karnelio {

Lauf StarteCli(const QStringList& argumente, const QString& kennwort,
               const std::optional<QString>& neu, const QByteArray& eingabe, qint64 dateigrenze)
{
    QProcess p;
    if (dateigrenze >= 0)
        p.setChildProcessModifier([dateigrenze] {
            const struct rlimit grenze {rlim_t(dateigrenze), rlim_t(dateigrenze)};
            ::setrlimit(RLIMIT_FSIZE, &grenze);
        });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KARNELIO_KENNWORT"), kennwort);
    env.remove(QStringLiteral("KARNELIO_KENNWORT_NEU"));
    if (neu)
        env.insert(QStringLiteral("KARNELIO_KENNWORT_NEU"), *neu);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KARNELIO_CLI), argumente);
    if (!p.waitForStarted())
        return {};
    p.write(eingabe);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QString CliProgramm()
{
    return QStringLiteral(KARNELIO_CLI);
}

Lauf FuehreCliAus(const QStringList& argumente, Kommandozeile::Umgebung umgebung,
                  const QByteArray& eingabe)
{
    QBuffer ein, aus, fehler;
    ein.setData(eingabe);
    ein.open(QIODevice::ReadOnly);
    aus.open(QIODevice::WriteOnly);
    fehler.open(QIODevice::WriteOnly);
    umgebung.eingabe = &ein;
    umgebung.ausgabe = &aus;
    umgebung.fehler = &fehler;
    const int code = Kommandozeile::Ausfuehren(argumente, umgebung);
    SetzeSitzungZurueck();
    return {code, aus.data(), fehler.data()};
}

} // namespace Karnelio

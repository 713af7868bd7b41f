#include "testhilfe/KleinePlatte.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Karnelio {

KleinePlatte::KleinePlatte(const QString& ordner, const QString& groesse) : m_ordner(ordner)
{
    QDir().mkpath(ordner);
    const QByteArray optionen = "size=" + groesse.toLatin1() + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                optionen.constData())
        != 0) {
        m_grund = QStringLiteral("tmpfs lässt sich nicht einhängen (%1); der Test braucht Systemverwalterrechte.")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_eingehaengt = true;
}

KleinePlatte::~KleinePlatte()
{
    if (m_eingehaengt)
        ::umount2(QFile::encodeName(m_ordner).constData(), MNT_DETACH);
}

qint64 KleinePlatte::frei() const
{
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(m_ordner).constData(), &s) != 0)
        return -1;
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

qint64 KleinePlatte::fuelle(qint64 rest)
{
    const QByteArray pfad = QFile::encodeName(m_ordner + QStringLiteral("/.fueller"));
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    // Erst in großen Stücken, dann Byte für Byte bis auf den letzten Block.
    static const QByteArray block(64 * 1024, 'f');
    for (qsizetype stueck = block.size(); stueck >= 1; stueck /= 2)
        while (::write(fd, block.constData(), size_t(stueck)) == stueck) {
        }
    if (rest > 0) {
        const off_t laenge = ::lseek(fd, 0, SEEK_END);
        [[maybe_unused]] const int r = ::ftruncate(fd, laenge > rest ? ((laenge - rest) / 4096) * 4096 : 0);
    }
    ::close(fd);
    return frei();
}

} // namespace Karnelio

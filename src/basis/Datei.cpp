#include "basis/Datei.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Karnelio {

namespace {

// Rechtebits und access() zugleich: für den Systemverwalter erlaubt access() alles, die
// Rechtebits einer schreibgeschützten Datei zählen trotzdem.
bool InGruppe(gid_t gid)
{
    if (gid == getegid())
        return true;
    const int anzahl = getgroups(0, nullptr);
    if (anzahl <= 0)
        return false;
    std::vector<gid_t> gruppen(static_cast<size_t>(anzahl));
    const int n = getgroups(anzahl, gruppen.data());
    for (int i = 0; i < n; ++i)
        if (gruppen[size_t(i)] == gid)
            return true;
    return false;
}

bool DarfSchreiben(const struct stat& st, const QByteArray& pfad)
{
    mode_t bit = S_IWOTH;
    if (st.st_uid == geteuid())
        bit = S_IWUSR;
    else if (InGruppe(st.st_gid))
        bit = S_IWGRP;
    return (st.st_mode & bit) != 0 && ::faccessat(AT_FDCWD, pfad.constData(), W_OK, AT_EACCESS) == 0;
}

// Was statt einer gewöhnlichen Datei da ist: "ein Ordner", "eine benannte Leitung (FIFO)".
QString Art(mode_t modus)
{
    if (S_ISLNK(modus))
        return QStringLiteral("ein symbolischer Verweis");
    if (S_ISDIR(modus))
        return QStringLiteral("ein Ordner");
    if (S_ISFIFO(modus))
        return QStringLiteral("eine benannte Leitung (FIFO)");
    if (S_ISCHR(modus) || S_ISBLK(modus))
        return QStringLiteral("ein Gerät");
    if (S_ISSOCK(modus))
        return QStringLiteral("ein Socket");
    return QStringLiteral("keine gewöhnliche Datei");
}

int ArtFehler(mode_t modus)
{
    if (S_ISLNK(modus))
        return ELOOP;
    if (S_ISDIR(modus))
        return EISDIR;
    return Dateifehlerart::KeineGewoehnlicheDatei;
}

Dateifehler Keine(const QString& pfad, mode_t modus, const QString& folge)
{
    return {ArtFehler(modus), QStringLiteral("»%1« ist %2 und keine gewöhnliche Datei; %3")
                                  .arg(pfad, Art(modus), folge)};
}

Dateifehler Lesefehler(const QString& pfad, int err)
{
    if (err == ELOOP)
        return Keine(pfad, S_IFLNK, QStringLiteral("Karnelio folgt ihm nicht."));
    if (err == EISDIR)
        return Keine(pfad, S_IFDIR, QStringLiteral("sie wird nicht gelesen."));
    return {err, QStringLiteral("Die Datei »%1« kann nicht gelesen werden (%2).").arg(pfad, Fehlergrund(err))};
}

Dateifehler Schreibfehler(const QString& pfad, int err)
{
    if (err == ELOOP)
        return Keine(pfad, S_IFLNK, QStringLiteral("durch ihn wird nicht geschrieben."));
    return {err, QStringLiteral("Die Datei »%1« lässt sich nicht schreiben (%2).").arg(pfad, Fehlergrund(err))};
}

// Ist das Vorhandene (nach lstat) ersetzbar?
Dateifehler Ersetzbar(const QString& pfad, const QByteArray& p, const struct stat& st)
{
    if (!S_ISREG(st.st_mode))
        return Keine(pfad, st.st_mode,
                     S_ISLNK(st.st_mode) ? QStringLiteral("durch ihn wird nicht geschrieben.")
                                         : QStringLiteral("sie wird nicht überschrieben."));
    if (!DarfSchreiben(st, p))
        return {Dateifehlerart::Schreibgeschuetzt,
                QStringLiteral("Die Datei »%1« ist schreibgeschützt und wird nicht überschrieben.").arg(pfad)};
    return {};
}

int Oeffne(const QByteArray& p, int flags, mode_t modus = 0)
{
    int fd;
    do
        fd = ::open(p.constData(), flags, modus);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Schreibt bytes ganz; 0 oder errno.
int SchreibeAlles(int fd, const QByteArray& bytes)
{
    qint64 geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno ? errno : EIO;
        }
        if (n == 0)
            return ENOSPC;   // nichts mehr angenommen
        geschrieben += n;
    }
    return 0;
}

// Schließt und meldet, was close() zu spät bemerkt (etwa auf Netzlaufwerken).
int Schliesse(int fd)
{
    if (::close(fd) != 0 && errno != EINTR)
        return errno ? errno : EIO;
    return 0;
}

Dateiinhalt Lese(const QString& pfad, qint64 grenze, bool nurAnfang)
{
    Dateiinhalt r;
    const QByteArray p = QFile::encodeName(pfad);
    struct stat st {};
    // Erst nachsehen, dann öffnen: eine Leitung oder ein Gerät wird gar nicht erst geöffnet.
    if (::lstat(p.constData(), &st) != 0) {
        r.fehler = Lesefehler(pfad, errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.fehler = Keine(pfad, st.st_mode,
                         S_ISLNK(st.st_mode) ? QStringLiteral("Karnelio folgt ihm nicht.")
                                             : QStringLiteral("sie wird nicht gelesen."));
        return r;
    }
    const int fd = Oeffne(p, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.fehler = Lesefehler(pfad, errno);
        return r;
    }
    // Inzwischen ausgetauscht? Was geöffnet ist, zählt.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        ::close(fd);
        r.fehler = S_ISREG(st.st_mode) ? Lesefehler(pfad, err)
                                       : Keine(pfad, st.st_mode, QStringLiteral("sie wird nicht gelesen."));
        return r;
    }
    r.modus = st.st_mode & 07777;
    const auto zuGross = [&] {
        r.daten.clear();
        r.fehler = {Dateifehlerart::ZuGross,
                    QStringLiteral("Die Datei »%1« ist größer als %2 MiB und wird nicht gelesen.")
                        .arg(pfad)
                        .arg(grenze / (1024 * 1024))};
    };
    if (!nurAnfang && st.st_size > grenze) {
        ::close(fd);
        zuGross();
        return r;
    }
    // Höchstens ein Byte über der Grenze: so fällt auf, wenn die Datei beim Lesen wächst.
    const qint64 ziel = nurAnfang ? grenze : grenze + 1;
    r.daten.resize(qBound(qint64(0), qint64(st.st_size > 0 ? st.st_size : 4096), ziel));
    qint64 gelesen = 0;
    while (gelesen < ziel) {
        if (gelesen == r.daten.size())
            r.daten.resize(qMin<qint64>(ziel, r.daten.size() * 2));
        const ssize_t n = ::read(fd, r.daten.data() + gelesen, size_t(r.daten.size() - gelesen));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            r.daten.clear();
            r.fehler = Lesefehler(pfad, err);
            return r;
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    ::close(fd);
    r.daten.truncate(gelesen);
    if (!nurAnfang && gelesen > grenze)
        zuGross();
    return r;
}

// Ein Name im selben Ordner, den niemand für eine Tagesdatei oder Einstellung hält.
QByteArray TemporaererName(const QString& pfad)
{
    const QFileInfo info(pfad);
    const quint32 zufall = QRandomGenerator::system()->generate();
    return QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
                             + QString::number(zufall, 36) + QLatin1Char('~'));
}

} // namespace

int Dateifehler::nummer() const
{
    return FehlernummerAusErrno(err);
}

bool Dateiinhalt::fehlt() const
{
    return fehler.err == ENOENT || fehler.err == ENOTDIR;
}

Dateiinhalt LeseDatei(const QString& pfad, qint64 hoechstens)
{
    return Lese(pfad, hoechstens, false);
}

Dateiinhalt LeseAnfang(const QString& pfad, qint64 bytes)
{
    return Lese(pfad, bytes, true);
}

Dateifehler PruefeErsetzbar(const QString& pfad)
{
    const QByteArray p = QFile::encodeName(pfad);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0)
        return errno == ENOENT ? Dateifehler{} : Schreibfehler(pfad, errno);
    return Ersetzbar(pfad, p, st);
}

Dateifehler SchreibeAtomar(const QString& pfad, const QByteArray& bytes, int modus, bool aufPlatte)
{
    const QByteArray p = QFile::encodeName(pfad);
    struct stat alt {};
    bool gibtEs = false;
    if (::lstat(p.constData(), &alt) == 0) {
        if (Dateifehler f = Ersetzbar(pfad, p, alt); !f.ok())
            return f;
        gibtEs = true;
        if (modus < 0)
            modus = int(alt.st_mode & 07777);
    } else if (errno != ENOENT) {
        return Schreibfehler(pfad, errno);
    }

    QByteArray temp;
    int fd = -1;
    for (int versuch = 0; fd < 0 && versuch < 100; ++versuch) {
        temp = TemporaererName(pfad);
        fd = Oeffne(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus >= 0 ? mode_t(modus) : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int err = errno ? errno : EEXIST;
        return {err, QStringLiteral("Die Datei »%1« lässt sich nicht anlegen (%2).").arg(pfad, Fehlergrund(err))};
    }
    const auto misslungen = [&](int err) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.constData());
        return Schreibfehler(pfad, err);
    };
    // Eigentümer (für den Systemverwalter, der die Datei eines Benutzers ersetzt) und Rechte
    // der bisherigen Datei; die umask wirkt nur auf neue Dateien.
    if (gibtEs && geteuid() == 0 && (alt.st_uid != 0 || alt.st_gid != getegid()))
        [[maybe_unused]] const int egal = ::fchown(fd, alt.st_uid, alt.st_gid);
    if (modus >= 0 && ::fchmod(fd, mode_t(modus)) != 0)
        return misslungen(errno);
    if (const int err = SchreibeAlles(fd, bytes))
        return misslungen(err);
    if (aufPlatte && ::fsync(fd) != 0 && errno != EINVAL)
        return misslungen(errno);
    const int err = Schliesse(fd);
    fd = -1;
    if (err)
        return misslungen(err);
    // Hat inzwischen jemand etwas anderes an die Stelle gelegt (Verweis, Ordner, Leitung)?
    struct stat jetzt {};
    if (::lstat(p.constData(), &jetzt) == 0) {
        if (Dateifehler f = Ersetzbar(pfad, p, jetzt); !f.ok()) {
            ::unlink(temp.constData());
            return f;
        }
    }
    if (::rename(temp.constData(), p.constData()) != 0)
        return misslungen(errno);
    if (aufPlatte) {
        // Die Umbenennung selbst auf die Platte; die Daten sind schon dort.
        const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
        const int d = Oeffne(ordner, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (d >= 0) {
            ::fsync(d);
            ::close(d);
        }
    }
    return {};
}

Dateifehler LegeDateiAn(const QString& pfad, const QByteArray& bytes, mode_t modus, bool aufPlatte)
{
    const QByteArray p = QFile::encodeName(pfad);
    int fd = Oeffne(p, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
    if (fd < 0) {
        const int err = errno;
        return {err, QStringLiteral("Die Datei »%1« lässt sich nicht anlegen (%2).").arg(pfad, Fehlergrund(err))};
    }
    int err = SchreibeAlles(fd, bytes);
    if (!err && aufPlatte && ::fsync(fd) != 0 && errno != EINVAL)
        err = errno;
    const int zu = Schliesse(fd);
    if (!err)
        err = zu;
    if (err) {
        ::unlink(p.constData());
        return Schreibfehler(pfad, err);
    }
    return {};
}

Dateifehler HaengeAn(const QString& pfad, const QByteArray& bytes)
{
    const QByteArray p = QFile::encodeName(pfad);
    const int fd = Oeffne(p, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return Schreibfehler(pfad, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return Schreibfehler(pfad, err);
    }
    if (Dateifehler f = Ersetzbar(pfad, p, st); !f.ok()) {
        ::close(fd);
        return f;
    }
    int err = SchreibeAlles(fd, bytes);
    if (err) {
        // Nie eine halbe Zeile stehen lassen.
        [[maybe_unused]] const int egal = ::ftruncate(fd, st.st_size);
    }
    const int zu = Schliesse(fd);
    if (!err)
        err = zu;
    return err ? Schreibfehler(pfad, err) : Dateifehler{};
}

bool IstSchreibgeschuetzt(const QString& pfad)
{
    const QByteArray p = QFile::encodeName(pfad);
    struct stat st {};
    return ::stat(p.constData(), &st) == 0 && !DarfSchreiben(st, p);
}

QString Fehlergrund(int err)
{
    switch (err) {
    case ENOSPC: return QStringLiteral("kein Platz mehr auf dem Datenträger");
    case EDQUOT: return QStringLiteral("Speicherkontingent erschöpft");
    case EFBIG: return QStringLiteral("die Datei wäre größer, als das System erlaubt");
    case EACCES: case EPERM: return QStringLiteral("keine Berechtigung");
    case EROFS: return QStringLiteral("der Datenträger ist schreibgeschützt");
    case ENOENT: return QStringLiteral("nicht vorhanden");
    case EISDIR: return QStringLiteral("das ist ein Ordner");
    case ENOTDIR: return QStringLiteral("ein Teil des Pfades ist kein Ordner");
    case ELOOP: return QStringLiteral("ein symbolischer Verweis, dem Karnelio nicht folgt");
    case EIO: return QStringLiteral("Ein-/Ausgabefehler");
    case ENAMETOOLONG: return QStringLiteral("der Name ist zu lang");
    case EMFILE: case ENFILE: return QStringLiteral("zu viele offene Dateien");
    case ENOMEM: return QStringLiteral("nicht genügend Arbeitsspeicher");
    case EBUSY: case ETXTBSY: return QStringLiteral("die Datei ist in Gebrauch");
    case EEXIST: return QStringLiteral("ist schon vorhanden");
    case EXDEV: return QStringLiteral("über die Grenze eines Datenträgers hinweg");
    case ENXIO: case ENODEV: case ENOMEDIUM: return QStringLiteral("das Gerät ist nicht bereit");
    case EAGAIN: return QStringLiteral("im Augenblick nicht möglich");
    case EINVAL: return QStringLiteral("ungültige Angabe");
    case Dateifehlerart::KeineGewoehnlicheDatei: return QStringLiteral("keine gewöhnliche Datei");
    case Dateifehlerart::ZuGross: return QStringLiteral("die Datei ist zu groß");
    case Dateifehlerart::Schreibgeschuetzt: return QStringLiteral("die Datei ist schreibgeschützt");
    case 0: return QStringLiteral("unbekannter Fehler");
    default: return QStringLiteral("Systemfehler %1").arg(err);
    }
}

int FehlernummerAusErrno(int err)
{
    using namespace Fehlernummer;
    switch (err) {
    case 0: return 0;
    case ENOENT: return DateiNichtGefunden;
    case ENOTDIR: return PfadNichtGefunden;
    case EACCES: case EPERM: case EROFS: case ETXTBSY: return ZugriffVerweigert;
    case Dateifehlerart::Schreibgeschuetzt: return ZugriffVerweigert;
    case ENOSPC: case EDQUOT: case EFBIG: return DatentraegerVoll;
    case EIO: return Geraetefehler;
    case ENXIO: case ENODEV: case ENOMEDIUM: return NichtBereit;
    case EEXIST: case ENOTEMPTY: return DateiExistiert;
    case ENAMETOOLONG: case EINVAL: case EILSEQ: return UngueltigerName;
    case EMFILE: case ENFILE: return ZuVieleDateien;
    case EXDEV: return AnderesLaufwerk;
    case ENOMEM: return 7;
    default: return Zugriffsfehler;
    }
}

} // namespace Karnelio

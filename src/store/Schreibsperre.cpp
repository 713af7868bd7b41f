#include "store/Schreibsperre.h"

#include "basis/Ordner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace Karnelio {

namespace {

// Was dieser Faden gerade hält.
thread_local int geteilt = 0;
thread_local int allein = 0;

constexpr int VorgabeSpeichernMs = 2000;
constexpr int VorgabeUmschluesselnMs = 10000;

QString Umschluesselt()
{
    return QStringLiteral("Gerade wird das Kennwort eines Karnelios in diesem Ordner geändert, und dazu werden "
                          "alle seine Tage neu geschrieben. Bitte speichern Sie danach noch einmal; bis dahin "
                          "bleibt der Text ungespeichert.");
}

QString Schreibt()
{
    return QStringLiteral("Das Kennwort lässt sich gerade nicht ändern: ein anderes Fenster oder Programm "
                          "(z. B. karnelio-cli) speichert gerade einen Tag oder ändert selbst ein Kennwort. "
                          "Nichts wurde geändert; bitte versuchen Sie es gleich noch einmal.");
}

int OeffneSperrdatei()
{
    const QByteArray pfad = QFile::encodeName(Datenordner() + QLatin1Char('/') + Sperrdateiname());
    // Nie durch einen Verweis hindurch.
    int fd = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0 && errno == ENOENT && QDir().mkpath(Datenordner()))
        fd = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    return fd;
}

// Ein Byte der Sperrdatei sperren (F_RDLCK, F_WRLCK) oder freigeben (F_UNLCK), ohne zu warten.
// Sperren am offenen Dateieintrag (OFD): sie gelten wie flock je open(), auch zwischen Fäden.
// 0: gelungen, EAGAIN: ein anderer hält es, sonst ein Fehler des Dateisystems.
int SperreByte(int fd, short art, off_t stelle)
{
    struct flock f {};
    f.l_type = art;
    f.l_whence = SEEK_SET;
    f.l_start = stelle;
    f.l_len = 1;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &f) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        return errno == EACCES ? EAGAIN : errno;
    }
}

// Versucht bis zur Frist; 0, EAGAIN (Frist verstrichen) oder ein Fehler.
int SperreBis(int fd, short art, off_t stelle, const QElapsedTimer& uhr, int frist)
{
    for (;;) {
        const int e = SperreByte(fd, art, stelle);
        if (e != EAGAIN || uhr.elapsed() >= frist)
            return e;
        const timespec pause{0, 5 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

// Die zwei Bytes der Sperrdatei: wer umschlüsseln will, nimmt zuerst den Vorrang (allein) und
// hält ihn; wer speichern will, muss am Vorrang vorbei (kurz geteilt) und hält dann das
// Schreiben geteilt. So kommt kein neues Speichern mehr hinein, sobald ein Umschlüsseln wartet,
// und das Umschlüsseln wartet nur noch auf die laufenden (stetes Speichern hungert es nicht aus).
constexpr off_t Vorrang = 0;
constexpr off_t Schreiben = 1;

} // namespace

QString Sperrdateiname()
{
    return QStringLiteral(".karnelio.sperre");
}

Schreibsperre::Schreibsperre(Art art, int wartezeitMs) : m_art(art)
{
    const bool alleinGewuenscht = art == Art::Umschluesseln;
    if (allein > 0) {
        if (alleinGewuenscht) {
            ++allein;
            m_gezaehlt = m_gehalten = true;
        } else {
            m_meldung = Umschluesselt();
        }
        return;
    }
    if (geteilt > 0) {
        if (!alleinGewuenscht) {
            ++geteilt;
            m_gezaehlt = m_gehalten = true;
        } else {
            m_meldung = Schreibt();
        }
        return;
    }

    m_fd = OeffneSperrdatei();
    if (m_fd >= 0) {
        if (wartezeitMs < 0)
            wartezeitMs = alleinGewuenscht ? VorgabeUmschluesselnMs : VorgabeSpeichernMs;
        QElapsedTimer uhr;
        uhr.start();
        int e = 0;
        if (alleinGewuenscht) {
            e = SperreBis(m_fd, F_WRLCK, Vorrang, uhr, wartezeitMs);
            if (e == 0)
                e = SperreBis(m_fd, F_WRLCK, Schreiben, uhr, wartezeitMs);
        } else {
            e = SperreBis(m_fd, F_RDLCK, Vorrang, uhr, wartezeitMs);
            if (e == 0) {
                e = SperreBis(m_fd, F_RDLCK, Schreiben, uhr, wartezeitMs);
                SperreByte(m_fd, F_UNLCK, Vorrang);
            }
        }
        if (e == EAGAIN) {
            ::close(m_fd);   // gibt auch ein schon gesperrtes Byte frei
            m_fd = -1;
            m_meldung = alleinGewuenscht ? Schreibt() : Umschluesselt();
            return;
        }
        if (e != 0) {
            // Dateisystem ohne Sperren: ohne Sperre weiter, wie ohne Sperrdatei.
            ::close(m_fd);
            m_fd = -1;
        }
    }
    // Gehalten (oder ohne Sperrdatei: dann schreibt auch sonst niemand).
    m_gehalten = m_gezaehlt = true;
    ++(alleinGewuenscht ? allein : geteilt);
}

Schreibsperre::~Schreibsperre()
{
    if (m_gezaehlt)
        --(m_art == Art::Umschluesseln ? allein : geteilt);
    if (m_fd >= 0)
        ::close(m_fd);   // gibt die Sperre frei
}

} // namespace Karnelio

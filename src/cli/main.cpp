// Das Kommandozeilenwerkzeug karnelio-cli: liest und schreibt Tage eines Karnelios.
#include "cli/Befehle.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Fragt am Terminal (/dev/tty) ohne Echo; ohne Terminal std::nullopt.
std::optional<QString> FrageKennwort(const QString& aufforderung)
{
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (tty < 0)
        return std::nullopt;
    termios alt {};
    const bool mitTermios = ::tcgetattr(tty, &alt) == 0;
    if (mitTermios) {
        termios ohneEcho = alt;
        ohneEcho.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(tty, TCSAFLUSH, &ohneEcho);
    }
    const QByteArray frage = aufforderung.toUtf8();
    [[maybe_unused]] ssize_t w = ::write(tty, frage.constData(), size_t(frage.size()));
    QByteArray zeile;
    char z = 0;
    while (::read(tty, &z, 1) == 1 && z != '\n')
        zeile.append(z);
    if (mitTermios)
        ::tcsetattr(tty, TCSAFLUSH, &alt);
    w = ::write(tty, "\n", 1);
    ::close(tty);
    if (zeile.endsWith('\r'))
        zeile.chop(1);
    return QString::fromUtf8(zeile);
}

} // namespace

int main(int argc, char* argv[])
{
    // ulimit -f: kein Abbruch durch SIGXFSZ, sondern EFBIG und eine Meldung.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("karnelio-cli"));

    QFile ein, aus, fehler;
    ein.open(stdin, QIODevice::ReadOnly);
    aus.open(stdout, QIODevice::WriteOnly);
    fehler.open(stderr, QIODevice::WriteOnly);

    Karnelio::Kommandozeile::Umgebung umgebung;
    umgebung.eingabe = &ein;
    umgebung.ausgabe = &aus;
    umgebung.fehler = &fehler;
    if (qEnvironmentVariableIsSet("KARNELIO_KENNWORT"))
        umgebung.kennwortAusUmgebung = qEnvironmentVariable("KARNELIO_KENNWORT");
    if (qEnvironmentVariableIsSet("KARNELIO_KENNWORT_NEU"))
        umgebung.neuesKennwortAusUmgebung = qEnvironmentVariable("KARNELIO_KENNWORT_NEU");
    umgebung.kennwortAbfrage = FrageKennwort;

    const int ergebnis = Karnelio::Kommandozeile::Ausfuehren(app.arguments().mid(1), umgebung);
    aus.flush();
    fehler.flush();
    return ergebnis;
}

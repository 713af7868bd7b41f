#include "cli/Terminal.h"

#include "store/Geheimnis.h"

#include <QByteArray>

#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace Karnelio::Kommandozeile {

namespace {

constexpr int Signale[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int SignalAnzahl = int(sizeof Signale / sizeof Signale[0]);

// Zustand für den Signalbehandler: nur vor dem Einrichten der Behandler geschrieben.
volatile sig_atomic_t g_tty = -1;
termios g_vorher {};
struct sigaction g_alteBehandler[SignalAnzahl] {};
bool g_eingerichtet[SignalAnzahl] {};

void BeiSignal(int signal)
{
    // Nur Aufrufe, die in einem Signalbehandler erlaubt sind.
    const int tty = g_tty;
    if (tty >= 0) {
        ::tcsetattr(tty, TCSAFLUSH, &g_vorher);   // halb getippte Kennwörter verwerfen
        [[maybe_unused]] const ssize_t w = ::write(tty, "\n", 1);
    }
    ::_exit(128 + signal);
}

} // namespace

bool EchoAus(int tty)
{
    termios vorher {};
    if (::tcgetattr(tty, &vorher) != 0)
        return false;
    g_vorher = vorher;
    g_tty = tty;
    for (int i = 0; i < SignalAnzahl; ++i) {
        // Ein ignoriertes Signal (nohup) bleibt ignoriert.
        struct sigaction alt {};
        g_eingerichtet[i] = false;
        if (::sigaction(Signale[i], nullptr, &alt) != 0 || alt.sa_handler == SIG_IGN)
            continue;
        struct sigaction neu {};
        neu.sa_handler = BeiSignal;
        sigfillset(&neu.sa_mask);
        g_eingerichtet[i] = ::sigaction(Signale[i], &neu, &g_alteBehandler[i]) == 0;
    }
    termios ohneEcho = vorher;
    ohneEcho.c_lflag &= ~tcflag_t(ECHO);
    ::tcsetattr(tty, TCSAFLUSH, &ohneEcho);
    return true;
}

void EchoWiederherstellen()
{
    const int tty = g_tty;
    if (tty < 0)
        return;
    ::tcsetattr(tty, TCSAFLUSH, &g_vorher);
    for (int i = 0; i < SignalAnzahl; ++i)
        if (g_eingerichtet[i])
            ::sigaction(Signale[i], &g_alteBehandler[i], nullptr);
    g_tty = -1;
}

std::optional<QString> FrageOhneEcho(const QString& aufforderung)
{
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (tty < 0)
        return std::nullopt;
    const bool mitTermios = EchoAus(tty);
    const QByteArray frage = aufforderung.toUtf8();
    [[maybe_unused]] ssize_t w = ::write(tty, frage.constData(), size_t(frage.size()));
    QByteArray zeile;
    zeile.reserve(256);   // ohne Umzug im Speicher, der eine Kopie zurückließe
    const VergissAmEnde vergissZeile(zeile);
    char z = 0;
    while (::read(tty, &z, 1) == 1 && z != '\n')
        zeile.append(z);
    z = 0;
    if (mitTermios)
        EchoWiederherstellen();
    w = ::write(tty, "\n", 1);
    ::close(tty);
    if (zeile.endsWith('\r'))
        zeile.chop(1);
    return QString::fromUtf8(zeile);
}

} // namespace Karnelio::Kommandozeile

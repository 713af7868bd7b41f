#include "mainwindow/Sitzungsende.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <utility>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Karnelio {

namespace {

// Das Signal wird nur in die Leitung geschrieben; gesichert wird in der Ereignisschleife.
int leitung[2] = {-1, -1};

extern "C" void signalAnLeitung(int nummer)
{
    const char c = char(nummer);
    if (leitung[0] >= 0) {
        const ssize_t n = ::write(leitung[0], &c, 1);
        (void)n;
    }
}

// Qt meldet die abgerissene Verbindung zur Anzeige mit dieser Warnung und ruft gleich danach
// exit(). Zu diesem Zeitpunkt lebt noch alles (Einstellungen, Zwischenspeicher, Qt selbst); in
// einem atexit-Aufruf wäre vieles schon abgebaut, was nach seiner Anmeldung entstand.
QtMessageHandler vorherigeAusgabe = nullptr;

void Meldungsausgabe(QtMsgType typ, const QMessageLogContext& ort, const QString& text)
{
    if (vorherigeAusgabe)
        vorherigeAusgabe(typ, ort, text);
    if (typ == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke")))
        Sitzungsende::vorDemExit();
}

} // namespace

Sitzungsende::Sitzungsende(std::function<bool()> sichern, QObject* eltern,
                           std::function<void(int)> beenden)
    : QObject(eltern), m_sichern(std::move(sichern)), m_beenden(std::move(beenden))
{
    if (!m_beenden)
        m_beenden = [](int code) { QCoreApplication::exit(code); };
    if (leitung[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, leitung) == 0) {
        ::fcntl(leitung[0], F_SETFL, O_NONBLOCK);
        m_melder = new QSocketNotifier(leitung[1], QSocketNotifier::Read, this);
        connect(m_melder, &QSocketNotifier::activated, this, &Sitzungsende::signalEingetroffen);
        struct sigaction sa {};
        sa.sa_handler = signalAnLeitung;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (int s : {SIGTERM, SIGHUP, SIGINT})
            ::sigaction(s, &sa, nullptr);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Abmelden: die Sitzungsverwaltung bittet, die Daten zu sichern.
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { m_sichern(); });
        // Ob das letzte geschlossene Fenster das Programm beendet, bestimmt main()
        // (EndeNurAusdruecklich), nicht das Sitzungsende.
    }
    // Was immer die Ereignisschleife beendet: vorher sichern.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            [this] { m_sichern(); });
    // exit() mitten aus der Ereignisschleife (abgerissene Verbindung zur Anzeige) verlässt sie
    // nicht: auch dann sichern.
    static const bool angemeldet = std::atexit(&Sitzungsende::beiExit) == 0;
    if (angemeldet)
        s_aktives = this;
    static const bool umgeleitet = [] {
        vorherigeAusgabe = qInstallMessageHandler(&Meldungsausgabe);
        return true;
    }();
    Q_UNUSED(umgeleitet);
}

void Sitzungsende::vorDemExit()
{
    beiExit();
}

void Sitzungsende::beiExit()
{
    if (Sitzungsende* ende = std::exchange(s_aktives, nullptr))
        ende->m_sichern();
}

Sitzungsende::~Sitzungsende()
{
    if (s_aktives == this)
        s_aktives = nullptr;
    if (m_melder) {
        struct sigaction sa {};
        sa.sa_handler = SIG_DFL;
        sigemptyset(&sa.sa_mask);
        for (int s : {SIGTERM, SIGHUP, SIGINT})
            ::sigaction(s, &sa, nullptr);
        ::close(leitung[0]);
        ::close(leitung[1]);
        leitung[0] = leitung[1] = -1;
    }
}

void Sitzungsende::signalEingetroffen()
{
    char c = 0;
    const ssize_t n = ::read(leitung[1], &c, 1);
    (void)n;
    m_sichern();
    m_angefordert = 128 + int(c);
    m_beenden(*m_angefordert);
}

} // namespace Karnelio

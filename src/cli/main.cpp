// Das Kommandozeilenwerkzeug karnelio-cli: liest und schreibt Tage eines Karnelios.
#include "cli/Befehle.h"
#include "cli/Terminal.h"
#include "store/Geheimnis.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Der Befehl ist export (hinter einem "--karnelio NAME").
bool IstExport(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--karnelio") == 0) {
            ++i;
            continue;
        }
        if (std::strncmp(argv[i], "--karnelio=", 11) == 0)
            continue;
        return std::strcmp(argv[i], "export") == 0;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Kennwörter und Schlüssel im Speicher: kein Speicherabbild des Prozesses.
    Karnelio::SchalteSpeicherabbilderAb();

    // ulimit -f: kein Abbruch durch SIGXFSZ, sondern EFBIG und eine Meldung.
    std::signal(SIGXFSZ, SIG_IGN);
    // Nur export braucht Schriften und Seiten (PDF): dafür ein QGuiApplication ohne Bildschirm.
    std::unique_ptr<QCoreApplication> programm;
    if (IstExport(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        programm = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        programm = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *programm;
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
    umgebung.kennwortAbfrage = Karnelio::Kommandozeile::FrageOhneEcho;

    const int ergebnis = Karnelio::Kommandozeile::Ausfuehren(app.arguments().mid(1), umgebung);
    aus.flush();
    fehler.flush();
    return ergebnis;
}

// Das Kommandozeilenwerkzeug karnelio-cli: liest und schreibt Tage eines Karnelios.
#include "cli/Befehle.h"
#include "cli/Terminal.h"
#include "store/Geheimnis.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Kennwörter und Schlüssel im Speicher: kein Speicherabbild des Prozesses.
    Karnelio::SchalteSpeicherabbilderAb();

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
    umgebung.kennwortAbfrage = Karnelio::Kommandozeile::FrageOhneEcho;

    const int ergebnis = Karnelio::Kommandozeile::Ausfuehren(app.arguments().mid(1), umgebung);
    aus.flush();
    fehler.flush();
    return ergebnis;
}

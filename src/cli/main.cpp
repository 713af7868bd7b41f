// Das Kommandozeilenwerkzeug karnelio-cli (vorläufig ohne Befehle).
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::fputs("Aufruf: karnelio-cli [--karnelio NAME] BEFEHL\n", stderr);
    return 1;
}

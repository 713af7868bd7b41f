// Messprogramm des Stimmungsverlaufs (kein Test): die gespeicherten Stimmungen aller Tage lesen
// (AlleStimmungen), das Fenster "Stimmungsverlauf" über alle Tage öffnen und zeichnen (erstes
// Öffnen und wiederholtes "Alle Tage"), jeweils mit einem Bild der Ansicht (grab).
// Aufruf: bench_stimmung ORDNER [--name TXT] [--runden N]
#include "Messhilfe.h"
#include "mainwindow/Main.h"
#include "mainwindow/StimmungsverlaufFenster.h"
#include "tools/Stimmung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <cstdio>

using namespace Karnelio;
using Messung::miss;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir windows;
    const std::optional<Messung::Aufruf> aufruf = Messung::LiesAufruf(app.arguments().mid(1), "bench_stimmung", windows);
    if (!aufruf)
        return 1;
    const int runden = aufruf->runden;
    const QString name = sitzung().tagebuch.name;

    qsizetype anzahl = 0;
    const double lesen = miss(runden, [&] { anzahl = AlleStimmungen(name).size(); }, 1, true);
    std::printf("AlleStimmungen (%lld Tage, Datei im Speicher):  Median %8.2f ms\n", qlonglong(anzahl), lesen);

    const QString karnelio = sitzung().tagebuch.name;
    sitzung().tagebuch.name.clear();   // der Startzeitgeber öffnet es wie beim Programmstart
    Main fenster;
    fenster.beenden = [](int) {};
    fenster.resize(1000, 700);
    fenster.show();
    fenster.zeitInit_Timer();
    if (sitzung().tagebuch.name != karnelio)
        std::fprintf(stderr, "Achtung: geöffnet ist %s\n", qPrintable(sitzung().tagebuch.name));

    QElapsedTimer t;
    t.start();
    Stimmungsverlauf* f = ZeigeStimmungsverlauf(fenster);
    f->resize(1280, 760);
    f->Vorgabe(Verlaufsvorgabe::Alle);
    QApplication::processEvents();
    f->grab();
    const double erstes = t.nsecsElapsed() / 1e6;
    std::printf("Stimmungsverlauf öffnen, \"Alle Tage\" (%lld Tage, %lld Punkte): %8.2f ms\n",
                qlonglong(f->tage().size()), qlonglong(f->punkte().size()), erstes);
    const double wieder = miss(runden, [&] {
        f->Vorgabe(Verlaufsvorgabe::Alle);
        QApplication::processEvents();
        f->grab();
    });
    std::printf("  \"Alle Tage\" erneut, mit Zeichnen:               Median %8.2f ms\n", wieder);
    const double monat = miss(runden, [&] {
        f->Vorgabe(Verlaufsvorgabe::Tage31);
        QApplication::processEvents();
        f->grab();
    });
    std::printf("  \"31 Tage\", mit Zeichnen:                        Median %8.2f ms\n", monat);
    f->close();
    return 0;
}

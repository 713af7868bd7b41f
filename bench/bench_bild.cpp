// Messprogramm für das Bild des Tages (kein Test): der letzte Tag eines großen Karnelios ist mit
// einem großen Foto verknüpft; gemessen wird, wie lange das Hauptfenster braucht, um diesen Tag
// samt Bild zu zeigen (vom vorletzten Tag aus), gegen "convert FOTO -resize BxH ppm:-" im selben
// Lauf, dazu derselbe Tageswechsel ohne Bild.
// Aufruf: bench_bild ORDNER --foto FOTO [--name TXT] [--runden N] [--groesse 1280x800]
// ORDNER wird beschrieben (BildList.Ini): eine Kopie des Messkarnelios übergeben.
#include "Messhilfe.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "mainwindow/Bildband.h"
#include "mainwindow/Main.h"
#include "mainwindow/Tagesanzeige.h"
#include "store/Tagesindex.h"
#include "tools/Bild.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace Karnelio;
using Messung::miss;

int main(int argc, char* argv[])
{
    // Unter Xvfb mit der gewünschten Bildschirmgröße (QT_QPA_PLATFORM=xcb) misst es wie beim
    // Benutzer; sonst ohne Anzeige.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString foto;
    QSize groesse(1280, 800);
    for (qsizetype i = 0; i + 1 < args.size();) {
        if (args[i] == QLatin1String("--foto")) {
            foto = args[i + 1];
            args.remove(i, 2);
        } else if (args[i] == QLatin1String("--groesse")) {
            const QStringList t = args[i + 1].split(QLatin1Char('x'));
            if (t.size() == 2)
                groesse = QSize(t[0].toInt(), t[1].toInt());
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    QTemporaryDir windows;
    const std::optional<Messung::Aufruf> aufruf = Messung::LiesAufruf(args, "bench_bild", windows);
    if (!aufruf || foto.isEmpty()) {
        std::fprintf(stderr, "Aufruf: bench_bild ORDNER --foto FOTO [--runden N] [--groesse BxH]\n");
        return 1;
    }
    const int runden = aufruf->runden;
    const QString karnelio = sitzung().tagebuch.name;
    ErstelleTagesliste(true);
    const int anzahl = tagesindex().TageAnzahl();
    const QDate letzter = DatumAusSchluessel(tagesindex().schluessel(anzahl));
    const QDate vorletzter = DatumAusSchluessel(tagesindex().schluessel(anzahl - 1));
    const QDate davor = DatumAusSchluessel(tagesindex().schluessel(anzahl - 2));
    if (!SchreibeBildVerknuepfung(karnelio, letzter, foto)) {
        std::fprintf(stderr, "Verknüpfung nicht gespeichert\n");
        return 1;
    }

    sitzung().tagebuch.name.clear();   // der Startzeitgeber öffnet es wie beim Programmstart
    Main fenster;
    fenster.beenden = [](int) {};
    fenster.resize(groesse);
    fenster.show();
    fenster.zeitInit_Timer();
    QCoreApplication::processEvents();
    auto* bild = fenster.findChild<QLabel*>(QStringLiteral("vbPicture1"));

    // Mit Bild: vorletzter -> letzter Tag; ohne Bild: davor -> vorletzter.
    const double mitBild = [&] {
        std::vector<double> werte;
        for (int r = 0; r < runden; ++r) {
            fenster.SetzeDatum(vorletzter);
            QElapsedTimer t;
            t.start();
            fenster.SetzeDatum(letzter);
            werte.push_back(t.nsecsElapsed() / 1e6);
            if (!bild->isVisibleTo(&fenster)) {
                std::fprintf(stderr, "Das Bild wird nicht gezeigt.\n");
                std::exit(1);
            }
        }
        return Messung::median(werte);
    }();
    const QSize gezeigt = bild->pixmap().size();
    std::vector<double> ohne;
    for (int r = 0; r < runden; ++r) {
        fenster.SetzeDatum(davor);
        QElapsedTimer t;
        t.start();
        fenster.SetzeDatum(vorletzter);
        ohne.push_back(t.nsecsElapsed() / 1e6);
    }
    const double ohneBild = Messung::median(ohne);
    const QString ziel = QStringLiteral("%1x%2").arg(groesse.width()).arg(groesse.height());
    const double convert = miss(runden, [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("convert"), {foto, QStringLiteral("-resize"), ziel, QStringLiteral("ppm:-")});
        p.waitForFinished(-1);
    });
    const QSize bildschirm = fenster.screen() ? fenster.screen()->size() : QSize();
    std::printf("Fenster %dx%d, Bildschirm %dx%d, Bild gezeigt in %dx%d\n", fenster.width(), fenster.height(),
                bildschirm.width(), bildschirm.height(), gezeigt.width(), gezeigt.height());
    std::printf("Letzten Tag (%s) mit Bild zeigen:       Median %8.2f ms\n",
                qPrintable(letzter.toString(QStringLiteral("dd.MM.yyyy"))), mitBild);
    std::printf("Tageswechsel ohne Bild:                  Median %8.2f ms\n", ohneBild);
    std::printf("convert FOTO -resize %s ppm:-:     Median %8.2f ms\n", qPrintable(ziel), convert);
    std::printf("  Verhältnis Tag mit Bild / convert:     %8.2f\n", mitBild / convert);
    fenster.close();
    return 0;
}

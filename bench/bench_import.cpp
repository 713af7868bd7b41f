// Misst die Vorschau des Fensters "Karnelio importieren" mit einer großen Import-Datei: Datei
// wählen (lesen, Zeichensatz), "&Vorschau" (zerlegen, Liste füllen), offscreen.
//   bench_import DATEI [--runden N]
#include "basis/Dialoge.h"
#include "mainwindow/ImportFenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace Karnelio;

namespace {

// Beantwortet die Dateiauswahl mit der Import-Datei; alles andere wie auf der Konsole.
class Dateiantwort : public KonsolenDialoge {
public:
    explicit Dateiantwort(QString pfad) : m_pfad(std::move(pfad)) {}
    std::optional<Dateiwahl> datei(const Dateifrage&) override { return Dateiwahl{m_pfad, {}}; }

private:
    QString m_pfad;
};

double Median(std::vector<double> w)
{
    std::sort(w.begin(), w.end());
    return w.size() % 2 ? w[w.size() / 2] : (w[w.size() / 2 - 1] + w[w.size() / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "Aufruf: bench_import DATEI [--runden N]\n");
        return 2;
    }
    const int runden = args.size() > 2 && args[1] == QLatin1String("--runden") ? std::max(1, args[2].toInt()) : 5;
    QTemporaryDir ordner;
    qputenv("KARNELIO_ORDNER", ordner.path().toLocal8Bit());
    qputenv("KARNELIO_WINDIR", ordner.path().toLocal8Bit());
    setzeDialoge(std::make_unique<Dateiantwort>(args[0]));

    std::vector<double> datei, vorschau;
    int zeilen = 0;
    for (int r = 0; r < runden; ++r) {
        ImportFenster f;
        f.show();
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        f.befDatei_Click();
        datei.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        f.befVorschau_Click();
        QApplication::processEvents();
        vorschau.push_back(t.nsecsElapsed() / 1e6);
        zeilen = f.findChild<QListWidget*>(QStringLiteral("ListeVorschau"))->count();
    }
    std::printf("Datei wählen (lesen, Zeichensatz): Median %8.1f ms\n", Median(datei));
    std::printf("Vorschau (%d Zeilen):            Median %8.1f ms\n", zeilen, Median(vorschau));
    return 0;
}

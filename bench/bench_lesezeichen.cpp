// Messprogramm der Fenster "Lesezeichen" und "Stichwörter" (kein Test): Öffnen des Fensters mit
// zweimal "abc" umschalten, Öffnen und Verlassen der Stichwörter, im selben Lauf gegen
// "sort -k1.7,1.10 -k1.4,1.5 -k1.1,1.2" der Lesezeichendatei bzw. sort der Stichwortdatei.
// Aufruf: bench_lesezeichen ORDNER [--name TXT] [--runden N]
// ORDNER wird beschrieben (die Stichwortdatei beim Verlassen): eine Kopie übergeben.
#include "Messhilfe.h"
#include "config/Sitzung.h"
#include "mainwindow/Lesezeichen.h"
#include "mainwindow/Stichworte.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Karnelio;

namespace {

// Jede Messung hier beginnt mit einem ungemessenen Lauf (Dateien im Seitencache).
template <typename F>
double miss(int runden, F&& f)
{
    return Messung::miss(runden, f, 1, true);
}

void sortiere(const QStringList& argumente)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("sort"), argumente);
    p.waitForFinished(-1);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir windows;
    const std::optional<Messung::Aufruf> aufruf = Messung::LiesAufruf(app.arguments().mid(1), "bench_lesezeichen", windows);
    if (!aufruf)
        return 1;
    const QString ordner = aufruf->ordner;
    const int runden = aufruf->runden;
    const QString lesezeichen = Lesezeichenpfad(ordner, sitzung().tagebuch.name);
    const QString stichwoerter = QDir(ordner).filePath(QStringLiteral("Karnelio.stw"));

    int anzahl = 0;
    const double fenster = miss(runden, [&] {
        LesezeichenFenster f(QDate(1997, 1, 5), QStringLiteral("Ein Tag"), {});
        f.show();
        auto* abc = f.findChild<QCheckBox*>(QStringLiteral("CheckSortABC"));
        abc->click();
        abc->click();
        QApplication::processEvents();
        anzahl = int(f.eintraege().size());
    });
    const double sortL = miss(runden, [&] {
        sortiere({QStringLiteral("-k1.7,1.10"), QStringLiteral("-k1.4,1.5"), QStringLiteral("-k1.1,1.2"), lesezeichen,
                  QStringLiteral("-o"), QStringLiteral("/dev/null")});
    });
    int woerter = 0;
    const double stichworte = miss(runden, [&] {
        Stichworte f{QString()};
        f.show();
        QApplication::processEvents();
        woerter = int(f.liste().size());
        f.BefAbbruch_Click();
    });
    const double sortS = miss(runden, [&] {
        sortiere({stichwoerter, QStringLiteral("-o"), QStringLiteral("/dev/null")});
    });
    std::printf("Lesezeichen öffnen, abc zweimal (%d):   Median %8.2f ms\n", anzahl, fenster);
    std::printf("sort der Lesezeichendatei:              Median %8.2f ms\n", sortL);
    std::printf("  Verhältnis (Ziel höchstens 3):         %8.2f\n", fenster / sortL);
    std::printf("Stichwörter öffnen und verlassen (%d):  Median %8.2f ms\n", woerter, stichworte);
    std::printf("sort der Stichwortdatei:                Median %8.2f ms\n", sortS);
    std::printf("  Verhältnis (Ziel höchstens 3):         %8.2f\n", stichworte / sortS);
    std::printf("  Stichwörter gegen sort der Lesezeichendatei: %5.2f\n", stichworte / sortL);
    return 0;
}

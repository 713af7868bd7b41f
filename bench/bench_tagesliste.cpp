// Messprogramm: baut die Tagesliste über das ganze Karnelio (wie "&Gesamt") mit einem Filter,
// ein Lauf je Aufruf, für hyperfine. Gibt die Zahl der Zeilen aus.
//
//   bench_tagesliste ORDNER FILTER [--kennwort WORT] [--name TXT]
#include "store/Schutz.h"
#include "store/Tagesindex.h"
#include "tools/Tagesliste.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>

using namespace Karnelio;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList a = app.arguments();
    if (a.size() < 3) {
        std::fprintf(stderr, "Aufruf: bench_tagesliste ORDNER FILTER [--kennwort WORT] [--name TXT]\n");
        return 1;
    }
    QString kennwort, name = QStringLiteral("Txt");
    for (int i = 3; i + 1 < a.size(); i += 2) {
        if (a.at(i) == QLatin1String("--kennwort"))
            kennwort = a.at(i + 1);
        else if (a.at(i) == QLatin1String("--name"))
            name = a.at(i + 1);
    }
    // "&Gesamt": erster und letzter Tag aus der Durchsicht der Jahresordner.
    const QVector<Tagesdateieintrag> tage = ListeTagesdateien(a.at(1), name, 1500, 2200, false);
    if (tage.isEmpty())
        return 1;
    const auto [erster, letzter] = std::minmax_element(tage.cbegin(), tage.cend(), [](const auto& x, const auto& y) {
        return x.schluessel < y.schluessel;
    });
    Tageslistenauftrag auftrag;
    auftrag.datenordner = a.at(1);
    auftrag.name = name;
    if (!kennwort.isEmpty())
        auftrag.schluessel = Kennwortschluessel(kennwort, name);
    auftrag.bereich = {DatumAusSchluessel(erster->schluessel), DatumAusSchluessel(letzter->schluessel)};
    auftrag.filter = a.at(2);
    Tageslistenbau bau(std::move(auftrag));
    const Tageslistenergebnis e = bau.baue();
    std::printf("%d\n", int(e.zeilen.size()));
    return 0;
}

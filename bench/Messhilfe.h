#pragma once
// Gemeinsames der Messprogramme mit Fenstern: Median, Messen in Runden, und der Aufruf
// "PROGRAMM ORDNER [--name TXT] [--runden N]" samt Umgebung (Datenordner, eigener Ordner für die
// Einstellungen, geöffnetes Karnelio).

#include "config/Sitzung.h"
#include "store/Tagesspeicher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace Karnelio::Messung {

inline double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// Millisekunden je Aufruf, Median über runden Messungen zu je wiederholungen Aufrufen;
// mit aufwaermen läuft f vorher einmal ungemessen.
template <typename F>
double miss(int runden, F&& f, int wiederholungen = 1, bool aufwaermen = false)
{
    if (aufwaermen)
        f();
    std::vector<double> werte;
    for (int r = 0; r < runden; ++r) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < wiederholungen; ++i)
            f();
        werte.push_back(t.nsecsElapsed() / 1e6 / wiederholungen);
    }
    return median(werte);
}

struct Aufruf {
    QString ordner;     // absoluter Datenordner
    int runden = 9;
};

// Liest die Argumente (ohne Programmnamen), setzt KARNELIO_ORDNER, KARNELIO_WINDIR (auf
// windows) und das Karnelio der Sitzung. std::nullopt nach der Meldung des Aufrufs.
inline std::optional<Aufruf> LiesAufruf(const QStringList& args, const char* programm,
                                        const QTemporaryDir& windows)
{
    Aufruf a;
    QString name = QStringLiteral("Txt");
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runden") && i + 1 < args.size())
            a.runden = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--name") && i + 1 < args.size())
            name = args[++i];
        else
            a.ordner = args[i];
    }
    if (a.ordner.isEmpty()) {
        std::fprintf(stderr, "Aufruf: %s ORDNER [--name TXT] [--runden N]\n", programm);
        return std::nullopt;
    }
    a.ordner = QDir(a.ordner).absolutePath();
    qputenv("KARNELIO_ORDNER", QFile::encodeName(a.ordner));
    qputenv("KARNELIO_WINDIR", QFile::encodeName(windows.path()));
    sitzung().tagebuch.name = Eigenschreibung(name);
    return a;
}

} // namespace Karnelio::Messung

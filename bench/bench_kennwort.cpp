// Messprogramm: Kennwortänderung eines ganzen Karnelios (Umschluesseln: jeden Tag mit dem
// alten Kennwort lesen und mit dem neuen atomar schreiben) gegen "cp -r" derselben Dateien
// im selben Lauf, dazu die Kosten einer Kennwortableitung (= eines Rateversuchs).
//
//   bench_kennwort ORDNER [--runden N] [--name TXT]
//
// ORDNER ist ein ungeschütztes Karnelio (z. B. von werkzeuge/tagebuch_erzeugen.py); er bleibt unverändert.
// Jede Runde arbeitet auf einer frischen Kopie in einem temporären Ordner daneben.
#include "config/Sitzung.h"
#include "config/kennwort/Kennwort.h"
#include "store/Schutz.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Karnelio;

namespace {

double Median(QList<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const qsizetype n = werte.size();
    return n == 0 ? 0 : (n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2);
}

// rm -rf eines Ordners, dessen Dateien schon auf der Platte sind (wie die alten Fassungen der
// Tage beim Ersetzen).
double Entferne(const QString& ordner)
{
    QProcess::execute(QStringLiteral("sync"), {});
    QElapsedTimer t;
    t.start();
    QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), ordner});
    return t.nsecsElapsed() / 1e9;
}

double Kopiere(const QString& von, const QString& nach)
{
    QElapsedTimer t;
    t.start();
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), von, nach});
    return t.nsecsElapsed() / 1e9;
}

// Ändert das Kennwort des Karnelios in ordner von alt nach neu; liefert Sekunden.
double Aendere(const QString& ordner, const QString& alt, const QString& neu, int& fehler)
{
    qputenv("KARNELIO_ORDNER", ordner.toUtf8());
    sitzung().tagebuch.index.veralte();
    sitzung().tagebuch.lesekennwort = alt;
    sitzung().tagebuch.schreibkennwort = alt;
    QElapsedTimer t;
    t.start();
    const Umschluesselung r = Umschluesseln(neu, {});
    const double s = t.nsecsElapsed() / 1e9;
    fehler += int(r.uebersprungen.size()) + (r.umgeschrieben == 0 ? 1 : 0);
    return s;
}

void Zeile(const char* was, double sekunden, double cp)
{
    if (cp > 0)
        std::printf("%-52s %8.3f s   %6.2f x cp -r\n", was, sekunden, sekunden / cp);
    else
        std::printf("%-52s %8.3f s\n", was, sekunden);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString ordner, name = QStringLiteral("TXT");
    int runden = 3;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--runden") && i + 1 < args.size())
            runden = std::max(1, args[++i].toInt());
        else if (a == QLatin1String("--name") && i + 1 < args.size())
            name = args[++i].toUpper();
        else
            ordner = QDir(a).absolutePath();
    }
    if (ordner.isEmpty() || !QDir(ordner).exists()) {
        std::fputs("Aufruf: bench_kennwort ORDNER [--runden N] [--name TXT]\n", stderr);
        return 1;
    }
    QTemporaryDir windows;
    QTemporaryDir arbeit(QFileInfo(ordner).absolutePath() + QStringLiteral("/bench-kennwort-XXXXXX"));
    if (!windows.isValid() || !arbeit.isValid()) {
        std::fputs("bench_kennwort: kein temporärer Ordner\n", stderr);
        return 1;
    }
    qputenv("KARNELIO_WINDIR", windows.path().toUtf8());
    sitzung().tagebuch.name = name.left(1) + name.mid(1).toLower();

    // Kosten eines Rateversuchs: eine Ableitung eines noch nicht berechneten Schlüssels.
    QList<double> ableitung;
    for (int r = 0; r < 3; ++r) {
        VergissKennwortschluessel();
        QElapsedTimer t;
        t.start();
        Kennwortschluessel(QStringLiteral("Rateversuch%1").arg(r), name);
        ableitung << t.nsecsElapsed() / 1e9;
    }
    const double hash = Median(ableitung);

    QList<double> cp, rm, schuetzen, aendern, aufheben, ohneHash;
    int fehler = 0;
    Kopiere(ordner, arbeit.filePath(QStringLiteral("vorwaermen")));   // Seitencache füllen
    QDir(arbeit.filePath(QStringLiteral("vorwaermen"))).removeRecursively();
    for (int r = 0; r < runden; ++r) {
        const QString kopie = arbeit.filePath(QStringLiteral("runde%1").arg(r));
        const QString wegwerf = arbeit.filePath(QStringLiteral("weg%1").arg(r));
        Kopiere(ordner, wegwerf);
        rm << Entferne(wegwerf);
        cp << Kopiere(ordner, kopie);
        // Jede Runde neue Kennwörter: jede Messung enthält genau eine neue Ableitung.
        VergissKennwortschluessel();
        const QString a = QStringLiteral("ErstesKW%1").arg(r), b = QStringLiteral("ZweitesKW%1").arg(r);
        schuetzen << Aendere(kopie, QString(), a, fehler);
        Kennwortschluessel(a, name);   // das alte Kennwort kennt das Programm schon (beim Öffnen)
        const double s = Aendere(kopie, a, b, fehler);
        aendern << s;
        ohneHash << s - hash;
        aufheben << Aendere(kopie, b, QString(), fehler);
        QDir(kopie).removeRecursively();
    }
    const double cpMedian = Median(cp);
    const double rmMedian = Median(rm);

    std::printf("Karnelio-Ordner %s, %d Runden (Median)\n\n", qPrintable(ordner), runden);
    Zeile("cp -r des Karnelio-Ordners", cpMedian, 0);
    Zeile("Kennwortableitung Argon2id (= ein Rateversuch)", hash, 0);
    Zeile("ungeschützt -> geschützt (mit 1 Ableitung)", Median(schuetzen), cpMedian);
    Zeile("geschützt -> anderes Kennwort (mit 1 Ableitung)", Median(aendern), cpMedian);
    Zeile("geschützt -> anderes Kennwort, ohne die Ableitung", Median(ohneHash), cpMedian);
    Zeile("geschützt -> ungeschützt (Schlüssel bekannt)", Median(aufheben), cpMedian);
    std::printf("\nErsetzen heißt auch, die alten Fassungen zu löschen. Zum Vergleich im selben Lauf:\n");
    Zeile("rm -rf derselben Dateien (auf der Platte)", rmMedian, cpMedian);
    const double ersetzen = cpMedian + rmMedian;
    std::printf("%-52s %8.3f s\n", "cp -r + rm -rf der alten Fassungen", ersetzen);
    std::printf("%-52s %8.2f x (cp -r + rm -rf)\n", "geschützt -> anderes Kennwort, ohne die Ableitung",
                Median(ohneHash) / ersetzen);
    std::printf("\nZiel: Kennwort ändern <= 3 x cp -r + eine Ableitung\n");
    if (fehler)
        std::printf("(%d Tage nicht umgeschrieben)\n", fehler);
    return fehler ? 2 : 0;
}

// Messprogramm: liest und schreibt alle Tage eines Karnelios durch LeseTag/SchreibeTag,
// ungeschützt und geschützt, und vergleicht im selben Lauf mit "find ... -exec cat {} +".
//
//   bench_tage ORDNER [--runden N] [--kennwort WORT] [--name TXT]
//   bench_tage ORDNER --nur-lesen [--kennwort WORT] [--name TXT]   (ein Lesedurchgang, für hyperfine)
//
// ORDNER ist ein Karnelio-Ordner (z. B. von werkzeuge/tagebuch_erzeugen.py). Er wird nur gelesen und mit
// denselben Texten zurückgeschrieben; die geschützte Fassung entsteht in ORDNER-geschuetzt.
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "store/Schutz.h"
#include "store/Tagesspeicher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Karnelio;

namespace {

QStringList Tage(const QString& ordner, const QString& name)
{
    QStringList tage;
    const QDir d(ordner);
    for (const QString& jahr : d.entryList({QStringLiteral("[0-9][0-9][0-9][0-9]")}, QDir::Dirs, QDir::Name))
        tage += QDir(d.filePath(jahr)).entryList({QStringLiteral("????????.") + name}, QDir::Files, QDir::Name);
    return tage;
}

double Median(QList<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const qsizetype n = werte.size();
    return n == 0 ? 0 : (n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2);
}

double CatZeit(const QString& ordner, const QString& name)
{
    QElapsedTimer t;
    t.start();
    QProcess::execute(QStringLiteral("sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("find \"$1\" -name \"*.$2\" -exec cat {} + >/dev/null"),
                       QStringLiteral("sh"), ordner, name});
    return t.nsecsElapsed() / 1e9;
}

struct Lesung {
    double sekunden = 0;
    qint64 zeichen = 0;
    int fehler = 0;
};

Lesung LiesAlle(const QStringList& tage)
{
    Lesung l;
    QElapsedTimer t;
    t.start();
    for (const QString& tag : tage) {
        const GelesenerTag g = LeseTag(tag);
        if (g.status != Lesestatus::Ok)
            ++l.fehler;
        l.zeichen += g.text.size();
    }
    l.sekunden = t.nsecsElapsed() / 1e9;
    return l;
}

double SchreibeAlle(const QStringList& tage, const QStringList& texte, int& fehler)
{
    QElapsedTimer t;
    t.start();
    for (qsizetype i = 0; i < tage.size(); ++i)
        if (!SchreibeTag(tage[i], texte[i]).ok)
            ++fehler;
    return t.nsecsElapsed() / 1e9;
}

void Zeile(const char* was, double sekunden, double cat)
{
    if (cat > 0)
        std::printf("%-36s %9.3f s   %6.2f x cat\n", was, sekunden, sekunden / cat);
    else
        std::printf("%-36s %9.3f s\n", was, sekunden);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString ordner, kennwort = QStringLiteral("abc"), name = QStringLiteral("TXT");
    int runden = 5;
    bool nurLesen = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--runden") && i + 1 < args.size())
            runden = std::max(1, args[++i].toInt());
        else if (a == QLatin1String("--kennwort") && i + 1 < args.size())
            kennwort = args[++i];
        else if (a == QLatin1String("--name") && i + 1 < args.size())
            name = args[++i].toUpper();
        else if (a == QLatin1String("--nur-lesen"))
            nurLesen = true;
        else
            ordner = QDir(a).absolutePath();
    }
    if (ordner.isEmpty() || !QDir(ordner).exists()) {
        std::fputs("Aufruf: bench_tage ORDNER [--runden N] [--kennwort WORT] [--name TXT] [--nur-lesen]\n", stderr);
        return 1;
    }
    // Eigene, leere Einstellungen: gemessen wird mit dem vorgegebenen Programmschlüssel.
    QTemporaryDir windows;
    qputenv("KARNELIO_WINDIR", windows.path().toUtf8());
    qputenv("KARNELIO_ORDNER", ordner.toUtf8());
    sitzung().tagebuch.name = name.left(1) + name.mid(1).toLower();

    if (nurLesen) {
        sitzung().tagebuch.lesekennwort = args.contains(QStringLiteral("--kennwort")) ? kennwort : QString();
        const QStringList tage = Tage(ordner, name);
        const Lesung l = LiesAlle(tage);
        return l.fehler == 0 ? 0 : 2;
    }

    const QStringList tage = Tage(ordner, name);
    std::printf("Karnelio-Ordner %s: %lld Tage, %d Runden (Median)\n\n", qPrintable(ordner),
                static_cast<long long>(tage.size()), runden);

    // Lesen aller Tage im Wechsel mit cat derselben Dateien, damit beide dieselbe Last sehen.
    // Liefert den Median von cat; l hält den letzten Lesedurchgang.
    Lesung l;
    const auto messeLesen = [&](const QString& verzeichnis, const char* catText, const char* leseText) {
        QList<double> cat, lesen;
        CatZeit(verzeichnis, name);   // Dateien in den Seitencache holen
        for (int r = 0; r < runden; ++r) {
            cat << CatZeit(verzeichnis, name);
            l = LiesAlle(tage);
            lesen << l.sekunden;
        }
        const double catMedian = Median(cat);
        Zeile(catText, catMedian, 0);
        Zeile(leseText, Median(lesen), catMedian);
        if (l.fehler)
            std::printf("  (%d Tage nicht lesbar)\n", l.fehler);
        return catMedian;
    };

    const double catUngeschuetzt = messeLesen(ordner, "cat aller Tagesdateien", "LeseTag, ungeschützt");

    QStringList texte;
    texte.reserve(tage.size());
    for (const QString& tag : tage)
        texte << LeseTag(tag).text;
    int fehler = 0;
    Zeile("SchreibeTag, ungeschützt (1 Runde)", SchreibeAlle(tage, texte, fehler), catUngeschuetzt);

    // Geschützt: Ableitung des Kennwortschlüssels getrennt gemessen.
    const QString geschuetzt = ordner + QStringLiteral("-geschuetzt");
    QDir(geschuetzt).removeRecursively();
    QDir().mkpath(geschuetzt);
    qputenv("KARNELIO_ORDNER", geschuetzt.toUtf8());
    VergissKennwortschluessel();
    QElapsedTimer t;
    t.start();
    Kennwortschluessel(kennwort, name);
    const double hash = t.nsecsElapsed() / 1e9;
    Zeile("Kennwortschlüssel (Argon2id), einmal", hash, 0);

    sitzung().tagebuch.schreibkennwort = kennwort;
    sitzung().tagebuch.lesekennwort = kennwort;
    Zeile("SchreibeTag, geschützt, neu (1 Runde)", SchreibeAlle(tage, texte, fehler), catUngeschuetzt);

    const double catGeschuetzt = messeLesen(geschuetzt, "cat aller geschützten Tagesdateien", "LeseTag, geschützt");
    Zeile("SchreibeTag, geschützt, über (1 Runde)", SchreibeAlle(tage, texte, fehler), catGeschuetzt);
    if (fehler)
        std::printf("  (%d Tage nicht geschrieben)\n", fehler);

    std::printf("\nZiele: ungeschützt lesen <= 1,5 x cat, geschützt lesen <= 2 x cat, Schlüssel 0,05 bis 1 s\n");
    return l.fehler || fehler ? 2 : 0;
}

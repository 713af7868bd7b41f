// Messprogramm des Hauptfensters und des Tagesindex (kein Test):
//   1. Aufbau des Tagesindex gegen "find ORDNER -name '*.TXT'" im selben Lauf;
//   2. Tageswechsel im Fenster: geänderten Tag sichern und den nächsten laden ("Tag >");
//   3. "&Vor" über 50 Jahre ohne Eintrag: Suche über den Index gegen eine bloße Index-Suche
//      und gegen das Probieren Tag für Tag.
// Aufruf: bench_hauptfenster ORDNER [--name TXT] [--runden N]
// ORDNER wird beim Tageswechsel beschrieben: eine Kopie des Messkarnelios übergeben.
#include "basis/Dialoge.h"
#include "Messhilfe.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "mainwindow/Main.h"
#include "mainwindow/Tagesanzeige.h"
#include "store/Tagesindex.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Karnelio;
using Messung::median;
using Messung::miss;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir windows;
    const std::optional<Messung::Aufruf> aufruf = Messung::LiesAufruf(app.arguments().mid(1), "bench_hauptfenster", windows);
    if (!aufruf)
        return 1;
    const QString ordner = aufruf->ordner;
    const int runden = aufruf->runden;
    const QString name = sitzung().tagebuch.name;

    // 1. Tagesindex gegen find
    int anzahl = 0;
    const double index = miss(runden, [&] {
        sitzung().tagebuch.index.veralte();
        ErstelleTagesliste(true);
        anzahl = tagesindex().TageAnzahl();
    });
    const double find = miss(runden, [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("find"), {ordner, QStringLiteral("-name"), QStringLiteral("*.") + name.toUpper()});
        p.waitForFinished(-1);
    });
    std::printf("Tagesindex aufbauen (%d Tage):        Median %8.2f ms\n", anzahl, index);
    std::printf("find ORDNER -name '*.%s':              Median %8.2f ms\n", qPrintable(name.toUpper()), find);
    std::printf("  Verhältnis Index / find:             %8.2f\n\n", index / find);

    // 2. Tageswechsel im Fenster
    {
        const QString karnelio = sitzung().tagebuch.name;
        sitzung().tagebuch.name.clear();   // der Startzeitgeber öffnet es wie beim Programmstart
        Main fenster;
        fenster.beenden = [](int) {};
        fenster.show();
        fenster.zeitInit_Timer();
        if (sitzung().tagebuch.name != karnelio)
            std::fprintf(stderr, "Achtung: geöffnet ist %s\n", qPrintable(sitzung().tagebuch.name));
        auto* text = fenster.findChild<QPlainTextEdit*>(QStringLiteral("text"));
        ErstelleTagesliste(true);
        fenster.SetzeDatum(DatumAusSchluessel(tagesindex().schluessel(1)));
        std::vector<double> werte;
        const int schritte = std::max(50, runden * 20);
        for (int i = 0; i < schritte; ++i) {
            text->moveCursor(QTextCursor::End);
            text->insertPlainText(QStringLiteral(" x"));
            QElapsedTimer t;
            t.start();
            fenster.PulTagVor_Click();
            werte.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("Tageswechsel (Tag sichern, nächsten laden), %d Schritte: Median %6.3f ms, größter %6.3f ms\n\n",
                    schritte, median(werte), *std::max_element(werte.begin(), werte.end()));
        fenster.beenden = [](int) {};
    }

    // 3. "&Vor" über 50 Jahre ohne Eintrag (Jahresordner vorhanden, wie bei einem zweiten Karnelio)
    {
        QTemporaryDir leer;
        qputenv("KARNELIO_ORDNER", QFile::encodeName(leer.path()));
        for (int jahr = 1900; jahr <= 1950; ++jahr)
            QDir(leer.path()).mkpath(QString::number(jahr));
        for (const char* tag : {"1900/19000101.TXT", "1950/19500101.TXT"}) {
            QFile f(leer.path() + QLatin1Char('/') + QString::fromLatin1(tag));
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
        sitzung().tagebuch.name = QStringLiteral("Txt");
        sitzung().tagebuch.index.veralte();
        const QDate von(1900, 1, 1);
        QDate gefunden;
        ErstelleTagesliste(true);   // einmal aufbauen; danach nur noch nachschlagen
        const double suche = miss(runden, [&] { gefunden = SucheEintrag(von, 1); }, 1000);
        const QVector<qint32>& tage = tagesindex().tage();
        qint32 k = 0;
        const double nachschlagen = miss(runden, [&] {
            k = *std::upper_bound(tage.cbegin(), tage.cend(), Tagesschluessel(von));
        }, 1000);
        QDate schrittweise;
        const double probieren = miss(std::min(runden, 5), [&] { schrittweise = SucheEintragSchrittweise(von, 1); });
        std::printf("\"&Vor\" 01.01.1900 -> %s über den Index:   Median %10.3f µs\n", qPrintable(gefunden.toString(QStringLiteral("dd.MM.yyyy"))), suche * 1000);
        std::printf("  bloßes Nachschlagen im Index (%d):  Median %10.3f µs\n", k, nachschlagen * 1000);
        std::printf("  Tag für Tag (-> %s):           Median %10.3f µs\n", qPrintable(schrittweise.toString(QStringLiteral("dd.MM.yyyy"))), probieren * 1000);
        std::printf("  Verhältnis Index-Suche / Nachschlagen: %.1f; Tag für Tag / Index-Suche: %.0f\n",
                    suche / nachschlagen, probieren / suche);
    }
    return 0;
}

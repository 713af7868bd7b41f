// Misst die Rechtschreibprüfung an den Tagen eines Karnelios:
//   bench_rechtschreibung ORDNER [--runden N] [--tagdatei DATEI]
//       Laden des Wörterbuchs; ein Tag von 20000 Zeichen (aus den Tagen des Ordners
//       zusammengesetzt, als UTF-8 nach DATEI geschrieben, damit hunspell -l denselben Text
//       bekommt) mit leerem Gedächtnis, nur die Prüfung und das Markieren im Textfeld;
//       Stichprobe "Kalendar Gartenhaus Zebrastreifen".
//   bench_rechtschreibung ORDNER --alle
//       liest alle Tage (*.TXT, Windows-1252) und prüft sie; gibt die Zahl der falschen Wörter
//       aus (ein ganzer Prozess, für hyperfine neben find | iconv | hunspell -l).
#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "mainwindow/Rechtschreibmarker.h"
#include "tools/Rechtschreibung.h"

#include "Messhilfe.h"

#include <QApplication>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QSet>
#include <cstdio>

using namespace Karnelio;

namespace {

QStringList alleTage(const QString& ordner)
{
    QStringList pfade;
    QDirIterator it(ordner, {QStringLiteral("*.TXT")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pfade << it.next();
    pfade.sort();
    return pfade;
}

int allePruefen(const QString& ordner)
{
    Rechtschreibung r;
    if (!r.lade(DeutschesWoerterbuch(), {})) {
        std::fprintf(stderr, "Kein deutsches Wörterbuch (hunspell-de-de).\n");
        return 1;
    }
    long long falsch = 0;
    for (const QString& pfad : alleTage(ordner)) {
        const Dateiinhalt d = LeseDatei(pfad);
        if (!d.ok())
            continue;
        const QString text = AusAnsi(d.daten);
        for (const QString& absatz : text.split(u'\n'))
            falsch += r.Fehler(absatz).size();
    }
    std::printf("%lld falsche Wörter\n", falsch);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool alle = args.removeAll(QStringLiteral("--alle")) > 0;
    QString tagdatei;
    if (const qsizetype i = args.indexOf(QStringLiteral("--tagdatei")); i >= 0 && i + 1 < args.size()) {
        tagdatei = args[i + 1];
        args.remove(i, 2);
    }
    QTemporaryDir windows;
    const std::optional<Messung::Aufruf> aufruf = Messung::LiesAufruf(args, "bench_rechtschreibung", windows);
    if (!aufruf)
        return 2;
    if (alle)
        return allePruefen(aufruf->ordner);

    const Woerterbuchdateien dateien = DeutschesWoerterbuch();
    if (!dateien.gefunden()) {
        std::fprintf(stderr, "Kein deutsches Wörterbuch (hunspell-de-de).\n");
        return 1;
    }
    const double laden = Messung::miss(std::min(aufruf->runden, 5), [&] {
        Rechtschreibung r;
        r.lade(dateien, {});
    });

    // Ein Tag von 20000 Zeichen aus den Tagen des Ordners.
    QString tag;
    for (const QString& pfad : alleTage(aufruf->ordner)) {
        const Dateiinhalt d = LeseDatei(pfad);
        if (d.ok())
            tag += AusAnsi(d.daten).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + u'\n';
        if (tag.size() >= 20000)
            break;
    }
    tag.truncate(20000);
    if (!tagdatei.isEmpty())
        SchreibeAtomar(tagdatei, tag.toUtf8());
    const QStringList absaetze = tag.split(u'\n');

    Rechtschreibung r;
    r.lade(dateien, {});
    int falsch = 0;
    const double leer = Messung::miss(aufruf->runden, [&] {
        r.vergiss();
        falsch = 0;
        for (const QString& a : absaetze)
            falsch += int(r.Fehler(a).size());
    });
    const double gemerkt = Messung::miss(aufruf->runden, [&] {
        for (const QString& a : absaetze)
            r.Fehler(a);
    });
    // Das Markieren im Textfeld: Laden des Textes samt Wellenlinien, leeres Gedächtnis.
    QPlainTextEdit feld;
    Rechtschreibmarker marker(&feld, r);
    const double markieren = Messung::miss(aufruf->runden, [&] {
        r.vergiss();
        feld.setPlainText(tag);
    });
    // Ein Zeichen im letzten Absatz: nur dieser wird neu geprüft.
    const double tippen = Messung::miss(aufruf->runden, [&] {
        QTextCursor c(feld.document());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("x"));
        c.deletePreviousChar();
    });

    const QString probe = QStringLiteral("Kalendar Gartenhaus Zebrastreifen");
    QStringList probeFalsch;
    for (const Wortstelle& w : r.Fehler(probe))
        probeFalsch << probe.mid(w.anfang, w.laenge);

    std::printf("Wörterbuch laden (de_DE):                 %8.1f ms\n", laden);
    std::printf("Tag von %lld Zeichen, %lld Absätze, %d falsche Wörter\n", (long long)tag.size(),
                (long long)absaetze.size(), falsch);
    std::printf("  prüfen, leeres Gedächtnis:              %8.2f ms\n", leer);
    std::printf("  prüfen, Wörter gemerkt:                 %8.2f ms\n", gemerkt);
    std::printf("  im Textfeld laden und markieren:        %8.2f ms\n", markieren);
    std::printf("  ein Zeichen tippen (ein Absatz neu):    %8.3f ms\n", tippen);
    std::printf("Stichprobe \"%s\": falsch = %s\n", qPrintable(probe), qPrintable(probeFalsch.join(u',')));
    return 0;
}

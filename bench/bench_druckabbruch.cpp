// Messprogramm: wie schnell "&Abbrechen" einen Lauf des Druckdialogs über das ganze Karnelio
// anhält. Startet "Ausgabe in Datei" bzw. "&Drucken" (in eine PDF-Datei), klickt nach 150 ms
// "&Abbrechen" und misst die Zeit vom Klick bis zum Ende (mit dem Schreiben des Teils).
//
//   bench_druckabbruch ZIELORDNER        (KARNELIO_ORDNER, KARNELIO_WINDIR: das Karnelio)
#include "basis/Dialoge.h"
#include "config/Sitzung.h"
#include "mainwindow/DruckFenster.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

using namespace Karnelio;

namespace {

// Beantwortet die Dateiwahl mit einer festen Datei; Meldungen wie auf der Konsole.
class Antworten : public KonsolenDialoge {
public:
    explicit Antworten(QString pfad) : m_pfad(std::move(pfad)) {}
    std::optional<Dateiwahl> datei(const Dateifrage& frage) override { return Dateiwahl{m_pfad, frage.filter.value(0)}; }
    QString m_pfad;
};

double Miss(Druck& d, const char* knopf, QString& pfad, const QString& ziel)
{
    pfad = ziel;
    QFile::remove(ziel);
    QElapsedTimer uhr;
    qint64 klick = -1;
    QTimer::singleShot(150, [&] {
        klick = uhr.nsecsElapsed();
        d.findChild<QPushButton*>(QStringLiteral("BefAbbruch"))->click();
    });
    uhr.start();
    d.findChild<QPushButton*>(QString::fromLatin1(knopf))->click();
    const qint64 ende = uhr.nsecsElapsed();
    return klick < 0 ? -1 : (ende - klick) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: bench_druckabbruch ZIELORDNER\n");
        return 1;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    auto antworten = std::make_unique<Antworten>(QString());
    Antworten* a = antworten.get();
    setzeDialoge(std::move(antworten));
    sitzung().tagebuch.name = QStringLiteral("Txt");
    sitzung().tagebuch.nurLesen = true;   // die Einstellungen bleiben, wie sie sind

    Druck d(QDate(2000, 1, 1), {}, nullptr);
    Druckerwahl::von(&d).drucker().setOutputFormat(QPrinter::PdfFormat);
    d.findChild<QAction*>(QStringLiteral("mnuBereichGesamt"))->trigger();
    std::printf("Bereich %s bis %s\n", qPrintable(d.ab().toString(QStringLiteral("dd.MM.yyyy"))),
                qPrintable(d.bis().toString(QStringLiteral("dd.MM.yyyy"))));
    for (int i = 0; i < 5; ++i) {
        const double datei = Miss(d, "befAusgabe", a->m_pfad, ordner + QStringLiteral("/abbruch.kr"));
        const double druck = Miss(d, "BefOk", a->m_pfad, ordner + QStringLiteral("/abbruch.pdf"));
        std::printf("Abbruch nach dem Klick: Ausgabe in Datei %6.1f ms, Drucken %6.1f ms\n", datei, druck);
    }
    return 0;
}

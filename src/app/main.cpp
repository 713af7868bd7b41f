// Das Fensterprogramm Karnelio.
#include "app/DialogeQt.h"
#include "app/Instanzwache.h"
#include "app/StrgTaste.h"
#include "basis/Ordner.h"
#include "config/start/Start.h"
#include "config/start/Titel.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "mainwindow/Sitzungsende.h"
#include "store/Geheimnis.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <csignal>

int main(int argc, char* argv[])
{
    // Kennwörter und Schlüssel im Speicher: kein Speicherabbild des Prozesses.
    Karnelio::SchalteSpeicherabbilderAb();

    // Eine Grenze der Dateigröße (ulimit -f) beendet das Programm nicht: das Schreiben
    // scheitert dann mit EFBIG und wird gemeldet wie eine volle Platte.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karnelio"));
    // Beim Start steht nur das Titelfenster: das Schließen einer Startfrage darf nicht enden.
    Karnelio::EndeNurAusdruecklich();
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);
    Karnelio::setzeDialoge(std::make_unique<Karnelio::DialogeQt>());
    Karnelio::RichteStrgAbfrageEin();   // CtrlKey fragt die Fensteroberfläche
    Karnelio::RichteSymbolthemaEin();
    Karnelio::SichereOrdner();

    // Abmelden oder ein Signal beenden die Sitzung: der gezeigte Tag wird vorher gesichert.
    // Schon vor dem Hauptfenster eingerichtet, damit ein Signal beim Start sauber beendet.
    Karnelio::Main* hauptfenster = nullptr;
    Karnelio::Sitzungsende ende(
        [&hauptfenster] { return !hauptfenster || hauptfenster->SichereBeimSitzungsende(); });

    // Läuft Karnelio für diesen Benutzer und Programmordner schon, kommt jenes Fenster nach vorn.
    Karnelio::InstanzWache wache;
    if (wache.pruefe() == Karnelio::Startfolge::Beenden)
        return 0;

    // Das Titelfenster steht, während das Hauptfenster lädt, und zeigt es dann.
    Karnelio::Titel titel;
    titel.starte();
    Karnelio::Main fenster;
    hauptfenster = &fenster;
    QObject::connect(&wache, &Karnelio::InstanzWache::nachVorn, &fenster, [&fenster] {
        fenster.showNormal();
        fenster.raise();
        fenster.activateWindow();
    });
    titel.setzeHauptfenster(&fenster);
    if (const std::optional<int> code = ende.angefordert())
        return *code;   // Signal während des Starts
    return app.exec();
}

// Das Fensterprogramm Karnelio.
#include "config/DialogeQt.h"
#include "config/Ordner.h"
#include "mainwindow/Main.h"
#include "mainwindow/Sitzungsende.h"
#include "store/StrgTaste.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karnelio"));
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);
    Karnelio::setzeDialoge(std::make_unique<Karnelio::DialogeQt>());
    Karnelio::RichteStrgAbfrageEin();   // CtrlKey fragt die Fensteroberfläche
    Karnelio::SichereOrdner();

    Karnelio::Main fenster;
    // Abmelden oder ein Signal beenden die Sitzung: der gezeigte Tag wird vorher gesichert.
    Karnelio::Sitzungsende ende([&fenster] { return fenster.SichereBeimSitzungsende(); });
    fenster.show();
    return app.exec();
}

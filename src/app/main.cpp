// Das Fensterprogramm Karnelio (vorläufig: nur ein leeres Fenster).
#include "config/DialogeQt.h"
#include "config/Ordner.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMainWindow>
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
    Karnelio::SichereOrdner();
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Karnelio"));
    fenster.show();
    return app.exec();
}

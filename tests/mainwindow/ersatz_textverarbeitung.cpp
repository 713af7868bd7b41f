// Eine kleine Textverarbeitung als Gegenstück für die Prüfung in echten Fenstern
// (werkzeuge/textverarbeitung_pruefen.sh): ein Textfenster mit "&Datei" > "&Beenden", das auf
// Strg+A/X/C/V antwortet wie jedes Textfeld. Mit "--protokoll DATEI" schreibt sie ihr Dokument
// nach jeder Änderung dorthin, damit das Skript sieht, was ankam.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString protokoll;
    const QStringList args = app.arguments();
    if (const int i = args.indexOf(QStringLiteral("--protokoll")); i >= 0 && i + 1 < args.size())
        protokoll = args.at(i + 1);

    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Ersatz-Textverarbeitung"));
    auto* text = new QPlainTextEdit(&fenster);
    text->setObjectName(QStringLiteral("dokument"));
    fenster.setCentralWidget(text);
    QMenu* datei = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* beenden = datei->addAction(QStringLiteral("&Beenden"));
    QObject::connect(beenden, &QAction::triggered, &app, &QApplication::quit);
    if (!protokoll.isEmpty())
        QObject::connect(text, &QPlainTextEdit::textChanged, text, [text, protokoll] {
            QFile f(protokoll);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(text->toPlainText().toUtf8());
        });
    fenster.resize(640, 420);
    fenster.show();
    return app.exec();
}

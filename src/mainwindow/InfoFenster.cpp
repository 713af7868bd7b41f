#include "mainwindow/InfoFenster.h"

#include "mainwindow/Programminfo.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Karnelio {

void ZeigeInfo(QWidget* eltern)
{
    const Programminfo info = LeseProgramminfo();
    QDialog fenster(eltern);
    fenster.setObjectName(QStringLiteral("Info"));
    fenster.setWindowTitle(QStringLiteral("Info über Karnelio"));

    auto* name = new QLabel(info.name, &fenster);
    name->setObjectName(QStringLiteral("BezName"));
    QFont gross = name->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.8);
    gross.setBold(true);
    name->setFont(gross);

    auto neuesFeld = [&](const QString& objekt, const QString& text) {
        auto* l = new QLabel(text, &fenster);
        l->setObjectName(objekt);
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Programmordner:"), neuesFeld(QStringLiteral("BezProgrammordner"), info.programmordner));
    formular->addRow(QStringLiteral("Einstellungen:"), neuesFeld(QStringLiteral("BezEinstellungen"), info.einstellungen));
    formular->addRow(QStringLiteral("Bibliotheken:"), neuesFeld(QStringLiteral("BezBibliotheken"), info.bibliotheken));

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, &fenster);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BefOk"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &fenster, &QDialog::accept);

    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(name);
    layout->addWidget(neuesFeld(QStringLiteral("BezVersion"), info.version));
    layout->addWidget(neuesFeld(QStringLiteral("BezNutzung"), info.nutzung));
    layout->addLayout(formular);
    layout->addWidget(knoepfe);
    fenster.setMinimumWidth(420);
    fenster.exec();
}

} // namespace Karnelio

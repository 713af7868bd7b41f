#include "mainwindow/Sonderzeichen.h"

#include "config/Schrift.h"
#include "mainwindow/Tips.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace Karnelio {

Sonderzeichen::Sonderzeichen(const QString& schrift, QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Sonderzeichen"));
    setWindowTitle(QStringLiteral("Sonderzeichen einfügen"));

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("Liste"));
    m_liste->addItems(Sonderzeichenzeilen());
    m_liste->setCurrentRow(0);
    m_liste->installEventFilter(this);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, [this] { befKopieren_Click(); });

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setToolTip(QStringLiteral("Text"));
    if (!schrift.isEmpty())
        SchriftAusText(m_text, schrift, QStringLiteral("Alles"));
    m_text->clear();
    // Die Liste zeigt die Zeichen in der Schrift des Tagestexts.
    SchriftAusText(m_liste, SchriftAlsText(m_text), QStringLiteral("Alles"));

    auto knopf = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* kopieren = knopf("befKopieren", "&Kopieren");
    QPushButton* ok = knopf("BefOk", "&Einfügen");
    QPushButton* loeschen = knopf("BefLöschen", "&Löschen");
    QPushButton* abbruch = knopf("BefAbbruch", "&Abbrechen");
    connect(kopieren, &QPushButton::clicked, this, &Sonderzeichen::befKopieren_Click);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(loeschen, &QPushButton::clicked, this, &Sonderzeichen::BefLoeschen_Click);
    connect(abbruch, &QPushButton::clicked, this, &Sonderzeichen::BefAbbruch_Click);

    // Die Liste reicht bis an die Unterkante von "&Abbrechen".
    auto* raster = new QGridLayout(this);
    raster->addWidget(m_text, 0, 0, 1, 2);
    raster->addWidget(m_liste, 1, 0, 4, 1);
    raster->addWidget(kopieren, 1, 1);
    raster->addWidget(ok, 2, 1);
    raster->addWidget(loeschen, 3, 1);
    raster->addWidget(abbruch, 4, 1, Qt::AlignBottom);
    raster->setRowStretch(4, 1);
    m_liste->setFocus();
    resize(360, 420);
}

QString Sonderzeichen::text() const
{
    return m_text->text();
}

void Sonderzeichen::befKopieren_Click()
{
    const QListWidgetItem* zeile = m_liste->currentItem();
    if (!zeile || zeile->text().size() < 2)
        return;
    m_text->setText(m_text->text() + zeile->text().mid(1));
    m_text->setCursorPosition(int(m_text->text().size()));
}

void Sonderzeichen::BefLoeschen_Click()
{
    m_text->clear();
}

void Sonderzeichen::BefAbbruch_Click()
{
    m_text->clear();
    QDialog::reject();
}

void Sonderzeichen::reject()
{
    BefAbbruch_Click();
}

bool Sonderzeichen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Enter und Leertaste in der Liste hängen das Zeichen an (statt "&Einfügen" zu drücken).
    if (objekt == m_liste && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Space) {
            befKopieren_Click();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

} // namespace Karnelio

#include "mainwindow/TagesinfosFenster.h"

#include "basis/Datum.h"
#include "calendar/Kalender.h"
#include "config/Schrift.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace Karnelio {

Tagesinfos::Tagesinfos(const QDate& datum, QWidget* eltern)
    : QDialog(eltern)
    , m_text(new QPlainTextEdit(this))
    , m_weiter(new QPushButton(QStringLiteral("&Weiter"), this))
{
    setObjectName(QStringLiteral("Tagesinfos"));
    setWindowTitle(QStringLiteral("Tagesinformationen zum ") + DatumAlsText(datum));
    m_text->setObjectName(QStringLiteral("text"));
    m_weiter->setObjectName(QStringLiteral("befAbbrechen"));
    m_weiter->setDefault(true);
    m_weiter->setAutoDefault(true);

    // Das Textfeld arbeitet mit "\n"; der Text der Tagesinformationen hat CR LF.
    QString inhalt = TagesinfoText(datum);
    inhalt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(inhalt);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_weiter);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(m_text);
    aufbau->addLayout(knoepfe);
    resize(340, 360);
    BreiteNachTitel(this);

    // Eingabe im Textfeld schließt wie "&Weiter" (das Textfeld würde die Taste sonst schlucken).
    m_text->installEventFilter(this);

    // "&Weiter" und das Schließfeld verbergen das Fenster nur; die Markierung bleibt erhalten.
    connect(m_weiter, &QPushButton::clicked, this, &QDialog::accept);
}

bool Tagesinfos::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_text && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
            && !(taste->modifiers() & ~Qt::KeypadModifier)) {
            m_weiter->click();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

QString Tagesinfos::auswahl() const
{
    QString s = m_text->textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return s;
}

QString ZeigeTagesinfos(const QDate& datum, QWidget* eltern)
{
    Tagesinfos fenster(datum, eltern);
    fenster.exec();
    return fenster.auswahl();
}

} // namespace Karnelio

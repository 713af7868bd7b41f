#include "calendar/TagesinfosFenster.h"

#include "calendar/Datum.h"
#include "calendar/Kalender.h"

#include <QCloseEvent>
#include <QHBoxLayout>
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

    // "&Weiter" und das Schließfeld verbergen das Fenster nur; die Markierung bleibt erhalten.
    connect(m_weiter, &QPushButton::clicked, this, &QDialog::accept);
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

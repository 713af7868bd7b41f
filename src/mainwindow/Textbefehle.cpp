#include "mainwindow/Textbefehle.h"

#include "mainwindow/Bearbeiten.h"
#include "mainwindow/Menues.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace Karnelio {

namespace {

QString alsFeldtext(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar(0x2029), QLatin1Char('\n'));
    text.replace(QChar(0x2028), QLatin1Char('\n'));
    return text;
}

// Ersetzt die Markierung durch neu und setzt den Cursor an ihren Anfang.
void ersetzeMarkierung(QPlainTextEdit* feld, const QString& neu)
{
    QTextCursor c = feld->textCursor();
    const int anfang = c.selectionStart();
    c.insertText(neu);
    c.setPosition(anfang);
    feld->setTextCursor(c);
}

bool zwischenablageHatText()
{
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    return daten && daten->hasText();
}

} // namespace

void EinfuegenAmCursor(QPlainTextEdit* feld, const QString& text)
{
    QTextCursor c = feld->textCursor();
    c.insertText(alsFeldtext(text));
    feld->setTextCursor(c);
    feld->setFocus();
}

QString MarkierterText(const QPlainTextEdit* feld)
{
    return alsFeldtext(feld->textCursor().selectedText());
}

void Kopieren(QPlainTextEdit* feld)
{
    QClipboard* ablage = QApplication::clipboard();
    ablage->clear();
    ablage->setText(MarkierterText(feld));
}

void Ausschneiden(QPlainTextEdit* feld)
{
    Kopieren(feld);
    ersetzeMarkierung(feld, QString());
}

bool EinfuegenAusZwischenablage(QPlainTextEdit* feld)
{
    if (!zwischenablageHatText())
        return false;
    EinfuegenAmCursor(feld, QApplication::clipboard()->text());
    return true;
}

void AllesMarkierenUndKopieren(QPlainTextEdit* feld)
{
    feld->selectAll();
    feld->setFocus();
    Kopieren(feld);
}

void OrdneMarkierungImFeld(QPlainTextEdit* feld)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ersetzeMarkierung(feld, OrdneMarkierung(MarkierterText(feld)));
    QApplication::restoreOverrideCursor();
}

void EntferneZeilenumbruecheImFeld(QPlainTextEdit* feld)
{
    ersetzeMarkierung(feld, EntferneZeilenumbrueche(MarkierterText(feld)));
}

void SetzeBearbeitenFreigaben(Menues& menues, const QPlainTextEdit* feld)
{
    const bool markiert = feld->textCursor().hasSelection();
    for (const char* name : {"PulAusschneiden", "PulKopieren", "PulOrdnen", "mnuMarkPrint", "mnuMarkCRdel"})
        menues.freigeben(QString::fromLatin1(name), markiert);
    menues.freigeben(QStringLiteral("mnuZAeinfg"), zwischenablageHatText());
    menues.freigeben(QStringLiteral("PulAllesMarkieren"), !feld->document()->isEmpty());
}

} // namespace Karnelio

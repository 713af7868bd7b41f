#include "mainwindow/Rechtschreibmarker.h"

#include "tools/Rechtschreibung.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace Karnelio {

Rechtschreibmarker::Rechtschreibmarker(QPlainTextEdit* feld, Rechtschreibung& pruefung)
    : QSyntaxHighlighter(feld->document()), m_feld(feld), m_pruefung(pruefung)
{
    setObjectName(QStringLiteral("Rechtschreibmarker"));
}

void Rechtschreibmarker::setzeAn(bool an)
{
    if (m_an == an)
        return;
    m_an = an;
    markiereNeu();
}

void Rechtschreibmarker::markiereNeu()
{
    m_markiert = true;
    rehighlight();
    m_markiert = false;
}

void Rechtschreibmarker::highlightBlock(const QString& text)
{
    if (!m_an || !m_pruefung.bereit())
        return;
    QTextCharFormat welle;
    welle.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    welle.setUnderlineColor(Qt::red);
    for (const Wortstelle& w : m_pruefung.Fehler(text))
        setFormat(w.anfang, w.laenge, welle);
}

QStringList Rechtschreibmarker::markierteWoerter() const
{
    QStringList woerter;
    for (QTextBlock b = m_feld->document()->begin(); b.isValid(); b = b.next())
        for (const QTextLayout::FormatRange& f : b.layout()->formats())
            if (f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                woerter << b.text().mid(f.start, f.length);
    return woerter;
}

QMenu* Textmenue(QPlainTextEdit* feld, const QPoint& stelle, Rechtschreibmarker* marker,
                 const QString& eigeneDatei, const std::function<void(const Dateifehler&)>& fehler)
{
    auto* menue = new QMenu(feld);
    menue->setObjectName(QStringLiteral("Textmenue"));
    QMenu* standard = feld->createStandardContextMenu(feld->viewport()->mapToGlobal(stelle));

    // Das markierte Wort unter dem Mauszeiger.
    const QTextCursor c = feld->cursorForPosition(stelle);
    const QTextBlock block = c.block();
    const int spalte = c.position() - block.position();
    Wortstelle wort{-1, 0};
    if (marker && marker->an() && marker->pruefung().bereit())
        for (const Wortstelle& w : marker->pruefung().Fehler(block.text()))
            if (spalte >= w.anfang && spalte <= w.anfang + w.laenge)
                wort = w;

    if (wort.anfang >= 0) {
        const QString text = block.text().mid(wort.anfang, wort.laenge);
        const int anfang = block.position() + wort.anfang;
        const QStringList vorschlaege = marker->pruefung().vorschlaege(text, 8);
        int nr = 0;
        for (const QString& v : vorschlaege) {
            QAction* a = menue->addAction(v);
            a->setObjectName(QStringLiteral("Vorschlag_%1").arg(nr++));
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
            a->setEnabled(!feld->isReadOnly());
            QObject::connect(a, &QAction::triggered, feld, [feld, anfang, laenge = wort.laenge, v] {
                QTextCursor ersetzen(feld->document());
                ersetzen.setPosition(anfang);
                ersetzen.setPosition(anfang + laenge, QTextCursor::KeepAnchor);
                ersetzen.insertText(v);
                feld->setTextCursor(ersetzen);
            });
        }
        if (vorschlaege.isEmpty())
            menue->addAction(QStringLiteral("(keine Vorschläge)"))->setEnabled(false);
        menue->addSeparator();
        QAction* aufnehmen = menue->addAction(QStringLiteral("Zum Wörterbuch hinzufügen"));
        aufnehmen->setObjectName(QStringLiteral("WortAufnehmen"));
        QObject::connect(aufnehmen, &QAction::triggered, feld, [marker, text, eigeneDatei, fehler] {
            const Dateifehler f = marker->pruefung().nimmAuf(text, eigeneDatei);
            marker->markiereNeu();
            if (!f.ok() && fehler)
                fehler(f);
        });
        QAction* ignorieren = menue->addAction(QStringLiteral("Ignorieren"));
        ignorieren->setObjectName(QStringLiteral("WortIgnorieren"));
        QObject::connect(ignorieren, &QAction::triggered, feld, [marker, text] {
            marker->pruefung().ignoriere(text);
            marker->markiereNeu();
        });
        menue->addSeparator();
    }
    for (QAction* a : standard->actions()) {
        a->setParent(menue);
        menue->addAction(a);
    }
    delete standard;
    return menue;
}

} // namespace Karnelio

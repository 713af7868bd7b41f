// Das Fenster "Tagesinformationen": zeigt den Text und gibt die Markierung zurück.
#include "config/Schrift.h"
#include "mainwindow/TagesinfosFenster.h"
#include "testhilfe/Testfall.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {

// Markiert die Zeile "1. Kalenderwoche" (dritte Zeile) im Textfeld.
void MarkiereKalenderwoche(QWidget* fenster)
{
    auto* text = fenster->findChild<QPlainTextEdit*>(QStringLiteral("text"));
    QVERIFY(text);
    QTextCursor c(text->document()->findBlockByNumber(2));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    text->setTextCursor(c);
}

} // namespace

class TstTagesinfos : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void zeigtDenTextDesTages()
    {
        Tagesinfos fenster(QDate(1997, 1, 5));
        QCOMPARE(fenster.objectName(), QStringLiteral("Tagesinfos"));
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Tagesinformationen zum 05.01.1997"));
        auto* text = fenster.findChild<QPlainTextEdit*>(QStringLiteral("text"));
        QVERIFY(text);
        QVERIFY(text->toPlainText().startsWith(
            QStringLiteral("Sonntag\n5. Januar 1997\n1. Kalenderwoche\n")));
        QVERIFY(!text->toPlainText().contains(QLatin1Char('\r')));
        auto* weiter = fenster.findChild<QPushButton*>(QStringLiteral("befAbbrechen"));
        QVERIFY(weiter);
        QCOMPARE(weiter->text(), QStringLiteral("&Weiter"));
        QCOMPARE(fenster.auswahl(), QString());
    }

    void weiterGibtDieMarkierungZurueck()
    {
        QString auswahl;
        BedieneModal(QStringLiteral("Tagesinfos"), [](QWidget* fenster) {
            MarkiereKalenderwoche(fenster);
            QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("befAbbrechen")),
                              Qt::LeftButton);
        });
        auswahl = ZeigeTagesinfos(QDate(1997, 1, 5));
        QCOMPARE(auswahl, QStringLiteral("1. Kalenderwoche"));
    }

    // Eingabe im Textfeld wirkt wie "&Weiter"; der Titel passt in die Fensterbreite.
    void eingabeSchliesstUndTitelPasst()
    {
        BedieneModal(QStringLiteral("Tagesinfos"), [](QWidget* fenster) {
            QVERIFY(fenster->minimumWidth() >= TitelBreite(fenster));
            MarkiereKalenderwoche(fenster);
            QTest::keyClick(fenster->findChild<QPlainTextEdit*>(QStringLiteral("text")), Qt::Key_Return);
        });
        QCOMPARE(ZeigeTagesinfos(QDate(2026, 12, 13)), QStringLiteral("50. Kalenderwoche"));
    }

    void schliessfeldGibtDieMarkierungAuchZurueck()
    {
        BedieneModal(QStringLiteral("Tagesinfos"), [](QWidget* fenster) {
            auto* text = fenster->findChild<QPlainTextEdit*>(QStringLiteral("text"));
            QTextCursor c(text->document());
            c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
            text->setTextCursor(c);
            fenster->close();
        });
        QCOMPARE(ZeigeTagesinfos(QDate(1997, 1, 5)),
                 QStringLiteral("Sonntag\n5. Januar 1997\n"));
    }

    void ohneMarkierungLeer()
    {
        BedieneModal(QStringLiteral("Tagesinfos"), [](QWidget* fenster) {
            QTest::keyClick(fenster, Qt::Key_Escape);
        });
        QCOMPARE(ZeigeTagesinfos(QDate(1997, 1, 5)), QString());
    }
};

QTEST_MAIN(TstTagesinfos)
#include "tst_tagesinfos.moc"

// Menüs, Werkzeugleiste und Textbefehle am Textfeld, an einem schlichten Fenster.
#include "mainwindow/Einfuegeschutz.h"
#include "mainwindow/Menues.h"
#include "mainwindow/Textbefehle.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QtTest/QTest>

using namespace Karnelio;

class TstMenues : public Testfall {
    Q_OBJECT
    std::unique_ptr<QMainWindow> fenster;

    static QStringList beschriftungen(const QMenu* menue)
    {
        QStringList liste;
        for (const QAction* a : menue->actions())
            liste << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return liste;
    }

    QPlainTextEdit* feldMit(const QString& text, int anfang, int ende)
    {
        auto* feld = new QPlainTextEdit(fenster.get());
        feld->setPlainText(text);
        QTextCursor c = feld->textCursor();
        c.setPosition(anfang);
        c.setPosition(ende, QTextCursor::KeepAnchor);
        feld->setTextCursor(c);
        return feld;
    }

private slots:
    void init()
    {
        beginne();
        fenster = std::make_unique<QMainWindow>();
    }
    void cleanup()
    {
        fenster.reset();
        beende();
    }

    void menueleisteInDerReihenfolge()
    {
        Menues m(fenster.get());
        QStringList oben;
        for (const QAction* a : fenster->menuBar()->actions())
            oben << a->text();
        QCOMPARE(oben, (QStringList{"&Karnelio", "&Bearbeiten", "&Wechseln", "Bil&d", "W&eiteres", "&Hilfe"}));
        QCOMPARE(beschriftungen(m.menue(QStringLiteral("PulDatei"))),
                 (QStringList{"Ö&ffnen...", "-", "&Statistik...", "&Beschreiben...",
                              "Kenn&wortschutz ändern...", "&Löschen...", "-", "&Drucken...",
                              "D&ruckereinrichtung...", "-", "Im&portieren...", "Tages&informationen...",
                              "-", "&1", "&2", "&3", "&4", "-", "Be&enden"}));
        QCOMPARE(beschriftungen(m.menue(QStringLiteral("PulBearbeiten"))),
                 (QStringList{"&Rückgängig", "-", "&Ausschneiden", "&Kopieren", "&Einfügen", "&Markierung",
                              "-", "&Suchen und ersetzen", "&Rechtschreibprüfung", "-", "Text übertragen an &Textverarbeitung..."}));
        QCOMPARE(beschriftungen(m.menue(QStringLiteral("mnuEinfügen"))),
                 (QStringList{"&Zwischenablage", "&Uhrzeit, aktuelles", "&Datum, aktuelles", "Stich&wörter...",
                              "&Sonderzeichen..."}));
        QCOMPARE(beschriftungen(m.menue(QStringLiteral("mnuMarkierung"))),
                 (QStringList{"Alles &markieren und kopieren", "Markierung &ordnen", "Markierung &drucken",
                              "Zeilenum&brüche in Markierung entfernen"}));
        QCOMPARE(beschriftungen(m.menue(QStringLiteral("PulHilfe"))),
                 (QStringList{"&Anleitung...", "&Tips...", "-", "&Info..."}));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!m.aktion(QStringLiteral("mnuZuletzt_%1").arg(i))->isVisible());
    }

    void tastenkuerzel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("taste");
        const char* tabelle[][2] = {
            {"PulLaden", "Ctrl+L"}, {"PulStatistik", "Ctrl+F4"}, {"PulDrucken", "Ctrl+P"},
            {"mnuDayInf", "Ctrl+I"}, {"PulBeenden", "F12"}, {"mnuUndo", "Ctrl+Z"},
            {"PulAusschneiden", "Ctrl+X"}, {"PulKopieren", "Ctrl+C"}, {"mnuZAeinfg", "Ctrl+V"},
            {"mnuUhrEinfg", "Ctrl+U"}, {"mnuDateEinfg", "Ctrl+D"}, {"mnuStichWorteinfg", "Ctrl+F3"},
            {"PulAllesMarkieren", "Ctrl+A"}, {"mnuSuchen", "Ctrl+F"}, {"mnuSuchenWeiter", "F3"},
            {"PulOleTxt2Word", "Ctrl+W"}, {"mnuLesezeichen", "Ctrl+M"}, {"mnuTagesliste", "F4"},
            {"mnuGeheZu", "Ctrl+G"}, {"PulMonatsTabelle", "F9"}, {"PulTagZur", "F7"}, {"PulTagVor", "F8"},
            {"PulWocheZur", "Ctrl+F7"}, {"PulWocheVor", "Ctrl+F8"}, {"PulJahrZur", "Shift+F7"},
            {"PulJahrVor", "Shift+F8"}, {"PulEintragZur", "F5"}, {"PulEintragVor", "F6"},
            {"PulEintragLetzter", "Ctrl+F6"}, {"PulBeschreiben", ""}, {"PulOrdnen", ""}, {"PulHeute", ""}};
        for (const auto& z : tabelle)
            QTest::newRow(z[0]) << QString::fromUtf8(z[0]) << QString::fromLatin1(z[1]);
    }
    void tastenkuerzel()
    {
        QFETCH(QString, name);
        QFETCH(QString, taste);
        Menues m(fenster.get());
        QVERIFY(m.aktion(name));
        QCOMPARE(m.aktion(name)->shortcut().toString(QKeySequence::PortableText), taste);
    }

    void ungebautGesperrtVerbundenFrei()
    {
        Menues m(fenster.get());
        QVERIFY(!m.aktion(QStringLiteral("PulStatistik"))->isEnabled());
        QVERIFY(!m.knopf(QStringLiteral("Drucken"))->isEnabled());
        int laeufe = 0;
        m.verbinde(QStringLiteral("PulDrucken"), [&] { ++laeufe; });
        QVERIFY(m.aktion(QStringLiteral("PulDrucken"))->isEnabled());
        QVERIFY(m.knopf(QStringLiteral("Drucken"))->isEnabled());
        m.aktion(QStringLiteral("PulDrucken"))->trigger();
        m.knopf(QStringLiteral("Drucken"))->trigger();
        QCOMPARE(laeufe, 2);
        // Der Knopf wirkt auch, wenn der Menüeintrag gerade gesperrt ist.
        m.freigeben(QStringLiteral("PulDrucken"), false);
        m.knopf(QStringLiteral("Drucken"))->trigger();
        QCOMPARE(laeufe, 3);
        m.freigeben(QStringLiteral("PulStatistik"), true);
        QVERIFY(!m.aktion(QStringLiteral("PulStatistik"))->isEnabled());
    }

    void vorhandeneEintraegeWerdenUebernommen()
    {
        auto* datei = fenster->menuBar()->addMenu(QStringLiteral("&Karnelio"));
        datei->setObjectName(QStringLiteral("PulDatei"));
        QAction* ende = datei->addAction(QStringLiteral("Be&enden"));
        ende->setObjectName(QStringLiteral("PulBeenden"));
        int beendet = 0;
        connect(ende, &QAction::triggered, this, [&] { ++beendet; });
        Menues m(fenster.get());
        QCOMPARE(m.menue(QStringLiteral("PulDatei")), datei);
        QCOMPARE(m.aktion(QStringLiteral("PulBeenden")), ende);
        QCOMPARE(datei->actions().constLast(), ende);
        QVERIFY(ende->isEnabled());
        QCOMPARE(ende->shortcut(), QKeySequence(Qt::Key_F12));
        m.knopf(QStringLiteral("Ende"))->trigger();
        QCOMPARE(beendet, 1);
    }

    // Echte Symbole aus dem Thema (Breeze, wenn der Schreibtisch keins setzt), keine Ersatzfelder.
    void werkzeugleiste()
    {
        RichteSymbolthemaEin();
        Menues m(fenster.get());
        QCOMPARE(m.werkzeugleiste()->objectName(), QStringLiteral("Toolbar"));
        for (const char* s : {"Ende", "Laden", "Ausschneiden", "Kopieren", "Einfügen", "Drucken", "Suchen",
                              "Foto", "Notiz", "Datum", "Lesezeichen", "WordABC"}) {
            QAction* k = m.knopf(QString::fromUtf8(s));
            QVERIFY2(k, s);
            QVERIFY2(!k->icon().isNull(), s);
            QVERIFY2(!k->icon().name().isEmpty(), s);   // aus dem Thema, nicht gemalt
            QVERIFY2(!k->icon().pixmap(24, QIcon::Disabled).isNull(), s);
            QVERIFY2(!k->toolTip().isEmpty(), s);
            QVERIFY(m.werkzeugleiste()->actions().contains(k));
        }
        QCOMPARE(m.knopf(QStringLiteral("WordABC"))->toolTip(), QStringLiteral("Text übertragen an Textverarbeitung"));
    }

    void nurLesenSperrt()
    {
        Menues m(fenster.get());
        for (const char* n : {"PulKopieren", "PulBeschreiben", "mnuImport"})
            m.verbinde(QString::fromUtf8(n), [] {});
        m.sperreFuerNurLesen();
        QVERIFY(!m.aktion(QStringLiteral("mnuImport"))->isEnabled());
        QVERIFY(!m.menue(QStringLiteral("PulBearbeiten"))->menuAction()->isEnabled());
        QVERIFY(!m.menue(QStringLiteral("mnuBild"))->menuAction()->isEnabled());
        QVERIFY(!m.aktion(QStringLiteral("PulBeschreiben"))->isEnabled());
        QVERIFY(!m.knopf(QStringLiteral("Kopieren"))->isEnabled());
        QVERIFY(m.menue(QStringLiteral("PulWechseln"))->menuAction()->isEnabled());
    }

    void bearbeitenFreigaben()
    {
        Menues m(fenster.get());
        for (const QString& n : m.eintragsnamen())
            m.verbinde(n, [] {});
        QPlainTextEdit* feld = feldMit(QStringLiteral("eins zwei"), 2, 2);
        QApplication::clipboard()->clear();
        SetzeBearbeitenFreigaben(m, feld);
        for (const char* n : {"PulAusschneiden", "PulKopieren", "PulOrdnen", "mnuMarkPrint", "mnuMarkCRdel", "mnuZAeinfg"})
            QVERIFY2(!m.aktion(QString::fromLatin1(n))->isEnabled(), n);
        QVERIFY(m.aktion(QStringLiteral("PulAllesMarkieren"))->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("x"));
        feld = feldMit(QString(), 0, 0);
        SetzeBearbeitenFreigaben(m, feld);
        QVERIFY(m.aktion(QStringLiteral("mnuZAeinfg"))->isEnabled());
        QVERIFY(!m.aktion(QStringLiteral("PulAllesMarkieren"))->isEnabled());
        feld = feldMit(QStringLiteral("eins"), 0, 1);
        SetzeBearbeitenFreigaben(m, feld);
        QVERIFY(m.aktion(QStringLiteral("PulKopieren"))->isEnabled());
        QVERIFY(m.aktion(QStringLiteral("mnuMarkCRdel"))->isEnabled());
    }

    void textbefehleAmFeld()
    {
        // Ordnen: die Markierung b, A, c wird A, b, c; der Cursor steht an ihrem Anfang.
        QPlainTextEdit* feld = feldMit(QStringLiteral("x\nb\nA\nc\ny"), 2, 7);
        OrdneMarkierungImFeld(feld);
        QCOMPARE(feld->toPlainText(), QStringLiteral("x\nA\nb\nc\ny"));
        QCOMPARE(feld->textCursor().position(), 2);
        QVERIFY(!feld->textCursor().hasSelection());

        feld = feldMit(QStringLiteral("eins\n zwei"), 0, 10);
        EntferneZeilenumbruecheImFeld(feld);
        QCOMPARE(feld->toPlainText(), QStringLiteral("eins zwei"));

        feld = feldMit(QStringLiteral("Heute ist XX gut"), 10, 12);
        EinfuegenAmCursor(feld, QStringLiteral("05.03.1997 "));
        QCOMPARE(feld->toPlainText(), QStringLiteral("Heute ist 05.03.1997  gut"));
        QCOMPARE(feld->textCursor().position(), 21);

        feld = feldMit(QStringLiteral("abc\ndef"), 2, 5);
        Ausschneiden(feld);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("c\nd"));
        QCOMPARE(feld->toPlainText(), QStringLiteral("abef"));
        QCOMPARE(feld->textCursor().position(), 2);
        QApplication::clipboard()->setText(QStringLiteral("1\r\n2"));
        QVERIFY(EinfuegenAusZwischenablage(feld));
        QCOMPARE(feld->toPlainText(), QStringLiteral("ab1\n2ef"));
        QApplication::clipboard()->clear();
        QVERIFY(!EinfuegenAusZwischenablage(feld));

        // Kopieren einer leeren Markierung legt leeren Text ab.
        feld = feldMit(QStringLiteral("abc"), 1, 1);
        QApplication::clipboard()->setText(QStringLiteral("alt"));
        Kopieren(feld);
        QCOMPARE(QApplication::clipboard()->text(), QString());

        feld = feldMit(QStringLiteral("ganz\nalles"), 0, 0);
        AllesMarkierenUndKopieren(feld);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ganz\nalles"));
    }

    // Einfügen aus einer leeren Ablage wird verschluckt (Qt stürzt dabei unter X11 ab); mit
    // Text darin fügt das Textfeld wie gewohnt ein.
    void einfuegenAusLeererAblageWirdVerschluckt()
    {
        Einfuegeschutz::RichteEin();
        QPlainTextEdit* feld = feldMit(QStringLiteral("ab"), 1, 1);
        // Zählt, was das Textfeld erreicht (Filter der Anwendung laufen vorher).
        struct Zaehler : QObject {
            int tasten = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                tasten += e->type() == QEvent::KeyPress;
                return false;
            }
        } zaehler;
        feld->installEventFilter(&zaehler);
        QApplication::clipboard()->clear();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
        QApplication::sendEvent(feld, &taste);
        QCOMPARE(zaehler.tasten, 0);
        QCOMPARE(feld->toPlainText(), QStringLiteral("ab"));
        QApplication::clipboard()->setText(QStringLiteral("X"));
        QKeyEvent nochmal(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
        QApplication::sendEvent(feld, &nochmal);
        QCOMPARE(zaehler.tasten, 1);
        QCOMPARE(feld->toPlainText(), QStringLiteral("aXb"));
        feld->removeEventFilter(&zaehler);
    }
};

QTEST_MAIN(TstMenues)
#include "tst_menues.moc"

// Die Dialoge "Suchen" und "Text ersetzen" am Hauptfenster: Treffer zeigen (Tag und Cursor),
// Rückwärtssuche über jeden Treffer, Bereich, Meldung ohne Treffer, Abbrechen, "Nächsten Text
// suchen" mit leerem Suchtext, Ersetzen mit Rückgängig, Freigaben im Nur-Lesen-Betrieb.
#include "config/Sitzung.h"
#include "mainwindow/Main.h"
#include "mainwindow/Suchen.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

using namespace Karnelio;

class TstSuchen : public Testfall {
    Q_OBJECT
    std::unique_ptr<Main> fenster;

    void starte()
    {
        if (!umgebung->gibtEs(QStringLiteral("Info.Txt")))
            umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Tagebuch\r\n");
        fenster = std::make_unique<Main>();
        fenster->beenden = [](int) {};
        fenster->resize(900, 600);
        fenster->show();
        QTRY_VERIFY(text()->isEnabled());
    }
    void tag(const char* datum, const QByteArray& inhalt)
    {
        const QString d = QString::fromLatin1(datum);
        umgebung->schreibeDatei(d.left(4) + QLatin1Char('/') + d + QStringLiteral(".TXT"), inhalt);
    }
    QPlainTextEdit* text() const { return fenster->findChild<QPlainTextEdit*>(QStringLiteral("text")); }
    QString datum() const { return fenster->findChild<QLabel*>(QStringLiteral("BezDatum"))->text(); }
    int cursor() const { return text()->textCursor().position(); }
    void cursorAn(int stelle)
    {
        QTextCursor c = text()->textCursor();
        c.setPosition(stelle);
        text()->setTextCursor(c);
    }
    // Löst den Menübefehl aus; schritt läuft im offenen Dialog, danach wird er mit "Zu&rück"
    // verlassen, wenn er noch offen ist.
    void imDialog(const char* befehl, const char* dialog, const std::function<void(QWidget*)>& schritt)
    {
        BedieneModal(QString::fromUtf8(dialog), [schritt](QWidget* w) {
            schritt(w);
            if (w->isVisible())
                Teil<QPushButton>(w, "BefAbbruch")->click();
        });
        QAction* a = fenster->findChild<QAction*>(QString::fromUtf8(befehl));
        QVERIFY(a && a->isEnabled());
        a->trigger();
    }
    static void suche(QWidget* w, const QString& was, int typ = 0, bool vorwaerts = false)
    {
        auto* t = Teil<QPlainTextEdit>(w, "text");
        t->setPlainText(was);
        Teil<QRadioButton>(w, typ == 1 ? "optSuchTyp_1" : typ == 2 ? "optSuchTyp_2" : "optSuchTyp_0")->setChecked(true);
        Teil<QRadioButton>(w, vorwaerts ? "OptRichtung_1" : "OptRichtung_0")->setChecked(true);
        auto* knopf = Teil<QPushButton>(w, "BefSuche");
        QTRY_VERIFY(knopf->isEnabled());
        knopf->click();
    }
    QList<Aufruf> meldungen() const { return umgebung->dialoge().aufrufe(); }

private slots:
    void init() { beginne(QDateTime(QDate(1997, 3, 15), QTime(12, 0))); }
    void cleanup()
    {
        fenster.reset();
        beende(AlleAntwortenGebraucht);
    }

    // Phonetisch: "meyer" findet "Meier" in einem anderen Tag; der Cursor steht davor, ohne
    // Markierung. Der Dialog beginnt mit str&eng, rückwärts, über das ganze Karnelio.
    void phonetischCursorVorMeier()
    {
        const QString satz = QStringLiteral("Gestern traf ich Herrn Meier am Bahnhof");
        tag("19970310", satz.toLatin1());
        starte();
        QString titel, typ, richtung;
        imDialog("mnuSuchen", "Suchen", [&](QWidget* w) {
            titel = w->windowTitle();
            typ = Teil<QRadioButton>(w, "optSuchTyp_0")->isChecked() ? QStringLiteral("streng") : QString();
            richtung = Teil<QRadioButton>(w, "OptRichtung_0")->isChecked() ? QStringLiteral("rückwärts") : QString();
            QCOMPARE(Teil<QPushButton>(w, "BefAbbruch")->text(), QStringLiteral("Zu&rück"));
            QVERIFY(!Teil<QPushButton>(w, "BefSuche")->isEnabled());
            suche(w, QStringLiteral("meyer"), 1, true);
            QVERIFY(!Teil<QProgressBar>(w, "ProgressBar")->isVisible());
        });
        QCOMPARE(titel, QStringLiteral("Textsuche über das gesamte Karnelio"));
        QCOMPARE(typ, QStringLiteral("streng"));
        QCOMPARE(richtung, QStringLiteral("rückwärts"));
        QCOMPARE(datum(), QStringLiteral("10.03.1997"));
        QCOMPARE(text()->toPlainText(), satz);
        QCOMPARE(cursor(), int(satz.indexOf(QStringLiteral("Meier"))));
        QVERIFY(!text()->textCursor().hasSelection());
        QVERIFY(meldungen().isEmpty());
    }

    // Rückwärts führt jede weitere Suche zum Treffer davor: im gezeigten Tag vom Cursor aus,
    // dann im Tag davor vom letzten zum ersten, zuletzt (Umlauf) wieder der gezeigte Tag.
    void rueckwaertsJederTreffer()
    {
        tag("19970310", "Haus vier\r\nHaus fuenf");
        tag("19970315", "Haus eins Haus zwei Haus drei");
        starte();
        cursorAn(int(text()->toPlainText().size()));
        QStringList besucht;
        imDialog("mnuSuchen", "Suchen", [&](QWidget* w) {
            for (int i = 0; i < 6; ++i) {
                suche(w, QStringLiteral("haus"));
                besucht << QStringLiteral("%1@%2").arg(datum()).arg(cursor());
            }
        });
        QCOMPARE(besucht, (QStringList{"15.03.1997@20", "15.03.1997@10", "15.03.1997@0", "10.03.1997@10",
                                       "10.03.1997@0", "15.03.1997@20"}));
    }

    // Vorwärts überspringt die Suche das Zeichen hinter dem Cursor und läuft mit Umlauf durch
    // alle Tage zurück zum gezeigten.
    void vorwaertsMitUmlauf()
    {
        tag("19970101", "Zebra am Neujahr");
        tag("19970315", "Zebra heute");
        tag("19970320", "ein Zebra");
        starte();
        QStringList besucht;
        imDialog("mnuSuchen", "Suchen", [&](QWidget* w) {
            for (int i = 0; i < 3; ++i) {
                suche(w, QStringLiteral("ZEBRA"), 0, true);
                besucht << QStringLiteral("%1@%2").arg(datum()).arg(cursor());
            }
        });
        QCOMPARE(besucht, (QStringList{"20.03.1997@4", "01.01.1997@0", "15.03.1997@0"}));
    }

    // "31 &Tage" am 15.03.1997: 12.02.1997 bis 15.03.1997. Ein Treffer am 11.02. zählt nicht:
    // Meldung mit Ton; "&Gesamt" findet ihn.
    void bereichLetzte31TageUndMeldung()
    {
        tag("19970211", "Zebrastreifen");
        starte();
        QString titel, jahrzehnt;
        imDialog("mnuSuchen", "Suchen", [&](QWidget* w) {
            jahrzehnt = w->findChild<QAction*>(QStringLiteral("mnuBereichJznt_0"))->text();
            w->findChild<QAction*>(QStringLiteral("mnuBereichLast_0"))->trigger();
            titel = w->windowTitle();
            umgebung->dialoge().antworte(Antwort::Ok);
            suche(w, QStringLiteral("zebra"));
            QCOMPARE(datum(), QStringLiteral("15.03.1997"));
            w->findChild<QAction*>(QStringLiteral("mnuBereichGesamt"))->trigger();
            suche(w, QStringLiteral("zebra"));
        });
        QCOMPARE(jahrzehnt, QStringLiteral("1990er  &Dieses"));
        QCOMPARE(titel, QStringLiteral("Textsuche von 12.02.1997 bis 15.03.1997"));
        QCOMPARE(meldungen().size(), 1);
        QCOMPARE(meldungen().first().titel, QStringLiteral("Karnelio, Text suchen"));
        QCOMPARE(meldungen().first().text, QStringLiteral("Keinen passenden Eintrag gefunden."));
        QCOMPARE(meldungen().first().symbol, Symbol::Ausruf);
        QCOMPARE(umgebung->dialoge().toene(), QList<Piepton>{Piepton::Ausruf});
        QCOMPARE(datum(), QStringLiteral("11.02.1997"));
    }

    // Ein Karnelio ohne Einträge: die Suche endet ohne Meldung, "Zu&rück" schließt.
    void leeresKarnelioOhneMeldung()
    {
        starte();
        imDialog("mnuSuchen", "Suchen", [&](QWidget* w) { suche(w, QStringLiteral("nichts")); });
        QVERIFY(meldungen().isEmpty());
        QVERIFY(umgebung->dialoge().toene().isEmpty());
    }

    // "&Nächsten Text suchen..." mit leerem Suchtext öffnet den Dialog; die Suche beginnt nach
    // dem ersten Zeichen beim nächsten Takt (500 ms) und schließt ihn beim Treffer. Ein weiteres
    // F3 sucht sofort weiter; Suchtext und Einstellungen sind erhalten.
    void naechstenTextSuchen()
    {
        tag("19970301", "x eins");
        tag("19970302", "x zwei");
        starte();
        int takt = 0;
        BedieneModal(QStringLiteral("Suchen"), [&](QWidget* w) {
            takt = w->findChild<QTimer*>(QStringLiteral("Zeit"))->interval();
            QTest::keyClicks(Teil<QPlainTextEdit>(w, "text"), QStringLiteral("x"));
        });
        fenster->findChild<QAction*>(QStringLiteral("mnuSuchenWeiter"))->trigger();
        QCOMPARE(takt, 500);
        QCOMPARE(datum(), QStringLiteral("02.03.1997"));
        auto* dialog = fenster->findChild<Suchen*>(QStringLiteral("Suchen"));
        QVERIFY(dialog && !dialog->isVisible());
        QCOMPARE(dialog->SuchWeiterStufe, 0);
        fenster->findChild<QAction*>(QStringLiteral("mnuSuchenWeiter"))->trigger();
        QCOMPARE(datum(), QStringLiteral("01.03.1997"));
        QVERIFY(!dialog->isVisible());
    }

    // "Abb&rechen" während der Suche: keine Meldung, der Tag bleibt, der Dialog ist wieder
    // bereit. Das Schließfeld wirkt wie "Zu&rück".
    void abbrechen()
    {
        for (int i = 0; i < 3000; ++i)
            tag(QDate(1980, 1, 1).addDays(i).toString(QStringLiteral("yyyyMMdd")).toLatin1().constData(), "nichts");
        starte();
        QString waehrend, danach;
        bool suchknopf = false;
        imDialog("mnuSuchen", "Suchen", [&](QWidget* w) {
            auto* abbruch = Teil<QPushButton>(w, "BefAbbruch");
            Teil<QPlainTextEdit>(w, "text")->setPlainText(QStringLiteral("zebrastreifen"));
            auto* knopf = Teil<QPushButton>(w, "BefSuche");
            QTRY_VERIFY(knopf->isEnabled());
            // Läuft in der Ereignisschleife der laufenden Suche.
            QTimer::singleShot(0, w, [&, abbruch] {
                waehrend = abbruch->text();
                abbruch->click();
            });
            knopf->click();
            danach = abbruch->text();
            suchknopf = Teil<QPushButton>(w, "BefSuche")->isEnabled();
            w->close();
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(waehrend, QStringLiteral("Abb&rechen"));
        QCOMPARE(danach, QStringLiteral("Zu&rück"));
        QVERIFY(suchknopf);
        QVERIFY(meldungen().isEmpty());
        QCOMPARE(datum(), QStringLiteral("15.03.1997"));
    }

    // Die Stichwortliste kommt aus Karnelio.stw; ein Klick setzt das Stichwort mit Leerzeichen
    // davor und dahinter an den Cursor.
    void stichwortEinfuegen()
    {
        umgebung->schreibeDatei(QStringLiteral("Karnelio.stw"), "Urlaub\r\nAuto\r\n");
        starte();
        QStringList liste;
        QString suchtext;
        imDialog("mnuSuchen", "Suchen", [&](QWidget* w) {
            auto* l = Teil<QListWidget>(w, "Liste");
            for (int i = 0; i < l->count(); ++i)
                liste << l->item(i)->text();
            Teil<QPlainTextEdit>(w, "text")->setPlainText(QStringLiteral("a"));
            Teil<QPlainTextEdit>(w, "text")->moveCursor(QTextCursor::End);
            l->setCurrentRow(1);
            emit l->itemClicked(l->item(1));
            suchtext = Teil<QPlainTextEdit>(w, "text")->toPlainText();
        });
        QCOMPARE(liste, (QStringList{"Auto", "Urlaub"}));
        QCOMPARE(suchtext, QStringLiteral("a Urlaub "));
    }

    // "ab" durch "abab": das gefundene ab wird ersetzt, danach ist das zweite ab des Ersatzes
    // markiert. Der Tag ist geändert, Rückgängig holt den geladenen Text.
    void ersetzenAbDurchAbab()
    {
        tag("19970315", "ab ab");
        starte();
        QString vorschau;
        int anfang = -1, ende = -1;
        imDialog("mnuErsetzen", "Ersetzen", [&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Text ersetzen"));
            Teil<QLineEdit>(w, "Txt1")->setText(QStringLiteral("ab"));
            Teil<QLineEdit>(w, "Txt2")->setText(QStringLiteral("abab"));
            QCOMPARE(Teil<QLineEdit>(w, "Txt1")->maxLength(), 128);
            auto* ersetzen = Teil<QPushButton>(w, "BefErsetzen");
            QVERIFY(!ersetzen->isEnabled());
            Teil<QPushButton>(w, "BefSuche")->click();
            QCOMPARE(text()->textCursor().selectionStart(), 3);   // ab Cursor + 2: das erste ab nicht
            QVERIFY(ersetzen->isEnabled());
            ersetzen->click();
            auto* v = Teil<QPlainTextEdit>(w, "text");
            vorschau = v->toPlainText();
            anfang = v->textCursor().selectionStart();
            ende = v->textCursor().selectionEnd();
        });
        QCOMPARE(text()->toPlainText(), QStringLiteral("ab abab"));
        QCOMPARE(vorschau, QStringLiteral("ab abab"));
        QCOMPARE(anfang, 5);
        QCOMPARE(ende, 7);
        QCOMPARE(text()->textCursor().selectionStart(), 5);
        QCOMPARE(text()->textCursor().selectionEnd(), 7);
        QVERIFY(fenster->Ansicht().geaendert());
        fenster->findChild<QAction*>(QStringLiteral("mnuUndo"))->trigger();
        QCOMPARE(text()->toPlainText(), QStringLiteral("ab ab"));
    }

    // Freigabe von "&Suche weiter": beide Texte, nicht gleich (mit Groß-/Kleinschreibung).
    void ersetzenFreigabe_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<bool>("frei");
        QTest::newRow("nur Schreibung anders") << "Haus" << "haus" << true;
        QTest::newRow("gleich") << "Haus" << "Haus" << false;
        QTest::newRow("ohne Ersatz") << "Haus" << "" << false;
        QTest::newRow("ohne Suchtext") << "" << "Haus" << false;
    }
    void ersetzenFreigabe()
    {
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(bool, frei);
        starte();
        bool knopf = !frei;
        imDialog("mnuErsetzen", "Ersetzen", [&](QWidget* w) {
            Teil<QLineEdit>(w, "Txt1")->setText(alt);
            Teil<QLineEdit>(w, "Txt2")->setText(neu);
            knopf = Teil<QPushButton>(w, "BefSuche")->isEnabled();
        });
        QCOMPARE(knopf, frei);
    }

    // Nur lesen: gefunden und markiert wird, ersetzt nicht. Ohne weiteres Vorkommen: Meldung,
    // leere Vorschau, "&Ersetzen" gesperrt.
    void ersetzenNurLesenUndOhneTreffer()
    {
        tag("19970315", "Haus und Haus");
        umgebung->schreibeDatei(QStringLiteral("READONLY.TXT"), "");
        starte();
        QVERIFY(sitzung().tagebuch.nurLesen);
        bool ersetzen = true;
        QString vorschau = QStringLiteral("?");
        imDialog("mnuErsetzen", "Ersetzen", [&](QWidget* w) {
            Teil<QLineEdit>(w, "Txt1")->setText(QStringLiteral("Haus"));
            Teil<QLineEdit>(w, "Txt2")->setText(QStringLiteral("Hof"));
            Teil<QPushButton>(w, "BefSuche")->click();
            QCOMPARE(text()->textCursor().selectedText(), QStringLiteral("Haus"));
            ersetzen = Teil<QPushButton>(w, "BefErsetzen")->isEnabled();
            Teil<QLineEdit>(w, "Txt1")->setText(QStringLiteral("Garten"));
            umgebung->dialoge().antworte(Antwort::Ok);
            Teil<QPushButton>(w, "BefSuche")->click();
            vorschau = Teil<QPlainTextEdit>(w, "text")->toPlainText();
            QVERIFY(!Teil<QPushButton>(w, "BefErsetzen")->isEnabled());
        });
        QVERIFY(!ersetzen);
        QCOMPARE(vorschau, QString());
        QCOMPARE(meldungen().size(), 1);
        QCOMPARE(meldungen().constLast().titel, QStringLiteral("Karnelio, Text ersetzen"));
        QCOMPARE(meldungen().constLast().text, QStringLiteral("Keinen passenden Eintrag gefunden."));
        QCOMPARE(text()->toPlainText(), QStringLiteral("Haus und Haus"));
    }
};

QTEST_MAIN(TstSuchen)
#include "tst_suchen.moc"

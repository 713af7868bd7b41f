// Die Befehle der Menüs am Hauptfenster: Bearbeiten, Rückgängig, Autosave, Öffnen, die zuletzt
// benutzten Karnelios, Hypersprung und Doppelklick, Info, Zufallstage.
#include "basis/Ini.h"
#include "config/Sitzung.h"
#include "config/oeffnen/OeffnenDialog.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QTest>
#include <functional>

using namespace Karnelio;

class TstMainBefehle : public Testfall {
    Q_OBJECT
    std::unique_ptr<Main> fenster;

    void starte()
    {
        if (!umgebung->gibtEs(QStringLiteral("Info.Txt")))
            umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Tagebuch\r\n");
        fenster = std::make_unique<Main>();
        fenster->beenden = [](int) {};
        fenster->resize(1000, 700);
        fenster->show();
        QTRY_VERIFY(text()->isEnabled());
    }
    QPlainTextEdit* text() const { return fenster->findChild<QPlainTextEdit*>(QStringLiteral("text")); }
    QString datum() const { return fenster->findChild<QLabel*>(QStringLiteral("BezDatum"))->text(); }
    QString ungesichert() const
    {
        return fenster->statusBar()->findChild<QLabel*>(QStringLiteral("Unsaved"))->text();
    }
    QAction* aktion(const char* name) const
    {
        return fenster->findChild<QAction*>(QString::fromUtf8(name));
    }
    void befehl(const char* name)
    {
        QAction* a = aktion(name);
        QVERIFY2(a && a->isEnabled(), name);
        a->trigger();
    }
    void markiere(int anfang, int ende)
    {
        QTextCursor c = text()->textCursor();
        c.setPosition(anfang);
        c.setPosition(ende, QTextCursor::KeepAnchor);
        text()->setTextCursor(c);
    }
    void tippe(const QString& s)
    {
        text()->setFocus();
        QTest::keyClicks(text(), s);
    }
    // Bedient den Dialog "Karnelio öffnen", sobald er offen ist.
    void imOeffnenDialog(const std::function<void(OeffnenDialog*)>& handlung)
    {
        BedieneModal(QStringLiteral("OeffnenDialog"), [handlung](QWidget* w) {
            auto* d = qobject_cast<OeffnenDialog*>(w);
            QVERIFY(d);
            handlung(d);
        });
    }
    void aktiviere()
    {
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
    void doppelklickAuf(int stelle)
    {
        QTextCursor c = text()->textCursor();
        c.setPosition(stelle);
        const QPoint punkt = text()->cursorRect(c).center() + QPoint(1, 0);
        QTest::mouseDClick(text()->viewport(), Qt::LeftButton, {}, punkt);
    }
    QStringList zuletzt() const
    {
        QStringList l;
        for (int i = 0; i < 4; ++i) {
            QAction* a = fenster->findChild<QAction*>(QStringLiteral("mnuZuletzt_%1").arg(i));
            l << (a->isVisible() ? a->text() : QStringLiteral("(verborgen)"));
        }
        return l;
    }
    void oeffne(const QString& name)
    {
        sitzung().tagebuch.name = name;
        fenster->OeffneKarnelio(fenster->GezeigtesDatum());
    }

private slots:
    void init() { beginne(QDateTime(QDate(1997, 3, 5), QTime(9, 7))); }
    void cleanup()
    {
        fenster.reset();
        beende(AlleAntwortenGebraucht);
    }

    void ordnenUndZeilenumbrueche()
    {
        starte();
        tippe(QStringLiteral("b"));
        QTest::keyClick(text(), Qt::Key_Return);
        tippe(QStringLiteral("A"));
        QTest::keyClick(text(), Qt::Key_Return);
        tippe(QStringLiteral("c"));
        text()->selectAll();
        befehl("PulOrdnen");
        QCOMPARE(text()->toPlainText(), QStringLiteral("A\nb\nc"));

        text()->setPlainText(QStringLiteral("eins\n zwei"));
        fenster->Ansicht().setzeGeaendert(false);
        text()->selectAll();
        befehl("mnuMarkCRdel");
        QCOMPARE(text()->toPlainText(), QStringLiteral("eins zwei"));
        QVERIFY(fenster->Ansicht().geaendert());
        QCOMPARE(ungesichert(), QStringLiteral("*"));
    }

    void datumUndUhrzeitEinfuegen()
    {
        starte();
        tippe(QStringLiteral("am XX um "));
        markiere(3, 5);
        befehl("mnuDateEinfg");
        QCOMPARE(text()->toPlainText(), QStringLiteral("am 05.03.1997  um "));
        QCOMPARE(text()->textCursor().position(), 14);
        QTextCursor c = text()->textCursor();
        c.movePosition(QTextCursor::End);
        text()->setTextCursor(c);
        befehl("mnuUhrEinfg");
        QCOMPARE(text()->toPlainText(), QStringLiteral("am 05.03.1997  um 09:07 "));
        QCOMPARE(ungesichert(), QStringLiteral("*"));
    }

    void rueckgaengigTauschtMitDemGeladenen()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970305.TXT"), "geladen");
        starte();
        befehl("mnuUndo");
        QCOMPARE(text()->toPlainText(), QStringLiteral("geladen"));
        QVERIFY(!fenster->Ansicht().geaendert());
        QCOMPARE(ungesichert(), QString());

        QTextCursor c = text()->textCursor();
        c.movePosition(QTextCursor::End);
        text()->setTextCursor(c);
        tippe(QStringLiteral(" und getippt"));
        befehl("mnuUndo");
        QCOMPARE(text()->toPlainText(), QStringLiteral("geladen"));
        QVERIFY(fenster->Ansicht().geaendert());
        QCOMPARE(ungesichert(), QStringLiteral("*"));
        befehl("mnuUndo");
        QCOMPARE(text()->toPlainText(), QStringLiteral("geladen und getippt"));
        QVERIFY(fenster->Ansicht().geaendert());
    }

    void autosaveNachEinerMinuteDannAlleDrei()
    {
        SchreibeIni(QString(), QString(), QStringLiteral("Autosave"), QStringLiteral("3"));
        starte();
        tippe(QStringLiteral("eins"));
        const QString datei = QStringLiteral("1997/19970305.TXT");
        QVERIFY(!umgebung->gibtEs(datei));
        auto minute = [this] {
            umgebung->uhr().vorruecken(60000);
            fenster->ZeitAutosave_Timer();
        };
        minute();
        QCOMPARE(umgebung->leseDatei(datei), QByteArray("eins"));
        QCOMPARE(ungesichert(), QString());
        tippe(QStringLiteral(" zwei"));
        minute();
        minute();
        QCOMPARE(umgebung->leseDatei(datei), QByteArray("eins"));
        minute();
        QCOMPARE(umgebung->leseDatei(datei), QByteArray("eins zwei"));
        QVERIFY(fenster->findChild<QTimer*>(QStringLiteral("ZeitAutosave"))->isActive());
    }

    void autosaveNullSichertEinmalUndSchaltetAb()
    {
        SchreibeIni(QString(), QString(), QStringLiteral("Autosave"), QStringLiteral("0"));
        starte();
        tippe(QStringLiteral("x"));
        fenster->ZeitAutosave_Timer();
        QVERIFY(umgebung->gibtEs(QStringLiteral("1997/19970305.TXT")));
        QVERIFY(!fenster->findChild<QTimer*>(QStringLiteral("ZeitAutosave"))->isActive());
    }

    void gesperrterTagBleibtUnveraendert()
    {
        // Ein Ordner an Stelle der Tagesdatei: der Tag lässt sich nicht lesen.
        QVERIFY(QDir().mkpath(umgebung->pfad(QStringLiteral("1997/19970305.TXT"))));
        starte();
        QVERIFY(text()->isReadOnly());
        QCOMPARE(umgebung->dialoge().aufrufe().size(), 1);   // "Tag nicht lesbar"
        umgebung->dialoge().leere();
        QApplication::clipboard()->setText(QStringLiteral("X"));
        for (const char* n : {"mnuDateEinfg", "mnuUhrEinfg", "mnuZAeinfg", "PulAusschneiden", "mnuUndo"})
            befehl(n);
        QCOMPARE(text()->toPlainText(), QString());
        QVERIFY(!fenster->Ansicht().geaendert());
    }

    void tabWirdGeschluckt()
    {
        starte();
        tippe(QStringLiteral("a"));
        QTest::keyClick(text(), Qt::Key_Tab);
        QTest::keyClick(text(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(text()->toPlainText(), QStringLiteral("a"));
        QVERIFY(text()->hasFocus());
    }

    void zwischenablage()
    {
        starte();
        tippe(QStringLiteral("abc def"));
        markiere(0, 4);
        befehl("PulAusschneiden");
        QCOMPARE(text()->toPlainText(), QStringLiteral("def"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc "));
        befehl("mnuZAeinfg");
        QCOMPARE(text()->toPlainText(), QStringLiteral("abc def"));
        // Ausschneiden einer leeren Markierung über den Knopf: leere Ablage, Tag gilt als geändert.
        umgebung->uhr().vorruecken(60000);
        fenster->ZeitAutosave_Timer();
        QVERIFY(!fenster->Ansicht().geaendert());
        fenster->Befehle().knopf(QStringLiteral("Ausschneiden"))->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString());
        QCOMPARE(text()->toPlainText(), QStringLiteral("abc def"));
        QVERIFY(fenster->Ansicht().geaendert());
        befehl("PulAllesMarkieren");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc def"));
    }

    void bearbeitenMenueGibtNachMarkierungFrei()
    {
        starte();
        tippe(QStringLiteral("abc"));
        QMenu* menue = fenster->Menue(QStringLiteral("PulBearbeiten"));
        emit menue->aboutToShow();
        QVERIFY(!aktion("PulKopieren")->isEnabled());
        QVERIFY(!aktion("PulOrdnen")->isEnabled());
        QVERIFY(aktion("PulAllesMarkieren")->isEnabled());
        QVERIFY(!aktion("mnuMarkPrint")->isEnabled());   // ohne Markierung nichts zu drucken
        emit menue->aboutToHide();
        QVERIFY(aktion("PulKopieren")->isEnabled());
        markiere(0, 1);
        emit menue->aboutToShow();
        QVERIFY(aktion("PulKopieren")->isEnabled());
        QVERIFY(aktion("mnuMarkCRdel")->isEnabled());
        QVERIFY(aktion("mnuMarkPrint")->isEnabled());
    }

    void kennwortschutzImNurLesenGesperrt()
    {
        starte();
        sitzung().tagebuch.nurLesen = true;
        emit fenster->Menue(QStringLiteral("PulDatei"))->aboutToShow();
        QVERIFY(!aktion("PulKennwortschutz")->isEnabled());
    }

    void oeffnenWaehltUndAbbrechenBehaelt()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "Arbeit\r\n");
        starte();
        fenster->SetzeDatumText(QStringLiteral("12.05.1997"));
        imOeffnenDialog([](OeffnenDialog* d) {
            QCOMPARE(d->TxtName->text(), QStringLiteral("Txt"));
            d->TxtName->setText(QStringLiteral("abc"));
            d->BefAbbrechen->click();
        });
        befehl("PulLaden");
        QCOMPARE(sitzung().tagebuch.name, QStringLiteral("Txt"));
        QCOMPARE(datum(), QStringLiteral("12.05.1997"));

        imOeffnenDialog([](OeffnenDialog* d) {
            d->TxtName->setText(QStringLiteral("ABC"));
            d->optStartAt[1]->click();
            d->BefOk->click();
        });
        befehl("PulLaden");
        QCOMPARE(sitzung().tagebuch.name, QStringLiteral("Abc"));
        QCOMPARE(datum(), QStringLiteral("12.05.1997"));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Arbeit"));
    }

    void zuletztTxtAbcTxt()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "Arbeit\r\n");
        starte();
        oeffne(QStringLiteral("Abc"));
        oeffne(QStringLiteral("Txt"));
        QCOMPARE(zuletzt(), (QStringList{"&1 Tagebuch - Txt", "&2 Arbeit - Abc", "(verborgen)", "(verborgen)"}));
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("MnuZuletzt1")), QStringLiteral("&2 Arbeit - Abc"));
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("MnuZuletzt2")), QStringLiteral("&3"));
        // Ein Eintrag öffnet sein Karnelio am gezeigten Tag.
        aktion("mnuZuletzt_1")->trigger();
        QCOMPARE(sitzung().tagebuch.name, QStringLiteral("Abc"));
    }

    void zuletztFuenfVerdraengenDasErsteUndBleibenNachNeustart()
    {
        starte();
        for (const char* n : {"Bbb", "Ccc", "Ddd", "Eee"}) {
            umgebung->schreibeDatei(QStringLiteral("Info.") + QLatin1String(n), QByteArray(n) + "\r\n");
            oeffne(QString::fromLatin1(n));
        }
        const QStringList erwartet{"&1 Eee - Eee", "&2 Ddd - Ddd", "&3 Ccc - Ccc", "&4 Bbb - Bbb"};
        QCOMPARE(zuletzt(), erwartet);
        fenster.reset();
        SetzeSitzungZurueck();
        starte();   // öffnet wieder Txt
        QCOMPARE(zuletzt(), (QStringList{"&1 Tagebuch - Txt", "&2 Eee - Eee", "&3 Ddd - Ddd", "&4 Ccc - Ccc"}));
    }

    // Eine lange Beschreibung darf den Namen nicht aus dem gespeicherten Eintrag schieben.
    void zuletztLangeBeschreibung()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), QByteArray(300, 'x') + "\r\n");
        starte();
        oeffne(QStringLiteral("Abc"));
        fenster.reset();
        SetzeSitzungZurueck();
        starte();
        QVERIFY(zuletzt().at(1).endsWith(QStringLiteral(" - Abc")));
        aktion("mnuZuletzt_1")->trigger();
        QCOMPARE(sitzung().tagebuch.name, QStringLiteral("Abc"));
    }

    // Das Menü zeigt eine gekürzte Beschreibung mit "&" als Zeichen; der gespeicherte Eintrag
    // bleibt ganz, und nach "Beschreiben..." steht die neue Beschreibung im Menü.
    void zuletztAnzeigeUndNeueBeschreibung()
    {
        const QByteArray lang = "Dokumente & " + QByteArray(126, 'x');
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), lang + "\r\n");
        starte();
        oeffne(QStringLiteral("Abc"));
        QCOMPARE(zuletzt().at(0), QStringLiteral("&1 Dokumente && ") + QString(47, QLatin1Char('x')) + QChar(0x2026)
                                      + QStringLiteral(" - Abc"));
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("MnuZuletzt0")),
                 QStringLiteral("&1 ") + QString::fromLatin1(lang) + QStringLiteral(" - Abc"));
        umgebung->dialoge().antworteEingabe(QStringLiteral("Kurz"));
        aktion("PulBeschreiben")->trigger();
        QCOMPARE(zuletzt().at(0), QStringLiteral("&1 Kurz - Abc"));
        oeffne(QStringLiteral("Txt"));
        aktion("mnuZuletzt_1")->trigger();
        QCOMPARE(sitzung().tagebuch.name, QStringLiteral("Abc"));
    }

    void zuletztOhneInfoDateiMeldet()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "Arbeit\r\n");
        starte();
        oeffne(QStringLiteral("Abc"));
        oeffne(QStringLiteral("Txt"));
        QVERIFY(QFile::remove(umgebung->pfad(QStringLiteral("Info.Abc"))));
        aktion("mnuZuletzt_1")->trigger();
        QCOMPARE(sitzung().tagebuch.name, QStringLiteral("Txt"));
        const Aufruf a = umgebung->dialoge().aufrufe().constLast();
        QCOMPARE(a.titel, QStringLiteral("Karnelio nicht gefunden"));
        QCOMPARE(a.text, QStringLiteral("Kann das zuletzt benutzte Karnelio »Abc« nicht finden."));
        QCOMPARE(a.symbol, Symbol::Ausruf);
        QCOMPARE(umgebung->dialoge().toene().constLast(), Piepton::Stopp);
    }

    void doppelklick_data()
    {
        QTest::addColumn<QString>("tagestext");
        QTest::addColumn<int>("stelle");
        QTest::addColumn<bool>("infoAbc");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Hypersprung") << "siehe {Abc} dort" << 8 << true << "Abc" << "05.03.1997" << "";
        QTest::newRow("Hypersprung ohne Info-Datei") << "siehe {Abc} dort" << 8 << false << "Txt" << "05.03.1997"
                                                    << "Kann das per Hypersprung angewählte Karnelio »ABC« nicht finden.";
        QTest::newRow("Hypersprung mit Schrägstrich") << "siehe {a/b} dort" << 8 << true << "Txt" << "05.03.1997"
                                                     << "Kann das per Hypersprung angewählte Karnelio »A/B« nicht finden.";
        QTest::newRow("Datum") << "am 12.05.1997 war" << 6 << false << "Txt" << "12.05.1997" << "";
        QTest::newRow("gewöhnliches Wort") << "ein Haus" << 5 << false << "Txt" << "05.03.1997" << "";
    }
    void doppelklick()
    {
        QFETCH(QString, tagestext);
        QFETCH(int, stelle);
        QFETCH(bool, infoAbc);
        QFETCH(QString, name);
        QFETCH(QString, datum);
        QFETCH(QString, meldung);
        if (infoAbc)
            umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "Arbeit\r\n");
        umgebung->schreibeDatei(QStringLiteral("1997/19970305.TXT"), tagestext.toUtf8());
        starte();
        // Ein gewöhnliches Wort öffnet die Lesezeichen.
        bool lesezeichen = false;
        const bool gewoehnlich = QByteArray(QTest::currentDataTag()) == "gewöhnliches Wort";
        if (gewoehnlich)
            BedieneModal(QStringLiteral("Lesezeichen"), [&](QWidget* d) {
                lesezeichen = true;
                d->close();
            });
        doppelklickAuf(stelle);
        QCOMPARE(lesezeichen, gewoehnlich);
        QCOMPARE(sitzung().tagebuch.name, name);
        QCOMPARE(this->datum(), datum);
        const QList<Aufruf>& aufrufe = umgebung->dialoge().aufrufe();
        if (meldung.isEmpty()) {
            QVERIFY(aufrufe.isEmpty());
        } else {
            QCOMPARE(aufrufe.size(), 1);
            QCOMPARE(aufrufe.first().titel, QStringLiteral("Karnelio Hypersprung"));
            QCOMPARE(aufrufe.first().text, meldung);
        }
    }

    void infoFenster()
    {
        SchreibeIni(QString(), QString(), QStringLiteral("Stat_StartFirst"), QStringLiteral("01.01.1997"));
        SchreibeIni(QString(), QString(), QStringLiteral("Stat_Starts"), QStringLiteral("12"));
        SchreibeIni(QString(), QString(), QStringLiteral("Stat_RunMinutes"), QStringLiteral("150"));
        starte();
        QString nutzung, bibliotheken;
        BedieneModal(QStringLiteral("Info"), [&](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            QVERIFY(d);
            nutzung = d->findChild<QLabel*>(QStringLiteral("BezNutzung"))->text();
            bibliotheken = d->findChild<QLabel*>(QStringLiteral("BezBibliotheken"))->text();
            d->findChild<QPushButton*>(QStringLiteral("BefOk"))->click();
        });
        befehl("PulInfo");
        QVERIFY2(nutzung.startsWith(QStringLiteral("Seit dem 01.01.1997 wurde das Programm auf diesem Rechner "
                                                   "1")),
                 qPrintable(nutzung));
        QVERIFY2(nutzung.contains(QStringLiteral(" mal gestartet und lief dabei insgesamt 2,5 Stunden.")),
                 qPrintable(nutzung));
        QVERIFY(bibliotheken.startsWith(QStringLiteral("Qt 6.")));
        QVERIFY(bibliotheken.contains(QStringLiteral("libsodium 1.")));
    }

    void zufallstage()
    {
        starte();
        QVERIFY(!aktion("mnuMakeRnd")->isVisible());
        fenster.reset();
        SetzeSitzungZurueck();
        SchreibeIni(QString(), QStringLiteral("Allgemein"), QStringLiteral("NurIch"), QStringLiteral("Ja"));
        umgebung->schreibeDatei(QStringLiteral("1997/19970101.TXT"), "erster");
        starte();
        QVERIFY(aktion("mnuMakeRnd")->isVisible());
        umgebung->dialoge().antworteEingabe(QStringLiteral("3"));
        befehl("mnuMakeRnd");
        QStringList neu = QDir(umgebung->pfad(QStringLiteral("1997"))).entryList(QDir::Files, QDir::Name);
        neu.removeAll(QStringLiteral("19970101.TXT"));
        QCOMPARE(neu.size(), 3);
        for (const QString& d : neu) {
            QVERIFY2(d >= QStringLiteral("19970102.TXT") && d <= QStringLiteral("19970305.TXT"), qPrintable(d));
            const QString soll = d.mid(6, 2) + QLatin1Char('.') + d.mid(4, 2) + QLatin1Char('.') + d.left(4);
            QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/") + d), soll.toLatin1());
        }
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970101.TXT")), QByteArray("erster"));
    }

    // Jedes Tastenkürzel eines gebauten Befehls, über das aktive Fenster gedrückt.
    void tastenkuerzel_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("tagestext");
        QTest::addColumn<int>("anfang");
        QTest::addColumn<int>("ende");
        QTest::addColumn<QString>("soll");       // danach im Textfeld
        QTest::addColumn<QString>("ablage");     // danach in der Zwischenablage (null: egal)
        QTest::addColumn<QString>("sollDatum");  // danach in BezDatum
        const int ctrl = int(Qt::ControlModifier), shift = int(Qt::ShiftModifier), ohne = 0;
        const QString egal;
        QTest::newRow("Strg+D Datum") << int(Qt::Key_D) << ctrl << "am XX" << 3 << 5 << "am 05.03.1997 " << egal << "05.03.1997";
        QTest::newRow("Strg+U Uhrzeit") << int(Qt::Key_U) << ctrl << "um " << 3 << 3 << "um 09:07 " << egal << "05.03.1997";
        QTest::newRow("Strg+A alles kopieren") << int(Qt::Key_A) << ctrl << "eins\nzwei" << 0 << 0 << "eins\nzwei" << "eins\nzwei" << "05.03.1997";
        QTest::newRow("Strg+C kopieren") << int(Qt::Key_C) << ctrl << "eins zwei" << 5 << 9 << "eins zwei" << "zwei" << "05.03.1997";
        QTest::newRow("Strg+X ausschneiden") << int(Qt::Key_X) << ctrl << "eins zwei" << 4 << 9 << "eins" << " zwei" << "05.03.1997";
        QTest::newRow("Strg+V einfügen") << int(Qt::Key_V) << ctrl << "ab" << 1 << 1 << "aABLAGEb" << "ABLAGE" << "05.03.1997";
        QTest::newRow("Strg+Z rückgängig") << int(Qt::Key_Z) << ctrl << "getippt" << 0 << 0 << "geladen" << egal << "05.03.1997";
        QTest::newRow("F8 Tag vor") << int(Qt::Key_F8) << ohne << "" << 0 << 0 << "" << egal << "06.03.1997";
        QTest::newRow("F7 Tag zurück") << int(Qt::Key_F7) << ohne << "" << 0 << 0 << "" << egal << "04.03.1997";
        QTest::newRow("Strg+F8 Woche vor") << int(Qt::Key_F8) << ctrl << "" << 0 << 0 << "" << egal << "12.03.1997";
        QTest::newRow("Strg+F7 Woche zurück") << int(Qt::Key_F7) << ctrl << "" << 0 << 0 << "" << egal << "26.02.1997";
        QTest::newRow("Umschalt+F8 Jahr vor") << int(Qt::Key_F8) << shift << "" << 0 << 0 << "" << egal << "05.03.1998";
        QTest::newRow("Umschalt+F7 Jahr zurück") << int(Qt::Key_F7) << shift << "" << 0 << 0 << "" << egal << "05.03.1996";
        QTest::newRow("F5 voriger Eintrag") << int(Qt::Key_F5) << ohne << "" << 0 << 0 << "erster" << egal << "01.01.1997";
        QTest::newRow("F6 nächster Eintrag") << int(Qt::Key_F6) << ohne << "" << 0 << 0 << "letzter" << egal << "01.06.1997";
        QTest::newRow("Strg+F6 letzter Eintrag") << int(Qt::Key_F6) << ctrl << "" << 0 << 0 << "letzter" << egal << "01.06.1997";
    }
    void tastenkuerzel()
    {
        QFETCH(int, taste);
        QFETCH(int, mod);
        QFETCH(QString, tagestext);
        QFETCH(int, anfang);
        QFETCH(int, ende);
        QFETCH(QString, soll);
        QFETCH(QString, ablage);
        QFETCH(QString, sollDatum);
        umgebung->schreibeDatei(QStringLiteral("1997/19970101.TXT"), "erster");
        umgebung->schreibeDatei(QStringLiteral("1997/19970601.TXT"), "letzter");
        umgebung->schreibeDatei(QStringLiteral("1997/19970305.TXT"), "geladen");
        starte();
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        if (!tagestext.isEmpty())
            text()->setPlainText(tagestext);
        else
            text()->clear();
        fenster->Ansicht().setzeGeaendert(!tagestext.isEmpty());
        markiere(anfang, ende);
        QApplication::clipboard()->setText(QStringLiteral("ABLAGE"));
        QTest::keyClick(text(), Qt::Key(taste), Qt::KeyboardModifiers(mod));
        QCOMPARE(datum(), sollDatum);
        QCOMPARE(text()->toPlainText(), soll);
        if (!ablage.isNull())
            QCOMPARE(QApplication::clipboard()->text(), ablage);
        fenster->Ansicht().setzeGeaendert(false);   // nichts mehr sichern
    }

    void tastenkuerzelMitFenstern()
    {
        starte();
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        // Strg+L: "Karnelio öffnen"
        bool offen = false;
        imOeffnenDialog([&](OeffnenDialog* d) {
            offen = true;
            d->BefAbbrechen->click();
        });
        QTest::keyClick(text(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(offen);
        // Strg+I: Tagesinformationen; eine Markierung darin kommt in den Tagestext.
        QString titel;
        BedieneModal(QStringLiteral("Tagesinfos"), [&](QWidget* d) {
            titel = d->windowTitle();
            auto* feld = d->findChild<QPlainTextEdit*>(QStringLiteral("text"));
            QTextCursor c = feld->textCursor();
            c.setPosition(0);
            c.setPosition(3, QTextCursor::KeepAnchor);
            feld->setTextCursor(c);
            d->close();
        });
        aktiviere();
        QTest::keyClick(text(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(titel, QStringLiteral("Tagesinformationen zum 05.03.1997"));
        QCOMPARE(text()->toPlainText().size(), 3);
        // Strg+G: "Gehe zu" fragt nach dem Datum.
        umgebung->dialoge().antworteEingabe(QStringLiteral("24.12.1997"));
        fenster->Ansicht().setzeGeaendert(false);
        aktiviere();
        QTest::keyClick(text(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(datum(), QStringLiteral("24.12.1997"));
        // F12: Beenden
        int beendet = -1;
        fenster->beenden = [&](int code) { beendet = code; };
        aktiviere();
        QTest::keyClick(text(), Qt::Key_F12);
        QCOMPARE(beendet, 0);
    }

    void werkzeugleisteSichtbarUndGebauteKnoepfeFrei()
    {
        starte();
        auto* leiste = fenster->findChild<QToolBar*>(QStringLiteral("Toolbar"));
        QVERIFY(leiste && leiste->isVisible());
        for (const char* k : {"Ende", "Laden", "Ausschneiden", "Kopieren", "Einfügen", "Suchen", "Drucken"})
            QVERIFY2(fenster->Befehle().knopf(QString::fromUtf8(k))->isEnabled(), k);
    }
};

QTEST_MAIN(TstMainBefehle)
#include "tst_main_befehle.moc"

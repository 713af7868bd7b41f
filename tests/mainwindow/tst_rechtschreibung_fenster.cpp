// Die Rechtschreibprüfung im Hauptfenster: rote Wellen nur unter falschen Wörtern, das
// Kontextmenü (Vorschlag, Aufnehmen, Ignorieren), der Schalter im Bearbeiten-Menü, Nur-Lesen und
// der Fall ohne Wörterbuch. Die Marken ändern den Tag nie.
#include "basis/Ini.h"
#include "config/Sitzung.h"
#include "mainwindow/Main.h"
#include "mainwindow/Rechtschreibmarker.h"
#include "testhilfe/Testfall.h"
#include "testhilfe/Testumgebung.h"
#include "tools/Rechtschreibung.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QtTest/QTest>

using namespace Karnelio;

class TstRechtschreibungFenster : public Testfall {
    Q_OBJECT
    std::unique_ptr<Main> fenster;
    const QString Satz = QStringLiteral("Heute war der Kalendar voll.");

    void starte(bool wartend = true)
    {
        fenster = std::make_unique<Main>();
        fenster->beenden = [](int) {};
        fenster->resize(1000, 700);
        fenster->show();
        QTRY_VERIFY(text()->isEnabled());
        if (wartend)
            QTRY_VERIFY_WITH_TIMEOUT(pruefung()->bereit(), 60000);
    }
    void neustart()
    {
        fenster.reset();
        starte();
    }
    QPlainTextEdit* text() const { return fenster->findChild<QPlainTextEdit*>(QStringLiteral("text")); }
    Rechtschreibung* pruefung() const { return fenster->findChild<Rechtschreibung*>(QStringLiteral("Rechtschreibung")); }
    Rechtschreibmarker* marker() const { return text()->findChild<Rechtschreibmarker*>(QStringLiteral("Rechtschreibmarker")); }
    QString ungesichert() const
    {
        return fenster->statusBar()->findChild<QLabel*>(QStringLiteral("Unsaved"))->text();
    }
    QAction* schalter() const { return fenster->findChild<QAction*>(QStringLiteral("mnuRechtschreibung")); }
    // Öffnet das Kontextmenü über dem Wort an Stelle position.
    QMenu* menueBei(int position)
    {
        QTextCursor c(text()->document());
        c.setPosition(position);
        const QPoint stelle = text()->cursorRect(c).center() + QPoint(2, 0);
        emit text()->customContextMenuRequested(stelle);
        QMenu* m = nullptr;
        for (QMenu* k : text()->findChildren<QMenu*>(QStringLiteral("Textmenue")))
            if (k->isVisible())
                m = k;
        return m;
    }
    QAction* eintrag(QMenu* m, const QString& name) const
    {
        for (QAction* a : m->actions())
            if (a->objectName() == name || a->text() == name)
                return a;
        return nullptr;
    }

private slots:
    void init()
    {
        beginne();
        if (!DeutschesWoerterbuch().gefunden())
            QSKIP("Das deutsche Wörterbuch (hunspell-de-de) fehlt.");
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), Satz.toLatin1());
    }
    void cleanup()
    {
        fenster.reset();
        qunsetenv("KARNELIO_WOERTERBUCH");
        beende(KeineUnerwarteteMeldung);
    }

    // Laden markiert nur "Kalendar" und ändert nichts; der Vorschlag "Kalender" ist eine
    // Änderung des Tages.
    void vorschlagErsetzt()
    {
        starte();
        QCOMPARE(marker()->markierteWoerter(), QStringList{"Kalendar"});
        QCOMPARE(ungesichert(), QString());
        QVERIFY(!fenster->Ansicht().geaendert());
        QCOMPARE(text()->textCursor().position(), 0);

        QMenu* m = menueBei(int(Satz.indexOf(QStringLiteral("Kalendar"))) + 3);
        QVERIFY(m);
        QStringList namen;
        for (QAction* a : m->actions())
            namen << a->objectName();
        const int vorschlaege = int(namen.filter(QStringLiteral("Vorschlag_")).size());
        QVERIFY(vorschlaege >= 1 && vorschlaege <= 8);
        QCOMPARE(namen.indexOf(QStringLiteral("WortAufnehmen")), vorschlaege + 1);
        QCOMPARE(namen.indexOf(QStringLiteral("WortIgnorieren")), vorschlaege + 2);
        QVERIFY(m->actions().size() > vorschlaege + 4);   // dahinter die Einträge des Textfelds
        QAction* kalender = eintrag(m, QStringLiteral("Kalender"));
        QVERIFY(kalender);
        kalender->trigger();
        m->close();
        QCOMPARE(text()->toPlainText(), QStringLiteral("Heute war der Kalender voll."));
        QCOMPARE(ungesichert(), QStringLiteral("*"));
        QVERIFY(marker()->markierteWoerter().isEmpty());
        // Über einem richtigen Wort nur die Einträge des Textfelds.
        m = menueBei(2);
        QVERIFY(m);
        QVERIFY(!eintrag(m, QStringLiteral("WortAufnehmen")));
        m->close();
    }

    // Aufgenommen bleibt das Wort über den Neustart richtig; Ignorieren gilt nur für den Lauf.
    // Beides ändert den Tag nicht. Nur-Lesen: aufgenommen für den Lauf, geschrieben wird nichts.
    void aufnehmenUndIgnorieren_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<bool>("nurLesen");
        QTest::addColumn<bool>("nachNeustart");
        QTest::newRow("aufnehmen") << "WortAufnehmen" << false << true;
        QTest::newRow("ignorieren") << "WortIgnorieren" << false << false;
        QTest::newRow("aufnehmen, nur lesen") << "WortAufnehmen" << true << false;
    }
    void aufnehmenUndIgnorieren()
    {
        QFETCH(QString, befehl);
        QFETCH(bool, nurLesen);
        QFETCH(bool, nachNeustart);
        starte();
        sitzung().tagebuch.nurLesen = nurLesen;
        const QString vorher = ungesichert();
        QMenu* m = menueBei(int(Satz.indexOf(QStringLiteral("Kalendar"))) + 1);
        QVERIFY(m);
        eintrag(m, befehl)->trigger();
        m->close();
        QVERIFY(marker()->markierteWoerter().isEmpty());
        QCOMPARE(ungesichert(), vorher);
        QVERIFY(!ungesichert().contains(QLatin1Char('*')));
        QVERIFY(!fenster->Ansicht().geaendert());
        QCOMPARE(text()->toPlainText(), Satz);
        QCOMPARE(QFileInfo::exists(EigeneWoerterDatei()), nachNeustart);

        neustart();
        QCOMPARE(marker()->markierteWoerter(), nachNeustart ? QStringList() : QStringList{"Kalendar"});
    }

    // Ausgeschaltet: keine Marken, gespeichert 0, auch nach dem Neustart; wieder an: Marken.
    void schalterImMenue()
    {
        starte();
        QVERIFY(schalter()->isCheckable());
        QVERIFY(schalter()->isChecked());
        QVERIFY(schalter()->isEnabled());
        schalter()->trigger();
        QVERIFY(!schalter()->isChecked());
        QVERIFY(marker()->markierteWoerter().isEmpty());
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("Rechtschreibung")), QStringLiteral("0"));
        QVERIFY(!fenster->Ansicht().geaendert());
        neustart();
        QVERIFY(!schalter()->isChecked());
        QVERIFY(marker()->markierteWoerter().isEmpty());
        QMenu* m = menueBei(int(Satz.indexOf(QStringLiteral("Kalendar"))) + 1);
        QVERIFY(!eintrag(m, QStringLiteral("WortAufnehmen")));
        m->close();
        schalter()->trigger();
        QCOMPARE(marker()->markierteWoerter(), QStringList{"Kalendar"});
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("Rechtschreibung")), QStringLiteral("1"));
        QCOMPARE(ungesichert(), QString());
    }

    // Tippen prüft den geänderten Absatz neu; die Marken der anderen bleiben.
    void tippenPrueftNeu()
    {
        starte();
        QTextCursor c = text()->textCursor();
        c.movePosition(QTextCursor::End);
        text()->setTextCursor(c);
        QTest::keyClick(text(), Qt::Key_Return);
        QTest::keyClicks(text(), "Das Fahrad ist neu. ");
        QCOMPARE(marker()->markierteWoerter(), (QStringList{"Kalendar", "Fahrad"}));
        QCOMPARE(ungesichert(), QStringLiteral("*"));
    }

    // Ohne Wörterbuch: der Schalter ist gesperrt und nennt das Paket; keine Marken.
    void ohneWoerterbuch()
    {
        qputenv("KARNELIO_WOERTERBUCH", umgebung->programmordner().toUtf8());
        starte(false);
        QVERIFY(!schalter()->isEnabled());
        QVERIFY2(schalter()->toolTip().contains(QStringLiteral("hunspell-de-de")), qPrintable(schalter()->toolTip()));
        QVERIFY(marker()->markierteWoerter().isEmpty());
        QMenu* m = menueBei(3);
        QVERIFY(m);
        QVERIFY(!eintrag(m, QStringLiteral("WortAufnehmen")));
        m->close();
    }
};

QTEST_MAIN(TstRechtschreibungFenster)
#include "tst_rechtschreibung_fenster.moc"

// Der Tagestext in der Textverarbeitung, am Hauptfenster: Senden, Zurückholen, Beschriftungen,
// Start, Ende und die Fehlerfälle. Die Textverarbeitung ist eine geskriptete Fernsteuerung mit
// einem Dokument, das auf die Tasten wie eine echte antwortet.
#include "basis/Ini.h"
#include "config/Textverarbeitung.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "testhilfe/KleinePlatte.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QtTest/QTest>
#include <functional>

using namespace Karnelio;

namespace {

struct Ersatz : Fernsteuerung {
    QString hindernisText;
    QString startfehler;
    bool fenster = false;
    bool aktiv = true;          // false: ein anderes Fenster ist vorn
    bool kopiertNichts = false; // Kopieren erreicht die Ablage nicht
    QStringList starts;
    QList<QStringList> gesendet;
    QString dokument;
    std::function<void()> beimKopieren;   // was der Benutzer tut, während zurückgeholt wird

    QString hindernis() override { return hindernisText; }
    bool fensterDa() override { return fenster; }
    QString starte(const QString& befehlszeile, qint64& task) override
    {
        starts << befehlszeile;
        if (!startfehler.isEmpty())
            return startfehler;
        fenster = true;
        task = 4711;
        return {};
    }
    QString aktiviere() override { return {}; }
    bool istAktiv() override { return aktiv; }
    QString sende(const QStringList& tasten) override
    {
        gesendet << tasten;
        if (tasten.contains(QStringLiteral("ctrl+x")))
            dokument.clear();
        if (tasten.contains(QStringLiteral("ctrl+v")))
            dokument = QApplication::clipboard()->text();
        if (tasten.contains(QStringLiteral("ctrl+c")) && beimKopieren)
            beimKopieren();
        if (tasten.contains(QStringLiteral("ctrl+c")) && !kopiertNichts)
            QApplication::clipboard()->setText(dokument);
        return {};
    }
    void warte(int) override { QCoreApplication::processEvents(); }
    void holeNachVorn(quint64) override {}
};

const QList<QStringList> Sendefolgen = {{"Escape", "ctrl+a"}, {"ctrl+x"}, {"ctrl+v"}, {"F7"}};
const QList<QStringList> Holfolgen = {{"Escape", "ctrl+a"}, {"ctrl+c"}};
const QString Titel = QStringLiteral("Karnelio, Textverarbeitung");

} // namespace

class TstTextverarbeitungFenster : public Testfall {
    Q_OBJECT
    std::unique_ptr<Main> fenster;
    Ersatz* tv = nullptr;

    SkriptDialoge& dlg() { return umgebung->dialoge(); }
    void starte(bool mitSteuerung = true)
    {
        if (!umgebung->gibtEs(QStringLiteral("Info.Txt")))
            umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Tagebuch\r\n");
        fenster = std::make_unique<Main>();
        fenster->beenden = [](int) {};
        if (mitSteuerung) {
            auto e = std::make_unique<Ersatz>();
            tv = e.get();
            fenster->SetzeFernsteuerung(std::move(e));
        }
        fenster->show();
        QTRY_VERIFY(text()->isEnabled());
    }
    QPlainTextEdit* text() const { return Teil<QPlainTextEdit>(fenster.get(), QStringLiteral("text")); }
    QString ungesichert() const { return Teil<QLabel>(fenster->statusBar(), QStringLiteral("Unsaved"))->text(); }
    QAction* eintrag() const { return fenster->Befehle().aktion(QStringLiteral("PulOleTxt2Word")); }
    QAction* knopf() const { return fenster->Befehle().knopf(QStringLiteral("WordABC")); }
    void tippe(const QString& s)
    {
        text()->setFocus();
        QTest::keyClicks(text(), s);
    }
    // Die letzte Meldung: Titel und Text.
    QString letzteMeldung() const
    {
        const auto& a = umgebung->dialoge().aufrufe();
        return a.isEmpty() ? QString() : a.last().titel + QStringLiteral(" | ") + a.last().text;
    }

private slots:
    void init()
    {
        beginne();
        QApplication::clipboard()->clear();
        SchreibeIni(QString(), QStringLiteral("Textverarbeitung"), QStringLiteral("PrgExe"), QStringLiteral("ersatz --neu"));
    }
    void cleanup()
    {
        fenster.reset();
        beende();
    }

    void ohneTextverarbeitungVersteckt()
    {
        // Kein "PrgExe", nichts unter "doc", kein soffice im Suchpfad.
        SchreibeIni(QString(), QStringLiteral("Textverarbeitung"), QStringLiteral("PrgExe"), QString());
        const QByteArray pfad = qgetenv("PATH");
        qputenv("PATH", "/gibt/es/nicht");
        starte();
        qputenv("PATH", pfad);
        QVERIFY(!eintrag()->isEnabled());
        QVERIFY(!knopf()->isVisible());
        // Als leerer Wert zurückgeschrieben.
        QCOMPARE(LeseIni(QString(), QStringLiteral("Textverarbeitung"), QStringLiteral("PrgExe"), QStringLiteral("-")),
                 QString());
    }

    void sendenUndZurueckholen()
    {
        starte();
        QVERIFY(eintrag()->isEnabled());
        QVERIFY(knopf()->isVisible());
        tippe(QStringLiteral("Heute Regen.  "));
        QApplication::clipboard()->setText(QStringLiteral("etwas Fremdes"));
        knopf()->trigger();

        QCOMPARE(tv->starts, QStringList{"ersatz --neu"});
        QCOMPARE(fenster->WordTask, 4711);
        QCOMPARE(tv->gesendet, Sendefolgen);   // ohne "% ~"
        QCOMPARE(tv->dokument, QStringLiteral("Heute Regen.  "));
        QVERIFY(fenster->ImWord);
        QCOMPARE(eintrag()->text(), QStringLiteral("&Text zurückholen von Textverarbeitung..."));
        QVERIFY(knopf()->isChecked());
        QCOMPARE(knopf()->toolTip(), QStringLiteral("Text zurückholen von Textverarbeitung"));
        // Vor dem Senden gesichert; die Kopie ohne Blanks am Ende; die Ablage ist wieder leer.
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Heute Regen."));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("05120000.$$$")), QByteArray("Heute Regen.\r\n"));
        QCOMPARE(QApplication::clipboard()->text(), QString());
        QCOMPARE(ungesichert(), QString());

        // In der Textverarbeitung geändert und zurückgeholt: geändert, nicht gespeichert.
        tv->dokument = QStringLiteral("Heute Regen.\nMorgen Sonne.");
        tv->gesendet.clear();
        eintrag()->trigger();
        QCOMPARE(tv->gesendet, Holfolgen);
        QCOMPARE(tv->starts.size(), 1);
        QCOMPARE(text()->toPlainText(), QStringLiteral("Heute Regen.\nMorgen Sonne."));
        QCOMPARE(ungesichert(), QStringLiteral("*"));
        QVERIFY(!fenster->ImWord);
        QCOMPARE(eintrag()->text(), QStringLiteral("Text übertragen an &Textverarbeitung..."));
        QVERIFY(!knopf()->isChecked());
        QCOMPARE(knopf()->toolTip(), QStringLiteral("Text übertragen an Textverarbeitung"));
        QVERIFY(dlg().aufrufe().isEmpty());

        // Das nächste Senden startet nicht neu; ist sie inzwischen geschlossen, schon.
        tv->gesendet.clear();
        eintrag()->trigger();
        QCOMPARE(tv->starts.size(), 1);
        QCOMPARE(tv->gesendet, Sendefolgen);
        eintrag()->trigger();
        tv->fenster = false;
        eintrag()->trigger();
        QCOMPARE(tv->starts.size(), 2);
    }

    void kopiertNichtsBehaeltTag()
    {
        starte();
        tippe(QStringLiteral("Mein Text"));
        eintrag()->trigger();
        tv->dokument = QStringLiteral("Korrigiert");
        tv->kopiertNichts = true;
        // Was vorher in der Ablage stand, ist nicht der Text der Textverarbeitung.
        QApplication::clipboard()->setText(QStringLiteral("anderswo kopiert"));
        tv->gesendet.clear();
        eintrag()->trigger();
        QCOMPARE(text()->toPlainText(), QStringLiteral("Mein Text"));
        QCOMPARE(ungesichert(), QString());
        QVERIFY(fenster->ImWord);
        QCOMPARE(letzteMeldung(), Titel + QStringLiteral(" | Von der Textverarbeitung kam kein Text in die "
                                                         "Zwischenablage. Der Tag behält seinen Text.\n\nBeim "
                                                         "nächsten Mal versucht Karnelio wieder, den Text zurückzuholen."));
        // Das nächste Mal wird wieder zurückgeholt, nicht gesendet (das schnitte die Korrekturen aus).
        tv->kopiertNichts = false;
        tv->gesendet.clear();
        eintrag()->trigger();
        QCOMPARE(tv->gesendet, Holfolgen);
        QCOMPARE(text()->toPlainText(), QStringLiteral("Korrigiert"));
    }

    void geschlossenBeimZurueckholen()
    {
        starte();
        tippe(QStringLiteral("Mein Text"));
        eintrag()->trigger();
        tv->fenster = false;
        tv->gesendet.clear();
        eintrag()->trigger();
        QVERIFY(tv->gesendet.isEmpty());
        QCOMPARE(text()->toPlainText(), QStringLiteral("Mein Text"));
        QCOMPARE(ungesichert(), QString());
        QVERIFY(!fenster->ImWord);
        QCOMPARE(letzteMeldung(), Titel + QStringLiteral(" | Die Textverarbeitung ist nicht mehr geöffnet; es gibt "
                                                         "keinen Text zurückzuholen.\n\nDer Tag behält seinen Text."));
    }

    void fremdesFensterVornBekommtNichts()
    {
        starte();
        tippe(QStringLiteral("Mein Text"));
        tv->aktiv = false;
        eintrag()->trigger();
        QVERIFY(tv->gesendet.isEmpty());
        QVERIFY(!fenster->ImWord);
        QCOMPARE(letzteMeldung(), Titel + QStringLiteral(" | Das Fenster der Textverarbeitung ist nicht mehr das "
                                                         "aktive Fenster. Karnelio hat abgebrochen, bevor es die "
                                                         "Tasten »AllesMarkieren« gesendet hat.\n\nBitte holen Sie "
                                                         "die Textverarbeitung nach vorn und versuchen Sie es noch einmal."));
    }

    void hindernisseSendenNichts_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("hindernis");
        QTest::addColumn<QString>("startfehler");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("ungültige Folge") << "AllesMarkieren" << "{Esc" << "" << ""
            << "Die Tastenfolge »AllesMarkieren« im Abschnitt »Textverarbeitung« von MERIDAX.INI ist ungültig: "
               "»{Esc« (die Klammer »{« an Stelle 1 wird nicht geschlossen).\n\nKarnelio hat der Textverarbeitung "
               "nichts gesendet.";
        QTest::newRow("kein X11") << "" << "" << "Die Übertragung braucht X11." << "" << "Die Übertragung braucht X11.";
        QTest::newRow("Start misslingt") << "" << "" << "" << "Nicht gefunden." << "Nicht gefunden.";
    }
    void hindernisseSendenNichts()
    {
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(QString, hindernis);
        QFETCH(QString, startfehler);
        QFETCH(QString, meldung);
        if (!schluessel.isEmpty())
            SchreibeIni(QString(), QStringLiteral("Textverarbeitung"), schluessel, wert);
        starte();
        tv->hindernisText = hindernis;
        tv->startfehler = startfehler;
        tippe(QStringLiteral("Mein Text"));
        eintrag()->trigger();
        QVERIFY(tv->gesendet.isEmpty());
        QCOMPARE(tv->starts.size(), startfehler.isEmpty() ? 0 : 1);
        QCOMPARE(fenster->WordTask, 0);
        QVERIFY(!fenster->ImWord);
        QCOMPARE(eintrag()->text(), QStringLiteral("Text übertragen an &Textverarbeitung..."));
        QCOMPARE(letzteMeldung(), Titel + QStringLiteral(" | ") + meldung);
        QCOMPARE(text()->toPlainText(), QStringLiteral("Mein Text"));
    }

    void andererTagGibtUebertragungAuf()
    {
        starte();
        tippe(QStringLiteral("Sonntag"));
        eintrag()->trigger();
        QVERIFY(fenster->ImWord);
        fenster->PulTagVor_Click();
        QVERIFY(!fenster->ImWord);
        QCOMPARE(eintrag()->text(), QStringLiteral("Text übertragen an &Textverarbeitung..."));
        QVERIFY(!knopf()->isChecked());
        tippe(QStringLiteral("Montag"));
        tv->gesendet.clear();
        eintrag()->trigger();
        QCOMPARE(tv->gesendet, Sendefolgen);
        QCOMPARE(tv->dokument, QStringLiteral("Montag"));
    }

    // Bleibt der Benutzer auf dem Tag, weil er sich nicht sichern lässt, ist der Text weiter
    // draußen: der nächste Befehl holt zurück, statt zu senden.
    void ungesichertBleibenHaeltUebertragung()
    {
        KleinePlatte platte(umgebung->programmordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        starte();
        tippe(QStringLiteral("Sonntag"));
        eintrag()->trigger();
        tippe(QString(3000, QLatin1Char('x')));
        platte.fuelle(0);
        dlg().antworte(Antwort::Abbruch);
        fenster->PulTagVor_Click();
        QCOMPARE(fenster->GezeigtesDatum(), QDate(1997, 1, 5));
        QVERIFY(fenster->ImWord);
        QCOMPARE(eintrag()->text(), QStringLiteral("&Text zurückholen von Textverarbeitung..."));
        tv->gesendet.clear();
        eintrag()->trigger();
        QCOMPARE(tv->gesendet, Holfolgen);
    }

    // Während des Zurückholens laufen Ereignisse: ein zweiter Befehl tut nichts, und ein
    // Tageswechsel in der Zeit gibt die Übertragung auf, statt den neuen Tag zu überschreiben.
    void waehrendDesZurueckholens()
    {
        starte();
        tippe(QStringLiteral("Sonntag"));
        eintrag()->trigger();
        tv->dokument = QStringLiteral("Sonntag, korrigiert");
        tv->beimKopieren = [this] {
            tv->beimKopieren = nullptr;
            eintrag()->trigger();
            QCOMPARE(tv->gesendet.size(), 6);   // vier beim Senden, zwei jetzt, keine weiteren
            fenster->PulTagVor_Click();
        };
        eintrag()->trigger();
        QCOMPARE(fenster->GezeigtesDatum(), QDate(1997, 1, 6));
        QCOMPARE(text()->toPlainText(), QString());
        QCOMPARE(ungesichert(), QString());
        QVERIFY(!fenster->ImWord);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Sonntag"));
    }

    void beendenMitTextDraussen_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("Ja holt zurück") << int(Antwort::Ja);
        QTest::newRow("Nein lässt sie in Ruhe") << int(Antwort::Nein);
    }
    void beendenMitTextDraussen()
    {
        QFETCH(int, antwort);
        starte();
        tippe(QStringLiteral("Vorher"));
        eintrag()->trigger();
        tv->dokument = QStringLiteral("Nachher");
        tv->gesendet.clear();
        dlg().antworte(Antwort(antwort));
        fenster->PulBeenden_Click();
        QCOMPARE(dlg().aufrufe().size(), 1);
        const Aufruf& frage = dlg().aufrufe().first();
        QCOMPARE(frage.titel, Titel);
        QCOMPARE(frage.text, QStringLiteral("Der Text vom 05.01.1997 ist noch in der Textverarbeitung.\n\n"
                                            "Soll er vor dem Beenden zurückgeholt werden?"));
        QCOMPARE(frage.knoepfe, Knoepfe::JaNein);
        if (Antwort(antwort) == Antwort::Ja) {
            // Zurückgeholt, gespeichert, dann die Textverarbeitung geleert und geschlossen.
            QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Nachher"));
            QCOMPARE(tv->gesendet, (QList<QStringList>{{"Escape", "ctrl+a"}, {"ctrl+c"}, {"Escape", "ctrl+a"},
                                                       {"ctrl+x"}, {"Escape", "alt+d", "b"}}));
        } else {
            QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Vorher"));
            QVERIFY(tv->gesendet.isEmpty());
            QCOMPARE(tv->dokument, QStringLiteral("Nachher"));
        }
        // Die Kopien verschwinden mit dem Ende.
        QVERIFY(!umgebung->gibtEs(QStringLiteral("05120000.$$$")));
    }
};

QTEST_MAIN(TstTextverarbeitungFenster)
#include "tst_textverarbeitung_fenster.moc"

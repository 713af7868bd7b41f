// Das Hauptfenster, bedient über die Namen seiner Steuerelemente.
#include "app/DialogeQt.h"
#include "basis/Ini.h"
#include "basis/Ordner.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "config/hilfe/Hilfe.h"
#include "config/kennwort/KennwortFenster.h"
#include "config/oeffnen/OeffnenDialog.h"
#include "config/start/Start.h"
#include "config/start/Titel.h"
#include "mainwindow/Main.h"
#include "mainwindow/Sitzungsende.h"
#include "store/Schutz.h"
#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>
#include <csignal>

using namespace Karnelio;

class TstMain : public Testfall {
    Q_OBJECT
    std::unique_ptr<Main> fenster;
    QList<int> beendet;

    // Fenster anlegen, zeigen und warten, bis der Startzeitgeber das Karnelio geöffnet hat.
    void starte()
    {
        fenster = std::make_unique<Main>();
        fenster->beenden = [this](int code) { beendet << code; };
        fenster->resize(1000, 700);
        fenster->show();
        QTRY_VERIFY(text()->isEnabled());
        QCOMPARE(sitzung().tagebuch.name, QStringLiteral("Txt"));
    }
    QPlainTextEdit* text() const { return fenster->findChild<QPlainTextEdit*>(QStringLiteral("text")); }
    QString label(const char* name) const
    {
        auto* l = fenster->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<fehlt>");
    }
    QLabel* feld(const char* schluessel) const
    {
        return fenster->statusBar()->findChild<QLabel*>(QString::fromLatin1(schluessel));
    }
    void knopf(int index)
    {
        auto* b = fenster->findChild<QPushButton*>(QStringLiteral("BefDatumWechsel_%1").arg(index));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void befehl(const char* name)
    {
        auto* a = fenster->findChild<QAction*>(QString::fromUtf8(name));
        QVERIFY2(a, name);
        a->trigger();
    }
    void tippe(const QString& s)
    {
        text()->setFocus();
        const QStringList zeilen = s.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                QTest::keyClick(text(), Qt::Key_Return);
            QTest::keyClicks(text(), zeilen.at(i));
        }
    }
    void gehe(const char* datum) { fenster->SetzeDatumText(QString::fromLatin1(datum)); }
    void beschreibung() { umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n"); }
    // Ein mit "geheim1" geschützter Tag im Karnelio Txt; danach ist die Sitzung wie beim Start.
    void geschuetzterTag(const QString& datei, const QString& text)
    {
        sitzung().tagebuch.name = QStringLiteral("Txt");
        sitzung().tagebuch.schreibkennwort = QStringLiteral("geheim1");
        QVERIFY(SchreibeTag(datei, text).ok);
        SetzeSitzungZurueck();
        VergissKennwortschluessel();
    }

private slots:
    void init()
    {
        beginne();
        beendet.clear();
    }
    void cleanup()
    {
        if (fenster)
            fenster->beenden = [](int) {};
        fenster.reset();
        beende();
    }

    void ersterStartOeffnetTxtAmHeutigenTagUndFragtNachDerBeschreibung()
    {
        umgebung->dialoge().antworteEingabe(std::nullopt);   // Abbrechen: der Vorschlag gilt
        fenster = std::make_unique<Main>();
        fenster->beenden = [this](int code) { beendet << code; };
        // Vor dem Startzeitgeber: Textfeld gesperrt, der heutige Tag steht schon da.
        QVERIFY(!text()->isEnabled());
        QCOMPARE(label("BezDatum"), QStringLiteral("05.01.1997"));
        QCOMPARE(feld("Aktuell")->text(), QStringLiteral("Kein Karnelio geladen"));
        QCOMPARE(feld("Status")->text(), QStringLiteral("Bereit"));
        auto* init = fenster->findChild<QTimer*>(QStringLiteral("zeitInit"));
        QVERIFY(init && init->isActive() && init->isSingleShot());
        QCOMPARE(init->interval(), 100);
        QCOMPARE(fenster->findChild<QTimer*>(QStringLiteral("ZeitTxtInfo"))->interval(), 750);
        QCOMPARE(fenster->findChild<QTimer*>(QStringLiteral("ZeitTextInfo"))->interval(), 10000);
        QCOMPARE(fenster->findChild<QTimer*>(QStringLiteral("ZeitAutosave"))->interval(), 60000);
        fenster->show();
        QTRY_VERIFY(text()->isEnabled());

        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(aufrufe.first().art, Aufruf::Eingabefeld);
        QCOMPARE(aufrufe.first().titel, QStringLiteral("Beschreibung"));
        QCOMPARE(aufrufe.first().text, QStringLiteral("Geben Sie bitte eine Beschreibung zum Karnelio »Txt« ein."));
        QCOMPARE(aufrufe.first().vorgabe, QStringLiteral("Txt"));
        QCOMPARE(label("BezWochentag"), QStringLiteral("So"));
        QCOMPARE(label("BezWieLange"), QStringLiteral("heute"));
        QCOMPARE(feld("Aktuell")->text(), QStringLiteral("Sonntag, 5. Januar 1997, 1. KW"));
        QCOMPARE(feld("Aktuell")->toolTip(), feld("Aktuell")->text());
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Txt"));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997")));
        // Alle Steuerelemente sind da; die der noch nicht gebauten Funktionen (Stimmung, Bild,
        // Kennwortliste) verborgen.
        for (const char* name : {"LaufStimmung", "bezStimmung", "ListeKW", "bezPicture", "vbPicture"}) {
            auto* w = fenster->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(w && !w->isVisible(), name);
        }
        for (const char* name : {"Status", "Aktuell", "Unsaved", "Datum", "Zeit", "Position"})
            QVERIFY2(feld(name) && !feld(name)->toolTip().isEmpty(), name);
        QCOMPARE(feld("Datum")->text(), QStringLiteral("05.01.1997"));
        QCOMPARE(feld("Zeit")->text(), QStringLiteral("12:00"));
    }

    void tippenMarkiertUndTagVorSichertVorDemLaden()
    {
        beschreibung();
        umgebung->schreibeDatei(QStringLiteral("1997/19970106.TXT"), "Montag");
        starte();
        QCOMPARE(feld("Unsaved")->text(), QString());
        tippe(QStringLiteral("Hallo  "));
        QVERIFY(fenster->Ansicht().geaendert());
        QCOMPARE(feld("Unsaved")->text(), QStringLiteral("*"));

        knopf(1);   // "Tag >"
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Hallo"));
        QCOMPARE(label("BezDatum"), QStringLiteral("06.01.1997"));
        QCOMPARE(text()->toPlainText(), QStringLiteral("Montag"));
        QCOMPARE(feld("Unsaved")->text(), QString());
        QCOMPARE(label("BezWieLange"), QStringLiteral("morgen"));
        QVERIFY(text()->hasFocus());

        knopf(0);   // "< Tag": der gesicherte Text ist wieder da
        QCOMPARE(text()->toPlainText(), QStringLiteral("Hallo"));
        QVERIFY(!fenster->Ansicht().geaendert());
    }

    void textAusLeerzeichenEntferntDieTagesdatei()
    {
        beschreibung();
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Alt");
        starte();
        QCOMPARE(text()->toPlainText(), QStringLiteral("Alt"));
        text()->selectAll();
        tippe(QStringLiteral("   "));
        knopf(1);
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970105.TXT")));
        QVERIFY(umgebung->gibtEs(QStringLiteral("1997")));
    }

    void autoFormatZeigtAufgeraeumtUndGiltAlsUnveraendert_data()
    {
        QTest::addColumn<QString>("autoFormat");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("an") << QStringLiteral("1") << QStringLiteral("Hallo welt.");
        QTest::newRow("aus") << QStringLiteral("0") << QStringLiteral("  hallo welt");
    }
    void autoFormatZeigtAufgeraeumtUndGiltAlsUnveraendert()
    {
        QFETCH(QString, autoFormat);
        QFETCH(QString, gezeigt);
        beschreibung();
        SchreibeIni(QString(), QString(), QStringLiteral("AutoFormat"), autoFormat);
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "  hallo welt");
        starte();
        QCOMPARE(text()->toPlainText(), gezeigt);
        QVERIFY(!fenster->Ansicht().geaendert());
        QCOMPARE(feld("Unsaved")->text(), QString());
        knopf(1);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("  hallo welt"));
    }

    void abstandZuHeute_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("soll");
        QTest::newRow("gestern") << QStringLiteral("04.01.1997") << QStringLiteral("gestern");
        QTest::newRow("heute") << QStringLiteral("05.01.1997") << QStringLiteral("heute");
        QTest::newRow("morgen") << QStringLiteral("06.01.1997") << QStringLiteral("morgen");
        QTest::newRow("vor 3 Tagen") << QStringLiteral("02.01.1997") << QStringLiteral("vor 3 Tagen");
        QTest::newRow("in 3 Tagen") << QStringLiteral("08.01.1997") << QStringLiteral("in 3 Tagen");
    }
    void abstandZuHeute()
    {
        QFETCH(QString, datum);
        QFETCH(QString, soll);
        beschreibung();
        starte();
        fenster->SetzeDatumText(datum);
        QCOMPARE(label("BezWieLange"), soll);
    }

    void positionInDerStatuszeile()
    {
        beschreibung();
        starte();
        fenster->ZeitTxtInfo_Timer();
        QCOMPARE(feld("Position")->text(), QStringLiteral("keine Eingaben"));
        QCOMPARE(feld("Position")->toolTip(), QStringLiteral("keine Eingaben"));
        tippe(QStringLiteral("eins\nzwei\ndrei"));
        QTextCursor c = text()->textCursor();
        c.setPosition(6);   // in der zweiten Zeile
        text()->setTextCursor(c);
        QTRY_COMPARE(feld("Position")->text(), QStringLiteral("8 / 16 Zeichen"));   // vom Zeitgeber
        QVERIFY(feld("Position")->toolTip().startsWith(QStringLiteral("2. Absatz   ")));
    }

    void blaettern_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("soll");
        QTest::newRow("Monat vor vom 31.01.") << QStringLiteral("31.01.1997") << QStringLiteral("PulMonatVor") << QStringLiteral("28.02.1997");
        QTest::newRow("Jahr vor vom 29.02.") << QStringLiteral("29.02.1996") << QStringLiteral("PulJahrVor") << QStringLiteral("28.02.1997");
        QTest::newRow("Tag vor vom 31.12.2200 bleibt") << QStringLiteral("31.12.2200") << QStringLiteral("PulTagVor") << QStringLiteral("31.12.2200");
        QTest::newRow("Tag zurück vom 01.01.1500 bleibt") << QStringLiteral("01.01.1500") << QStringLiteral("PulTagZur") << QStringLiteral("01.01.1500");
        QTest::newRow("Woche zurück") << QStringLiteral("05.01.1997") << QStringLiteral("PulWocheZur") << QStringLiteral("29.12.1996");
        QTest::newRow("Monat zurück") << QStringLiteral("31.03.1997") << QStringLiteral("PulMonatZur") << QStringLiteral("28.02.1997");
        QTest::newRow("Heute") << QStringLiteral("31.03.1990") << QStringLiteral("PulHeute") << QStringLiteral("05.01.1997");
        QTest::newRow("Knopf Monat >") << QStringLiteral("31.01.1997") << QStringLiteral("#5") << QStringLiteral("28.02.1997");
        QTest::newRow("Knopf < Jahr") << QStringLiteral("29.02.1996") << QStringLiteral("#6") << QStringLiteral("28.02.1995");
        QTest::newRow("Alt+Rechts im Text") << QStringLiteral("31.12.1997") << QStringLiteral("Alt+Right") << QStringLiteral("01.01.1998");
        QTest::newRow("Alt+Links im Text") << QStringLiteral("01.03.1997") << QStringLiteral("Alt+Left") << QStringLiteral("28.02.1997");
    }
    void blaettern()
    {
        QFETCH(QString, von);
        QFETCH(QString, befehl);
        QFETCH(QString, soll);
        beschreibung();
        starte();
        fenster->SetzeDatumText(von);
        if (befehl.startsWith(QLatin1Char('#')))
            knopf(befehl.mid(1).toInt());
        else if (befehl == QLatin1String("Alt+Right"))
            QTest::keyClick(text(), Qt::Key_Right, Qt::AltModifier);
        else if (befehl == QLatin1String("Alt+Left"))
            QTest::keyClick(text(), Qt::Key_Left, Qt::AltModifier);
        else
            this->befehl(befehl.toUtf8().constData());
        QCOMPARE(label("BezDatum"), soll);
        QCOMPARE(fenster->Ansicht().datumText(), soll);
        QCOMPARE(feld("Status")->text(), QStringLiteral("Bereit"));
    }

    void tastenkuerzelDerMenues()
    {
        const QList<QPair<const char*, QKeySequence>> kuerzel{
            {"PulTagZur", QKeySequence(Qt::Key_F7)}, {"PulTagVor", QKeySequence(Qt::Key_F8)},
            {"PulWocheZur", QKeySequence(Qt::CTRL | Qt::Key_F7)}, {"PulWocheVor", QKeySequence(Qt::CTRL | Qt::Key_F8)},
            {"PulJahrZur", QKeySequence(Qt::SHIFT | Qt::Key_F7)}, {"PulJahrVor", QKeySequence(Qt::SHIFT | Qt::Key_F8)},
            {"PulEintragZur", QKeySequence(Qt::Key_F5)}, {"PulEintragVor", QKeySequence(Qt::Key_F6)},
            {"PulEintragLetzter", QKeySequence(Qt::CTRL | Qt::Key_F6)}, {"mnuGeheZu", QKeySequence(Qt::CTRL | Qt::Key_G)},
            {"PulBeenden", QKeySequence(Qt::Key_F12)}};
        beschreibung();
        starte();
        for (const auto& [name, taste] : kuerzel) {
            auto* a = fenster->findChild<QAction*>(QString::fromLatin1(name));
            QVERIFY2(a, name);
            QCOMPARE(a->shortcut(), taste);
        }
        QVERIFY(fenster->findChild<QAction*>(QStringLiteral("mnuKrLöschen")));
        QVERIFY(fenster->Menue(QStringLiteral("PulBlättern")));
        // F8 über das Fenster
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QTest::keyClick(text(), Qt::Key_F8);
        QCOMPARE(label("BezDatum"), QStringLiteral("06.01.1997"));
    }

    void eintragVorUndZurueckUeberEinJahrOhneOrdner()
    {
        beschreibung();
        umgebung->schreibeDatei(QStringLiteral("1997/19970305.TXT"), "März");
        umgebung->schreibeDatei(QStringLiteral("1999/19990101.TXT"), "Neujahr");
        starte();
        gehe("05.03.1997");
        befehl("PulEintragVor");
        QCOMPARE(label("BezDatum"), QStringLiteral("01.01.1999"));
        QCOMPARE(text()->toPlainText(), QStringLiteral("Neujahr"));
        befehl("PulEintragVor");   // vom letzten Eintrag: bleibt
        QCOMPARE(label("BezDatum"), QStringLiteral("01.01.1999"));
        QCOMPARE(feld("Status")->text(), QStringLiteral("Bereit"));
        knopf(8);   // "<<<"
        QCOMPARE(label("BezDatum"), QStringLiteral("05.03.1997"));

        // Ein neuer Eintrag am 31.12.1997 wird beim nächsten Suchen gefunden.
        gehe("31.12.1997");
        tippe(QStringLiteral("Silvester"));
        gehe("01.01.1999");
        befehl("PulEintragZur");
        QCOMPARE(label("BezDatum"), QStringLiteral("31.12.1997"));

        befehl("PulEintragErster");
        QCOMPARE(label("BezDatum"), QStringLiteral("05.03.1997"));
        befehl("PulEintragLetzter");
        QCOMPARE(label("BezDatum"), QStringLiteral("01.01.1999"));
        // Der gezeigte letzte Eintrag steht an der letzten Stelle des Index.
        QCOMPARE(tagesindex().Stelle(fenster->Ansicht().datum()), tagesindex().TageAnzahl());
    }

    void geheZuFragtBeiUngueltigemDatumErneut()
    {
        beschreibung();
        starte();
        tippe(QStringLiteral("Treffen am 12.05.1997 im Park"));
        QTextCursor c = text()->textCursor();
        c.setPosition(11);
        c.setPosition(21, QTextCursor::KeepAnchor);
        text()->setTextCursor(c);
        umgebung->dialoge().antworteEingabe(QStringLiteral("31.02.1997"));
        umgebung->dialoge().antworteEingabe(QStringLiteral("14.05.1997"));
        befehl("mnuGeheZu");
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 2);
        QCOMPARE(aufrufe.at(0).titel, QStringLiteral("Tag wechseln"));
        QCOMPARE(aufrufe.at(0).text, QStringLiteral("Geben Sie das Datum ein, zu welchem Sie wechseln möchten."));
        QCOMPARE(aufrufe.at(0).vorgabe, QStringLiteral("12.05.1997"));
        QCOMPARE(aufrufe.at(1).text, QStringLiteral("Ihre Eingabe »31.02.1997« ist kein gültiges Datum!\n\n"
                                                    "Bitte geben Sie erneut das Datum an, zu welchem Sie wechseln möchten."));
        QCOMPARE(aufrufe.at(1).vorgabe, QStringLiteral("31.02.1997"));
        QCOMPARE(umgebung->dialoge().toene(), QList<Piepton>{Piepton::Stopp});
        QCOMPARE(label("BezDatum"), QStringLiteral("14.05.1997"));
        QVERIFY(umgebung->gibtEs(QStringLiteral("1997/19970105.TXT")));

        // Abbrechen ändert nichts; Vorschlag ohne Markierung: der gezeigte Tag.
        umgebung->dialoge().antworteEingabe(std::nullopt);
        befehl("mnuGeheZu");
        QCOMPARE(aufrufe.last().vorgabe, QStringLiteral("14.05.1997"));
        QCOMPARE(label("BezDatum"), QStringLiteral("14.05.1997"));
    }

    void nichtGesicherterTagBleibtStehen()
    {
        beschreibung();
        starte();
        tippe(QStringLiteral("Wichtig"));
        umgebung->schreibeDatei(QStringLiteral("1997"), "kein Ordner");   // Schreiben muss scheitern

        // Solange die Fehlermeldung offen ist, zeigt BezDatum weiter den ungesicherten Tag, und
        // die Prüfung von Beschriftung und Tag (Zeitgeber) meldet keinen Fehler.
        QStringList waehrendDerFrage;
        umgebung->dialoge().waehrendMeldung = [&](const Aufruf&) {
            waehrendDerFrage << label("BezDatum");
            fenster->ZeitTextInfo_Timer();
        };
        umgebung->dialoge().antworte(Antwort::Abbruch);
        knopf(1);
        umgebung->dialoge().waehrendMeldung = nullptr;
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(aufrufe.last().knoepfe, Knoepfe::AbbruchWiederholenIgnorieren);
        QCOMPARE(waehrendDerFrage, QStringList{QStringLiteral("05.01.1997")});
        QCOMPARE(label("BezDatum"), QStringLiteral("05.01.1997"));
        QCOMPARE(fenster->Ansicht().datumText(), QStringLiteral("05.01.1997"));
        QCOMPARE(text()->toPlainText(), QStringLiteral("Wichtig"));
        QCOMPARE(feld("Unsaved")->text(), QStringLiteral("*"));

        // Ignorieren fragt, ob der Text aufgegeben werden soll; Nein (vorgewählt) bleibt.
        umgebung->dialoge().antworte(Antwort::Ignorieren);
        umgebung->dialoge().antworte(Antwort::Nein);
        knopf(1);
        QCOMPARE(aufrufe.size(), 3);
        QCOMPARE(aufrufe.last().titel, QStringLiteral("Karnelio, Tag nicht gespeichert"));
        QCOMPARE(aufrufe.last().standard, Antwort::Nein);
        QCOMPARE(label("BezDatum"), QStringLiteral("05.01.1997"));
        QCOMPARE(text()->toPlainText(), QStringLiteral("Wichtig"));

        // Wiederholen nach behobenem Fehler sichert und wechselt.
        QFile::remove(umgebung->pfad(QStringLiteral("1997")));
        knopf(1);
        QCOMPARE(label("BezDatum"), QStringLiteral("06.01.1997"));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Wichtig"));

        // Auch das Beenden lässt den Text nicht stillschweigend fallen.
        tippe(QStringLiteral("Noch was"));
        QFile::remove(umgebung->pfad(QStringLiteral("1997/19970105.TXT")));
        QDir(umgebung->pfad(QStringLiteral("1997"))).removeRecursively();
        umgebung->schreibeDatei(QStringLiteral("1997"), "kein Ordner");
        umgebung->dialoge().antworte(Antwort::Ignorieren);
        umgebung->dialoge().antworte(Antwort::Nein);
        fenster->close();
        QVERIFY(fenster->isVisible());
        QVERIFY(beendet.isEmpty());
    }

    // Reste eines abgebrochenen Kennwortwechsels (beim ersten Schützen Klartext) räumt jeder
    // Start weg.
    void startRaeumtResteEinesKennwortwechselsWeg()
    {
        beschreibung();
        umgebung->schreibeDatei(QStringLiteral("1997/19970104.TXT"), "Tag");
        umgebung->schreibeDatei(QStringLiteral(".1997.neu~/19970104.TXT"), "Klartextkopie");
        umgebung->schreibeDatei(QStringLiteral("1997/.19970104.TXT.neu~"), "halb");
        starte();
        QVERIFY(!umgebung->gibtEs(QStringLiteral(".1997.neu~")));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/.19970104.TXT.neu~")));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970104.TXT")), QByteArray("Tag"));
    }

    // Ist der jüngste Tag unbrauchbar und hat das Karnelio geschützte Tage, speichert das Fenster
    // keinen Text ungeschützt: Meldung, der Text bleibt ungespeichert stehen.
    void unklarerSchutzSpeichertNichtUngeschuetzt()
    {
        beschreibung();
        sitzung().tagebuch.name = QStringLiteral("Txt");
        sitzung().tagebuch.schreibkennwort = QStringLiteral("frueher9");
        QVERIFY(SchreibeTag(QStringLiteral("19961231.TXT"), QStringLiteral("Silvester")).ok);
        SetzeSitzungZurueck();
        umgebung->schreibeDatei(QStringLiteral("1997/19970104.TXT"), "offen");
        umgebung->schreibeDatei(QStringLiteral("1997/19970110.TXT"), "");
        starte();
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
        tippe(QStringLiteral("Wichtig"));
        umgebung->dialoge().antworte(Antwort::Abbruch);
        knopf(1);
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 1);
        QVERIFY2(aufrufe.last().text.contains(QStringLiteral("Der jüngste Tag des Karnelios »Txt« ist nicht lesbar")),
                 qPrintable(aufrufe.last().text));
        QCOMPARE(label("BezDatum"), QStringLiteral("05.01.1997"));
        QCOMPARE(text()->toPlainText(), QStringLiteral("Wichtig"));
        QCOMPARE(feld("Unsaved")->text(), QStringLiteral("*"));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970105.TXT")));
    }

    void unlesbarerTagWirdWederGezeigtNochUeberschrieben()
    {
        // Beginnt wie ein geschützter Tag, ist aber zu kurz: beschädigt.
        beschreibung();
        umgebung->schreibeDatei(QStringLiteral("1997/19970106.TXT"), QByteArray("..Karnelio verschl\xfcsselt kurz"));
        starte();
        knopf(1);
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(aufrufe.last().titel, QStringLiteral("Karnelio, Tag nicht lesbar"));
        QVERIFY(text()->isReadOnly());
        QCOMPARE(text()->toPlainText(), QString());
        QTest::keyClicks(text(), QStringLiteral("x"));
        QVERIFY(!fenster->Ansicht().geaendert());
        knopf(1);
        QVERIFY(!text()->isReadOnly());
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970106.TXT")),
                 QByteArray("..Karnelio verschl\xfcsselt kurz"));
    }

    void karnelioWechselSichertDenTagImBisherigen()
    {
        beschreibung();
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "Anderes\r\n");
        starte();
        tippe(QStringLiteral("Noch offen"));
        sitzung().tagebuch.name = QStringLiteral("Abc");
        fenster->OeffneKarnelio(QDate(1997, 1, 5));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Noch offen"));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970105.ABC")));
        QCOMPARE(fenster->Ansicht().datei(), QStringLiteral("19970105.ABC"));
        QCOMPARE(text()->toPlainText(), QString());
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Anderes"));
    }

    void loescheKarnelio_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("OK") << true;
    }
    void loescheKarnelio()
    {
        QFETCH(bool, ok);
        beschreibung();
        umgebung->schreibeDatei(QStringLiteral("Lesezeic.Txt"), "x");
        umgebung->schreibeDatei(QStringLiteral("1997/19970101.TXT"), "a");
        umgebung->schreibeDatei(QStringLiteral("1996/19960101.txt"), "b");
        umgebung->schreibeDatei(QStringLiteral("1997/19970101.ABC"), "anderes");
        starte();
        tippe(QStringLiteral("heute"));
        umgebung->dialoge().antworte(ok ? Antwort::Ok : Antwort::Abbrechen);
        umgebung->dialoge().antworteEingabe(QStringLiteral("Neu"));   // Beschreibung nach dem Öffnen
        if (ok) {
            // Nach dem Löschen kommt "Karnelio öffnen"; OK öffnet das vorgeschlagene "Txt" neu.
            BedieneModal(QStringLiteral("OeffnenDialog"), [](QWidget* w) {
                auto* d = qobject_cast<OeffnenDialog*>(w);
                QVERIFY(d);
                d->BefOk->click();
            });
        }
        befehl("mnuKrLöschen");
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QVERIFY(!aufrufe.isEmpty());
        const Aufruf frage = aufrufe.first();
        QCOMPARE(frage.titel, QStringLiteral("Karnelio löschen"));
        QCOMPARE(frage.text, QStringLiteral("Soll das aktuelle Karnelio »Mein Tagebuch« mit dem Kürzel »TXT« "
                                            "wirklich unwiderruflich gelöscht werden?"));
        QCOMPARE(frage.knoepfe, Knoepfe::OkAbbrechen);
        QCOMPARE(frage.standard, Antwort::Abbrechen);
        QCOMPARE(frage.symbol, Symbol::Stopp);
        QCOMPARE(umgebung->dialoge().toene().first(), Piepton::Frage);
        QVERIFY(umgebung->gibtEs(QStringLiteral("1997/19970101.ABC")));
        QVERIFY(umgebung->gibtEs(QStringLiteral("1997")));
        for (const char* datei : {"1997/19970101.TXT", "1996/19960101.txt", "Lesezeic.Txt"})
            QCOMPARE(umgebung->gibtEs(QString::fromLatin1(datei)), !ok);
        // Der getippte Tag: mit OK erst gesichert, dann gelöscht; mit Abbrechen noch ungesichert.
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970105.TXT")));
        if (ok) {
            // "Info.Txt" ist gelöscht; öffnet "Öffnen" wieder "Txt", wird nach der
            // Beschreibung gefragt und sie neu geschrieben.
            QVERIFY(!umgebung->gibtEs(QStringLiteral("Info.Txt"))
                    || umgebung->leseDatei(QStringLiteral("Info.Txt")) == QByteArray("Neu\r\n"));
            QCOMPARE(text()->toPlainText(), QString());
            QCOMPARE(feld("Status")->text(), QStringLiteral("Bereit"));
        } else {
            QCOMPARE(aufrufe.size(), 1);
            QCOMPARE(text()->toPlainText(), QStringLiteral("heute"));
        }
    }

    void beendenSichertTagUndEinstellungen()
    {
        beschreibung();
        starte();
        tippe(QStringLiteral("Zum Schluss"));
        fenster->close();
        QCOMPARE(beendet, QList<int>{0});
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Zum Schluss"));
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("AutoFormat")), QStringLiteral("0"));
        QVERIFY(!LeseIni(QString(), QString(), QStringLiteral("Schrift")).isEmpty());
        QVERIFY(LeseIni(QString(), QString(), QStringLiteral("Form_Weite")).toInt() > 2000);
    }

    // Lassen sich die Einstellungen nicht speichern (hier: MERIDAX.INI schreibgeschützt), sagt
    // das Fenster es einmal je Lauf; die Datei bleibt, wie sie war.
    void einstellungenNichtGespeichertEinmalGemeldet()
    {
        beschreibung();
        starte();
        const QString ini = umgebung->windowsordner() + QStringLiteral("/MERIDAX.INI");
        QVERIFY(SchreibeIni(QString(), QString(), QStringLiteral("FontAutoSize"), QStringLiteral("0")));
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray vorher = f.readAll();
        f.close();
        const qsizetype davor = umgebung->dialoge().aufrufe().size();
        for (int i = 1; i <= 3; ++i) {
            fenster->FontAutoSize = i;
            umgebung->dialoge().antworte(Antwort::Ok);
            fenster->SichereEinstellungen();
        }
        QStringList meldungen;
        for (const Aufruf& a : umgebung->dialoge().aufrufe().mid(davor))
            meldungen << a.text;
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen.first().startsWith(QStringLiteral("Ihre Einstellungen konnten nicht gespeichert werden")),
                 qPrintable(meldungen.first()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vorher);
        umgebung->dialoge().leere();
    }

    void f1ZeigtDieHilfeZumHauptfensterUndBeendenSchliesstSie()
    {
        beschreibung();
        starte();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QTest::keyClick(text(), Qt::Key_F1);
        Hilfefenster* hilfe = OffeneHilfe();
        QVERIFY(hilfe);
        QTRY_VERIFY(hilfe->isVisible());
        QCOMPARE(hilfe->windowTitle(), QStringLiteral("Karnelio-Hilfe"));
        QCOMPARE(hilfe->seite(), QStringLiteral("hauptfenster.html"));
        QCOMPARE(hilfe->findChild<QTextBrowser*>(QStringLiteral("Hilfetext"))->documentTitle(),
                 QStringLiteral("Das Hauptfenster"));
        QVERIFY(text()->toPlainText().isEmpty());
        befehl("PulBeenden");
        QTRY_VERIFY(!OffeneHilfe() || !OffeneHilfe()->isVisible());
    }

    // Eine Frage beim Start, sofort beantwortet: das Programm läuft weiter, auch wenn außer ihr
    // kein Fenster steht (das Titelfenster zählt für Qt nicht). Wie in main(), mit echten Fenstern.
    void startfrageSofortBeantwortetBeendetNicht_data()
    {
        QTest::addColumn<bool>("geschuetzt");
        QTest::newRow("Beschreibung") << false;
        QTest::newRow("Kennwort und Beschreibung") << true;
    }
    void startfrageSofortBeantwortetBeendetNicht()
    {
        QFETCH(bool, geschuetzt);
        if (geschuetzt)
            geschuetzterTag(QStringLiteral("19970101.TXT"), QStringLiteral("Geheim"));
        setzeDialoge(std::make_unique<DialogeQt>());   // die geskripteten sind damit weg
        EndeNurAusdruecklich();
        Sitzungsende ende([] { return true; });
        // Das Titelfenster zählt für Qt nicht als Fenster. Es bleibt hier ungezeigt: offscreen
        // würde es aktiv und damit zum Eltern der Fragen, unter X (ohne Fensterverwaltung) nicht.
        Titel titel;
        titel.strgGedrueckt = [] { return false; };
        titel.systemlaufzeit = [] { return qint64(3600000); };
        fenster = std::make_unique<Main>();
        titel.setzeHauptfenster(fenster.get());

        QStringList beantwortet;
        QTimer danach;   // nach der letzten Antwort: läuft das Programm noch?
        danach.setSingleShot(true);
        connect(&danach, &QTimer::timeout, [] { QCoreApplication::exit(42); });
        QTimer antworter;
        connect(&antworter, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                if (auto* p = qobject_cast<PasswortEingabe*>(w)) {
                    beantwortet << p->windowTitle();
                    p->findChild<QLineEdit*>(QStringLiteral("TxtPWin"))->setText(QStringLiteral("geheim1"));
                    p->befOk_Click();
                } else if (auto* d = qobject_cast<QInputDialog*>(w)) {
                    beantwortet << d->windowTitle();
                    d->accept();
                } else {
                    continue;
                }
                // Noch 0,8 Sekunden nach der letzten Antwort: läuft das Programm dann noch?
                danach.start(800);
            }
        });
        antworter.start(10);
        QTimer::singleShot(60000, [] { QCoreApplication::exit(99); });
        const int code = QApplication::exec();
        antworter.stop();
        fenster->beenden = [](int) {};
        QApplication::setQuitOnLastWindowClosed(true);

        QCOMPARE(code, 42);
        QStringList soll{QStringLiteral("Beschreibung")};
        if (geschuetzt)
            soll.prepend(QStringLiteral("Kennwortabfrage"));
        QCOMPARE(beantwortet, soll);
        // Das Titelfenster hat sofort übergeben: die Fragen standen über dem Hauptfenster.
        QVERIFY(titel.uebergeben());
        QVERIFY(fenster->isVisible());
        QCOMPARE(umgebung->leseDatei(QStringLiteral("Info.Txt")), QByteArray("Txt\r\n"));
    }

    void beendenLaesstDasBarometerUnberuehrt()
    {
        beschreibung();
        const QByteArray stimmung = "[Txt]\r\nBarometer=1\r\n";
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), stimmung);
        starte();
        fenster->close();
        QCOMPARE(beendet, QList<int>{0});
        QCOMPARE(umgebung->leseDatei(QStringLiteral("Stimmung.Ini")), stimmung);
        // Ohne Eintrag entsteht auch keiner.
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), "[Abc]\r\nBarometer=1\r\n");
        beendet.clear();
        starte();
        fenster->close();
        QCOMPARE(umgebung->leseDatei(QStringLiteral("Stimmung.Ini")), QByteArray("[Abc]\r\nBarometer=1\r\n"));
    }

    // Ungültiges UTF-8 hinter der Kennung: gezeigt mit Ersatzzeichen und einer Meldung; die
    // Datei bleibt, bis der Text wirklich geändert wird.
    void beschaedigterTagBleibtBisZurAenderung()
    {
        beschreibung();
        const QByteArray kaputt = "\xEF\xBB\xBF" "Anfang \xFF\xFE Ende";
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), kaputt);
        starte();
        QCOMPARE(text()->toPlainText(), QStringLiteral("Anfang \uFFFD\uFFFD Ende"));
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(aufrufe.first().titel, QStringLiteral("Karnelio, Tag beschädigt"));
        QVERIFY2(aufrufe.first().text.contains(QStringLiteral("ist beschädigt")), qPrintable(aufrufe.first().text));
        QVERIFY(text()->isEnabled() && !text()->isReadOnly());

        // Getippt und wieder gelöscht: derselbe Text, die Datei bleibt.
        QTextCursor c = text()->textCursor();
        c.movePosition(QTextCursor::End);
        text()->setTextCursor(c);
        tippe(QStringLiteral("!"));
        QTest::keyClick(text(), Qt::Key_Backspace);
        QVERIFY(fenster->Ansicht().geaendert());
        knopf(1);
        knopf(0);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), kaputt);
        fenster->ZeitAutosave_Timer();
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), kaputt);

        // Wirklich geändert: jetzt wird ersetzt.
        c = text()->textCursor();
        c.movePosition(QTextCursor::End);
        text()->setTextCursor(c);
        tippe(QStringLiteral("!"));
        knopf(1);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")),
                 QByteArray("\xEF\xBB\xBF" "Anfang \xEF\xBF\xBD\xEF\xBF\xBD Ende!"));
    }

    void wechselDesKarneliosVergisstKennwoerterUndSchluessel()
    {
        beschreibung();
        geschuetzterTag(QStringLiteral("19970101.TXT"), QStringLiteral("Geheim"));
        sitzung().ListeKW << QStringLiteral("TXTgeheim1");   // im Speicher gemerkt: keine Frage
        starte();
        gehe("01.01.1997");
        QCOMPARE(text()->toPlainText(), QStringLiteral("Geheim"));
        QCOMPARE(sitzung().tagebuch.lesekennwort, QStringLiteral("geheim1"));
        QVERIFY(GemerkteKennwortschluessel() > 0);

        umgebung->dialoge().antworteEingabe(std::nullopt);   // Beschreibung des neuen Karnelios
        sitzung().tagebuch.name = QStringLiteral("Abc");
        fenster->OeffneKarnelio(QDate(1997, 1, 5));
        QCOMPARE(sitzung().tagebuch.name, QStringLiteral("Abc"));
        QVERIFY(sitzung().tagebuch.lesekennwort.isEmpty() && sitzung().tagebuch.schreibkennwort.isEmpty());
        QCOMPARE(GemerkteKennwortschluessel(), 0);

        // Zurück zu Txt (Kennwort aus dem Speicher), dann Programmende: alles vergessen.
        sitzung().tagebuch.name = QStringLiteral("Txt");
        fenster->OeffneKarnelio(QDate(1997, 1, 1));
        QCOMPARE(text()->toPlainText(), QStringLiteral("Geheim"));
        QVERIFY(GemerkteKennwortschluessel() > 0);
        fenster->beenden = [](int) {};
        fenster.reset();
        QCOMPARE(GemerkteKennwortschluessel(), 0);
        QVERIFY(sitzung().tagebuch.lesekennwort.isEmpty() && sitzung().ListeKW.isEmpty());
    }

    // Ein Signal sichert den Tag und läuft durch dieselben Endschritte wie "Beenden", ohne etwas
    // zu zeigen, auch wenn sich die Einstellungen nicht speichern lassen (vielleicht gibt es
    // keine Anzeige mehr).
    void signalSichertDenGezeigtenTag_data()
    {
        QTest::addColumn<bool>("einstellungenSchreibbar");
        QTest::newRow("Einstellungen schreibbar") << true;
        QTest::newRow("Einstellungen schreibgeschützt") << false;
    }
    void signalSichertDenGezeigtenTag()
    {
        QFETCH(bool, einstellungenSchreibbar);
        beschreibung();
        starte();
        QList<int> rueckgabe;
        Sitzungsende ende([this] { return fenster->SichereBeimSitzungsende(); }, nullptr,
                          [&rueckgabe](int code) { rueckgabe << code; });
        tippe(QStringLiteral("Vor dem Abmelden"));
        if (!einstellungenSchreibbar)
            QFile::setPermissions(umgebung->windowsordner() + QStringLiteral("/MERIDAX.INI"), QFile::ReadOwner);
        ::raise(SIGTERM);
        QTRY_VERIFY(umgebung->gibtEs(QStringLiteral("1997/19970105.TXT")));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Vor dem Abmelden"));
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
        QCOMPARE(rueckgabe, QList<int>{128 + SIGTERM});
        // Bei der Benutzerwache abgemeldet, Laufzeit gezählt.
        QVERIFY(!LeseIni(NetWatchDatei(), QStringLiteral("UserLetzt"), QStringLiteral("Raus")).isEmpty());
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("Stat_RunMinutes")).isEmpty(), !einstellungenSchreibbar);
    }

    // Ein Ende ohne Rückfrage (hier: "Abbrechen" in der Prüfung von Beschriftung und Tag) lässt
    // einen Tag, der sich nicht sichern lässt, nicht fallen: es fragt, und Abbruch bleibt.
    void sofortigesEndeFragtBeiUngesichertemTag()
    {
        beschreibung();
        starte();
        tippe(QStringLiteral("Nicht verlieren"));
        umgebung->schreibeDatei(QStringLiteral("1997"), "kein Ordner");   // Schreiben muss scheitern
        fenster->findChild<QLabel*>(QStringLiteral("BezDatum"))->setText(QStringLiteral("09.01.1997"));
        umgebung->dialoge().antworte(Antwort::Abbrechen);   // "Fehler im Datummanagement"
        umgebung->dialoge().antworte(Antwort::Abbruch);     // Tag nicht gespeichert: bleiben
        fenster->ZeitTextInfo_Timer();
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 2);
        QCOMPARE(aufrufe.at(0).titel, QStringLiteral("Karnelio, Fehler im Datummanagement"));
        QCOMPARE(aufrufe.at(1).knoepfe, Knoepfe::AbbruchWiederholenIgnorieren);
        QTest::qWait(20);
        QVERIFY(beendet.isEmpty());
        QVERIFY(fenster->isVisible());
        QCOMPARE(text()->toPlainText(), QStringLiteral("Nicht verlieren"));
        QVERIFY(fenster->Ansicht().geaendert());
    }

    // Nur-Lesen: der Text lässt sich nicht ändern (markieren geht), die Statuszeile sagt es.
    void nurLesenTextfeldGesperrt()
    {
        beschreibung();
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Alter Text");
        umgebung->schreibeDatei(QStringLiteral("READONLY.TXT"), "");
        umgebung->dialoge().antworte(Antwort::Ok);   // Hinweis auf den Nur-Lesen-Betrieb
        starte();
        QVERIFY(sitzung().tagebuch.nurLesen);
        QVERIFY(text()->isReadOnly());
        QCOMPARE(feld("Unsaved")->text(), QStringLiteral("schreibgeschützt"));
        tippe(QStringLiteral("neu"));
        QCOMPARE(text()->toPlainText(), QStringLiteral("Alter Text"));
        QVERIFY(!fenster->Ansicht().geaendert());
        text()->selectAll();
        QCOMPARE(text()->textCursor().selectedText(), QStringLiteral("Alter Text"));
        knopf(1);
        QVERIFY(text()->isReadOnly());
    }

    // Nach dem Löschen und abgebrochener Wahl bleibt das gelöschte Karnelio nicht offen, und die
    // Liste der zuletzt benutzten bietet es nicht mehr an.
    void geloeschtesKarnelioNichtMehrOffen()
    {
        beschreibung();
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "Arbeit\r\n");
        umgebung->schreibeDatei(QStringLiteral("1997/19970101.ABC"), "alt");
        starte();
        sitzung().tagebuch.name = QStringLiteral("Abc");
        fenster->OeffneKarnelio(fenster->GezeigtesDatum());
        umgebung->dialoge().antworte(Antwort::Ok);
        // Nach dem Löschen kommt "Karnelio öffnen"; die Wahl wird abgebrochen.
        BedieneModal(QStringLiteral("OeffnenDialog"), [](QWidget* w) { w->close(); });
        befehl("mnuKrLöschen");
        QCOMPARE(sitzung().tagebuch.name, QStringLiteral("Txt"));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970101.ABC")));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!LeseIni(QString(), QString(), QStringLiteral("MnuZuletzt%1").arg(i)).endsWith(QStringLiteral("- Abc")));
        tippe(QStringLiteral("weiter"));
        knopf(1);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("weiter"));
    }
};

QTEST_MAIN(TstMain)
#include "tst_main.moc"

// Das Stimmungsbarometer und die Abstandstexte im Hauptfenster, bedient über die Namen der
// Steuerelemente.
#include "basis/Ini.h"
#include "config/Sitzung.h"
#include "mainwindow/Main.h"
#include "testhilfe/KleinePlatte.h"
#include "testhilfe/Testfall.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest/QTest>

using namespace Karnelio;

class TstStimmungFenster : public Testfall {
    Q_OBJECT
    std::unique_ptr<Main> fenster;

    void starte()
    {
        fenster = std::make_unique<Main>();
        fenster->beenden = [](int) {};
        fenster->resize(1000, 700);
        fenster->show();
        QTRY_VERIFY(text()->isEnabled());
    }
    QPlainTextEdit* text() const { return fenster->findChild<QPlainTextEdit*>(QStringLiteral("text")); }
    QSlider* regler() const { return fenster->findChild<QSlider*>(QStringLiteral("LaufStimmung")); }
    QLabel* label(const char* name) const { return fenster->findChild<QLabel*>(QString::fromLatin1(name)); }
    void tagVor()
    {
        auto* b = fenster->findChild<QPushButton*>(QStringLiteral("BefDatumWechsel_1"));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QByteArray stimmungIni() const { return umgebung->leseDatei(QStringLiteral("Stimmung.Ini")); }

private slots:
    void init()
    {
        beginne();
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
    }
    void cleanup()
    {
        fenster.reset();
        beende(KeineUnerwarteteMeldung);
    }

    // Der Benutzer stellt 4 ein und blättert: der Wert steht unter dem Tag; 0 -> 0 schreibt
    // nichts, und das Laden eines Tages mit Wert stellt den Regler, ohne den Tag zu ändern.
    void reglerSchreibtBeimBlaettern()
    {
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), "[Txt]\r\nBarometer=1\r\n06.01.1997=-3\r\n");
        starte();
        QVERIFY(regler()->isVisible());
        QCOMPARE(regler()->value(), 0);
        QVERIFY(label("bezStimmung")->text().isEmpty());

        regler()->setValue(4);
        QCOMPARE(label("bezStimmung")->text(), QStringLiteral("Stimmung: 4"));
        QCOMPARE(label("bezStimmung")->palette().color(QPalette::WindowText), QColor(0, 0, 160));
        QVERIFY(fenster->Ansicht().geaendert());
        tagVor();
        QVERIFY(stimmungIni().contains("[Txt]\r\nBarometer=1\r\n06.01.1997=-3\r\n05.01.1997=4\r\n"));
        // Der nächste Tag kommt mit seinem Wert, ungeändert.
        QCOMPARE(regler()->value(), -3);
        QCOMPARE(label("bezStimmung")->text(), QStringLiteral("Stimmung: -3"));
        QCOMPARE(label("bezStimmung")->palette().color(QPalette::WindowText), QColor(145, 0, 0));
        QVERIFY(!fenster->Ansicht().geaendert());

        // 0 -> 0 (hin und zurück) schreibt nichts.
        tagVor();
        const QByteArray vorher = stimmungIni();
        regler()->setValue(2);
        regler()->setValue(0);
        tagVor();
        QCOMPARE(stimmungIni(), vorher);
        // Zurück: der gespeicherte Wert steht wieder da.
        fenster->SetzeDatumText(QStringLiteral("05.01.1997"));
        QCOMPARE(regler()->value(), 4);
    }

    // Ein unlesbarer oder zu großer Wert wird begrenzt gezeigt und bleibt in der Datei, bis der
    // Benutzer den Regler bewegt.
    void ungueltigerWertBleibt_data()
    {
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<int>("gezeigt");
        QTest::newRow("keine Zahl") << QByteArray("abc") << 0;
        QTest::newRow("zu groß") << QByteArray("15") << 10;
        QTest::newRow("zu klein") << QByteArray("-99") << -10;
        QTest::newRow("Zahl mit Rest") << QByteArray("3x") << 0;
    }
    void ungueltigerWertBleibt()
    {
        QFETCH(QByteArray, wert);
        QFETCH(int, gezeigt);
        const QByteArray ini = "[Txt]\r\nBarometer=1\r\n05.01.1997=" + wert + "\r\n";
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), ini);
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Text");
        starte();
        QCOMPARE(regler()->value(), gezeigt);
        QVERIFY(!fenster->Ansicht().geaendert());
        QTest::keyClicks(text(), "x");   // Text geändert, Regler nicht
        tagVor();
        QCOMPARE(stimmungIni(), ini);
        fenster->SetzeDatumText(QStringLiteral("05.01.1997"));
        regler()->setValue(gezeigt == 10 ? 9 : gezeigt + 1);
        regler()->setValue(gezeigt);
        tagVor();
        QVERIFY(stimmungIni().contains("05.01.1997=" + QByteArray::number(gezeigt) + "\r\n"));
    }

    // Nur-Lesen: der Regler ist gesperrt, nichts wird geschrieben.
    void nurLesenSperrtDenRegler()
    {
        const QByteArray ini = "[Txt]\r\nBarometer=1\r\n05.01.1997=2\r\n";
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), ini);
        umgebung->schreibeDatei(QStringLiteral("READONLY.TXT"), "");
        umgebung->dialoge().antworte(Antwort::Ok);   // Hinweis auf den Nur-Lesen-Betrieb
        starte();
        QVERIFY(sitzung().tagebuch.nurLesen);
        QCOMPARE(regler()->value(), 2);
        QVERIFY(!regler()->isEnabled());
        tagVor();
        QVERIFY(!regler()->isEnabled());
        fenster->close();
        QCOMPARE(stimmungIni(), ini);
    }

    // Aus: Regler und Feld verborgen, die Werte bleiben; zwei Karnelios, zwei Abschnitte.
    void barometerAusUndZweiKarnelios()
    {
        const QByteArray ini = "[Txt]\r\n05.01.1997=5\r\n[Abc]\r\nBarometer=1\r\n05.01.1997=-7\r\n";
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), ini);
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "Arbeit\r\n");
        starte();
        QVERIFY(!regler()->isVisible());
        QVERIFY(!label("bezStimmung")->isVisible());
        QCOMPARE(regler()->value(), 5);
        sitzung().tagebuch.name = QStringLiteral("Abc");
        fenster->OeffneKarnelio(fenster->GezeigtesDatum());
        QVERIFY(regler()->isVisible());
        QCOMPARE(regler()->value(), -7);
        fenster->close();
        QCOMPARE(stimmungIni(), ini);
    }

    // Volle Platte: die Stimmung lässt sich nicht schreiben, der (kleine) Text schon. Der
    // Benutzer erfährt es; Abbrechen bleibt auf dem Tag mit dem eingestellten Wert, der beim
    // nächsten Sichern gespeichert wird; Ignorieren gibt nur die Stimmung auf.
    void stimmungAufVollerPlatte_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::newRow("Abbrechen") << int(Antwort::Abbruch);
        QTest::newRow("Ignorieren") << int(Antwort::Ignorieren);
    }
    void stimmungAufVollerPlatte()
    {
        QFETCH(int, nummer);
        const Antwort antwort = Antwort(nummer);
        KleinePlatte platte(umgebung->programmordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
        // Eine große Datei: ihr Ersatz braucht mehr Platz, als frei bleibt.
        QByteArray ini = "[Txt]\r\nBarometer=1\r\n";
        for (QDate d(1950, 1, 1); d < QDate(1960, 1, 1); d = d.addDays(1))
            ini += d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + "=1\r\n";
        umgebung->schreibeDatei(QStringLiteral("Stimmung.Ini"), ini);
        starte();
        platte.fuelle(16 * 1024);
        QTest::keyClicks(text(), "Heute");
        regler()->setValue(4);
        umgebung->dialoge().antworte(antwort);
        tagVor();
        const QList<Aufruf>& a = umgebung->dialoge().aufrufe();
        QCOMPARE(a.size(), 1);
        QCOMPARE(a.first().titel, QStringLiteral("Karnelio, Stimmung nicht gespeichert"));
        QVERIFY(a.first().text.startsWith(QStringLiteral("Die Stimmung vom 05.01.1997 konnte nicht in »")));
        QCOMPARE(a.first().knoepfe, Knoepfe::AbbruchWiederholenIgnorieren);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Heute"));
        QCOMPARE(stimmungIni(), ini);
        if (antwort == Antwort::Ignorieren) {
            QCOMPARE(fenster->GezeigtesDatum(), QDate(1997, 1, 6));
            return;
        }
        // Abbrechen: auf dem Tag, der Wert bleibt, der Tag gilt als ungesichert.
        QCOMPARE(fenster->GezeigtesDatum(), QDate(1997, 1, 5));
        QCOMPARE(label("BezDatum")->text(), QStringLiteral("05.01.1997"));
        QCOMPARE(regler()->value(), 4);
        QVERIFY(fenster->Ansicht().geaendert());
        // Wieder Platz: das nächste Blättern speichert die Stimmung und geht weiter.
        QVERIFY(QFile::remove(umgebung->programmordner() + QStringLiteral("/.fueller")));
        tagVor();
        QCOMPARE(fenster->GezeigtesDatum(), QDate(1997, 1, 6));
        QVERIFY(stimmungIni().contains("05.01.1997=4\r\n"));
        QCOMPARE(umgebung->dialoge().aufrufe().size(), 1);
    }

    void bezugstextImFenster()
    {
        umgebung->schreibeDatei(QStringLiteral("BildList.Ini"),
                                "[Txt]\r\nBezugDatum=01.05.1995\r\nBezugText=* seit der Hochzeit\r\n");
        starte();
        fenster->SetzeDatumText(QStringLiteral("20.04.1995"));
        QCOMPARE(label("BezWieLange2")->text(), QStringLiteral("-11 Tagen seit der Hochzeit"));
        QCOMPARE(label("BezWieLange")->text(), QStringLiteral("vor 1,7 Jahren"));
        fenster->SetzeDatumText(QStringLiteral("21.05.1995"));
        QCOMPARE(label("BezWieLange2")->text(), QStringLiteral("20 Tagen seit der Hochzeit"));
    }
};

QTEST_MAIN(TstStimmungFenster)
#include "tst_stimmung_fenster.moc"

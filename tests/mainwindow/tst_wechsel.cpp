// Wechsel des Karnelios ohne Fenster: Liste der zuletzt benutzten Karnelios, Wort unter dem
// Doppelklick und seine Deutung, Auswahl der Zufallstage.
#include "mainwindow/Wechsel.h"
#include "testhilfe/Testfall.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstWechsel : public Testfall {
    Q_OBJECT

    static QStringList oeffne(QStringList liste, const QString& name)
    {
        return ZuletztListe(liste, name, QStringLiteral("Beschreibung ") + name);
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void zuletztTxtAbcTxt()
    {
        QStringList liste(4);
        for (const char* name : {"Txt", "Abc", "Txt"})
            liste = oeffne(liste, QString::fromLatin1(name));
        QCOMPARE(liste, (QStringList{QStringLiteral("&1 Beschreibung Txt - Txt"),
                                     QStringLiteral("&2 Beschreibung Abc - Abc"),
                                     QStringLiteral("&3"), QStringLiteral("&4")}));
        QVERIFY(ZuletztSichtbar(liste[1]));
        QVERIFY(!ZuletztSichtbar(liste[2]));
        QVERIFY(!ZuletztSichtbar(liste[3]));
        QCOMPARE(ZuletztName(liste[1]), QStringLiteral("Abc"));
    }

    void zuletztFuenfKarneliosVerdraengenDasErste()
    {
        QStringList liste(4);
        for (const char* name : {"Aaa", "Bbb", "Ccc", "Ddd", "Eee"})
            liste = oeffne(liste, QString::fromLatin1(name));
        QStringList namen;
        for (const QString& e : liste)
            namen << ZuletztName(e);
        QCOMPARE(namen, (QStringList{"Eee", "Ddd", "Ccc", "Bbb"}));
        QCOMPARE(liste[3].left(3), QStringLiteral("&4 "));
        // Ein schon gelistetes rückt nach oben, ohne doppelt zu stehen.
        liste = oeffne(liste, QStringLiteral("Ccc"));
        namen.clear();
        for (const QString& e : liste)
            namen << ZuletztName(e);
        QCOMPARE(namen, (QStringList{"Ccc", "Eee", "Ddd", "Bbb"}));
    }

    // Eine lange Beschreibung darf den Namen nicht aus dem INI-Wert schieben.
    void zuletztLangeBeschreibungBehaeltDenNamen()
    {
        const QString lang(400, QLatin1Char('x'));
        const QStringList liste = ZuletztListe(QStringList(4), QStringLiteral("Abc"), lang);
        QCOMPARE(liste[0].size(), ZuletztHoechstlaenge);
        QCOMPARE(ZuletztName(liste[0].left(ZuletztHoechstlaenge)), QStringLiteral("Abc"));
        QVERIFY(liste[0].startsWith(QStringLiteral("&1 xxx")));
        QVERIFY(liste[0].endsWith(QStringLiteral("x - Abc")));
    }

    void zuletztAnzeige_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("anzeige");
        QTest::newRow("kurz bleibt") << "&1 Tagebuch - Txt" << "&1 Tagebuch - Txt";
        QTest::newRow("& ist kein Tastenkürzel") << "&2 Dokumente & Übersicht - Dok" << "&2 Dokumente && Übersicht - Dok";
        QTest::newRow("& im Namen") << "&3 Firma - A&B" << "&3 Firma - A&&B";
        QTest::newRow("lang: 60 Zeichen mit …")
            << QStringLiteral("&1 ") + QString(138, QLatin1Char('x')) + QStringLiteral(" - Abc")
            << QStringLiteral("&1 ") + QString(59, QLatin1Char('x')) + QChar(0x2026) + QStringLiteral(" - Abc");
        QTest::newRow("leer") << "&4" << "&4";
    }
    void zuletztAnzeige()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, anzeige);
        QCOMPARE(ZuletztAnzeige(eintrag), anzeige);
    }

    void zuletztOhneOffenesKarnelioNurNummeriert()
    {
        const QStringList vorher{QStringLiteral("&3 A - Aaa"), QStringLiteral("&1 B - Bbb"),
                                 QString(), QString()};
        QCOMPARE(ZuletztListe(vorher, QString(), QString()),
                 (QStringList{"&1 A - Aaa", "&2 B - Bbb", "&3", "&4"}));
    }

    void wortAnStelle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stelle");
        QTest::addColumn<QString>("wort");
        QTest::newRow("Verknüpfung mit Klammern") << "siehe {Abc} dort" << 8 << "{Abc}";
        QTest::newRow("Datum mit Punkten") << "am 12.05.1997 war" << 5 << "12.05.1997";
        QTest::newRow("am Textende") << "bis 12.05.1997" << 14 << "12.05.1997";
        QTest::newRow("am Zeilenende") << "eins\nzwei" << 4 << "eins";
        QTest::newRow("zwischen zwei Leerzeichen") << "a  b" << 2 << "";
    }
    void wortAnStelle()
    {
        QFETCH(QString, text);
        QFETCH(int, stelle);
        QFETCH(QString, wort);
        const Wortbereich b = WortAnStelle(text, stelle);
        QCOMPARE(text.mid(b.anfang, b.laenge), wort);
    }

    void deuteDoppelklick_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("datum");
        QTest::newRow("Hypersprung") << "{Abc}" << int(Doppelklick::Hypersprung) << "ABC" << QDate();
        QTest::newRow("Hypersprung mit Rest und Leerzeichen") << " {txt}, " << int(Doppelklick::Hypersprung)
                                                             << "TXT" << QDate();
        QTest::newRow("Verknüpfung nicht am Anfang") << "x{Abc}" << int(Doppelklick::Lesezeichen) << "" << QDate();
        QTest::newRow("zu kurz") << "{Ab}" << int(Doppelklick::Lesezeichen) << "" << QDate();
        QTest::newRow("Datum") << "12.05.1997" << int(Doppelklick::Datum) << "" << QDate(1997, 5, 12);
        QTest::newRow("Datum mit Satzzeichen") << "12.05.1997." << int(Doppelklick::Datum) << ""
                                              << QDate(1997, 5, 12);
        QTest::newRow("kein gültiges Datum") << "31.02.1997" << int(Doppelklick::Lesezeichen) << "" << QDate();
        QTest::newRow("gewöhnliches Wort") << "Haus" << int(Doppelklick::Lesezeichen) << "" << QDate();
    }
    void deuteDoppelklick()
    {
        QFETCH(QString, wort);
        QFETCH(int, art);
        QFETCH(QString, name);
        QFETCH(QDate, datum);
        const Doppelklick d = DeuteDoppelklick(wort);
        QCOMPARE(int(d.art), art);
        QCOMPARE(d.name, name);
        QCOMPARE(d.datum, datum);
    }

    void zufallstageNurFreieTageImBereich()
    {
        QRandomGenerator zufall(7);
        const QDate von(1997, 1, 1), bis(1997, 1, 10);
        auto belegt = [](const QDate& d) { return d.day() % 2 == 0; };
        const QList<QDate> tage = WaehleZufallstage(von, bis, 3, belegt, zufall);
        QCOMPARE(tage.size(), 3);
        for (int i = 0; i < tage.size(); ++i) {
            QVERIFY(tage[i] >= von && tage[i] <= bis);
            QVERIFY(!belegt(tage[i]));
            if (i > 0)
                QVERIFY(tage[i - 1] < tage[i]);
        }
        // Mehr verlangt als frei: alle freien Tage, jeder einmal.
        QCOMPARE(WaehleZufallstage(von, bis, 99, belegt, zufall).size(), 5);
    }
};

QTEST_GUILESS_MAIN(TstWechsel)
#include "tst_wechsel.moc"

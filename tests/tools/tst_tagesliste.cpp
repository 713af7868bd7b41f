// Der Aufbau der Tagesliste: Filter ohne Rücksicht auf Groß-/Kleinschreibung, Tage ohne
// Eintrag, markierte Zeilen, gleiches Ergebnis wie der Gang von Tag zu Tag, Grenzen, Abbruch.
#include "basis/Ansi.h"
#include "basis/Ordner.h"
#include "store/Schutz.h"
#include "store/Tagebuch.h"
#include "store/Tagesspeicher.h"
#include "testhilfe/Testfall.h"
#include "tools/Tagesliste.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstTagesliste : public Testfall {
    Q_OBJECT

    void tag(const QDate& d, const QByteArray& inhalt)
    {
        umgebung->schreibeDatei(QStringLiteral("%1/%2.TXT").arg(d.year()).arg(Tagesname(d)), inhalt);
    }

    static Tageslistenauftrag auftrag(const QDate& von, const QDate& bis, const QString& filter = {},
                                      bool alle = false)
    {
        Tageslistenauftrag a;
        a.datenordner = Datenordner();
        a.name = QStringLiteral("Txt");
        a.bereich = {von, bis};
        a.filter = filter;
        a.alleTage = alle;
        return a;
    }

    static Tageslistenergebnis baue(Tageslistenauftrag a, int threads = 2)
    {
        Tageslistenbau bau(std::move(a));
        bau.threads = threads;
        return bau.baue();
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("tage");
        QTest::newRow("Urlaub findet URLAUB") << "Urlaub" << QStringList{"02.03.1997"};
        QTest::newRow("außen Leerzeichen") << "  urlaub " << QStringList{"02.03.1997"};
        QTest::newRow("Fragezeichen") << "h?us" << QStringList{"01.03.1997", "03.03.1997"};
        QTest::newRow("Umlaut groß und klein") << "ÄPFEL" << QStringList{"03.03.1997"};
        QTest::newRow("Wort mit Leerzeichen") << "im garten" << QStringList{"01.03.1997"};
        QTest::newRow("ohne Filter") << "" << QStringList{"01.03.1997", "02.03.1997", "03.03.1997"};
        QTest::newRow("nichts") << "zebra" << QStringList{};
    }
    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, tage);
        tag(QDate(1997, 3, 1), "Ein Haus im Garten");
        tag(QDate(1997, 3, 2), "Endlich URLAUB");
        tag(QDate(1997, 3, 3), ZuAnsiVerlustfrei(QStringLiteral("Äpfel vom Haus")));
        for (int threads : {1, 2}) {
            const Tageslistenergebnis e = baue(auftrag(QDate(1997, 2, 1), QDate(1997, 3, 31), filter), threads);
            QStringList daten;
            for (const QString& z : e.zeilen)
                daten << z.left(10);
            QCOMPARE(daten, tage);
        }
    }

    // Mit "auch Tage ohne Eintrag": jeder Tag, leere als Datum und Leerzeichen; der Text ohne
    // Zeilenumbrüche, höchstens 350 Zeichen.
    void alleTage()
    {
        tag(QDate(1997, 3, 2), "Zeile eins\r\nZeile zwei");
        tag(QDate(1997, 3, 4), QByteArray(800, 'x'));
        tag(QDate(1997, 3, 5), "");
        const Tageslistenergebnis e = baue(auftrag(QDate(1997, 3, 1), QDate(1997, 3, 5), {}, true));
        QCOMPARE(e.zeilen, (QStringList{"01.03.1997 ", "02.03.1997 Zeile eins Zeile zwei", "03.03.1997 ",
                                        "04.03.1997 " + QString(350, QLatin1Char('x')), "05.03.1997 "}));
        // Ohne sie fehlen leere Tage, auch die mit leerer Datei.
        QCOMPARE(baue(auftrag(QDate(1997, 3, 1), QDate(1997, 3, 5))).zeilen.size(), 2);
        // Ein leerer Tag trifft keinen Filter, auch mit "auch Tage ohne Eintrag".
        QCOMPARE(baue(auftrag(QDate(1997, 3, 1), QDate(1997, 3, 5), QStringLiteral("zwei"), true)).zeilen,
                 QStringList{"02.03.1997 Zeile eins Zeile zwei"});
    }

    // Lücken, ein Tag mit anderem Kennwort, eine beschädigte Datei, ein UTF-8-Tag, eine andere
    // Schreibweise: dieselbe Liste wie der Gang von Tag zu Tag mit LeseTag (markierte Zeilen
    // beiseite), ohne Frage; mit Filter treffen die markierten Tage nie.
    void gleichDemGangVonTagZuTag()
    {
        const QByteArray k = Kennwortschluessel(QStringLiteral("abcde"), QStringLiteral("Txt"));
        const QByteArray fremd = Kennwortschluessel(QStringLiteral("fremd"), QStringLiteral("Txt"));
        const QDate von(1996, 12, 20), bis(1997, 1, 20);
        for (QDate d = von; d <= bis; d = d.addDays(3))
            tag(d, SchuetzeTag(Tagesdatei(d, QStringLiteral("Txt")), "Tag " + d.toString().toLatin1() + " mit Text", k));
        tag(QDate(1997, 1, 1), SchuetzeTag(QStringLiteral("19970101.TXT"), "fremd Text", fremd));
        tag(QDate(1997, 1, 2), ZuAnsi(QStringLiteral("..Karnelio verschlüsselt ")));   // zu kurz: beschädigt
        tag(QDate(1997, 1, 3), SchuetzeTag(QStringLiteral("19970103.TXT"), ZuAnsiVerlustfrei(QStringLiteral("Grüße €→")), k));
        umgebung->schreibeDatei(QStringLiteral("1997/19970104.txt"), SchuetzeTag(QStringLiteral("19970104.TXT"), "klein", k));

        Tagebuch t;
        t.name = QStringLiteral("Txt");
        t.lesekennwort = QStringLiteral("abcde");
        for (const QString& filter : {QString(), QStringLiteral("text")}) {
            QStringList erwartet;
            for (QDate d = von; d <= bis; d = d.addDays(1)) {
                const GelesenerTag g = LeseTag(t, Tagesdatei(d, t.name));
                if (g.status == Lesestatus::Ok && !g.text.isEmpty()
                    && (filter.isEmpty() || g.text.toLower().contains(filter)))
                    erwartet << Tageslistenzeile(d, g.text);
            }
            Tageslistenauftrag a = auftrag(von, bis, filter);
            a.schluessel = k;
            const Tageslistenergebnis e = baue(a);
            QStringList ohneMarke = e.zeilen;
            const int vorher = int(ohneMarke.size());
            ohneMarke.removeIf([](const QString& z) { return z.endsWith(QLatin1Char(')')) && z.contains(QLatin1String(" ("));});
            QCOMPARE(ohneMarke, erwartet);
            if (filter.isEmpty()) {
                QCOMPARE(vorher - ohneMarke.size(), 2);
                QVERIFY(e.zeilen.contains(QStringLiteral("01.01.1997 (mit anderem Kennwort geschützt)")));
                QVERIFY(e.zeilen.contains(QStringLiteral("02.01.1997 (nicht lesbar)")));
            } else {
                QCOMPARE(vorher, ohneMarke.size());
            }
            QCOMPARE(e.ungelesen, 2);
        }
    }

    // Der gemerkte Tag: seine Zeile, ohne eigene Zeile die davor.
    void gemerkteZeile_data()
    {
        QTest::addColumn<QDate>("gemerkt");
        QTest::addColumn<int>("zeile");
        QTest::newRow("mit Eintrag") << QDate(1997, 3, 10) << 1;
        QTest::newRow("ohne Eintrag") << QDate(1997, 3, 15) << 1;
        QTest::newRow("vor dem ersten") << QDate(1997, 3, 1) << 0;
        QTest::newRow("hinter dem letzten") << QDate(1997, 3, 31) << 2;
    }
    void gemerkteZeile()
    {
        QFETCH(QDate, gemerkt);
        QFETCH(int, zeile);
        for (int d : {5, 10, 20})
            tag(QDate(1997, 3, d), "x");
        Tageslistenauftrag a = auftrag(QDate(1997, 3, 1), QDate(1997, 3, 31));
        a.gemerkt = gemerkt;
        QCOMPARE(baue(a).gemerkteZeile, zeile);
    }

    // Bei 30000 Zeilen ist Schluss, und das Ergebnis sagt es.
    void hoechstensDreissigtausendZeilen()
    {
        const Tageslistenergebnis e = baue(auftrag(QDate(1900, 1, 1), QDate(1990, 1, 1), {}, true));
        QCOMPARE(e.zeilen.size(), Tageslistenbau::Hoechstzeilen);
        QVERIFY(e.gekappt);
        QVERIFY(!baue(auftrag(QDate(1990, 1, 1), QDate(1990, 12, 31), {}, true)).gekappt);
    }

    // Ein Abbruch leert die Liste; ein Tag als Bereich meldet 100 %.
    void abbruchUndEinTag()
    {
        for (int d = 1; d <= 28; ++d)
            tag(QDate(1997, 2, d), "x");
        Tageslistenbau bau(auftrag(QDate(1997, 2, 1), QDate(1997, 2, 28)));
        bau.abbrechen();
        const Tageslistenergebnis e = bau.baue();
        QVERIFY(e.abgebrochen);
        QVERIFY(e.zeilen.isEmpty());

        Tageslistenbau einer(auftrag(QDate(1997, 2, 3), QDate(1997, 2, 3)));
        QList<int> prozente;
        einer.fortschritt = [&](int p) { prozente << p; };
        QCOMPARE(einer.baue().zeilen, QStringList{"03.02.1997 x"});
        QCOMPARE(prozente.last(), 100);
    }

    void bereich_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QDate>("erwartetVon");
        QTest::addColumn<QDate>("erwartetBis");
        const QDate d(1997, 1, 15);
        QTest::newRow("1400 wird 1500") << "01.01.1400" << "31.01.1997" << QDate(1500, 1, 1) << QDate(1997, 1, 31);
        QTest::newRow("2300 wird 2200") << "01.01.1997" << "31.12.2300" << QDate(1997, 1, 1) << QDate(2200, 12, 31);
        QTest::newRow("leer") << "" << "" << d.addDays(-10) << d.addDays(10);
        QTest::newRow("verkehrt") << "20.01.1997" << "10.01.1997" << QDate(1996, 12, 31) << QDate(1997, 1, 10);
    }
    void bereich()
    {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QDate, erwartetVon);
        QFETCH(QDate, erwartetBis);
        const Tageslistenbereich b = NormiereTageslistenbereich(von, bis, QDate(1997, 1, 15));
        QCOMPARE(b.von, erwartetVon);
        QCOMPARE(b.bis, erwartetBis);
        QCOMPARE(MonatsBereich(QDate(2000, 2, 10), 3).von, QDate(1999, 11, 1));
        QCOMPARE(MonatsBereich(QDate(2000, 2, 10)).bis, QDate(2000, 2, 29));
    }
};

QTEST_GUILESS_MAIN(TstTagesliste)
#include "tst_tagesliste.moc"

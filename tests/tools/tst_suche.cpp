// Suchtexte, Lautschlüssel, strenger, phonetischer und unscharfer Vergleich, Bereiche.
#include "basis/Ansi.h"
#include "testhilfe/Testfall.h"
#include "tools/Phonetik.h"
#include "tools/Suchbereich.h"
#include "tools/Suche.h"

#include <QtTest/QTest>

using namespace Karnelio;

Q_DECLARE_METATYPE(Karnelio::Suchart)

class TstSuche : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void phonetisch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("schluessel");
        const QList<std::pair<const char*, const char*>> faelle = {
            {"Meier", "meir"}, {"Mayer", "meir"}, {"Meyer", "meir"}, {"Maier", "mair"},
            {"Schmidt", "skmid"}, {"Schmitt", "skmid"}, {"Thomas", "domas"}, {"Tomas", "domas"},
            {"Straße", "sdrase"}, {"Strasse", "sdrase"}, {"Christian", "krisdiam"}, {"Kristian", "krisdiam"},
            {"Philipp", "filip"}, {"Hans Peter", "hamspeder"}, {"  ", ""},
            // Immer wieder das erste Vorkommen: aus "ieheh" wird erst "ieh", dann "i".
            {"Kieheh", "ki"},
        };
        for (const auto& [text, schluessel] : faelle)
            QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(schluessel);
    }
    void phonetisch()
    {
        QFETCH(QString, text);
        QFETCH(QString, schluessel);
        QCOMPARE(Phonetisch(text), schluessel);
        // Dieselbe Rechnung auf Windows-1252-Bytes.
        Lautschluessel k;
        const QByteArray klein = ZuAnsi(text.toLower());
        PhonetischAusBytes(klein.constData(), klein.size(), k);
        QCOMPARE(QString::fromLatin1(k.zeichen), schluessel);
        QCOMPARE(k.stelle.size(), k.zeichen.size());
    }

    // Der Schlüssel in einem Durchgang gibt dasselbe wie die 30 Ersetzungen nacheinander mit
    // anschließendem Zusammenziehen der Läufe, auch wo Paare ineinander greifen (aay, iehe,
    // phh, cch); geprüft an vielen Zufallstexten aus den beteiligten Buchstaben.
    void phonetischWieDiePaareNacheinander()
    {
        static const char* const paare[][2] = {
            {"ce", "ze"}, {"ci", "zi"}, {"cy", "zy"}, {"cä", "zä"}, {"cö", "zö"}, {"ey", "ei"},
            {"ay", "ei"}, {"ae", "ei"}, {"ou", "au"}, {"ch", "k"}, {"c", "k"}, {"ieh", "i"},
            {"ie", "i"}, {"ah", "a"}, {"eh", "e"}, {"ih", "i"}, {"oh", "o"}, {"uh", "u"},
            {"rh", "r"}, {"ph", "f"}, {"th", "t"}, {"ß", "ss"}, {"t", "d"}, {"n", "m"},
            {"v", "f"}, {"w", "f"}, {"y", "i"}, {"ä", "a"}, {"ö", "o"}, {"ü", "u"}};
        const auto nacheinander = [](QString t) {
            for (const auto& p : paare)
                t = ErsetzeJedes(t, QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));
            QString k;
            for (QChar c : t)
                if (k.isEmpty() || k.back() != c)
                    k += c;
            return k;
        };
        const QString buchstaben = QStringLiteral("aaceeihhyouprtsßäöünwz");
        quint32 zufall = 12345;
        for (int fall = 0; fall < 20000; ++fall) {
            zufall = zufall * 1103515245u + 12345u;
            const int laenge = int(zufall >> 16) % 13;
            QString t;
            for (int i = 0; i < laenge; ++i) {
                zufall = zufall * 1103515245u + 12345u;
                t += buchstaben.at(int(zufall >> 16) % buchstaben.size());
            }
            const Lautschluessel k = PhonetischMitStellen(t);
            QCOMPARE(QString::fromLatin1(k.zeichen), nacheinander(t));
            // Jede Stelle zeigt in den Text, aufsteigend.
            for (qsizetype i = 0; i < k.stelle.size(); ++i)
                QVERIFY(k.stelle[i] >= 0 && k.stelle[i] < t.size() && (i == 0 || k.stelle[i] >= k.stelle[i - 1]));
        }
    }

    void ersetzeJedes()
    {
        QCOMPARE(ErsetzeJedes(QStringLiteral("ieheh"), QStringLiteral("ieh"), QStringLiteral("i")), QStringLiteral("i"));
        // Gleich lang: ein Durchgang von links, ohne Überlappung.
        QCOMPARE(ErsetzeJedes(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("bb")), QStringLiteral("bba"));
        QCOMPARE(ErsetzeJedes(QStringLiteral("Maß"), QStringLiteral("ß"), QStringLiteral("ss")), QStringLiteral("Mass"));
    }

    void leseSuchtext()
    {
        Suchtabelle t = LeseSuchtext(QStringLiteral("Haus,Garten\r\n\r\n  auto(rot)  "), Suchart::Streng);
        QCOMPARE(t.ZeilenZahl, 1);
        QCOMPARE(t.WortZahl, 1);
        QCOMPARE(t.wort[0][0], QStringLiteral("haus"));
        QCOMPARE(t.wort[0][1], QStringLiteral("garten"));
        QCOMPARE(t.wort[1][0], QStringLiteral("auto"));
        QCOMPARE(t.wort[1][1], QStringLiteral("rot"));

        // Unscharf bleibt eine Zeile ein Begriff.
        t = LeseSuchtext(QStringLiteral("Hallo Welt"), Suchart::Fuzzy);
        QCOMPARE(t.ZeilenZahl, 0);
        QCOMPARE(t.wort[0][0].trimmed(), QStringLiteral("hallo welt"));
        QVERIFY(t.wort[0][1].isEmpty());

        // Nur Trennzeichen: kein Wort.
        QVERIFY(LeseSuchtext(QStringLiteral(" ..;; \n ()"), Suchart::Streng).leer());

        // Die zwölfte Zeile schreibt Wort für Wort in Zeile 10; deren übrige Wörter bleiben.
        QStringList zeilen;
        for (int i = 0; i < 11; ++i)
            zeilen << QStringLiteral("a%1 b%1 c%1").arg(i);
        zeilen << QStringLiteral("neu");
        t = LeseSuchtext(zeilen.join(QStringLiteral("\r\n")), Suchart::Streng);
        QCOMPARE(t.ZeilenZahl, 10);
        QCOMPARE(t.wort[10][0], QStringLiteral("neu"));
        QCOMPARE(t.wort[10][1], QStringLiteral("b10"));
        QCOMPARE(t.wort[9][0], QStringLiteral("a9"));
        // Ab dem zwölften Wort die Wortstelle 10.
        t = LeseSuchtext(QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13"), Suchart::Streng);
        QCOMPARE(t.WortZahl, 10);
        QCOMPARE(t.wort[0][10], QStringLiteral("13"));
        // Phonetisch stehen die Lautschlüssel in der Tabelle.
        QCOMPARE(LeseSuchtext(QStringLiteral("Meyer"), Suchart::Phonetisch).wort[0][0], QStringLiteral("meir"));
    }

    void sucheInText_data()
    {
        QTest::addColumn<QString>("suchtext");
        QTest::addColumn<Suchart>("art");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("laenge");
        const QString meier = QStringLiteral("Gestern traf ich Herrn Meier am Bahnhof");
        QTest::newRow("streng: beide Wörter in beliebiger Folge, Stelle des letzten")
            << "haus garten" << Suchart::Streng << "Das Gartenhaus" << 1 << 5 << 6;
        QTest::newRow("streng: eine Zeile fehlt, die zweite trifft")
            << "haus garten\nauto" << Suchart::Streng << "Das AUTO" << 1 << 5 << 4;
        QTest::newRow("streng: nicht alle Wörter") << "haus garten" << Suchart::Streng << "Das Haus" << 1 << 0 << 0;
        QTest::newRow("streng: ab start") << "ab" << Suchart::Streng << "ab ab" << 2 << 4 << 2;
        QTest::newRow("streng: Fragezeichen passt auf jedes Zeichen")
            << "m??er" << Suchart::Streng << "Herr Maier" << 1 << 6 << 5;
        QTest::newRow("streng: Umlaute ohne Groß/klein") << "äpfel" << Suchart::Streng << "ÄPFEL" << 1 << 1 << 5;
        QTest::newRow("streng: Š faltet nicht wie A-Z (Vorprüfung der Bytes)")
            << "šal" << Suchart::Streng << "Ein ŠAL" << 1 << 5 << 3;
        QTest::newRow("phonetisch: Gerippe über Klassen (Vater findet Fahter)")
            << "vater" << Suchart::Phonetisch << "Der Fahter kam" << 1 << 5 << 6;
        QTest::newRow("phonetisch: Stelle im Text, nicht im Schlüssel")
            << "meyer" << Suchart::Phonetisch << meier << 1 << 24 << 5;
        QTest::newRow("phonetisch: über die Wortgrenze") << "hamspeder" << Suchart::Phonetisch << "Hans Peter" << 1 << 1 << 10;
        QTest::newRow("phonetisch: ab start hinter dem Treffer")
            << "meyer" << Suchart::Phonetisch << meier << 25 << 0 << 0;
        QTest::newRow("fuzzy: kalendar (4 von 6 Stücken)") << "kalender" << Suchart::Fuzzy << "Mein Kalendar" << 1 << 9 << 3;
        QTest::newRow("fuzzy: 50 % reichen nicht") << "abcd" << Suchart::Fuzzy << "xabcx" << 1 << 0 << 0;
        QTest::newRow("fuzzy: eine Zeile ist ein Begriff mit Leerzeichen")
            << "hallo welt" << Suchart::Fuzzy << "hallo wel" << 1 << 7 << 3;
        QTest::newRow("genau: mit Groß/klein") << "Haus" << Suchart::Genau << "haus Haus" << 1 << 6 << 4;
    }
    void sucheInText()
    {
        QFETCH(QString, suchtext);
        QFETCH(Suchart, art);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, position);
        QFETCH(int, laenge);
        const Suchtabelle t = LeseSuchtext(suchtext, art);
        const Fundstelle f = SucheInText(t, start, text);
        QCOMPARE(f.position, position);
        if (position)
            QCOMPARE(f.laenge, laenge);
        // Die Bytes eines Tages geben dasselbe wie sein Text (ganzer Tag, vorwärts und rückwärts).
        if (PasstInAnsi(text)) {
            const Suchmuster m(t);
            Suchmuster::Puffer p;
            QCOMPARE(m.suche(ZuAnsi(text), true, p).position, SucheInText(t, 1, text).position);
            QCOMPARE(m.suche(ZuAnsi(text), false, p).position, SucheRueckwaerts(t, int(text.size()), text).position);
        }
    }

    void fuzzyTreffer()
    {
        // 8 Stücke, drei davon mit dem Leerzeichen; 7 von 8 = 88 %.
        QCOMPARE(FuzzyTreffer(1, QStringLiteral("hallo wel"), QStringLiteral("hallo welt")), 7);
        QCOMPARE(FuzzyTreffer(1, QStringLiteral("kalendar"), QStringLiteral(" kalender ")), 4);
        // Kürzer als drei: das ganze Wort ist das Stück.
        QCOMPARE(FuzzyTreffer(1, QStringLiteral("xab"), QStringLiteral("ab")), 2);
        QCOMPARE(FuzzyTreffer(1, QStringLiteral("xab"), QStringLiteral("  ")), 0);
    }

    // Wiederholte Rückwärtssuchen (Cursor jeweils vor den Treffer) besuchen jeden Treffer.
    void rueckwaertsJederTreffer_data()
    {
        QTest::addColumn<Suchart>("art");
        QTest::addColumn<QString>("suchtext");
        QTest::newRow("streng") << Suchart::Streng << "meier";
        QTest::newRow("phonetisch") << Suchart::Phonetisch << "meyer";
    }
    void rueckwaertsJederTreffer()
    {
        QFETCH(Suchart, art);
        QFETCH(QString, suchtext);
        const QString text = QStringLiteral("Meier, dann meier und MEIER.");
        const Suchtabelle t = LeseSuchtext(suchtext, art);
        QList<int> besucht;
        int cursor = int(text.size());
        for (Fundstelle f; (f = SucheRueckwaerts(t, cursor, text));) {
            besucht << f.position;
            cursor = f.position - 1;
        }
        QCOMPARE(besucht, (QList<int>{23, 13, 1}));
    }

    void ersetzenErlaubt()
    {
        QVERIFY(ErsetzenErlaubt(QStringLiteral("Haus"), QStringLiteral("haus")));
        QVERIFY(!ErsetzenErlaubt(QStringLiteral("Haus"), QStringLiteral("Haus")));
        QVERIFY(!ErsetzenErlaubt(QStringLiteral("Haus"), QString()));
        QVERIFY(!ErsetzenErlaubt(QString(), QStringLiteral("x")));
    }

    void bereiche()
    {
        const QDate heute(1997, 3, 15);
        const Suchbereich tage = BereichLetzte(heute, 0);
        QCOMPARE(tage.BereichVon, 19970212);
        QCOMPARE(tage.BereichBis, 19970315);
        QCOMPARE(ZeigeBereich(tage), QStringLiteral("Textsuche von 12.02.1997 bis 15.03.1997"));
        QCOMPARE(BereichLetzte(QDate(1997, 8, 31), 1).BereichVon, 19970228);
        QCOMPARE(BereichLetzte(QDate(1996, 2, 29), 2).BereichVon, 19950228);
        QCOMPARE(ZeigeBereich(BereichGesamt()), QStringLiteral("Textsuche über das gesamte Karnelio"));
        const Suchbereich jz = BereichJahrzehnt(heute, 2);
        QCOMPARE(jz.BereichVon, 19700101);
        QCOMPARE(jz.BereichBis, 19791231);
        const QStringList erwartet = {QStringLiteral("1990er  &Dieses"), QStringLiteral("1980er  &Letztes"),
                                      QStringLiteral("1970er  &Vorletztes"), QStringLiteral("1960er "),
                                      QStringLiteral("1950er "), QStringLiteral("1940er "), QStringLiteral("1930er ")};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(JahrzehntBeschriftung(heute, i), erwartet[i]);
        QCOMPARE(JahrzehntBeschriftung(QDate(2000, 1, 1), 0), QStringLiteral("2000er  &Dieses"));
    }
};

QTEST_GUILESS_MAIN(TstSuche)
#include "tst_suche.moc"

// Der Suchlauf über viele Tage: Reihenfolge mit Umlauf, Bereich, rückwärts, geschützte Tage,
// UTF-8-Tage, leeres Karnelio, Abbruch und das Weitersuchen beim Ersetzen.
#include "basis/Ordner.h"
#include "basis/Ansi.h"
#include "store/Schutz.h"
#include "testhilfe/Testfall.h"
#include "tools/Suchlauf.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstSuchlauf : public Testfall {
    Q_OBJECT

    // Legt Tage an (Schlüssel -> Text, Windows-1252) und liefert den Auftrag dazu.
    Suchauftrag karnelio(const QMap<qint32, QString>& tage, const QString& suchtext,
                         Suchart art = Suchart::Streng)
    {
        Suchauftrag a;
        a.datenordner = Datenordner();
        a.name = QStringLiteral("Txt");
        for (auto i = tage.cbegin(); i != tage.cend(); ++i) {
            umgebung->schreibeDatei(QStringLiteral("%1/%2.TXT").arg(i.key() / 10000).arg(i.key()), ZuAnsiVerlustfrei(i.value()));
            a.tage << i.key();
        }
        a.tabelle = LeseSuchtext(suchtext, art);
        return a;
    }

    static Suchergebnis suche(Suchauftrag a, int threads = 2)
    {
        Suchlauf lauf(std::move(a));
        lauf.threads = threads;
        return lauf.suche();
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    // Vorwärts von Treffer zu Treffer: alle Tage der Reihe nach, mit Umlauf zurück in den
    // gezeigten Tag, auch mit nur einem Thread.
    void vorwaertsMitUmlauf_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("zwei Threads") << 2;
        QTest::newRow("ein Thread") << 1;
    }
    void vorwaertsMitUmlauf()
    {
        QFETCH(int, threads);
        QMap<qint32, QString> tage;
        for (int d = 1; d <= 28; ++d)
            tage[19970200 + d] = d % 9 == 0 ? QStringLiteral("Ein Haus, noch ein haus") : QStringLiteral("nichts");
        Suchauftrag a = karnelio(tage, QStringLiteral("haus"));
        a.gezeigterTag = 19970210;
        a.gezeigterText = tage[19970210];
        QList<std::pair<qint32, int>> besucht;
        for (int i = 0; i < 6; ++i) {
            const Suchergebnis e = suche(a, threads);
            QVERIFY(e.treffer);
            besucht << std::pair{e.treffer->tag, e.treffer->stelle.position};
            a.gezeigterTag = e.treffer->tag;
            a.gezeigterText = e.treffer->text;
            a.selStart = e.treffer->stelle.position - 1;
        }
        const QList<std::pair<qint32, int>> erwartet = {{19970218, 5}, {19970218, 20}, {19970227, 5},
                                                        {19970227, 20}, {19970209, 5}, {19970209, 20}};
        QCOMPARE(besucht, erwartet);
    }

    // Der einzige Treffer steht im gezeigten Tag vor dem Cursor: nach allen anderen Tagen
    // endet die Suche wieder dort (mit dem Text im Editor, auch ungespeichert).
    void endetImGezeigtenTag()
    {
        Suchauftrag a = karnelio({{19970101, QStringLiteral("a")}, {19970105, QStringLiteral("alt")},
                                  {19970201, QStringLiteral("b")}},
                                 QStringLiteral("zebra"));
        a.gezeigterTag = 19970105;
        a.gezeigterText = QStringLiteral("Ein Zebra, dann nichts mehr");
        a.selStart = 10;
        const Suchergebnis e = suche(a);
        QVERIFY(e.treffer);
        QCOMPARE(e.treffer->tag, 19970105);
        QCOMPARE(e.treffer->stelle.position, 5);
        // Außerhalb des Bereichs wird er nur am Anfang durchsucht, der Rest nicht.
        a.bereich = {19970201, 19970228};
        QVERIFY(!suche(a).treffer);
    }

    void rueckwaertsJederTreffer()
    {
        Suchauftrag a = karnelio({{19970101, QStringLiteral("ab ab")}, {19970301, QStringLiteral("ab")}},
                                 QStringLiteral("ab"));
        a.richtung = -1;
        a.gezeigterTag = 19970201;
        a.gezeigterText = QStringLiteral("ab ab ab");
        a.selStart = int(a.gezeigterText.size());
        QList<std::pair<qint32, int>> besucht;
        for (int i = 0; i < 7; ++i) {
            const Suchergebnis e = suche(a);
            QVERIFY(e.treffer);
            besucht << std::pair{e.treffer->tag, e.treffer->stelle.position};
            a.gezeigterTag = e.treffer->tag;
            a.gezeigterText = e.treffer->text;
            a.selStart = e.treffer->stelle.position - 1;
        }
        const QList<std::pair<qint32, int>> erwartet = {{19970201, 7}, {19970201, 4}, {19970201, 1}, {19970101, 4},
                                                        {19970101, 1}, {19970301, 1}, {19970101, 4}};
        QCOMPARE(besucht, erwartet);
    }

    void bereich()
    {
        Suchauftrag a = karnelio({{19970101, QStringLiteral("Haus")}, {19970301, QStringLiteral("Haus")},
                                  {19970315, QStringLiteral("Haus")}},
                                 QStringLiteral("haus"));
        a.bereich = BereichLetzte(QDate(1997, 3, 15), 0);
        const Suchergebnis e = suche(a);
        QVERIFY(e.treffer);
        QCOMPARE(e.treffer->tag, 19970301);
        QList<qint32> alle;
        Suchlauf lauf(a);
        lauf.alle([&](const Suchtreffer& t) {
            alle << t.tag;
            return true;
        });
        QCOMPARE(alle, (QList<qint32>{19970301, 19970315}));
    }

    void leeresKarnelio()
    {
        Suchauftrag a = karnelio({}, QStringLiteral("haus"));
        a.gezeigterTag = 19970105;
        const Suchergebnis e = suche(a);
        QVERIFY(!e.treffer);
        QVERIFY(e.keineTage);
        QVERIFY(!e.abgebrochen);
    }

    // Geschützte Tage öffnet nur ihr Schlüssel; die übrigen werden gezählt, nie gezeigt.
    void geschuetzteTage()
    {
        Suchauftrag a = karnelio({{19970101, QStringLiteral("nichts")}}, QStringLiteral("geheim"));
        const QByteArray k = Kennwortschluessel(QStringLiteral("abcde"), QStringLiteral("Txt"));
        const QByteArray fremd = Kennwortschluessel(QStringLiteral("fremd"), QStringLiteral("Txt"));
        umgebung->schreibeDatei(QStringLiteral("1997/19970102.TXT"),
                                SchuetzeTag(QStringLiteral("19970102.TXT"), "ein Geheimnis", k));
        umgebung->schreibeDatei(QStringLiteral("1997/19970103.TXT"),
                                SchuetzeTag(QStringLiteral("19970103.TXT"), "noch ein Geheimnis", fremd));
        a.tage << 19970102 << 19970103;
        a.schluessel = k;
        Suchergebnis e = suche(a);
        QVERIFY(e.treffer);
        QCOMPARE(e.treffer->tag, 19970102);
        QCOMPARE(e.treffer->text, QStringLiteral("ein Geheimnis"));

        a.schluessel.clear();
        e = suche(a);
        QVERIFY(!e.treffer);
        QCOMPARE(e.ungelesen, 2);
        QCOMPARE(e.meldung(), QStringLiteral("Keinen passenden Eintrag gefunden.\n2 Tage konnten nicht gelesen werden."));
    }

    // Tage in der UTF-8-Form und Dateien mit anderer Groß-/Kleinschreibung werden gefunden.
    void utf8UndSchreibweise_data()
    {
        QTest::addColumn<Suchart>("art");
        QTest::addColumn<QString>("suchtext");
        QTest::newRow("streng") << Suchart::Streng << "straße";
        QTest::newRow("phonetisch") << Suchart::Phonetisch << "strasse";
        QTest::newRow("fuzzy") << Suchart::Fuzzy << "strase";
    }
    void utf8UndSchreibweise()
    {
        QFETCH(Suchart, art);
        QFETCH(QString, suchtext);
        Suchauftrag a = karnelio({{19970101, QStringLiteral("leer")}, {19970102, QStringLiteral("→ in der STRASSE")}},
                                 suchtext, art);
        umgebung->schreibeDatei(QStringLiteral("1997/19970103.txt"), ZuAnsi(QStringLiteral("Die Straße")));
        a.tage << 19970103;
        QList<std::pair<qint32, int>> alle;
        Suchlauf lauf(a);
        lauf.alle([&](const Suchtreffer& t) {
            alle << std::pair{t.tag, t.stelle.position};
            return true;
        });
        if (art == Suchart::Streng)
            QCOMPARE(alle, (QList<std::pair<qint32, int>>{{19970103, 5}}));
        else if (art == Suchart::Phonetisch)
            QCOMPARE(alle, (QList<std::pair<qint32, int>>{{19970102, 10}, {19970103, 5}}));
        else   // str, tra, ras von vier Stücken in "strasse", in "straße" nur zwei
            QCOMPARE(alle, (QList<std::pair<qint32, int>>{{19970102, 12}}));
    }

    void abbruch()
    {
        QMap<qint32, QString> tage;
        for (int d = 1; d <= 28; ++d)
            tage[19970200 + d] = QStringLiteral("nichts");
        Suchlauf lauf(karnelio(tage, QStringLiteral("haus")));
        lauf.abbrechen();
        const Suchergebnis e = lauf.suche();
        QVERIFY(e.abgebrochen);
        QVERIFY(!e.treffer);
    }

    // Ersetzen: "ab" durch "abab" ersetzt, dann ab dem zweiten Zeichen des Ersatzes weiter:
    // das zweite "ab" des eingefügten Textes ist der nächste Treffer.
    void ersetzenSuchtWeiter()
    {
        Suchauftrag a = karnelio({{19970101, QStringLiteral("kein")}}, QStringLiteral("ab"), Suchart::Genau);
        a.gezeigterTag = 19970105;
        a.gezeigterText = QStringLiteral("xx abab yy");   // das erste "ab" (Stelle 4) ist eben ersetzt
        a.selStart = 3;
        const Suchergebnis e = suche(a);
        QVERIFY(e.treffer);
        QCOMPARE(e.treffer->stelle.position, 6);
        QCOMPARE(e.treffer->stelle.laenge, 2);
        // Mit Groß-/Kleinschreibung: "Ab" ist kein Treffer.
        a.tabelle = LeseSuchtext(QStringLiteral("Ab"), Suchart::Genau);
        QVERIFY(!suche(a).treffer);
    }
};

QTEST_GUILESS_MAIN(TstSuchlauf)
#include "tst_suchlauf.moc"

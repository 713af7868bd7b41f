// Logik hinter dem Hauptfenster: Kalenderschritte, Eintragssuche (Index gegen Tag-für-Tag),
// Aufräumen, Abstandstexte, Positionsanzeige.
#include "basis/Texthelfer.h"
#include "config/Sitzung.h"
#include "mainwindow/Tagesanzeige.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QtTest/QTest>

using namespace Karnelio;

Q_DECLARE_METATYPE(Schritt)

class TstTagesanzeige : public Testfall {
    Q_OBJECT

    static QDate d(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")); }

private slots:
    void init()
    {
        beginne();
        sitzung().tagebuch.name = QStringLiteral("Txt");
    }
    void cleanup() { beende(); }

    void blaettern_data()
    {
        QTest::addColumn<QDate>("von");
        QTest::addColumn<Schritt>("schritt");
        QTest::addColumn<int>("richtung");
        QTest::addColumn<QDate>("soll");
        QTest::newRow("Monat vor: 31.01. endet am letzten Februartag") << d("31.01.1997") << Schritt::Monat << 1 << d("28.02.1997");
        QTest::newRow("Monat vor im Schaltjahr") << d("31.01.1996") << Schritt::Monat << 1 << d("29.02.1996");
        QTest::newRow("Monat zurück: 31.03. zum 28.02.") << d("31.03.1997") << Schritt::Monat << -1 << d("28.02.1997");
        QTest::newRow("Jahr vor: 29.02. zum 28.02.") << d("29.02.1996") << Schritt::Jahr << 1 << d("28.02.1997");
        QTest::newRow("Jahr zurück") << d("05.01.1997") << Schritt::Jahr << -1 << d("05.01.1996");
        QTest::newRow("Woche vor über den Jahreswechsel") << d("29.12.1997") << Schritt::Woche << 1 << d("05.01.1998");
        QTest::newRow("Woche zurück") << d("05.01.1997") << Schritt::Woche << -1 << d("29.12.1996");
        QTest::newRow("Tag vor am Monatsende") << d("28.02.1997") << Schritt::Tag << 1 << d("01.03.1997");
        QTest::newRow("Tag zurück") << d("01.01.1997") << Schritt::Tag << -1 << d("31.12.1996");
    }
    void blaettern()
    {
        QFETCH(QDate, von);
        QFETCH(Schritt, schritt);
        QFETCH(int, richtung);
        QFETCH(QDate, soll);
        QCOMPARE(Blaettere(von, schritt, richtung), soll);
    }

    void jahresgrenzen()
    {
        QCOMPARE(InJahresgrenzen(d("01.01.2201")), d("31.12.2200"));
        QCOMPARE(InJahresgrenzen(d("31.12.1499")), d("01.01.1500"));
        QCOMPARE(InJahresgrenzen(d("05.01.1997")), d("05.01.1997"));
    }

    void sucheEintrag_data()
    {
        QTest::addColumn<QStringList>("tage");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<int>("richtung");
        QTest::addColumn<QDate>("soll");
        const QStringList zwei{QStringLiteral("19970305"), QStringLiteral("19990101")};
        QTest::newRow("vor über ein Jahr ohne Ordner") << zwei << d("05.03.1997") << 1 << d("01.01.1999");
        QTest::newRow("zurück über ein Jahr ohne Ordner") << zwei << d("01.01.1999") << -1 << d("05.03.1997");
        QTest::newRow("zurück findet den 31.12. davor")
            << QStringList{QStringLiteral("19970305"), QStringLiteral("19971231"), QStringLiteral("19990101")}
            << d("01.01.1999") << -1 << d("31.12.1997");
        QTest::newRow("vor vom letzten Eintrag bleibt") << zwei << d("01.01.1999") << 1 << d("01.01.1999");
        QTest::newRow("zurück vom ersten Eintrag bleibt") << zwei << d("05.03.1997") << -1 << d("05.03.1997");
        QTest::newRow("vor von einem Tag ohne Eintrag") << zwei << d("10.10.1980") << 1 << d("05.03.1997");
        QTest::newRow("vor über 50 leere Jahre") << QStringList{QStringLiteral("19500101"), QStringLiteral("20000601")}
                                                 << d("01.01.1950") << 1 << d("01.06.2000");
        QTest::newRow("Endung klein geschrieben") << QStringList{QStringLiteral("19970305"), QStringLiteral("19970310:txt")}
                                                  << d("05.03.1997") << 1 << d("10.03.1997");
        QTest::newRow("falsch abgelegte Datei zählt nicht")
            << QStringList{QStringLiteral("19970305"), QStringLiteral("19970401@1996")}
            << d("05.03.1997") << 1 << d("05.03.1997");
    }
    void sucheEintrag()
    {
        QFETCH(QStringList, tage);
        QFETCH(QDate, von);
        QFETCH(int, richtung);
        QFETCH(QDate, soll);
        for (const QString& t : tage) {
            // "tag:endung" legt die Endung fest, "tag@jahr" den Ordner.
            QString tag = t.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('@'), 0, 0);
            const QString endung = t.contains(QLatin1Char(':')) ? t.section(QLatin1Char(':'), 1) : QStringLiteral("TXT");
            const QString jahr = t.contains(QLatin1Char('@')) ? t.section(QLatin1Char('@'), 1) : tag.left(4);
            umgebung->schreibeDatei(jahr + QLatin1Char('/') + tag + QLatin1Char('.') + endung, "x");
        }
        QCOMPARE(SucheEintrag(von, richtung), soll);
        QCOMPARE(SucheEintragSchrittweise(von, richtung), soll);
    }

    void aufraeumen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("an");
        QTest::addColumn<QString>("soll");
        QTest::newRow("Leerzeichen vorn, klein, ohne Satzzeichen") << QStringLiteral("  hallo welt") << true << QStringLiteral("Hallo welt.");
        QTest::newRow("aus: wie gespeichert") << QStringLiteral("  hallo welt") << false << QStringLiteral("  hallo welt");
        QTest::newRow("Punkte und Zeilen an beiden Enden") << QStringLiteral("..\r\nja gut.\r\n\r\n. ") << true << QStringLiteral("Ja gut.");
        QTest::newRow("Fragezeichen bleibt") << QStringLiteral("wirklich?") << true << QStringLiteral("Wirklich?");
        QTest::newRow("Tabulator wird Leerzeichen") << QStringLiteral("\tein\tTag") << true << QStringLiteral("Ein Tag.");
        QTest::newRow("zwei Zeichen ohne Punkt") << QStringLiteral("ab") << true << QStringLiteral("Ab");
        QTest::newRow("nur Leerzeichen") << QStringLiteral("   ") << true << QString();
    }
    void aufraeumen()
    {
        QFETCH(QString, text);
        QFETCH(bool, an);
        QFETCH(QString, soll);
        QCOMPARE(Aufraeumen(text, an), soll);
    }

    void endleerzeichen()
    {
        QCOMPARE(OhneEndblanks(QStringLiteral("   ")), QString());
        QCOMPARE(OhneEndblanks(QStringLiteral(" a b  ")), QStringLiteral(" a b"));
        QCOMPARE(TagAusTextfeld(QStringLiteral("a\nb")), QStringLiteral("a\r\nb"));
        QCOMPARE(TextfeldAusTag(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
    }

    void wieLange_data()
    {
        QTest::addColumn<int>("tage");     // Tag minus heute
        QTest::addColumn<QString>("soll");
        QTest::newRow("gestern") << -1 << QStringLiteral("gestern");
        QTest::newRow("heute") << 0 << QStringLiteral("heute");
        QTest::newRow("morgen") << 1 << QStringLiteral("morgen");
        QTest::newRow("vor 3 Tagen") << -3 << QStringLiteral("vor 3 Tagen");
        QTest::newRow("in 2 Tagen") << 2 << QStringLiteral("in 2 Tagen");
        QTest::newRow("vor 3,1 Wochen") << -22 << QStringLiteral("vor 3,1 Wochen");
    }
    void wieLange()
    {
        QFETCH(int, tage);
        QFETCH(QString, soll);
        const QDate heute(1997, 1, 5);
        QCOMPARE(WieLangeText(heute.addDays(tage), heute), soll);
    }

    void bezug()
    {
        const QString text = QStringLiteral("* seit der Hochzeit");
        QCOMPARE(BezugAnzeige(d("21.05.1995"), QStringLiteral("01.05.1995"), text), QStringLiteral("20 Tagen seit der Hochzeit"));
        QCOMPARE(BezugAnzeige(d("20.04.1995"), QStringLiteral("01.05.1995"), text), QStringLiteral("-11 Tagen seit der Hochzeit"));
        QCOMPARE(BezugAnzeige(d("20.04.1995"), QString(), text), QString());
        QCOMPARE(BezugAnzeige(d("02.05.1995"), QStringLiteral("01.05.1995"), QStringLiteral("*")), QStringLiteral("1 Tag"));
    }

    void position_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<QString>("tipp");
        QTest::newRow("leer") << QString() << 0 << QStringLiteral("keine Eingaben") << QStringLiteral("keine Eingaben");
        // In der Datei: "eins\r\nzwei\r\ndrei" = 16 Zeichen.
        QTest::newRow("Anfang") << QStringLiteral("eins\nzwei\ndrei") << 0 << QStringLiteral("1 / 16 Zeichen")
                                << QStringLiteral("1. Absatz   1 / 16 Zeichen");
        QTest::newRow("zweite Zeile") << QStringLiteral("eins\nzwei\ndrei") << 6 << QStringLiteral("8 / 16 Zeichen")
                                      << QStringLiteral("2. Absatz   8 / 16 Zeichen");
        QTest::newRow("Ende der ersten Zeile") << QStringLiteral("eins\nzwei\ndrei") << 4 << QStringLiteral("5 / 16 Zeichen")
                                               << QStringLiteral("1. Absatz   5 / 16 Zeichen");
        QTest::newRow("hinter dem letzten Zeichen") << QStringLiteral("eins\nzwei\ndrei") << 14 << QStringLiteral("16 / 16 Zeichen")
                                                    << QStringLiteral("3. Absatz   16 / 16 Zeichen");
    }
    void position()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, anzeige);
        QFETCH(QString, tipp);
        const Positionsanzeige p = PositionsText(text, cursor);
        QCOMPARE(p.text, anzeige);
        QCOMPARE(p.tipp, tipp);
    }

    void aktuell()
    {
        QCOMPARE(AktuellText(d("05.01.1997"), true), QStringLiteral("Sonntag, 5. Januar 1997, 1. KW"));
        QCOMPARE(AktuellText(d("05.01.1997"), false), QStringLiteral("Kein Karnelio geladen"));
    }
};

QTEST_GUILESS_MAIN(TstTagesanzeige)
#include "tst_tagesanzeige.moc"

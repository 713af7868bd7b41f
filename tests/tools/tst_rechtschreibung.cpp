// Rechtschreibprüfung: welche Wörter geprüft werden, das Urteil mit dem deutschen Wörterbuch,
// das Laden im Faden und die eigene Wortliste (auch auf voller Platte).
#include "basis/Ordner.h"
#include "testhilfe/KleinePlatte.h"
#include "testhilfe/Testfall.h"
#include "testhilfe/Testumgebung.h"
#include "tools/Rechtschreibung.h"

#include <QSignalSpy>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {

QStringList woerter(const QString& text, const QList<Wortstelle>& stellen)
{
    QStringList liste;
    for (const Wortstelle& w : stellen)
        liste << text.mid(w.anfang, w.laenge);
    return liste;
}

} // namespace

class TstRechtschreibung : public Testfall {
    Q_OBJECT

    void brauchtWoerterbuch()
    {
        if (!DeutschesWoerterbuch().gefunden())
            QSKIP("Das deutsche Wörterbuch (hunspell-de-de) fehlt.");
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void pruefbareWoerter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("woerter");
        QTest::newRow("Satz") << "Heute war der Kalendar voll." << QStringList{"Heute", "war", "der", "Kalendar", "voll"};
        QTest::newRow("Umlaute, ß") << "Über Straßen läuft's" << QStringList{"Über", "Straßen", "läuft"};
        QTest::newRow("Bindestrich innen") << "E-Mail-Adresse -Anfang Ende- und" << QStringList{"E-Mail-Adresse", "Anfang", "Ende", "und"};
        QTest::newRow("Zahlen, Daten, Uhrzeit") << "Am 13.12.2026 um 10:30 Uhr 3 A4-Blätter" << QStringList{"Am", "um", "Uhr"};
        QTest::newRow("Adressen") << "Siehe www.karnelio.de, (https://beispiel.org/Seite) und ich@beispiel.de heute"
                                  << QStringList{"Siehe", "und", "heute"};
        QTest::newRow("Hypersprung") << "Wie {Urlaub Sommer} und {Abc}: schön" << QStringList{"Wie", "und", "schön"};
        QTest::newRow("offene Klammer") << "Ein {Rest ohne Ende" << QStringList{"Ein", "Rest", "ohne", "Ende"};
        QTest::newRow("einzelne Buchstaben") << "a b c z.B." << QStringList{};
        QTest::newRow("leer") << "" << QStringList{};
    }
    void pruefbareWoerter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, woerter);
        QCOMPARE(::woerter(text, PruefbareWoerter(text)), woerter);
    }

    // Mit dem deutschen Wörterbuch: nur das falsche Wort, Vorschläge, Ausnahmen, gemerkte Wörter.
    void urteilMitWoerterbuch()
    {
        brauchtWoerterbuch();
        Rechtschreibung r;
        QVERIFY(r.richtig(QStringLiteral("Kalendar")));   // ohne Wörterbuch ist alles richtig
        QVERIFY(r.lade(DeutschesWoerterbuch(), {}));
        const QString satz = QStringLiteral("Heute war der Kalendar voll.");
        QCOMPARE(woerter(satz, r.Fehler(satz)), QStringList{"Kalendar"});
        const QStringList v = r.vorschlaege(QStringLiteral("Kalendar"));
        QVERIFY2(v.contains(QStringLiteral("Kalender")), qPrintable(v.join(u',')));
        QVERIFY(v.size() <= 8);
        const QString richtig = QStringLiteral("Karnelio, Gartenhaus und Zebrastreifen, Größe, "
                                               "Straßenbahn-Haltestelle, bzw. usw. am {Urlaubsziehl} "
                                               "auf www.karnelio-beispiel.de");
        QCOMPARE(woerter(richtig, r.Fehler(richtig)), QStringList{});
        QVERIFY(r.gemerkt() > 0);
        r.vergiss();
        QCOMPARE(r.gemerkt(), 0);
        r.ignoriere(QStringLiteral("Kalendar"));
        QVERIFY(r.Fehler(satz).isEmpty());
    }

    // Wörterbücher gibt es in ISO-8859-1 und in UTF-8 (Zeile SET der .aff): Umlaute kommen in
    // beiden Richtungen heil an, ein Wort außerhalb von Latin-1 ist einfach unbekannt.
    void kodierungDesWoerterbuchs_data()
    {
        QTest::addColumn<QByteArray>("kodierung");
        QTest::newRow("ISO8859-1") << QByteArray("ISO8859-1");
        QTest::newRow("UTF-8") << QByteArray("UTF-8");
    }
    void kodierungDesWoerterbuchs()
    {
        QFETCH(QByteArray, kodierung);
        const bool utf8 = kodierung == "UTF-8";
        auto text = [utf8](const QString& t) { return utf8 ? t.toUtf8() : t.toLatin1(); };
        umgebung->schreibeDatei(QStringLiteral("wb/de_DE.aff"),
                                "SET " + kodierung + "\nTRY " + text(QStringLiteral("eäöüßrgs")) + "\n");
        umgebung->schreibeDatei(QStringLiteral("wb/de_DE.dic"), "2\n" + text(QStringLiteral("Größe\nStraße\n")));
        qputenv("KARNELIO_WOERTERBUCH", umgebung->pfad(QStringLiteral("wb")).toUtf8());
        const Woerterbuchdateien dateien = DeutschesWoerterbuch();
        qunsetenv("KARNELIO_WOERTERBUCH");
        Rechtschreibung r;
        QVERIFY(r.lade(dateien, {QStringLiteral("Übermaß")}));
        QVERIFY(r.richtig(QStringLiteral("Größe")));
        QVERIFY(r.richtig(QStringLiteral("Straße")));
        QVERIFY(r.richtig(QStringLiteral("Übermaß")));
        QVERIFY(!r.richtig(QStringLiteral("Grösse")));
        QVERIFY(!r.richtig(QStringLiteral("Größe\u0107")));
        QVERIFY2(r.vorschlaege(QStringLiteral("Grße")).contains(QStringLiteral("Größe")),
                 qPrintable(r.vorschlaege(QStringLiteral("Grße")).join(u',')));
    }

    // Das Laden im Faden meldet sich; fehlende Dateien ergeben kein Wörterbuch.
    void ladenImFaden_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("Wörterbuch") << true;
        QTest::newRow("keine Dateien") << false;
    }
    void ladenImFaden()
    {
        QFETCH(bool, vorhanden);
        if (vorhanden)
            brauchtWoerterbuch();
        Rechtschreibung r;
        QSignalSpy geladen(&r, &Rechtschreibung::geladen);
        const Woerterbuchdateien dateien = vorhanden ? DeutschesWoerterbuch()
                                                     : Woerterbuchdateien{umgebung->pfad(QStringLiteral("de_DE.aff")),
                                                                          umgebung->pfad(QStringLiteral("de_DE.dic"))};
        r.ladeImHintergrund(dateien, {QStringLiteral("Kalendar")});
        QVERIFY(r.laedt());
        QVERIFY(geladen.wait(30000));
        QCOMPARE(geladen.first().first().toBool(), vorhanden);
        QCOMPARE(r.bereit(), vorhanden);
        QVERIFY(!r.laedt());
        QVERIFY(r.richtig(QStringLiteral("Kalendar")));
        // Ein Ordner ohne de_DE: nicht gefunden.
        qputenv("KARNELIO_WOERTERBUCH", umgebung->programmordner().toUtf8());
        QVERIFY(!DeutschesWoerterbuch().gefunden());
        qunsetenv("KARNELIO_WOERTERBUCH");
    }

    // Die eigene Wortliste: aufgenommen, gelesen, ohne Datei nur für den Lauf; auf voller Platte
    // bleibt die alte Liste und das Wort gilt trotzdem.
    void eigeneWortliste()
    {
        brauchtWoerterbuch();
        QVERIFY(SichereOrdner());
        const QString datei = EigeneWoerterDatei();
        QVERIFY(datei.startsWith(Windowsordner()));
        {
            Rechtschreibung r;
            QVERIFY(r.lade(DeutschesWoerterbuch(), LeseEigeneWoerter(datei)));
            QVERIFY(!r.richtig(QStringLiteral("Kalendar")));
            QVERIFY(r.nimmAuf(QStringLiteral("Kalendar"), datei).ok());
            QVERIFY(r.richtig(QStringLiteral("Kalendar")));
            QVERIFY(r.nimmAuf(QStringLiteral("Quarkbrötchenx"), QString()).ok());   // nur für den Lauf
        }
        QCOMPARE(LeseDateiGanz(datei), QByteArray("Kalendar\n"));
        Rechtschreibung neu;
        QVERIFY(neu.lade(DeutschesWoerterbuch(), LeseEigeneWoerter(datei)));
        QVERIFY(neu.richtig(QStringLiteral("Kalendar")));
        QVERIFY(!neu.richtig(QStringLiteral("Quarkbrötchenx")));
    }

    void eigeneWortlisteVollePlatte()
    {
        brauchtWoerterbuch();
        KleinePlatte platte(umgebung->windowsordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        const QString datei = EigeneWoerterDatei();
        Rechtschreibung r;
        QVERIFY(r.lade(DeutschesWoerterbuch(), {}));
        QVERIFY(r.nimmAuf(QStringLiteral("Kalendar"), datei).ok());
        platte.fuelle();
        const Dateifehler f = r.nimmAuf(QString(3000, QLatin1Char('x')), datei);
        QVERIFY(!f.ok());
        QVERIFY2(f.text.contains(QStringLiteral("Platz")), qPrintable(f.text));
        QCOMPARE(LeseDateiGanz(datei), QByteArray("Kalendar\n"));
        QVERIFY(r.richtig(QString(3000, QLatin1Char('x'))));
    }
};

QTEST_GUILESS_MAIN(TstRechtschreibung)
#include "tst_rechtschreibung.moc"

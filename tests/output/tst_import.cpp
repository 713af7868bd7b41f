// Import vieler Tage: Zeichensatz, Kopfzeilen und Zerlegung, Verbinden mit den gespeicherten
// Tagen, Sicherung, Zurücknehmen, volle Platte und der Weg hin und zurück über die Ausgabe.
#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "basis/Datum.h"
#include "basis/Ordner.h"
#include "output/Ausgabe.h"
#include "output/Import.h"
#include "output/Importdatei.h"
#include "store/Tagebuch.h"
#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"
#include "testhilfe/KleinePlatte.h"
#include "testhilfe/Testfall.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {

using Tage = QMap<QString, QByteArray>;   // "19970105" -> Bytes der Tagesdatei

const QDateTime Importzeit(QDate(2026, 12, 13), QTime(9, 30, 15));

Tagebuch NeuesTagebuch()
{
    Tagebuch t;
    t.name = QStringLiteral("Txt");
    return t;
}

// Alle Tagesdateien des Karnelios Txt im Datenordner.
Tage Tagesdateien()
{
    Tage tage;
    QDirIterator it(Datenordner(), {QStringLiteral("*.TXT")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().dir().dirName().size() == 4 && !it.filePath().contains(QStringLiteral("Importsicherung")))
            tage.insert(it.fileName().left(8), LeseDateiGanz(it.filePath()));
    }
    return tage;
}

void LegeTageAn(const Tage& tage)
{
    for (auto it = tage.cbegin(); it != tage.cend(); ++it)
        SchreibeDateiGanz(Datenordner() + QLatin1Char('/') + it.key().left(4) + QLatin1Char('/') + it.key()
                              + QStringLiteral(".TXT"),
                          it.value());
}

Importbericht Importiere(Tagebuch& t, const QByteArray& datei, Importmodus modus, const QString& vor = QStringLiteral("@ "),
                         const QString& nach = QStringLiteral(":"), const Importentsperren& entsperren = {})
{
    const Importtext text = DekodiereImport(datei, Zeichensatzwahl::Automatisch);
    const Importzerlegung z = ZerlegeImport(text.text, vor, nach);
    return FuehreImportAus(t, PlaneImport(t, z.eintraege, modus, entsperren), {}, Importzeit);
}

// Die Ausgabe "in Datei" eines ganzen Karnelios, gebaut wie "Ausgabe in Datei" und
// "karnelio-cli export" sie schreiben.
QByteArray Ausgabe(Tagebuch& t)
{
    ErstelleTagesliste(t, true);
    Tagesquelle quelle;
    quelle.tage = t.index.tage();
    quelle.lies = [&t](const QDate& d) { return LeseTag(t, Tagesdatei(d, t.name)); };
    const Ausgabeergebnis a = BaueAusgabe(Ausgabeform::Text, DatumAusSchluessel(quelle.tage.first()),
                                          DatumAusSchluessel(quelle.tage.last()), Druckoptionen{}, quelle);
    return a.lauf.fehler.isEmpty() && a.lauf.ungelesen.isEmpty() ? a.bytes : QByteArray();
}

} // namespace

class TstImport : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(Importzeit); }
    void cleanup() { beende(); }

    void zeichensatz_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("wahl");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erkannt");
        const int autom = int(Zeichensatzwahl::Automatisch);
        QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xBC\xC3\x9F\x65") << autom << QStringLiteral("Grüße") << QStringLiteral("UTF-8");
        QTest::newRow("UTF-8 mit Kennung") << QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F\x65") << autom << QStringLiteral("Grüße")
                                           << QStringLiteral("UTF-8 (mit Kennung)");
        QTest::newRow("Windows-1252") << QByteArray("Gr\xFC\xDF\x65 \x80") << autom << QStringLiteral("Grüße €")
                                      << QStringLiteral("Windows-1252");
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFEG\0r\0\xFC\0", 8) << autom << QStringLiteral("Grü")
                                   << QStringLiteral("UTF-16 LE (mit Kennung)");
        QTest::newRow("erzwungen Windows-1252") << QByteArray("Gr\xC3\xBC") << int(Zeichensatzwahl::Cp1252)
                                                << QStringLiteral("GrÃ¼") << QStringLiteral("Windows-1252");
        QTest::newRow("erzwungen UTF-8, falsch") << QByteArray("Gr\xFC") << int(Zeichensatzwahl::Utf8)
                                                 << QStringLiteral("Gr\uFFFD")
                                                 << QStringLiteral("UTF-8, ungültige Bytes als »\uFFFD«");
    }
    void zeichensatz()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, wahl);
        const Importtext t = DekodiereImport(bytes, Zeichensatzwahl(wahl));
        QVERIFY(t.ok());
        QTEST(t.text, "text");
        QTEST(t.zeichensatz, "erkannt");
    }

    void nullbytesAbgewiesen()
    {
        const Importtext t = DekodiereImport(QByteArray("@ 05.01.1997: a\0b", 17), Zeichensatzwahl::Automatisch);
        QVERIFY(!t.ok());
        QVERIFY(t.fehler.contains(QStringLiteral("Nullbytes")));
    }

    void vorschau()
    {
        const QString datei = QStringLiteral("Vorspann\r\n@ 05.01.1997:\r\nZeile eins\r\nZeile zwei\r\n@ 06.01.1997: Kurz\r\n"
                                             "@ 07.01.1997:   \r\n@ 01.01.1400: weg\r\nauch weg\r\n@ 05.01.1997: noch~mal");
        const Importzerlegung z = ZerlegeImport(datei, QStringLiteral("@ "), QStringLiteral(":"));
        QCOMPARE(z.eintraege.size(), 3);
        QCOMPARE(Vorschauzeile(z.eintraege[0]), QStringLiteral("05.01.1997 Zeile eins~Zeile zwei"));
        QCOMPARE(Vorschauzeile(z.eintraege[1]), QStringLiteral("06.01.1997 Kurz"));
        QCOMPARE(z.eintraege[2].text, QStringLiteral("noch~mal"));
        QCOMPARE(Vorschauinfo(z), QStringLiteral("3 Tage im Bereich vom 05.01.1997 bis zum 06.01.1997 gefunden."));
        QCOMPARE(Uebergangeninfo(z), QStringLiteral("Nicht importiert: 1 Zeile vor dem ersten Datum, 1 Eintrag ohne Text, "
                                                    "1 Eintrag außerhalb 1500 bis 2200 (01.01.1400)."));
        const Importzerlegung leer = ZerlegeImport(QStringLiteral("@ 5.1.1997: nichts"), QStringLiteral("@ "), QStringLiteral(":"));
        QCOMPARE(Vorschauinfo(leer), QStringLiteral("Keine Texte gefunden!"));
        QVERIFY(!IstKopfzeile(QStringLiteral("@ 05.01.1997: x"), QStringLiteral("@ "), QString()));
        // Die schließende Marke zählt erst hinter dem Datum.
        QVERIFY(!IstKopfzeile(QStringLiteral("x:05.01.1997"), QStringLiteral("x:"), QStringLiteral(":")));
        QVERIFY(!IstKopfzeile(QStringLiteral("@ 31.02.1997: x"), QStringLiteral("@ "), QStringLiteral(":")));
    }

    // Eine Import-Datei in ein Karnelio mit vorhandenen Tagen: genau diese Tagesdateien danach,
    // und jede geänderte alte Datei Byte für Byte in der Sicherung.
    void tabelle_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("vor");
        QTest::addColumn<QString>("nach");
        QTest::addColumn<int>("modus");
        QTest::addColumn<Tage>("vorher");
        QTest::addColumn<Tage>("nachher");

        const QString at = QStringLiteral("@ "), dp = QStringLiteral(":");
        const int ersetzen = 0, anhaengen = 1, voran = 2, ignorieren = 3;
        const QByteArray zwei = "@ 05.01.1997: Neu\r\n@ 06.01.1997: Frisch\r\n";
        const Tage alt{{"19970105", "Alt"}};

        QTest::newRow("Vorgaben") << QByteArray("@ 05.01.1997:\r\nZeile eins\r\nZeile zwei\r\n@ 06.01.1997: Kurz")
                                  << at << dp << anhaengen << Tage{}
                                  << Tage{{"19970105", "Zeile eins\r\nZeile zwei"}, {"19970106", "Kurz"}};
        QTest::newRow("### und :") << QByteArray("### 05.01.1997: Heute\r\n") << QStringLiteral("### ") << dp << anhaengen
                                   << Tage{} << Tage{{"19970105", "Heute"}};
        QTest::newRow("leere öffnende Marke") << QByteArray("05.01.1997: Heute\r\n") << QString() << dp << anhaengen << Tage{}
                                              << Tage{{"19970105", "Heute"}};
        QTest::newRow("ohne Blank") << QByteArray("@ 06.01.1997:Kurz") << at << dp << anhaengen << Tage{}
                                    << Tage{{"19970106", "Kurz"}};
        QTest::newRow("ersetzen") << zwei << at << dp << ersetzen << alt << Tage{{"19970105", "Neu"}, {"19970106", "Frisch"}};
        QTest::newRow("anhängen") << zwei << at << dp << anhaengen << alt
                                  << Tage{{"19970105", "Alt\r\nNeu"}, {"19970106", "Frisch"}};
        QTest::newRow("voranstellen") << zwei << at << dp << voran << alt
                                      << Tage{{"19970105", "Neu\r\nAlt"}, {"19970106", "Frisch"}};
        QTest::newRow("ignorieren") << zwei << at << dp << ignorieren << alt
                                    << Tage{{"19970105", "Alt"}, {"19970106", "Frisch"}};
        QTest::newRow("Windows-1252") << QByteArray("@ 05.01.1997: Gr\xFC\xDF\x65\r\n") << at << dp << anhaengen << Tage{}
                                      << Tage{{"19970105", "Gr\xFC\xDF\x65"}};
        QTest::newRow("UTF-8 mit Kennung, Kopf in Zeile 1")
            << QByteArray("\xEF\xBB\xBF@ 05.01.1997: Gr\xC3\xBC\xC3\x9F\x65") << at << dp << anhaengen << Tage{}
            << Tage{{"19970105", "Gr\xFC\xDF\x65"}};
        QTest::newRow("UTF-8 ohne Kennung, nicht in 1252")
            << QByteArray("@ 05.01.1997: \xCE\xB1\xCE\xB2") << at << dp << anhaengen << Tage{}
            << Tage{{"19970105", "\xEF\xBB\xBF\xCE\xB1\xCE\xB2"}};
        QTest::newRow("nur LF") << QByteArray("@ 05.01.1997:\nA\nB\n\n@ 06.01.1997: C\n") << at << dp << anhaengen << Tage{}
                                << Tage{{"19970105", "A\r\nB"}, {"19970106", "C"}};
        QTest::newRow("Tilde") << QByteArray("@ 05.01.1997: a~b") << at << dp << anhaengen << Tage{{"19970105", "x~y"}}
                               << Tage{{"19970105", "x~y\r\na~b"}};
        QTest::newRow("Datumszeile ohne Text") << QByteArray("@ 05.01.1997:\r\n\r\n@ 06.01.1997: B") << at << dp << anhaengen
                                               << Tage{} << Tage{{"19970106", "B"}};
        QTest::newRow("zweimal, ersetzen") << QByteArray("@ 05.01.1997: Eins\r\n@ 05.01.1997: Zwei") << at << dp << ersetzen
                                           << alt << Tage{{"19970105", "Eins\r\nZwei"}};
        QTest::newRow("zweimal, ignorieren, leer") << QByteArray("@ 05.01.1997: Eins\r\n@ 05.01.1997: Zwei") << at << dp
                                                   << ignorieren << Tage{} << Tage{{"19970105", "Eins\r\nZwei"}};
        QTest::newRow("01.01.1400") << QByteArray("@ 01.01.1400: Alt\r\nweiter\r\n@ 05.01.1997: Gut") << at << dp << ersetzen
                                    << Tage{{"15000101", "Erster"}} << Tage{{"15000101", "Erster"}, {"19970105", "Gut"}};
        QTest::newRow("Text vor dem ersten Kopf") << QByteArray("Kopf\r\n\r\n@ 05.01.1997: A") << at << dp << anhaengen
                                                  << Tage{} << Tage{{"19970105", "A"}};
        QTest::newRow("@ 5.1.1997: ist kein Kopf") << QByteArray("@ 05.01.1997: A\r\n@ 5.1.1997: x") << at << dp << anhaengen
                                                   << Tage{} << Tage{{"19970105", "A\r\n@ 5.1.1997: x"}};
        QTest::newRow("Ausgabeform") << QByteArray("Karnelio vom 05.01.1997 bis zum 06.01.1997.\r\n\r\n@ 05.01.1997, So: "
                                                   "Text\r\n\r\n@ 06.01.1997, Mo: Zwei\r\nZeilen\r\n\r\n")
                                     << at << dp << anhaengen << Tage{}
                                     << Tage{{"19970105", "Text"}, {"19970106", "Zwei\r\nZeilen"}};
        // Der Text bleibt, wie er gespeichert ist: kein Aufräumen, keine Umwandlung der Zeilenenden.
        QTest::newRow("ignorieren lässt Bytes") << QByteArray("@ 05.01.1997: Neu") << at << dp << ignorieren
                                                << Tage{{"19970105", "  a~b \rc\n  "}} << Tage{{"19970105", "  a~b \rc\n  "}};
    }
    void tabelle()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, vor);
        QFETCH(QString, nach);
        QFETCH(int, modus);
        QFETCH(Tage, vorher);
        QFETCH(Tage, nachher);
        LegeTageAn(vorher);
        Tagebuch t = NeuesTagebuch();
        const Importbericht b = Importiere(t, datei, Importmodus(modus), vor, nach);
        QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler));
        QCOMPARE(Tagesdateien(), nachher);

        // Sicherung: jede geänderte alte Datei, und die Liste nennt jeden geschriebenen Tag.
        const QString ordner = LetzteImportsicherung(QStringLiteral("Txt"));
        QCOMPARE(ordner.isEmpty(), b.ordner.isEmpty());
        const QByteArray liste = ordner.isEmpty() ? QByteArray() : LeseDateiGanz(ordner + QStringLiteral("/Importliste.txt"));
        for (auto it = nachher.cbegin(); it != nachher.cend(); ++it) {
            const QString sicherung = ordner + QLatin1Char('/') + it.key().left(4) + QLatin1Char('/') + it.key() + QStringLiteral(".TXT");
            const bool geaendert = vorher.value(it.key()) != it.value();
            QCOMPARE(QFileInfo::exists(sicherung), geaendert && vorher.contains(it.key()));
            if (QFileInfo::exists(sicherung))
                QCOMPARE(LeseDateiGanz(sicherung), vorher.value(it.key()));
            const QByteArray zeile = (vorher.contains(it.key()) ? "alt " : "neu ") + it.key().toLatin1() + ".TXT "
                                     + QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex() + '\n';
            QCOMPARE(liste.contains(zeile), geaendert);
        }
    }

    void bericht()
    {
        LegeTageAn({{"19970105", "Alt"}, {"19970107", "Bleibt"}});
        Tagebuch t = NeuesTagebuch();
        const Importbericht b = Importiere(t, "@ 05.01.1997: A\r\n@ 06.01.1997: B\r\n@ 07.01.1997: Bleibt", Importmodus::Ignorieren);
        QCOMPARE(b.text(), QStringLiteral("1 neu, 0 ergänzt, 0 ersetzt, 2 unverändert, 0 übergangen.\n"
                                          "Die alten Tage und die Liste der angelegten stehen in »%1«.")
                               .arg(umgebung->pfad(QStringLiteral("Importsicherung/Txt-20261213-093015"))));
        // Nichts zu schreiben: kein Sicherungsordner.
        const Importbericht nichts = Importiere(t, "@ 05.01.1997: A", Importmodus::Ignorieren);
        QCOMPARE(nichts.unveraendert, 1);
        QVERIFY(nichts.ordner.isEmpty());
        // Nur lesen: nichts geschrieben, und der Bericht sagt es.
        t.nurLesen = true;
        const Tage vorher = Tagesdateien();
        const Importbericht gesperrt = Importiere(t, "@ 08.01.1997: C", Importmodus::Anhaengen);
        QCOMPARE(Tagesdateien(), vorher);
        QCOMPARE(gesperrt.uebergangen, 1);
        QVERIFY(gesperrt.text().startsWith(QStringLiteral("Das Karnelio ist nur zum Lesen geöffnet. Kein Tag wurde geändert.")));
    }

    // Zwischen Planen und Schreiben speichert jemand anderes einen neuen Tag: er bleibt.
    void inzwischenGespeichert()
    {
        Tagebuch t = NeuesTagebuch();
        const Importzerlegung z = ZerlegeImport(QStringLiteral("@ 05.01.1997: A\n@ 06.01.1997: B"), QStringLiteral("@ "),
                                                QStringLiteral(":"));
        const Importplan plan = PlaneImport(t, z.eintraege, Importmodus::Anhaengen);
        LegeTageAn({{"19970106", "Von anderswo"}});
        const Importbericht b = FuehreImportAus(t, plan, {}, Importzeit);
        QCOMPARE(Tagesdateien(), (Tage{{"19970105", "A"}, {"19970106", "Von anderswo"}}));
        QCOMPARE(b.neu, 1);
        QCOMPARE(b.uebergangeneTage, QStringList{QStringLiteral("06.01.1997: inzwischen anderweitig gespeichert, nicht überschrieben")});
    }

    void geschuetzt()
    {
        Tagebuch fremd = NeuesTagebuch();
        fremd.lesekennwort = fremd.schreibkennwort = QStringLiteral("anderes1");
        QVERIFY(SchreibeTag(fremd, QStringLiteral("19970106.TXT"), QStringLiteral("Fremd")).ok);
        QVERIFY(SchreibeTag(fremd, QStringLiteral("19970107.TXT"), QStringLiteral("Auch fremd")).ok);
        const QByteArray fremd7 = LeseDateiGanz(Tagespfad(QStringLiteral("19970107.TXT")));

        Tagebuch t = NeuesTagebuch();
        t.lesekennwort = t.schreibkennwort = QStringLiteral("geheim12");
        int gefragt = 0;
        // Die Frage kennt das Kennwort nur für den 06.01.
        const Importentsperren frage = [&](const QString& dateiname) {
            ++gefragt;
            if (dateiname != QLatin1String("19970106.TXT"))
                return false;
            t.lesekennwort = QStringLiteral("anderes1");
            return true;
        };
        const Importbericht b = Importiere(t, "@ 05.01.1997: Neu\r\n@ 06.01.1997: Dazu\r\n@ 07.01.1997: Nie",
                                           Importmodus::Anhaengen, QStringLiteral("@ "), QStringLiteral(":"), frage);
        QCOMPARE(gefragt, 2);
        QCOMPARE(t.lesekennwort, QStringLiteral("geheim12"));
        QCOMPARE(b.neu, 1);
        QCOMPARE(b.ergaenzt, 1);
        QCOMPARE(b.uebergangen, 1);
        QVERIFY(b.text().contains(QStringLiteral("07.01.1997: mit einem anderen Kennwort geschützt")));
        // Mit dem Kennwort des Karnelios geschützt, kein Klartext auf der Platte.
        for (const QString& tag : {QStringLiteral("19970105.TXT"), QStringLiteral("19970106.TXT")}) {
            const GelesenerTag g = LeseTag(t, tag);
            QCOMPARE(g.status, Lesestatus::Ok);
            QVERIFY(g.geschuetzt);
            QVERIFY(!LeseDateiGanz(Tagespfad(tag)).contains("Neu"));
        }
        QCOMPARE(LeseTag(t, QStringLiteral("19970106.TXT")).text, QStringLiteral("Fremd\r\nDazu"));
        QCOMPARE(LeseDateiGanz(Tagespfad(QStringLiteral("19970107.TXT"))), fremd7);
        QVERIFY(QDir(umgebung->pfad(QStringLiteral("1997"))).entryList({QStringLiteral("*beschaedigt*")}).isEmpty());
    }

    void zuruecknehmen()
    {
        LegeTageAn({{"19970105", "Alt eins"}, {"19970106", "Alt zwei \x80"}, {"19970107", "Bleibt"}});
        const Tage vorher = Tagesdateien();
        Tagebuch t = NeuesTagebuch();
        const Importbericht b = Importiere(t, "@ 05.01.1997: A\r\n@ 06.01.1997: B\r\n@ 08.01.1997: C\r\n@ 09.01.1997: D",
                                           Importmodus::Ersetzen);
        QCOMPARE(b.ersetzt, 2);
        QCOMPARE(b.neu, 2);
        // Nach dem Import von Hand geändert: bleibt und wird genannt.
        QVERIFY(SchreibeTag(t, QStringLiteral("19970109.TXT"), QStringLiteral("D, von Hand")).ok);
        const QString ordner = LetzteImportsicherung(QStringLiteral("Txt"));
        QCOMPARE(ordner, b.ordner);

        const Ruecknahme r = NimmImportZurueck(t, ordner);
        QCOMPARE(r.text(), QStringLiteral("2 alte Tage wiederhergestellt, 1 angelegte Tage entfernt.\n"
                                          "Unverändert geblieben:\n09.01.1997: seit dem Import geändert"));
        Tage erwartet = vorher;
        erwartet.insert(QStringLiteral("19970109"), "D, von Hand");
        QCOMPARE(Tagesdateien(), erwartet);
        // Kein zweites Mal, und der vorige Import ist keiner mehr.
        QVERIFY(LetzteImportsicherung(QStringLiteral("Txt")).isEmpty());
        QVERIFY(!NimmImportZurueck(t, ordner).fehler.isEmpty());
    }

    // Eine volle Platte mitten im Import: jeder Tag alt oder neu, die Sicherung vollständig,
    // der Bericht sagt, was geschah.
    void vollePlatte()
    {
        KleinePlatte platte(umgebung->programmordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        Tage vorher;
        for (int d = 1; d <= 20; ++d)
            vorher.insert(QStringLiteral("199701%1").arg(d, 2, 10, QLatin1Char('0')), QByteArray(2000, 'a'));
        LegeTageAn(vorher);
        QByteArray datei;
        for (int d = 1; d <= 31; ++d)
            datei += "@ " + QStringLiteral("%1.01.1997").arg(d, 2, 10, QLatin1Char('0')).toLatin1() + ": "
                     + QByteArray(4000, 'n') + "\r\n";
        platte.fuelle(100 * 1024);

        Tagebuch t = NeuesTagebuch();
        const Importbericht b = Importiere(t, datei, Importmodus::Anhaengen);
        QVERIFY(b.abgebrochen);
        QVERIFY(b.uebergangen > 0);
        const Tage nachher = Tagesdateien();
        const QByteArray neu(4000, 'n');
        for (auto it = nachher.cbegin(); it != nachher.cend(); ++it) {
            const QByteArray alt = vorher.value(it.key());
            QVERIFY2(it.value() == alt || it.value() == (alt.isEmpty() ? neu : alt + "\r\n" + neu), qPrintable(it.key()));
        }
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            QVERIFY(nachher.contains(it.key()));
        if (!b.ordner.isEmpty()) {
            // Jede geänderte Datei hat ihre alte Form in der Sicherung.
            for (auto it = nachher.cbegin(); it != nachher.cend(); ++it)
                if (vorher.contains(it.key()) && it.value() != vorher.value(it.key()))
                    QCOMPARE(LeseDateiGanz(b.ordner + QStringLiteral("/1997/") + it.key() + QStringLiteral(".TXT")),
                             vorher.value(it.key()));
            QVERIFY(b.text().contains(QStringLiteral("angehalten")));
        } else {
            QCOMPARE(nachher, vorher);
            QVERIFY(b.text().contains(QStringLiteral("Kein Tag wurde geändert.")));
        }
    }

    // Die Ausgabe eines Karnelios in ein leeres importiert gibt dieselben Tagesdateien.
    void hinUndZurueck()
    {
        // make-diary.py, wo es neben dem Projekt liegt; sonst der eigene Erzeuger.
        const bool makeDiary = QFileInfo::exists(QStringLiteral(KARNELIO_MAKE_DIARY));
        const QString erzeuger = makeDiary ? QStringLiteral(KARNELIO_MAKE_DIARY) : QStringLiteral(KARNELIO_EIGENER_ERZEUGER);
        QTemporaryDir quelle;
        QProcess p;
        p.start(QStringLiteral("python3"), {erzeuger, quelle.filePath(QStringLiteral("k")),
                                            makeDiary ? QStringLiteral("--days") : QStringLiteral("--tage"),
                                            QStringLiteral("500")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // Zuerst das erzeugte Karnelio als Datenordner: ausgeben.
        qputenv("KARNELIO_ORDNER", quelle.filePath(QStringLiteral("k")).toLocal8Bit());
        Tagebuch erzeugt = NeuesTagebuch();
        const Tage original = Tagesdateien();
        QCOMPARE(original.size(), 500);
        const QByteArray ausgabe = Ausgabe(erzeugt);
        // Dann ins leere Karnelio des Tests.
        qputenv("KARNELIO_ORDNER", umgebung->programmordner().toLocal8Bit());
        Tagebuch t = NeuesTagebuch();
        const Importbericht b = Importiere(t, ausgabe, Importmodus::Anhaengen);
        QCOMPARE(b.neu, 500);
        QCOMPARE(Tagesdateien(), original);
    }
};

QTEST_GUILESS_MAIN(TstImport)
#include "tst_import.moc"

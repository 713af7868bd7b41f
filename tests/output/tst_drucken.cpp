// Drucken auf Seiten (in PDF-Dateien, gelesen mit poppler-utils): Seitenbauer, Bereiche von
// Tagen, Auszug, Listen und Tabellen, Schriften; dazu die Text- und Markdown-Form der Ausgabe.
#include "output/Ausgabe.h"
#include "output/Seitenbauer.h"
#include "store/Tagesindex.h"
#include "testhilfe/Pdf.h"
#include "testhilfe/Testfall.h"

#include <QFontInfo>
#include <QMap>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Karnelio;

namespace {

constexpr double PunktJeCm = 72 / 2.54;
constexpr double RandPdf = 0.5 * PunktJeCm;   // bedruckbarer Bereich der PDF-Seite

// Ein kleines Karnelio im Speicher: Tage mit Text und solche, die sich nicht lesen lassen.
struct Tage {
    QMap<QDate, QString> texte;
    QList<QDate> gesperrt;
    Tagesquelle quelle() const
    {
        Tagesquelle q;
        for (auto it = texte.cbegin(); it != texte.cend(); ++it)
            q.tage.append(Tagesschluessel(it.key()));
        for (const QDate& d : gesperrt)
            q.tage.append(Tagesschluessel(d));
        std::sort(q.tage.begin(), q.tage.end());
        q.lies = [this](const QDate& d) {
            GelesenerTag t;
            if (gesperrt.contains(d))
                t.status = Lesestatus::Gesperrt;
            else
                t.text = texte.value(d);
            return t;
        };
        return q;
    }
};

// Eine PDF-Datei im Testordner mit einem Seitenbauer darauf.
struct Druck {
    explicit Druck(const QString& ordner) : pfad(ordner + QStringLiteral("/druck.pdf")), schreiber(pfad)
    {
        RichtePdfSeiteEin(schreiber);
        seiten = std::make_unique<Seitenbauer>(schreiber);
    }
    // Beendet das Dokument und liefert den Text jeder Seite.
    QStringList fertig()
    {
        seiten->Beende();
        return Pdf::Seitentexte(pfad);
    }
    QString pfad;
    QPdfWriter schreiber;
    std::unique_ptr<Seitenbauer> seiten;
};

QString Zeilen(int anzahl, const QString& muster)
{
    QStringList z;
    for (int i = 1; i <= anzahl; ++i)
        z.append(muster.arg(i));
    return z.join(QStringLiteral("\r\n"));
}

} // namespace

class TstDrucken : public Testfall {
    Q_OBJECT

    QTemporaryDir ordner;

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    // Jeder Tag auf eigener Seite: genau so viele Seiten wie Tage, jede beginnt mit ihrem
    // Tageskopf; auch der letzte Tag hinterlässt keine leere Seite.
    void tageAufEigenenSeiten_data()
    {
        QTest::addColumn<bool>("einruecken");
        QTest::newRow("eingerückt") << true;
        QTest::newRow("fortlaufend") << false;
    }
    void tageAufEigenenSeiten()
    {
        QFETCH(bool, einruecken);
        Tage t;
        t.texte[QDate(1997, 1, 5)] = QStringLiteral("Erster Tag.");
        t.texte[QDate(1997, 1, 6)] = QStringLiteral("Zweiter Tag.");
        t.texte[QDate(1997, 1, 8)] = QStringLiteral("Dritter Tag.");
        Druckoptionen o;
        o.seiteProTag = true;
        o.einruecken = einruecken;
        Druck d(ordner.path());
        const Laufergebnis e = DruckeBereich(*d.seiten, QDate(1997, 1, 1), QDate(1997, 1, 31), o, t.quelle());
        const QStringList seiten = d.fertig();
        QCOMPARE(e.tage, 3);
        QCOMPARE(Pdf::Seiten(d.pfad), 3);
        QCOMPARE(seiten.size(), 3);
        QVERIFY2(seiten[0].startsWith(QStringLiteral("05.01.1997, So")), qPrintable(seiten[0]));
        QVERIFY2(seiten[1].startsWith(QStringLiteral("06.01.1997, Mo")), qPrintable(seiten[1]));
        QVERIFY2(seiten[2].startsWith(QStringLiteral("08.01.1997, Mi")), qPrintable(seiten[2]));
    }

    // Viele kurze Zeilen laufen auf die nächste Seite weiter (geprüft nach jedem Zeilenende,
    // gleich ob CR LF, CR oder LF); keine Zeile geht verloren, keine Seite bleibt leer.
    void kurzeZeilenLaufenWeiter_data()
    {
        QTest::addColumn<QString>("zeilenende");
        QTest::newRow("CR LF") << QStringLiteral("\r\n");
        QTest::newRow("CR") << QStringLiteral("\r");
        QTest::newRow("LF") << QStringLiteral("\n");
    }
    void kurzeZeilenLaufenWeiter()
    {
        QFETCH(QString, zeilenende);
        Tage t;
        t.texte[QDate(1997, 1, 5)] = Zeilen(200, QStringLiteral("Zeile%1")).replace(QStringLiteral("\r\n"), zeilenende);
        t.texte[QDate(1997, 1, 6)] = QStringLiteral("Danach.");
        Druck d(ordner.path());
        DruckeBereich(*d.seiten, QDate(1997, 1, 5), QDate(1997, 1, 6), {}, t.quelle());
        const QStringList seiten = d.fertig();
        QVERIFY(seiten.size() >= 3);
        QCOMPARE(Pdf::Seiten(d.pfad), seiten.size());
        for (const QString& s : seiten)
            QVERIFY2(!s.trimmed().isEmpty(), "leere Seite");
        const QVector<Pdf::Wort> woerter = Pdf::Woerter(d.pfad);
        QStringList gedruckt;
        for (const Pdf::Wort& w : woerter) {
            gedruckt.append(w.text);
            // Nichts unter dem Seitenende (Höhe - 1,5 cm des bedruckbaren Bereichs).
            QVERIFY2(w.yMax <= RandPdf + (29.7 - 1 - 1.5) * PunktJeCm, qPrintable(w.text));
        }
        for (int i = 1; i <= 200; ++i)
            QVERIFY2(gedruckt.contains(QStringLiteral("Zeile%1").arg(i)), qPrintable(QString::number(i)));
        QVERIFY(gedruckt.contains(QStringLiteral("Danach.")));
    }

    // Eingerückt mit 10 mm Rand: der Kopf beginnt bei 1 cm, jede Textzeile bei 1 cm plus der
    // Breite von "31.12.1995, XY  ".
    void einrueckung()
    {
        Tage t;
        t.texte[QDate(1997, 1, 5)] = QStringLiteral("Eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf "
                                                    "dreizehn vierzehn fünfzehn sechzehn siebzehn achtzehn neunzehn "
                                                    "zwanzig.\r\nZweite Zeile.");
        Druckoptionen o;
        o.randMm = 10;
        Druck d(ordner.path());
        d.seiten->setzeSchrift(o.schrift);
        const double spalte = 1 + d.seiten->breite(QStringLiteral("31.12.1995, XY  "));
        DruckeBereich(*d.seiten, QDate(1997, 1, 5), QDate(1997, 1, 5), o, t.quelle());
        d.fertig();
        const QVector<Pdf::Wort> woerter = Pdf::Woerter(d.pfad);
        QVERIFY(woerter.size() > 10);
        QCOMPARE(woerter.first().text, QStringLiteral("05.01.1997,"));
        QVERIFY(qAbs(woerter.first().xMin - (RandPdf + PunktJeCm)) < 0.5);
        // Der erste Text steht auf der Zeile des Kopfes, jede Zeile beginnt in der Spalte.
        double zeileY = -1;
        int zeilen = 0;
        for (const Pdf::Wort& w : woerter.mid(2)) {
            if (qAbs(w.yMin - zeileY) < 1)
                continue;
            zeileY = w.yMin;
            ++zeilen;
            QVERIFY2(qAbs(w.xMin - (RandPdf + spalte * PunktJeCm)) < 0.5, qPrintable(w.text));
        }
        QVERIFY(zeilen >= 3);
        QVERIFY(qAbs(woerter.at(2).yMin - woerter.first().yMin) < 1);
    }

    // Ein Wort, breiter als die Zeile, beginnt auf einer eigenen Zeile (ohne Leerzeile davor)
    // und bricht am Zeilenende; nichts läuft über die rechte Grenze.
    void ueberlangesWort()
    {
        const QString wort = QString(120, QLatin1Char('W'));
        Druck d(ordner.path());
        DruckeFliesstext(*d.seiten, QStringLiteral("Vorher ") + wort + QStringLiteral(" nachher"));
        d.fertig();
        const QVector<Pdf::Wort> woerter = Pdf::Woerter(d.pfad);
        const double maxX = RandPdf + (20 - 1) * PunktJeCm;
        QString zusammen;
        for (const Pdf::Wort& w : woerter) {
            QVERIFY2(w.xMax <= maxX + 0.5, qPrintable(QStringLiteral("%1 endet bei %2").arg(w.text).arg(w.xMax)));
            if (w.text.startsWith(QLatin1Char('W')))
                zusammen += w.text;
        }
        QCOMPARE(zusammen, wort);
        QCOMPARE(woerter.first().text, QStringLiteral("Vorher"));
        // Das lange Wort beginnt auf der nächsten Zeile, nicht zwei Zeilen tiefer.
        const double zeile = d.seiten->zeilenhoehe() * PunktJeCm;
        QVERIFY(qAbs(woerter.at(1).yMin - woerter.at(0).yMin - zeile) < 1);
        QCOMPARE(woerter.last().text, QStringLiteral("nachher"));
    }

    // Tage: Filter ohne Rücksicht auf Groß-/Kleinschreibung, ohne Text nie mit Filter, alle
    // Tage ohne Filter, Anfang nach Ende druckt nichts; ungelesene Tage werden genannt.
    void tagesauswahl_data()
    {
        QTest::addColumn<bool>("alleTage");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QStringList>("erwartet");
        const QDate von(1997, 1, 5);
        QTest::newRow("Einträge") << false << QString() << von << QStringList{"05.01.1997", "07.01.1997"};
        QTest::newRow("alle Tage") << true << QString() << von
                                   << QStringList{"05.01.1997", "06.01.1997", "07.01.1997"};
        QTest::newRow("Filter") << false << QStringLiteral("ROSE") << von << QStringList{"07.01.1997"};
        QTest::newRow("Filter schlägt alle Tage") << true << QStringLiteral("rose") << von << QStringList{"07.01.1997"};
        QTest::newRow("Anfang nach Ende") << true << QString() << QDate(1997, 1, 9) << QStringList{};
    }
    void tagesauswahl()
    {
        QFETCH(bool, alleTage);
        QFETCH(QString, filter);
        QFETCH(QDate, von);
        QFETCH(QStringList, erwartet);
        Tage t;
        t.texte[QDate(1997, 1, 5)] = QStringLiteral("Kein Treffer.");
        t.texte[QDate(1997, 1, 7)] = QStringLiteral("Eine Rose.");
        t.gesperrt = {QDate(1997, 1, 8)};
        Druckoptionen o;
        o.alleTage = alleTage;
        o.filter = filter;
        QStringList gefunden;
        const Laufergebnis e = DurchlaufeTage(von, QDate(1997, 1, 7), o, t.quelle(), {},
                                              [&](const QDate& d, const QString&) {
                                                  gefunden.append(d.toString(QStringLiteral("dd.MM.yyyy")));
                                              });
        QCOMPARE(gefunden, erwartet);
        QCOMPARE(e.tage, int(erwartet.size()));
        const Laufergebnis mitGesperrtem = DurchlaufeTage(QDate(1997, 1, 1), QDate(1997, 1, 31), o, t.quelle(), {},
                                                          [](const QDate&, const QString&) {});
        QCOMPARE(mitGesperrtem.ungelesen, QList<QDate>{QDate(1997, 1, 8)});
    }

    // Der Melder bricht ab; der Tag in Arbeit wird fertig.
    void abbruch()
    {
        Tage t;
        Tagesquelle q = t.quelle();
        int gelesen = 0;
        q.lies = [&](const QDate&) {
            ++gelesen;
            QTest::qSleep(gelesen == 1 ? 60 : 0);
            GelesenerTag t;
            t.text = QStringLiteral("x");
            return t;
        };
        Druckoptionen o;
        o.alleTage = true;
        int ausgegeben = 0;
        const Laufergebnis e = DurchlaufeTage(QDate(1997, 1, 1), QDate(1997, 12, 31), o, q, [](int) { return false; },
                                              [&](const QDate&, const QString&) { ++ausgegeben; });
        QVERIFY(e.abgebrochen);
        QCOMPARE(ausgegeben, 1);
    }

    // Auszug über drei Seiten: "Karnelioauszug" oben auf der ersten, alles gedruckt.
    void auszugUeberMehrereSeiten()
    {
        Druck d(ordner.path());
        const QString text = Zeilen(150, QStringLiteral("Auszugzeile%1"));
        DruckeAuszug(*d.seiten, Druckschrift(QStringLiteral("Arial"), 12), Qt::black, QStringLiteral("05.01.1997"),
                     QStringLiteral("Meine Gedanken"), text);
        const QStringList seiten = d.fertig();
        QCOMPARE(seiten.size(), 3);
        QVERIFY(seiten[0].startsWith(QStringLiteral("Karnelioauszug\nvom 05.01.1997 aus Meine Gedanken")));
        const QString alles = seiten.join(QLatin1Char('\n'));
        for (int i = 1; i <= 150; ++i)
            QVERIFY(alles.contains(QStringLiteral("Auszugzeile%1\n").arg(i)));
    }

    // Lange Liste und Tabelle: jede Zeile auf einer der Seiten, die Tabelle mit ihrem Kopf auf
    // jeder Seite und rechtsbündigen Zahlen.
    void listeUndTabelle()
    {
        {
            Druck d(ordner.path());
            QStringList liste;
            for (int i = 1; i <= 120; ++i)
                liste.append(QStringLiteral("Stichwort%1").arg(i));
            DruckeListe(*d.seiten, QStringLiteral("Karnelio, Liste der Stichwörter"), QStringLiteral("vom 05.01.1997"), liste);
            const QStringList seiten = d.fertig();
            QVERIFY(seiten.size() >= 2);
            const QString alles = seiten.join(QLatin1Char('\n'));
            for (const QString& z : liste)
                QVERIFY2(alles.contains(z + QLatin1Char('\n')), qPrintable(z));
        }
        Druck d(ordner.path());
        QList<QStringList> zeilen;
        for (int i = 1; i <= 120; ++i)
            zeilen.append({QStringLiteral("Jahr%1").arg(1900 + i), QString::number(i * 7)});
        DruckeTabelle(*d.seiten, QStringLiteral("Statistik"), QStringLiteral("vom 05.01.1997"), {QStringLiteral("Jahr"), QStringLiteral("Tage")}, zeilen);
        const QStringList seiten = d.fertig();
        QVERIFY(seiten.size() >= 2);
        const QVector<Pdf::Wort> woerter = Pdf::Woerter(d.pfad);
        QList<int> kopfSeiten;
        for (const Pdf::Wort& w : woerter)
            if (w.text == QLatin1String("Tage"))
                kopfSeiten.append(w.seite);
        QCOMPARE(kopfSeiten.size(), seiten.size());
        QCOMPARE(kopfSeiten.last(), int(seiten.size()));
        double rechts = -1;
        int zahlen = 0;
        for (const Pdf::Wort& w : woerter) {
            bool zahl = false;
            w.text.toInt(&zahl);
            if (!zahl)
                continue;
            ++zahlen;
            if (rechts < 0)
                rechts = w.xMax;
            QVERIFY(qAbs(w.xMax - rechts) < 0.5);
        }
        QCOMPARE(zahlen, 120);
    }

    // Die beiden Schriftnamen des Programms: "Courier New" gleich breit, "Arial" nicht; die PDF
    // bettet Liberation-Schriften ein.
    void schriften()
    {
        QVERIFY(QFontInfo(Druckschrift(QStringLiteral("Courier New"), 10)).fixedPitch());
        QVERIFY(!QFontInfo(Druckschrift(QStringLiteral("Arial"), 10)).fixedPitch());
        Druck d(ordner.path());
        d.seiten->DruckeText(QStringLiteral("Gleich breit\r"));
        d.seiten->setzeSchrift(Druckschrift(QStringLiteral("Arial"), 10));
        d.seiten->DruckeText(QStringLiteral("Proportional\r"));
        d.fertig();
        const QString fonts = Pdf::Schriften(d.pfad);
        QVERIFY2(fonts.contains(QStringLiteral("LiberationMono")), qPrintable(fonts));
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
        // Spalte "emb": jede Schrift eingebettet.
        for (const QString& zeile : fonts.split(QLatin1Char('\n')).mid(2))
            if (!zeile.isEmpty())
                QVERIFY2(zeile.contains(QStringLiteral("Identity-H       yes")), qPrintable(zeile));
    }

    // Text- und Markdown-Form eines Tages.
    void ausgabeformen()
    {
        const QDate d(1997, 1, 5);
        QCOMPARE(AusgabeKopf(d, QDate(1997, 1, 31)), QStringLiteral("Karnelio vom 05.01.1997 bis zum 31.01.1997.\r\n\r\n"));
        QCOMPARE(AusgabeSatz(d, QStringLiteral("a\r\nb")), QStringLiteral("@ 05.01.1997, So: a\r\nb\r\n\r\n"));
        QCOMPARE(MarkdownKopf(d, d), QStringLiteral("# Karnelio vom 05.01.1997 bis zum 05.01.1997\n\n"));
        QCOMPARE(MarkdownSatz(d, QStringLiteral("a")), QStringLiteral("## 05.01.1997, So\n\na\n\n"));
    }
};

QTEST_MAIN(TstDrucken)
#include "tst_drucken.moc"

// Kennwortschutz ohne Fenster: gespeichertes Kennwort, Eingabe, Prüfung beim Ändern,
// Umschlüsseln aller Tage, ältere Tage mit anderem Kennwort, Benutzungsprotokoll.
#include "basis/Ansi.h"
#include "basis/Ini.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "config/kennwort/Kennwort.h"
#include "store/Schreibsperre.h"
#include "store/Schutz.h"
#include "store/Tagesspeicher.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <atomic>
#include <thread>

using namespace Karnelio;

namespace {

// Tage mit verschiedenen Texten (Umlaute, mehrere Zeilen, ein Zeichen außerhalb von Windows-1252).
const QList<QPair<QDate, QString>> Tage = {
    {QDate(1996, 12, 31), QStringLiteral("Silvester mit Feuerwerk und Bleigießen.")},
    {QDate(1997, 1, 1), QStringLiteral("Neujahr.\r\nSpaziergang am Fluss, danach Kuchen bei Tante Erika.")},
    {QDate(1997, 1, 2), QStringLiteral("Büro: Bericht für Freitag angefangen. Ärger mit dem Drucker.")},
    {QDate(1997, 1, 4), QStringLiteral("x")},
    {QDate(1997, 1, 5), QStringLiteral("Heute Schnee \u2603 im Garten, Schlitten gefahren.")},
};

QString Datei(const QDate& d) { return Tagesdatei(d, QStringLiteral("Txt")); }

} // namespace

class TstKennwort : public Testfall {
    Q_OBJECT

    QByteArray roh(const QDate& d) const
    {
        return umgebung->leseDatei(d.toString(QStringLiteral("yyyy/")) + Datei(d));
    }
    // Schreibt alle Tage mit dem Kennwort (leer: ungeschützt) und merkt sich die ungeschützte Form.
    QMap<QDate, QByteArray> legeTageAn(const QString& kennwort)
    {
        QMap<QDate, QByteArray> klar;
        sitzung().tagebuch.schreibkennwort = kennwort;
        sitzung().tagebuch.lesekennwort = kennwort;
        for (const auto& [datum, text] : Tage) {
            [&] { QVERIFY(SchreibeTag(Datei(datum), text).ok); }();
            klar.insert(datum, ZuAnsiVerlustfrei(text));
        }
        return klar;
    }
    QString protokoll() const { return QString::fromLatin1(umgebung->leseDatei(QStringLiteral("karnelio.Use"))); }
    GelesenerTag lies(const QDate& d, const QString& kennwort)
    {
        sitzung().tagebuch.lesekennwort = kennwort;
        return LeseTag(Datei(d));
    }

private slots:
    void init()
    {
        beginne();
        sitzung().tagebuch.name = QStringLiteral("Txt");
        qputenv("USER", "mustermann");
    }
    void cleanup() { beende(KeineUnerwarteteMeldung); }

    void protokollzeilen()
    {
        SchreibeProtokoll(QStringLiteral("Txt, KW ok"));
        umgebung->uhr().vorruecken(61 * 1000);
        SchreibeProtokoll(QString());
        SchreibeProtokoll(QStringLiteral("Txt, KW falsch !!!"));
        QCOMPARE(protokoll(), QStringLiteral("05.01.1997 12:00:00  Txt, KW ok\r\n\r\n05.01.1997 12:01:01  Txt, KW falsch !!!\r\n"));
        sitzung().tagebuch.nurLesen = true;
        SchreibeProtokoll(QStringLiteral("Txt, KW Abbruch"));
        QVERIFY(!protokoll().contains(QStringLiteral("Abbruch")));
    }

    void gespeichertesKennwortKommtVomJuengstenTag()
    {
        QVERIFY(!GespeichertesKennwort().geschuetzt());
        legeTageAn(QStringLiteral("geheim1"));
        const Schutzstand feld = GespeichertesKennwort();
        QCOMPARE(feld.feld.size(), 15);
        QCOMPARE(feld.dateiname, Datei(QDate(1997, 1, 5)));
        QVERIFY(!feld.unklar);
        QVERIFY(!feld.feld.contains("geheim1"));
        QVERIFY(KennwortPasstZu(feld, QStringLiteral("geheim1")));
        QVERIFY(KennwortPasstZu(feld, QStringLiteral("geheim1   ")));
        QVERIFY(!KennwortPasstZu(feld, QStringLiteral("Geheim1")));
        // Ist der jüngste Tag ungeschützt, gilt das Karnelio als ungeschützt.
        sitzung().tagebuch.schreibkennwort.clear();
        QVERIFY(SchreibeTag(Datei(QDate(1997, 1, 6)), QStringLiteral("offen")).ok);
        QVERIFY(!GespeichertesKennwort().geschuetzt());
        QVERIFY(!GespeichertesKennwort().unklar);
    }

    void abbrechenNachFalschemKennwortGibtAuf()
    {
        legeTageAn(QStringLiteral("geheim1"));
        const Schutzstand feld = GespeichertesKennwort();
        Kennworteingabe eingabe(QStringLiteral("Txt"), [&](const QString& k) { return KennwortPasstZu(feld, k); });
        umgebung->dialoge().antworte(Antwort::Abbrechen);
        QCOMPARE(eingabe.ok(QStringLiteral("GEHEIM1")), Eingabeergebnis::Aufgegeben);
        const Aufruf a = umgebung->dialoge().aufrufe().constFirst();
        QCOMPARE(a.titel, QStringLiteral("Kennwortabfrage"));
        QCOMPARE(a.text, QStringLiteral("Das von Ihnen gewählte Kennwort ist falsch!"));
        QCOMPARE(a.knoepfe, Knoepfe::WiederholenAbbrechen);
        QCOMPARE(a.symbol, Symbol::Ausruf);
        QCOMPARE(protokoll(), QStringLiteral("05.01.1997 12:00:00  Txt, KW falsch !!!\r\n"
                                             "05.01.1997 12:00:00  Txt, KW Abbruch\r\n"));
        // Beim Aufgeben meldet sich der Benutzer bei der Wache ab.
        QCOMPARE(LeseIni(umgebung->pfad(QStringLiteral("NetWatch.Ini")), QStringLiteral("UserLetzt"),
                         QStringLiteral("User")),
                 QStringLiteral("Musterm"));
        QVERIFY(!protokoll().contains(QStringLiteral("GEHEIM1")));
    }

    void pruefungBeimAendern_data()
    {
        QTest::addColumn<QString>("gespeichert");   // Kennwort der vorhandenen Tage
        QTest::addColumn<QString>("eins");
        QTest::addColumn<QString>("zwei");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QString>("meldung");
        const QString verschieden = QStringLiteral("Sie haben das Kennwort unterschiedlich eingegeben!");
        const QString zuKurz = QStringLiteral("Bitte wählen Sie ein Kennwort, das mindestens 5 Zeichen lang ist!");
        const int offen = int(Aenderungsschritt::BleibtOffen);
        const int zu = int(Aenderungsschritt::Schliessen);
        const int neu = int(Aenderungsschritt::Umschluesseln);
        QTest::newRow("verschieden") << QString() << "geheim1" << "geheim2" << offen << verschieden;
        QTest::newRow("eines leer") << QString() << "" << "geheim1" << offen << verschieden;
        QTest::newRow("vier Zeichen") << QString() << "abcd" << "abcd" << offen << zuKurz;
        QTest::newRow("vier Zeichen und Blanks") << QString() << "abcd " << "abcd " << offen << zuKurz;
        QTest::newRow("fünf Zeichen") << QString() << "abcde" << "abcde" << neu << QString();
        QTest::newRow("leer, ungeschützt") << QString() << "" << "" << zu << QString();
        QTest::newRow("leer hebt den Schutz auf") << "geheim1" << "" << "" << neu << QString();
        QTest::newRow("wie gespeichert") << "geheim1" << "geheim1" << "geheim1" << zu << QString();
        QTest::newRow("andere Schreibung") << "geheim1" << "Geheim1" << "Geheim1" << neu << QString();
    }
    void pruefungBeimAendern()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, eins);
        QFETCH(QString, zwei);
        QFETCH(int, schritt);
        QFETCH(QString, meldung);
        legeTageAn(gespeichert);
        if (!meldung.isEmpty())
            umgebung->dialoge().antworte(Antwort::Ok);
        QCOMPARE(int(PruefeKennwortaenderung(eins, zwei)), schritt);
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), meldung.isEmpty() ? 0 : 1);
        if (!meldung.isEmpty()) {
            QCOMPARE(aufrufe[0].text, meldung);
            QCOMPARE(aufrufe[0].titel, QStringLiteral("Kennwortschutz"));
            QCOMPARE(aufrufe[0].symbol, Symbol::Ausruf);
            QCOMPARE(umgebung->dialoge().toene(), QList<Piepton>{Piepton::Stopp});
        }
    }

    void ohneTageKeinSchutz()
    {
        umgebung->dialoge().antworte(Antwort::Ok);
        QVERIFY(!KennwortschutzMoeglich());
        const Aufruf a = umgebung->dialoge().aufrufe().constFirst();
        QCOMPARE(a.titel, QStringLiteral("Kennwortschutz ändern"));
        QCOMPARE(a.text, QStringLiteral("Ein Kennwortschutz ist nur möglich, wenn Sie bereits Text eingegeben haben."));
        legeTageAn(QString());
        QVERIFY(KennwortschutzMoeglich());
    }

    void schuetzenAendernAufheben()
    {
        const QMap<QDate, QByteArray> klar = legeTageAn(QString());
        QList<int> fortschritt;
        const auto merke = [&](int p) { fortschritt << p; return true; };

        // Schützen: jede Datei wächst um genau 40 Bytes und verrät weder Kennwort noch Text.
        Umschluesselung r = Umschluesseln(QStringLiteral("geheim1"), merke);
        QCOMPARE(r.umgeschrieben, Tage.size());
        QVERIFY(r.uebersprungen.isEmpty() && !r.abgebrochen);
        QCOMPARE(fortschritt, (QList<int>{20, 40, 60, 80, 100}));
        QCOMPARE(sitzung().tagebuch.lesekennwort, QStringLiteral("geheim1"));
        QCOMPARE(sitzung().tagebuch.schreibkennwort, QStringLiteral("geheim1"));
        static const QRegularExpression wort(QStringLiteral("\\w{3,}"));
        for (const auto& [datum, text] : Tage) {
            const QByteArray datei = roh(datum);
            QCOMPARE(datei.size(), klar[datum].size() + 40);
            QVERIFY(datei.startsWith(Kopfzeile()));
            QVERIFY(!datei.contains("geheim1"));
            for (auto it = wort.globalMatch(text); it.hasNext();) {
                const QString w = it.next().captured();
                QVERIFY2(!datei.contains(ZuAnsi(w)) && !datei.contains(w.toUtf8()), qPrintable(w));
            }
            QCOMPARE(lies(datum, QStringLiteral("geheim1")).text, text);
            QCOMPARE(lies(datum, QString()).status, Lesestatus::Gesperrt);
        }
        QVERIFY(protokoll().endsWith(QStringLiteral("  Txt, KW geändert !!!\r\n")));

        // Ändern: danach geht nur noch das neue Kennwort.
        sitzung().tagebuch.lesekennwort = QStringLiteral("geheim1");
        r = Umschluesseln(QStringLiteral("anders12"), {});
        QCOMPARE(r.umgeschrieben, Tage.size());
        for (const auto& [datum, text] : Tage) {
            QCOMPARE(lies(datum, QStringLiteral("anders12")).text, text);
            QCOMPARE(lies(datum, QStringLiteral("geheim1")).status, Lesestatus::Gesperrt);
        }

        // Aufheben: jeder Tag steht wieder genau so als Klartext da wie vorher.
        sitzung().tagebuch.lesekennwort = QStringLiteral("anders12");
        r = Umschluesseln(QString(), {});
        QCOMPARE(r.umgeschrieben, Tage.size());
        for (const auto& [datum, text] : Tage)
            QCOMPARE(roh(datum), klar[datum]);
        QVERIFY(!GespeichertesKennwort().geschuetzt());
        QCOMPARE(protokoll().count(QStringLiteral("KW geändert !!!")), 3);
    }

    void abbruchAendertNichts()
    {
        legeTageAn(QStringLiteral("geheim1"));
        // Rest eines früher unterbrochenen Laufs: wird weggeräumt, stört nicht.
        umgebung->schreibeDatei(QStringLiteral(".1997.neu~/19970105.TXT"), "halb");
        const Umschluesselung r = Umschluesseln(QStringLiteral("anders12"), [](int p) { return p < 60; });
        QVERIFY(r.abgebrochen);
        QCOMPARE(r.umgeschrieben, 0);
        for (const auto& [datum, text] : Tage) {
            QCOMPARE(lies(datum, QStringLiteral("geheim1")).text, text);
            QCOMPARE(lies(datum, QStringLiteral("anders12")).status, Lesestatus::Gesperrt);
        }
        QVERIFY(!umgebung->gibtEs(QStringLiteral(".1997.neu~")));
        QVERIFY(!umgebung->gibtEs(QStringLiteral(".1996.neu~")));
        QVERIFY(KennwortPasstZu(GespeichertesKennwort(), QStringLiteral("geheim1")));
    }

    void nachUnterbrechungNochEinmal()
    {
        // Ein früherer Lauf hat 1996 schon getauscht, 1997 noch nicht: ein neuer Lauf vollendet.
        legeTageAn(QStringLiteral("geheim1"));
        sitzung().tagebuch.schreibkennwort = QStringLiteral("anders12");
        QVERIFY(SchreibeTag(Datei(Tage.first().first), Tage.first().second).ok);
        sitzung().tagebuch.lesekennwort = QStringLiteral("geheim1");
        const Umschluesselung r = Umschluesseln(QStringLiteral("anders12"), {});
        QVERIFY(r.uebersprungen.isEmpty());
        QCOMPARE(r.umgeschrieben, Tage.size());
        for (const auto& [datum, text] : Tage)
            QCOMPARE(lies(datum, QStringLiteral("anders12")).text, text);
    }

    void andereDateienImJahresordnerBleiben()
    {
        legeTageAn(QString());
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.DOK"), "Anderes Karnelio");
        umgebung->schreibeDatei(QStringLiteral("1997/19970102.TXT.beschaedigt-19970101-120000"), "aufbewahrt");
        umgebung->schreibeDatei(QStringLiteral("1997/19970103.txt"), "klein geschrieben");
        QFile::setPermissions(umgebung->pfad(QStringLiteral("1997/19970105.DOK")), QFile::ReadOwner);
        const Umschluesselung r = Umschluesseln(QStringLiteral("geheim1"), {});
        QCOMPARE(r.umgeschrieben, Tage.size() + 1);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.DOK")), QByteArray("Anderes Karnelio"));
        QVERIFY(!(QFile::permissions(umgebung->pfad(QStringLiteral("1997/19970105.DOK"))) & QFile::WriteOwner));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970102.TXT.beschaedigt-19970101-120000")),
                 QByteArray("aufbewahrt"));
        QVERIFY(umgebung->leseDatei(QStringLiteral("1997/19970103.txt")).startsWith(Kopfzeile()));
        QCOMPARE(lies(QDate(1997, 1, 3), QStringLiteral("geheim1")).text, QStringLiteral("klein geschrieben"));
        QCOMPARE(QDir(umgebung->programmordner()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{Sperrdateiname(), QStringLiteral("1996"), QStringLiteral("1997"),
                              QStringLiteral("karnelio.Use")}));
    }

    void aelterer_tag_mit_anderem_kennwort()
    {
        // Der älteste Tag hat ein älteres Kennwort, alle anderen das heutige.
        legeTageAn(QStringLiteral("geheim1"));
        const QDate alt = Tage.first().first;
        sitzung().tagebuch.schreibkennwort = QStringLiteral("frueher9");
        QVERIFY(SchreibeTag(Datei(alt), Tage.first().second).ok);
        const QByteArray vorher = roh(alt);

        // Ohne Frage wird er weder gezeigt noch beim Umschlüsseln angefasst.
        sitzung().tagebuch.lesekennwort = QStringLiteral("geheim1");
        sitzung().tagebuch.schreibkennwort = QStringLiteral("geheim1");
        QCOMPARE(LeseTag(Datei(alt)).status, Lesestatus::Gesperrt);
        Umschluesselung r = Umschluesseln(QStringLiteral("anders12"), {});
        QCOMPARE(r.uebersprungen, QStringList{Datei(alt)});
        QVERIFY(r.meldung.contains(Datei(alt)));
        QCOMPARE(roh(alt), vorher);

        // Mit Frage: das Kennwort dieses Tages öffnet ihn; gespeichert wird weiter mit dem des
        // Karnelios, und beim Umschlüsseln bekommt er das neue.
        int gefragt = 0;
        const Kennwortdialog dialog = [&](Kennworteingabe& e) {
            ++gefragt;
            umgebung->dialoge().antworte(Antwort::Wiederholen);
            return e.ok(QStringLiteral("anders12")) == Eingabeergebnis::Falsch
                   && e.ok(QStringLiteral("frueher9")) == Eingabeergebnis::Richtig;
        };
        const Kennwortfrage frage = [&](const QString& datei) {
            return KennwortFuerTag(datei, dialog) == Eingabeergebnis::Richtig;
        };
        const GelesenerTag tag = LeseTag(Datei(alt), frage);
        QCOMPARE(tag.status, Lesestatus::Ok);
        QCOMPARE(tag.text, Tage.first().second);
        QCOMPARE(sitzung().tagebuch.schreibkennwort, QStringLiteral("anders12"));

        sitzung().tagebuch.lesekennwort = QStringLiteral("anders12");
        r = Umschluesseln(QStringLiteral("neuestes"), {}, dialog);
        QVERIFY(r.uebersprungen.isEmpty());
        QCOMPARE(gefragt, 2);
        for (const auto& [datum, text] : Tage)
            QCOMPARE(lies(datum, QStringLiteral("neuestes")).text, text);
        QVERIFY(!QDir(umgebung->pfad(QStringLiteral("1996"))).entryList(QDir::Files).join(' ').contains(QStringLiteral("beschaedigt")));
    }

    // Am Ende prüft das Umschlüsseln jeden Tag: einer, den ein Schreiber ohne Sperre (etwa ein
    // älteres Programm) währenddessen mit dem alten Kennwort angelegt hat, lässt es misslingen.
    void pruefungAmEndeFindetFremdeTage()
    {
        legeTageAn(QStringLiteral("geheim1"));
        const QByteArray kAlt = Kennwortschluessel(QStringLiteral("geheim1"), QStringLiteral("TXT"));
        const QString fremd = QStringLiteral("19980101.TXT");
        bool geschrieben = false;
        const Umschluesselung r = Umschluesseln(QStringLiteral("anders12"), [&](int) {
            if (!geschrieben)
                umgebung->schreibeDatei(QStringLiteral("1998/") + fremd, SchuetzeTag(fremd, "Fremd", kAlt));
            geschrieben = true;
            return true;
        });
        QVERIFY(r.misslungen);
        QCOMPARE(r.uebersprungen, QStringList{fremd});
        QVERIFY2(r.meldung.contains(QStringLiteral("Das Kennwort wurde nicht vollständig geändert")), qPrintable(r.meldung));
        QVERIFY(r.meldung.contains(fremd));
        for (const auto& [datum, text] : Tage)
            QCOMPARE(lies(datum, QStringLiteral("anders12")).text, text);
    }

    // Ein Umschlüsseln wartet auf ein laufendes Speichern (anderer Faden) und beginnt dann.
    void umschluesselnWartetAufSpeichern()
    {
        legeTageAn(QStringLiteral("geheim1"));
        std::atomic<bool> gesperrt{false};
        std::thread anderer([&] {
            const Schreibsperre sperre(Schreibsperre::Art::Speichern);
            gesperrt = sperre.gehalten();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        });
        while (!gesperrt)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QElapsedTimer uhr;
        uhr.start();
        const Umschluesselung r = Umschluesseln(QStringLiteral("anders12"), {});
        anderer.join();
        QVERIFY(uhr.elapsed() >= 300);
        QVERIFY(!r.misslungen);
        QCOMPARE(r.umgeschrieben, Tage.size());
    }

    // Während des eigenen Umschlüsselns (das Fenster bedient dabei seine Zeitgeber) wird ein Tag
    // nicht gespeichert; er behielte sonst das alte Kennwort.
    void speichernWaehrendDesEigenenUmschluesselns()
    {
        legeTageAn(QStringLiteral("geheim1"));
        Schreibergebnis mitten;
        const Umschluesselung r = Umschluesseln(QStringLiteral("anders12"), [&](int p) {
            if (p == 40)
                mitten = SchreibeTag(Datei(QDate(1997, 1, 3)), QStringLiteral("Autosave"));
            return true;
        });
        QVERIFY(!r.misslungen);
        QVERIFY(!mitten.ok);
        QVERIFY2(mitten.meldung.contains(QStringLiteral("Gerade wird das Kennwort")), qPrintable(mitten.meldung));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970103.TXT")));
        QVERIFY(SchreibeTag(Datei(QDate(1997, 1, 3)), QStringLiteral("Autosave")).ok);
        QCOMPARE(lies(QDate(1997, 1, 3), QStringLiteral("anders12")).text, QStringLiteral("Autosave"));
    }

    // Hat ein anderer das Kennwort inzwischen geändert, schreibt ein Umschlüsseln mit dem
    // veralteten nichts um.
    void kennwortInzwischenGeaendert()
    {
        legeTageAn(QStringLiteral("geheim1"));
        sitzung().tagebuch.lesekennwort = QStringLiteral("geheim1");
        QVERIFY(!Umschluesseln(QStringLiteral("anders12"), {}).misslungen);
        QMap<QDate, QByteArray> vorher;
        for (const auto& [datum, text] : Tage)
            vorher.insert(datum, roh(datum));
        sitzung().tagebuch.lesekennwort = sitzung().tagebuch.schreibkennwort = QStringLiteral("geheim1");
        const Umschluesselung r = Umschluesseln(QStringLiteral("drittes3"), {});
        QVERIFY(r.misslungen);
        QVERIFY2(r.meldung.contains(QStringLiteral("inzwischen an anderer Stelle geändert")), qPrintable(r.meldung));
        for (const auto& [datum, text] : Tage)
            QCOMPARE(roh(datum), vorher[datum]);
        QCOMPARE(sitzung().tagebuch.schreibkennwort, QStringLiteral("geheim1"));
    }

    // Tage der alten Form des Prüfwerts bekommen beim Umschlüsseln die neue, auch wenn sie schon
    // das neue Kennwort tragen (ein früherer Lauf mit dem bisherigen Programm).
    void umschluesselnErneuertDieAlteForm()
    {
        // "Heute", Kennwort "geheim1", vom bisherigen Programm geschrieben.
        const QByteArray alt = QByteArray::fromHex("2e2e4b61726e656c696f207665727363686cfc7373656c742082a77dd2dff104f95d"
                                                   "39bc67241b50289e0bbf17");
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), alt);
        umgebung->schreibeDatei(QStringLiteral("1997/19970104.TXT"), "offen");
        sitzung().tagebuch.lesekennwort = QStringLiteral("");
        const Umschluesselung r = Umschluesseln(QStringLiteral("geheim1"), {});
        QVERIFY2(!r.misslungen && r.uebersprungen.isEmpty(), qPrintable(r.meldung));
        const QByteArray k = Kennwortschluessel(QStringLiteral("geheim1"), QStringLiteral("TXT"));
        for (const QString& d : {QStringLiteral("19970104.TXT"), QStringLiteral("19970105.TXT")})
            QCOMPARE(PruefeFeld(*GespeichertesKennwortfeld(d), k, d), Feldform::Passt);
        QCOMPARE(lies(QDate(1997, 1, 5), QStringLiteral("geheim1")).text, QStringLiteral("Heute"));
    }

    // Ein unbrauchbarer jüngster Tag: geurteilt wird nach dem jüngsten brauchbaren.
    void schutzNachDemJuengstenBrauchbarenTag_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("ordner");
        QTest::newRow("leer") << QByteArray("") << false;
        QTest::newRow("Ordner") << QByteArray() << true;
        QTest::newRow("zu kurz") << QByteArray("..Karnelio verschl\xFCsselt abc") << false;
    }
    void schutzNachDemJuengstenBrauchbarenTag()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, ordner);
        legeTageAn(QStringLiteral("geheim1"));
        if (ordner)
            QVERIFY(QDir().mkpath(umgebung->pfad(QStringLiteral("1997/19970110.TXT"))));
        else
            umgebung->schreibeDatei(QStringLiteral("1997/19970110.TXT"), inhalt);
        sitzung().tagebuch.index.veralte();
        const Schutzstand stand = GespeichertesKennwort();
        QVERIFY(stand.geschuetzt());
        QVERIFY(!stand.unklar);
        QCOMPARE(stand.dateiname, Datei(QDate(1997, 1, 5)));
        QVERIFY(KennwortPasstZu(stand, QStringLiteral("geheim1")));

        // Beim Öffnen wird nach dem Kennwort gefragt; gespeichert wird danach geschützt.
        SetzeSitzungZurueck();
        sitzung().tagebuch.name = QStringLiteral("Txt");
        int gefragt = 0;
        QVERIFY(Kennwortpruefung([&](Kennworteingabe& e) {
            ++gefragt;
            return e.ok(QStringLiteral("geheim1")) == Eingabeergebnis::Richtig;
        }));
        QCOMPARE(gefragt, 1);
        QCOMPARE(sitzung().tagebuch.schreibkennwort, QStringLiteral("geheim1"));
        QVERIFY(sitzung().tagebuch.ungeschuetztVerboten.isEmpty());
        QVERIFY(SchreibeTag(Datei(QDate(1997, 1, 11)), QStringLiteral("Neu")).ok);
        QVERIFY(roh(QDate(1997, 1, 11)).startsWith(Kopfzeile()));
    }

    void unklarerSchutzBeimOeffnen()
    {
        legeTageAn(QString());
        sitzung().tagebuch.schreibkennwort = QStringLiteral("frueher9");
        QVERIFY(SchreibeTag(Datei(Tage.first().first), Tage.first().second).ok);
        umgebung->schreibeDatei(QStringLiteral("1997/19970110.TXT"), "");
        SetzeSitzungZurueck();
        sitzung().tagebuch.name = QStringLiteral("Txt");
        const Schutzstand stand = GespeichertesKennwort();
        QVERIFY(!stand.geschuetzt());
        QVERIFY(stand.unklar);
        QVERIFY2(stand.meldung.contains(QStringLiteral("19970110.TXT")), qPrintable(stand.meldung));
        QVERIFY(Kennwortpruefung({}));
        QCOMPARE(sitzung().tagebuch.ungeschuetztVerboten, stand.meldung);
        const Schreibergebnis e = SchreibeTag(Datei(QDate(1997, 1, 11)), QStringLiteral("Neu"));
        QVERIFY(!e.ok);
        QVERIFY(e.meldung.endsWith(stand.meldung));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970111.TXT")));

        // Wird das Karnelio geschützt, ist der Schutz wieder klar.
        const Umschluesselung r = Umschluesseln(QStringLiteral("geheim1"), {});
        QCOMPARE(r.uebersprungen, QStringList{Datei(Tage.first().first)});   // eigenes älteres Kennwort
        QVERIFY(sitzung().tagebuch.ungeschuetztVerboten.isEmpty());
        QVERIFY(SchreibeTag(Datei(QDate(1997, 1, 11)), QStringLiteral("Neu")).ok);
    }
};

QTEST_GUILESS_MAIN(TstKennwort)
#include "tst_kennwort.moc"

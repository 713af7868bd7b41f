// karnelio-cli kennwort: ein Karnelio schützen, das Kennwort ändern und den Schutz aufheben,
// mit denselben Regeln und Meldungen wie der Dialog.
#include "basis/Ansi.h"
#include "cli/Befehle.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "config/kennwort/Kennwort.h"
#include "store/Schreibsperre.h"
#include "store/Schutz.h"
#include "store/Tagesspeicher.h"
#include "store/Umschluesseln.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testfall.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QDateTime>
#include <QFile>
#include <QtTest/QTest>

#include <array>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Karnelio;

// Vor dem ersten Gebrauch in einer Datentabelle bekannt machen.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const QList<QPair<QString, QByteArray>> Tage = {
    {QStringLiteral("1996/19961231.TXT"), "Silvester: Feuerwerk und Bleigie\xDF" "en."},
    {QStringLiteral("1997/19970101.TXT"), "Neujahr.\r\nSpaziergang am Fluss, danach Kuchen."},
    {QStringLiteral("1997/19970105.TXT"), "Heute Schnee im Garten."},
};

} // namespace

class TstKennwortCli : public Testfall {
    Q_OBJECT

    static Lauf starte(const QStringList& argumente, const QString& kennwort,
                       const std::optional<QString>& neu = {}, const QByteArray& eingabe = {})
    {
        return StarteCli(argumente, kennwort, neu, eingabe);
    }
    QMap<QString, QByteArray> dateien() const
    {
        QMap<QString, QByteArray> m;
        for (const auto& [pfad, inhalt] : Tage)
            m.insert(pfad, umgebung->leseDatei(pfad));
        return m;
    }
    QString protokoll() const { return QString::fromLatin1(umgebung->leseDatei(QStringLiteral("karnelio.Use"))); }

    // Alle Einträge unter dem Datenordner (auch versteckte), relativ, ohne Verweisen zu folgen.
    QStringList alleEintraege() const
    {
        QStringList liste;
        QDirIterator it(umgebung->programmordner(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            liste << QDir(umgebung->programmordner()).relativeFilePath(it.next());
        liste.sort();
        return liste;
    }
    // Einträge, in denen ein Wort eines Tagestextes im Klartext steht.
    QStringList mitKlartext(const QList<QByteArray>& woerter) const
    {
        QStringList treffer;
        for (const QString& e : alleEintraege()) {
            const QFileInfo fi(umgebung->pfad(e));
            if (fi.isSymLink() || !fi.isFile())
                continue;
            const QByteArray inhalt = umgebung->leseDatei(e);
            for (const QByteArray& w : woerter)
                if (inhalt.contains(w))
                    treffer << e;
        }
        return treffer;
    }
    static QList<QByteArray> Woerter() { return {"Feuerwerk", "Spaziergang", "Schnee"}; }
    // Jeder Tag ist mit einem der Kennwörter (leer: ungeschützt) lesbar und zeigt seinen Text.
    void jederTagLesbar(const QStringList& kennwoerter)
    {
        sitzung().tagebuch.name = QStringLiteral("Txt");
        for (const auto& [pfad, inhalt] : Tage) {
            const QString datei = QFileInfo(pfad).fileName();
            bool gelesen = false;
            for (const QString& k : kennwoerter) {
                sitzung().tagebuch.lesekennwort = k;
                const GelesenerTag t = LeseTag(datei);
                if (t.status == Lesestatus::Ok && !t.text.isEmpty()) {
                    QCOMPARE(t.text, AusAnsiVerlustfrei(inhalt));
                    gelesen = true;
                    break;
                }
            }
            QVERIFY2(gelesen, qPrintable(datei));
        }
        SetzeSitzungZurueck();
    }
    static QStringList Reste(const QStringList& eintraege)
    {
        return eintraege.filter(QStringLiteral(".neu~"));
    }

private slots:
    void init()
    {
        beginne();
        for (const auto& [pfad, inhalt] : Tage)
            umgebung->schreibeDatei(pfad, inhalt);
    }
    void cleanup() { beende(); }

    void schuetzenLesenAendernAufheben()
    {
        const QMap<QString, QByteArray> klar = dateien();
        const QStringList kennwort{QStringLiteral("kennwort")};
        const QStringList lesen{QStringLiteral("lesen"), QStringLiteral("01.01.1997")};

        // Schützen: jede Datei wächst um genau 40 Bytes; weder Kennwort noch Wörter des Textes.
        Lauf l = starte(kennwort, QString(), QStringLiteral("Sommer2024"));
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("Kennwortschutz gesetzt: 3 Tage mit dem neuen Kennwort neu geschrieben.\n"));
        static const QRegularExpression wort(QStringLiteral("\\w{3,}"));
        for (const auto& [pfad, inhalt] : Tage) {
            const QByteArray datei = umgebung->leseDatei(pfad);
            QCOMPARE(datei.size(), inhalt.size() + 40);
            QVERIFY(datei.startsWith(Kopfzeile()));
            QVERIFY(!datei.contains("Sommer2024"));
            for (auto it = wort.globalMatch(QString::fromLatin1(inhalt)); it.hasNext();) {
                const QByteArray w = it.next().captured().toLatin1();
                QVERIFY2(!datei.contains(w), w.constData());
            }
        }

        // Lesen ohne Kennwort: Rückgabewert 2, deutsche Meldung, im Protokoll vermerkt.
        l = starte(lesen, QString());
        QCOMPARE(l.code, 2);
        QVERIFY(l.aus.isEmpty());
        QVERIFY2(QString::fromUtf8(l.fehler).contains(QStringLiteral("Das von Ihnen gewählte Kennwort ist falsch!")),
                 l.fehler.constData());
        QVERIFY(protokoll().endsWith(QStringLiteral("  Txt, KW falsch !!!\r\n")));
        QVERIFY(!protokoll().contains(QStringLiteral("Sommer")));
        l = starte(lesen, QStringLiteral("Sommer2024"));
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("Neujahr.\nSpaziergang am Fluss, danach Kuchen.\n"));

        // Ändern nur mit dem alten Kennwort; ein falsches ändert nichts.
        const QMap<QString, QByteArray> geschuetzt = dateien();
        l = starte(kennwort, QStringLiteral("sommer2024"), QStringLiteral("Winter2025"));
        QCOMPARE(l.code, 2);
        QCOMPARE(dateien(), geschuetzt);
        l = starte(kennwort, QStringLiteral("Sommer2024"), QStringLiteral("Winter2025"));
        QCOMPARE(l.code, 0);
        QCOMPARE(starte(lesen, QStringLiteral("Sommer2024")).code, 2);
        QCOMPARE(starte(lesen, QStringLiteral("Winter2025")).code, 0);

        // Schreiben bleibt geschützt.
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("06.01.1997")}, QStringLiteral("Winter2025"), {},
                        "Neuer Tag\n")
                     .code,
                 0);
        QVERIFY(umgebung->leseDatei(QStringLiteral("1997/19970106.TXT")).startsWith(Kopfzeile()));

        // Aufheben: jeder Tag steht wieder so da wie vorher.
        l = starte(kennwort, QStringLiteral("Winter2025"), QString());
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("Kennwortschutz aufgehoben: 4 Tage ohne Kennwort neu geschrieben.\n"));
        QCOMPARE(dateien(), klar);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970106.TXT")), QByteArray("Neuer Tag"));
        QCOMPARE(protokoll().count(QStringLiteral("Txt, KW geändert !!!")), 3);

        // Ein ungeschütztes Karnelio bekommt keinen geschützten Tag, auch mit Kennwort nicht.
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("07.01.1997")}, QStringLiteral("Winter2025"), {},
                        "Offen\n")
                     .code,
                 0);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970107.TXT")), QByteArray("Offen"));
    }

    void regelnUndMeldungen_data()
    {
        QTest::addColumn<std::optional<QString>>("neu");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("vier Zeichen") << std::optional<QString>(QStringLiteral("abcd")) << 1
                                      << QStringLiteral("Bitte wählen Sie ein Kennwort, das mindestens 5 Zeichen lang ist!");
        QTest::newRow("sechzehn Zeichen") << std::optional<QString>(QStringLiteral("abcdefghijklmnop")) << 1
                                          << QStringLiteral("höchstens 15 Zeichen");
        QTest::newRow("leer bei ungeschütztem Karnelio") << std::optional<QString>(QString()) << 0 << QString();
        QTest::newRow("kein neues Kennwort, kein Terminal") << std::optional<QString>() << 1
                                                            << QStringLiteral("KARNELIO_KENNWORT_NEU ist nicht gesetzt");
    }
    void regelnUndMeldungen()
    {
        QFETCH(std::optional<QString>, neu);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        const QMap<QString, QByteArray> vorher = dateien();
        // Ohne Terminal: im selben Prozess, die Abfrage liefert nichts.
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = QString();
        u.neuesKennwortAusUmgebung = neu;
        u.kennwortAbfrage = [](const QString&) { return std::optional<QString>(); };
        if (code != 0 && neu)
            umgebung->dialoge().antworte(Antwort::Ok);
        const Lauf l = FuehreCliAus({QStringLiteral("kennwort")}, u);
        QCOMPARE(l.code, code);
        QString alles = QString::fromUtf8(l.fehler);
        for (const Aufruf& a : umgebung->dialoge().aufrufe())
            alles += a.text;
        if (!meldung.isEmpty())
            QVERIFY2(alles.contains(meldung), qPrintable(alles));
        QCOMPARE(dateien(), vorher);
        QVERIFY(!umgebung->gibtEs(QStringLiteral("karnelio.Use")));
    }

    void zweimalVerschiedenAmTerminal()
    {
        Kommandozeile::Umgebung u;
        QStringList fragen;
        QStringList antworten{QStringLiteral("geheim12"), QStringLiteral("geheim13")};
        u.kennwortAbfrage = [&](const QString& f) {
            fragen << f;
            return std::optional<QString>(antworten.takeFirst());
        };
        umgebung->dialoge().antworte(Antwort::Ok);
        QCOMPARE(FuehreCliAus({QStringLiteral("kennwort")}, u).code, 1);
        QCOMPARE(fragen, (QStringList{QStringLiteral("Neues Kennwort für das Karnelio »Txt« (leer hebt den Schutz auf): "),
                                      QStringLiteral("Kennworteingabe wiederholen: ")}));
        QCOMPARE(umgebung->dialoge().aufrufe().constFirst().text,
                 QStringLiteral("Sie haben das Kennwort unterschiedlich eingegeben!"));
        QCOMPARE(umgebung->leseDatei(Tage.first().first), Tage.first().second);
    }

    // ---------------------------------------------------------- Reste abgebrochener Läufe

    // Abgebrochen beim Vorbereiten (vor jedem Tausch): ".JJJJ.neu~" hält neue Dateien, die
    // Jahresordner sind unverändert. Der Lauf wird wirklich mitten im Vorbereiten beendet.
    void resteVorDemTausch()
    {
        const QMap<QString, QByteArray> klar = dateien();
        const QByteArray k = Kennwortschluessel(QStringLiteral("geheim1"), QStringLiteral("TXT"));
        const QStringList tage{QStringLiteral("19961231.TXT"), QStringLiteral("19970101.TXT"),
                               QStringLiteral("19970105.TXT")};
        const pid_t kind = ::fork();
        if (kind == 0) {
            const Schreibsperre sperre(Schreibsperre::Art::Umschluesseln);
            SchluesseleTageUm(tage, {}, k, [](int erledigt) {
                if (erledigt == 2)
                    ::_exit(0);   // wie kill -9: nichts wird aufgeräumt
                return true;
            });
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(umgebung->gibtEs(QStringLiteral(".1996.neu~/19961231.TXT")));
        QVERIFY(umgebung->leseDatei(QStringLiteral(".1996.neu~/19961231.TXT")).startsWith(Kopfzeile()));
        QVERIFY(umgebung->gibtEs(QStringLiteral(".1997.neu~")));
        QCOMPARE(dateien(), klar);

        // Jeder schreibende Start räumt weg: hier ein Tag mit karnelio-cli.
        const Lauf l = starte({QStringLiteral("schreiben"), QStringLiteral("06.01.1997")}, QString(), {}, "Neu\n");
        QCOMPARE(l.code, 0);
        QCOMPARE(Reste(alleEintraege()), QStringList());
        QCOMPARE(dateien(), klar);
        jederTagLesbar({QString()});
    }

    // Temporäre Dateien abgebrochener Speichervorgänge: ein schreibender Start räumt nur alte
    // weg (junge gehören vielleicht einem Speichern, das gerade läuft); das Schützen alle, so
    // bleibt keine Klartextkopie neben dem geschützten Karnelio.
    void resteAbgebrochenenSpeicherns()
    {
        const QString jung = QStringLiteral("1997/.19970105.TXT.1x2y3z~");
        const QString alt = QStringLiteral("1996/.19961231.TXT.9q8r7s~");
        umgebung->schreibeDatei(jung, "Feuerwerk im Klartext");
        umgebung->schreibeDatei(alt, "Spaziergang im Klartext");
        QFile f(umgebung->pfad(alt));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("06.01.1997")}, QString(), {}, "Neu\n").code, 0);
        QVERIFY(umgebung->gibtEs(jung));
        QVERIFY(!umgebung->gibtEs(alt));
        QCOMPARE(starte({QStringLiteral("kennwort")}, QString(), QStringLiteral("geheim1")).code, 0);
        QVERIFY(!umgebung->gibtEs(jung));
    }

    // Abgebrochen nach dem Tausch: ".JJJJ.neu~" hält die alten Dateien, beim ersten Schützen
    // Klartext. Gebaut, wie ein Lauf sie hinterlässt: die alten Jahresordner beiseite, dann
    // umgeschlüsselt, dann die alten Ordner unter den Namen der Reste.
    void resteNachDemTausch_data()
    {
        QTest::addColumn<bool>("alleGetauscht");
        QTest::addColumn<QString>("kennwortJetzt");   // womit das Karnelio danach aufgeht
        QTest::newRow("alle Jahre getauscht") << true << QStringLiteral("geheim1");
        QTest::newRow("1996 getauscht, 1997 vorbereitet") << false << QString();
    }
    void resteNachDemTausch()
    {
        QFETCH(bool, alleGetauscht);
        QFETCH(QString, kennwortJetzt);
        const QMap<QString, QByteArray> klar = dateien();
        const QString seite = umgebung->programmordner() + QStringLiteral("/../alt");
        QVERIFY(QDir().mkpath(seite));
        for (const QString& jahr : {QStringLiteral("1996"), QStringLiteral("1997")}) {
            QVERIFY(QDir().mkpath(seite + QLatin1Char('/') + jahr));
            for (const QString& f : QDir(umgebung->pfad(jahr)).entryList(QDir::Files))
                QVERIFY(QFile::copy(umgebung->pfad(jahr + QLatin1Char('/') + f), seite + QLatin1Char('/') + jahr + QLatin1Char('/') + f));
        }
        QCOMPARE(starte({QStringLiteral("kennwort")}, QString(), QStringLiteral("geheim1")).code, 0);
        QVERIFY(QDir().rename(seite + QStringLiteral("/1996"), umgebung->pfad(QStringLiteral(".1996.neu~"))));
        if (alleGetauscht) {
            QVERIFY(QDir().rename(seite + QStringLiteral("/1997"), umgebung->pfad(QStringLiteral(".1997.neu~"))));
        } else {
            QVERIFY(QDir().rename(umgebung->pfad(QStringLiteral("1997")), umgebung->pfad(QStringLiteral(".1997.neu~"))));
            QVERIFY(QDir().rename(seite + QStringLiteral("/1997"), umgebung->pfad(QStringLiteral("1997"))));
        }
        QVERIFY(!mitKlartext(Woerter()).filter(QStringLiteral(".neu~")).isEmpty());
        // Jeder Tag ist jetzt mit dem alten oder dem neuen Kennwort lesbar.
        jederTagLesbar({QString(), QStringLiteral("geheim1")});

        // Ein zweiter Lauf mit demselben neuen Kennwort vollendet (oder sagt "unverändert") und
        // räumt in jedem Fall auf.
        const Lauf l = starte({QStringLiteral("kennwort")}, kennwortJetzt, QStringLiteral("geheim1"));
        QCOMPARE(l.code, 0);
        if (alleGetauscht)
            QCOMPARE(l.aus, QByteArray("Das Kennwort ist unverändert; kein Tag wurde neu geschrieben.\n"));
        else
            QVERIFY2(l.aus.startsWith("Kennwortschutz gesetzt: "), l.aus.constData());
        QCOMPARE(Reste(alleEintraege()), QStringList());
        QCOMPARE(mitKlartext(Woerter()), QStringList());
        jederTagLesbar({QStringLiteral("geheim1")});
        for (const auto& [pfad, inhalt] : Tage)
            QVERIFY(umgebung->leseDatei(pfad).startsWith(Kopfzeile()));
        Q_UNUSED(klar);
    }

    // Reste werden gelöst, nie verfolgt.
    void resteOhneVerweiseZuFolgen()
    {
        const QString draussen = umgebung->programmordner() + QStringLiteral("/../draussen");
        QVERIFY(QDir().mkpath(draussen + QStringLiteral("/ordner")));
        QFile f(draussen + QStringLiteral("/datei"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bleibt");
        f.close();
        QFile g(draussen + QStringLiteral("/ordner/19970105.TXT"));
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("bleibt auch");
        g.close();
        QVERIFY(QFile::link(draussen + QStringLiteral("/ordner"), umgebung->pfad(QStringLiteral(".1998.neu~"))));
        umgebung->schreibeDatei(QStringLiteral(".1996.neu~/19961231.TXT"), "alt");
        QVERIFY(QFile::link(draussen + QStringLiteral("/datei"), umgebung->pfad(QStringLiteral(".1996.neu~/verweis"))));
        QVERIFY(QFile::link(draussen + QStringLiteral("/ordner"), umgebung->pfad(QStringLiteral(".1996.neu~/ordnerverweis"))));
        QVERIFY(QFile::link(draussen + QStringLiteral("/datei"), umgebung->pfad(QStringLiteral("1997/.19970105.TXT.neu~"))));
        umgebung->schreibeDatei(QStringLiteral("1997/.19970101.TXT.neu~"), "halb");
        umgebung->schreibeDatei(QStringLiteral("1997/.notiz.neu~"), "fremd");   // kein Rest eines Tages

        RaeumeUmschluesselresteAuf();
        QCOMPARE(Reste(alleEintraege()), QStringList{QStringLiteral("1997/.notiz.neu~")});
        QCOMPARE(umgebung->leseDatei(QStringLiteral("../draussen/datei")), QByteArray("bleibt"));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("../draussen/ordner/19970105.TXT")), QByteArray("bleibt auch"));
        QCOMPARE(dateien().value(Tage.last().first), Tage.last().second);

        // Läuft gerade ein Umschlüsseln (anderer Prozess), gehören die Reste ihm.
        umgebung->schreibeDatei(QStringLiteral(".1996.neu~/19961231.TXT"), "alt");
        {
            int rohr[2];
            QCOMPARE(::pipe(rohr), 0);
            const pid_t kind = ::fork();
            if (kind == 0) {
                const Schreibsperre sperre(Schreibsperre::Art::Umschluesseln);
                const char z = sperre.gehalten() ? '1' : '0';
                [[maybe_unused]] const ssize_t n = ::write(rohr[1], &z, 1);
                ::sleep(2);
                ::_exit(0);
            }
            char z = 0;
            QCOMPARE(::read(rohr[0], &z, 1), ssize_t(1));
            ::close(rohr[0]);
            ::close(rohr[1]);
            QCOMPARE(z, '1');
            RaeumeUmschluesselresteAuf();
            QVERIFY(umgebung->gibtEs(QStringLiteral(".1996.neu~")));
            int status = 0;
            ::waitpid(kind, &status, 0);
        }
        RaeumeUmschluesselresteAuf();
        QVERIFY(!umgebung->gibtEs(QStringLiteral(".1996.neu~")));
    }

    // kill -9 zu zufälligen Zeitpunkten eines ersten Schützens (300 Tage): danach ist jeder Tag
    // mit dem alten oder dem neuen Kennwort lesbar, und ein zweiter Lauf lässt keinen Rest und
    // keinen Klartext zurück.
    void abgebrocheneLaeufe()
    {
        for (int i = 0; i < 300; ++i) {
            const QDate d = QDate(1995, 1, 1).addDays(i * 3);
            umgebung->schreibeDatei(d.toString(QStringLiteral("yyyy/yyyyMMdd")) + QStringLiteral(".TXT"),
                                    "Tag " + QByteArray::number(i) + " Geheimnis");
        }
        const QString vorlage = QDir::cleanPath(umgebung->programmordner() + QStringLiteral("/../vorlage"));
        QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), umgebung->programmordner(), vorlage}) == 0);
        // Wie lange ein ganzer Lauf dauert.
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(starte({QStringLiteral("kennwort")}, QString(), QStringLiteral("geheim1")).code, 0);
        const qint64 dauer = qMax<qint64>(uhr.elapsed(), 50);
        int abgebrochen = 0;
        for (int runde = 0; runde < 8; ++runde) {
            QVERIFY(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), umgebung->programmordner()}) == 0);
            QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), vorlage, umgebung->programmordner()}) == 0);
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("KARNELIO_KENNWORT"), QString());
            env.insert(QStringLiteral("KARNELIO_KENNWORT_NEU"), QStringLiteral("geheim1"));
            p.setProcessEnvironment(env);
            p.start(CliProgramm(), {QStringLiteral("kennwort")});
            QVERIFY(p.waitForStarted());
            ::usleep(useconds_t(QRandomGenerator::global()->bounded(dauer) * 1000));
            if (p.state() == QProcess::Running) {
                ::kill(pid_t(p.processId()), SIGKILL);
                ++abgebrochen;
            }
            p.waitForFinished();
            // Jeder Tag mit dem alten oder dem neuen Kennwort lesbar.
            sitzung().tagebuch.name = QStringLiteral("Txt");
            for (int i = 0; i < 300; i += 7) {
                const QString datei = QDate(1995, 1, 1).addDays(i * 3).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".TXT");
                sitzung().tagebuch.lesekennwort = QString();
                GelesenerTag t = LeseTag(datei);
                if (t.status != Lesestatus::Ok) {
                    sitzung().tagebuch.lesekennwort = QStringLiteral("geheim1");
                    t = LeseTag(datei);
                }
                QCOMPARE(t.text, QStringLiteral("Tag %1 Geheimnis").arg(i));
            }
            SetzeSitzungZurueck();
            // Der zweite Lauf: mit dem Kennwort, falls das Karnelio schon geschützt ist.
            const Lauf l = starte({QStringLiteral("kennwort")}, QStringLiteral("geheim1"), QStringLiteral("geheim1"));
            QVERIFY2(l.code == 0, l.fehler.constData());
            QCOMPARE(Reste(alleEintraege()), QStringList());
            QCOMPARE(mitKlartext({"Geheimnis"}), QStringList());
        }
        qInfo("%d von 8 Läufen abgebrochen", abgebrochen);
    }

    // ---------------------------------------------------------- Schreibsperre

    // Solange ein anderer Prozess umschlüsselt, speichert karnelio-cli nicht (und sagt es).
    void schreibenWaehrendUmschluesselnWirdAbgewiesen()
    {
        {
            const Schreibsperre sperre(Schreibsperre::Art::Umschluesseln);
            QVERIFY(sperre.gehalten());
            const Lauf l = starte({QStringLiteral("schreiben"), QStringLiteral("06.01.1997")}, QString(), {}, "Neu\n");
            QCOMPARE(l.code, 1);
            QVERIFY2(QString::fromUtf8(l.fehler).contains(QStringLiteral("Der Tag 06.01.1997 wurde nicht gespeichert. "
                                                                         "Gerade wird das Kennwort eines Karnelios")),
                     l.fehler.constData());
            QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970106.TXT")));
        }
        QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("06.01.1997")}, QString(), {}, "Neu\n").code, 0);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970106.TXT")), QByteArray("Neu"));
    }

    // Solange ein anderer Prozess speichert, wartet kennwort (hier zu lange) und ändert nichts.
    void umschluesselnWartetAufSpeichern()
    {
        const QMap<QString, QByteArray> vorher = dateien();
        const Schreibsperre sperre(Schreibsperre::Art::Speichern);
        QVERIFY(sperre.gehalten());
        const Lauf l = starte({QStringLiteral("kennwort")}, QString(), QStringLiteral("geheim1"));
        QCOMPARE(l.code, 1);
        QVERIFY2(QString::fromUtf8(l.fehler).contains(QStringLiteral("Das Kennwort lässt sich gerade nicht ändern")),
                 l.fehler.constData());
        QCOMPARE(dateien(), vorher);
    }

    // Gleichzeitig: ein Kennwortwechsel (3000 Tage) und laufend Tage aus Skripten mit dem alten
    // Kennwort, drei nebeneinander. Kein Tag darf danach das alte Kennwort tragen; kennwort
    // meldet Erfolg, und das stimmt.
    void gleichzeitigSchreibenUndUmschluesseln()
    {
        for (const auto& [pfad, inhalt] : Tage)
            QVERIFY(QFile::remove(umgebung->pfad(pfad)));
        for (int i = 0; i < 3000; ++i) {
            const QDate d = QDate(1980, 1, 1).addDays(i * 3);
            umgebung->schreibeDatei(d.toString(QStringLiteral("yyyy/yyyyMMdd")) + QStringLiteral(".TXT"),
                                    "Tag " + QByteArray::number(i));
        }
        QCOMPARE(starte({QStringLiteral("kennwort")}, QString(), QStringLiteral("geheim1")).code, 0);

        const auto umgebungMit = [](const QString& kennwort, const std::optional<QString>& neu) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("KARNELIO_KENNWORT"), kennwort);
            env.remove(QStringLiteral("KARNELIO_KENNWORT_NEU"));
            if (neu)
                env.insert(QStringLiteral("KARNELIO_KENNWORT_NEU"), *neu);
            return env;
        };
        QProcess wechsel;
        wechsel.setProcessEnvironment(umgebungMit(QStringLiteral("geheim1"), QStringLiteral("anders12")));
        std::array<QProcess, 3> skripte;
        QMap<int, int> codes;
        int n = 0;
        const auto starteSkript = [&](QProcess& p) {
            p.setProcessEnvironment(umgebungMit(QStringLiteral("geheim1"), std::nullopt));
            const QString datum = QDate(2005, 1, 1).addDays(n % 40).toString(QStringLiteral("dd.MM.yyyy"));
            p.start(CliProgramm(), {QStringLiteral("schreiben"), datum});
            p.write("Skript " + QByteArray::number(n++) + "\n");
            p.closeWriteChannel();
        };
        for (QProcess& p : skripte)
            starteSkript(p);
        QElapsedTimer uhr;
        uhr.start();
        wechsel.start(CliProgramm(), {QStringLiteral("kennwort")});
        QVERIFY(wechsel.waitForStarted());
        while (wechsel.state() != QProcess::NotRunning) {
            for (QProcess& p : skripte) {
                if (p.state() == QProcess::NotRunning || p.waitForFinished(1)) {
                    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() >= 0 && p.exitCode() <= 2)
                        ++codes[p.exitCode()];
                    else
                        QFAIL(p.readAllStandardError().constData());
                    starteSkript(p);
                }
            }
            wechsel.waitForFinished(1);
        }
        const qint64 dauer = uhr.elapsed();
        for (QProcess& p : skripte) {
            p.waitForFinished();
            QVERIFY(p.exitCode() >= 0 && p.exitCode() <= 2);
            ++codes[p.exitCode()];
        }
        qInfo("kennwort: %lld ms", dauer);
        QVERIFY2(wechsel.exitCode() == 0, wechsel.readAllStandardError().constData());
        qInfo("Skripte: %d gespeichert, %d abgewiesen (Sperre), %d abgewiesen (Kennwort)", codes.value(0),
              codes.value(1), codes.value(2));
        sitzung().tagebuch.name = QStringLiteral("Txt");
        QVERIFY(KennwortPasstZu(GespeichertesKennwort(), QStringLiteral("anders12")));
        const QByteArray k = Kennwortschluessel(QStringLiteral("anders12"), QStringLiteral("TXT"));
        for (const QString& d : TageDesKarnelios()) {
            const Tagesschutz t = LeseTagesschutz(d);
            QCOMPARE(t.art, Tagesart::Geschuetzt);
            QVERIFY2(PruefeFeld(t.feld, k, d) == Feldform::Passt, qPrintable(d));
        }
        QCOMPARE(Reste(alleEintraege()), QStringList());
    }

    // ---------------------------------------------------------- Schutz des Karnelios

    // Ein unbrauchbarer jüngster Tag schaltet ein geschütztes Karnelio nicht auf ungeschützt.
    void unbrauchbarerJuengsterTag_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("ordner");
        QTest::newRow("leer") << QByteArray("") << false;
        QTest::newRow("Ordner") << QByteArray() << true;
        QTest::newRow("zu kurz") << QByteArray("..Karnelio verschl\xFCsselt abc") << false;
    }
    void unbrauchbarerJuengsterTag()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, ordner);
        QCOMPARE(starte({QStringLiteral("kennwort")}, QString(), QStringLiteral("geheim1")).code, 0);
        if (ordner)
            QVERIFY(QDir().mkpath(umgebung->pfad(QStringLiteral("1997/19970110.TXT"))));
        else
            umgebung->schreibeDatei(QStringLiteral("1997/19970110.TXT"), inhalt);
        const QStringList schreiben{QStringLiteral("schreiben"), QStringLiteral("11.01.1997")};
        Lauf l = starte(schreiben, QString(), {}, "Geheimes\n");
        QCOMPARE(l.code, 2);
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970111.TXT")));
        l = starte(schreiben, QStringLiteral("geheim1"), {}, "Geheimes\n");
        QCOMPARE(l.code, 0);
        QVERIFY(umgebung->leseDatei(QStringLiteral("1997/19970111.TXT")).startsWith(Kopfzeile()));
        QVERIFY(!umgebung->leseDatei(QStringLiteral("1997/19970111.TXT")).contains("Geheimes"));
    }

    // Ist der jüngste Tag unbrauchbar, der jüngste lesbare ungeschützt, gibt es aber geschützte
    // Tage: nichts wird ungeschützt gespeichert; Lesen geht.
    void unklarerSchutz_data()
    {
        QTest::addColumn<bool>("geschuetzterTag");
        QTest::newRow("mit geschütztem Tag") << true;
        QTest::newRow("ohne geschützten Tag") << false;
    }
    void unklarerSchutz()
    {
        QFETCH(bool, geschuetzterTag);
        if (geschuetzterTag) {
            sitzung().tagebuch.name = QStringLiteral("Txt");
            sitzung().tagebuch.schreibkennwort = QStringLiteral("frueher9");
            QVERIFY(SchreibeTag(QStringLiteral("19961231.TXT"), QStringLiteral("Silvester")).ok);
            SetzeSitzungZurueck();
        }
        umgebung->schreibeDatei(QStringLiteral("1997/19970110.TXT"), "");
        Lauf l = starte({QStringLiteral("schreiben"), QStringLiteral("11.01.1997")}, QString(), {}, "Offen\n");
        if (geschuetzterTag) {
            QCOMPARE(l.code, 1);
            const QString meldung = QString::fromUtf8(l.fehler);
            QVERIFY2(meldung.contains(QStringLiteral("Der Tag 11.01.1997 wurde nicht gespeichert.")), qPrintable(meldung));
            QVERIFY2(meldung.contains(QStringLiteral("Der jüngste Tag des Karnelios »Txt« ist nicht lesbar")), qPrintable(meldung));
            QVERIFY2(meldung.contains(QStringLiteral("19970110.TXT")), qPrintable(meldung));
            QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970111.TXT")));
            // Den leeren Tag leeren (löschen) geht, danach ist der Schutz wieder klar.
            QCOMPARE(starte({QStringLiteral("schreiben"), QStringLiteral("10.01.1997")}, QString(), {}, "").code, 0);
            QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970110.TXT")));
            l = starte({QStringLiteral("schreiben"), QStringLiteral("11.01.1997")}, QString(), {}, "Offen\n");
        }
        QCOMPARE(l.code, 0);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970111.TXT")), QByteArray("Offen"));
        l = starte({QStringLiteral("lesen"), QStringLiteral("05.01.1997")}, QString());
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("Heute Schnee im Garten.\n"));
    }

    // Eine geschützte Tagesdatei unter einem anderen Datum: Rückgabewert 2, kein Unsinn.
    void kopieUnterAnderemDatum()
    {
        QCOMPARE(starte({QStringLiteral("kennwort")}, QString(), QStringLiteral("geheim1")).code, 0);
        umgebung->schreibeDatei(QStringLiteral("1997/19970103.TXT"), umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")));
        const Lauf l = starte({QStringLiteral("lesen"), QStringLiteral("03.01.1997")}, QStringLiteral("geheim1"));
        QCOMPARE(l.code, 2);
        QVERIFY(l.aus.isEmpty());
        QVERIFY2(QString::fromUtf8(l.fehler).contains(QStringLiteral("Der Tag 03.01.1997 ist mit einem anderen Kennwort geschützt")),
                 l.fehler.constData());
        QCOMPARE(starte({QStringLiteral("lesen"), QStringLiteral("05.01.1997")}, QStringLiteral("geheim1")).aus,
                 QByteArray("Heute Schnee im Garten.\n"));
    }
};

QTEST_GUILESS_MAIN(TstKennwortCli)
#include "tst_kennwort_cli.moc"

// Tagesdateien: Namen, Lesen und Schreiben (auch geschützt), beschädigte Dateien,
// Beschreibung und die Umstellung auf Jahresordner.
#include "basis/Ordner.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "store/Schreibsperre.h"
#include "store/Schutz.h"
#include "store/Tagesspeicher.h"
#include "testhilfe/KleinePlatte.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QtTest/QTest>

#include <sys/stat.h>
#include <atomic>
#include <thread>

using namespace Karnelio;

// Vor dem ersten Gebrauch in einer Datentabelle bekannt machen.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
const QString Tag = QStringLiteral("19970105.TXT");
const QString TagDatei = QStringLiteral("1997/19970105.TXT");
}

class TstTagesspeicher : public Testfall {
    Q_OBJECT

    QStringList beiseitegelegt() const
    {
        return QDir(umgebung->pfad(QStringLiteral("1997")))
            .entryList({QStringLiteral("19970105.TXT.beschaedigt-*")}, QDir::Files);
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void namenUndPfad()
    {
        const QDate d(1997, 1, 5);
        QCOMPARE(Tagesname(d), QStringLiteral("19970105"));
        QCOMPARE(Tagesdatei(d, QStringLiteral("Txt")), Tag);
        QCOMPARE(Tagespfad(Tag), umgebung->pfad(TagDatei));
        QCOMPARE(Tagesname(QDate(1500, 12, 31)), QStringLiteral("15001231"));
    }

    void ungeschuetztFuenfBytes()
    {
        sitzung().tagebuch.name = QStringLiteral("Txt");
        ErstelleTagesliste(true);
        QCOMPARE(tagesindex().stand(), 2);
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        QCOMPARE(umgebung->leseDatei(TagDatei), QByteArray("Heute"));
        QCOMPARE(tagesindex().stand(), 0);
        const GelesenerTag t = LeseTag(Tag);
        QCOMPARE(t.status, Lesestatus::Ok);
        QCOMPARE(t.text, QStringLiteral("Heute"));
        QVERIFY(!t.geschuetzt);
    }

    void fehlenderTagIstLeer()
    {
        QCOMPARE(LeseTag(Tag).text, QString());                // ohne Jahresordner
        QDir().mkpath(umgebung->pfad(QStringLiteral("1997")));
        const GelesenerTag t = LeseTag(Tag);                   // ohne Datei
        QCOMPARE(t.status, Lesestatus::Ok);
        QVERIFY(t.text.isEmpty());
    }

    void geschuetzt45Bytes()
    {
        sitzung().tagebuch.schreibkennwort = QStringLiteral("abc");
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        const QByteArray datei = umgebung->leseDatei(TagDatei);
        QCOMPARE(datei.size(), 45);
        QCOMPARE(datei.left(25), QByteArray("..Karnelio verschl\xFCsselt "));
        QVERIFY(!datei.contains("Heute"));
        QVERIFY(!datei.contains("abc"));

        // Zweimal gespeichert: gleich lang, aber nie derselbe Schlüsselstrom.
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        const QByteArray nochmal = umgebung->leseDatei(TagDatei);
        QCOMPARE(nochmal.size(), 45);
        QVERIFY(nochmal.mid(25) != datei.mid(25));

        sitzung().tagebuch.lesekennwort = QStringLiteral("abc");
        const GelesenerTag t = LeseTag(Tag);
        QCOMPARE(t.status, Lesestatus::Ok);
        QCOMPARE(t.text, QStringLiteral("Heute"));
        QVERIFY(t.geschuetzt);
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
    }

    void falschesKennwort_data()
    {
        QTest::addColumn<QString>("lesekennwort");
        QTest::addColumn<bool>("mitFrage");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fragen");
        QTest::newRow("leer, ohne Frage: abgewiesen") << QString() << false << int(Lesestatus::Gesperrt) << 0;
        QTest::newRow("anderes, ohne Frage: abgewiesen") << QStringLiteral("xyz") << false << int(Lesestatus::Gesperrt) << 0;
        QTest::newRow("leer, Frage liefert abc") << QString() << true << int(Lesestatus::Ok) << 1;
    }
    void falschesKennwort()
    {
        QFETCH(QString, lesekennwort);
        QFETCH(bool, mitFrage);
        QFETCH(int, status);
        QFETCH(int, fragen);
        sitzung().tagebuch.schreibkennwort = QStringLiteral("abc");
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        sitzung().tagebuch.lesekennwort = lesekennwort;
        int gefragt = 0;
        Kennwortfrage frage;
        if (mitFrage)
            frage = [&](const QString& datei) {
                ++gefragt;
                [&] { QCOMPARE(datei, Tag); }();
                sitzung().tagebuch.lesekennwort = QStringLiteral("abc");
                return true;
            };
        const GelesenerTag t = LeseTag(Tag, frage);
        QCOMPARE(int(t.status), status);
        QCOMPARE(gefragt, fragen);
        if (t.status == Lesestatus::Gesperrt) {
            QVERIFY(t.text.isEmpty());
            QVERIFY2(t.meldung.startsWith(QStringLiteral("Der Tag 05.01.1997 ist mit einem anderen Kennwort geschützt.")),
                     qPrintable(t.meldung));
        } else {
            QCOMPARE(t.text, QStringLiteral("Heute"));
        }
    }

    void frageOhneErfolgGibtAuf()
    {
        sitzung().tagebuch.schreibkennwort = QStringLiteral("abc");
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        sitzung().tagebuch.lesekennwort = QStringLiteral("xyz");
        int gefragt = 0;
        const Kennwortfrage frage = [&](const QString&) { return ++gefragt < 100; };  // immer falsch
        QCOMPARE(LeseTag(Tag, frage).status, Lesestatus::Gesperrt);
        // Ohne Sitzung: das Karnelio selbst fragt nie, es meldet die Sperre.
        Tagebuch eigenes;
        eigenes.name = QStringLiteral("Txt");
        eigenes.lesekennwort = QStringLiteral("abc");
        QCOMPARE(LeseTag(eigenes, Tag).text, QStringLiteral("Heute"));
        eigenes.lesekennwort = QStringLiteral("xyz");
        QCOMPARE(LeseTag(eigenes, Tag).status, Lesestatus::Gesperrt);
        QVERIFY(gefragt <= 4);
    }

    void leererTextLoeschtDatei()
    {
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        QVERIFY(SchreibeTag(Tag, QString()).ok);
        QVERIFY(!umgebung->gibtEs(TagDatei));
        // Ohne Datei: keine neue Datei, nur der Jahresordner.
        QVERIFY(SchreibeTag(QStringLiteral("20010203.TXT"), QString()).ok);
        QVERIFY(QFileInfo(umgebung->pfad(QStringLiteral("2001"))).isDir());
        QVERIFY(!umgebung->gibtEs(QStringLiteral("2001/20010203.TXT")));
    }

    void nurLesenSchreibtNichts()
    {
        sitzung().tagebuch.name = QStringLiteral("Txt");
        ErstelleTagesliste(true);
        sitzung().tagebuch.nurLesen = true;
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997")));
        QCOMPARE(tagesindex().stand(), 2);
    }

    void zeichen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<int>("bytes");     // Länge des Textteils; -1: nicht geprüft
        QTest::newRow("Euro und Anführungszeichen") << QStringLiteral("€„“”") << QString() << 4;
        QTest::newRow("Umlaute, Zeilen") << QStringLiteral("Grüße\r\nÄrger") << QString() << 12;
        QTest::newRow("Omega") << QStringLiteral("Ω") << QString() << 5;
        QTest::newRow("Emoji, gemischt") << QStringLiteral("Gut 😀 „ja“") << QString() << -1;
        QTest::newRow("Omega, geschützt") << QStringLiteral("Ω und ä") << QStringLiteral("abc") << -1;
    }
    void zeichen()
    {
        QFETCH(QString, text);
        QFETCH(QString, kennwort);
        QFETCH(int, bytes);
        sitzung().tagebuch.schreibkennwort = kennwort;
        sitzung().tagebuch.lesekennwort = kennwort;
        QVERIFY(SchreibeTag(Tag, text).ok);
        if (bytes >= 0)
            QCOMPARE(umgebung->leseDatei(TagDatei).size(), bytes);
        QCOMPARE(LeseTag(Tag).text, text);
    }

    void kleinschreibungWirdGefunden()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.txt"), "alt");
        QCOMPARE(LeseTag(Tag).text, QStringLiteral("alt"));
        QCOMPARE(Tagespfad(Tag), umgebung->pfad(QStringLiteral("1997/19970105.txt")));
        QVERIFY(SchreibeTag(Tag, QStringLiteral("neu")).ok);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.txt")), QByteArray("neu"));
        QVERIFY(!umgebung->gibtEs(TagDatei));
    }

    // Beschädigte oder fremd geschützte Dateien werden gemeldet und vor dem Überschreiben
    // unter einem Namen aufbewahrt, den der Tagesindex nicht als Tag nimmt.
    void beschaedigtBleibtErhalten_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("neuerText");
        const QByteArray kopf("..Karnelio verschl\xFCsselt ");
        QTest::newRow("nur Kopfzeile, überschrieben") << kopf << int(Lesestatus::Fehler) << QStringLiteral("neu");
        QTest::newRow("Kopfzeile + 14 Bytes, überschrieben") << kopf + QByteArray(14, 'x') << int(Lesestatus::Fehler) << QStringLiteral("neu");
        QTest::newRow("Kopfzeile + 14 Bytes, geleert") << kopf + QByteArray(14, 'x') << int(Lesestatus::Fehler) << QString();
        QTest::newRow("Prüfwert passt zu keinem Kennwort") << kopf + QByteArray(30, 'y') << int(Lesestatus::Gesperrt) << QStringLiteral("neu");
    }
    void beschaedigtBleibtErhalten()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, status);
        QFETCH(QString, neuerText);
        umgebung->schreibeDatei(TagDatei, inhalt);
        sitzung().tagebuch.lesekennwort = QStringLiteral("abc");
        const GelesenerTag t = LeseTag(Tag);
        QCOMPARE(int(t.status), status);
        QVERIFY(t.text.isEmpty());
        QVERIFY(!t.meldung.isEmpty());
        QCOMPARE(umgebung->leseDatei(TagDatei), inhalt);

        const Schreibergebnis e = SchreibeTag(Tag, neuerText);
        QVERIFY(e.ok);
        const QStringList alt = beiseitegelegt();
        QCOMPARE(alt.size(), 1);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/") + alt.first()), inhalt);
        QCOMPARE(LeseTag(Tag).text, neuerText);
        QCOMPARE(umgebung->gibtEs(TagDatei), !neuerText.isEmpty());
    }

    void bekanntesKennwortUeberschreibtOhneAufbewahren()
    {
        // So schreibt ein Kennwortwechsel: lesen mit dem alten, schreiben mit dem neuen.
        sitzung().tagebuch.schreibkennwort = QStringLiteral("alt");
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        sitzung().tagebuch.lesekennwort = QStringLiteral("alt");
        sitzung().tagebuch.schreibkennwort = QStringLiteral("neu");
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        QVERIFY(beiseitegelegt().isEmpty());
        QCOMPARE(LeseTag(Tag).status, Lesestatus::Gesperrt);
        sitzung().tagebuch.lesekennwort = QStringLiteral("neu");
        QCOMPARE(LeseTag(Tag).text, QStringLiteral("Heute"));
    }

    void ordnerStattDatei_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("datei");
        QTest::newRow("Tagesdatei ist ein Ordner") << TagDatei << QString();
        QTest::newRow("Jahresordner ist eine Datei") << QString() << QStringLiteral("1997");
    }
    void ordnerStattDatei()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, datei);
        if (!ordner.isEmpty())
            QVERIFY(QDir().mkpath(umgebung->pfad(ordner)));
        if (!datei.isEmpty())
            umgebung->schreibeDatei(datei, "kein Ordner");
        const GelesenerTag t = LeseTag(Tag);
        QCOMPARE(t.status, Lesestatus::Fehler);
        QVERIFY(!t.meldung.isEmpty());
        for (const QString& text : {QStringLiteral("Heute"), QString()}) {
            const Schreibergebnis e = SchreibeTag(Tag, text);
            QVERIFY(!e.ok);
            QVERIFY(e.fehler != 0);
            QVERIFY2(e.meldung.startsWith(QStringLiteral("Der Tag 05.01.1997 wurde nicht gespeichert.")),
                     qPrintable(e.meldung));
        }
        if (!ordner.isEmpty())
            QVERIFY(QFileInfo(umgebung->pfad(ordner)).isDir());
        if (!datei.isEmpty())
            QCOMPARE(umgebung->leseDatei(datei), QByteArray("kein Ordner"));
    }

    // Leitung, Verweise und schreibgeschützte Dateien an der Stelle des Tages: Lesen meldet und
    // hängt nicht, Schreiben und Löschen (leerer Text) melden dasselbe und lassen alles stehen.
    void sonderdateien_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<QString>("lesetext");      // leer: lesbar
        QTest::addColumn<QString>("schreibtext");
        QTest::newRow("FIFO") << "FIFO" << 75 << "benannte Leitung" << "benannte Leitung";
        QTest::newRow("Verweis auf /dev/zero") << "Null" << 75 << "symbolischer Verweis" << "symbolischer Verweis";
        QTest::newRow("Verweis auf eine Datei") << "Verweis" << 75 << "symbolischer Verweis" << "symbolischer Verweis";
        QTest::newRow("schreibgeschützt") << "Schreibschutz" << 70 << "" << "schreibgeschützt";
    }
    void sonderdateien()
    {
        QFETCH(QString, art);
        QFETCH(int, fehler);
        QFETCH(QString, lesetext);
        QFETCH(QString, schreibtext);
        const QString pfad = umgebung->pfad(TagDatei);
        const QString ziel = umgebung->pfad(QStringLiteral("Ziel.txt"));
        QVERIFY(QDir().mkpath(umgebung->pfad(QStringLiteral("1997"))));
        umgebung->schreibeDatei(QStringLiteral("Ziel.txt"), "Ziel");
        if (art == QLatin1String("FIFO"))
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0644), 0);
        else if (art == QLatin1String("Null"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        else if (art == QLatin1String("Verweis"))
            QVERIFY(QFile::link(ziel, pfad));
        else {
            umgebung->schreibeDatei(TagDatei, "Alt");
            QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        struct stat vorher {};
        QCOMPARE(::lstat(QFile::encodeName(pfad).constData(), &vorher), 0);

        const GelesenerTag t = LeseTag(Tag);
        if (lesetext.isEmpty()) {
            QCOMPARE(t.status, Lesestatus::Ok);
            QCOMPARE(t.text, QStringLiteral("Alt"));
        } else {
            QCOMPARE(t.status, Lesestatus::Fehler);
            QVERIFY2(t.meldung.contains(lesetext), qPrintable(t.meldung));
        }
        for (const QString& text : {QStringLiteral("Neu"), QString()}) {
            const Schreibergebnis e = SchreibeTag(Tag, text);
            QVERIFY(!e.ok);
            QCOMPARE(e.fehler, fehler);
            QVERIFY2(e.meldung.startsWith(QStringLiteral("Der Tag 05.01.1997 wurde nicht gespeichert.\n")),
                     qPrintable(e.meldung));
            QVERIFY2(e.meldung.contains(schreibtext), qPrintable(e.meldung));
        }
        struct stat nachher {};
        QCOMPARE(::lstat(QFile::encodeName(pfad).constData(), &nachher), 0);
        QCOMPARE(nachher.st_ino, vorher.st_ino);
        QCOMPARE(nachher.st_mode, vorher.st_mode);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("Ziel.txt")), QByteArray("Ziel"));
        QVERIFY(QFileInfo(QStringLiteral("/dev/zero")).isFile() == false);
        if (art == QLatin1String("Schreibschutz"))
            QCOMPARE(umgebung->leseDatei(TagDatei), QByteArray("Alt"));
        QCOMPARE(QDir(umgebung->pfad(QStringLiteral("1997"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{Tag});
    }

    // Größer als 64 MiB: gemeldet, nicht gelesen (eine dünn besetzte Datei, kein Platz nötig).
    void zuGrosserTag()
    {
        umgebung->schreibeDatei(TagDatei, "x");
        QVERIFY(QFile::resize(umgebung->pfad(TagDatei), 64LL * 1024 * 1024 + 1));
        const GelesenerTag t = LeseTag(Tag);
        QCOMPARE(t.status, Lesestatus::Fehler);
        QVERIFY2(t.meldung.contains(QStringLiteral("größer als 64 MiB")), qPrintable(t.meldung));
    }

    // Volle Platte (tmpfs von 1 MiB): das Speichern meldet "Datenträger voll" (61), der alte
    // Tag bleibt Byte für Byte, keine temporäre Datei bleibt liegen.
    void vollePlatte_data()
    {
        QTest::addColumn<qint64>("frei");
        QTest::addColumn<int>("laenge");
        QTest::newRow("bis auf den letzten Block voll, kurzer Text") << qint64(0) << 17;
        QTest::newRow("8 KB frei, 12.300 Bytes") << qint64(8192) << 12300;
    }
    void vollePlatte()
    {
        QFETCH(qint64, frei);
        QFETCH(int, laenge);
        KleinePlatte platte(umgebung->programmordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        const QString tag = QStringLiteral("20201010.TXT");
        const QString datei = QStringLiteral("2020/20201010.TXT");
        QVERIFY(SchreibeTag(tag, QStringLiteral("Der alte Tag bleibt.")).ok);
        const QByteArray alt = umgebung->leseDatei(datei);
        const qint64 bleibt = platte.fuelle(frei);
        QVERIFY2(bleibt >= frei && bleibt < frei + 4096, qPrintable(QString::number(bleibt)));

        const Schreibergebnis e = SchreibeTag(tag, QString(laenge, QLatin1Char('n')));
        QVERIFY(!e.ok);
        QCOMPARE(e.fehler, 61);
        QVERIFY2(e.meldung.contains(QStringLiteral("kein Platz mehr auf dem Datenträger")), qPrintable(e.meldung));
        QCOMPARE(umgebung->leseDatei(datei), alt);
        QCOMPARE(LeseTag(tag).text, QStringLiteral("Der alte Tag bleibt."));
        QCOMPARE(QDir(umgebung->pfad(QStringLiteral("2020"))).entryList(QDir::Files | QDir::Hidden), QStringList{tag});

        // Die Beschreibung ebenso.
        sitzung().tagebuch.name = QStringLiteral("Txt");
        umgebung->dialoge().antworteEingabe(QString(laenge, QLatin1Char('b')));
        const Schreibergebnis b = Beschreiben();
        QVERIFY(!b.ok);
        QCOMPARE(b.fehler, 61);
        QVERIFY(!umgebung->gibtEs(QStringLiteral("Info.Txt")));
    }

    void schreibfehlerWirdGemeldet()
    {
        // Ein Datenordner, der sich nicht anlegen lässt (auch für root nicht).
        qputenv("KARNELIO_ORDNER", "/proc/karnelio-gibt-es-nicht");
        const Schreibergebnis e = SchreibeTag(Tag, QStringLiteral("Heute"));
        QVERIFY(!e.ok);
        QVERIFY(e.fehler != 0);
        QVERIFY(e.meldung.contains(QStringLiteral("nicht gespeichert")));
    }

    void beschreibungUndTitel_data()
    {
        QTest::addColumn<QByteArray>("info");      // leer: keine Datei
        QTest::addColumn<bool>("nurLesen");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("titel");
        QTest::newRow("ohne Beschreibung") << QByteArray() << false << QString() << QStringLiteral("Karnelio, Txt");
        QTest::newRow("ohne Beschreibung, nur lesen") << QByteArray() << true << QString()
                                                      << QStringLiteral("Karnelio, Txt - nur Leserechte");
        QTest::newRow("erste Zeile zählt") << QByteArray("Mein Tagebuch\r\nzweite Zeile\r\n") << false
                                           << QStringLiteral("Mein Tagebuch") << QStringLiteral("Mein Tagebuch");
        QTest::newRow("Umlaut, nur lesen") << QByteArray("Gr\xFC\xDF" "e\r\n") << true << QStringLiteral("Grüße")
                                           << QStringLiteral("Grüße - nur Leserechte");
    }
    void beschreibungUndTitel()
    {
        QFETCH(QByteArray, info);
        QFETCH(bool, nurLesen);
        QFETCH(QString, beschreibung);
        QFETCH(QString, titel);
        if (!info.isEmpty())
            umgebung->schreibeDatei(QStringLiteral("Info.TXT"), info);
        sitzung().tagebuch.name = QStringLiteral("TXT");
        sitzung().tagebuch.nurLesen = nurLesen;
        QCOMPARE(LeseBeschreibung(QStringLiteral("txt")), beschreibung);
        QString name = QStringLiteral("txt");
        QCOMPARE(OffeneBeschreibung(name), beschreibung);
        QCOMPARE(Fenstertitel(beschreibung, name), titel);
        QCOMPARE(name, QStringLiteral("Txt"));
        QCOMPARE(sitzung().tagebuch.name, QStringLiteral("Txt"));
    }

    void ohneOffenesKarnelioKeineBeschreibung()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "da\r\n");
        QString name = QStringLiteral("TXT");
        QCOMPARE(OffeneBeschreibung(name), QString());
        QCOMPARE(name, QStringLiteral("TXT"));
        QVERIFY(Beschreiben().ok);
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
    }

    void beschreiben_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<std::optional<QString>>("antwort");
        QTest::addColumn<QString>("vorgabe");
        QTest::addColumn<QByteArray>("nachher");
        QTest::newRow("neue Beschreibung") << QByteArray() << std::optional<QString>(QStringLiteral("Urlaub 1997"))
                                           << QStringLiteral("Txt") << QByteArray("Urlaub 1997\r\n");
        QTest::newRow("Abbrechen nimmt den Namen") << QByteArray() << std::optional<QString>()
                                                   << QStringLiteral("Txt") << QByteArray("Txt\r\n");
        QTest::newRow("leer nimmt die bisherige") << QByteArray("Alt\r\n") << std::optional<QString>(QString())
                                                  << QStringLiteral("Alt") << QByteArray("Alt\r\n");
    }
    void beschreiben()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(std::optional<QString>, antwort);
        QFETCH(QString, vorgabe);
        QFETCH(QByteArray, nachher);
        if (!vorher.isEmpty())
            umgebung->schreibeDatei(QStringLiteral("Info.Txt"), vorher);
        sitzung().tagebuch.name = QStringLiteral("Txt");
        umgebung->dialoge().antworteEingabe(antwort);
        QVERIFY(Beschreiben().ok);
        const Aufruf a = umgebung->dialoge().aufrufe().value(0);
        QCOMPARE(a.art, Aufruf::Eingabefeld);
        QCOMPARE(a.titel, QStringLiteral("Beschreibung"));
        QCOMPARE(a.text, QStringLiteral("Geben Sie bitte eine Beschreibung zum Karnelio »Txt« ein."));
        QCOMPARE(a.vorgabe, vorgabe);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("Info.Txt")), nachher);
        QString name = sitzung().tagebuch.name;
        QCOMPARE(OffeneBeschreibung(name), QString::fromLatin1(nachher.chopped(2)));
    }

    void umstellungJa()
    {
        umgebung->schreibeDatei(QStringLiteral("19970105.TXT"), "Heute");
        umgebung->schreibeDatei(QStringLiteral("19970105.ABC"), "anderes");
        umgebung->schreibeDatei(QStringLiteral("20010203.TXT"), "später");
        umgebung->schreibeDatei(QStringLiteral("1997ab.x"), "bleibt");
        umgebung->dialoge().antworte(Antwort::Ja);
        QCOMPARE(JahresordnerUpdate(), Umstellung::Weiter);

        QCOMPARE(umgebung->dialoge().aufrufe().size(), 1);
        const Aufruf a = umgebung->dialoge().aufrufe().first();
        QCOMPARE(a.titel, QStringLiteral("Karnelio, Update auf Version 6.06"));
        QCOMPARE(a.text, QStringLiteral("Das Karnelio legt ab der Version 6.06 Ihre Eingaben in Unterverzeichnissen ab.\n\n"
                                        "Deshalb müssen Ihre vorhandenen Eingaben umkopiert werden.\n\n"
                                        "Bevor Sie das Update starten, sollten Sie Ihre Eingaben vorsichtshalber (auf Diskette) sichern.\n\n"
                                        "Wollen Sie das Update jetzt starten?"));
        QCOMPARE(a.knoepfe, Knoepfe::JaNein);
        QCOMPARE(a.standard, Antwort::Nein);
        QCOMPARE(umgebung->dialoge().toene(), QList<Piepton>{Piepton::Frage});

        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Heute"));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.ABC")), QByteArray("anderes"));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("2001/20010203.TXT")), QByteArray("später"));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("19970105.TXT")));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("19970105.ABC")));
        QVERIFY(umgebung->gibtEs(QStringLiteral("1997ab.x")));
        QCOMPARE(LeseTag(Tag).text, QStringLiteral("Heute"));
    }

    void umstellungNein()
    {
        umgebung->schreibeDatei(QStringLiteral("19970105.TXT"), "Heute");
        umgebung->dialoge().antworte(Antwort::Nein);
        QCOMPARE(JahresordnerUpdate(), Umstellung::Beenden);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("19970105.TXT")), QByteArray("Heute"));
        QCOMPARE(QDir(umgebung->programmordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("19970105.TXT")});
    }

    void umstellungOhneAnlass_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("keine Datei") << QString();
        QTest::newRow("1997ab mit Endung") << QStringLiteral("1997ab.x");
        QTest::newRow("Tagesdatei schon im Jahresordner") << TagDatei;
    }
    void umstellungOhneAnlass()
    {
        QFETCH(QString, datei);
        if (!datei.isEmpty())
            umgebung->schreibeDatei(datei, "x");
        QCOMPARE(JahresordnerUpdate(), Umstellung::Weiter);
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
        if (!datei.isEmpty())
            QVERIFY(umgebung->gibtEs(datei));
    }

    void umstellungUeberschreibtNichts()
    {
        umgebung->schreibeDatei(QStringLiteral("19970105.TXT"), "alt");
        umgebung->schreibeDatei(TagDatei, "neu");
        umgebung->dialoge().antworte(Antwort::Ja);
        QCOMPARE(JahresordnerUpdate(), Umstellung::Weiter);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("19970105.TXT")), QByteArray("alt"));
        QCOMPARE(umgebung->leseDatei(TagDatei), QByteArray("neu"));
        QCOMPARE(umgebung->dialoge().aufrufe().size(), 2);
        QVERIFY(umgebung->dialoge().aufrufe().at(1).text.contains(QStringLiteral("19970105.TXT")));
    }

    void schluesselJeKarnelio()
    {
        const QByteArray k = Kennwortschluessel(QStringLiteral("abc"), QStringLiteral("TXT"));
        QCOMPARE(k.size(), Schluessellaenge);
        QCOMPARE(Kennwortschluessel(QStringLiteral("abc  "), QStringLiteral("txt")), k);
        QVERIFY(Kennwortschluessel(QStringLiteral("abc"), QStringLiteral("ABC")) != k);
        QVERIFY(Kennwortschluessel(QString(), QStringLiteral("TXT")).isEmpty());
        const QByteArray feld = NeuesKennwortfeld(k, Tag);
        QCOMPARE(feld.size(), Feldlaenge);
        QVERIFY(KennwortPasst(feld, QStringLiteral("abc"), QStringLiteral("TXT"), Tag));
        QVERIFY(!KennwortPasst(feld, QStringLiteral("abd"), QStringLiteral("TXT"), Tag));

        sitzung().tagebuch.schreibkennwort = QStringLiteral("abc");
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        const std::optional<QByteArray> gespeichert = GespeichertesKennwortfeld(Tag);
        QVERIFY(gespeichert.has_value());
        QVERIFY(KennwortPasst(*gespeichert, QStringLiteral("abc"), QStringLiteral("TXT"), Tag));
        QVERIFY(!GespeichertesKennwortfeld(QStringLiteral("19970106.TXT")).has_value());
    }

    // Gemerkte Schlüssel: je Kennwort einer, vergessen wird alles; danach entsteht derselbe.
    void schluesselVergessen()
    {
        VergissKennwortschluessel();
        const QByteArray k = Kennwortschluessel(QStringLiteral("abcde"), QStringLiteral("TXT"));
        Kennwortschluessel(QStringLiteral("abcde  "), QStringLiteral("Txt"));
        QCOMPARE(GemerkteKennwortschluessel(), 1);
        Kennwortschluessel(QStringLiteral("fghij"), QStringLiteral("TXT"));
        QCOMPARE(GemerkteKennwortschluessel(), 2);
        VergissKennwortschluessel();
        QCOMPARE(GemerkteKennwortschluessel(), 0);
        QCOMPARE(Kennwortschluessel(QStringLiteral("abcde"), QStringLiteral("TXT")), k);
        VergissKennwortschluessel();
    }

    // Ein U+FEFF am Anfang des Textes übersteht Speichern und Lesen, ungeschützt und geschützt.
    void fuehrendesFeffBleibt_data()
    {
        QTest::addColumn<QString>("kennwort");
        QTest::newRow("ungeschützt") << QString();
        QTest::newRow("geschützt") << QStringLiteral("abcde");
    }
    void fuehrendesFeffBleibt()
    {
        QFETCH(QString, kennwort);
        sitzung().tagebuch.schreibkennwort = kennwort;
        sitzung().tagebuch.lesekennwort = kennwort;
        for (const QString& text : {QStringLiteral("\uFEFFHallo"), QStringLiteral("\uFEFF"),
                                    QStringLiteral("\uFEFF\uFEFFa\uFEFF"), QStringLiteral("a\uFEFF")}) {
            QVERIFY(SchreibeTag(Tag, text).ok);
            if (kennwort.isEmpty())
                QCOMPARE(umgebung->leseDatei(TagDatei), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
            const GelesenerTag t = LeseTag(Tag);
            QCOMPARE(t.status, Lesestatus::Ok);
            QCOMPARE(t.text, text);
            QVERIFY(!t.beschaedigt);
            // Zweimal gespeichert: nichts geht verloren.
            QVERIFY(SchreibeTag(Tag, t.text).ok);
            QCOMPARE(LeseTag(Tag).text, text);
        }
    }

    // Hinter der UTF-8-Kennung kein gültiges UTF-8: Ok mit Ersatzzeichen, als beschädigt
    // gemeldet; das Lesen ändert die Datei nicht.
    void ungueltigesUtf8IstBeschaedigt()
    {
        const QByteArray kaputt = "\xEF\xBB\xBF" "Gr\xFC\xDF" "e \xC3";
        umgebung->schreibeDatei(TagDatei, kaputt);
        const GelesenerTag t = LeseTag(Tag);
        QCOMPARE(t.status, Lesestatus::Ok);
        QVERIFY(t.beschaedigt);
        QCOMPARE(t.text, QStringLiteral("Gr\uFFFD\uFFFDe \uFFFD"));
        QVERIFY2(t.meldung.contains(QStringLiteral("ist beschädigt")) && t.meldung.contains(umgebung->pfad(TagDatei)),
                 qPrintable(t.meldung));
        QCOMPARE(umgebung->leseDatei(TagDatei), kaputt);
        // Windows-1252 ohne Kennung ist nie beschädigt.
        umgebung->schreibeDatei(TagDatei, "Gr\xFC\xDF" "e");
        QVERIFY(!LeseTag(Tag).beschaedigt);
    }

    // Ein Text, der wie die Kopfzeile eines geschützten Tages beginnt, kommt ungeschützt genau
    // so zurück (früher: als geschützter Tag gelesen und gesperrt).
    void kopfzeileAlsKlartext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Kopfzeile und Text") << QStringLiteral("..Karnelio verschlüsselt und doch lesbar, lang genug für ein Feld");
        QTest::newRow("nur die Kopfzeile") << QStringLiteral("..Karnelio verschlüsselt ");
        QTest::newRow("Kopfzeile, Omega") << QStringLiteral("..Karnelio verschlüsselt Ω");
    }
    void kopfzeileAlsKlartext()
    {
        QFETCH(QString, text);
        QVERIFY(SchreibeTag(Tag, text).ok);
        const QByteArray datei = umgebung->leseDatei(TagDatei);
        QVERIFY(!datei.startsWith(Kopfzeile()));
        QVERIFY(datei.startsWith("\xEF\xBB\xBF"));
        const GelesenerTag t = LeseTag(Tag);
        QCOMPARE(t.status, Lesestatus::Ok);
        QCOMPARE(t.text, text);
        QVERIFY(!t.geschuetzt);
        QCOMPARE(LeseTagesschutz(Tag).art, Tagesart::Ungeschuetzt);
        // Geschützt gespeichert und wieder gelesen: ebenso.
        sitzung().tagebuch.schreibkennwort = sitzung().tagebuch.lesekennwort = QStringLiteral("abc");
        QVERIFY(SchreibeTag(Tag, text).ok);
        QCOMPARE(LeseTag(Tag).text, text);
    }

    // Der Prüfwert gehört zum Tag: eine geschützte Datei, unter ein anderes Datum kopiert, ist
    // dort "mit einem anderen Kennwort geschützt" und zeigt keinen Unsinn.
    void kopieUnterAnderemDatumIstGesperrt()
    {
        sitzung().tagebuch.schreibkennwort = sitzung().tagebuch.lesekennwort = QStringLiteral("abc");
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute im Garten")).ok);
        const QByteArray datei = umgebung->leseDatei(TagDatei);
        QCOMPARE(datei.size(), 25 + 15 + 15);
        umgebung->schreibeDatei(QStringLiteral("1997/19970106.TXT"), datei);
        umgebung->schreibeDatei(QStringLiteral("1998/19980105.TXT"), datei);
        for (const QString& anderer : {QStringLiteral("19970106.TXT"), QStringLiteral("19980105.TXT")}) {
            const GelesenerTag t = LeseTag(anderer);
            QCOMPARE(t.status, Lesestatus::Gesperrt);
            QVERIFY(t.text.isEmpty());
            QVERIFY2(t.meldung.contains(QStringLiteral("mit einem anderen Kennwort geschützt")), qPrintable(t.meldung));
        }
        QCOMPARE(LeseTag(Tag).text, QStringLiteral("Heute im Garten"));
        const QByteArray k = Kennwortschluessel(QStringLiteral("abc"), QStringLiteral("TXT"));
        const QByteArray feld = *GespeichertesKennwortfeld(Tag);
        QCOMPARE(PruefeFeld(feld, k, Tag), Feldform::Passt);
        QCOMPARE(PruefeFeld(feld, k, QStringLiteral("19970106.TXT")), Feldform::Falsch);
        QVERIFY(!KennwortPasst(feld, QStringLiteral("abc"), QStringLiteral("TXT"), QStringLiteral("19970106.TXT")));
    }

    // Dateien von vor der Bindung an den Tag (alte Form des Prüfwerts, mit dem bisherigen
    // Programm geschrieben: "Heute", Kennwort "geheim1") gehen weiter auf; gespeichert wird in der
    // neuen Form.
    void alteFormBleibtLesbarUndWirdErneuert()
    {
        const QByteArray alt = QByteArray::fromHex("2e2e4b61726e656c696f207665727363686cfc7373656c742082a77dd2dff104f95d"
                                                   "39bc67241b50289e0bbf17");
        QCOMPARE(alt.size(), 45);
        umgebung->schreibeDatei(TagDatei, alt);
        const QByteArray k = Kennwortschluessel(QStringLiteral("geheim1"), QStringLiteral("TXT"));
        QCOMPARE(PruefeFeld(*GespeichertesKennwortfeld(Tag), k, Tag), Feldform::AlteForm);
        sitzung().tagebuch.lesekennwort = sitzung().tagebuch.schreibkennwort = QStringLiteral("geheim1");
        GelesenerTag t = LeseTag(Tag);
        QCOMPARE(t.status, Lesestatus::Ok);
        QCOMPARE(t.text, QStringLiteral("Heute"));
        sitzung().tagebuch.lesekennwort = QStringLiteral("geheim2");
        QCOMPARE(LeseTag(Tag).status, Lesestatus::Gesperrt);

        sitzung().tagebuch.lesekennwort = QStringLiteral("geheim1");
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        QVERIFY(beiseitegelegt().isEmpty());
        QCOMPARE(PruefeFeld(*GespeichertesKennwortfeld(Tag), k, Tag), Feldform::Passt);
        QCOMPARE(LeseTag(Tag).text, QStringLiteral("Heute"));
    }

    // Speichern wartet kurz auf ein Umschlüsseln (anderer Faden) und gelingt danach.
    void speichernWartetAufUmschluesseln()
    {
        std::atomic<bool> gesperrt{false};
        std::thread anderer([&] {
            const Schreibsperre sperre(Schreibsperre::Art::Umschluesseln);
            gesperrt = sperre.gehalten();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        });
        while (!gesperrt)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QElapsedTimer uhr;
        uhr.start();
        const Schreibergebnis e = SchreibeTag(Tag, QStringLiteral("Heute"));
        const qint64 gewartet = uhr.elapsed();
        anderer.join();
        QVERIFY2(e.ok, qPrintable(e.meldung));
        QVERIFY2(gewartet >= 300, qPrintable(QString::number(gewartet)));
        QCOMPARE(umgebung->leseDatei(TagDatei), QByteArray("Heute"));
    }

    // Dauert es länger, wird abgewiesen: nicht ok, deutsche Meldung, die Datei bleibt.
    void speichernWirdWaehrendUmschluesselnAbgewiesen()
    {
        QVERIFY(SchreibeTag(Tag, QStringLiteral("vorher")).ok);
        std::atomic<bool> gesperrt{false}, fertig{false};
        std::thread anderer([&] {
            const Schreibsperre sperre(Schreibsperre::Art::Umschluesseln);
            gesperrt = sperre.gehalten();
            while (!fertig)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        while (!gesperrt)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const Schreibergebnis e = SchreibeTag(Tag, QStringLiteral("nachher"));
        const Schreibergebnis leer = SchreibeTag(Tag, QString());
        fertig = true;
        anderer.join();
        QVERIFY(!e.ok);
        QVERIFY(!leer.ok);
        QCOMPARE(e.fehler, 70);
        QVERIFY2(e.meldung.startsWith(QStringLiteral("Der Tag 05.01.1997 wurde nicht gespeichert.\nGerade wird das "
                                                     "Kennwort eines Karnelios")),
                 qPrintable(e.meldung));
        QCOMPARE(umgebung->leseDatei(TagDatei), QByteArray("vorher"));
        QVERIFY(SchreibeTag(Tag, QStringLiteral("nachher")).ok);
        QCOMPARE(umgebung->leseDatei(TagDatei), QByteArray("nachher"));
    }

    // Im selben Faden (das Fenster bedient während des Umschlüsselns seine Zeitgeber): sofort
    // abgewiesen, ohne auf sich selbst zu warten. Speichern neben Speichern geht.
    void speichernImUmschluesselndenFaden()
    {
        {
            const Schreibsperre sperre(Schreibsperre::Art::Umschluesseln);
            QVERIFY(sperre.gehalten());
            QElapsedTimer uhr;
            uhr.start();
            QVERIFY(!SchreibeTag(Tag, QStringLiteral("Heute")).ok);
            QVERIFY(uhr.elapsed() < 1000);
            const Schreibsperre innen(Schreibsperre::Art::Umschluesseln);
            QVERIFY(innen.gehalten());
        }
        const Schreibsperre speichern(Schreibsperre::Art::Speichern);
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        const Schreibsperre umschluesseln(Schreibsperre::Art::Umschluesseln, 0);
        QVERIFY(!umschluesseln.gehalten());
        QVERIFY(umschluesseln.meldung().contains(QStringLiteral("Nichts wurde geändert")));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/") + Sperrdateiname()));
        QVERIFY(umgebung->gibtEs(Sperrdateiname()));
    }

    // Ist unklar, ob das Karnelio geschützt ist, wird kein Text ungeschützt gespeichert.
    void ungeschuetztVerboten()
    {
        sitzung().tagebuch.ungeschuetztVerboten = QStringLiteral("Grund.");
        const Schreibergebnis e = SchreibeTag(Tag, QStringLiteral("Heute"));
        QVERIFY(!e.ok);
        QCOMPARE(e.meldung, QStringLiteral("Der Tag 05.01.1997 wurde nicht gespeichert.\nGrund."));
        QVERIFY(!umgebung->gibtEs(TagDatei));
        sitzung().tagebuch.schreibkennwort = sitzung().tagebuch.lesekennwort = QStringLiteral("abc");
        QVERIFY(SchreibeTag(Tag, QStringLiteral("Heute")).ok);
        QVERIFY(umgebung->leseDatei(TagDatei).startsWith(Kopfzeile()));
        sitzung().tagebuch.schreibkennwort.clear();
        QVERIFY(SchreibeTag(Tag, QString()).ok);   // löschen ist kein ungeschützter Text
        QVERIFY(!umgebung->gibtEs(TagDatei));
    }

    void tagesschutz_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("ordner");
        QTest::addColumn<int>("art");
        const QByteArray kopf("..Karnelio verschl\xFCsselt ");
        QTest::newRow("fehlt") << QByteArray() << false << int(Tagesart::Unbrauchbar);
        QTest::newRow("Ordner") << QByteArray() << true << int(Tagesart::Unbrauchbar);
        QTest::newRow("leer") << QByteArray("") << false << int(Tagesart::Unbrauchbar);
        QTest::newRow("Text") << QByteArray("x") << false << int(Tagesart::Ungeschuetzt);
        QTest::newRow("zu kurz") << kopf + "abc" << false << int(Tagesart::Beschaedigt);
        QTest::newRow("geschützt") << kopf + QByteArray(15, 'a') << false << int(Tagesart::Geschuetzt);
    }
    void tagesschutz()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, ordner);
        QFETCH(int, art);
        if (ordner)
            QVERIFY(QDir().mkpath(umgebung->pfad(TagDatei)));
        else if (!inhalt.isNull())
            umgebung->schreibeDatei(TagDatei, inhalt);
        const Tagesschutz t = LeseTagesschutz(Tag);
        QCOMPARE(int(t.art), art);
        QCOMPARE(t.feld.size(), art == int(Tagesart::Geschuetzt) ? 15 : 0);
    }
};

QTEST_GUILESS_MAIN(TstTagesspeicher)
#include "tst_tagesspeicher.moc"

// Das Kommandozeilenwerkzeug bei Dateifehlern: volle Platte, Grenze der Dateigröße,
// Leitungen und Verweise an der Stelle eines Tages, Lesebefehle, die nie schreiben.
#include "testhilfe/KleinePlatte.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QFile>
#include <QtTest/QTest>

#include <sys/stat.h>

using namespace Karnelio;

namespace {

const QString TagDatei = QStringLiteral("1997/19970105.TXT");

struct Stand {
    ino_t inode = 0;
    mode_t modus = 0;
    qint64 mtime = 0;
    bool operator==(const Stand&) const = default;
};

Stand StandVon(const QString& pfad)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
        return {};
    return {st.st_ino, st.st_mode, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QStringList Reste(const QString& ordner)
{
    return QDir(ordner).entryList({QStringLiteral(".*~")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TstCliDateifehler : public Testfall {
    Q_OBJECT

    QString meridax() const { return umgebung->windowsordner() + QStringLiteral("/MERIDAX.INI"); }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    // Volle Platte: Rückgabe 1, deutsche Meldung, der alte Tag bleibt Byte für Byte.
    void vollePlatte_data()
    {
        QTest::addColumn<qint64>("frei");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("bis auf den letzten Block voll") << qint64(0) << QByteArray("Neuer kurzer Text\n");
        QTest::newRow("8 KB frei, 12.300 Bytes") << qint64(8192) << QByteArray(12300, 'z');
    }
    void vollePlatte()
    {
        QFETCH(qint64, frei);
        QFETCH(QByteArray, text);
        KleinePlatte platte(umgebung->programmordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        const QStringList schreiben{QStringLiteral("schreiben"), QStringLiteral("10.10.2020")};
        QCOMPARE(StarteCli(schreiben, {}, {}, "Der alte Text\n").code, 0);
        const QByteArray alt = umgebung->leseDatei(QStringLiteral("2020/20201010.TXT"));
        QCOMPARE(alt, QByteArray("Der alte Text"));
        const qint64 bleibt = platte.fuelle(frei);
        QVERIFY2(bleibt >= frei && bleibt < frei + 4096, qPrintable(QString::number(bleibt)));

        const Lauf l = StarteCli(schreiben, {}, {}, text);
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains("kein Platz mehr auf dem Datentr\xC3\xA4ger"), l.fehler.constData());
        QCOMPARE(umgebung->leseDatei(QStringLiteral("2020/20201010.TXT")), alt);
        QVERIFY(Reste(umgebung->pfad(QStringLiteral("2020"))).isEmpty());
        const Lauf lesen = StarteCli({QStringLiteral("lesen"), QStringLiteral("10.10.2020")});
        QCOMPARE(lesen.code, 0);
        QCOMPARE(lesen.aus, QByteArray("Der alte Text\n"));
    }

    // Das Umschlüsseln auf voller Platte: Rückgabe 1, je Tag der Grund, jeder Tag unverändert.
    void kennwortAufVollerPlatte()
    {
        KleinePlatte platte(umgebung->programmordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        QList<QByteArray> vorher;
        for (int tag = 1; tag <= 3; ++tag) {
            QCOMPARE(StarteCli({QStringLiteral("schreiben"), QStringLiteral("0%1.01.1997").arg(tag)}, {}, {},
                               QByteArray(3000, char('a' + tag)))
                         .code,
                     0);
            vorher << umgebung->leseDatei(QStringLiteral("1997/1997010%1.TXT").arg(tag));
        }
        platte.fuelle();
        const Lauf l = StarteCli({QStringLiteral("kennwort")}, {}, QStringLiteral("abcde"));
        QCOMPARE(l.code, 1);
        for (int tag = 1; tag <= 3; ++tag) {
            QVERIFY2(l.fehler.contains(QStringLiteral("1997010%1.TXT: ").arg(tag).toUtf8()), l.fehler.constData());
            QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/1997010%1.TXT").arg(tag)), vorher.at(tag - 1));
        }
        QVERIFY2(l.fehler.contains("kein Platz mehr auf dem Datentr\xC3\xA4ger"), l.fehler.constData());
        QCOMPARE(QDir(umgebung->programmordner()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("1997")});
    }

    // Lesebefehle schreiben nie: MERIDAX.INI bleibt dieselbe Datei, auch auf voller Platte.
    void lesebefehleSchreibenNicht()
    {
        QCOMPARE(StarteCli({QStringLiteral("schreiben"), QStringLiteral("05.01.1997")}, {}, {}, "Heute\n").code, 0);
        QCOMPARE(StarteCli({QStringLiteral("tage")}).code, 0);
        const Stand vorher = StandVon(meridax());
        QVERIFY(vorher.inode != 0);
        QTest::qSleep(20);
        for (const QStringList& befehl : {QStringList{"lesen", "05.01.1997"}, QStringList{"tage"},
                                         QStringList{"tage", "--anzahl"}, QStringList{"lesen", "06.01.1997"}})
            QCOMPARE(StarteCli(befehl).code, 0);
        QCOMPARE(StandVon(meridax()), vorher);
    }
    void lesenAufVollerPlatte()
    {
        QCOMPARE(StarteCli({QStringLiteral("schreiben"), QStringLiteral("05.01.1997")}, {}, {}, "Heute\n").code, 0);
        KleinePlatte platte(umgebung->windowsordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        // Ein veralteter Zähler: lesen möchte ihn erneuern, die Platte ist aber voll.
        const QByteArray ini = "[Karnelio]\r\nSWTageN=99\r\nKarnelioName=Txt\r\n";
        umgebung->schreibeDatei(QStringLiteral("../windows/MERIDAX.INI"), ini);
        platte.fuelle();
        const Lauf l = StarteCli({QStringLiteral("lesen"), QStringLiteral("05.01.1997")});
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("Heute\n"));
        QCOMPARE(StarteCli({QStringLiteral("tage")}).code, 0);
        QFile f(meridax());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), ini);
        QVERIFY(Reste(umgebung->windowsordner()).isEmpty());
    }

    // ulimit -f: kein Abbruch durch SIGXFSZ, sondern Rückgabe 1 mit Meldung; der Tag bleibt.
    void grenzeDerDateigroesse()
    {
        const QStringList schreiben{QStringLiteral("schreiben"), QStringLiteral("05.01.1997")};
        QCOMPARE(StarteCli(schreiben, {}, {}, "Alt\n").code, 0);
        const Lauf l = StarteCli(schreiben, {}, {}, QByteArray(20000, 'g'), 4096);
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains("gr\xC3\xB6\xC3\x9F" "er, als das System erlaubt"), l.fehler.constData());
        QCOMPARE(umgebung->leseDatei(TagDatei), QByteArray("Alt"));
        QVERIFY(Reste(umgebung->pfad(QStringLiteral("1997"))).isEmpty());
    }

    // Eine Leitung oder ein Verweis auf /dev/zero als Tag: lesen, schreiben und kennwort
    // melden (kein Hängen, kein Überlauf), nichts wird ersetzt, kennwort nennt den Tag.
    void sonderdateien_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QByteArray>("grund");
        QTest::newRow("FIFO") << "FIFO" << QByteArray("benannte Leitung (FIFO)");
        QTest::newRow("Verweis auf /dev/zero") << "Null" << QByteArray("symbolischer Verweis");
    }
    void sonderdateien()
    {
        QFETCH(QString, art);
        QFETCH(QByteArray, grund);
        QCOMPARE(StarteCli({QStringLiteral("schreiben"), QStringLiteral("04.01.1997")}, {}, {}, "Davor\n").code, 0);
        const QString pfad = umgebung->pfad(TagDatei);
        if (art == QLatin1String("FIFO"))
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0644), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        const Stand vorher = StandVon(pfad);
        const Stand null = StandVon(QStringLiteral("/dev/zero"));

        Lauf l = StarteCli({QStringLiteral("lesen"), QStringLiteral("05.01.1997")});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains(grund), l.fehler.constData());
        for (const QByteArray& text : {QByteArray("Neu\n"), QByteArray()}) {
            l = StarteCli({QStringLiteral("schreiben"), QStringLiteral("05.01.1997")}, {}, {}, text);
            QCOMPARE(l.code, 1);
            QVERIFY2(l.fehler.contains(grund), l.fehler.constData());
        }
        l = StarteCli({QStringLiteral("kennwort")}, {}, QStringLiteral("abcde"));
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains("19970105.TXT: ") && l.fehler.contains(grund), l.fehler.constData());
        QCOMPARE(StandVon(pfad), vorher);
        QCOMPARE(StandVon(QStringLiteral("/dev/zero")), null);
        QVERIFY(S_ISCHR(null.modus));
        // Der gewöhnliche Tag daneben ist geschützt und liest sich mit dem neuen Kennwort.
        l = StarteCli({QStringLiteral("lesen"), QStringLiteral("04.01.1997")}, QStringLiteral("abcde"));
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("Davor\n"));
    }
};

QTEST_GUILESS_MAIN(TstCliDateifehler)
#include "tst_cli_dateifehler.moc"

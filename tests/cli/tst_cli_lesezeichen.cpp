// karnelio-cli lesezeichen: ausgeben, anlegen oder ersetzen, löschen; geschützte Karnelios und
// der Kennwortwechsel, der die Lesezeichen mitnimmt.
#include "cli/Befehle.h"
#include "basis/Einstellung.h"
#include "config/kennwort/Kennwort.h"
#include "config/Sitzung.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testfall.h"

#include <QtTest/QTest>

#include <optional>

using namespace Karnelio;

namespace {
const QString Datei = QStringLiteral("Lesezeic.Txt");
const QString Kennwort = QStringLiteral("Geheim123");
}

class TstCliLesezeichen : public Testfall {
    Q_OBJECT

    static Lauf fuehreAus(const QStringList& argumente, const QString& kennwort = {},
                          const std::optional<QString>& neu = std::nullopt)
    {
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = kennwort;
        u.neuesKennwortAusUmgebung = neu;
        return FuehreCliAus(argumente, u);
    }
    static QStringList lz(const QStringList& rest) { return QStringList{QStringLiteral("lesezeichen")} + rest; }

    // Ein Karnelio mit einem Tag, geschützt mit Kennwort.
    void schuetze()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Schnee");
        const Lauf l = fuehreAus({QStringLiteral("kennwort")}, {}, Kennwort);
        QVERIFY2(l.code == 0, l.fehler.constData());
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void neuUndAusgeben()
    {
        QCOMPARE(fuehreAus(lz({QStringLiteral("--neu"), QStringLiteral("5.1.97"), QStringLiteral("Geburtstag")})).code, 0);
        Lauf l = fuehreAus(lz({}));
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, QByteArray("05.01.1997 Geburtstag\n"));

        // Ältestes zuerst, UTF-8; derselbe Tag ersetzt, auch alphabetisch (Vorgabe "abc").
        QCOMPARE(fuehreAus(lz({QStringLiteral("--neu"), QStringLiteral("03.02.1997"), QStringLiteral("Umzug"),
                               QStringLiteral("nach"), QStringLiteral("Köln")}))
                     .code,
                 0);
        QCOMPARE(fuehreAus(lz({QStringLiteral("--neu"), QStringLiteral("5.1.1997"), QStringLiteral("Apfel")})).code, 0);
        l = fuehreAus(lz({}));
        QCOMPARE(l.aus, QByteArray("05.01.1997 Apfel\n03.02.1997 Umzug nach K\xC3\xB6ln\n"));
        // In der Datei in der Ordnung des Dialogs, Windows-1252.
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("05.01.1997 Apfel\r\n03.02.1997 Umzug nach K\xF6ln\r\n"));

        QVERIFY(Einstellungen::LesezeichenAlphabetisch.schreibe(0));
        QCOMPARE(fuehreAus(lz({QStringLiteral("--neu"), QStringLiteral("4.1.1997"), QStringLiteral("Zoo")})).code, 0);
        QCOMPARE(umgebung->leseDatei(Datei),
                 QByteArray("03.02.1997 Umzug nach K\xF6ln\r\n05.01.1997 Apfel\r\n04.01.1997 Zoo\r\n"));

        QCOMPARE(fuehreAus(lz({QStringLiteral("--loeschen"), QStringLiteral("05.01.1997")})).code, 0);
        QCOMPARE(fuehreAus(lz({})).aus, QByteArray("04.01.1997 Zoo\n03.02.1997 Umzug nach K\xC3\xB6ln\n"));
    }

    // Falsche Aufrufe: Meldung, Rückgabe 1, keine Datei.
    void abgewiesen_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("kein Lesezeichen am Tag") << QStringList{QStringLiteral("--loeschen"), QStringLiteral("6.1.1997")}
                                                 << QStringLiteral("Am 06.01.1997 gibt es kein Lesezeichen.");
        QTest::newRow("Datum vor 1500") << QStringList{QStringLiteral("--neu"), QStringLiteral("31.12.1499"), QStringLiteral("x")}
                                        << QStringLiteral("31.12.1499 ist kein gültiges Datum.");
        QTest::newRow("Notiz über 255 Zeichen")
            << QStringList{QStringLiteral("--neu"), QStringLiteral("5.1.97"), QString(256, QLatin1Char('x'))}
            << QStringLiteral("höchstens 255 Zeichen");
        QTest::newRow("Notiz nur Leerzeichen") << QStringList{QStringLiteral("--neu"), QStringLiteral("5.1.97"), QStringLiteral(" ")}
                                               << QStringLiteral("Sie haben noch keinen Hinweistext eingegeben.");
        QTest::newRow("ohne Notiz") << QStringList{QStringLiteral("--neu"), QStringLiteral("5.1.97")}
                                    << QStringLiteral("Aufruf: lesezeichen");
        QTest::newRow("unbekannt") << QStringList{QStringLiteral("--alle")} << QStringLiteral("Aufruf: lesezeichen");
    }
    void abgewiesen()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        const Lauf l = fuehreAus(lz(argumente));
        QCOMPARE(l.code, 1);
        QVERIFY2(QString::fromUtf8(l.fehler).contains(meldung), l.fehler.constData());
        QVERIFY(!umgebung->gibtEs(Datei));
    }

    void geschuetzt()
    {
        schuetze();
        const QStringList neu = lz({QStringLiteral("--neu"), QStringLiteral("5.1.97"), QStringLiteral("Geburtstag")});
        // Ohne Kennwort: Rückgabe 2, nichts geschrieben.
        QCOMPARE(fuehreAus(neu).code, 2);
        QVERIFY(!umgebung->gibtEs(Datei));
        QCOMPARE(fuehreAus(neu, Kennwort).code, 0);
        const QByteArray datei = umgebung->leseDatei(Datei);
        QVERIFY(datei.startsWith("..Karnelio verschl\xFCsselt "));
        QCOMPARE(datei.size(), qsizetype(strlen("05.01.1997 Geburtstag\r\n")) + 40);
        QVERIFY(!datei.contains("Geburtstag"));
        QCOMPARE(fuehreAus(lz({}), Kennwort).aus, QByteArray("05.01.1997 Geburtstag\n"));
        QCOMPARE(fuehreAus(lz({})).code, 2);
        QCOMPARE(fuehreAus(lz({}), QStringLiteral("Falsch999")).code, 2);
    }

    // Lesezeichen unter einem anderen Kennwort als dem des Karnelios: nie überschrieben.
    void andereDateiBleibt()
    {
        schuetze();
        QCOMPARE(fuehreAus(lz({QStringLiteral("--neu"), QStringLiteral("5.1.97"), QStringLiteral("Alt")}), Kennwort).code, 0);
        const QByteArray fremd = umgebung->leseDatei(Datei);
        // Das Karnelio bekommt ein neues Kennwort, die Lesezeichendatei wird zurückgelegt.
        QCOMPARE(fuehreAus({QStringLiteral("kennwort")}, Kennwort, QStringLiteral("Anderes99")).code, 0);
        umgebung->schreibeDatei(Datei, fremd);
        const Lauf l = fuehreAus(lz({QStringLiteral("--neu"), QStringLiteral("6.1.97"), QStringLiteral("Neu")}),
                                 QStringLiteral("Anderes99"));
        QCOMPARE(l.code, 2);
        QVERIFY(QString::fromUtf8(l.fehler).contains(QStringLiteral("anderen Kennwort")));
        QCOMPARE(umgebung->leseDatei(Datei), fremd);
        QCOMPARE(fuehreAus(lz({QStringLiteral("--loeschen"), QStringLiteral("5.1.97")}), QStringLiteral("Anderes99")).code, 2);
        QCOMPARE(umgebung->leseDatei(Datei), fremd);
    }

    // karnelio-cli kennwort nimmt die Lesezeichen mit: neues Kennwort, dann ohne Schutz.
    void kennwortwechsel()
    {
        schuetze();
        QCOMPARE(fuehreAus(lz({QStringLiteral("--neu"), QStringLiteral("5.1.97"), QStringLiteral("Geburtstag")}), Kennwort).code, 0);
        Lauf l = fuehreAus({QStringLiteral("kennwort")}, Kennwort, QStringLiteral("Neues4567"));
        QVERIFY2(l.code == 0, l.fehler.constData());
        QCOMPARE(fuehreAus(lz({}), Kennwort).code, 2);
        QCOMPARE(fuehreAus(lz({}), QStringLiteral("Neues4567")).aus, QByteArray("05.01.1997 Geburtstag\n"));

        l = fuehreAus({QStringLiteral("kennwort")}, QStringLiteral("Neues4567"), QString());
        QVERIFY2(l.code == 0, l.fehler.constData());
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("05.01.1997 Geburtstag\r\n"));
        QCOMPARE(fuehreAus(lz({})).aus, QByteArray("05.01.1997 Geburtstag\n"));

        // Und wieder geschützt: auch die Lesezeichen.
        l = fuehreAus({QStringLiteral("kennwort")}, {}, Kennwort);
        QVERIFY2(l.code == 0, l.fehler.constData());
        QVERIFY(umgebung->leseDatei(Datei).startsWith("..Karnelio verschl\xFCsselt "));
    }

    // Ein abgebrochener Kennwortwechsel lässt die Lesezeichen, wie sie waren.
    void kennwortwechselAbgebrochen()
    {
        schuetze();
        QCOMPARE(fuehreAus(lz({QStringLiteral("--neu"), QStringLiteral("5.1.97"), QStringLiteral("x")}), Kennwort).code, 0);
        const QByteArray vorher = umgebung->leseDatei(Datei);
        Sitzung& s = sitzung();
        s.tagebuch.name = QStringLiteral("Txt");
        s.tagebuch.lesekennwort = s.tagebuch.schreibkennwort = Kennwort;
        const Umschluesselung r = Umschluesseln(QStringLiteral("Neues4567"), [](int) { return false; });
        QVERIFY(r.abgebrochen);
        QCOMPARE(umgebung->leseDatei(Datei), vorher);
        SetzeSitzungZurueck();
        QCOMPARE(fuehreAus(lz({}), Kennwort).aus, QByteArray("05.01.1997 x\n"));
    }

    // Passen die Lesezeichen zu keinem der beiden Kennwörter, bleiben sie, und der Wechsel
    // meldet es.
    void kennwortwechselMitFremderDatei()
    {
        schuetze();
        QCOMPARE(fuehreAus(lz({QStringLiteral("--neu"), QStringLiteral("5.1.97"), QStringLiteral("x")}), Kennwort).code, 0);
        const QByteArray fremd = umgebung->leseDatei(Datei);   // unter dem ersten Kennwort
        QCOMPARE(fuehreAus({QStringLiteral("kennwort")}, Kennwort, QStringLiteral("Anderes99")).code, 0);
        umgebung->schreibeDatei(Datei, fremd);
        const Lauf l = fuehreAus({QStringLiteral("kennwort")}, QStringLiteral("Anderes99"), QStringLiteral("Drittes89"));
        QCOMPARE(l.code, 1);
        QVERIFY2(QString::fromUtf8(l.fehler).contains(QStringLiteral("Lesezeichen")), l.fehler.constData());
        QCOMPARE(umgebung->leseDatei(Datei), fremd);
        QCOMPARE(fuehreAus({QStringLiteral("lesen"), QStringLiteral("5.1.1997")}, QStringLiteral("Drittes89")).aus,
                 QByteArray("Schnee\n"));
    }
};

QTEST_GUILESS_MAIN(TstCliLesezeichen)
#include "tst_cli_lesezeichen.moc"

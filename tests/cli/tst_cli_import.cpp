// karnelio-cli import: Probe, Import mit Bericht und Rückgabewert, geschützte Karnelios,
// Zurücknehmen.
#include "cli/Befehle.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QtTest/QTest>

using namespace Karnelio;

class TstCliImport : public Testfall {
    Q_OBJECT

    static Lauf imp(const QStringList& rest, const QString& kennwort = {})
    {
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = kennwort;
        return FuehreCliAus(QStringList{QStringLiteral("import")} + rest, u);
    }
    QString datei(const QByteArray& inhalt) const
    {
        umgebung->schreibeDatei(QStringLiteral("quelle.txt"), inhalt);
        return umgebung->pfad(QStringLiteral("quelle.txt"));
    }

private slots:
    void init() { beginne(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 15))); }
    void cleanup() { beende(); }

    void probeUndImport()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Alt");
        umgebung->schreibeDatei(QStringLiteral("1997/19970107.TXT"), "C");
        const QString q = datei("Vorspann\r\n@ 05.01.1997: A\r\n@ 06.01.1997: B\r\n@ 07.01.1997: C\r\n@ 01.01.1400: x\r\n");
        const Lauf p = imp({q, QStringLiteral("--modus"), QStringLiteral("ersetzen"), QStringLiteral("--probe")});
        QCOMPARE(p.code, 0);
        QCOMPARE(p.aus, QByteArray("05.01.1997 ersetzt\n06.01.1997 neu\n07.01.1997 unverändert\n"
                                   "1 neu, 0 ergänzt, 1 ersetzt, 1 unverändert, 0 übergangen (Probe, nichts geschrieben).\n"));
        QCOMPARE(p.fehler, QByteArray("karnelio-cli: Nicht importiert: 1 Zeile vor dem ersten Datum, "
                                      "1 Eintrag außerhalb 1500 bis 2200 (01.01.1400).\n"));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970106.TXT")));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("Importsicherung")));

        const Lauf l = imp({q, QStringLiteral("--modus=voranstellen")});
        QCOMPARE(l.code, 0);
        const QString ordner = umgebung->pfad(QStringLiteral("Importsicherung/Txt-20261213-093015"));
        QCOMPARE(QString::fromUtf8(l.aus), QStringLiteral("1 neu, 2 ergänzt, 0 ersetzt, 0 unverändert, 0 übergangen.\n"
                                                          "Die alten Tage und die Liste der angelegten stehen in »%1«.\n")
                                               .arg(ordner));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("A\r\nAlt"));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970107.TXT")), QByteArray("C\r\nC"));

        const Lauf z = imp({QStringLiteral("--zuruecknehmen"), ordner});
        QCOMPARE(z.code, 0);
        QCOMPARE(z.aus, QByteArray("2 alte Tage wiederhergestellt, 1 angelegte Tage entfernt.\n"));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Alt"));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970106.TXT")));
        QCOMPARE(imp({QStringLiteral("--zuruecknehmen"), ordner}).code, 1);
    }

    void fehlerUndRueckgabe_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QByteArray>("meldung");
        QTest::newRow("keine Texte") << QByteArray("@ 5.1.1997: x") << QStringList{}
                                     << QByteArray("karnelio-cli: Keine Texte gefunden! Nichts wurde importiert.\n");
        QTest::newRow("Nullbytes") << QByteArray("@ 05.01.1997: a\0b", 17) << QStringList{}
                                   << QByteArray("karnelio-cli: Die Datei enthält Nullbytes");
        QTest::newRow("Modus") << QByteArray("@ 05.01.1997: a") << QStringList{QStringLiteral("--modus"), QStringLiteral("weg")}
                               << QByteArray("karnelio-cli: Unbekannter Modus »weg«");
        QTest::newRow("leere Schlussmarke") << QByteArray("@ 05.01.1997: a")
                                            << QStringList{QStringLiteral("--nach"), QString()}
                                            << QByteArray("karnelio-cli: Keine Texte gefunden!");
    }
    void fehlerUndRueckgabe()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, optionen);
        const Lauf l = imp(QStringList{datei(inhalt)} + optionen);
        QCOMPARE(l.code, 1);
        QFETCH(QByteArray, meldung);
        QVERIFY2(l.fehler.startsWith(meldung), l.fehler.constData());
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997")));
    }

    // Geschützt: ohne Kennwort nichts (2); mit ihm geschützte Tage; ein Tag unter einem anderen
    // Kennwort wird übergangen und genannt (1).
    void geschuetzt()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Schnee");
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = QString();
        u.neuesKennwortAusUmgebung = QStringLiteral("Geheim123");
        QCOMPARE(FuehreCliAus({QStringLiteral("kennwort")}, u).code, 0);
        const QString q = datei("@ 05.01.1997: Regen\r\n@ 06.01.1997: Sonne");
        QCOMPARE(imp({q}, QStringLiteral("falsch")).code, 2);
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970106.TXT")));
        const Lauf l = imp({q}, QStringLiteral("Geheim123"));
        QCOMPARE(l.code, 0);
        QVERIFY(!umgebung->leseDatei(QStringLiteral("1997/19970106.TXT")).contains("Sonne"));
        Kommandozeile::Umgebung lesen;
        lesen.kennwortAusUmgebung = QStringLiteral("Geheim123");
        QCOMPARE(FuehreCliAus({QStringLiteral("lesen"), QStringLiteral("05.01.1997")}, lesen).aus,
                 QByteArray("Schnee\nRegen\n"));
    }
};

QTEST_MAIN(TstCliImport)
#include "tst_cli_import.moc"

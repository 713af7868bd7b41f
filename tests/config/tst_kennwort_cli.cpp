// karnelio-cli kennwort: ein Karnelio schützen, das Kennwort ändern und den Schutz aufheben,
// mit denselben Regeln und Meldungen wie der Dialog.
#include "cli/Befehle.h"
#include "config/Sitzung.h"
#include "store/Schutz.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Testumgebung.h"

#include <QRegularExpression>
#include <QtTest/QTest>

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

class TstKennwortCli : public QObject {
    Q_OBJECT
    std::unique_ptr<Testumgebung> umgebung;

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

private slots:
    void init()
    {
        umgebung = std::make_unique<Testumgebung>();
        for (const auto& [pfad, inhalt] : Tage)
            umgebung->schreibeDatei(pfad, inhalt);
    }
    void cleanup() { umgebung.reset(); }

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
};

QTEST_GUILESS_MAIN(TstKennwortCli)
#include "tst_kennwort_cli.moc"

// Logik des Dialogs "Karnelio öffnen": Kürzelprüfung und vorhandene Karnelios.
#include "config/oeffnen/Oeffnen.h"
#include "testhilfe/Testfall.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstOeffnen : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void kuerzel_data()
    {
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("drei Buchstaben") << "Abc" << true;
        QTest::newRow("Großbuchstaben: geprüft klein") << "TXT" << true;
        QTest::newRow("Ziffern und Umlaut") << QString::fromUtf8("ä12") << true;
        QTest::newRow("zwei") << "ab" << false;
        QTest::newRow("vier") << "abcd" << false;
        QTest::newRow("leer") << "" << false;
        QTest::newRow("bak") << "bak" << false;
        QTest::newRow("tmp") << "tmp" << false;
        QTest::newRow("EXE groß") << "EXE" << false;
        QTest::newRow("$$$") << "$$$" << false;
        QTest::newRow("Leerzeichen") << "a b" << false;
        QTest::newRow("Doppelpunkt") << "a:b" << false;
        QTest::newRow("Schrägstrich trennt Ordner") << "a/b" << false;
        QTest::newRow("Rückstrich") << "a\\b" << false;
        QTest::newRow("Tabulator") << "a\tb" << false;
        QTest::newRow("Steuerzeichen") << QStringLiteral("a\x01" "b") << false;
        QTest::newRow("Anführungszeichen") << "a\"b" << false;
        for (const char* z : {"*", "?", "+", "|", "<", ">", ",", ";"})
            QTest::newRow(z) << (QStringLiteral("a") + QLatin1String(z) + QStringLiteral("b")) << false;
    }
    void kuerzel()
    {
        QFETCH(QString, kuerzel);
        QFETCH(bool, gueltig);
        QCOMPARE(GueltigesKuerzel(kuerzel), gueltig);
    }

    void vorhandeneKarneliosAusInfoDateien()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\nzweite Zeile");
        umgebung->schreibeDatei(QStringLiteral("info.abc"), "Arbeit\r\n");
        umgebung->schreibeDatei(QStringLiteral("Info.Lang"), "kein Kürzel");
        umgebung->schreibeDatei(QStringLiteral("Info.bak"), "vorbehalten");
        umgebung->schreibeDatei(QStringLiteral("Xnfo.Zzz"), "anderes");
        const QList<VorhandenesKarnelio> liste = VorhandeneKarnelios();
        QCOMPARE(liste.size(), 2);
        QCOMPARE(NamenslistenZeile(liste[0]), QStringLiteral("abc\tArbeit"));
        QCOMPARE(NamenslistenZeile(liste[1]), QStringLiteral("Txt\tMein Tagebuch"));
        QCOMPARE(KuerzelAusZeile(NamenslistenZeile(liste[1])), QStringLiteral("Txt"));
    }

    void karnelioVorhanden()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Abc"), "A\r\n");
        QVERIFY(KarnelioVorhanden(QStringLiteral("ABC")));
        QVERIFY(!KarnelioVorhanden(QStringLiteral("Xyz")));
        QVERIFY(!KarnelioVorhanden(QString()));
        // Ein Name mit "/" führt nie aus dem Datenordner hinaus.
        QDir(umgebung->programmordner()).mkpath(QStringLiteral("Info.a"));
        umgebung->schreibeDatei(QStringLiteral("Info.a/b"), "x");
        QVERIFY(!KarnelioVorhanden(QStringLiteral("a/b")));
    }
};

QTEST_GUILESS_MAIN(TstOeffnen)
#include "tst_oeffnen.moc"

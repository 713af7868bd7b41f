// Einstellungen mit Typ: wie ein Text als Zahl, Schalter oder Text gelesen wird, wann die
// Vorgabe gilt, was geschrieben wird und dass ein gescheitertes Schreiben gemeldet wird.
#include "basis/Einstellung.h"
#include "testhilfe/Testumgebung.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace Karnelio;

class TstEinstellung : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    QString datei;

    template <typename T> Einstellung<T> wert(const T& vorgabe) const
    {
        return {datei, QStringLiteral("Probe"), QStringLiteral("Wert"), vorgabe};
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        datei = ordner->filePath(QStringLiteral("Probe.Ini"));
    }
    void cleanup() { ordner.reset(); }

    // Zeile "Wert=..." in der Datei; ohne Zeile (null) gilt die Vorgabe: 7, 8, an, "v".
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<int>("ganz");
        QTest::addColumn<long long>("lang");
        QTest::addColumn<bool>("schalter");
        QTest::addColumn<QString>("text");
        QTest::newRow("Zahl") << QByteArray("Wert=42") << 42 << 42LL << true << "42";
        QTest::newRow("Null") << QByteArray("Wert=0") << 0 << 0LL << false << "0";
        QTest::newRow("Dezimalpunkt") << QByteArray("Wert=3.7") << 3 << 3LL << true << "3.7";
        QTest::newRow("negativ") << QByteArray("Wert=-2") << -2 << -2LL << true << "-2";
        QTest::newRow("Einheit dahinter") << QByteArray("Wert=12Min") << 12 << 12LL << true << "12Min";
        QTest::newRow("keine Zahl") << QByteArray("Wert=x") << 0 << 0LL << false << "x";
        QTest::newRow("Ja ist keine Zahl") << QByteArray("Wert=Ja") << 0 << 0LL << false << "Ja";
        QTest::newRow("Blanks") << QByteArray("Wert=  5  ") << 5 << 5LL << true << "5";
        QTest::newRow("leer ist ein Wert") << QByteArray("Wert=") << 0 << 0LL << false << "";
        QTest::newRow("über int hinaus") << QByteArray("Wert=-4294967296") << 0 << -4294967296LL << true
                                         << "-4294967296";
        QTest::newRow("Schlüssel fehlt") << QByteArray() << 7 << 8LL << true << "v";
        QTest::newRow("nur anderer Schlüssel") << QByteArray("Wertung=3") << 7 << 8LL << true << "v";
    }
    void lesen()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(int, ganz);
        QFETCH(long long, lang);
        QFETCH(bool, schalter);
        QFETCH(QString, text);
        SchreibeDateiGanz(datei, "[Probe]\r\n" + zeile + "\r\n");
        QCOMPARE(wert<int>(7).lies(), ganz);
        QCOMPARE(wert<long long>(8).lies(), lang);
        QCOMPARE(wert<bool>(true).lies(), schalter);
        QCOMPARE(wert<QString>(QStringLiteral("v")).lies(), text);
        // Eine Vorgabe beim Lesen zählt nur, wo der Schlüssel fehlt.
        const bool fehlt = zeile.isEmpty() || zeile.startsWith("Wertung");
        QCOMPARE(wert<int>(7).liesOder(-1), fehlt ? -1 : ganz);
        QCOMPARE(wert<bool>(true).liesOder(false), fehlt ? false : schalter);
        QCOMPARE(wert<int>(7).text(), fehlt ? QStringLiteral("7") : text);
    }

    // Geschrieben wird die Zahl als Text, ein Schalter als 1 oder 0; ein Text bleibt, wie er ist.
    void schreiben()
    {
        QVERIFY(wert<int>(7).schreibe(-12));
        QCOMPARE(LeseDateiGanz(datei), QByteArray("[Probe]\r\nWert=-12\r\n"));
        QCOMPARE(wert<int>(7).lies(), -12);
        QVERIFY(wert<bool>(true).schreibe(false));
        QCOMPARE(LeseDateiGanz(datei), QByteArray("[Probe]\r\nWert=0\r\n"));
        QVERIFY(!wert<bool>(true).lies());
        QVERIFY(wert<bool>(false).schreibe(true));
        QCOMPARE(LeseDateiGanz(datei), QByteArray("[Probe]\r\nWert=1\r\n"));
        QVERIFY(wert<long long>(0).schreibe(9876543210LL));
        QCOMPARE(wert<long long>(0).lies(), 9876543210LL);
        QVERIFY(wert<QString>({}).schreibe(QStringLiteral("12Min")));
        QCOMPARE(LeseDateiGanz(datei), QByteArray("[Probe]\r\nWert=12Min\r\n"));
        QVERIFY(wert<QString>({}).schreibeText(QStringLiteral("Ja")));
        QCOMPARE(wert<QString>({}).lies(), QStringLiteral("Ja"));
    }

    // Eine schreibgeschützte Datei bleibt, wie sie ist, und schreibe() sagt false; steht der
    // Wert schon so darin, gilt er als gespeichert.
    void schreibgeschuetzt()
    {
        const QByteArray alt = "[Probe]\r\nWert=3\r\n";
        SchreibeDateiGanz(datei, alt);
        QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(!wert<int>(0).schreibe(4));
        QVERIFY(!wert<QString>({}).schreibe(QStringLiteral("3.0")));
        QVERIFY(wert<int>(0).schreibe(3));
        QCOMPARE(LeseDateiGanz(datei), alt);
        QCOMPARE(wert<int>(0).lies(), 3);
    }
};

QTEST_GUILESS_MAIN(TstEinstellung)
#include "tst_einstellung.moc"

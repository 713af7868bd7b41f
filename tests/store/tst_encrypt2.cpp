// Encrypt2: der Schlüsselstrom, mit dem das Kennwortfeld einer Tagesdatei verwandelt wird.
#include "store/Schutz.h"
#include "testhilfe/Testfall.h"

#include <QtTest/QTest>

using namespace Karnelio;

class TstEncrypt2 : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void encrypt2KehrtSichUm_data()
    {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<QString>("schluessel");
        for (int n : {0, 1, 2, 15, 40, 1000})
            QTest::addRow("Länge %d", n) << n << QStringLiteral("sonnenblumenkranz");
        QTest::newRow("leerer Schlüssel") << 20 << QString();
    }
    void encrypt2KehrtSichUm()
    {
        QFETCH(int, laenge);
        QFETCH(QString, schluessel);
        QByteArray klar(laenge, '\0');
        for (int i = 0; i < laenge; ++i)
            klar[i] = char('a' + i % 26);
        QByteArray text = klar;
        Encrypt2(text, schluessel);
        QCOMPARE(text.size(), klar.size());
        if (laenge >= 15)
            QVERIFY(text != klar);
        Encrypt2(text, schluessel);
        QCOMPARE(text, klar);
    }

    void encrypt2HaengtVomSchluesselAb()
    {
        QByteArray a("Ein geheimer Text"), b = a;
        Encrypt2(a, QStringLiteral("sonnenblumenkranz"));
        Encrypt2(b, QStringLiteral("sonnenblumenkranx"));
        QVERIFY(a != b);
        QString s = QStringLiteral("Grüße €");
        Encrypt2(s, QStringLiteral("k"));
        QCOMPARE(s.size(), 7);
        Encrypt2(s, QStringLiteral("k"));
        QCOMPARE(s, QStringLiteral("Grüße €"));
    }
};

QTEST_GUILESS_MAIN(TstEncrypt2)
#include "tst_encrypt2.moc"

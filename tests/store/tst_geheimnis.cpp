// Kennwörter im Speicher vergessen, keine Speicherabbilder.
#include "store/Geheimnis.h"

#include <QtTest/QTest>

#include <sys/prctl.h>
#include <sys/resource.h>

using namespace Karnelio;

class TstGeheimnis : public QObject {
    Q_OBJECT

private slots:
    // Vergiss leert; eine geteilte Kopie behält ihren Inhalt (nur ungeteilter wird überschrieben).
    void vergissLeertUndLaesstKopienHeil()
    {
        QString kennwort = QStringLiteral("geheim1").toLower();   // eigener Speicher
        QString kopie = kennwort;
        Vergiss(kennwort);
        QVERIFY(kennwort.isEmpty());
        QCOMPARE(kopie, QStringLiteral("geheim1"));
        Vergiss(kopie);
        QVERIFY(kopie.isEmpty());

        QByteArray bytes("schluessel", 10);
        {
            const VergissAmEnde v(bytes);
        }
        QVERIFY(bytes.isEmpty());

        QStringList liste{QStringLiteral("TXTgeheim1").toLower(), QStringLiteral("ABCgeheim2").toLower()};
        const QStringList geteilt = liste;
        Vergiss(liste);
        QVERIFY(liste.isEmpty());
        QCOMPARE(geteilt.size(), 2);
        QCOMPARE(geteilt.first(), QStringLiteral("txtgeheim1"));

        QString literal = QStringLiteral("fest");   // schreibgeschützter Speicher: nur geleert
        Vergiss(literal);
        QVERIFY(literal.isEmpty());
    }

    void keineSpeicherabbilder()
    {
        rlimit vorher {};
        QCOMPARE(::getrlimit(RLIMIT_CORE, &vorher), 0);
        QVERIFY(SchalteSpeicherabbilderAb());
        QCOMPARE(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
        rlimit nachher {};
        QCOMPARE(::getrlimit(RLIMIT_CORE, &nachher), 0);
        QCOMPARE(nachher.rlim_cur, rlim_t(0));
        QCOMPARE(nachher.rlim_max, rlim_t(0));
    }
};

QTEST_GUILESS_MAIN(TstGeheimnis)
#include "tst_geheimnis.moc"

// Die Wache gegen eine zweite Instanz des Fensterprogramms: Sperrdatei und lokaler Socket.
#include "app/Instanzwache.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Karnelio;

class TstInstanzwache : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void zweiteInstanzEndetUndHoltDieErsteNachVorn()
    {
        InstanzWache erste;
        QCOMPARE(erste.pruefe(), Startfolge::Weiter);
        QVERIFY(erste.wacht());
        QSignalSpy nachVorn(&erste, &InstanzWache::nachVorn);

        InstanzWache zweite;
        QCOMPARE(zweite.pruefe(), Startfolge::Beenden);
        QVERIFY(!zweite.wacht());
        QVERIFY(nachVorn.count() == 1 || nachVorn.wait(5000));
        QCOMPARE(nachVorn.count(), 1);
        QVERIFY(InstanzWache::Sperrdatei().startsWith(umgebung->windowsordner()));
    }

    void nachDemEndeDerErstenStartetEineNeue()
    {
        {
            InstanzWache erste;
            QCOMPARE(erste.pruefe(), Startfolge::Weiter);
        }
        InstanzWache neue;
        QCOMPARE(neue.pruefe(), Startfolge::Weiter);
        QVERIFY(neue.wacht());
    }

    void anderProgrammordnerIstEineAndereInstanz()
    {
        InstanzWache erste;
        QCOMPARE(erste.pruefe(), Startfolge::Weiter);
        QDir(umgebung->programmordner()).mkpath(QStringLiteral("zweiter"));
        qputenv("KARNELIO_ORDNER", umgebung->pfad(QStringLiteral("zweiter")).toUtf8());
        InstanzWache zweite;
        QCOMPARE(zweite.pruefe(), Startfolge::Weiter);
        QVERIFY(zweite.wacht());
    }

    void ohneInstanzwacheLaufenBeide()
    {
        umgebung->schreibeDatei(QStringLiteral("NetWatch.Ini"),
                                "[Allgemein]\r\nNoInstanceWatch=1\r\n");
        InstanzWache erste, zweite;
        QCOMPARE(erste.pruefe(), Startfolge::Weiter);
        QCOMPARE(zweite.pruefe(), Startfolge::Weiter);
        QVERIFY(!erste.wacht());
    }

    // Ein langer Einstellungsordner: der Socket liegt nie unter einem vorhersagbaren Namen im
    // gemeinsamen temporären Ordner, sondern in $XDG_RUNTIME_DIR oder einem eigenen Ordner.
    void socketBeiLangemEinstellungsordner_data()
    {
        QTest::addColumn<QString>("laufzeitordner");   // "": ohne XDG_RUNTIME_DIR
        QTest::addColumn<int>("laufzeitrechte");
        QTest::addColumn<bool>("imLaufzeitordner");
        QTest::newRow("XDG_RUNTIME_DIR privat") << QStringLiteral("lauf") << 0700 << true;
        QTest::newRow("XDG_RUNTIME_DIR offen") << QStringLiteral("lauf") << 0755 << false;
        QTest::newRow("ohne XDG_RUNTIME_DIR") << QString() << 0 << false;
    }
    void socketBeiLangemEinstellungsordner()
    {
        QFETCH(QString, laufzeitordner);
        QFETCH(int, laufzeitrechte);
        QFETCH(bool, imLaufzeitordner);
        const QString lang = umgebung->windowsordner() + QStringLiteral("/") + QString(100, QLatin1Char('w'));
        QVERIFY(QDir().mkpath(lang));
        qputenv("KARNELIO_WINDIR", lang.toUtf8());
        const QByteArray alterTmp = qgetenv("TMPDIR"), alterXdg = qgetenv("XDG_RUNTIME_DIR");
        const QString tmp = umgebung->pfad(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(tmp));
        qputenv("TMPDIR", tmp.toUtf8());
        const QString lauf = umgebung->pfad(laufzeitordner);
        if (laufzeitordner.isEmpty()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            QVERIFY(QDir().mkpath(lauf));
            QVERIFY(::chmod(QFile::encodeName(lauf).constData(), mode_t(laufzeitrechte)) == 0);
            qputenv("XDG_RUNTIME_DIR", lauf.toUtf8());
        }
        const QString eigener = tmp + QStringLiteral("/karnelio-") + QString::number(geteuid());

        const QString name = InstanzWache::Socketname();
        QVERIFY(name.startsWith(imLaufzeitordner ? lauf + QLatin1Char('/') : eigener + QLatin1Char('/')));
        {
            InstanzWache erste;
            QCOMPARE(erste.pruefe(), Startfolge::Weiter);
            QVERIFY(erste.wacht());
            QVERIFY(QFileInfo::exists(name));
            if (!imLaufzeitordner) {
                struct stat st {};
                QCOMPARE(::lstat(QFile::encodeName(eigener).constData(), &st), 0);
                QVERIFY(S_ISDIR(st.st_mode));
                QCOMPARE(int(st.st_mode & 0777), 0700);
                QCOMPARE(st.st_uid, geteuid());
            }
            QSignalSpy nachVorn(&erste, &InstanzWache::nachVorn);
            InstanzWache zweite;
            QCOMPARE(zweite.pruefe(), Startfolge::Beenden);
            QVERIFY(nachVorn.count() == 1 || nachVorn.wait(5000));
        }
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
        qputenv("TMPDIR", alterTmp);
        if (alterXdg.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", alterXdg);
        if (alterTmp.isNull())
            qunsetenv("TMPDIR");
    }

    // Der eigene Ordner gehört einem anderen oder ist offen: lieber ohne Wache (mit Meldung)
    // als ein Socket dort.
    void fremderSocketordnerWirdNichtBenutzt_data()
    {
        QTest::addColumn<int>("rechte");
        QTest::addColumn<bool>("fremd");
        QTest::addColumn<QString>("grund");
        QTest::newRow("für alle offen") << 0777 << false << QStringLiteral("auch für andere Benutzer zugänglich");
        QTest::newRow("anderer Eigentümer") << 0700 << true << QStringLiteral("gehört einem anderen Benutzer");
    }
    void fremderSocketordnerWirdNichtBenutzt()
    {
        QFETCH(int, rechte);
        QFETCH(bool, fremd);
        QFETCH(QString, grund);
        if (fremd && geteuid() != 0)
            QSKIP("Einen Ordner einem anderen Benutzer geben kann nur der Verwalter.");
        const QString lang = umgebung->windowsordner() + QStringLiteral("/") + QString(100, QLatin1Char('w'));
        QVERIFY(QDir().mkpath(lang));
        qputenv("KARNELIO_WINDIR", lang.toUtf8());
        const QByteArray alterTmp = qgetenv("TMPDIR"), alterXdg = qgetenv("XDG_RUNTIME_DIR");
        const QString tmp = umgebung->pfad(QStringLiteral("tmp"));
        const QString eigener = tmp + QStringLiteral("/karnelio-") + QString::number(geteuid());
        QVERIFY(QDir().mkpath(eigener));
        QVERIFY(::chmod(QFile::encodeName(eigener).constData(), mode_t(rechte)) == 0);
        if (fremd)
            QVERIFY(::chown(QFile::encodeName(eigener).constData(), 65534, 65534) == 0);
        qputenv("TMPDIR", tmp.toUtf8());
        qunsetenv("XDG_RUNTIME_DIR");

        QString warum;
        QVERIFY(InstanzWache::Socketname(&warum).isEmpty());
        QVERIFY2(warum.contains(grund), qPrintable(warum));
        umgebung->dialoge().antworte(Antwort::Ok);
        {
            InstanzWache erste;
            QCOMPARE(erste.pruefe(), Startfolge::Weiter);
            QVERIFY(!erste.wacht());
            InstanzWache zweite;   // die Sperre gilt weiter
            QCOMPARE(zweite.pruefe(), Startfolge::Beenden);
        }
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(aufrufe.first().titel, QStringLiteral("Karnelio, Instanzwache"));
        QVERIFY(aufrufe.first().text.contains(grund));
        QVERIFY(aufrufe.first().text.contains(QStringLiteral("ohne Instanzwache")));
        QCOMPARE(QDir(eigener).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        qputenv("TMPDIR", alterTmp);
        if (alterTmp.isNull())
            qunsetenv("TMPDIR");
        if (!alterXdg.isNull())
            qputenv("XDG_RUNTIME_DIR", alterXdg);
    }

};

QTEST_GUILESS_MAIN(TstInstanzwache)
#include "tst_instanzwache.moc"

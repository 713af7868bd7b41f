// Zwei Starts des Fensterprogramms mit demselben Programmordner: der zweite endet sofort.
#include "app/Instanzwache.h"
#include "config/start/Start.h"
#include "testhilfe/Testfall.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest/QTest>
#include <algorithm>

using namespace Karnelio;

class TstStartProzess : public Testfall {
    Q_OBJECT

    void richteEin(QProcess& p) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KARNELIO_ORDNER"), umgebung->programmordner());
        env.insert(QStringLiteral("KARNELIO_WINDIR"), umgebung->windowsordner());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void zweiterStartEndetErsterLaeuftWeiter()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
        QProcess erster;
        richteEin(erster);
        erster.start(QStringLiteral(KARNELIO_PROGRAMM), {});
        QVERIFY(erster.waitForStarted());
        // Die erste Instanz hört zu, sobald ihre Sperrdatei und ihr Socket da sind.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(InstanzWache::Sperrdatei())
                                     && QFileInfo::exists(InstanzWache::Socketname()),
                                 60000);

        // Keine Speicherabbilder (Kennwörter und Schlüssel im Speicher): weich und hart 0.
        QFile grenzen(QStringLiteral("/proc/%1/limits").arg(erster.processId()));
        QVERIFY(grenzen.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = grenzen.readAll().split('\n');
        const auto kern = std::find_if(zeilen.cbegin(), zeilen.cend(),
                                       [](const QByteArray& z) { return z.startsWith("Max core file size"); });
        QVERIFY(kern != zeilen.cend());
        QCOMPARE(kern->mid(26).simplified(), QByteArray("0 0 bytes"));

        QProcess zweiter;
        richteEin(zweiter);
        zweiter.start(QStringLiteral(KARNELIO_PROGRAMM), {});
        QVERIFY(zweiter.waitForFinished(60000));
        QCOMPARE(zweiter.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zweiter.exitCode(), 0);
        QCOMPARE(erster.state(), QProcess::Running);

        erster.terminate();   // wie ein Abmelden: sichert und endet
        QVERIFY(erster.waitForFinished(60000));
        QVERIFY(!QFileInfo::exists(InstanzWache::Sperrdatei()));
    }
};

QTEST_GUILESS_MAIN(TstStartProzess)
#include "tst_start_prozess.moc"

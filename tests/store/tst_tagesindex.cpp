// Der Tagesindex: Durchsicht der Jahresordner, Sortierung, Stelle eines Tages, Ungültigwerden,
// Kapazitätsgrenze.
#include "basis/Ini.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QtTest/QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace Karnelio;

class TstTagesindex : public Testfall {
    Q_OBJECT

    QList<qint32> schluessel() const { return QList<qint32>(tagesindex().tage().begin(), tagesindex().tage().end()); }

private slots:
    void init()
    {
        beginne();
        sitzung().tagebuch.name = QStringLiteral("Txt");
    }
    void cleanup() { beende(); }

    void karnelioOhneTageIstLeer()
    {
        QDir(umgebung->programmordner()).mkpath(QStringLiteral("1997"));
        ErstelleTagesliste(true);
        QCOMPARE(tagesindex().TageAnzahl(), 0);
        QCOMPARE(tagesindex().Stelle(QDate(1997, 1, 5)), 1);
        QCOMPARE(tagesindex().stand(), 2);
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("SWTageN")), QStringLiteral("0"));
    }

    void durchsichtFindetNurTagesdateienDesKarnelios()
    {
        for (const char* datei : {"1997/19970105.TXT", "1997/19970103.txt", "1996/19961231.TXT",
                                  "1997/19970104.ABC",    // anderes Karnelio
                                  "1997/abcdefgh.TXT",    // kein Tagesschlüssel
                                  "1997/1997010a.TXT",    // Ziffern unvollständig
                                  "1997/19970107.TXT.bak",
                                  "1499/14991231.TXT",    // Jahre außerhalb 1500..2200
                                  "2201/22010101.TXT",
                                  "19970106.TXT"})        // nicht im Jahresordner
            umgebung->schreibeDatei(QString::fromLatin1(datei), "x");

        ErstelleTagesliste(false);
        QCOMPARE(tagesindex().stand(), 1);
        QCOMPARE(tagesindex().TageAnzahl(), 3);
        // unsortiert nach Jahren geordnet: 1996 vor 1997
        QCOMPARE(tagesindex().schluessel(1), 19961231);
        QCOMPARE(LeseIni(QString(), QString(), QStringLiteral("SWTageN")), QStringLiteral("3"));

        ErstelleTagesliste(true);
        QCOMPARE(tagesindex().stand(), 2);
        QCOMPARE(schluessel(), (QList<qint32>{19961231, 19970103, 19970105}));
        QCOMPARE(tagesindex().Stelle(QDate(1997, 1, 5)), 3);
        QCOMPARE(tagesindex().Stelle(QDate(1997, 1, 4)), 1);   // ohne Eintrag
    }

    void schreibenUndKarneliowechselMachenDenIndexUngueltig()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "x");
        ErstelleTagesliste(true);
        QCOMPARE(tagesindex().TageAnzahl(), 1);

        QVERIFY(SchreibeTag(QStringLiteral("19970102.TXT"), QStringLiteral("neu")).ok);
        QCOMPARE(tagesindex().stand(), 0);
        ErstelleTagesliste(true);
        QCOMPARE(schluessel(), (QList<qint32>{19970102, 19970105}));
        QCOMPARE(tagesindex().Stelle(QDate(1997, 1, 2)), 1);

        // Ein anderes Karnelio wird neu durchsucht, auch wenn niemand den Stand zurücksetzt.
        sitzung().tagebuch.name = QStringLiteral("Abc");
        ErstelleTagesliste(true);
        QCOMPARE(tagesindex().TageAnzahl(), 0);
    }

    void mehrAlsDreissigtausendTageMeldetUndHoertAuf()
    {
        // 30000 Tage ab 1700 (je Jahr ein Ordner), dann noch einer im Jahr 2100.
        const QDate start(1700, 1, 1);
        int jahr = 0;
        QByteArray ordner;
        umgebung->schreibeDatei(QStringLiteral("2100/21000101.TXT"), "x");
        for (int i = 0; i < Tagesindex::Kapazitaet; ++i) {
            const QDate d = start.addDays(i);
            if (d.year() != jahr) {
                jahr = d.year();
                ordner = QFile::encodeName(umgebung->pfad(QString::number(jahr)));
                QDir().mkpath(QString::fromUtf8(ordner));
            }
            const QByteArray pfad = ordner + '/' + Tagesname(d).toLatin1() + ".TXT";
            const int fd = ::open(pfad.constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        ErstelleTagesliste(true);
        QCOMPARE(tagesindex().TageAnzahl(), Tagesindex::Kapazitaet);
        QVERIFY(tagesindex().voll());
        QCOMPARE(tagesindex().schluessel(Tagesindex::Kapazitaet),
                 Tagesschluessel(start.addDays(Tagesindex::Kapazitaet - 1)));
        QVERIFY(!tagesindex().tage().contains(21000101));
        const auto& aufrufe = umgebung->dialoge().aufrufe();
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(aufrufe.first().text,
                 QStringLiteral("Das Karnelio ist in der derzeitigen Version für 30000 Termine "
                                "ausgelegt. Sie haben bereits diese Grenze erreicht. Einige "
                                "Funktionen werden nicht alle Tage berücksichtigen können, Daten "
                                "werden Ihnen aber nicht verloren gehen!"));
        QCOMPARE(aufrufe.first().symbol, Symbol::Information);
        QCOMPARE(umgebung->dialoge().toene(), QList<Piepton>{Piepton::Ausruf});

        // Ein zweiter Gebrauch ohne Änderung meldet nichts mehr.
        ErstelleTagesliste(true);
        QCOMPARE(aufrufe.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstTagesindex)
#include "tst_tagesindex.moc"

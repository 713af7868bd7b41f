// Feiertage aus "Feiertag.Ini": eigene Dateien und die mitgelieferte.
#include "basis/Ordner.h"
#include "calendar/Feiertag.h"
#include "testhilfe/Testfall.h"

#include <QFile>
#include <QtTest/QTest>

using namespace Karnelio;

class TstFeiertag : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void eigeneDatei_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("feiertag");
        QTest::newRow("jedes Jahr") << "01.01.1997" << "Neujahr";
        QTest::newRow("jedes Jahr, anderes Jahr") << "01.01.2150" << "Neujahr";
        QTest::newRow("Jahreseintrag geht vor") << "24.12.1997" << "Heiligabend (Sonntag)";
        QTest::newRow("sonst der Eintrag ohne Jahr") << "24.12.1998" << "Heiligabend";
        QTest::newRow("Blanks um den Wert") << "01.05.1997" << "Tag der Arbeit";
        QTest::newRow("Wert aus Blanks zählt nicht") << "06.06.1997" << "";
        QTest::newRow("Jahreseintrag aus Blanks verdeckt nichts") << "03.10.1997" << "Einheit";
        QTest::newRow("kein Eintrag") << "02.01.1997" << "";
        QTest::newRow("getipptes Kurzdatum") << "1.1.97" << "Neujahr";
        QTest::newRow("robust: ungültiges Datum") << "31.02.1997" << "";
    }
    void eigeneDatei()
    {
        QFETCH(QString, datum);
        QFETCH(QString, feiertag);
        // Von Windows herübergekommen: anders geschrieben, mit Anmerkung und Blanks.
        umgebung->schreibeDatei(QStringLiteral("FEIERTAG.INI"),
                                "; eigene Liste\r\n[feiertage]\r\n01.01=Neujahr\r\n"
                                "24.12=Heiligabend\r\n24.12.1997=Heiligabend (Sonntag)\r\n"
                                "01.05 =  Tag der Arbeit  \r\n03.10.1997=   \r\n"
                                "03.10=Einheit\r\n06.06=   \r\n");
        QCOMPARE(Feiertag(datum), feiertag);
    }

    void ohneDateiKeinFeiertag()
    {
        QCOMPARE(Feiertag(QDate(1997, 1, 1)), QString());
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
    }

    void mitgelieferteDatei_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("feiertag");
        QTest::newRow("Neujahr") << QDate(1950, 1, 1) << "Neujahr";
        QTest::newRow("Karfreitag 2024") << QDate(2024, 3, 29) << "Karfreitag";
        QTest::newRow("Ostersonntag 2024") << QDate(2024, 3, 31) << "Ostersonntag";
        QTest::newRow("Ostermontag 2024") << QDate(2024, 4, 1) << "Ostermontag";
        QTest::newRow("Himmelfahrt 2024") << QDate(2024, 5, 9) << "Christi Himmelfahrt";
        QTest::newRow("Pfingstsonntag 2024") << QDate(2024, 5, 19) << "Pfingstsonntag";
        QTest::newRow("Pfingstmontag 2024") << QDate(2024, 5, 20) << "Pfingstmontag";
        QTest::newRow("Fronleichnam 2024") << QDate(2024, 5, 30) << "Fronleichnam";
        QTest::newRow("Buß- und Bettag 2024") << QDate(2024, 11, 20) << "Buß- und Bettag";
        QTest::newRow("Buß- und Bettag 1900") << QDate(1900, 11, 21) << "Buß- und Bettag";
        QTest::newRow("1. Advent 2024") << QDate(2024, 12, 1) << "1. Advent";
        QTest::newRow("4. Advent 2024") << QDate(2024, 12, 22) << "4. Advent";
        QTest::newRow("4. Advent am Heiligabend") << QDate(2023, 12, 24) << "Heiligabend / 4. Advent";
        QTest::newRow("Himmelfahrt am 1. Mai") << QDate(2008, 5, 1) << "Tag der Arbeit / Christi Himmelfahrt";
        QTest::newRow("1. Mai sonst") << QDate(2009, 5, 1) << "Tag der Arbeit";
        QTest::newRow("Einheit 1989 noch nicht") << QDate(1989, 10, 3) << "";
        QTest::newRow("Einheit 1990") << QDate(1990, 10, 3) << "Tag der Deutschen Einheit";
        QTest::newRow("Einheit 2100") << QDate(2100, 10, 3) << "Tag der Deutschen Einheit";
        QTest::newRow("2. Weihnachtsfeiertag") << QDate(2100, 12, 26) << "2. Weihnachtsfeiertag";
        QTest::newRow("gewöhnlicher Tag") << QDate(2024, 3, 30) << "";
        // Ostern in Jahren, in denen die einfachen Formeln danebenliegen.
        QTest::newRow("Ostern 1900") << QDate(1900, 4, 15) << "Ostersonntag";
        QTest::newRow("Ostern 1913 (früh)") << QDate(1913, 3, 23) << "Ostersonntag";
        QTest::newRow("Ostern 1943 (spät)") << QDate(1943, 4, 25) << "Ostersonntag";
        QTest::newRow("Ostern 1954") << QDate(1954, 4, 18) << "Ostersonntag";
        QTest::newRow("Ostern 1981") << QDate(1981, 4, 19) << "Ostersonntag";
        QTest::newRow("Ostern 2049") << QDate(2049, 4, 18) << "Ostersonntag";
        QTest::newRow("Ostern 2076") << QDate(2076, 4, 19) << "Ostersonntag";
        QTest::newRow("Ostern 2100") << QDate(2100, 3, 28) << "Ostersonntag";
    }
    void mitgelieferteDatei()
    {
        QFETCH(QDate, datum);
        QFETCH(QString, feiertag);
        QVERIFY(SichereOrdner());
        QCOMPARE(Feiertag(datum), feiertag);
    }

    // Jedes Jahr der Liste hat genau ein Ostern und die Feste, die daran hängen.
    void jedesJahrHatSeineBeweglichenFeste()
    {
        QVERIFY(SichereOrdner());
        // Eine Stunde alt, wie eine Datei im Gebrauch: dann bleibt sie gelesen im Speicher.
        QFile datei(umgebung->pfad(QStringLiteral("Feiertag.Ini")));
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QVERIFY(datei.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
        datei.close();
        for (int jahr = 1900; jahr <= 2100; ++jahr) {
            QDate ostern;
            for (QDate d(jahr, 3, 22); d <= QDate(jahr, 4, 25); d = d.addDays(1))
                if (Feiertag(d) == QLatin1String("Ostersonntag")) {
                    QVERIFY2(!ostern.isValid(), qPrintable(QString::number(jahr)));
                    ostern = d;
                }
            QVERIFY2(ostern.isValid() && ostern.dayOfWeek() == Qt::Sunday,
                     qPrintable(QString::number(jahr)));
            QCOMPARE(Feiertag(ostern.addDays(-2)), QStringLiteral("Karfreitag"));
            QVERIFY(Feiertag(ostern.addDays(39)).endsWith(QStringLiteral("Christi Himmelfahrt")));
            QCOMPARE(Feiertag(ostern.addDays(50)), QStringLiteral("Pfingstmontag"));
            QCOMPARE(Feiertag(ostern.addDays(60)), QStringLiteral("Fronleichnam"));
        }
    }
};

QTEST_GUILESS_MAIN(TstFeiertag)
#include "tst_feiertag.moc"

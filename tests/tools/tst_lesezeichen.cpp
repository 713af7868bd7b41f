// Lesezeichen: Einträge, Ordnung mit einem Eintrag je Datum, Datei (auch geschützt) und das
// Neuschlüsseln nach einem Kennwortwechsel.
#include "basis/Ordner.h"
#include "store/Schutz.h"
#include "tools/Lesezeichen.h"
#include "testhilfe/Testfall.h"

#include <QFile>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {

const QString Name = QStringLiteral("Txt");
const QString Datei = QStringLiteral("Lesezeic.Txt");
const QString Geburtstag = QStringLiteral("05.01.1997 Geburtstag");
const QString Umzug = QStringLiteral("03.02.1997 Umzug");

QByteArray Schluessel(const QString& kennwort)
{
    return Kennwortschluessel(kennwort, Name);
}

// Speichert eine Liste wie der Dialog nach dem Öffnen einer fehlenden Datei.
Schreibergebnis Speichere(const QStringList& liste, const QByteArray& schluessel = {})
{
    Lesezeichenstand stand = LeseLesezeichen(Datenordner(), Name, schluessel);
    stand.liste = liste;
    return SpeichereLesezeichen(stand, schluessel);
}

} // namespace

class TstLesezeichen : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(); }

    void ordnung_data()
    {
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<bool>("abc");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("nach Datum: jüngstes zuerst") << QStringList{Geburtstag, Umzug} << false
                                                     << QStringList{Umzug, Geburtstag};
        QTest::newRow("alphabetisch") << QStringList{Umzug, Geburtstag} << true << QStringList{Geburtstag, Umzug};
        QTest::newRow("klein nach groß, Umlaut nach z")
            << QStringList{QStringLiteral("01.01.1997 apfel"), QStringLiteral("02.01.1997 Übung"),
                           QStringLiteral("03.01.1997 Zebra"), QStringLiteral("04.01.1997 Birne")}
            << true
            << QStringList{QStringLiteral("04.01.1997 Birne"), QStringLiteral("03.01.1997 Zebra"),
                           QStringLiteral("01.01.1997 apfel"), QStringLiteral("02.01.1997 Übung")};
        // Nach Datum gewinnt der zuletzt stehende, alphabetisch ebenso, auch wenn die beiden
        // keine Nachbarn sind.
        const QStringList drei{QStringLiteral("05.01.1997 Zebra"), Umzug, QStringLiteral("05.01.1997 Apfel")};
        QTest::newRow("ein Eintrag je Datum, nach Datum")
            << drei << false << QStringList{Umzug, QStringLiteral("05.01.1997 Apfel")};
        QTest::newRow("ein Eintrag je Datum, alphabetisch")
            << drei << true << QStringList{QStringLiteral("05.01.1997 Apfel"), Umzug};
    }
    void ordnung()
    {
        QFETCH(QStringList, liste);
        QFETCH(bool, abc);
        QFETCH(QStringList, erwartet);
        SortiereLesezeichen(liste, abc);
        QCOMPARE(liste, erwartet);
    }

    // "Erstelle&n" und "Änd&ern": der neue oder geänderte Eintrag ersetzt den seines Datums, in
    // beiden Ordnungen, und ist danach gewählt.
    void setzen_data()
    {
        QTest::addColumn<bool>("abc");
        QTest::addColumn<int>("stelle");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Neu nach Datum") << false << -1 << QStringLiteral("05.01.1997 Neu")
                                        << QStringList{Umzug, QStringLiteral("05.01.1997 Neu")};
        QTest::newRow("Apfel alphabetisch") << true << -1 << QStringLiteral("05.01.1997 Apfel")
                                            << QStringList{QStringLiteral("05.01.1997 Apfel"), Umzug};
        QTest::newRow("Zebra alphabetisch") << true << -1 << QStringLiteral("05.01.1997 Zebra")
                                            << QStringList{Umzug, QStringLiteral("05.01.1997 Zebra")};
        // Umzug (Stelle 1 der Ausgangsliste) wird auf das Datum des Geburtstags geändert.
        QTest::newRow("Ändern auf ein belegtes Datum, nach Datum")
            << false << 1 << QStringLiteral("05.01.1997 Umzug verschoben")
            << QStringList{QStringLiteral("05.01.1997 Umzug verschoben")};
        QTest::newRow("Ändern auf ein belegtes Datum, alphabetisch")
            << true << 1 << QStringLiteral("05.01.1997 Aaa") << QStringList{QStringLiteral("05.01.1997 Aaa")};
    }
    void setzen()
    {
        QFETCH(bool, abc);
        QFETCH(int, stelle);
        QFETCH(QString, eintrag);
        QFETCH(QStringList, erwartet);
        QStringList liste{Geburtstag, Umzug};
        SortiereLesezeichen(liste, abc);
        if (stelle >= 0)
            stelle = int(liste.indexOf(Umzug));
        const int gewaehlt = SetzeLesezeichen(liste, eintrag, stelle, abc);
        QCOMPARE(liste, erwartet);
        QCOMPARE(liste.value(gewaehlt), eintrag);
    }

    void entfernen()
    {
        QStringList liste{QStringLiteral("01.01.1997 a"), QStringLiteral("02.01.1997 b"), QStringLiteral("03.01.1997 c")};
        QCOMPARE(EntferneLesezeichen(liste, 1), 1);
        QCOMPARE(EntferneLesezeichen(liste, 1), 0);   // das letzte: danach das neue letzte
        QCOMPARE(EntferneLesezeichen(liste, 0), -1);
        QVERIFY(liste.isEmpty());
    }

    void eingaben_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("notiz");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("5.1.97") << QStringLiteral("5.1.97") << QStringLiteral("  Geburtstag ") << Geburtstag << QString();
        QTest::newRow("Zeilenumbrüche und Steuerzeichen")
            << QStringLiteral("05.01.1997") << QStringLiteral("Ge\r\nburts\ttag\n03.02.1997 falsch\x01")
            << QStringLiteral("05.01.1997 Ge burts tag 03.02.1997 falsch") << QString();
        QTest::newRow("Absatztrenner") << QStringLiteral("05.01.1997") << QStringLiteral("a") + QChar(0x2029) + QStringLiteral("b")
                                       << QStringLiteral("05.01.1997 a b") << QString();
        QTest::newRow("vor 1500") << QStringLiteral("31.12.1499") << QStringLiteral("x") << QString()
                                  << QStringLiteral("31.12.1499 ist kein gültiges Datum.");
        QTest::newRow("nach 2200") << QStringLiteral("1.1.2201") << QStringLiteral("x") << QString()
                                   << QStringLiteral("1.1.2201 ist kein gültiges Datum.");
        QTest::newRow("kein Datum") << QStringLiteral("30.2.1997") << QStringLiteral("x") << QString()
                                    << QStringLiteral("30.2.1997 ist kein gültiges Datum.");
        QTest::newRow("leere Notiz") << QStringLiteral("5.1.97") << QStringLiteral(" \r\n ") << QString()
                                     << QStringLiteral("Sie haben noch keinen Hinweistext eingegeben.");
        QTest::newRow("lange Notiz gekürzt") << QStringLiteral("5.1.97") << QString(300, QLatin1Char('x'))
                                             << QStringLiteral("05.01.1997 ") + QString(255, QLatin1Char('x')) << QString();
    }
    void eingaben()
    {
        QFETCH(QString, datum);
        QFETCH(QString, notiz);
        QFETCH(QString, eintrag);
        QFETCH(QString, meldung);
        const NeuesLesezeichen n = BaueLesezeichen(datum, notiz);
        QCOMPARE(n.eintrag, eintrag);
        QCOMPARE(n.meldung, meldung);
        QCOMPARE(n.ok(), meldung.isEmpty());
    }

    void langeNotizAbgewiesen()
    {
        const NeuesLesezeichen n = BaueLesezeichen(QStringLiteral("5.1.97"), QString(256, QLatin1Char('x')), false);
        QVERIFY(!n.ok());
        QVERIFY(n.meldung.contains(QStringLiteral("255")));
        QVERIFY(BaueLesezeichen(QStringLiteral("5.1.97"), QString(255, QLatin1Char('x')), false).ok());
    }

    void vorschlag()
    {
        QCOMPARE(NotizVorschlag(QStringLiteral("  Heute\r\n\r\nSchnee   im\tGarten ")),
                 QStringLiteral("Heute Schnee im Garten"));
        QCOMPARE(NotizVorschlag(QString(300, QLatin1Char('y'))).size(), LaengsteNotiz);
    }

    // Lesen: nur Zeilen mit Datum und Notiz, LF allein oder gar kein Zeilenende, Leerzeichen
    // bereinigt, Datum in der einen Form.
    void lesen()
    {
        umgebung->schreibeDatei(Datei, "05.01.1997  Geburtstag   bei Oma\r\nMüll\r\n03.02.1997 Umzug\n"
                                       "04.02.1997\r\n  06.02.1997 Fest\r\n1997-02-07 Iso\r\n31.02.1997 falsch\r\n"
                                       "08.02.1997 ohne Ende");
        const Lesezeichenstand s = LeseLesezeichen(Datenordner(), Name, {});
        QVERIFY(s.offen());
        QCOMPARE(s.liste, (QStringList{QStringLiteral("05.01.1997 Geburtstag bei Oma"), Umzug,
                                       QStringLiteral("06.02.1997 Fest"), QStringLiteral("07.02.1997 Iso"),
                                       QStringLiteral("08.02.1997 ohne Ende")}));
        QVERIFY(!s.geschuetzt);
    }

    void ungeschuetztSpeichern()
    {
        QVERIFY(Speichere({Umzug, Geburtstag}).ok);
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("03.02.1997 Umzug\r\n05.01.1997 Geburtstag\r\n"));
        QVERIFY(Speichere({}).ok);
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray());
        QVERIFY(umgebung->gibtEs(Datei));
    }

    // Windows-1252, wo es reicht; sonst die verlustfreie Form, und beides kommt unverändert zurück.
    void zeichensatz_data()
    {
        QTest::addColumn<QString>("notiz");
        QTest::addColumn<QByteArray>("datei");
        QTest::newRow("Windows-1252") << QStringLiteral("Grüße für 5 €")
                                      << QByteArray("05.01.1997 Gr\xFC\xDF" "e f\xFCr 5 \x80\r\n");
        QTest::newRow("verlustfrei") << QStringLiteral("Grüße ✓")
                                     << QByteArray("\xEF\xBB\xBF" "05.01.1997 Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x93\r\n");
    }
    void zeichensatz()
    {
        QFETCH(QString, notiz);
        QFETCH(QByteArray, datei);
        const QString eintrag = QStringLiteral("05.01.1997 ") + notiz;
        QVERIFY(Speichere({eintrag}).ok);
        QCOMPARE(umgebung->leseDatei(Datei), datei);
        QCOMPARE(LeseLesezeichen(Datenordner(), Name, {}).liste, QStringList{eintrag});
    }

    // Eine von Windows kopierte Datei wird gelesen und ersetzt, keine zweite angelegt.
    void dateinameOhneGross()
    {
        umgebung->schreibeDatei(QStringLiteral("LESEZEIC.TXT"), "05.01.1997 Geburtstag\r\n");
        Lesezeichenstand s = LeseLesezeichen(Datenordner(), Name, {});
        QCOMPARE(s.liste, QStringList{Geburtstag});
        s.liste << Umzug;
        QVERIFY(SpeichereLesezeichen(s, {}).ok);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("LESEZEIC.TXT")), QByteArray("05.01.1997 Geburtstag\r\n03.02.1997 Umzug\r\n"));
        QVERIFY(!umgebung->gibtEs(Datei));
    }

    void geschuetzt()
    {
        const QString kennwort = QStringLiteral("Geheim123");
        const QByteArray k = Schluessel(kennwort);
        const QStringList liste{Umzug, Geburtstag};
        QVERIFY(Speichere(liste).ok);
        const QByteArray klar = umgebung->leseDatei(Datei);
        // Eine ungeschützte Datei liest sich mit jedem Schlüssel.
        QCOMPARE(LeseLesezeichen(Datenordner(), Name, k).liste, liste);
        QVERIFY(Speichere(liste, k).ok);
        const QByteArray eins = umgebung->leseDatei(Datei);
        QVERIFY(Speichere(liste, k).ok);
        const QByteArray zwei = umgebung->leseDatei(Datei);

        QVERIFY(eins.startsWith("..Karnelio verschl\xFCsselt "));
        QCOMPARE(eins.size(), klar.size() + 40);
        QCOMPARE(zwei.size(), eins.size());
        for (const QByteArray& geheim : {QByteArray("Umzug"), QByteArray("Geburtstag"), QByteArray("1997"),
                                         kennwort.toLatin1()})
            QVERIFY2(!eins.contains(geheim), geheim.constData());
        // Frische Zufallsbytes je Speichern: nach der Kopfzeile kein gemeinsamer Schlüsselstrom.
        QCOMPARE(eins.left(25), zwei.left(25));
        int gleich = 0;
        for (qsizetype i = 40; i < eins.size(); ++i)
            gleich += eins.at(i) == zwei.at(i);
        QVERIFY2(gleich < (eins.size() - 40) / 4, "zwei Speicherungen teilen den Schlüsselstrom");
        QVERIFY(eins.mid(25, 15) != zwei.mid(25, 15));

        const Lesezeichenstand s = LeseLesezeichen(Datenordner(), Name, k);
        QVERIFY(s.offen());
        QVERIFY(s.geschuetzt);
        QCOMPARE(s.liste, liste);

        // Geschützt leer: nur Kopfzeile und Feld.
        QVERIFY(Speichere({}, k).ok);
        QCOMPARE(umgebung->leseDatei(Datei).size(), 40);
    }

    // Ein fremdes Kennwort öffnet die Liste nicht, und sie wird nie geschrieben.
    void fremdesKennwort_data()
    {
        QTest::addColumn<QString>("lesekennwort");
        QTest::newRow("anderes Kennwort") << QStringLiteral("Anderes99");
        QTest::newRow("kein Kennwort") << QString();
    }
    void fremdesKennwort()
    {
        QFETCH(QString, lesekennwort);
        QVERIFY(Speichere({Geburtstag}, Schluessel(QStringLiteral("Geheim123"))).ok);
        const QByteArray vorher = umgebung->leseDatei(Datei);
        Lesezeichenstand s = LeseLesezeichen(Datenordner(), Name, Schluessel(lesekennwort));
        QCOMPARE(s.status, Lesezeichenstatus::Gesperrt);
        QVERIFY(s.liste.isEmpty());
        QVERIFY(s.meldung.contains(QStringLiteral("anderen Kennwort")));
        s.liste << Umzug;
        for (const QByteArray& schreiben : {QByteArray(), Schluessel(QStringLiteral("Anderes99"))}) {
            const Schreibergebnis e = SpeichereLesezeichen(s, schreiben);
            QVERIFY(!e.ok);
            QCOMPARE(e.fehler, 70);
        }
        QCOMPARE(umgebung->leseDatei(Datei), vorher);
    }

    // Hat ein anderer die Datei inzwischen mit einem anderen Kennwort geschützt, bleibt sie.
    void inzwischenAnderesKennwort()
    {
        Lesezeichenstand s = LeseLesezeichen(Datenordner(), Name, {});
        QVERIFY(Speichere({Geburtstag}, Schluessel(QStringLiteral("Anderes99"))).ok);
        const QByteArray vorher = umgebung->leseDatei(Datei);
        s.liste << Umzug;
        QVERIFY(!SpeichereLesezeichen(s, {}).ok);
        QVERIFY(!SpeichereLesezeichen(s, Schluessel(QStringLiteral("Geheim123"))).ok);
        QCOMPARE(umgebung->leseDatei(Datei), vorher);
        QVERIFY(SpeichereLesezeichen(s, Schluessel(QStringLiteral("Anderes99"))).ok);
    }

    void dateifehler_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("ordner");
        QTest::newRow("geschützt, aber zu kurz") << QByteArray("..Karnelio verschl\xFCsselt 1234") << false;
        QTest::newRow("ein Ordner") << QByteArray() << true;
    }
    void dateifehler()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, ordner);
        if (ordner)
            QVERIFY(QDir().mkpath(umgebung->pfad(Datei)));
        else
            umgebung->schreibeDatei(Datei, inhalt);
        Lesezeichenstand s = LeseLesezeichen(Datenordner(), Name, Schluessel(QStringLiteral("Geheim123")));
        QCOMPARE(s.status, Lesezeichenstatus::Fehler);
        QVERIFY(!s.meldung.isEmpty());
        s.liste << Umzug;
        QVERIFY(!SpeichereLesezeichen(s, {}).ok);
        QCOMPARE(umgebung->leseDatei(Datei), inhalt);
        QCOMPARE(QFileInfo(umgebung->pfad(Datei)).isDir(), ordner);
    }

    // Ein misslungenes Schreiben kommt als Wert mit Fehlernummer zurück; die Datei bleibt.
    void schreibgeschuetzt()
    {
        umgebung->schreibeDatei(Datei, "05.01.1997 Geburtstag\r\n");
        QVERIFY(QFile::setPermissions(umgebung->pfad(Datei), QFileDevice::ReadOwner));
        const Schreibergebnis e = Speichere({Umzug});
        QVERIFY(!e.ok);
        QCOMPARE(e.fehler, 70);
        QVERIFY(e.meldung.startsWith(QStringLiteral("Die Lesezeichen wurden nicht gespeichert.")));
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("05.01.1997 Geburtstag\r\n"));
    }

    void umschluesseln()
    {
        const QByteArray alt = Schluessel(QStringLiteral("Geheim123"));
        const QByteArray neu = Schluessel(QStringLiteral("Neues4567"));
        // Ohne Datei: nichts zu tun, keine Datei entsteht.
        QVERIFY(SchluesseleLesezeichenUm(Datenordner(), Name, {}, neu).ok);
        QVERIFY(!umgebung->gibtEs(Datei));

        QVERIFY(Speichere({Geburtstag, Umzug}).ok);
        const QByteArray klar = umgebung->leseDatei(Datei);
        QVERIFY(SchluesseleLesezeichenUm(Datenordner(), Name, {}, alt).ok);
        QCOMPARE(umgebung->leseDatei(Datei).size(), klar.size() + 40);
        QCOMPARE(LeseLesezeichen(Datenordner(), Name, alt).liste, (QStringList{Geburtstag, Umzug}));

        QVERIFY(SchluesseleLesezeichenUm(Datenordner(), Name, alt, neu).ok);
        QCOMPARE(LeseLesezeichen(Datenordner(), Name, alt).status, Lesezeichenstatus::Gesperrt);
        QCOMPARE(LeseLesezeichen(Datenordner(), Name, neu).liste, (QStringList{Geburtstag, Umzug}));

        // Unter einem dritten Kennwort: unverändert, mit Meldung.
        const QByteArray vorher = umgebung->leseDatei(Datei);
        const Schreibergebnis e = SchluesseleLesezeichenUm(Datenordner(), Name, alt, Schluessel(QStringLiteral("Drittes89")));
        QVERIFY(!e.ok);
        QVERIFY(e.meldung.contains(QStringLiteral("anderen Kennwort")));
        QCOMPARE(umgebung->leseDatei(Datei), vorher);

        QVERIFY(SchluesseleLesezeichenUm(Datenordner(), Name, neu, {}).ok);
        QCOMPARE(umgebung->leseDatei(Datei), klar);
    }
};

QTEST_GUILESS_MAIN(TstLesezeichen)
#include "tst_lesezeichen.moc"

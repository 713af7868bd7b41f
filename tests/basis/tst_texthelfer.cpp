// Texthelfer und die Windows-1252-Umsetzung.
#include "basis/Ansi.h"
#include "basis/Texthelfer.h"
#include "testhilfe/Testfall.h"

#include <QDir>
#include <QStringDecoder>
#include <QtTest/QTest>

using namespace Karnelio;

class TstTexthelfer : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup()
    {
        SetzeStrgAbfrage(nullptr);
        beende();
    }

    void qinstr2_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<int>("stelle");
        QTest::newRow("am Anfang") << 1 << "Heute" << "He" << 1;
        QTest::newRow("ab Start") << 2 << "abcabc" << "abc" << 4;
        QTest::newRow("Start auf dem Treffer") << 4 << "abcabc" << "abc" << 4;
        QTest::newRow("Start hinter dem Ende") << 7 << "abcabc" << "c" << 0;
        QTest::newRow("Start weit hinter dem Ende") << 100 << "abc" << "a" << 0;
        QTest::newRow("Start 0 gilt als 1") << 0 << "abc" << "a" << 1;
        QTest::newRow("leerer Text") << 1 << "" << "a" << 0;
        QTest::newRow("leeres Muster") << 1 << "abc" << "" << 0;
        QTest::newRow("Groß/klein zählt") << 1 << "ABC abc" << "abc" << 5;
        QTest::newRow("Fragezeichen: Sprungmarke") << 1 << "siehe {Txt} dort" << "{???}" << 7;
        QTest::newRow("Fragezeichen: zu kurz") << 1 << "siehe {Tx} dort" << "{???}" << 0;
        QTest::newRow("Muster länger als Text") << 1 << "ab" << "abc" << 0;
        QTest::newRow("Treffer am Ende") << 1 << "xyzabc" << "bc" << 5;
    }
    void qinstr2()
    {
        QFETCH(int, start);
        QFETCH(QString, text);
        QFETCH(QString, muster);
        QFETCH(int, stelle);
        QCOMPARE(QInstr2(start, text, muster), stelle);
        // Die Byte-Form verhält sich bei Windows-1252-Texten gleich.
        QCOMPARE(QInstr2(start, ZuAnsi(text), ZuAnsi(muster)), stelle);
    }

    void inCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("ohne Wagenrücklauf") << "eine Zeile" << "\r" << 0;
        QTest::newRow("drei Absätze") << "a\r\nb\r\nc" << "\r" << 2;
        QTest::newRow("leerer Text") << "" << "\r" << 0;
        QTest::newRow("leeres Muster") << "abc" << "" << 0;
        QTest::newRow("nicht überlappend") << "aaaa" << "aa" << 2;
    }
    void inCount()
    {
        QFETCH(QString, text);
        QFETCH(QString, muster);
        QFETCH(int, anzahl);
        QCOMPARE(InCount(text, muster), anzahl);
        QCOMPARE(InCount(ZuAnsi(text), ZuAnsi(muster)), anzahl);
    }

    void replaceCharUndRemCtrl()
    {
        QString t = QStringLiteral("a\tb\r\nc\x7f");
        RemCtrl(t, QStringLiteral(" "));
        QCOMPARE(t, QStringLiteral("a b  c "));
        QString leer;
        RemCtrl(leer, QStringLiteral(" "));
        QVERIFY(leer.isEmpty());

        QString r = QStringLiteral("ab ab a");
        ReplaceChar(r, QStringLiteral("ab"), QStringLiteral("xy"));
        QCOMPARE(r, QStringLiteral("xy xy a"));
        ReplaceChar(r, QStringLiteral("xy"), QStringLiteral("z"));   // ungleich lang: bleibt
        QCOMPARE(r, QStringLiteral("xy xy a"));
        ReplaceChar(leer, QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY(leer.isEmpty());
    }

    void fileSize()
    {
        umgebung->schreibeDatei(QStringLiteral("a.txt"), "12345");
        QCOMPARE(FileSize(umgebung->pfad(QStringLiteral("a.txt"))), qint64(5));
        QCOMPARE(FileSize(umgebung->pfad(QStringLiteral("fehlt.txt"))), qint64(0));
        QCOMPARE(FileSize(umgebung->programmordner()), qint64(0));
    }

    void ctrlKeyFragtDieAbfrage()
    {
        QVERIFY(!CtrlKey());
        SetzeStrgAbfrage([] { return true; });
        QVERIFY(CtrlKey());
    }

    void ansi_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");         // verlustfreie Form
        QTest::newRow("Anführungszeichen und Euro: je ein Byte") << QStringLiteral("€„“”") << QByteArray("\x80\x84\x93\x94");
        QTest::newRow("Umlaute") << QStringLiteral("äöüßÄ") << QByteArray("\xE4\xF6\xFC\xDF\xC4");
        QTest::newRow("unbelegte Stelle 0x81") << QStringLiteral("\u0081") << QByteArray("\x81");
        QTest::newRow("Omega: UTF-8 hinter BOM") << QStringLiteral("aΩ") << QByteArray("\xEF\xBB\xBF" "a\xCE\xA9");
        QTest::newRow("Emoji") << QStringLiteral("x😀") << QByteArray("\xEF\xBB\xBF" "x\xF0\x9F\x98\x80");
        QTest::newRow("beginnt wie die Kennung") << QStringLiteral("ï»¿a") << QByteArray("\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF" "a");
        QTest::newRow("leer") << QString() << QByteArray();
    }
    void ansi()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ZuAnsiVerlustfrei(text), bytes);
        QCOMPARE(AusAnsiVerlustfrei(bytes), text);
    }

    // Die 32 Stellen 0x80 bis 0x9F, in denen Windows-1252 von ISO-8859-1 abweicht, einzeln
    // gegen die veröffentlichte Tabelle (unbelegte Stellen bleiben das gleichnamige Steuerzeichen).
    void ansiSonderstellen_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("zeichen");
        static const char16_t tabelle[32] = {
            0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,   // € . ‚ ƒ „ … † ‡
            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,   // ˆ ‰ Š ‹ Œ . Ž .
            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // . ‘ ’ “ ” • – —
            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};  // ˜ ™ š › œ . ž Ÿ
        for (int i = 0; i < 32; ++i)
            QTest::addRow("0x%02X", 0x80 + i) << 0x80 + i << int(tabelle[i]);
    }
    void ansiSonderstellen()
    {
        QFETCH(int, byte);
        QFETCH(int, zeichen);
        const QString text = AusAnsi(QByteArray(1, char(byte)));
        QCOMPARE(text.size(), 1);
        QCOMPARE(int(text.at(0).unicode()), zeichen);
        QCOMPARE(ZuAnsi(text), QByteArray(1, char(byte)));
    }

    // Gegenprobe mit dem Windows-1252 der ICU, wo Qt damit gebaut ist.
    void ansiWieIcu()
    {
        QStringDecoder icu("windows-1252");
        if (!icu.isValid())
            QSKIP("Qt ohne ICU-Kodierungen: keine Gegenprobe möglich");
        for (int b = 0; b < 256; ++b) {
            if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
                continue;   // unbelegt: die ICU liefert dort ein Ersatzzeichen oder nichts
            const QByteArray byte(1, char(b));
            QCOMPARE(AusAnsi(byte), QString(icu.decode(byte)));
        }
    }

    void ansiJedesByteHinUndZurueck()
    {
        QByteArray alle;
        for (int b = 0; b < 256; ++b)
            alle.append(char(b));
        const QString text = AusAnsi(alle);
        QCOMPARE(text.size(), 256);
        QCOMPARE(ZuAnsi(text), alle);
        QCOMPARE(ZuAnsi(QStringLiteral("Ω😀a")), QByteArray("??a"));
    }
};

QTEST_GUILESS_MAIN(TstTexthelfer)
#include "tst_texthelfer.moc"

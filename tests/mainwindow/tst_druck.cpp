// Der Druckdialog und das Drucken aus den Fenstern: Bereich in eine PDF-Datei, Ausgabe in eine
// Datei (Kennwortschutz, verlustfreie Form, gleich der von karnelio-cli export), Strg+P im
// Hauptfenster, Markierung und Stichwortliste.
#include "basis/Ansi.h"
#include "basis/Einstellung.h"
#include "cli/Befehle.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "mainwindow/DruckFenster.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "mainwindow/StatistFenster.h"
#include "mainwindow/Stichworte.h"
#include "output/Ausgabe.h"
#include "testhilfe/Kommandozeilenlauf.h"
#include "testhilfe/Pdf.h"
#include "testhilfe/SkriptDialoge.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QSlider>
#include <QtTest/QTest>

using namespace Karnelio;

class TstDruck : public Testfall {
    Q_OBJECT

    void legeTageAn()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Erster Tag.\r\nZweite Zeile.");
        umgebung->schreibeDatei(QStringLiteral("1997/19970106.TXT"), "Zweiter Tag.");
        umgebung->schreibeDatei(QStringLiteral("1997/19970108.TXT"), "Dritter Tag.");
    }
    // Druckt in eine PDF-Datei, auch wo ein Drucker eingerichtet ist.
    static void druckeInPdf(QWidget* fenster)
    {
        Druckerwahl::von(fenster).drucker().setOutputFormat(QPrinter::PdfFormat);
    }

private slots:
    void init()
    {
        beginne();
        sitzung().tagebuch.name = QStringLiteral("Txt");
    }
    void cleanup() { beende(Testfall::KeineUnerwarteteMeldung | Testfall::AlleAntwortenGebraucht); }

    // "&Drucken" mit "jeder Tag auf eine extra Seite": je Tag eine Seite mit seinem Kopf; die
    // Einstellungen stehen danach in MERIDAX.INI.
    void bereichDrucken()
    {
        legeTageAn();
        Druck d(QDate(1997, 1, 6), {}, nullptr);
        druckeInPdf(&d);
        QCOMPARE(d.windowTitle(), QStringLiteral("Karnelio drucken"));
        QCOMPARE(Teil<QLabel>(&d, QStringLiteral("BezDatumAb"))->text(), QStringLiteral("01.01.1997"));
        QCOMPARE(Teil<QLabel>(&d, QStringLiteral("BezDatumBis"))->text(), QStringLiteral("31.01.1997"));
        Teil<QCheckBox>(&d, QStringLiteral("ODruckenSeiteProTag"))->setChecked(true);
        Teil<QSlider>(&d, QStringLiteral("SliderRandLinks"))->setValue(20);
        QCOMPARE(Teil<QLabel>(&d, QStringLiteral("BezRandLinks"))->text(), QStringLiteral("20 mm linker Rand"));
        // Die Vorschau: mit extra Seite nur der erste Tag, der Rand als 3 Leerzeichen.
        QVERIFY(Teil<QPlainTextEdit>(&d, QStringLiteral("txtVorschau"))->toPlainText().startsWith(QStringLiteral("   01.01.1997, Mi")));
        const QString pdf = umgebung->pfad(QStringLiteral("druck.pdf"));
        umgebung->dialoge().antworteDatei(pdf);
        QTest::mouseClick(Teil<QPushButton>(&d, QStringLiteral("BefOk")), Qt::LeftButton);
        const QStringList seiten = Pdf::Seitentexte(pdf);
        QCOMPARE(Pdf::Seiten(pdf), 3);
        QVERIFY(seiten[0].startsWith(QStringLiteral("05.01.1997, So")));
        QVERIFY(seiten[1].startsWith(QStringLiteral("06.01.1997, Mo")));
        QVERIFY(seiten[2].startsWith(QStringLiteral("08.01.1997, Mi")));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(Einstellungen::DruckenSeiteProTag.text(), QStringLiteral("1"));
        QCOMPARE(Einstellungen::DruckenRandLinks.text(), QStringLiteral("20"));
        QVERIFY(Einstellungen::SchriftDruck.text().startsWith(QStringLiteral("Courier New;10;")));
    }

    // Nichts im Bereich: keine leere PDF-Datei, eine Meldung sagt es.
    void nichtsZuDrucken()
    {
        Druck d(QDate(1997, 1, 6), {}, nullptr);
        druckeInPdf(&d);
        const QString pdf = umgebung->pfad(QStringLiteral("leer.pdf"));
        umgebung->dialoge().antworteDatei(pdf);
        umgebung->dialoge().antworte(Antwort::Ok);
        QTest::mouseClick(Teil<QPushButton>(&d, QStringLiteral("BefOk")), Qt::LeftButton);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(umgebung->dialoge().aufrufe().last().text,
                 QStringLiteral("Es gibt nichts zu drucken; die Datei »leer.pdf« wurde nicht geschrieben."));
        QTest::mouseClick(Teil<QPushButton>(&d, QStringLiteral("BefAbbruch")), Qt::LeftButton);
    }

    // Ein Filter sperrt "auch Tage ohne Eintrag"; "Gewählter Tag" setzt beide Enden.
    void filterUndBereichsmenue()
    {
        Druck d(QDate(1997, 1, 6), {}, nullptr);
        auto* alle = Teil<QCheckBox>(&d, QStringLiteral("ODruckenAlleTage"));
        auto* filter = Teil<QComboBox>(&d, QStringLiteral("kombiSuche"));
        filter->setEditText(QStringLiteral("Rose"));
        QVERIFY(!alle->isEnabled());
        filter->setEditText(QString());
        QVERIFY(alle->isEnabled());
        d.findChild<QAction*>(QStringLiteral("mnuBereichTag"))->trigger();
        QCOMPARE(d.ab(), QDate(1997, 1, 6));
        QCOMPARE(d.bis(), QDate(1997, 1, 6));
        QTest::mouseClick(Teil<QPushButton>(&d, QStringLiteral("BefAbbruch")), Qt::LeftButton);
    }

    // "Ausgabe in Datei": Kennwortfrage bei Schutz (Abbrechen schreibt nichts), die Dateiwahl mit
    // zweitem Filter Markdown, verlustfreie Form, und dieselben Bytes wie karnelio-cli export.
    void ausgabeInDatei_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("geschuetzt");
        QTest::addColumn<bool>("weiter");
        QTest::addColumn<bool>("markdown");
        QTest::newRow("Windows-1252") << QStringLiteral("Grüße") << false << true << false;
        QTest::newRow("Omega: UTF-8 mit Kennung") << QStringLiteral("Ω-Messung") << false << true << false;
        QTest::newRow("Markdown") << QStringLiteral("Grüße") << false << true << true;
        QTest::newRow("geschützt, weiter") << QStringLiteral("Geheim") << true << true << false;
        QTest::newRow("geschützt, abgebrochen") << QStringLiteral("Geheim") << true << false << false;
    }
    void ausgabeInDatei()
    {
        QFETCH(QString, text);
        QFETCH(bool, geschuetzt);
        QFETCH(bool, weiter);
        QFETCH(bool, markdown);
        const QString kennwort = geschuetzt ? QStringLiteral("geheim1") : QString();
        sitzung().tagebuch.schreibkennwort = kennwort;
        sitzung().tagebuch.lesekennwort = kennwort;
        QVERIFY(SchreibeTag(Tagesdatei(QDate(1997, 1, 5), QStringLiteral("Txt")), text).ok);
        QVERIFY(SchreibeTag(Tagesdatei(QDate(1997, 1, 7), QStringLiteral("Txt")), QStringLiteral("Zweiter\r\nTag")).ok);
        const QString ziel = umgebung->pfad(markdown ? QStringLiteral("aus.md") : QStringLiteral("aus.kr"));

        Druck d(QDate(1997, 1, 6), {}, nullptr);
        if (geschuetzt)
            umgebung->dialoge().antworte(weiter ? Antwort::Ok : Antwort::Abbrechen);
        if (weiter)
            umgebung->dialoge().antworteDatei(Dateiwahl{ziel, markdown ? QStringLiteral("Markdown (*.md)")
                                                                       : QStringLiteral("Karnelios (*.kr)")});
        QTest::mouseClick(Teil<QPushButton>(&d, QStringLiteral("befAusgabe")), Qt::LeftButton);
        const QList<Aufruf>& aufrufe = umgebung->dialoge().aufrufe();
        if (geschuetzt) {
            QCOMPARE(aufrufe.first().titel, QStringLiteral("Karnelio, Kennwortschutz"));
            QCOMPARE(aufrufe.first().text, QStringLiteral("Die Ausgaben werden zur Weiterverarbeitung nicht verschlüsselt!\n\n"
                                                          "Wollen Sie trotzdem fortfahren?"));
            QCOMPARE(aufrufe.first().knoepfe, Knoepfe::OkAbbrechen);
        }
        if (!weiter) {
            QCOMPARE(aufrufe.size(), 1);
            QVERIFY(!QFile::exists(ziel));
            QTest::mouseClick(Teil<QPushButton>(&d, QStringLiteral("BefAbbruch")), Qt::LeftButton);
            return;
        }
        const Aufruf& dateifrage = aufrufe.last();
        QCOMPARE(dateifrage.art, Aufruf::Dateidialog);
        QCOMPARE(dateifrage.titel, QStringLiteral("Karnelio in welche Datei ausgeben?"));
        QCOMPARE(dateifrage.datei.filter.value(1), QStringLiteral("Markdown (*.md)"));
        QCOMPARE(dateifrage.vorgabe, QStringLiteral("ausgabe.kr"));

        QFile f(ziel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const QString erwartet =
            markdown ? QStringLiteral("# Karnelio vom 01.01.1997 bis zum 31.01.1997\n\n## 05.01.1997, So\n\n%1\n\n"
                                      "## 07.01.1997, Di\n\nZweiter\r\nTag\n\n").arg(text)
                     : QStringLiteral("Karnelio vom 01.01.1997 bis zum 31.01.1997.\r\n\r\n@ 05.01.1997, So: %1\r\n\r\n"
                                      "@ 07.01.1997, Di: Zweiter\r\nTag\r\n\r\n").arg(text);
        QCOMPARE(bytes, markdown ? erwartet.toUtf8() : ZuAnsiVerlustfrei(erwartet));
        QCOMPARE(bytes.startsWith(Utf8Kennung), text.contains(QChar(0x3A9)) && !markdown);
        QCOMPARE(Einstellungen::AusgabeOrdner.text(), umgebung->pfad(QString()).chopped(1));

        // Dieselben Bytes über die Kommandozeile.
        Kommandozeile::Umgebung u;
        u.kennwortAusUmgebung = kennwort;
        const Lauf l = FuehreCliAus({QStringLiteral("export"), QStringLiteral("--von"), QStringLiteral("01.01.1997"),
                                     QStringLiteral("--bis"), QStringLiteral("31.01.1997"), QStringLiteral("--format"),
                                     markdown ? QStringLiteral("markdown") : QStringLiteral("text"), QStringLiteral("-")},
                                    u);
        QCOMPARE(l.code, 0);
        QCOMPARE(l.aus, bytes);
        QCOMPARE(l.fehler.contains("nicht verschlüsselt"), geschuetzt);
    }

    // Strg+P öffnet "Karnelio drucken" zum gezeigten Tag; "Markierung drucken" druckt den
    // Auszug über so viele Seiten, wie er braucht.
    void hauptfenster()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
        QStringList zeilen;
        for (int i = 1; i <= 150; ++i)
            zeilen.append(QStringLiteral("Auszug%1").arg(i));
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), zeilen.join(QStringLiteral("\r\n")).toLatin1());
        Main haupt;
        haupt.beenden = [](int) {};
        haupt.resize(1000, 700);
        haupt.show();
        auto* text = haupt.findChild<QPlainTextEdit*>(QStringLiteral("text"));
        QTRY_VERIFY(text->isEnabled());
        QApplication::setActiveWindow(&haupt);
        QVERIFY(QTest::qWaitForWindowActive(&haupt));

        QString titel, ab;
        BedieneModal(QStringLiteral("Druck"), [&](QWidget* f) {
            titel = f->windowTitle();
            ab = Teil<QLabel>(f, QStringLiteral("BezDatumAb"))->text();
            QTest::mouseClick(Teil<QPushButton>(f, QStringLiteral("BefAbbruch")), Qt::LeftButton);
        });
        QTest::keyClick(text, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(titel, QStringLiteral("Karnelio drucken"));
        QCOMPARE(ab, QStringLiteral("01.01.1997"));

        druckeInPdf(&haupt);
        text->selectAll();
        const QString pdf = umgebung->pfad(QStringLiteral("auszug.pdf"));
        umgebung->dialoge().antworteDatei(pdf);
        haupt.Befehle().aktion(QStringLiteral("mnuMarkPrint"))->trigger();
        const QStringList seiten = Pdf::Seitentexte(pdf);
        QVERIFY(seiten.size() >= 2);
        QVERIFY2(seiten[0].simplified().startsWith(QStringLiteral("Karnelioauszug vom 05.01.1997 aus Mein Tagebuch Auszug1")), qPrintable(seiten[0].left(100)));
        const QString alles = seiten.join(QLatin1Char('\n'));
        for (const QString& z : zeilen)
            QVERIFY2(alles.contains(z + QLatin1Char('\n')), qPrintable(z));
    }

    // Die Statistik der Monate über zehn Jahre: jede Zeile gedruckt, die Kopfzeile auf jeder Seite.
    void statistikMonate();

    // Die Stichwortliste, länger als eine Seite: jede Zeile wird gedruckt.
    void stichwortliste()
    {
        QStringList liste;
        for (int i = 100; i < 250; ++i)
            liste.append(QStringLiteral("Wort%1").arg(i));
        umgebung->schreibeDatei(QStringLiteral("Karnelio.stw"), liste.join(QStringLiteral("\r\n")).toLatin1());
        Stichworte s(QString(), QColor(), nullptr);
        druckeInPdf(&s);
        const QString pdf = umgebung->pfad(QStringLiteral("liste.pdf"));
        umgebung->dialoge().antworteDatei(pdf);
        auto* drucken = Teil<QPushButton>(&s, QStringLiteral("befDrucken"));
        QVERIFY(drucken->isEnabled());
        QTest::mouseClick(drucken, Qt::LeftButton);
        const QStringList seiten = Pdf::Seitentexte(pdf);
        QVERIFY(seiten.size() >= 2);
        QVERIFY2(seiten[0].simplified().startsWith(QStringLiteral("Karnelio, Liste der Stichwörter vom 05.01.1997 Wort100")), qPrintable(seiten[0].left(100)));
        const QString alles = seiten.join(QLatin1Char('\n'));
        for (const QString& z : liste)
            QVERIFY2(alles.contains(z + QLatin1Char('\n')), qPrintable(z));
    }
};

void TstDruck::statistikMonate()
{
    umgebung->schreibeDatei(QStringLiteral("1990/19900105.TXT"), "Anfang");
    umgebung->schreibeDatei(QStringLiteral("1999/19991231.TXT"), "Ende");
    Statist s(QStringLiteral("Karnelio, Txt"));
    s.show();
    auto* grid = Teil<QTableWidget>(&s, QStringLiteral("grid"));
    QTRY_COMPARE(grid->rowCount(), 1);
    Teil<QRadioButton>(&s, QStringLiteral("opt_2"))->click();
    QTRY_COMPARE(grid->rowCount(), 120);
    druckeInPdf(&s);
    const QString pdf = umgebung->pfad(QStringLiteral("statistik.pdf"));
    umgebung->dialoge().antworteDatei(pdf);
    Teil<QAction>(&s, QStringLiteral("mnuStatPrint"))->trigger();
    const QVector<Pdf::Wort> woerter = Pdf::Woerter(pdf);
    QStringList gedruckt;
    QSet<int> seitenMitKopf;
    for (const Pdf::Wort& w : woerter) {
        gedruckt.append(w.text);
        if (w.text == QLatin1String("Zeichen"))
            seitenMitKopf.insert(w.seite);
    }
    QVERIFY(Pdf::Seiten(pdf) >= 2);
    QCOMPARE(seitenMitKopf.size(), Pdf::Seiten(pdf));
    for (int z = 0; z < grid->rowCount(); ++z)
        QVERIFY2(gedruckt.contains(grid->item(z, 0)->text()), qPrintable(grid->item(z, 0)->text()));
    s.close();
}

QTEST_MAIN(TstDruck)
#include "tst_druck.moc"

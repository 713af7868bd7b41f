// Das Fenster "Karnelio importieren": Schritte, Vorschau, Doppelklick, die Frage vor dem
// Ersetzen, Bericht, Zurücknehmen, und im Hauptfenster der letzte importierte Tag.
#include "basis/Einstellung.h"
#include "config/Sitzung.h"
#include "mainwindow/ImportFenster.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "testhilfe/Testfall.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {
const QDateTime Zeit(QDate(2026, 12, 13), QTime(9, 30, 15));
} // namespace

class TstImportfenster : public Testfall {
    Q_OBJECT

    QString datei(const QByteArray& inhalt, const QString& name = QStringLiteral("quelle.kr")) const
    {
        umgebung->schreibeDatei(name, inhalt);
        return umgebung->pfad(name);
    }
    QString text(QWidget* w, const char* name) const { return Teil<QLabel>(w, QString::fromUtf8(name))->text(); }

private slots:
    void init()
    {
        beginne(Zeit);
        sitzung().tagebuch.name = QStringLiteral("Txt");
    }
    void cleanup() { beende(Testfall::KeineUnerwarteteMeldung | Testfall::AlleAntwortenGebraucht); }

    void schritteUndVorschau()
    {
        ImportFenster f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Karnelio importieren"));
        QCOMPARE(Teil<QLineEdit>(&f, QStringLiteral("txtVorNach_0"))->text(), QStringLiteral("@ "));
        QCOMPARE(Teil<QLineEdit>(&f, QStringLiteral("txtVorNach_1"))->text(), QStringLiteral(":"));
        QCOMPARE(text(&f, "Bezeichnung9"), QStringLiteral("01.01.2026"));
        QCOMPARE(Teil<QComboBox>(&f, QStringLiteral("kombiIntegration"))->currentIndex(), 1);
        QVERIFY(!Teil<QPushButton>(&f, QStringLiteral("befVorschau"))->isEnabled());
        QVERIFY(!Teil<QPushButton>(&f, QStringLiteral("BefOk"))->isEnabled());

        // Abgebrochen: alles bleibt.
        umgebung->dialoge().antworteDatei(std::nullopt);
        Teil<QPushButton>(&f, QStringLiteral("befDatei"))->click();
        QVERIFY(text(&f, "bezQuellDatei").isEmpty());
        QVERIFY(umgebung->dialoge().aufrufe().last().datei.titel == QStringLiteral("Wählen Sie eine Import-Datei"));

        const QString pfad = datei("Vorspann\r\n@ 05.01.1997:\r\nZeile ~eins\r\nZeile zwei\r\n@ 06.01.1997: Gr\xFC\xDF\x65\r\n",
                                   QStringLiteral("Quelle.KR"));
        umgebung->dialoge().antworteDatei(pfad);
        Teil<QPushButton>(&f, QStringLiteral("befDatei"))->click();
        QCOMPARE(text(&f, "bezQuellDatei"), pfad);   // wie er ist, nicht klein geschrieben
        QCOMPARE(text(&f, "bezZeichensatz"), QStringLiteral("Zeichensatz: Windows-1252"));
        QCOMPARE(Einstellungen::ImportOrdner.lies(), umgebung->programmordner());
        Teil<QPushButton>(&f, QStringLiteral("befVorschau"))->click();
        auto* liste = Teil<QListWidget>(&f, QStringLiteral("ListeVorschau"));
        QCOMPARE(liste->count(), 2);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("05.01.1997 Zeile ~eins~Zeile zwei"));
        QCOMPARE(liste->item(1)->text(), QStringLiteral("06.01.1997 Grüße"));
        QCOMPARE(text(&f, "bezVorschauInfo"), QStringLiteral("2 Tage im Bereich vom 05.01.1997 bis zum 06.01.1997 gefunden."));
        QCOMPARE(text(&f, "bezUebergangen"), QStringLiteral("Nicht importiert: 1 Zeile vor dem ersten Datum."));
        QVERIFY(Teil<QPushButton>(&f, QStringLiteral("BefOk"))->isEnabled());

        // Doppelklick: der echte Text, die "~" des Textes bleiben.
        umgebung->dialoge().antworte(Antwort::Ok);
        emit liste->itemDoubleClicked(liste->item(0));
        const Aufruf a = umgebung->dialoge().aufrufe().last();
        QCOMPARE(a.titel, QStringLiteral("Karnelio, Import-Vorschau für 05.01.1997"));
        QCOMPARE(a.text, QStringLiteral("Zeile ~eins\r\nZeile zwei"));
        QCOMPARE(a.symbol, Symbol::Information);

        // Ein anderer Zeichensatz leert die Vorschau.
        Teil<QComboBox>(&f, QStringLiteral("kombiZeichensatz"))->setCurrentIndex(1);
        QCOMPARE(liste->count(), 0);
        QVERIFY(!Teil<QPushButton>(&f, QStringLiteral("BefOk"))->isEnabled());
        QCOMPARE(text(&f, "bezZeichensatz"), QStringLiteral("Zeichensatz: UTF-8, ungültige Bytes als »\uFFFD«"));

        // Eine Datei ohne Kopfzeilen.
        umgebung->dialoge().antworteDatei(datei("@ 5.1.1997: x"));
        Teil<QPushButton>(&f, QStringLiteral("befDatei"))->click();
        Teil<QPushButton>(&f, QStringLiteral("befVorschau"))->click();
        QCOMPARE(text(&f, "bezVorschauInfo"), QStringLiteral("Keine Texte gefunden!"));
        QVERIFY(!Teil<QPushButton>(&f, QStringLiteral("BefOk"))->isEnabled());

        // Nullbytes: eine klare Meldung, keine Vorschau.
        umgebung->dialoge().antworte(Antwort::Ok);
        umgebung->dialoge().antworteDatei(datei(QByteArray("@ 05.01.1997: a\0b", 17)));
        Teil<QPushButton>(&f, QStringLiteral("befDatei"))->click();
        QVERIFY(umgebung->dialoge().aufrufe().last().text.startsWith(QStringLiteral("Die Datei enthält Nullbytes")));
        QVERIFY(!Teil<QPushButton>(&f, QStringLiteral("befVorschau"))->isEnabled());
    }

    // Ersetzen fragt mit der Zahl der Tage, Abbrechen vorgewählt; danach Bericht und Zurücknehmen.
    void ersetzenFragtUndZuruecknehmen()
    {
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Alt");
        const QString pfad = datei("@ 05.01.1997: Neu\r\n@ 06.01.1997: Frisch");
        ImportFenster f;
        umgebung->dialoge().antworteDatei(pfad);
        Teil<QPushButton>(&f, QStringLiteral("befDatei"))->click();
        Teil<QPushButton>(&f, QStringLiteral("befVorschau"))->click();
        Teil<QComboBox>(&f, QStringLiteral("kombiIntegration"))->setCurrentIndex(0);

        umgebung->dialoge().antworte(Antwort::Abbrechen);
        Teil<QPushButton>(&f, QStringLiteral("BefOk"))->click();
        Aufruf a = umgebung->dialoge().aufrufe().last();
        QVERIFY(a.text.startsWith(QStringLiteral("Der Import ersetzt den Text von 1 vorhandenen Tagen.")));
        QCOMPARE(a.knoepfe, Knoepfe::OkAbbrechen);
        QCOMPARE(a.standard, Antwort::Abbrechen);
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Alt"));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970106.TXT")));

        umgebung->dialoge().antworte(Antwort::Ok);
        umgebung->dialoge().antworte(Antwort::Ok);
        Teil<QPushButton>(&f, QStringLiteral("BefOk"))->click();
        a = umgebung->dialoge().aufrufe().last();
        QCOMPARE(a.titel, QStringLiteral("Karnelio importieren"));
        QCOMPARE(a.text, QStringLiteral("Der Import ist beendet.\n1 neu, 0 ergänzt, 1 ersetzt, 0 unverändert, 0 übergangen.\n"
                                        "Die alten Tage und die Liste der angelegten stehen in »%1«.")
                             .arg(umgebung->pfad(QStringLiteral("Importsicherung/Txt-20261213-093015"))));
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.letzterTag(), QDate(1997, 1, 6));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Neu"));

        ImportFenster zweites;
        umgebung->dialoge().antworte(Antwort::Ok);
        umgebung->dialoge().antworte(Antwort::Ok);
        Teil<QPushButton>(&zweites, QStringLiteral("befZuruecknehmen"))->click();
        QCOMPARE(umgebung->dialoge().aufrufe().last().text,
                 QStringLiteral("1 alte Tage wiederhergestellt, 1 angelegte Tage entfernt."));
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Alt"));
        QVERIFY(!umgebung->gibtEs(QStringLiteral("1997/19970106.TXT")));
        QVERIFY(zweites.tageGeaendert());
    }

    // Aus dem Hauptfenster: der gezeigte Tag wird vorher gesichert, danach zeigt das Fenster
    // den letzten importierten Tag von der Platte und schreibt nie den alten Text zurück.
    void ausDemHauptfenster()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Tagebuch\r\n");
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Alt");
        const QString pfad = datei("@ 05.01.1997: Neu\r\n@ 06.01.1997: Frisch");
        Main fenster;
        fenster.beenden = [](int) {};
        fenster.show();
        auto* text = fenster.findChild<QPlainTextEdit*>(QStringLiteral("text"));
        QTRY_VERIFY(text->isEnabled());
        fenster.SetzeDatum(QDate(1997, 1, 5));
        QCOMPARE(text->toPlainText(), QStringLiteral("Alt"));
        text->setPlainText(QStringLiteral("Alt, bearbeitet"));

        umgebung->dialoge().antworteDatei(pfad);
        umgebung->dialoge().antworte(Antwort::Ok);   // der Bericht
        BedieneModal(QStringLiteral("Import"), [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Karnelio importieren"));
            Teil<QPushButton>(w, QStringLiteral("befDatei"))->click();
            Teil<QPushButton>(w, QStringLiteral("befVorschau"))->click();
            Teil<QPushButton>(w, QStringLiteral("BefOk"))->click();
        });
        QAction* import = fenster.findChild<QAction*>(QStringLiteral("mnuImport"));
        QCOMPARE(import->text(), QStringLiteral("Im&portieren..."));
        import->trigger();
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Alt, bearbeitet\r\nNeu"));
        QCOMPARE(fenster.GezeigtesDatum(), QDate(1997, 1, 6));
        QCOMPARE(text->toPlainText(), QStringLiteral("Frisch"));
        fenster.SetzeDatum(QDate(1997, 1, 5));
        QCOMPARE(text->toPlainText(), QStringLiteral("Alt, bearbeitet\nNeu"));
        fenster.SichereTag();
        QCOMPARE(umgebung->leseDatei(QStringLiteral("1997/19970105.TXT")), QByteArray("Alt, bearbeitet\r\nNeu"));
        fenster.hide();
    }
};

QTEST_MAIN(TstImportfenster)
#include "tst_importfenster.moc"

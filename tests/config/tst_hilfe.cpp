// Hilfeseiten, Hilfefenster und die Taste F1.
#include "config/hilfe/Hilfe.h"
#include "config/hilfe/Hilfeseiten.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QDialog>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest/QTest>

using namespace Karnelio;

class TstHilfe : public Testfall {
    Q_OBJECT

    static QString Lies(const QString& datei)
    {
        QFile f(Hilfeordner() + QLatin1Char('/') + datei);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase() { RichteHilfeEin(); }
    void init() { beginne(); }
    void cleanup()
    {
        SchliesseHilfe();
        QTRY_VERIFY(!OffeneHilfe());
        beende();
    }

    void seiteZumFenster_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("seite");
        QTest::newRow("Main") << "Main" << "hauptfenster.html";
        QTest::newRow("Tagesinfos") << "Tagesinfos" << "tagesinfos.html";
        QTest::newRow("Öffnen") << "Öffnen" << "oeffnen.html";
        QTest::newRow("PaßwortEingabe") << "PaßwortEingabe" << "kennwort.html";
        QTest::newRow("PaßwortÄndern") << "PaßwortÄndern" << "kennwort.html";
        QTest::newRow("Titel") << "Titel" << "titel.html";
        QTest::newRow("Lesezeichen") << "Lesezeichen" << "lesezeichen.html";
        QTest::newRow("Stichworte") << "Stichworte" << "stichwoerter.html";
        QTest::newRow("Schreibweise egal") << "tAGESINFOS" << "tagesinfos.html";
        QTest::newRow("Suchen") << "Suchen" << "suchen.html";
        QTest::newRow("Ersetzen") << "Ersetzen" << "ersetzen.html";
        QTest::newRow("Setup") << "Setup" << "einstellungen.html";
        QTest::newRow("Sonderzeichen") << "Sonderzeichen" << "sonderzeichen.html";
        QTest::newRow("Tips") << "Tips" << "tips.html";
        QTest::newRow("Textverarbeitung") << "Textverarbeitung" << "textverarbeitung.html";
        QTest::newRow("Bilder") << "Bild-Verknüpfung herstellen" << "bilder.html";
        QTest::newRow("Stimmungsverlauf") << "Stimmungsverlauf" << "stimmungsverlauf.html";
        QTest::newRow("Druck") << "Druck" << "drucken.html";
        QTest::newRow("Import") << "Import" << "import.html";
        QTest::newRow("unbekannt") << "Irgendwas" << "inhalt.html";
        QTest::newRow("ohne Namen") << "" << "inhalt.html";
    }
    void seiteZumFenster()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, seite);
        QCOMPARE(HilfeseiteFuer(fenster), seite);
        const QString html = Lies(seite);
        QVERIFY2(!html.isEmpty(), qPrintable(seite));
        QVERIFY(html.contains(QLatin1String("<html lang=\"de\">")));
        QVERIFY(html.contains(QLatin1String("<title>")));
    }

    void jederVerweisFuehrtZuEinerSeite()
    {
        const QStringList seiten = QDir(Hilfeordner()).entryList({QStringLiteral("*.html")});
        QVERIFY(seiten.contains(Hilfeinhalt()));
        const QRegularExpression verweis(QStringLiteral("href=\"([^\"]+)\""));
        const QString inhalt = Lies(Hilfeinhalt());
        for (const QString& seite : seiten) {
            if (seite != Hilfeinhalt())
                QVERIFY2(inhalt.contains(QStringLiteral("href=\"%1\"").arg(seite)), qPrintable(seite));
            auto it = verweis.globalMatch(Lies(seite));
            while (it.hasNext()) {
                const QString ziel = it.next().captured(1);
                QVERIFY2(seiten.contains(ziel), qPrintable(seite + QStringLiteral(" -> ") + ziel));
            }
        }
    }

    void f1OeffnetDieSeiteDesFensters_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("ueberschrift");
        QTest::newRow("Hauptfenster") << "Main" << "hauptfenster.html" << "Das Hauptfenster";
        QTest::newRow("Tagesinfos") << "Tagesinfos" << "tagesinfos.html" << "Tagesinformationen";
        QTest::newRow("unbekanntes Fenster") << "Info" << "inhalt.html" << "Karnelio-Hilfe";
    }
    void f1OeffnetDieSeiteDesFensters()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, seite);
        QFETCH(QString, ueberschrift);
        QWidget w;
        w.setObjectName(fenster);
        auto* feld = new QLineEdit(&w);
        feld->setText(QStringLiteral("Tagestext"));
        // Ein Menüpunkt mit F1 als Kürzel kommt nicht zum Zug: F1 gehört der Hilfe.
        auto* aktion = new QAction(&w);
        aktion->setShortcut(Qt::Key_F1);
        w.addAction(aktion);
        QSignalSpy ausgeloest(aktion, &QAction::triggered);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_F1);
        QCOMPARE(ausgeloest.count(), 0);
        Hilfefenster* hilfe = OffeneHilfe();
        QVERIFY(hilfe);
        QTRY_VERIFY(hilfe->isVisible());
        QCOMPARE(hilfe->objectName(), QStringLiteral("Hilfe"));
        QCOMPARE(hilfe->windowTitle(), QStringLiteral("Karnelio-Hilfe"));
        QCOMPARE(hilfe->seite(), seite);
        auto* text = hilfe->findChild<QTextBrowser*>(QStringLiteral("Hilfetext"));
        QVERIFY(text);
        QCOMPARE(text->documentTitle(), ueberschrift);
        QCOMPARE(feld->text(), QStringLiteral("Tagestext"));
        // F1 im Hilfefenster selbst führt zum Inhalt.
        QTest::keyClick(text, Qt::Key_F1);
        QCOMPARE(OffeneHilfe(), hilfe);
        QCOMPARE(hilfe->seite(), Hilfeinhalt());
    }

    void f1ImModalenDialog()
    {
        QDialog d;
        d.setObjectName(QStringLiteral("PaßwortÄndern"));
        auto* feld = new QLineEdit(&d);
        d.setModal(true);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClick(feld, Qt::Key_F1);
        QVERIFY(OffeneHilfe());
        QCOMPARE(OffeneHilfe()->seite(), QStringLiteral("kennwort.html"));
        // Die Hilfe gehört zum modalen Dialog, sonst nähme sie keine Eingaben an.
        QCOMPARE(OffeneHilfe()->parentWidget(), &d);
        SchliesseHilfe();
        QTRY_VERIFY(!OffeneHilfe());
    }

    void anleitungZeigtDenInhaltUndBlaettert()
    {
        Hilfefenster* hilfe = ZeigeHilfe(QStringLiteral("Öffnen"));
        QVERIFY(hilfe);
        QCOMPARE(hilfe->seite(), QStringLiteral("oeffnen.html"));
        QCOMPARE(ZeigeHilfe(), hilfe);   // ein einziges Hilfefenster
        QCOMPARE(hilfe->seite(), Hilfeinhalt());
        auto* zurueck = hilfe->findChild<QPushButton*>(QStringLiteral("befZurueck"));
        QVERIFY(zurueck && zurueck->isEnabled());
        zurueck->click();
        QCOMPARE(hilfe->seite(), QStringLiteral("oeffnen.html"));
        hilfe->findChild<QPushButton*>(QStringLiteral("befInhalt"))->click();
        QCOMPARE(hilfe->seite(), Hilfeinhalt());
        hilfe->findChild<QPushButton*>(QStringLiteral("befSchliessen"))->click();
        QTRY_VERIFY(!OffeneHilfe());
    }
};

QTEST_MAIN(TstHilfe)
#include "tst_hilfe.moc"

// Das Fenster "Stichwörter": Aufnehmen ohne Doppel, Verlassen auf jedem Weg schreibt die Liste,
// eine Markierung über mehrere Zeilen wird ein Stichwort, Nur-Lesen, und das Einfügen am Cursor
// des Hauptfensters.
#include "config/Sitzung.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "mainwindow/Stichworte.h"
#include "mainwindow/Suchen.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {

const QString Datei = QStringLiteral("Karnelio.stw");

QStringList Zeilen(QWidget* fenster)
{
    QStringList l;
    auto* liste = Teil<QListView>(fenster, QStringLiteral("Liste"));
    for (int i = 0; i < liste->model()->rowCount(); ++i)
        l << liste->model()->index(i, 0).data().toString();
    return l;
}

QString Gewaehlt(QWidget* fenster)
{
    return Teil<QListView>(fenster, QStringLiteral("Liste"))->currentIndex().data().toString();
}

void Nimm(QWidget* fenster, const QString& wort)
{
    auto* text = Teil<QLineEdit>(fenster, QStringLiteral("text"));
    text->setText(wort);
    QTest::keyClick(text, Qt::Key_Return);   // wie "Auf&nehmen"
}

} // namespace

class TstStichworte : public Testfall {
    Q_OBJECT

private slots:
    void init() { beginne(); }
    void cleanup() { beende(KeineUnerwarteteMeldung | AlleAntwortenGebraucht); }

    // Urlaub zweimal bleibt eins (gewählt), urlaub kommt dazu; die Liste ist geordnet.
    void aufnehmenOhneDoppel()
    {
        // Die letzte Zeile ohne Zeilenende wird gelesen.
        umgebung->schreibeDatei(Datei, "Reise\r\nArzt\nbesuch");
        Stichworte f{QString()};
        QCOMPARE(f.windowTitle(), QStringLiteral("Stichwörter"));
        QCOMPARE(Zeilen(&f), (QStringList{"Arzt", "besuch", "Reise"}));
        QCOMPARE(Gewaehlt(&f), QStringLiteral("Arzt"));
        QVERIFY(!Teil<QPushButton>(&f, QStringLiteral("BefAufnehmen"))->isEnabled());
        Nimm(&f, QStringLiteral("Urlaub"));
        Nimm(&f, QStringLiteral("Urlaub"));
        QCOMPARE(Gewaehlt(&f), QStringLiteral("Urlaub"));
        QCOMPARE(Teil<QLineEdit>(&f, QStringLiteral("text"))->text(), QString());
        Nimm(&f, QStringLiteral("urlaub"));
        QCOMPARE(Zeilen(&f), (QStringList{"Arzt", "besuch", "Reise", "Urlaub", "urlaub"}));
        QVERIFY(f.isHidden());   // die Eingabetaste schließt nicht
        auto* drucken = Teil<QPushButton>(&f, QStringLiteral("befDrucken"));
        QCOMPARE(drucken->text(), QStringLiteral("&Drucken"));
        QVERIFY(drucken->isEnabled());
        // Erst beim Verlassen geschrieben, geordnet und mit CR LF.
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("Reise\r\nArzt\nbesuch"));
        f.BefAbbruch_Click();
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("Arzt\r\nbesuch\r\nReise\r\nUrlaub\r\nurlaub\r\n"));
        QCOMPARE(f.uebergabe(), QString());
    }

    // Jeder Weg hinaus ohne Einfügen ("&Zurück", Escape, Schließfeld) behält die Änderungen.
    void verlassenBehaeltAenderungen_data()
    {
        QTest::addColumn<int>("weg");
        QTest::newRow("Zurück") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("Schließfeld") << 2;
    }
    void verlassenBehaeltAenderungen()
    {
        QFETCH(int, weg);
        umgebung->schreibeDatei(Datei, "Arzt\r\nReise\r\n");
        BedieneModal(QStringLiteral("Stichworte"), [weg](QWidget* f) {
            QTest::mouseClick(Teil<QPushButton>(f, QStringLiteral("BefLöschen")), Qt::LeftButton);
            QCOMPARE(Gewaehlt(f), QStringLiteral("Reise"));
            Nimm(f, QStringLiteral("Garten"));
            if (weg == 0)
                QTest::mouseClick(Teil<QPushButton>(f, QStringLiteral("BefAbbruch")), Qt::LeftButton);
            else if (weg == 1)
                QTest::keyClick(Teil<QLineEdit>(f, QStringLiteral("text")), Qt::Key_Escape);
            else
                f->close();
        });
        QCOMPARE(ZeigeStichworte(QString(), QColor(), nullptr), QString());
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("Garten\r\nReise\r\n"));
    }

    // Eine Markierung über zwei Zeilen wird ein Stichwort.
    void zweiZeilenEinStichwort()
    {
        Stichworte f(QStringLiteral("Urlaub\nam\tMeer"));
        QCOMPARE(Teil<QLineEdit>(&f, QStringLiteral("text"))->text(), QStringLiteral("Urlaub am Meer"));
        f.BefAufnehmen_Click();
        f.BefAbbruch_Click();
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("Urlaub am Meer\r\n"));
    }

    // Nur-Lesen: die Liste lässt sich bearbeiten, wird aber nie geschrieben.
    void nurLesenSchreibtNicht()
    {
        umgebung->schreibeDatei(Datei, "b\r\na");
        sitzung().tagebuch.nurLesen = true;
        Stichworte f(QStringLiteral("neu"));
        f.BefAufnehmen_Click();
        f.BefEinfuegen_Click();
        QCOMPARE(f.uebergabe(), QStringLiteral("neu"));
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("b\r\na"));
    }

    // Aus dem Hauptfenster (Strg+F3 und "Notiz"): die Markierung wird vorgeschlagen, "&Einfügen"
    // ersetzt sie durch das gewählte Stichwort, der Tag gilt als geändert.
    void einfuegenAmCursor_data()
    {
        QTest::addColumn<bool>("taste");
        QTest::addColumn<bool>("nurLesen");
        QTest::newRow("Strg+F3") << true << false;
        QTest::newRow("Notiz") << false << false;
        QTest::newRow("Nur-Lesen: nichts eingefügt") << true << true;
    }
    void einfuegenAmCursor()
    {
        QFETCH(bool, taste);
        QFETCH(bool, nurLesen);
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Tagebuch\r\n");
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "Heute Urlaub am Meer");
        umgebung->schreibeDatei(QStringLiteral("1997/19970106.TXT"), "Heute Urlaub am Meer");
        umgebung->schreibeDatei(Datei, "Arzt\r\nReise\r\n");
        Main haupt;
        haupt.beenden = [](int) {};
        haupt.resize(1000, 700);
        haupt.show();
        auto* text = haupt.findChild<QPlainTextEdit*>(QStringLiteral("text"));
        QTRY_VERIFY(text->isEnabled());
        QApplication::setActiveWindow(&haupt);
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        if (nurLesen) {
            // Im Nur-Lesen-Betrieb geladen: der Tag lässt sich nicht bearbeiten.
            sitzung().tagebuch.nurLesen = true;
            haupt.SetzeDatum(QDate(1997, 1, 6));
            QVERIFY(text->isReadOnly());
        }
        QTextCursor c = text->textCursor();
        c.setPosition(6);
        c.setPosition(12, QTextCursor::KeepAnchor);
        text->setTextCursor(c);
        QString vorschlag;
        BedieneModal(QStringLiteral("Stichworte"), [&](QWidget* f) {
            vorschlag = Teil<QLineEdit>(f, QStringLiteral("text"))->text();
            QVERIFY(Teil<QPushButton>(f, QStringLiteral("befDrucken"))->isVisible());
            auto* liste = Teil<QListView>(f, QStringLiteral("Liste"));
            liste->setCurrentIndex(liste->model()->index(1, 0));
            QTest::mouseClick(Teil<QPushButton>(f, QStringLiteral("BefEinfügen")), Qt::LeftButton);
        });
        if (taste)
            QTest::keyClick(text, Qt::Key_F3, Qt::ControlModifier);
        else
            haupt.Befehle().knopf(QStringLiteral("Notiz"))->trigger();
        QCOMPARE(vorschlag, QStringLiteral("Urlaub"));
        if (nurLesen) {
            QCOMPARE(text->toPlainText(), QStringLiteral("Heute Urlaub am Meer"));
            QVERIFY(!haupt.Ansicht().geaendert());
            return;
        }
        QCOMPARE(text->toPlainText(), QStringLiteral("Heute Reise am Meer"));
        QCOMPARE(text->textCursor().position(), 11);
        QVERIFY(haupt.Ansicht().geaendert());
        haupt.Ansicht().setzeGeaendert(false);
    }

    // Ein aufgenommenes Stichwort steht beim nächsten Öffnen des Suchdialogs in seiner Liste:
    // der behaltene Dialog wird weggeworfen und neu gebaut.
    void aufnehmenLaesstDieSucheNeuLesen()
    {
        umgebung->schreibeDatei(Datei, "Arzt\r\n");
        Main haupt;
        haupt.beenden = [](int) {};
        auto* alt = new Suchen(haupt);
        QPointer<Suchen> behalten(alt);
        {
            Stichworte f{QString(), QColor(), &haupt};
            Nimm(&f, QStringLiteral("Urlaub"));
            f.reject();
        }
        QVERIFY(!haupt.findChild<Suchen*>(QStringLiteral("Suchen"), Qt::FindDirectChildrenOnly));
        QTRY_VERIFY(behalten.isNull());
        QCOMPARE(LeseDateiGanz(umgebung->pfad(Datei)), QByteArray("Arzt\r\nUrlaub\r\n"));
    }
};

QTEST_MAIN(TstStichworte)
#include "tst_stichworte.moc"

// Das Fenster "Lesezeichen": Ordnung, Anlegen und Ersetzen, Eingabefehler, leere Liste,
// Nur-Lesen, eine Datei unter einem anderen Kennwort, Schreibfehler und der Aufruf aus dem
// Hauptfenster.
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "config/Sitzung.h"
#include "mainwindow/Lesezeichen.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "store/Schutz.h"
#include "testhilfe/KleinePlatte.h"
#include "testhilfe/Testfall.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {

const QString Datei = QStringLiteral("Lesezeic.Txt");
const QByteArray ZweiEintraege = "05.01.1997 Geburtstag\r\n03.02.1997 Umzug\r\n";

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

void Waehle(QWidget* fenster, int zeile)
{
    auto* liste = Teil<QListView>(fenster, QStringLiteral("Liste"));
    liste->setCurrentIndex(liste->model()->index(zeile, 0));
}

bool Frei(QWidget* fenster, const char* name)
{
    return Teil<QPushButton>(fenster, QString::fromUtf8(name))->isEnabled();
}

} // namespace

class TstLesezeichenFenster : public Testfall {
    Q_OBJECT
    QList<QDate> gesprungen;

    std::unique_ptr<LesezeichenFenster> oeffne(const QString& tagestext = QString(),
                                               const QDate& tag = QDate(1997, 1, 5))
    {
        auto f = std::make_unique<LesezeichenFenster>(tag, tagestext,
                                                      [this](const QDate& d) { gesprungen << d; });
        return f;
    }
    void setzeAbc(bool abc)
    {
        QVERIFY(Einstellungen::LesezeichenAlphabetisch.schreibe(abc ? 1 : 0));
    }
    QString iniPfad() const { return QDir(umgebung->windowsordner()).filePath(QStringLiteral("MERIDAX.INI")); }

private slots:
    void init()
    {
        beginne();
        sitzung().tagebuch.name = QStringLiteral("Txt");
        gesprungen.clear();
    }
    void cleanup() { beende(KeineUnerwarteteMeldung | AlleAntwortenGebraucht); }

    // Beide Ordnungen; "abc" schaltet um, ohne die Datei neu zu schreiben.
    void ordnung_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("abc");
        QTest::addColumn<QStringList>("soll");
        QTest::addColumn<QStringList>("umgeschaltet");
        QTest::newRow("nach Datum") << ZweiEintraege << false
                                    << QStringList{"03.02.1997 Umzug", "05.01.1997 Geburtstag"}
                                    << QStringList{"05.01.1997 Geburtstag", "03.02.1997 Umzug"};
        QTest::newRow("abc") << ZweiEintraege << true
                             << QStringList{"05.01.1997 Geburtstag", "03.02.1997 Umzug"}
                             << QStringList{"03.02.1997 Umzug", "05.01.1997 Geburtstag"};
        QTest::newRow("klein nach groß") << QByteArray("01.01.1997 apfel\r\n02.01.1997 Zebra\r\n03.01.1997 \xc4rger\r\n")
                                         << true
                                         << QStringList{"02.01.1997 Zebra", "01.01.1997 apfel", "03.01.1997 \u00c4rger"}
                                         << QStringList{"03.01.1997 \u00c4rger", "02.01.1997 Zebra", "01.01.1997 apfel"};
    }
    void ordnung()
    {
        QFETCH(QByteArray, datei);
        QFETCH(bool, abc);
        QFETCH(QStringList, soll);
        QFETCH(QStringList, umgeschaltet);
        umgebung->schreibeDatei(Datei, datei);
        setzeAbc(abc);
        auto f = oeffne();
        QCOMPARE(f->windowTitle(), QStringLiteral("Lesezeichen"));
        QCOMPARE(Teil<QCheckBox>(f.get(), QStringLiteral("CheckSortABC"))->isChecked(), abc);
        QCOMPARE(Zeilen(f.get()), soll);
        const QString gewaehlt = Gewaehlt(f.get());
        Teil<QCheckBox>(f.get(), QStringLiteral("CheckSortABC"))->click();
        QCOMPARE(Zeilen(f.get()), umgeschaltet);
        QCOMPARE(Gewaehlt(f.get()), gewaehlt);
        QCOMPARE(umgebung->leseDatei(Datei), datei);
    }

    // Ein neues Lesezeichen ersetzt das des Tages, in beiden Ordnungen; "5.1.97" ist der 05.01.1997.
    void neuErsetztDasDesTages_data()
    {
        QTest::addColumn<bool>("abc");
        QTest::addColumn<QString>("notiz");
        QTest::addColumn<QStringList>("soll");
        QTest::newRow("nach Datum") << false << "Neu" << QStringList{"03.02.1997 Umzug", "05.01.1997 Neu"};
        QTest::newRow("abc, Apfel vor Geburtstag")
            << true << "Apfel" << QStringList{"05.01.1997 Apfel", "03.02.1997 Umzug"};
        QTest::newRow("abc, hinter Umzug") << true << "Zug" << QStringList{"03.02.1997 Umzug", "05.01.1997 Zug"};
    }
    void neuErsetztDasDesTages()
    {
        QFETCH(bool, abc);
        QFETCH(QString, notiz);
        QFETCH(QStringList, soll);
        umgebung->schreibeDatei(Datei, ZweiEintraege);
        setzeAbc(abc);
        auto f = oeffne();
        auto* datum = Teil<QLineEdit>(f.get(), QStringLiteral("txtDatum"));
        auto* bem = Teil<QLineEdit>(f.get(), QStringLiteral("txtBem"));
        datum->setText(QStringLiteral("5.1.97"));
        bem->setText(QStringLiteral("  ") + notiz + QStringLiteral(" "));
        QTest::mouseClick(Teil<QPushButton>(f.get(), QStringLiteral("befSetzen_0")), Qt::LeftButton);
        QCOMPARE(Zeilen(f.get()), soll);
        QCOMPARE(Gewaehlt(f.get()), QStringLiteral("05.01.1997 ") + notiz);
        QCOMPARE(datum->text(), QStringLiteral("05.01.1997"));
        QCOMPARE(QString::fromLatin1(umgebung->leseDatei(Datei)), soll.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }

    // "Änd&ern" ersetzt den gewählten Eintrag; "&Löschen" wählt danach die Stelle oder die letzte.
    void aendernUndLoeschen()
    {
        umgebung->schreibeDatei(Datei, "01.01.1997 A\r\n02.01.1997 B\r\n03.01.1997 C\r\n");
        setzeAbc(true);
        auto f = oeffne();
        Waehle(f.get(), 1);
        QCOMPARE(Teil<QLabel>(f.get(), QStringLiteral("bezGeheZu"))->text(), QStringLiteral("02.01.1997"));
        QCOMPARE(Teil<QLabel>(f.get(), QStringLiteral("bezLöschen"))->text(), QStringLiteral("02.01.1997"));
        Teil<QLineEdit>(f.get(), QStringLiteral("txtBem"))->setText(QStringLiteral("Be"));
        QTest::mouseClick(Teil<QPushButton>(f.get(), QStringLiteral("befSetzen_1")), Qt::LeftButton);
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("01.01.1997 A\r\n02.01.1997 Be\r\n03.01.1997 C\r\n"));
        Waehle(f.get(), 2);
        QTest::mouseClick(Teil<QPushButton>(f.get(), QStringLiteral("BefLöschen")), Qt::LeftButton);
        QCOMPARE(Gewaehlt(f.get()), QStringLiteral("02.01.1997 Be"));
        QCOMPARE(umgebung->leseDatei(Datei), QByteArray("01.01.1997 A\r\n02.01.1997 Be\r\n"));
    }

    void eingabefehler_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("notiz");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("kein Datum") << "31.02.1997" << "Notiz" << "31.02.1997 ist kein gültiges Datum." << "txtDatum";
        QTest::newRow("vor 1500") << "01.01.1499" << "Notiz" << "01.01.1499 ist kein gültiges Datum." << "txtDatum";
        QTest::newRow("nur Leerzeichen") << "05.01.1997" << "   " << "Sie haben noch keinen Hinweistext eingegeben."
                                         << "txtBem";
    }
    void eingabefehler()
    {
        QFETCH(QString, datum);
        QFETCH(QString, notiz);
        QFETCH(QString, meldung);
        QFETCH(QString, fokus);
        umgebung->schreibeDatei(Datei, ZweiEintraege);
        auto f = oeffne();
        f->show();
        QApplication::setActiveWindow(f.get());
        Teil<QLineEdit>(f.get(), QStringLiteral("txtDatum"))->setText(datum);
        Teil<QLineEdit>(f.get(), QStringLiteral("txtBem"))->setText(notiz);
        const QStringList vorher = Zeilen(f.get());
        umgebung->dialoge().antworte(Antwort::Ok);
        QTest::mouseClick(Teil<QPushButton>(f.get(), QStringLiteral("befSetzen_0")), Qt::LeftButton);
        const QList<Aufruf>& a = umgebung->dialoge().aufrufe();
        QCOMPARE(a.size(), 1);
        QCOMPARE(a.first().titel, QString());
        QCOMPARE(a.first().text, meldung);
        QCOMPARE(a.first().symbol, Symbol::Ausruf);
        QCOMPARE(Zeilen(f.get()), vorher);
        QCOMPARE(umgebung->leseDatei(Datei), ZweiEintraege);
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), fokus);
        f->hide();
    }

    // Vorschlag für den gezeigten Tag: ohne Steuerzeichen und doppelte Leerzeichen, gekürzt.
    void vorschlagDesTages()
    {
        umgebung->schreibeDatei(Datei, ZweiEintraege);
        const QString lang = QStringLiteral("Erste  Zeile\n\tzweite ") + QString(300, QLatin1Char('x'));
        auto f = oeffne(lang);
        QCOMPARE(Gewaehlt(f.get()), QStringLiteral("05.01.1997 Geburtstag"));
        QCOMPARE(Teil<QLineEdit>(f.get(), QStringLiteral("txtDatum"))->text(), QStringLiteral("05.01.1997"));
        const QString bem = Teil<QLineEdit>(f.get(), QStringLiteral("txtBem"))->text();
        QCOMPARE(bem.size(), 255);
        QVERIFY(bem.startsWith(QStringLiteral("Erste Zeile zweite xxx")));
    }

    // Leere Liste: "&Zurück" schließt, ohne zu springen; Löschen und Ändern sind gesperrt.
    void leereListe()
    {
        BedieneModal(QStringLiteral("Lesezeichen"), [](QWidget* f) {
            auto* gehe = Teil<QPushButton>(f, QStringLiteral("befGeheZu"));
            QCOMPARE(gehe->text(), QStringLiteral("&Zurück"));
            QVERIFY(!Frei(f, "BefLöschen"));
            QVERIFY(!Frei(f, "befSetzen_1"));
            QVERIFY(Frei(f, "befSetzen_0"));
            QCOMPARE(Teil<QLabel>(f, QStringLiteral("bezGeheZu"))->text(), QString());
            QTest::mouseClick(gehe, Qt::LeftButton);
        });
        ZeigeLesezeichen(QDate(1997, 1, 5), QStringLiteral("Tag"), [this](const QDate& d) { gesprungen << d; },
                         nullptr);
        QVERIFY(gesprungen.isEmpty());
        QVERIFY(!umgebung->gibtEs(Datei));
    }

    // "Gehe &zu" springt zum gewählten Tag und merkt die Ordnung.
    void geheZu()
    {
        umgebung->schreibeDatei(Datei, ZweiEintraege);
        setzeAbc(true);
        BedieneModal(QStringLiteral("Lesezeichen"), [](QWidget* f) {
            QCOMPARE(Teil<QPushButton>(f, QStringLiteral("befGeheZu"))->text(), QStringLiteral("Gehe &zu"));
            QTest::mouseClick(Teil<QCheckBox>(f, QStringLiteral("CheckSortABC")), Qt::LeftButton);
            Waehle(f, 0);
            QTest::mouseClick(Teil<QPushButton>(f, QStringLiteral("befGeheZu")), Qt::LeftButton);
        });
        ZeigeLesezeichen(QDate(1997, 1, 5), QString(), [this](const QDate& d) { gesprungen << d; }, nullptr);
        QCOMPARE(gesprungen, QList<QDate>{QDate(1997, 2, 3)});
        QCOMPARE(Einstellungen::LesezeichenAlphabetisch.lies(), 0LL);
    }

    // Nur-Lesen: ändernde Knöpfe gesperrt, weder die Datei noch MERIDAX.INI wird geschrieben.
    void nurLesenSchreibtNichts()
    {
        umgebung->schreibeDatei(Datei, ZweiEintraege);
        setzeAbc(true);
        const QByteArray ini = LeseDateiGanz(iniPfad());
        sitzung().tagebuch.nurLesen = true;
        BedieneModal(QStringLiteral("Lesezeichen"), [](QWidget* f) {
            for (const char* k : {"BefLöschen", "befSetzen_0", "befSetzen_1"})
                QVERIFY2(!Frei(f, k), k);
            auto* fenster = static_cast<LesezeichenFenster*>(f);
            fenster->befSetzen_Click(0);
            fenster->befLoeschen_Click();
            QTest::mouseClick(Teil<QCheckBox>(f, QStringLiteral("CheckSortABC")), Qt::LeftButton);
            QTest::mouseClick(Teil<QPushButton>(f, QStringLiteral("befGeheZu")), Qt::LeftButton);
        });
        ZeigeLesezeichen(QDate(1997, 1, 5), QStringLiteral("Text"), [this](const QDate& d) { gesprungen << d; },
                         nullptr);
        QCOMPARE(gesprungen.size(), 1);
        QCOMPARE(umgebung->leseDatei(Datei), ZweiEintraege);
        QCOMPARE(LeseDateiGanz(iniPfad()), ini);
    }

    // Eine Datei unter einem anderen Kennwort: einmal fragen. Aufgeben schließt nur die Frage,
    // die Datei bleibt Byte für Byte; das richtige Kennwort öffnet sie, gespeichert wird dann
    // mit dem Kennwort des Karnelios.
    void anderesKennwort_data()
    {
        QTest::addColumn<bool>("aufgeben");
        QTest::newRow("aufgeben") << true;
        QTest::newRow("richtiges Kennwort") << false;
    }
    void anderesKennwort()
    {
        QFETCH(bool, aufgeben);
        Sitzung& s = sitzung();
        s.tagebuch.lesekennwort = s.tagebuch.schreibkennwort = QStringLiteral("abcde");
        Lesezeichenstand alt;
        alt.datenordner = Datenordner();
        alt.name = s.tagebuch.name;
        alt.liste = QStringList{QStringLiteral("05.01.1997 Geheim")};
        QVERIFY(SpeichereLesezeichen(alt, Kennwortschluessel(QStringLiteral("anders"), alt.name)).ok);
        const QByteArray vorher = umgebung->leseDatei(Datei);

        QString hinweis;
        BedieneModal(QStringLiteral("PaßwortEingabe"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Kennwortabfrage"));
            hinweis = Teil<QLabel>(d, QStringLiteral("bezKennwortHilfe"))->text();
            if (aufgeben) {
                QTest::keyClick(d, Qt::Key_Escape);
            } else {
                Teil<QLineEdit>(d, QStringLiteral("TxtPWin"))->setText(QStringLiteral("anders"));
                QTest::mouseClick(Teil<QPushButton>(d, QStringLiteral("befOk")), Qt::LeftButton);
            }
        });
        if (aufgeben)
            umgebung->dialoge().antworte(Antwort::Ok);
        auto f = oeffne(QStringLiteral("Tagestext"));
        QVERIFY(hinweis.startsWith(QStringLiteral("Txt.")));
        QCOMPARE(s.tagebuch.name, QStringLiteral("Txt"));
        QCOMPARE(s.tagebuch.lesekennwort, QStringLiteral("abcde"));
        if (aufgeben) {
            QCOMPARE(umgebung->dialoge().aufrufe().size(), 1);
            QCOMPARE(umgebung->dialoge().aufrufe().first().titel, QStringLiteral("Lesezeichen"));
            QVERIFY(umgebung->dialoge().aufrufe().first().text.contains(QStringLiteral("anderen Kennwort")));
            QVERIFY(!f->geoeffnet());
            QCOMPARE(Zeilen(f.get()), QStringList());
            for (const char* k : {"BefLöschen", "befSetzen_0", "befSetzen_1"})
                QVERIFY2(!Frei(f.get(), k), k);
            f->befSetzen_Click(0);
            QCOMPARE(umgebung->leseDatei(Datei), vorher);
            return;
        }
        QCOMPARE(Zeilen(f.get()), QStringList{QStringLiteral("05.01.1997 Geheim")});
        Teil<QLineEdit>(f.get(), QStringLiteral("txtDatum"))->setText(QStringLiteral("06.01.1997"));
        Teil<QLineEdit>(f.get(), QStringLiteral("txtBem"))->setText(QStringLiteral("Neu"));
        QTest::mouseClick(Teil<QPushButton>(f.get(), QStringLiteral("befSetzen_0")), Qt::LeftButton);
        const Lesezeichenstand neu = LeseLesezeichen(Datenordner(), s.tagebuch.name,
                                                     Kennwortschluessel(QStringLiteral("abcde"), s.tagebuch.name));
        QVERIFY(neu.offen());
        QCOMPARE(neu.liste.size(), 2);
    }

    // Ein Schreibfehler geht an die Fehlerbehandlung; Wiederholen versucht es erneut.
    void schreibfehler()
    {
        KleinePlatte platte(umgebung->programmordner());
        if (!platte.eingehaengt())
            QSKIP(qPrintable(platte.grund()));
        umgebung->schreibeDatei(Datei, ZweiEintraege);
        auto f = oeffne();
        platte.fuelle(0);
        Teil<QLineEdit>(f.get(), QStringLiteral("txtBem"))->setText(QString(200, QLatin1Char('x')));
        umgebung->dialoge().antworte(Antwort::Wiederholen);
        umgebung->dialoge().antworte(Antwort::Abbruch);
        f->befSetzen_Click(0);
        const QList<Aufruf>& a = umgebung->dialoge().aufrufe();
        QCOMPARE(a.size(), 2);
        QVERIFY(a.first().text.contains(QStringLiteral("Die Lesezeichen wurden nicht gespeichert.")));
        QCOMPARE(a.first().knoepfe, Knoepfe::AbbruchWiederholenIgnorieren);
        QCOMPARE(umgebung->leseDatei(Datei), ZweiEintraege);
        f.reset();
    }

    // Aus dem Hauptfenster: Strg+M, der Knopf der Werkzeugleiste und ein Doppelklick auf ein
    // gewöhnliches Wort öffnen das Fenster; "Gehe &zu" zeigt den Tag.
    void ausDemHauptfenster_data()
    {
        QTest::addColumn<int>("weg");
        QTest::newRow("Strg+M") << 0;
        QTest::newRow("Werkzeugleiste") << 1;
        QTest::newRow("Doppelklick") << 2;
    }
    void ausDemHauptfenster()
    {
        QFETCH(int, weg);
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Tagebuch\r\n");
        umgebung->schreibeDatei(QStringLiteral("1997/19970105.TXT"), "ein Haus");
        umgebung->schreibeDatei(Datei, ZweiEintraege);
        setzeAbc(false);
        Main haupt;
        haupt.beenden = [](int) {};
        haupt.resize(1000, 700);
        haupt.show();
        auto* text = haupt.findChild<QPlainTextEdit*>(QStringLiteral("text"));
        QTRY_VERIFY(text->isEnabled());
        QApplication::setActiveWindow(&haupt);
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        QString vorschlag;
        BedieneModal(QStringLiteral("Lesezeichen"), [&](QWidget* f) {
            vorschlag = Teil<QLineEdit>(f, QStringLiteral("txtBem"))->text();
            QCOMPARE(f->parentWidget(), &haupt);
            QVERIFY(f->width() >= 850);
            Waehle(f, 0);
            QTest::mouseClick(Teil<QPushButton>(f, QStringLiteral("befGeheZu")), Qt::LeftButton);
        });
        if (weg == 0) {
            QTest::keyClick(text, Qt::Key_M, Qt::ControlModifier);
        } else if (weg == 1) {
            haupt.Befehle().knopf(QStringLiteral("Lesezeichen"))->trigger();
        } else {
            QTextCursor c = text->textCursor();
            c.setPosition(5);
            QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(c).center() + QPoint(1, 0));
        }
        QCOMPARE(vorschlag, QStringLiteral("ein Haus"));
        QCOMPARE(haupt.findChild<QLabel*>(QStringLiteral("BezDatum"))->text(), QStringLiteral("03.02.1997"));
    }
};

QTEST_MAIN(TstLesezeichenFenster)
#include "tst_lesezeichen_fenster.moc"

// Die Fenster Statistik, Tagesliste und Monatsblatt am Bildschirm (offscreen): Bedienelemente
// nach Namen, Rechnen und Bauen nach dem Zeitgeber, Meldungen, Gehe zu, Tasten.
#include "basis/Datum.h"
#include "basis/Einstellung.h"
#include "config/Sitzung.h"
#include "mainwindow/Main.h"
#include "mainwindow/Menues.h"
#include "mainwindow/MonatsblattFenster.h"
#include "mainwindow/StatistFenster.h"
#include "mainwindow/TageslisteFenster.h"
#include "store/Schutz.h"
#include "store/Tagesspeicher.h"
#include "testhilfe/Testfall.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCalendarWidget>
#include <QChartView>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QTest>

using namespace Karnelio;

class TstWerkzeugfenster : public Testfall {
    Q_OBJECT

    void tag(const QDate& d, const QByteArray& inhalt)
    {
        umgebung->schreibeDatei(QStringLiteral("%1/%2.TXT").arg(d.year()).arg(Tagesname(d)), inhalt);
    }
    // 1. bis 3. März 1997, geschützt mit "abcde" (das Kennwort ist in Kraft).
    void maerz1997()
    {
        const QByteArray k = Kennwortschluessel(QStringLiteral("abcde"), QStringLiteral("Txt"));
        const char* texte[] = {"Im Garten", "Endlich URLAUB", "Regen"};
        for (int d = 1; d <= 3; ++d)
            tag(QDate(1997, 3, d), SchuetzeTag(Tagesdatei(QDate(1997, 3, d), QStringLiteral("Txt")), texte[d - 1], k));
        sitzung().tagebuch.lesekennwort = QStringLiteral("abcde");
    }
    static QString feld(QWidget* w, const char* name) { return Teil<QLabel>(w, QString::fromLatin1(name))->text(); }

private slots:
    void init()
    {
        beginne();
        sitzung().tagebuch.name = QStringLiteral("Txt");
    }
    void cleanup() { beende(); }

    // ---- Statistik

    void statistikOhneEintraege()
    {
        ZeigeStatistik(QStringLiteral("Karnelio, Txt"), nullptr);
        QCOMPARE(umgebung->dialoge().aufrufe().size(), 1);
        const Aufruf& a = umgebung->dialoge().aufrufe().first();
        QCOMPARE(a.titel, QStringLiteral("Statistik"));
        QCOMPARE(a.text, QStringLiteral("Eine Statistik ist nur möglich, wenn Sie bereits Text eingegeben haben."));
        QCOMPARE(a.symbol, Symbol::Ausruf);
    }

    void statistikMonateTabelleDiagrammKopieren()
    {
        maerz1997();
        Statist s(QStringLiteral("Karnelio, Txt"));
        s.show();
        auto* grid = Teil<QTableWidget>(&s, QStringLiteral("grid"));
        QTRY_COMPARE(grid->rowCount(), 1);
        QCOMPARE(s.windowTitle(), QStringLiteral("Statistik für Karnelio, Txt von 1997 bis 1997"));
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("1997-1997"));
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("100,0%"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Tage"));
        QCOMPARE(grid->horizontalHeaderItem(0)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
        QAction* drucken = Teil<QAction>(&s, QStringLiteral("mnuStatPrint"));
        QCOMPARE(drucken->text(), QStringLiteral("&Drucken"));
        QVERIFY(drucken->isEnabled());

        Teil<QRadioButton>(&s, QStringLiteral("opt_2"))->click();
        QTRY_COMPARE(grid->rowCount(), 12);
        QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("03.1997"));
        QCOMPARE(grid->item(2, 2)->text(), QStringLiteral("28"));   // 9 + 14 + 5 Zeichen
        QCOMPARE(grid->item(2, 3)->text(), QStringLiteral("9,7%"));
        auto* diagramm = Teil<QChartView>(&s, QStringLiteral("Diagramm"));
        const auto reihen = diagramm->chart()->series();
        QCOMPARE(reihen.size(), 1);
        QCOMPARE(static_cast<QBarSeries*>(reihen.first())->barSets().first()->count(), 12);

        Teil<QAction>(&s, QStringLiteral("mnuStatKopieren"))->trigger();
        const QStringList zeilen = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.at(0), QStringLiteral("Bereich\tTage\tZeichen\tabs%\t"));
        QVERIFY(zeilen.at(3).startsWith(QStringLiteral("01.03.1997\t3\t")));

        Teil<QRadioButton>(&s, QStringLiteral("opt_1"))->click();
        QTRY_COMPARE(grid->item(0, 3)->text(), QStringLiteral("0,8%"));
        QCOMPARE(static_cast<QBarSeries*>(diagramm->chart()->series().first())->barSets().first()->count(), 1);
        Teil<QPushButton>(&s, QStringLiteral("befAbbrechen"))->click();
        QVERIFY(!s.isVisible());
    }

    // "&Dieses Jahrzehnt" 1997: die Felder zeigen 1990 und 1999, gerechnet wird ab 1995.
    void statistikDiesesJahrzehnt()
    {
        tag(QDate(1995, 6, 1), "x");
        tag(QDate(1997, 1, 1), "y");
        Statist s(QStringLiteral("Karnelio, Txt"));
        s.show();
        auto* grid = Teil<QTableWidget>(&s, QStringLiteral("grid"));
        QTRY_COMPARE(grid->rowCount(), 1);
        Teil<QAction>(&s, QStringLiteral("mnuBereichJznt"))->trigger();
        QTRY_COMPARE(s.windowTitle(), QStringLiteral("Statistik für Karnelio, Txt von 1990 bis 1999"));
        QTRY_COMPARE(grid->item(0, 0)->text(), QStringLiteral("1995-1997"));
        QCOMPARE(Teil<QComboBox>(&s, QStringLiteral("KombiJ1"))->currentText(), QStringLiteral("1990"));
        s.hide();
    }

    // Nur lesen: nichts wird in die Einstellungen geschrieben.
    void statistikSchreibtNichtsBeiNurLesen()
    {
        tag(QDate(1997, 1, 1), "y");
        sitzung().tagebuch.nurLesen = true;
        Statist s(QStringLiteral("Karnelio, Txt"));
        s.show();
        QTRY_COMPARE(Teil<QTableWidget>(&s, QStringLiteral("grid"))->rowCount(), 1);
        Teil<QRadioButton>(&s, QStringLiteral("optProzent_1"))->click();
        QVERIFY(!Teil<QAction>(&s, QStringLiteral("mnuSetupSpeichern"))->isEnabled());
        s.mnuSetupSpeichern_Click();
        QTRY_COMPARE(Teil<QTableWidget>(&s, QStringLiteral("grid"))->horizontalHeaderItem(3)->text(), QStringLiteral("rel%"));
        QCOMPARE(Einstellungen::StatProz.liesOder(-1), -1);
        QCOMPARE(Einstellungen::StatArt.liesOder(-1), -1);
        s.hide();
    }

    // ---- Tagesliste

    void tageslisteFilterNachTastendruck()
    {
        maerz1997();
        Tagesliste t(QDate(1997, 3, 2));
        t.show();
        auto* liste = Teil<QListWidget>(&t, QStringLiteral("Liste"));
        QTRY_COMPARE(liste->count(), 3);
        QCOMPARE(liste->currentRow(), 1);   // der Tag des Hauptfensters
        QCOMPARE(feld(&t, "Bereich"), QStringLiteral("vom 01.03.1997 bis zum 31.03.1997"));
        QCOMPARE(feld(&t, "Anzahl"), QStringLiteral("3 Eintragungen"));
        QCOMPARE(feld(&t, "Datum"), QStringLiteral("So, 02.03.1997"));

        auto* filter = Teil<QComboBox>(&t, QStringLiteral("kombiSuche"));
        auto* zeit = Teil<QTimer>(&t, QStringLiteral("zeitInit"));
        int aufbauten = 0;
        connect(liste->model(), &QAbstractItemModel::modelReset, this, [&] { ++aufbauten; });
        filter->setFocus();
        QTest::keyClicks(filter, QStringLiteral("Url"));
        QTest::qWait(1000);
        QCOMPARE(aufbauten, 0);
        QTest::keyClicks(filter, QStringLiteral("aub"));
        QElapsedTimer seitTaste;
        seitTaste.start();
        QCOMPARE(zeit->interval(), 1500);
        QVERIFY(zeit->isActive());
        QTest::qWait(1000);
        QCOMPARE(aufbauten, 0);   // noch nicht neu gebaut
        QTRY_COMPARE_WITH_TIMEOUT(aufbauten, 1, 3000);
        QVERIFY2(seitTaste.elapsed() >= 1400, qPrintable(QString::number(seitTaste.elapsed())));
        QTest::qWait(300);
        QCOMPARE(aufbauten, 1);
        QCOMPARE(liste->count(), 1);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("02.03.1997 Endlich URLAUB"));
        QVERIFY(!zeit->isActive());
        QCOMPARE(zeit->interval(), 100);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(filter));

        // Mit Tagen ohne Eintrag: ein leerer Tag ist Datum und Leerzeichen.
        filter->setEditText(QString());
        Teil<QCheckBox>(&t, QStringLiteral("strgAlleTage"))->click();
        QTRY_COMPARE(liste->count(), 31);
        QCOMPARE(liste->item(3)->text(), QStringLiteral("04.03.1997 "));
        t.befAbbrechen_Click();
    }

    void tageslisteGesamtOhneEintraege()
    {
        Tagesliste t(QDate(1997, 3, 2));
        t.show();
        QTRY_COMPARE(feld(&t, "Datum"), QStringLiteral("Keine Eintragungen gefunden..."));
        QVERIFY(!Teil<QPushButton>(&t, QStringLiteral("BefOk"))->isEnabled());
        QVERIFY(umgebung->dialoge().toene().isEmpty());
        Teil<QAction>(&t, QStringLiteral("mnuBerGesamt"))->trigger();
        QCOMPARE(umgebung->dialoge().toene(), QList<Piepton>{Piepton::Ausruf});
        QCOMPARE(t.ListeVon, QStringLiteral("01.03.1997"));
        QCOMPARE(t.ListeBis, QStringLiteral("31.03.1997"));
        QCOMPARE(feld(&t, "Datum"), QStringLiteral("Keine Eintragungen gefunden..."));
        t.befAbbrechen_Click();
    }

    // "Abb&rechen" mitten im Aufbau: in 0,1 s ist er zu Ende, die Liste leer.
    void tageslisteAbbruchLeertDieListe()
    {
        // Genug Tage, dass der Aufbau ohne Abbruch länger dauert als bis zum ersten Blick auf die
        // Ereignisse (50 ms); ohne Abbruch stünden sie alle in der Liste.
        const QByteArray text = QByteArray("Ein langer Tag mit viel Text. ").repeated(200);
        for (QDate d(1940, 1, 1); d < QDate(1950, 1, 1); d = d.addDays(1))
            tag(d, text);
        Tagesliste t(QDate(1997, 3, 2));
        t.show();
        auto* liste = Teil<QListWidget>(&t, QStringLiteral("Liste"));
        QTRY_COMPARE(feld(&t, "Datum"), QStringLiteral("Keine Eintragungen gefunden..."));
        t.ListeVon = QStringLiteral("01.01.1400");
        t.ListeBis = QStringLiteral("31.12.2200");
        auto* abbrechen = Teil<QPushButton>(&t, QStringLiteral("befAbbrechen"));
        QElapsedTimer seitKlick;
        QTimer::singleShot(0, &t, [&] {
            QCOMPARE(abbrechen->text(), QStringLiteral("Abb&rechen"));
            QVERIFY(abbrechen->isEnabled());
            QVERIFY(!liste->isEnabled());
            QCOMPARE(t.LaufStatus, 1);
            seitKlick.start();
            abbrechen->click();
        });
        t.zeitInit_Timer();
        QVERIFY(seitKlick.isValid());
        QVERIFY2(seitKlick.elapsed() < 100, qPrintable(QString::number(seitKlick.elapsed())));
        QCOMPARE(t.ListeVon, QStringLiteral("01.01.1500"));
        QCOMPARE(liste->count(), 0);
        QCOMPARE(feld(&t, "Datum"), QStringLiteral("Keine Eintragungen gefunden..."));
        QCOMPARE(abbrechen->text(), QStringLiteral("Zu&rück"));
        QVERIFY(liste->isEnabled());
        t.befAbbrechen_Click();
    }

    // Bei 30000 Zeilen endet die Liste, und "Datum" sagt es.
    void tageslisteEndetNach30000Zeilen()
    {
        Tagesliste t(QDate(1997, 3, 2));
        t.show();
        auto* liste = Teil<QListWidget>(&t, QStringLiteral("Liste"));
        QTRY_COMPARE(feld(&t, "Datum"), QStringLiteral("Keine Eintragungen gefunden..."));
        Teil<QCheckBox>(&t, QStringLiteral("strgAlleTage"))->setChecked(true);
        t.ListeVon = QStringLiteral("01.01.1900");
        t.ListeBis = QStringLiteral("31.12.2100");
        t.zeitInit_Timer();
        QCOMPARE(liste->count(), 30000);
        QCOMPARE(feld(&t, "Anzahl"), QStringLiteral("30.000 Eintragungen"));
        QVERIFY2(feld(&t, "Datum").endsWith(QStringLiteral("die Liste endet nach 30.000 Zeilen")),
                 qPrintable(feld(&t, "Datum")));
        liste->setCurrentRow(5);
        QCOMPARE(feld(&t, "Datum"), QStringLiteral("Sa, 06.01.1900 – die Liste endet nach 30.000 Zeilen"));
        // Ein Bereich unter der Grenze sagt es nicht mehr.
        t.ListeVon = QStringLiteral("01.01.1997");
        t.ListeBis = QStringLiteral("31.12.1997");
        t.zeitInit_Timer();
        QCOMPARE(liste->count(), 365);
        QCOMPARE(feld(&t, "Datum"), QStringLiteral("Mi, 01.01.1997"));
        t.befAbbrechen_Click();
    }

    void tageslisteGeheZu()
    {
        maerz1997();
        BedieneModal(QStringLiteral("Tagesliste"), [](QWidget* w) {
            auto* liste = w->findChild<QListWidget*>(QStringLiteral("Liste"));
            QTRY_COMPARE(liste->count(), 3);
            liste->setCurrentRow(2);
            w->findChild<QPushButton*>(QStringLiteral("BefOk"))->click();
        });
        QDate gezeigt;
        ZeigeTagesliste(QDate(1997, 3, 2), [&](const QDate& d) { gezeigt = d; }, nullptr);
        QCOMPARE(gezeigt, QDate(1997, 3, 3));
    }

    // ---- Monatsblatt

    void monatsblattJahresgrenzen_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("2101") << QDate(2101, 1, 1)
                              << "Das Monatsblatt kann leider nur Daten bis zum Jahr 2100 verarbeiten. Geben Sie bitte "
                                 "notfalls manuell ein Datum ein.";
        QTest::newRow("1899") << QDate(1899, 12, 31)
                              << "Das Monatsblatt kann leider nur Daten ab dem Jahr 1900 verarbeiten. Geben Sie bitte "
                                 "notfalls manuell ein Datum ein.";
        QTest::newRow("31.12.2100") << QDate(2100, 12, 31) << QString();
    }
    void monatsblattJahresgrenzen()
    {
        QFETCH(QDate, datum);
        QFETCH(QString, meldung);
        if (meldung.isEmpty())
            BedieneModal(QStringLiteral("Monatsblatt"), [](QWidget* w) {
                QCOMPARE(w->windowTitle(), QStringLiteral("Tag wechseln"));
                w->close();   // das Schließfeld übernimmt das Datum
            });
        const std::optional<QDate> d = WaehleTagImMonatsblatt(datum, nullptr);
        if (meldung.isEmpty()) {
            QCOMPARE(d, std::optional<QDate>(datum));
            return;
        }
        QVERIFY(!d);
        QCOMPARE(umgebung->dialoge().aufrufe().size(), 1);
        QCOMPARE(umgebung->dialoge().aufrufe().first().titel, QStringLiteral("Monatsblatt"));
        QCOMPARE(umgebung->dialoge().aufrufe().first().text, meldung);
    }

    void monatsblattHeuteUndZurueck()
    {
        tag(QDate(1997, 3, 10), "x");
        Monatsblatt m(QDate(1997, 3, 2), QStringLiteral("Tag wechseln"));
        auto* kalender = Teil<QCalendarWidget>(&m, QStringLiteral("Calendar"));
        QCOMPARE(kalender->firstDayOfWeek(), Qt::Monday);
        QCOMPARE(kalender->dateTextFormat(QDate(1997, 3, 10)).fontWeight(), int(QFont::Bold));
        QCOMPARE(kalender->dateTextFormat(QDate(1997, 3, 11)).fontWeight(), int(QFont::Normal));
        QCOMPARE(Teil<QPushButton>(&m, QStringLiteral("befSwitch_1"))->text(), QStringLiteral("02.03.1997"));
        Teil<QPushButton>(&m, QStringLiteral("befSwitch_0"))->click();
        QCOMPARE(m.datum(), QDate(1997, 1, 5));
        m.TimerRefresh_Timer();
        QCOMPARE(feld(&m, "vor"), QStringLiteral("vor 0 Tagen"));
        QCOMPARE(feld(&m, "KW"), QStringLiteral("1. KW"));
        Teil<QPushButton>(&m, QStringLiteral("befSwitch_1"))->click();
        QCOMPARE(m.datum(), QDate(1997, 3, 2));
        m.TimerRefresh_Timer();
        QCOMPARE(feld(&m, "Datum"), QStringLiteral("02.03.1997"));
        QCOMPARE(feld(&m, "KW"), QStringLiteral("9. KW"));
        QCOMPARE(feld(&m, "vor"), QStringLiteral("in 56 Tagen"));
    }

    // Die Knöpfe blättern um Monat und Jahr; am Rand 1900/2100 bleibt es stehen, auch nach dem
    // Auffrischen der Statuszeile.
    void monatsblattKnoepfe_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QDate>("ziel");
        QTest::newRow("Mona&t im Januar 1900") << QDate(1900, 1, 15) << 2 << QDate(1900, 1, 1);
        QTest::newRow("Jah&r 1900") << QDate(1900, 6, 15) << 4 << QDate(1900, 1, 1);
        QTest::newRow("&Monat im Dezember 2100") << QDate(2100, 12, 15) << 3 << QDate(2100, 12, 31);
        QTest::newRow("&Jahr 2100") << QDate(2100, 3, 1) << 5 << QDate(2100, 12, 31);
        QTest::newRow("&Monat 31.01.") << QDate(1997, 1, 31) << 3 << QDate(1997, 2, 28);
        QTest::newRow("Jah&r 29.02.2000") << QDate(2000, 2, 29) << 4 << QDate(1999, 2, 28);
    }
    void monatsblattKnoepfe()
    {
        QFETCH(QDate, start);
        QFETCH(int, knopf);
        QFETCH(QDate, ziel);
        Monatsblatt m(start, QStringLiteral("Tag wechseln"));
        m.show();
        Teil<QPushButton>(&m, QStringLiteral("befSwitch_%1").arg(knopf))->click();
        m.TimerRefresh_Timer();
        QCOMPARE(m.datum(), ziel);
        QCOMPARE(feld(&m, "Datum"), DatumAlsText(ziel));
        auto* kalender = Teil<QCalendarWidget>(&m, QStringLiteral("Calendar"));
        QCOMPARE(kalender->yearShown(), ziel.year());
        QCOMPARE(kalender->monthShown(), ziel.month());
        QVERIFY(m.focusWidget() == kalender || kalender->isAncestorOf(m.focusWidget()));
        m.hide();
    }

    // ---- Im Hauptfenster: Strg+F4, F4, F9 und der Knopf "Datum"

    void ausDemHauptfenster()
    {
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Tagebuch\r\n");
        for (int d = 1; d <= 3; ++d)
            tag(QDate(1997, 3, d), "Tag " + QByteArray::number(d));
        Main fenster;
        fenster.beenden = [](int) {};
        fenster.resize(1000, 700);
        fenster.show();
        auto* text = fenster.findChild<QPlainTextEdit*>(QStringLiteral("text"));
        QTRY_VERIFY(text->isEnabled());
        const auto datum = [&] { return fenster.findChild<QLabel*>(QStringLiteral("BezDatum"))->text(); };
        const auto taste = [&](Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
            QApplication::setActiveWindow(&fenster);
            QVERIFY(QTest::qWaitForWindowActive(&fenster));
            QTest::keyClick(text, k, mod);
        };
        fenster.SetzeDatum(QDate(1997, 3, 2));

        // Strg+F4: Statistik; "&Drucken" sichtbar und frei.
        bool statistik = false;
        BedieneModal(QStringLiteral("Statist"), [&](QWidget* w) {
            statistik = w->windowTitle().startsWith(QStringLiteral("Statistik für "));
            auto* drucken = w->findChild<QAction*>(QStringLiteral("mnuStatPrint"));
            QVERIFY(drucken && drucken->isVisible() && drucken->isEnabled());
            w->findChild<QPushButton*>(QStringLiteral("befAbbrechen"))->click();
        });
        taste(Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(statistik);

        // F4: Tagesliste, "&Gehe zu" zeigt den gewählten Tag.
        BedieneModal(QStringLiteral("Tagesliste"), [](QWidget* w) {
            auto* liste = w->findChild<QListWidget*>(QStringLiteral("Liste"));
            QTRY_COMPARE(liste->count(), 3);
            liste->setCurrentRow(2);
            w->findChild<QPushButton*>(QStringLiteral("BefOk"))->click();
        });
        taste(Qt::Key_F4);
        QCOMPARE(datum(), QStringLiteral("03.03.1997"));
        QCOMPARE(text->toPlainText(), QStringLiteral("Tag 3"));

        // F9: Monatsblatt, "&Ok" übernimmt den Tag.
        BedieneModal(QStringLiteral("Monatsblatt"), [](QWidget* w) {
            QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("befSwitch_1"))->text(), QStringLiteral("03.03.1997"));
            w->findChild<QPushButton*>(QStringLiteral("befSwitch_2"))->click();
            w->findChild<QPushButton*>(QStringLiteral("BefOk"))->click();
        });
        taste(Qt::Key_F9);
        QCOMPARE(datum(), QStringLiteral("03.02.1997"));

        // Der Knopf "Datum" der Werkzeugleiste öffnet dasselbe Blatt.
        BedieneModal(QStringLiteral("Monatsblatt"), [](QWidget* w) {
            w->findChild<QPushButton*>(QStringLiteral("befSwitch_3"))->click();
            w->close();
        });
        auto* leiste = fenster.findChild<QToolBar*>(QStringLiteral("Toolbar"));
        auto* knopf = qobject_cast<QAbstractButton*>(leiste->widgetForAction(fenster.Befehle().knopf(QStringLiteral("Datum"))));
        QVERIFY(knopf);
        knopf->click();
        QCOMPARE(datum(), QStringLiteral("03.03.1997"));
        QCOMPARE(text->toPlainText(), QStringLiteral("Tag 3"));
        fenster.Ansicht().setzeGeaendert(false);
    }

    void monatsblattVor_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("gestern") << qint64(1) << "vor 1 Tag";
        QTest::newRow("heute") << qint64(0) << "vor 0 Tagen";
        QTest::newRow("morgen") << qint64(-1) << "in 1 Tag";
        QTest::newRow("tausend") << qint64(1234) << "vor 1.234 Tagen";
    }
    void monatsblattVor()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(MonatsblattVor(n), text);
    }

    // Ende: der letzte Tag des gezeigten Monats; Pos1, Bild auf/ab; am Rand bleibt es stehen.
    void monatsblattTasten_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QDate>("ziel");
        QTest::newRow("Ende Februar 1997") << QDate(1997, 2, 10) << int(Qt::Key_End) << QDate(1997, 2, 28);
        QTest::newRow("Ende Februar 2000") << QDate(2000, 2, 10) << int(Qt::Key_End) << QDate(2000, 2, 29);
        QTest::newRow("Ende Januar 1997") << QDate(1997, 1, 10) << int(Qt::Key_End) << QDate(1997, 1, 31);
        QTest::newRow("Pos1") << QDate(1997, 1, 10) << int(Qt::Key_Home) << QDate(1997, 1, 1);
        QTest::newRow("Bild ab") << QDate(1997, 1, 31) << int(Qt::Key_PageDown) << QDate(1997, 2, 28);
        QTest::newRow("Bild auf am Rand") << QDate(1900, 1, 15) << int(Qt::Key_PageUp) << QDate(1900, 1, 1);
    }
    void monatsblattTasten()
    {
        QFETCH(QDate, start);
        QFETCH(int, taste);
        QFETCH(QDate, ziel);
        Monatsblatt m(start, QStringLiteral("Tag wechseln"));
        m.show();
        auto* ansicht = Teil<QCalendarWidget>(&m, QStringLiteral("Calendar"))->findChild<QAbstractItemView*>();
        QVERIFY(ansicht);
        QTest::keyClick(ansicht, Qt::Key(taste));
        QCOMPARE(m.datum(), ziel);
        m.hide();
    }
};

QTEST_MAIN(TstWerkzeugfenster)
#include "tst_werkzeugfenster.moc"

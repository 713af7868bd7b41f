// Fenster des Kennwortschutzes (PaßwortEingabe, PaßwortÄndern) und das Titelfenster,
// bedient über die Namen ihrer Steuerelemente.
#include "basis/Ini.h"
#include "config/Schrift.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "config/kennwort/Kennwort.h"
#include "config/kennwort/KennwortFenster.h"
#include "config/start/Start.h"
#include "config/start/Titel.h"
#include "store/Schutz.h"
#include "store/Tagesspeicher.h"
#include "testhilfe/Testfall.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest/QTest>

using namespace Karnelio;

namespace {

const QList<QDate> Tage = {QDate(1996, 12, 31), QDate(1997, 1, 1), QDate(1997, 1, 5)};
QString Text(const QDate& d) { return QStringLiteral("Eintrag vom ") + d.toString(QStringLiteral("dd.MM.yyyy")); }

void Tippe(QWidget* dialog, const char* feld, const QString& text)
{
    auto* f = dialog->findChild<QLineEdit*>(QString::fromUtf8(feld));
    QVERIFY(f);
    f->setText(text);
}

void Klicke(QWidget* dialog, const char* knopf)
{
    auto* k = dialog->findChild<QPushButton*>(QString::fromUtf8(knopf));
    QVERIFY(k);
    QTest::mouseClick(k, Qt::LeftButton);
}

} // namespace

class TstKennwortFenster : public Testfall {
    Q_OBJECT

    void legeKarnelioAn(const QString& name, const QString& kennwort)
    {
        sitzung().tagebuch.name = name;
        sitzung().tagebuch.schreibkennwort = kennwort;
        for (const QDate& d : Tage)
            QVERIFY(SchreibeTag(Tagesdatei(d, name), Text(d)).ok);
        sitzung().tagebuch.schreibkennwort.clear();
    }
    QString protokoll() const { return QString::fromLatin1(umgebung->leseDatei(QStringLiteral("karnelio.Use"))); }
    QString passendesKennwort() const
    {
        return sitzung().tagebuch.name == QLatin1String("Abc") ? QStringLiteral("geheimA") : QStringLiteral("geheimB");
    }

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("karnelio")); }
    void init()
    {
        beginne();
        qputenv("USER", "mustermann");
    }
    void cleanup() { beende(KeineUnerwarteteMeldung | AlleAntwortenGebraucht); }

    void dreiFalscheKennwoerterBeendenDasProgramm()
    {
        legeKarnelioAn(QStringLiteral("Txt"), QStringLiteral("geheim1"));
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
        umgebung->schreibeDatei(QStringLiteral("BildList.Ini"), "[Txt]\r\nKennwortHilfe=Denk an~den Hund\r\n");
        umgebung->dialoge().antworte(Antwort::Wiederholen);
        umgebung->dialoge().antworte(Antwort::Wiederholen);

        int anzahl = 0;
        BedieneModal(QStringLiteral("PaßwortEingabe"), [&anzahl](QWidget* d) {
            ++anzahl;
            QCOMPARE(d->windowTitle(), QStringLiteral("Kennwortabfrage"));
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("bezKennwortHilfe"))->text(),
                     QStringLiteral("Mein Tagebuch.\n\nDenk an\nden Hund"));
            auto* feld = d->findChild<QLineEdit*>(QStringLiteral("TxtPWin"));
            QCOMPARE(feld->maxLength(), 15);
            QCOMPARE(feld->echoMode(), QLineEdit::Password);
            for (const char* falsch : {"Geheim1", "geheim", "geheim12"}) {
                QVERIFY(d->isVisible());
                Tippe(d, "TxtPWin", QString::fromLatin1(falsch));
                Klicke(d, "befOk");
                QCOMPARE(feld->text(), QString());   // Wiederholen leert das Feld
            }
        });
        QVERIFY(!KennwortpruefungMitFenster(nullptr));   // das Programm muss enden
        QCOMPARE(anzahl, 1);
        QCOMPARE(protokoll().count(QStringLiteral("  Txt, KW falsch !!!\r\n")), 3);
        QVERIFY(protokoll().endsWith(QStringLiteral("05.01.1997 12:00:00  Txt, KW Abbruch\r\n")));
        QVERIFY(!protokoll().contains(QStringLiteral("geheim")));
        QCOMPARE(sitzung().tagebuch.name, QString());
        // Zwei Rückfragen, der dritte Fehlversuch endet ohne weitere Meldung.
        QCOMPARE(umgebung->dialoge().aufrufe().size(), 2);
        QCOMPARE(umgebung->dialoge().toene(),
                 (QList<Piepton>{Piepton::Frage, Piepton::Stopp, Piepton::Stopp, Piepton::Stopp}));
    }

    void schliessenDesFenstersGiltAlsOk()
    {
        legeKarnelioAn(QStringLiteral("Txt"), QStringLiteral("geheim1"));
        BedieneModal(QStringLiteral("PaßwortEingabe"), [](QWidget* d) {
            Tippe(d, "TxtPWin", QStringLiteral("geheim1"));
            d->close();
        });
        QVERIFY(KennwortpruefungMitFenster(nullptr));
        QCOMPARE(sitzung().tagebuch.lesekennwort, QStringLiteral("geheim1"));
        QCOMPARE(sitzung().tagebuch.schreibkennwort, QStringLiteral("geheim1"));
        QVERIFY(protokoll().endsWith(QStringLiteral("  Txt, KW ok\r\n")));
    }

    void kennwortspeicher_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("fragenNachA");
        QTest::newRow("KWMemoImRam 1: einmal") << QStringLiteral("1") << 1;
        QTest::newRow("KWMemoImRam 0: jedes Mal") << QStringLiteral("0") << 2;
    }
    void kennwortspeicher()
    {
        QFETCH(QString, memo);
        QFETCH(int, fragenNachA);
        SchreibeIni(QString(), QString(), QStringLiteral("KWMemoImRam"), memo);
        legeKarnelioAn(QStringLiteral("Abc"), QStringLiteral("geheimA"));
        legeKarnelioAn(QStringLiteral("Bcd"), QStringLiteral("geheimB"));

        int fragenNachA_ = 0;
        for (const char* name : {"Abc", "Bcd", "Abc"}) {
            // So öffnet das Hauptfenster ein Karnelio; ob es dabei fragt, zählt fragenNachA_.
            sitzung().tagebuch.name = QString::fromLatin1(name);
            sitzung().tagebuch.lesekennwort.clear();
            sitzung().tagebuch.schreibkennwort.clear();
            BedieneModal(QStringLiteral("PaßwortEingabe"), [&](QWidget* d) {
                fragenNachA_ += sitzung().tagebuch.name == QLatin1String("Abc");
                Tippe(d, "TxtPWin", passendesKennwort());
                Klicke(d, "befOk");
            });
            QVERIFY(KennwortpruefungMitFenster(nullptr));
            VerwirfBedienungen();   // ohne Frage bleibt die Bedienung ungebraucht
            QCOMPARE(sitzung().tagebuch.lesekennwort, passendesKennwort());
        }
        QCOMPARE(fragenNachA_, fragenNachA);
        QCOMPARE(sitzung().ListeKW.isEmpty(), memo == QLatin1String("0"));
    }

    void aendernFenster()
    {
        legeKarnelioAn(QStringLiteral("Txt"), QString());
        umgebung->schreibeDatei(QStringLiteral("Info.Txt"), "Mein Tagebuch\r\n");
        PasswortAendern d;
        d.show();
        QCOMPARE(d.objectName(), QStringLiteral("PaßwortÄndern"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Kennwortschutz für Mein Tagebuch ändern"));
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("txtKennwortHilfe"))->text(),
                 QStringLiteral("Bitte das Kennwort eingeben."));
        for (const char* feld : {"TxtPW1", "TxtPW2"}) {
            auto* f = d.findChild<QLineEdit*>(QString::fromLatin1(feld));
            QCOMPARE(f->maxLength(), 15);
            QCOMPARE(f->echoMode(), QLineEdit::Password);
            QCOMPARE(f->text(), QString());
        }
        QVERIFY(!d.findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->isVisible());
        QCOMPARE(d.findChild<QPushButton*>(QStringLiteral("befAbbrechen"))->text(), QStringLiteral("&Abbrechen"));

        // Vier Zeichen: abgewiesen, der Dialog bleibt offen; der Hinweis ist trotzdem gespeichert.
        Tippe(&d, "TxtPW1", QStringLiteral("abcd"));
        Tippe(&d, "TxtPW2", QStringLiteral("abcd"));
        Tippe(&d, "txtKennwortHilfe", QStringLiteral("  Der Hund  "));
        umgebung->dialoge().antworte(Antwort::Ok);
        Klicke(&d, "befOk");
        QCOMPARE(umgebung->dialoge().aufrufe().constLast().text,
                 QStringLiteral("Bitte wählen Sie ein Kennwort, das mindestens 5 Zeichen lang ist!"));
        QVERIFY(d.isVisible());
        QCOMPARE(Kennworthilfe(QStringLiteral("Txt")), QStringLiteral("Der Hund"));
        QVERIFY(!GespeichertesKennwort().geschuetzt());

        // Abbrechen schließt ohne Änderung und ohne den Hinweis zu speichern.
        Tippe(&d, "txtKennwortHilfe", QStringLiteral("anders"));
        Klicke(&d, "befAbbrechen");
        QVERIFY(!d.isVisible());
        QCOMPARE(Kennworthilfe(QStringLiteral("Txt")), QStringLiteral("Der Hund"));
    }

    void enterGehtZumNaechstenFeld()
    {
        legeKarnelioAn(QStringLiteral("Txt"), QString());
        PasswortAendern d;
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* pw1 = d.findChild<QLineEdit*>(QStringLiteral("TxtPW1"));
        auto* pw2 = d.findChild<QLineEdit*>(QStringLiteral("TxtPW2"));
        pw1->setFocus();
        QTRY_VERIFY(pw1->hasFocus());
        QTest::keyClick(pw1, Qt::Key_Return);
        QTRY_VERIFY(pw2->hasFocus());
        QVERIFY(d.isVisible());
        auto* hilfe = d.findChild<QLineEdit*>(QStringLiteral("txtKennwortHilfe"));
        QTest::keyClick(pw2, Qt::Key_Return);
        QTRY_VERIFY(hilfe->hasFocus());
        QVERIFY(d.isVisible());
        // Im letzten Feld gilt Enter dem Standardknopf OK: ohne Kennwort bleibt alles, wie es war.
        QVERIFY(d.findChild<QPushButton*>(QStringLiteral("befOk"))->isDefault());
        QTest::keyClick(hilfe, Qt::Key_Return);
        QTRY_VERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.minimumWidth() >= TitelBreite(&d));
    }

    // Escape ist Abbrechen: kein Fehlversuch, keine Rückfrage, das Programm endet.
    void escapeGibtAufOhneVersuch()
    {
        legeKarnelioAn(QStringLiteral("Txt"), QStringLiteral("geheim1"));
        int anzahl = 0;
        BedieneModal(QStringLiteral("PaßwortEingabe"), [&anzahl](QWidget* d) {
            ++anzahl;
            Tippe(d, "TxtPWin", QStringLiteral("falsch"));
            QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("TxtPWin")), Qt::Key_Escape);
        });
        QVERIFY(!KennwortpruefungMitFenster(nullptr));
        QCOMPARE(anzahl, 1);
        QVERIFY(!protokoll().contains(QStringLiteral("KW falsch")));
        QVERIFY(protokoll().endsWith(QStringLiteral("  Txt, KW Abbruch\r\n")));
        QVERIFY(umgebung->dialoge().aufrufe().isEmpty());
        QCOMPARE(sitzung().Kennwortversuche, 0);
    }

    void schutzAufhebenSchreibtJedenTagKlar()
    {
        legeKarnelioAn(QStringLiteral("Txt"), QStringLiteral("geheim1"));
        sitzung().tagebuch.lesekennwort = QStringLiteral("geheim1");
        sitzung().tagebuch.schreibkennwort = QStringLiteral("geheim1");
        PasswortAendern d;
        d.show();
        Klicke(&d, "befOk");   // beide Felder leer
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        for (const QDate& t : Tage)
            QCOMPARE(umgebung->leseDatei(t.toString(QStringLiteral("yyyy/")) + Tagesdatei(t, QStringLiteral("Txt"))),
                     Text(t).toLatin1());
        QCOMPARE(sitzung().tagebuch.lesekennwort, QString());
        QCOMPARE(sitzung().tagebuch.schreibkennwort, QString());
        QVERIFY(protokoll().endsWith(QStringLiteral("  Txt, KW geändert !!!\r\n")));
    }

    void waehrendDesUmschreibensNichtZuSchliessen()
    {
        // Der älteste Tag trägt ein anderes Kennwort: mitten im Umschreiben fragt das Programm danach.
        legeKarnelioAn(QStringLiteral("Txt"), QStringLiteral("geheim1"));
        sitzung().tagebuch.schreibkennwort = QStringLiteral("frueher9");
        QVERIFY(SchreibeTag(Tagesdatei(Tage.first(), QStringLiteral("Txt")), Text(Tage.first())).ok);
        sitzung().tagebuch.lesekennwort = QStringLiteral("geheim1");
        sitzung().tagebuch.schreibkennwort = QStringLiteral("geheim1");

        PasswortAendern d;
        d.show();
        bool geprueft = false;
        BedieneModal(QStringLiteral("PaßwortEingabe"), [&](QWidget* frage) {
            QVERIFY(d.schreibtGerade());
            QVERIFY(!d.close());
            d.reject();
            QVERIFY(d.isVisible());
            QVERIFY(d.findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->isVisible());
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("bezHinweis"))->text(),
                     QStringLiteral("Texte werden mit neuem Kennwort versehen."));
            QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("befOk"))->isEnabled());
            geprueft = true;
            Tippe(frage, "TxtPWin", QStringLiteral("frueher9"));
            Klicke(frage, "befOk");
        });
        Tippe(&d, "TxtPW1", QStringLiteral("neues123"));
        Tippe(&d, "TxtPW2", QStringLiteral("neues123"));
        Klicke(&d, "befOk");
        QVERIFY(geprueft);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.programmEnde());
        for (const QDate& t : Tage) {
            sitzung().tagebuch.lesekennwort = QStringLiteral("neues123");
            const GelesenerTag tag = LeseTag(Tagesdatei(t, QStringLiteral("Txt")));
            QCOMPARE(tag.status, Lesestatus::Ok);
            QCOMPARE(tag.text, Text(t));
        }
    }

    // ------------------------------------------------------------ Titelfenster

    // Übergabe, sobald das Hauptfenster bereit ist; nur eine gehaltene Strg-Taste hält auf.
    void titelUebergabe_data()
    {
        QTest::addColumn<bool>("strg");
        QTest::addColumn<int>("takte");   // Tick, an dem übergeben wird
        QTest::newRow("sofort") << false << 1;
        QTest::newRow("Strg gehalten: wartet bis zum Loslassen") << true << 30;
    }
    void titelUebergabe()
    {
        QFETCH(bool, strg);
        QFETCH(int, takte);
        QWidget haupt;
        Titel titel;
        int takt = 0;
        titel.strgGedrueckt = [&] { return strg && takt < 30; };
        QCOMPARE(titel.findChild<QLabel*>(QStringLiteral("bezVersion"))->text(),
                 QStringLiteral("Version 32-Bit ") + Versionstext());
        ++takt;
        titel.setzeHauptfenster(&haupt);
        QCOMPARE(titel.isVisible(), strg);
        while (!titel.uebergeben() && takt < 100) {
            ++takt;
            titel.ZeitTitel_Timer();
        }
        QCOMPARE(takt, takte);
        QVERIFY(haupt.isVisible());
        QVERIFY(!titel.isVisible());
    }

    // Dauert das Laden, erscheint das Titelfenster; nie mit "TitelAus" 1, frisch gestartetem
    // System oder wenn schon eine Frage steht.
    void titelErscheintNurWennNoetig_data()
    {
        QTest::addColumn<QString>("titelAus");
        QTest::addColumn<qint64>("laufzeit");
        QTest::addColumn<bool>("frage");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("Laden dauert") << QStringLiteral("0") << qint64(3600000) << false << true;
        QTest::newRow("TitelAus 1") << QStringLiteral("1") << qint64(3600000) << false << false;
        QTest::newRow("System frisch gestartet") << QStringLiteral("0") << qint64(20000) << false << false;
        QTest::newRow("eine Frage steht schon") << QStringLiteral("0") << qint64(3600000) << true << false;
    }
    void titelErscheintNurWennNoetig()
    {
        QFETCH(QString, titelAus);
        QFETCH(qint64, laufzeit);
        QFETCH(bool, frage);
        QFETCH(bool, sichtbar);
        SchreibeIni(QString(), QString(), QStringLiteral("TitelAus"), titelAus);
        Titel titel;
        titel.systemlaufzeit = [&] { return laufzeit; };
        QDialog offen;
        if (frage) {
            offen.setModal(true);
            offen.show();
            QTRY_VERIFY(QApplication::activeModalWidget() == &offen);
        }
        titel.zeigeWennNoetig();
        QCOMPARE(titel.isVisible(), sichtbar);
        offen.close();
        titel.close();
    }
};

QTEST_MAIN(TstKennwortFenster)
#include "tst_kennwort_fenster.moc"

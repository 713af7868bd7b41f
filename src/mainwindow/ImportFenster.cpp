#include "mainwindow/ImportFenster.h"

#include "basis/Datei.h"
#include "basis/Datum.h"
#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "config/kennwort/KennwortFenster.h"
#include "mainwindow/AlleSteuerelemente.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>

namespace Karnelio {

namespace {

const QString Titel = QStringLiteral("Karnelio importieren");

QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

void Melde(const QString& text, Symbol symbol)
{
    dialoge().zeige(Meldung{Titel, text, Knoepfe::Ok, symbol});
}

} // namespace

ImportFenster::ImportFenster(QWidget* eltern)
    : QDialog(eltern)
    , m_bezQuellDatei(Beschriftung(this, QStringLiteral("bezQuellDatei"), {}))
    , m_bezZeichensatz(Beschriftung(this, QStringLiteral("bezZeichensatz"), {}))
    , m_kombiZeichensatz(new QComboBox(this))
    , m_vor(new QLineEdit(QStringLiteral("@ "), this))
    , m_nach(new QLineEdit(QStringLiteral(":"), this))
    , m_befVorschau(new QPushButton(QStringLiteral("&Vorschau"), this))
    , m_liste(new QListWidget(this))
    , m_bezVorschauInfo(Beschriftung(this, QStringLiteral("bezVorschauInfo"), {}))
    , m_bezUebergangen(Beschriftung(this, QStringLiteral("bezUebergangen"), {}))
    , m_kombiIntegration(new QComboBox(this))
    , m_befOk(new QPushButton(QStringLiteral("Importierung &starten"), this))
    , m_befAbruch(new QPushButton(QStringLiteral("&Abbrechen"), this))
    , m_befZuruecknehmen(new QPushButton(QStringLiteral("Letzten Import &zurücknehmen..."), this))
    , m_meter(new QProgressBar(this))
{
    setObjectName(QStringLiteral("Import"));
    setWindowTitle(Titel);
    if (eltern)
        setWindowIcon(eltern->windowIcon());

    auto* befDatei = new QPushButton(QStringLiteral("&Datei..."), this);
    befDatei->setObjectName(QStringLiteral("befDatei"));
    m_kombiZeichensatz->setObjectName(QStringLiteral("kombiZeichensatz"));
    m_kombiZeichensatz->addItems({QStringLiteral("automatisch"), QStringLiteral("UTF-8"), QStringLiteral("Windows-1252")});
    m_vor->setObjectName(QStringLiteral("txtVorNach_0"));
    m_nach->setObjectName(QStringLiteral("txtVorNach_1"));
    m_befVorschau->setObjectName(QStringLiteral("befVorschau"));
    m_liste->setObjectName(QStringLiteral("ListeVorschau"));
    m_liste->setUniformItemSizes(true);
    m_kombiIntegration->setObjectName(QStringLiteral("kombiIntegration"));
    m_kombiIntegration->addItems({QStringLiteral("Vorhandene Eingaben löschen."),
                                  QStringLiteral("Neue Texte an vorhandene Eingaben anhängen."),
                                  QStringLiteral("Neue Texte vor vorhandene Eingaben stellen."),
                                  QStringLiteral("Wenn Eingabe vorhanden, dann neuen Text ignorieren.")});
    m_kombiIntegration->setCurrentIndex(1);
    m_befOk->setObjectName(QStringLiteral("BefOk"));
    m_befAbruch->setObjectName(QStringLiteral("BefAbruch"));
    m_befZuruecknehmen->setObjectName(QStringLiteral("befZuruecknehmen"));
    m_meter->setObjectName(QStringLiteral("CSMeter1"));
    m_meter->setRange(0, 100);
    m_meter->setVisible(false);
    auto* beispiel = Beschriftung(this, QStringLiteral("Bezeichnung9"),
                                  QStringLiteral("01.01.") + QString::number(Heute().year()));
    beispiel->setWordWrap(false);

    // Die Schritte 1 bis 5, je mit ihrer Nummer in fester Schrift.
    auto* raster = new QGridLayout(this);
    QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fest.setPointSizeF(fest.pointSizeF() * 1.6);
    fest.setBold(true);
    int zeile = 0;
    const auto schritt = [&](int nummer, const QString& name, const QString& text) {
        auto* n = new QLabel(QString::number(nummer), this);
        n->setObjectName(QStringLiteral("bezSchritt_%1").arg(nummer));
        n->setFont(fest);
        n->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        raster->addWidget(n, zeile, 0, Qt::AlignTop);
        raster->addWidget(Beschriftung(this, name, text), zeile, 1);
        ++zeile;
    };
    schritt(1, QStringLiteral("Bezeichnung2"), QStringLiteral("Auswahl der Import-Datei."));
    auto* dateizeile = new QHBoxLayout;
    dateizeile->addWidget(befDatei);
    dateizeile->addWidget(m_bezQuellDatei, 1);
    raster->addLayout(dateizeile, zeile++, 1);
    auto* satzzeile = new QHBoxLayout;
    satzzeile->addWidget(m_bezZeichensatz, 1);
    satzzeile->addWidget(m_kombiZeichensatz);
    raster->addLayout(satzzeile, zeile++, 1);

    schritt(2, QStringLiteral("Bezeichnung4"),
            QStringLiteral("Festlegen der Texte, welche das Datum von den Eingaben abgrenzt."));
    auto* markenzeile = new QHBoxLayout;
    m_vor->setMaximumWidth(80);
    m_nach->setMaximumWidth(80);
    markenzeile->addWidget(m_vor);
    markenzeile->addWidget(beispiel);
    markenzeile->addWidget(m_nach);
    markenzeile->addStretch(1);
    markenzeile->addWidget(m_befVorschau);
    raster->addLayout(markenzeile, zeile++, 1);

    schritt(3, QStringLiteral("Bezeichnung6"), QStringLiteral("Entspricht die Vorschauliste Ihren Vorstellungen?"));
    raster->addWidget(m_liste, zeile++, 1);
    raster->setRowStretch(zeile - 1, 1);
    raster->addWidget(m_bezVorschauInfo, zeile++, 1);
    raster->addWidget(m_bezUebergangen, zeile++, 1);

    schritt(4, QStringLiteral("Bezeichnung10"),
            QStringLiteral("Wie sollen die neuen Texte in Ihre vorhandenen Karnelioeingaben integriert werden?"));
    raster->addWidget(m_kombiIntegration, zeile++, 1);

    schritt(5, QStringLiteral("Bezeichnung8"), QStringLiteral("Importierung starten."));
    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addWidget(m_befOk);
    knopfzeile->addWidget(m_befAbruch);
    knopfzeile->addStretch(1);
    knopfzeile->addWidget(m_befZuruecknehmen);
    raster->addLayout(knopfzeile, zeile++, 1);
    raster->addWidget(m_meter, zeile++, 1);
    raster->addWidget(Beschriftung(this, QStringLiteral("Bezeichnung12"),
                                   QStringLiteral("Lesen Sie bitte unbedingt die Hinweise in der Online-Hilfe (F1).")),
                      zeile++, 1);
    raster->setColumnStretch(1, 1);
    resize(620, 560);

    m_befVorschau->setEnabled(false);
    m_befOk->setEnabled(false);
    m_befOk->setDefault(true);

    connect(befDatei, &QPushButton::clicked, this, [this] { befDatei_Click(); });
    connect(m_befVorschau, &QPushButton::clicked, this, [this] { befVorschau_Click(); });
    connect(m_liste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* z) { ListeVorschau_DblClick(z); });
    connect(m_befOk, &QPushButton::clicked, this, [this] { BefOk_Click(); });
    connect(m_befAbruch, &QPushButton::clicked, this, [this] { BefAbruch_Click(); });
    connect(m_befZuruecknehmen, &QPushButton::clicked, this, [this] { befZuruecknehmen_Click(); });
    connect(m_kombiZeichensatz, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_pfad.isEmpty())
            LeseDatei();
    });
    // Andere Marken gelten erst mit der nächsten Vorschau.
    for (QLineEdit* marke : {m_vor, m_nach})
        connect(marke, &QLineEdit::textEdited, this, [this] { LeereVorschau(); });
}

void ImportFenster::LeereVorschau()
{
    m_liste->clear();
    m_zerlegung = {};
    m_bezVorschauInfo->clear();
    m_bezUebergangen->clear();
    m_befOk->setEnabled(false);
}

void ImportFenster::befDatei_Click()
{
    QString ordner = Einstellungen::ImportOrdner.lies();
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
        ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(ordner).isDir())
        ordner = QDir::homePath();
    const std::optional<Dateiwahl> wahl = dialoge().datei(
        Dateifrage{Dateifrage::Oeffnen, QStringLiteral("Wählen Sie eine Import-Datei"), ordner,
                   {QStringLiteral("Karnelios (*.kr)"), QStringLiteral("Alles (*)")}, {}, {}});
    if (!wahl || wahl->pfad.isEmpty())
        return;   // abgebrochen: alles bleibt, wie es war
    m_pfad = wahl->pfad;
    m_bezQuellDatei->setText(QDir::toNativeSeparators(m_pfad));
    Einstellungen::ImportOrdner.schreibe(QFileInfo(m_pfad).absolutePath());
    LeseDatei();
}

void ImportFenster::LeseDatei()
{
    LeereVorschau();
    m_text.clear();
    const Dateiinhalt d = Karnelio::LeseDatei(m_pfad);
    Importtext t;
    if (d.ok())
        t = DekodiereImport(d.daten, Zeichensatzwahl(m_kombiZeichensatz->currentIndex()));
    else
        t.fehler = d.fehler.text;
    if (!t.ok()) {
        m_bezZeichensatz->setText(QStringLiteral("Zeichensatz: -"));
        m_befVorschau->setEnabled(false);
        Melde(t.fehler, Symbol::Ausruf);
        return;
    }
    m_text = t.text;
    m_bezZeichensatz->setText(QStringLiteral("Zeichensatz: ") + t.zeichensatz);
    m_befVorschau->setEnabled(true);
}

void ImportFenster::befVorschau_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LeereVorschau();
    m_zerlegung = ZerlegeImport(m_text, m_vor->text(), m_nach->text());
    QStringList zeilen;
    zeilen.reserve(m_zerlegung.eintraege.size());
    for (const Importeintrag& e : m_zerlegung.eintraege)
        zeilen << Vorschauzeile(e);
    m_liste->addItems(zeilen);
    if (m_liste->count() > 0)
        m_liste->setCurrentRow(m_liste->count() - 1);
    m_bezVorschauInfo->setText(Vorschauinfo(m_zerlegung));
    m_bezUebergangen->setText(Uebergangeninfo(m_zerlegung));
    m_befOk->setEnabled(!m_zerlegung.eintraege.isEmpty());
    QApplication::restoreOverrideCursor();
}

void ImportFenster::ListeVorschau_DblClick(QListWidgetItem* zeile)
{
    const int i = m_liste->row(zeile);
    if (i < 0 || i >= m_zerlegung.eintraege.size())
        return;
    const Importeintrag& e = m_zerlegung.eintraege.at(i);
    QString text = e.text;
    if (text.size() > 1000)
        text = text.left(1000) + QStringLiteral("...");
    dialoge().zeige(Meldung{QStringLiteral("Karnelio, Import-Vorschau für ") + DatumAlsText(e.datum), text,
                            Knoepfe::Ok, Symbol::Information});
}

void ImportFenster::BefOk_Click()
{
    if (m_zerlegung.eintraege.isEmpty() || m_laeuft)
        return;
    Tagebuch& tagebuch = sitzung().tagebuch;
    const Importmodus modus = Importmodus(m_kombiIntegration->currentIndex());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Importplan plan = PlaneImport(tagebuch, m_zerlegung.eintraege, modus, KennwortfrageMitFenster(this, [] {}));
    QApplication::restoreOverrideCursor();

    if (modus == Importmodus::Ersetzen && plan.anzahl(Tagesausgang::Ersetzt) > 0) {
        const Antwort a = dialoge().zeige(Meldung{
            Titel,
            QStringLiteral("Der Import ersetzt den Text von %1 vorhandenen Tagen. Die alten Tagesdateien werden vorher "
                           "gesichert und lassen sich mit »Letzten Import zurücknehmen« wiederherstellen.\n\n"
                           "Wollen Sie die vorhandenen Eingaben wirklich ersetzen?")
                .arg(QLocale(QLocale::German).toString(plan.anzahl(Tagesausgang::Ersetzt))),
            Knoepfe::OkAbbrechen, Symbol::Frage, 2});
        if (a != Antwort::Ok)
            return;
    }

    m_laeuft = true;
    m_anhalten = false;
    m_meter->setValue(0);
    m_meter->setVisible(true);
    AlleSteuerelemente(this, false);
    m_befAbruch->setEnabled(true);   // hält nach dem Tag an, der gerade geschrieben wird
    QElapsedTimer uhr;
    uhr.start();
    Importrueckrufe rueckrufe;
    rueckrufe.weiter = [&](int erledigt, int alle) {
        // Die Anzeige folgt der Zeit, nicht jedem Tag: so bleibt der Import schnell und das Fenster bedienbar.
        if (uhr.elapsed() >= 100 || erledigt == alle) {
            uhr.restart();
            m_meter->setValue(alle > 0 ? int(qint64(erledigt) * 100 / alle) : 100);
            QApplication::processEvents();
        }
        return !m_anhalten;
    };
    rueckrufe.schreibfehler = [](const QString& meldung, int fehler) {
        return Fehlerbehandlung(fehler ? fehler : Fehlernummer::Zugriffsfehler, QStringLiteral("Tag importieren"), meldung);
    };
    const Importbericht b = FuehreImportAus(tagebuch, plan, rueckrufe, Jetzt());
    AlleSteuerelemente(this, true);
    m_meter->setVisible(false);
    m_laeuft = false;

    for (const Importtag& t : plan.tage)
        if (t.ausgang == Tagesausgang::Neu || t.ausgang == Tagesausgang::Ergaenzt || t.ausgang == Tagesausgang::Ersetzt
            || t.ausgang == Tagesausgang::Unveraendert)
            m_letzterTag = t.datum;
    m_tageGeaendert = b.neu + b.ergaenzt + b.ersetzt > 0;
    const bool fehler = b.uebergangen > 0 || b.abgebrochen || !b.aufPlatte || !b.fehler.isEmpty();
    Melde(QStringLiteral("Der Import ist beendet.\n") + b.text(), fehler ? Symbol::Ausruf : Symbol::Information);
    accept();
}

void ImportFenster::BefAbruch_Click()
{
    if (m_laeuft) {
        m_anhalten = true;
        return;
    }
    reject();
}

void ImportFenster::reject()
{
    if (m_laeuft) {   // Schließen oder Escape während des Imports: anhalten wie mit Abbrechen
        m_anhalten = true;
        return;
    }
    QDialog::reject();
}

void ImportFenster::befZuruecknehmen_Click()
{
    Tagebuch& tagebuch = sitzung().tagebuch;
    const QString ordner = LetzteImportsicherung(tagebuch.name);
    if (ordner.isEmpty()) {
        Melde(QStringLiteral("Es gibt keinen Import in dieses Karnelio, der sich zurücknehmen ließe."), Symbol::Information);
        return;
    }
    const Antwort a = dialoge().zeige(Meldung{
        Titel,
        QStringLiteral("Den Import mit der Sicherung »%1« zurücknehmen?\n\nDie alten Tage werden wiederhergestellt, die "
                       "angelegten gelöscht. Tage, die Sie seit dem Import geändert haben, bleiben, wie sie sind.")
            .arg(QDir::toNativeSeparators(ordner)),
        Knoepfe::OkAbbrechen, Symbol::Frage, 2});
    if (a != Antwort::Ok)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Ruecknahme r = NimmImportZurueck(tagebuch, ordner);
    QApplication::restoreOverrideCursor();
    m_tageGeaendert = m_tageGeaendert || r.wiederhergestellt + r.entfernt > 0;
    Melde(r.text(), r.fehler.isEmpty() && r.geblieben.isEmpty() ? Symbol::Information : Symbol::Ausruf);
}

Importausgang ZeigeImport(QWidget* eltern)
{
    ImportFenster fenster(eltern);
    fenster.exec();
    return {fenster.letzterTag(), fenster.tageGeaendert()};
}

} // namespace Karnelio

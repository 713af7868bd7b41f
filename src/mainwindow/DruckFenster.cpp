#include "mainwindow/DruckFenster.h"

#include "basis/Datei.h"
#include "basis/Datum.h"
#include "basis/Dialoge.h"
#include "basis/Ordner.h"
#include "config/Druckdienste.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "config/kennwort/Kennwort.h"
#include "mainwindow/MonatsblattFenster.h"
#include "output/Seitenbauer.h"
#include "tools/Stichwoerter.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace Karnelio {

namespace {

const QString Titel = QStringLiteral("Karnelio drucken");

// Die Seitenvorschau zeigt höchstens so viele Seiten.
constexpr int VorschauSeiten = 50;

QString Datumstext(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Startordner der Dateiwahl: der zuletzt gewählte, sonst der Dokumentenordner.
QString AusgabeStartordner()
{
    const QString ordner = Einstellungen::AusgabeOrdner.lies();
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir())
        return ordner;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Fragt nach dem Ersetzen einer vorhandenen Datei; true: schreiben.
bool DarfUeberschreiben(const QString& pfad, const QString& titel)
{
    if (!QFileInfo::exists(pfad))
        return true;
    dialoge().piep(Piepton::Frage);
    return Frage(QStringLiteral("Soll die Datei »%1« überschrieben werden?").arg(QFileInfo(pfad).fileName()),
                 Knoepfe::OkAbbrechen, Symbol::Frage, titel)
           == Antwort::Ok;
}

// Schreibt bytes atomar nach pfad; Fehler gehen an die Fehlerbehandlung (Wiederholen versucht
// es noch einmal). true: geschrieben.
bool SchreibeGeprueft(const QString& pfad, const QByteArray& bytes)
{
    for (;;) {
        const Dateifehler f = SchreibeAtomar(pfad, bytes);
        if (f.ok())
            return true;
        if (Fehlerbehandlung(FehlernummerFuerPfad(f.err, pfad), f.text) != Antwort::Wiederholen)
            return false;
    }
}

} // namespace

// ---------------------------------------------------------------- Druckerwahl

Druckerwahl::Druckerwahl(QObject* eltern)
    : QObject(eltern)
{
    setObjectName(QStringLiteral("Druckerwahl"));
}

Druckerwahl::~Druckerwahl() = default;

Druckerwahl& Druckerwahl::von(QWidget* fenster)
{
    for (QObject* o = fenster; o; o = o->parent())
        if (auto* w = o->findChild<Druckerwahl*>(QStringLiteral("Druckerwahl"), Qt::FindDirectChildrenOnly))
            return *w;
    QObject* oben = fenster;
    while (oben && oben->parent())
        oben = oben->parent();
    return *new Druckerwahl(oben);
}

QPrinter& Druckerwahl::drucker()
{
    if (!m_drucker) {
        m_drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const QString name = Einstellungen::Drucker.lies();
        if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
            m_drucker->setPrinterName(name);
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            RichtePdfSeiteEin(*m_drucker);
    }
    return *m_drucker;
}

bool Druckerwahl::druecktInDatei()
{
    return QPrinterInfo::availablePrinterNames().isEmpty() || drucker().outputFormat() == QPrinter::PdfFormat;
}

void Druckerwahl::richteEin(QWidget* eltern)
{
    QPrintDialog dialog(&drucker(), eltern);
    dialog.setObjectName(QStringLiteral("Druckereinrichtung"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!sitzung().tagebuch.nurLesen)
        Einstellungen::Drucker.schreibe(drucker().outputFormat() == QPrinter::PdfFormat ? QString() : drucker().printerName());
}

bool Druckerwahl::druckeMit(QWidget* eltern, const std::function<void(Seitenbauer&)>& malen)
{
    if (!druecktInDatei()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Seitenbauer seiten(drucker());
        malen(seiten);
        seiten.Beende();
        QApplication::restoreOverrideCursor();
        if (!seiten.fehler().isEmpty()) {
            Fehlerbehandlung(Fehlernummer::Druckerfehler, seiten.fehler());
            return false;
        }
        return true;
    }
    // In eine PDF-Datei: erst fragen, dann im Speicher bauen und geprüft schreiben.
    QString vorgabe = QFileInfo(drucker().outputFileName()).fileName();
    const std::optional<Dateiwahl> wahl = dialoge().datei(
        {Dateifrage::Speichern, QStringLiteral("Karnelio in welche PDF-Datei drucken?"), AusgabeStartordner(),
         {QStringLiteral("PDF-Dateien (*.pdf)")}, vorgabe.isEmpty() ? QStringLiteral("karnelio.pdf") : vorgabe, {}});
    Q_UNUSED(eltern);
    if (!wahl)
        return false;
    QString pfad = wahl->pfad;
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += QStringLiteral(".pdf");
    if (!DarfUeberschreiben(pfad, Titel))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QByteArray bytes;
    QString fehler;
    int seitenzahl = 0;
    {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setCreator(QStringLiteral("Karnelio"));
        schreiber.setPageLayout(drucker().pageLayout());
        Seitenbauer seiten(schreiber);
        malen(seiten);
        seiten.Beende();
        fehler = seiten.fehler();
        seitenzahl = seiten.seiten();
    }
    QApplication::restoreOverrideCursor();
    if (!fehler.isEmpty()) {
        Fehlerbehandlung(Fehlernummer::Druckerfehler, fehler);
        return false;
    }
    // Nichts gedruckt: keine leere (ungültige) PDF-Datei.
    if (seitenzahl == 0) {
        Frage(QStringLiteral("Es gibt nichts zu drucken; die Datei »%1« wurde nicht geschrieben.").arg(QFileInfo(pfad).fileName()),
              Knoepfe::Ok, Symbol::Information, Titel);
        return false;
    }
    if (!SchreibeGeprueft(pfad, bytes))
        return false;
    drucker().setOutputFileName(pfad);
    if (!sitzung().tagebuch.nurLesen)
        Einstellungen::AusgabeOrdner.schreibe(QFileInfo(pfad).absolutePath());
    return true;
}

// ---------------------------------------------------------------- Druck

Druck::Druck(const QDate& datum, Kennwortfrage frage, QWidget* eltern)
    : QDialog(eltern)
    , m_datum(datum)
    , m_frage(std::move(frage))
    , m_bezDatumAb(new QLabel(this))
    , m_bezDatumBis(new QLabel(this))
    , m_kombiSuche(new QComboBox(this))
    , m_alleTage(new QCheckBox(QStringLiteral("auch Tage &ohne Eintrag drucken"), this))
    , m_seiteProTag(new QCheckBox(QStringLiteral("jeder Tag auf eine e&xtra Seite"), this))
    , m_einruecken(new QCheckBox(QStringLiteral("Text ein&rücken"), this))
    , m_rand(new QSlider(Qt::Horizontal, this))
    , m_bezRand(new QLabel(this))
    , m_vorschau(new QPlainTextEdit(this))
    , m_fortschritt(new QProgressBar(this))
    , m_befOk(new QPushButton(QStringLiteral("&Drucken"), this))
    , m_befAbbruch(new QPushButton(QStringLiteral("&Abbrechen"), this))
{
    setObjectName(QStringLiteral("Druck"));
    setWindowTitle(Titel);
    setModal(true);

    // Bereichsmenü.
    auto* leiste = new QMenuBar(this);
    QMenu* bereich = leiste->addMenu(QStringLiteral("&Bereich"));
    bereich->setObjectName(QStringLiteral("mnuBereich"));
    auto eintrag = [&](const char* name, const QString& text, std::function<void()> tu) {
        QAction* a = bereich->addAction(text);
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, std::move(tu));
    };
    eintrag("mnuBereichGesamt", QStringLiteral("&Gesamtes Karnelio"), [this] {
        const auto [erster, letzter] = ErsterUndLetzterTag();
        if (erster.isValid())
            setzeBereich(erster, letzter);
    });
    eintrag("mnuBereichMonat", QStringLiteral("&Gewählter Monat"), [this] {
        const QDate erster(m_datum.year(), m_datum.month(), 1);
        setzeBereich(erster, erster.addMonths(1).addDays(-1));
    });
    eintrag("mnuBereichTag", QStringLiteral("&Gewählter Tag"), [this] { setzeBereich(m_datum, m_datum); });

    auto* capAb = new QLabel(QStringLiteral("Drucken ab dem"), this);
    auto* capBis = new QLabel(QStringLiteral("Drucken bis zum"), this);
    m_bezDatumAb->setObjectName(QStringLiteral("BezDatumAb"));
    m_bezDatumBis->setObjectName(QStringLiteral("BezDatumBis"));
    for (QLabel* l : {m_bezDatumAb, m_bezDatumBis}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setCursor(Qt::PointingHandCursor);
        l->setToolTip(QStringLiteral("Klicken Sie hier, um das Datum im Monatsblatt zu wählen."));
        l->installEventFilter(this);
    }
    m_kombiSuche->setObjectName(QStringLiteral("kombiSuche"));
    m_kombiSuche->setEditable(true);
    m_kombiSuche->setInsertPolicy(QComboBox::NoInsert);
    m_kombiSuche->addItem(QString());
    m_kombiSuche->addItems(LeseListe(Programmordner()).liste);
    m_kombiSuche->setCurrentIndex(0);
    m_alleTage->setObjectName(QStringLiteral("ODruckenAlleTage"));
    m_seiteProTag->setObjectName(QStringLiteral("ODruckenSeiteProTag"));
    m_einruecken->setObjectName(QStringLiteral("ODruckenEinrücken"));
    m_rand->setObjectName(QStringLiteral("SliderRandLinks"));
    m_rand->setRange(0, 50);
    m_bezRand->setObjectName(QStringLiteral("BezRandLinks"));
    m_vorschau->setObjectName(QStringLiteral("txtVorschau"));
    m_vorschau->setReadOnly(true);
    m_vorschau->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    m_fortschritt->setRange(0, 100);
    m_fortschritt->hide();
    m_befOk->setObjectName(QStringLiteral("BefOk"));
    m_befOk->setDefault(true);
    m_befAbbruch->setObjectName(QStringLiteral("BefAbbruch"));
    auto* befAusgabe = new QPushButton(QStringLiteral("Ausgabe &in Datei..."), this);
    befAusgabe->setObjectName(QStringLiteral("befAusgabe"));
    auto* befSchrift = new QPushButton(QStringLiteral("Schrift und Farbe..."), this);
    befSchrift->setObjectName(QStringLiteral("befSchrift"));
    auto* befEinrichten = new QPushButton(QStringLiteral("Drucker&einrichtung"), this);
    befEinrichten->setObjectName(QStringLiteral("befDruckerEinrichten"));
    auto* befSeitenvorschau = new QPushButton(QStringLiteral("Seiten&vorschau..."), this);
    befSeitenvorschau->setObjectName(QStringLiteral("befSeitenvorschau"));
    for (QPushButton* k : {befAusgabe, befSchrift, befEinrichten, befSeitenvorschau, m_befAbbruch})
        k->setAutoDefault(false);

    auto* links = new QGridLayout;
    links->addWidget(capAb, 0, 0);
    links->addWidget(m_bezDatumAb, 0, 1);
    links->addWidget(capBis, 1, 0);
    links->addWidget(m_bezDatumBis, 1, 1);
    links->addWidget(new QLabel(QStringLiteral("Textfilter"), this), 2, 0);
    links->addWidget(m_kombiSuche, 2, 1);
    links->addWidget(m_alleTage, 3, 0, 1, 2);
    links->addWidget(m_seiteProTag, 4, 0, 1, 2);
    links->addWidget(m_einruecken, 5, 0, 1, 2);
    links->addWidget(m_rand, 6, 0);
    links->addWidget(m_bezRand, 6, 1);
    links->addWidget(befSchrift, 7, 0, 1, 2);
    links->setRowStretch(8, 1);
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* k : {m_befOk, befAusgabe, befSeitenvorschau, befEinrichten})
        knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_befAbbruch);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addWidget(m_vorschau, 1);
    oben->addLayout(knoepfe);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setMenuBar(leiste);
    aufbau->addLayout(oben, 1);
    aufbau->addWidget(m_fortschritt);
    resize(740, 420);

    // Einstellungen.
    const Druckoptionen o = GespeicherteDruckoptionen();
    m_alleTage->setChecked(o.alleTage);
    m_seiteProTag->setChecked(o.seiteProTag);
    m_einruecken->setChecked(o.einruecken);
    m_rand->setValue(o.randMm);
    m_schrift = o.schrift;
    m_farbe = o.farbe;
    m_bezRand->setText(QStringLiteral("%1 mm linker Rand").arg(m_rand->value()));
    QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fest.setFamily(QStringLiteral("Courier New"));
    fest.setStyleHint(QFont::TypeWriter);
    m_vorschau->setFont(fest);
    QPalette p = m_vorschau->palette();
    p.setColor(QPalette::Text, m_farbe);
    m_vorschau->setPalette(p);

    connect(m_rand, &QSlider::valueChanged, this, [this](int wert) {
        m_bezRand->setText(QStringLiteral("%1 mm linker Rand").arg(wert));
        ZeigeVorschau();
    });
    for (QCheckBox* c : {m_alleTage, m_seiteProTag, m_einruecken})
        connect(c, &QCheckBox::toggled, this, [this] { ZeigeVorschau(); });
    connect(m_kombiSuche, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        m_alleTage->setEnabled(t.isEmpty());
        ZeigeVorschau();
    });
    connect(m_befOk, &QPushButton::clicked, this, [this] { BefOk_Click(); });
    connect(befAusgabe, &QPushButton::clicked, this, [this] { befAusgabe_Click(); });
    connect(befSeitenvorschau, &QPushButton::clicked, this, [this] { befSeitenvorschau_Click(); });
    connect(befEinrichten, &QPushButton::clicked, this, [this] { Druckerwahl::von(this).richteEin(this); });
    connect(befSchrift, &QPushButton::clicked, this, [this] { befSchrift_Click(); });
    connect(m_befAbbruch, &QPushButton::clicked, this, [this] { BefAbbruch_Click(); });

    // Beim Öffnen: der Monat des gezeigten Tages.
    const QDate erster(m_datum.year(), m_datum.month(), 1);
    setzeBereich(erster, erster.addMonths(1).addDays(-1));
}

Druck::~Druck() = default;

void Druck::setzeBereich(const QDate& ab, const QDate& bis)
{
    m_ab = ab;
    m_bis = bis;
    m_bezDatumAb->setText(Datumstext(ab));
    m_bezDatumBis->setText(Datumstext(bis));
    ZeigeVorschau();
}

Druckoptionen Druck::optionen() const
{
    Druckoptionen o;
    o.filter = m_kombiSuche->currentText();
    o.alleTage = m_alleTage->isChecked() && o.filter.isEmpty();
    o.seiteProTag = m_seiteProTag->isChecked();
    o.einruecken = m_einruecken->isChecked();
    o.randMm = m_rand->value();
    o.schrift = m_schrift;
    o.farbe = m_farbe;
    return o;
}

void Druck::ZeigeVorschau()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_vorschau->setPlainText(Druckvorschau(m_ab, m_bis, optionen()));
    QApplication::restoreOverrideCursor();
}

bool Druck::eventFilter(QObject* o, QEvent* e)
{
    if ((o == m_bezDatumAb || o == m_bezDatumBis) && e->type() == QEvent::MouseButtonRelease && !m_laeuft) {
        WaehleDatum(o == m_bezDatumAb);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void Druck::WaehleDatum(bool ab)
{
    const std::optional<QDate> d = WaehleTagImMonatsblatt(ab ? m_ab : m_bis, this,
                                                         ab ? QStringLiteral("Drucken ab dem") : QStringLiteral("Drucken bis zum"));
    if (!d)
        return;
    // Ein Anfang nach dem Ende zieht das andere Ende mit.
    if (ab)
        setzeBereich(*d, *d > m_bis ? *d : m_bis);
    else
        setzeBereich(*d < m_ab ? *d : m_ab, *d);
}

void Druck::befSchrift_Click()
{
    Schriftwahl vorgabe{m_schrift.family(), m_schrift.pointSizeF(), m_schrift.bold(), m_schrift.italic(),
                        m_schrift.underline(), m_schrift.strikeOut()};
    const std::optional<Schriftwahl> s = dialoge().schrift(vorgabe, QStringLiteral("Schrift"));
    if (!s)
        return;
    QFont f = Druckschrift(s->name, s->groesse, s->fett, s->kursiv);
    f.setUnderline(s->unterstrichen);
    f.setStrikeOut(s->durchgestrichen);
    m_schrift = f;
    const QColor r = m_farbe.toRgb();
    if (const std::optional<int> farbe = dialoge().farbe(r.red() + r.green() * 256 + r.blue() * 65536, QStringLiteral("Farbe")))
        m_farbe = QColor(*farbe & 0xFF, (*farbe >> 8) & 0xFF, (*farbe >> 16) & 0xFF);
    QFont vorschau = m_vorschau->font();
    vorschau.setBold(f.bold());
    vorschau.setItalic(f.italic());
    m_vorschau->setFont(vorschau);
    QPalette p = m_vorschau->palette();
    p.setColor(QPalette::Text, m_farbe);
    m_vorschau->setPalette(p);
    ZeigeVorschau();
}

void Druck::SchalteWaehrendLauf(bool laeuft)
{
    m_laeuft = laeuft;
    m_abbrechen = false;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != m_befAbbruch && w != m_fortschritt)
            w->setEnabled(!laeuft);
    if (!laeuft)
        m_alleTage->setEnabled(m_kombiSuche->currentText().isEmpty());
    m_fortschritt->setValue(0);
    m_fortschritt->setVisible(laeuft);
}

bool Druck::Melde(int prozent)
{
    m_fortschritt->setValue(prozent);
    QCoreApplication::processEvents();
    return !m_abbrechen;
}

void Druck::MeldeUngelesene(const Laufergebnis& e)
{
    if (!e.ungelesen.isEmpty())
        Frage(UngeleseneTage(e.ungelesen), Knoepfe::Ok, Symbol::Ausruf, Titel);
}

void Druck::BefOk_Click()
{
    if (m_laeuft)
        return;
    SchalteWaehrendLauf(true);
    const Druckoptionen o = optionen();
    const Tagesquelle quelle = QuelleDerSitzung(m_frage);
    Laufergebnis e;
    const bool gedruckt = Druckerwahl::von(this).druckeMit(this, [&](Seitenbauer& seiten) {
        e = DruckeBereich(seiten, m_ab, m_bis, o, quelle, [this](int p) { return Melde(p); });
    });
    SchalteWaehrendLauf(false);
    if (!gedruckt)
        return;
    MeldeUngelesene(e);
    m_vorschau->clear();
    Ton(QStringLiteral("#SystemExclamation"));
    Schliesse();
}

void Druck::befAusgabe_Click()
{
    if (m_laeuft)
        return;
    if (GespeichertesKennwort().geschuetzt()) {
        Ton(QStringLiteral("#SystemQuestion"));
        if (Frage(QStringLiteral("Die Ausgaben werden zur Weiterverarbeitung nicht verschlüsselt!~~Wollen Sie trotzdem "
                                 "fortfahren?"),
                  Knoepfe::OkAbbrechen, Symbol::Frage, QStringLiteral("Karnelio, Kennwortschutz"))
            != Antwort::Ok)
            return;
    }
    const QString markdown = QStringLiteral("Markdown (*.md)");
    const std::optional<Dateiwahl> wahl = dialoge().datei(
        {Dateifrage::Speichern, QStringLiteral("Karnelio in welche Datei ausgeben?"), AusgabeStartordner(),
         {QStringLiteral("Karnelios (*.kr)"), markdown, QStringLiteral("Alle Dateien (*)")}, QStringLiteral("ausgabe.kr"), {}});
    if (!wahl)
        return;
    const QString pfad = wahl->pfad;
    if (!DarfUeberschreiben(pfad, QStringLiteral("Karnelio in Datei ausgeben")))
        return;
    SchalteWaehrendLauf(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Ausgabeergebnis a = BaueAusgabe(wahl->filter == markdown ? Ausgabeform::Markdown : Ausgabeform::Text, m_ab,
                                          m_bis, optionen(), QuelleDerSitzung(m_frage),
                                          [this](int p) { return Melde(p); });
    // Auch nach einem Abbruch steht das bis dahin Ausgegebene in der Datei.
    const bool geschrieben = SchreibeGeprueft(pfad, a.bytes);
    QApplication::restoreOverrideCursor();
    SchalteWaehrendLauf(false);
    if (geschrieben && !sitzung().tagebuch.nurLesen)
        Einstellungen::AusgabeOrdner.schreibe(QFileInfo(pfad).absolutePath());
    MeldeUngelesene(a.lauf);
    if (!geschrieben)
        return;
    m_vorschau->clear();
    Schliesse();
}

void Druck::befSeitenvorschau_Click()
{
    if (m_laeuft)
        return;
    QPrintPreviewDialog vorschau(&Druckerwahl::von(this).drucker(), this);
    vorschau.setObjectName(QStringLiteral("Seitenvorschau"));
    vorschau.setWindowTitle(QStringLiteral("Karnelio, Seitenvorschau (höchstens die ersten %1 Seiten)").arg(VorschauSeiten));
    const Druckoptionen o = optionen();
    const Tagesquelle quelle = QuelleDerSitzung(m_frage);
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* drucker) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Seitenbauer seiten(*drucker);
        seiten.setzeHoechstseiten(VorschauSeiten);
        DruckeBereich(seiten, m_ab, m_bis, o, quelle, [&seiten](int) { return !seiten.grenzeErreicht(); });
        seiten.Beende();
        QApplication::restoreOverrideCursor();
    });
    vorschau.exec();
}

void Druck::BefAbbruch_Click()
{
    if (m_laeuft) {
        m_abbrechen = true;
        return;
    }
    Schliesse();
}

void Druck::Schliesse()
{
    if (!sitzung().tagebuch.nurLesen)
        SichereDruckoptionen(optionen());
    accept();
}

void Druck::reject()
{
    BefAbbruch_Click();
}

void Druck::closeEvent(QCloseEvent* e)
{
    e->ignore();
    BefAbbruch_Click();
}

void ZeigeDruck(const QDate& datum, const Kennwortfrage& frage, QWidget* eltern)
{
    Druck d(datum, frage, eltern);
    d.exec();
}

void DruckeMarkierung(QWidget* fenster, const QFont& schrift, const QColor& farbe, const QString& datum,
                      const QString& markierung)
{
    QString herkunft = sitzung().tagebuch.name;
    const QString beschreibung = OffeneBeschreibung(herkunft);
    if (!beschreibung.isEmpty())
        herkunft = beschreibung;
    const QFont druck = Druckschrift(schrift.family(), schrift.pointSizeF() > 0 ? schrift.pointSizeF() : 10, schrift.bold(),
                                     schrift.italic());
    Druckerwahl::von(fenster).druckeMit(fenster, [&](Seitenbauer& seiten) {
        DruckeAuszug(seiten, druck, farbe, datum, herkunft, markierung);
    });
}

} // namespace Karnelio

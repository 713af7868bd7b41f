#include "mainwindow/Setup.h"

#include "basis/Datum.h"
#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "config/Fehler.h"
#include "config/Schrift.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "config/oeffnen/Oeffnen.h"
#include "mainwindow/Main.h"
#include "mainwindow/Tagesanzeige.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Karnelio {

namespace {

QCheckBox* Schalter(const char* name, const QString& text, QWidget* eltern)
{
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

QString Setup::AutosaveText(int minuten)
{
    if (minuten == 0)
        return QStringLiteral("ausgeschaltet");
    if (minuten == 1)
        return QStringLiteral("nach 1 Minute");
    return QStringLiteral("nach %1 Minuten").arg(minuten);
}

Setup::Setup(Main& haupt, QPlainTextEdit* text) : QDialog(&haupt), m_haupt(haupt), m_text(text)
{
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setModal(true);
    m_alteSchrift = m_text->font();
    m_alteFarben = m_text->palette();

    m_tabs = new QTabWidget(this);
    auto* allgemein = new QWidget;
    auto* a = new QVBoxLayout(allgemein);
    a->addWidget(new QLabel(QStringLiteral("Beim Programmstart..."), allgemein));
    m_strgAuswahl = Schalter("StrgAuswahl", QStringLiteral("Karnelioaus&wahl anzeigen..."), allgemein);
    a->addWidget(m_strgAuswahl);
    a->addWidget(new QLabel(QStringLiteral("...oder starten mit:"), allgemein));
    m_listeNamen = new QListWidget(allgemein);
    m_listeNamen->setObjectName(QStringLiteral("ListeNamen"));
    m_listeNamen->setMaximumHeight(110);
    a->addWidget(m_listeNamen);

    auto* speichern = new QHBoxLayout;
    speichern->addWidget(new QLabel(QStringLiteral("Automatisches speichern"), allgemein));
    m_sliderAutoSave = new QSlider(Qt::Horizontal, allgemein);
    m_sliderAutoSave->setObjectName(QStringLiteral("SliderAutoSave"));
    m_sliderAutoSave->setRange(0, 60);
    speichern->addWidget(m_sliderAutoSave, 1);
    m_bezAutoSave = new QLabel(allgemein);
    m_bezAutoSave->setObjectName(QStringLiteral("bezAutoSave"));
    m_bezAutoSave->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("nach 60 Minuten  ")));
    speichern->addWidget(m_bezAutoSave);
    speichern->addWidget(new QLabel(QStringLiteral("Min."), allgemein));
    a->addLayout(speichern);

    m_strgKWmemo = Schalter("strgKWmemo", QStringLiteral("Kennworte &zwischenspeichern"), allgemein);
    m_strgAutoformat = Schalter("strgAutoformat", QStringLiteral("Text nach&formatieren"), allgemein);
    m_strgStimmung = Schalter("strgStimmung", QStringLiteral("Stimmungs&barometer"), allgemein);
    a->addWidget(m_strgKWmemo);
    a->addWidget(m_strgAutoformat);
    a->addWidget(m_strgStimmung);
    m_strgFontAutoSize = Schalter("strgFontAutoSize", QStringLiteral("Schriftgröße &automatisch anpassen"), allgemein);
    a->addWidget(m_strgFontAutoSize);
    auto* groesse = new QHBoxLayout;
    groesse->addWidget(new QLabel(QStringLiteral("kleiner"), allgemein));
    m_laufFontAutoSize = new QScrollBar(Qt::Horizontal, allgemein);
    m_laufFontAutoSize->setObjectName(QStringLiteral("laufFontAutoSize"));
    m_laufFontAutoSize->setRange(FontAutoSizeMin, FontAutoSizeMax);
    groesse->addWidget(m_laufFontAutoSize, 1);
    groesse->addWidget(new QLabel(QStringLiteral("größer"), allgemein));
    a->addLayout(groesse);
    auto* schrift = new QPushButton(QStringLiteral("&Schrift und Farbe..."), allgemein);
    schrift->setObjectName(QStringLiteral("befSchrift"));
    schrift->setAutoDefault(false);
    a->addWidget(schrift, 0, Qt::AlignLeft);
    a->addStretch(1);
    m_tabs->addTab(allgemein, QStringLiteral("Allgemein"));

    auto* lokal = new QWidget;
    auto* l = new QVBoxLayout(lokal);
    l->addWidget(new QLabel(QStringLiteral("Bezugsdatum, z. B. Ihr Geburtstag"), lokal));
    m_txtBezugD = new QLineEdit(lokal);
    m_txtBezugD->setObjectName(QStringLiteral("txtBezugD"));
    l->addWidget(m_txtBezugD);
    auto* hinweis = new QLabel(QStringLiteral("Hinweistext, verwenden Sie * als Platzhalter für die Zeitangabe."), lokal);
    hinweis->setWordWrap(true);
    l->addWidget(hinweis);
    m_txtBezugT = new QComboBox(lokal);
    m_txtBezugT->setObjectName(QStringLiteral("txtBezugT"));
    m_txtBezugT->setEditable(true);
    m_txtBezugT->setInsertPolicy(QComboBox::NoInsert);
    l->addWidget(m_txtBezugT);
    l->addStretch(1);
    const QString name = sitzung().tagebuch.name;
    QString anzeige = name;
    const QString beschreibung = OffeneBeschreibung(anzeige);
    m_tabs->addTab(lokal, QStringLiteral("Lokales (nur für ") + (beschreibung.isEmpty() ? name : beschreibung)
                              + QStringLiteral(")"));
    // Ohne offenes Karnelio gibt es nichts, wofür die lokalen Werte gälten.
    m_tabs->setTabEnabled(1, !name.isEmpty());

    auto* knoepfe = new QDialogButtonBox(this);
    auto* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BefOk"));
    ok->setDefault(true);
    auto* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("BefAbbrechen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(m_tabs);
    spalte->addWidget(knoepfe);

    Lade();

    connect(m_sliderAutoSave, &QSlider::valueChanged, this, [this](int v) { m_bezAutoSave->setText(AutosaveText(v)); });
    connect(m_listeNamen, &QListWidget::itemClicked, this, [this] { m_strgAuswahl->setChecked(false); });
    connect(m_listeNamen, &QListWidget::itemDoubleClicked, this, [this] {
        m_strgAuswahl->setChecked(false);
        BefOk_Click();
    });
    connect(m_strgAuswahl, &QCheckBox::toggled, this, [this](bool an) {
        if (an)
            m_listeNamen->clearSelection(), m_listeNamen->setCurrentRow(-1);
    });
    connect(m_strgFontAutoSize, &QCheckBox::toggled, m_laufFontAutoSize, &QWidget::setEnabled);
    connect(schrift, &QPushButton::clicked, this, [this] { befSchrift_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { BefOk_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void Setup::Lade()
{
    for (const VorhandenesKarnelio& k : VorhandeneKarnelios())
        m_listeNamen->addItem(NamenslistenZeile(k));
    m_strgAuswahl->setChecked(Einstellungen::AuswahlOeffnen.lies());
    m_strgStimmung->setChecked(m_haupt.Barometer());
    m_sliderAutoSave->setValue(int(qMin<long long>(qAbs(Einstellungen::Autosave.lies()), 60)));
    m_bezAutoSave->setText(AutosaveText(m_sliderAutoSave->value()));
    m_strgKWmemo->setChecked(Einstellungen::KWMemoImRam.lies().trimmed() != QLatin1String("0"));
    if (!m_strgAuswahl->isChecked()) {
        const QString gesucht = Einstellungen::KarnelioName.lies().toLower();
        for (int i = 0; i < m_listeNamen->count(); ++i)
            if (m_listeNamen->item(i)->text().left(3).toLower() == gesucht)
                m_listeNamen->setCurrentRow(i);
    }
    const QString name = sitzung().tagebuch.name;
    if (!name.isEmpty()) {
        m_txtBezugD->setText(Einstellungen::BezugDatum(name).lies());
        m_txtBezugT->setEditText(Einstellungen::BezugText(name).lies());
    }
    m_txtBezugT->addItems({QStringLiteral(" im Alter von *"), QStringLiteral("Als ich * alt war")});
    m_txtBezugT->setCurrentIndex(-1);
    if (!name.isEmpty())
        m_txtBezugT->setEditText(Einstellungen::BezugText(name).lies());
    m_strgAutoformat->setChecked(m_haupt.AutoFormat);
    m_strgFontAutoSize->setChecked(m_haupt.FontAutoSize > 0);
    m_laufFontAutoSize->setValue(qBound(FontAutoSizeMin, m_haupt.FontAutoSize, FontAutoSizeMax));
    m_laufFontAutoSize->setEnabled(m_strgFontAutoSize->isChecked());
}

void Setup::StelleSchriftWiederHer()
{
    m_text->setFont(m_alteSchrift);
    m_text->setPalette(m_alteFarben);
}

void Setup::befSchrift_Click()
{
    const QFont f = m_text->font();
    const Schriftwahl vorgabe{f.family(), f.pointSizeF(), f.bold(), f.italic(), f.underline(), f.strikeOut()};
    const std::optional<Schriftwahl> wahl = dialoge().schrift(vorgabe, QStringLiteral("Schrift"));
    if (!wahl)
        return;
    QFont neu = f;
    neu.setFamily(wahl->name);
    if (wahl->groesse > 0)
        neu.setPointSizeF(wahl->groesse);
    neu.setBold(wahl->fett);
    neu.setItalic(wahl->kursiv);
    neu.setUnderline(wahl->unterstrichen);
    neu.setStrikeOut(wahl->durchgestrichen);
    m_text->setFont(neu);
    const QColor alt = m_text->palette().color(QPalette::Text);
    if (const std::optional<int> farbe = dialoge().farbe(alt.red() + alt.green() * 256 + alt.blue() * 65536,
                                                         QStringLiteral("Farbe"))) {
        QPalette p = m_text->palette();
        p.setColor(QPalette::Text, QColor(*farbe & 0xff, (*farbe >> 8) & 0xff, (*farbe >> 16) & 0xff));
        m_text->setPalette(p);
    }
}

void Setup::BefOk_Click()
{
    bool ok = Einstellungen::AuswahlOeffnen.schreibe(m_strgAuswahl->isChecked());
    ok = Einstellungen::Autosave.schreibe(m_sliderAutoSave->value()) && ok;
    if (!m_strgAuswahl->isChecked() && m_listeNamen->currentItem() && m_listeNamen->currentItem()->isSelected())
        ok = Einstellungen::KarnelioName.schreibe(KuerzelAusZeile(m_listeNamen->currentItem()->text())) && ok;
    ok = Einstellungen::KWMemoImRam.schreibe(m_strgKWmemo->isChecked() ? QStringLiteral("1") : QStringLiteral("0")) && ok;

    const QString name = sitzung().tagebuch.name;
    if (!name.isEmpty()) {
        const QString text = BezugTextZumSpeichern(m_txtBezugT->currentText());
        QString datum = m_txtBezugD->text().trimmed();
        if (!datum.isEmpty()) {
            const QDate d = DatumAusText(datum);
            if (d.isValid()) {
                datum = DatumAlsText(d);
            } else {
                Ton(QStringLiteral("#SystemExclamation"));
                Frage(QStringLiteral("»") + datum + QStringLiteral("« ist kein gültiges Datum."), Knoepfe::Ok,
                      Symbol::Ausruf, QStringLiteral("Einstellungen"));
                datum.clear();
            }
        }
        ok = Einstellungen::BezugText(name).schreibe(text) && ok;
        ok = Einstellungen::BezugDatum(name).schreibe(datum) && ok;
    }
    m_haupt.AutoFormat = m_strgAutoformat->isChecked();
    m_haupt.FontAutoSize = m_strgFontAutoSize->isChecked() ? m_laufFontAutoSize->value() : 0;
    m_haupt.SetzeBarometer(m_strgStimmung->isChecked());
    m_haupt.MeldeEinstellungen(ok);
    accept();
}

} // namespace Karnelio

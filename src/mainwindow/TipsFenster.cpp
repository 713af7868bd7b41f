#include "mainwindow/TipsFenster.h"

#include "basis/Einstellung.h"
#include "basis/Ini.h"
#include "config/Sitzung.h"
#include "config/hilfe/Hilfe.h"
#include "config/hilfe/Hilfeseiten.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

namespace Karnelio {

namespace {

// Der Verweis, zu dem "{URL}" wird: der Inhalt der Hilfe.
const QString Hilfeverweis = QStringLiteral("karnelio-hilfe:inhalt");

} // namespace

bool TipsVorhanden()
{
    const QString datei = TipsDatei();
    return QFileInfo::exists(datei)
        && GanzzahlAusText(LeseIni(datei, QStringLiteral("Tips"), QStringLiteral("Anzahl"), QStringLiteral("0"))) >= 1;
}

TipsFenster::TipsFenster(Zufallsquelle zufall, QWidget* eltern) : QDialog(eltern), m_zufall(std::move(zufall))
{
    setObjectName(QStringLiteral("Tips"));
    setWindowTitle(QStringLiteral("Willkommen"));
    m_schreiben = !sitzung().tagebuch.nurLesen;
    if (eltern)
        setWindowIcon(eltern->windowIcon());

    auto* anzeige = new QLabel(this);
    anzeige->setObjectName(QStringLiteral("Anzeige"));
    anzeige->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    anzeige->setAlignment(Qt::AlignTop);

    m_frage = new QLabel(this);
    m_frage->setObjectName(QStringLiteral("bezTip0"));
    QFont fett = m_frage->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    m_frage->setFont(fett);

    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("bezTip"));
    m_tip->setWordWrap(true);
    m_tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tip->setMinimumSize(380, 140);
    m_tip->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(m_tip, &QLabel::linkActivated, this, [](const QString& ziel) {
        if (ziel == Hilfeverweis)
            ZeigeHilfe();
    });

    m_autoTip = new QCheckBox(QStringLiteral("&Tips bei jedem Start des Programms anzeigen"), this);
    m_autoTip->setObjectName(QStringLiteral("strgAutoTip"));
    m_autoTip->setChecked(GanzzahlAusText(Einstellungen::AutoTip.text()) != 0);
    connect(m_autoTip, &QCheckBox::clicked, this, [this](bool an) { setzeAutoTip(an); });

    m_naechster = new QPushButton(QStringLiteral("&Nächster Tip"), this);
    m_naechster->setObjectName(QStringLiteral("befNext"));
    m_naechster->setAutoDefault(false);
    connect(m_naechster, &QPushButton::clicked, this, &TipsFenster::befNext_Click);
    auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    schliessen->setObjectName(QStringLiteral("befAbbrechen"));
    schliessen->setDefault(true);
    connect(schliessen, &QPushButton::clicked, this, &TipsFenster::befAbbrechen_Click);

    auto* raster = new QGridLayout(this);
    raster->addWidget(anzeige, 0, 0, 2, 1);
    raster->addWidget(m_frage, 0, 1);
    raster->addWidget(m_tip, 1, 1);
    raster->setRowStretch(1, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(m_autoTip, 1);
    unten->addWidget(m_naechster);
    unten->addWidget(schliessen);
    raster->addLayout(unten, 2, 0, 1, 2);

    befNext_Click();
}

void TipsFenster::befNext_Click()
{
    const Tipwahl w = WaehleTip(TipsDatei(), m_zufall, QStringLiteral("\x01"), m_schreiben);
    if (w.keine) {
        m_tip->setTextFormat(Qt::PlainText);
        m_tip->setText(QStringLiteral("Keine Tips gefunden !"));
        m_frage->clear();
        m_naechster->setEnabled(false);
        m_autoTip->setChecked(false);
        setzeAutoTip(false);
        return;
    }
    m_frage->setText(w.frage);
    setWindowTitle(w.kopf);
    if (w.text.contains(QChar(1))) {
        // "{URL}" wird zum Verweis auf die Hilfe; der übrige Text bleibt Text.
        QString html = w.text.toHtmlEscaped();
        html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
        html.replace(QChar(1), QStringLiteral("<a href=\"%1\">Hilfe: Inhalt</a>").arg(Hilfeverweis));
        m_tip->setTextFormat(Qt::RichText);
        m_tip->setText(html);
    } else {
        m_tip->setTextFormat(Qt::PlainText);
        m_tip->setText(w.text);
    }
}

void TipsFenster::setzeAutoTip(bool an)
{
    if (m_schreiben)
        Einstellungen::AutoTip.schreibe(an);
}

void TipsFenster::befAbbrechen_Click()
{
    accept();
}

void TipsFenster::closeEvent(QCloseEvent* ereignis)
{
    ereignis->ignore();
    befAbbrechen_Click();
}

} // namespace Karnelio

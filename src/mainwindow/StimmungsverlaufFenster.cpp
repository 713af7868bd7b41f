#include "mainwindow/StimmungsverlaufFenster.h"

#include "basis/Datum.h"
#include "basis/Dialoge.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "mainwindow/Main.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

namespace Karnelio {

namespace {

// Die x-Achse ist eine Zeitachse in Millisekunden; ein Tag steht mittags (UTC), so dass die
// Beschriftung in jeder Zeitzone sein Datum zeigt.
constexpr double MsJeTag = 86400000.0;
const double Epoche = double(QDate(1970, 1, 1).toJulianDay());

double AchsenWert(double tag)
{
    return (tag - Epoche + 0.5) * MsJeTag;
}

double TagAusAchse(double wert)
{
    return wert / MsJeTag + Epoche - 0.5;
}

QString AnzahlText(qsizetype n)
{
    if (n == 0)
        return QStringLiteral("Keine Stimmung in diesem Zeitraum gespeichert.");
    return n == 1 ? QStringLiteral("1 Tag mit Stimmung") : QStringLiteral("%1 Tage mit Stimmung").arg(n);
}

} // namespace

Stimmungsverlauf::Stimmungsverlauf(Main& main)
    : QWidget(&main, Qt::Window)
    , m_main(main)
    , m_txtVon(new QLineEdit(this))
    , m_txtBis(new QLineEdit(this))
    , m_bezAnzahl(new QLabel(this))
    , m_bezPunkt(new QLabel(this))
    , m_ansicht(new QChartView(this))
    , m_chart(new QChart)
    , m_reihe(new QLineSeries)
    , m_null(new QLineSeries)
    , m_x(new QDateTimeAxis)
    , m_y(new QValueAxis)
{
    setObjectName(QStringLiteral("Stimmungsverlauf"));
    setWindowTitle(QStringLiteral("Stimmungsverlauf"));
    m_txtVon->setObjectName(QStringLiteral("txtVon"));
    m_txtBis->setObjectName(QStringLiteral("txtBis"));
    m_bezAnzahl->setObjectName(QStringLiteral("bezAnzahl"));
    m_bezPunkt->setObjectName(QStringLiteral("bezPunkt"));
    m_ansicht->setObjectName(QStringLiteral("Diagramm"));
    for (QLineEdit* feld : {m_txtVon, m_txtBis}) {
        feld->setMaxLength(10);
        feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
        connect(feld, &QLineEdit::returnPressed, this, [this] { Lade(); });
    }

    auto* oben = new QHBoxLayout;
    auto* von = new QLabel(QStringLiteral("&Von:"), this);
    von->setBuddy(m_txtVon);
    auto* bis = new QLabel(QStringLiteral("&Bis:"), this);
    bis->setBuddy(m_txtBis);
    oben->addWidget(von);
    oben->addWidget(m_txtVon);
    oben->addWidget(bis);
    oben->addWidget(m_txtBis);
    auto* zeigen = new QPushButton(QStringLiteral("&Zeigen"), this);
    zeigen->setObjectName(QStringLiteral("befZeigen"));
    connect(zeigen, &QPushButton::clicked, this, [this] { Lade(); });
    oben->addWidget(zeigen);
    oben->addSpacing(12);
    const struct {
        const char* name;
        const char* text;
        Verlaufsvorgabe vorgabe;
    } vorgaben[] = {
        {"befTage31", "31 Tage", Verlaufsvorgabe::Tage31},
        {"befJahr", "1 Jahr", Verlaufsvorgabe::Jahr},
        {"befJahre10", "10 Jahre", Verlaufsvorgabe::Jahre10},
        {"befAlleTage", "Alle Tage", Verlaufsvorgabe::Alle},
    };
    for (const auto& v : vorgaben) {
        auto* knopf = new QPushButton(QString::fromUtf8(v.text), this);
        knopf->setObjectName(QString::fromLatin1(v.name));
        connect(knopf, &QPushButton::clicked, this, [this, vorgabe = v.vorgabe] { Vorgabe(vorgabe); });
        oben->addWidget(knopf);
    }
    oben->addStretch(1);

    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(4, 4, 8, 4));
    QPen nullStift(QColor(0x80, 0x80, 0x80));
    nullStift.setStyle(Qt::DashLine);
    m_null->setPen(nullStift);
    QPen kurve(QColor(0x3b, 0x6e, 0xa8));
    kurve.setWidth(2);
    m_reihe->setPen(kurve);
    m_chart->addSeries(m_null);
    m_chart->addSeries(m_reihe);
    m_x->setFormat(QStringLiteral("dd.MM.yyyy"));
    m_y->setRange(StimmungMin, StimmungMax);
    m_y->setTickCount(5);
    m_y->setMinorTickCount(4);
    m_y->setLabelFormat(QStringLiteral("%d"));
    m_y->setTitleText(QStringLiteral("Stimmung"));
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    for (QLineSeries* r : {m_null, m_reihe}) {
        r->attachAxis(m_x);
        r->attachAxis(m_y);
    }
    // setChart gibt das leere Diagramm, mit dem die Ansicht entsteht, nicht frei.
    QChart* leer = m_ansicht->chart();
    m_ansicht->setChart(m_chart);
    delete leer;
    m_ansicht->setRenderHint(QPainter::Antialiasing);
    m_ansicht->setMinimumSize(320, 200);
    m_ansicht->viewport()->setMouseTracking(true);
    m_ansicht->viewport()->installEventFilter(this);
    connect(m_chart, &QChart::plotAreaChanged, this, [this](const QRectF& flaeche) {
        if (int(flaeche.width()) != m_spalten)
            Zeichne();
    });

    auto* unten = new QHBoxLayout;
    unten->addWidget(m_bezAnzahl);
    unten->addStretch(1);
    unten->addWidget(m_bezPunkt);
    unten->addSpacing(12);
    auto* schliessen = new QPushButton(QStringLiteral("Schl&ießen"), this);
    schliessen->setObjectName(QStringLiteral("befSchliessen"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    unten->addWidget(schliessen);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addWidget(m_ansicht, 1);
    spalte->addLayout(unten);
    resize(760, 440);

    // Gespeicherte Stimmungen und ein anderer Karnelio: denselben Zeitraum neu lesen.
    connect(&m_main, &Main::stimmungenGeaendert, this, [this] {
        const QString name = sitzung().tagebuch.name;
        LadeTage(name.isEmpty() ? QList<Stimmungstag>() : AlleStimmungen(name, m_von, m_bis));
    });
}

void Stimmungsverlauf::Vorgabe(Verlaufsvorgabe vorgabe)
{
    const QDate ende = m_main.GezeigtesDatum().isValid() ? m_main.GezeigtesDatum() : Heute();
    const QString name = sitzung().tagebuch.name;
    QList<Stimmungstag> alle;
    if (vorgabe == Verlaufsvorgabe::Alle && !name.isEmpty())
        alle = AlleStimmungen(name);
    const Verlaufsbereich b = VorgabeBereich(vorgabe, ende, alle);
    m_von = b.von;
    m_bis = b.bis;
    m_txtVon->setText(DatumAlsText(m_von));
    m_txtBis->setText(DatumAlsText(m_bis));
    if (vorgabe == Verlaufsvorgabe::Alle)
        LadeTage(alle);   // alle liegen im Zeitraum
    else
        LadeTage(name.isEmpty() ? QList<Stimmungstag>() : AlleStimmungen(name, m_von, m_bis));
}

void Stimmungsverlauf::Lade()
{
    QDate grenzen[2];
    QLineEdit* felder[2] = {m_txtVon, m_txtBis};
    const QDate bisher[2] = {m_von, m_bis};
    for (int i = 0; i < 2; ++i) {
        grenzen[i] = DatumAusText(felder[i]->text().trimmed());
        if (!grenzen[i].isValid()) {
            Ton(QStringLiteral("#SystemExclamation"));
            Frage(QStringLiteral("»") + felder[i]->text().trimmed()
                      + QStringLiteral("« ist kein gültiges Datum.~Bitte geben Sie ein Datum wie 05.01.1997 ein."),
                  Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Karnelio, Stimmungsverlauf"));
            felder[i]->setText(DatumAlsText(bisher[i]));
            felder[i]->setFocus();
            felder[i]->selectAll();
            return;
        }
    }
    if (grenzen[1] < grenzen[0])
        std::swap(grenzen[0], grenzen[1]);
    m_von = grenzen[0];
    m_bis = grenzen[1];
    m_txtVon->setText(DatumAlsText(m_von));
    m_txtBis->setText(DatumAlsText(m_bis));
    const QString name = sitzung().tagebuch.name;
    LadeTage(name.isEmpty() ? QList<Stimmungstag>() : AlleStimmungen(name, m_von, m_bis));
}

void Stimmungsverlauf::LadeTage(const QList<Stimmungstag>& alle)
{
    m_tage = alle;
    m_bezAnzahl->setText(AnzahlText(m_tage.size()));
    m_bezPunkt->clear();
    Zeichne();
}

void Stimmungsverlauf::Zeichne()
{
    if (!m_von.isValid() || !m_bis.isValid())
        return;
    const QRectF flaeche = m_chart->plotArea();
    m_spalten = int(flaeche.width());
    m_punkte = Verlaufspunkte(m_tage, m_von, m_bis, m_spalten);
    QList<QPointF> punkte;
    punkte.reserve(m_punkte.size());
    for (const Verlaufspunkt& p : std::as_const(m_punkte))
        punkte.append(QPointF(AchsenWert(p.tag), p.wert));
    m_reihe->replace(punkte);
    // Einzelne Punkte sieht man nur als Marke; bei dichter Kurve stören sie.
    m_reihe->setPointsVisible(m_punkte.size() <= std::max(1, m_spalten / 8));
    // Die Achse reicht vom ersten bis zum letzten Tag des Zeitraums (so zeigen ihre Enden genau
    // diese Daten); ein einzelner Tag bekommt einen halben Tag Rand je Seite.
    const double rand = m_von == m_bis ? 0.5 : 0.0;
    const double links = AchsenWert(double(m_von.toJulianDay()) - rand);
    const double rechts = AchsenWert(double(m_bis.toJulianDay()) + rand);
    m_null->replace({QPointF(links, 0), QPointF(rechts, 0)});
    m_x->setRange(QDateTime::fromMSecsSinceEpoch(qint64(links)), QDateTime::fromMSecsSinceEpoch(qint64(rechts)));
    m_x->setTickCount(std::clamp(m_spalten / 110 + 1, 2, 10));
}

QPoint Stimmungsverlauf::Stelle(double tag, double wert) const
{
    const QPointF imDiagramm = m_chart->mapToPosition(QPointF(AchsenWert(tag), wert), m_reihe);
    return m_ansicht->mapFromScene(m_chart->mapToScene(imDiagramm));
}

qsizetype Stimmungsverlauf::TagAn(const QPoint& stelle) const
{
    const QPointF imDiagramm = m_chart->mapFromScene(m_ansicht->mapToScene(stelle));
    if (!m_chart->plotArea().contains(imDiagramm))
        return -1;
    return NaechsterTag(m_tage, TagAusAchse(m_chart->mapToValue(imDiagramm, m_reihe).x()));
}

bool Stimmungsverlauf::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != m_ansicht->viewport())
        return QWidget::eventFilter(objekt, ereignis);
    if (ereignis->type() == QEvent::MouseMove) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        const qsizetype i = TagAn(maus->position().toPoint());
        const QString tipp = i < 0 ? QString() : VerlaufsTipp(m_tage.at(i));
        if (m_bezPunkt->text() != tipp) {
            m_bezPunkt->setText(tipp);
            if (tipp.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(maus->globalPosition().toPoint(), tipp, m_ansicht->viewport());
        }
    } else if (ereignis->type() == QEvent::MouseButtonRelease) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        const qsizetype i = maus->button() == Qt::LeftButton ? TagAn(maus->position().toPoint()) : -1;
        if (i >= 0) {
            // Über das Hauptfenster: es sichert den bisherigen Tag und zeigt das Datum in BezDatum.
            m_main.SetzeDatum(m_tage.at(i).tag);
            return true;
        }
    } else if (ereignis->type() == QEvent::Leave) {
        m_bezPunkt->clear();
    }
    return QWidget::eventFilter(objekt, ereignis);
}

Stimmungsverlauf* ZeigeStimmungsverlauf(Main& main)
{
    auto* fenster = main.findChild<Stimmungsverlauf*>(QStringLiteral("Stimmungsverlauf"), Qt::FindDirectChildrenOnly);
    if (!fenster) {
        fenster = new Stimmungsverlauf(main);
        fenster->Vorgabe(Verlaufsvorgabe::Tage31);
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return fenster;
}

} // namespace Karnelio

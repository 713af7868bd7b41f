#include "mainwindow/MonatsblattFenster.h"

#include "basis/Datum.h"
#include "basis/Dialoge.h"
#include "basis/Uhr.h"
#include "calendar/Feiertag.h"
#include "calendar/Kalender.h"
#include "config/Tagebuchdienste.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace Karnelio {

namespace {

const QString Platzhalter = QStringLiteral("88.88.8888");

} // namespace

QString MonatsblattVor(qint64 n)
{
    const qint64 betrag = n < 0 ? -n : n;
    return (n < 0 ? QStringLiteral("in ") : QStringLiteral("vor "))
           + QLocale(QLocale::German, QLocale::Germany).toString(betrag) + QStringLiteral(" Tag")
           + (betrag == 1 ? QString() : QStringLiteral("en"));
}

Monatsblatt::Monatsblatt(const QDate& datum, const QString& titel, QWidget* eltern)
    : QDialog(eltern)
    , m_calendar(new QCalendarWidget(this))
    , m_befOk(new QPushButton(QStringLiteral("&Ok"), this))
    , m_statusBar(new QStatusBar(this))
    , m_timerRefresh(new QTimer(this))
{
    setObjectName(QStringLiteral("Monatsblatt"));
    setWindowTitle(titel);
    if (eltern)
        setWindowIcon(eltern->windowIcon());

    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    m_calendar->setGridVisible(true);
    m_calendar->setDateRange(QDate(ErstesJahr, 1, 1), QDate(LetztesJahr, 12, 31));
    m_calendar->setSelectedDate(datum);

    const char* texte[] = {"&Heute", "88.88.8888", "Mona&t", "&Monat", "Jah&r", "&Jahr"};
    for (int i = 0; i < 6; ++i) {
        m_befSwitch[i] = new QPushButton(QString::fromUtf8(texte[i]), this);
        m_befSwitch[i]->setObjectName(QStringLiteral("befSwitch_%1").arg(i));
        m_befSwitch[i]->setAutoDefault(false);
        connect(m_befSwitch[i], &QPushButton::clicked, this, [this, i] { befSwitch_Click(i); });
    }
    m_befSwitch[1]->setText(DatumAlsText(datum));
    // Die Aufschriften sagen die Richtung nicht: die Tipps sagen sie.
    const char* tipps[] = {"Heutiges Datum", "Datum beim Öffnen", "Einen Monat zurück", "Einen Monat vor",
                           "Ein Jahr zurück", "Ein Jahr vor"};
    for (int i = 0; i < 6; ++i)
        m_befSwitch[i]->setToolTip(QString::fromUtf8(tipps[i]));
    m_befOk->setObjectName(QStringLiteral("BefOk"));
    m_befOk->setDefault(true);
    connect(m_befOk, &QPushButton::clicked, this, [this] { Fertig(); });

    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    for (const char* name : {"Datum", "KW", "vor", "Feiertag"}) {
        auto* feld = new QLabel(m_statusBar);
        feld->setObjectName(QString::fromLatin1(name));
        feld->setFrameShape(QFrame::StyledPanel);
        feld->setFrameShadow(QFrame::Sunken);
        m_statusBar->addWidget(feld, QByteArray(name) == "Feiertag" ? 2 : 1);
    }
    m_timerRefresh->setObjectName(QStringLiteral("TimerRefresh"));
    m_timerRefresh->setInterval(333);
    connect(m_timerRefresh, &QTimer::timeout, this, [this] { TimerRefresh_Timer(); });
    m_timerRefresh->start();

    // Jah&r, Mona&t, &Monat, &Jahr von links nach rechts über dem Kalender.
    auto* blaettern = new QHBoxLayout;
    for (int i : {4, 2, 3, 5})
        blaettern->addWidget(m_befSwitch[i]);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_befSwitch[0]);
    knoepfe->addWidget(m_befSwitch[1]);
    knoepfe->addStretch();
    knoepfe->addWidget(m_befOk);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(blaettern);
    aufbau->addWidget(m_calendar, 1);
    aufbau->addLayout(knoepfe);
    aufbau->addWidget(m_statusBar);
    aufbau->setContentsMargins(6, 6, 6, 0);
    resize(440, 360);

    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] { m_timerRefresh->start(1); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this] { Fertig(); });
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this] { MarkiereEintraege(); });
    // Die Tasten gehen an die innere Tabelle des Kalenders.
    m_calendar->installEventFilter(this);
    for (QWidget* w : m_calendar->findChildren<QWidget*>())
        w->installEventFilter(this);
    MarkiereEintraege();
    TimerRefresh_Timer();
    m_calendar->setFocus();
}

QDate Monatsblatt::datum() const
{
    return m_calendar->selectedDate();
}

void Monatsblatt::SetzeDatum(const QDate& d)
{
    // Ein Schritt über den Rand bleibt am Rand stehen.
    m_calendar->setSelectedDate(std::clamp(d, m_calendar->minimumDate(), m_calendar->maximumDate()));
    const QDate s = m_calendar->selectedDate();
    m_calendar->setCurrentPage(s.year(), s.month());
}

void Monatsblatt::MarkiereEintraege()
{
    // Die Tage mit Eintrag des gezeigten Monats (und der Ränder daneben) fett.
    const int jahr = m_calendar->yearShown(), monat = m_calendar->monthShown();
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    const QDate mitte(jahr, monat, 1);
    const qint32 von = Tagesschluessel(mitte.addMonths(-1)), bis = Tagesschluessel(mitte.addMonths(2));
    ErstelleTagesliste(true);
    const QVector<qint32>& tage = tagesindex().tage();
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    for (auto it = std::lower_bound(tage.cbegin(), tage.cend(), von); it != tage.cend() && *it < bis; ++it) {
        const QDate d = DatumAusSchluessel(*it);
        QTextCharFormat f = m_calendar->dateTextFormat(d);
        f.setFontWeight(QFont::Bold);
        m_calendar->setDateTextFormat(d, f);
    }
    m_markiertJahr = jahr;
    m_markiertMonat = monat;
}

void Monatsblatt::befSwitch_Click(int index)
{
    const QDate d = datum();
    switch (index) {
    case 0:
        SetzeDatum(Heute());
        break;
    case 1:
        if (const QDate start = DatumAusText(m_befSwitch[1]->text()); start.isValid())
            SetzeDatum(start);
        break;
    case 2:
        SetzeDatum(d.addMonths(-1));
        break;
    case 3:
        SetzeDatum(d.addMonths(1));
        break;
    case 4:
        SetzeDatum(d.addYears(-1));
        break;
    case 5:
        SetzeDatum(d.addYears(1));
        break;
    default:
        break;
    }
    m_calendar->setFocus();
}

bool Monatsblatt::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const Qt::KeyboardModifiers mod = taste->modifiers() & ~Qt::KeypadModifier;
        const QDate d = datum();
        if (mod == Qt::NoModifier) {
            switch (taste->key()) {
            case Qt::Key_PageUp:
                SetzeDatum(d.addMonths(-1));
                return true;
            case Qt::Key_PageDown:
                SetzeDatum(d.addMonths(1));
                return true;
            case Qt::Key_Home:
                SetzeDatum(QDate(m_calendar->yearShown(), m_calendar->monthShown(), 1));
                return true;
            case Qt::Key_End: {
                // Der letzte Tag des gezeigten Monats (nicht immer der 30.).
                const QDate erster(m_calendar->yearShown(), m_calendar->monthShown(), 1);
                SetzeDatum(QDate(erster.year(), erster.month(), erster.daysInMonth()));
                return true;
            }
            default:
                break;
            }
        } else if (mod == Qt::ControlModifier && taste->key() == Qt::Key_Home) {
            SetzeDatum(Heute());
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void Monatsblatt::TimerRefresh_Timer()
{
    m_timerRefresh->setInterval(1000);
    if (m_befSwitch[1]->text() == Platzhalter)
        m_befSwitch[1]->hide();
    else
        m_befSwitch[1]->setEnabled(true);
    const QDate d = datum();
    const qint64 n = d.daysTo(Heute());
    m_statusBar->findChild<QLabel*>(QStringLiteral("Datum"))->setText(DatumAlsText(d));
    m_statusBar->findChild<QLabel*>(QStringLiteral("KW"))->setText(QString::number(Kalenderwoche(d))
                                                                   + QStringLiteral(". KW"));
    m_statusBar->findChild<QLabel*>(QStringLiteral("vor"))->setText(MonatsblattVor(n));
    QLabel* feiertag = m_statusBar->findChild<QLabel*>(QStringLiteral("Feiertag"));
    feiertag->setText(Feiertag(d));
    feiertag->setToolTip(feiertag->text());
    if (m_calendar->yearShown() != m_markiertJahr || m_calendar->monthShown() != m_markiertMonat)
        MarkiereEintraege();
}

void Monatsblatt::Fertig()
{
    m_befSwitch[1]->setText(Platzhalter);
    QDialog::done(QDialog::Accepted);
}

void Monatsblatt::reject()
{
    Fertig();
}

void Monatsblatt::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    Fertig();
}

std::optional<QDate> WaehleTagImMonatsblatt(const QDate& datum, QWidget* eltern, const QString& titel)
{
    const auto melde = [](const QString& text) {
        Frage(text, Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Monatsblatt"));
    };
    if (datum.year() < Monatsblatt::ErstesJahr) {
        melde(QStringLiteral("Das Monatsblatt kann leider nur Daten ab dem Jahr 1900 verarbeiten. Geben Sie bitte "
                             "notfalls manuell ein Datum ein."));
        return std::nullopt;
    }
    if (datum.year() > Monatsblatt::LetztesJahr) {
        melde(QStringLiteral("Das Monatsblatt kann leider nur Daten bis zum Jahr 2100 verarbeiten. Geben Sie bitte "
                             "notfalls manuell ein Datum ein."));
        return std::nullopt;
    }
    Monatsblatt blatt(datum, titel, eltern);
    blatt.exec();
    return blatt.datum();
}

} // namespace Karnelio

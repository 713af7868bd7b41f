#include "config/start/Titel.h"

#include "basis/Texthelfer.h"
#include "config/start/Start.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace Karnelio {

Titel::Titel(QWidget* eltern)
    : QWidget(eltern, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Titel"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(480, 270);
    setCursor(Qt::WaitCursor);

    strgGedrueckt = [] { return CtrlKey(); };
    systemlaufzeit = [] { return Systemlaufzeit(); };

    auto* name = new QLabel(QStringLiteral("Karnelio"), this);
    name->setObjectName(QStringLiteral("bezName"));
    QFont schrift(QStringLiteral("Serif"), 34, QFont::Bold);
    schrift.setItalic(true);
    name->setFont(schrift);
    auto* zeile = new QLabel(QStringLiteral("Ihr Tagebuch"), this);
    zeile->setObjectName(QStringLiteral("bezUntertitel"));
    m_bezLade = new QLabel(QStringLiteral("Lade Programm "), this);
    m_bezLade->setObjectName(QStringLiteral("bezLade"));
    auto* version = new QLabel(QStringLiteral("Version 32-Bit ") + Versionstext(), this);
    version->setObjectName(QStringLiteral("bezVersion"));
    for (QLabel* l : {name, zeile, m_bezLade, version}) {
        l->setStyleSheet(QStringLiteral("color: #fdf6e3; background: transparent;"));
        l->setAlignment(Qt::AlignHCenter);
    }

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(24, 36, 24, 20);
    spalte->addWidget(name);
    spalte->addWidget(zeile);
    spalte->addStretch(1);
    spalte->addWidget(m_bezLade);
    spalte->addWidget(version);

    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());

    m_zeitTitel = new QTimer(this);
    m_zeitTitel->setObjectName(QStringLiteral("ZeitTitel"));
    m_zeitTitel->setInterval(100);
    connect(m_zeitTitel, &QTimer::timeout, this, &Titel::ZeitTitel_Timer);
}

void Titel::starte()
{
    m_zeitTitel->start();
    QTimer::singleShot(Zeigeverzug, this, &Titel::zeigeWennNoetig);
}

void Titel::zeigeWennNoetig()
{
    if (m_uebergeben || isVisible() || QApplication::activeModalWidget()
        || TitelOhneWarten(systemlaufzeit ? systemlaufzeit() : -1))
        return;
    show();
}

void Titel::setzeHauptfenster(QWidget* fenster)
{
    m_hauptfenster = fenster;
    ZeitTitel_Timer();
}

void Titel::ZeitTitel_Timer()
{
    if (m_uebergeben)
        return;
    ++m_takt;
    if (m_takt == 1) {
        m_halten = strgGedrueckt && strgGedrueckt();
        if (m_halten)
            show();   // wer Strg hält, will das Titelfenster sehen
    }
    m_bezLade->setText(QStringLiteral("Lade Programm ") + QString(m_takt % 4, QLatin1Char('.')));
    if (m_halten) {
        if (strgGedrueckt && strgGedrueckt())
            return;
        m_halten = false;
    }
    if (m_hauptfenster)
        uebergebe();
}

void Titel::uebergebe()
{
    m_uebergeben = true;
    m_zeitTitel->stop();
    if (m_hauptfenster) {
        m_hauptfenster->show();
        // Steht schon eine Frage, behält sie die Tastatur; das Hauptfenster kommt nur dahinter.
        if (QWidget* frage = QApplication::activeModalWidget()) {
            frage->raise();
            frage->activateWindow();
        } else {
            m_hauptfenster->raise();
            m_hauptfenster->activateWindow();
        }
    }
    close();
    emit hatUebergeben();
}

void Titel::mousePressEvent(QMouseEvent*)
{
    // Ein Klick beendet das Warten auf das Loslassen der Strg-Taste.
    m_halten = false;
}

void Titel::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, width(), height());
    verlauf.setColorAt(0.0, QColor(0x1d, 0x3b, 0x53));
    verlauf.setColorAt(1.0, QColor(0x2a, 0x7b, 0x7b));
    maler.fillRect(rect(), verlauf);
    // Ein aufgeschlagenes Buch als Zeichen, leicht angedeutet.
    maler.setPen(QPen(QColor(253, 246, 227, 60), 2));
    const QPointF mitte(width() * 0.5, height() * 0.62);
    maler.drawArc(QRectF(mitte.x() - 90, mitte.y() - 18, 90, 36), 0, 180 * 16);
    maler.drawArc(QRectF(mitte.x(), mitte.y() - 18, 90, 36), 0, 180 * 16);
    maler.setPen(QPen(QColor(253, 246, 227, 140), 1));
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Karnelio

#include "mainwindow/Bildband.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace Karnelio {

GelesenesBild LiesBild(const QString& pfad, int hoechstens)
{
    GelesenesBild g;
    if (!QFileInfo::exists(pfad))
        return g;
    g.stand = GelesenesBild::Unlesbar;
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    const QSize roh = leser.size();
    if (roh.isValid()) {
        g.natur = roh;
        if (leser.transformation() & QImageIOHandler::TransformationRotate90)
            g.natur.transpose();
        // Ein Quadrat als Grenze: so gilt sie vor und nach dem Drehen gleich.
        if (hoechstens > 0 && (roh.width() > hoechstens || roh.height() > hoechstens) && leser.supportsOption(QImageIOHandler::ScaledSize))
            leser.setScaledSize(roh.scaled(hoechstens, hoechstens, Qt::KeepAspectRatio));
    }
    QImage bild = leser.read();
    if (bild.isNull())
        return g;
    if (!g.natur.isValid())
        g.natur = bild.size();
    if (hoechstens > 0 && (bild.width() > hoechstens || bild.height() > hoechstens))
        bild = bild.scaled(hoechstens, hoechstens, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    g.bild = std::move(bild);
    g.stand = GelesenesBild::Gelesen;
    return g;
}

QStringList LesbareBildendungen()
{
    QStringList endungen;
    for (const QByteArray& e : QImageReader::supportedImageFormats())
        endungen << QString::fromLatin1(e).toLower();
    return endungen;
}

Bildband::Bildband(QWidget* eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Bildband"));
    m_bild = new QLabel(this);
    m_bild->setObjectName(QStringLiteral("vbPicture1"));
    m_bild->setScaledContents(false);
    m_bild->hide();
    m_meldung = new QLabel(this);
    m_meldung->setObjectName(QStringLiteral("bezPicture"));
    m_meldung->setAlignment(Qt::AlignCenter);
    m_meldung->setWordWrap(true);
    m_meldung->hide();
    // Die gewohnten Namen des unsichtbaren Ladefelds und des Messfelds; gelesen und gemessen
    // wird mit QImageReader.
    for (const char* name : {"vbPicture", "vbPicture2"}) {
        auto* verborgen = new QLabel(this);
        verborgen->setObjectName(QString::fromLatin1(name));
        verborgen->hide();
    }
    m_bild->installEventFilter(this);
    m_meldung->installEventFilter(this);
    setMinimumHeight(24);
    hide();
}

void Bildband::zeigeBild(const GelesenesBild& gelesen, const QString& tipp)
{
    m_behalten = gelesen.bild;
    m_natur = gelesen.natur;
    m_bild->clear();
    m_meldung->hide();
    m_meldung->clear();
    m_bild->setToolTip(tipp);
    m_inhalt = true;
    ordne();
    m_bild->show();
}

void Bildband::zeigeMeldung(const QString& text)
{
    leere();
    m_meldung->setText(text);
    m_meldung->setToolTip(text);
    m_inhalt = true;
    ordne();
    m_meldung->show();
}

void Bildband::leere()
{
    m_behalten = QImage();
    m_natur = QSize();
    m_mass = {};
    m_bild->hide();
    m_bild->clear();
    m_bild->setToolTip(QString());
    m_meldung->hide();
    m_meldung->clear();
    m_meldung->setToolTip(QString());
    m_inhalt = false;
}

void Bildband::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    ordne();
}

// Rechtsklick neben das Bild: dasselbe Menü wie auf dem Bild.
void Bildband::contextMenuEvent(QContextMenuEvent* ereignis)
{
    emit kontextmenue(ereignis->globalPos());
}

void Bildband::ordne()
{
    const QRect platz = rect();
    m_meldung->setGeometry(platz.adjusted(4, 2, -4, -2));
    if (m_behalten.isNull())
        return;
    const Bildmass mass = BildGroesse(m_natur, platz.size());
    const QSize g = mass.groesse;
    if (g != m_mass.groesse || m_bild->pixmap().isNull()) {
        // Glatt und im Seitenverhältnis; das behaltene Bild ist nie kleiner als nötig, außer
        // beim ganz großen Fenster (dann höchstens so groß wie der Bildschirm).
        m_bild->setPixmap(QPixmap::fromImage(
            m_behalten.scaled(g, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    m_mass = mass;
    m_bild->setGeometry(QRect(QPoint((platz.width() - g.width()) / 2, (platz.height() - g.height()) / 2), g));
}

bool Bildband::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_bild && ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::LeftButton && m_bild->rect().contains(maus->position().toPoint())) {
            emit bildGeklickt();
            return true;
        }
    }
    if (objekt == m_meldung && ereignis->type() == QEvent::MouseButtonDblClick) {
        emit meldungDoppelgeklickt();
        return true;
    }
    if ((objekt == m_bild || objekt == m_meldung) && ereignis->type() == QEvent::ContextMenu) {
        emit kontextmenue(static_cast<QContextMenuEvent*>(ereignis)->globalPos());
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

} // namespace Karnelio

#include "mainwindow/Einfuegeschutz.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Karnelio {

namespace {

bool ablageLeer(QClipboard::Mode art)
{
    const QClipboard* ablage = QGuiApplication::clipboard();
    if (art == QClipboard::Selection && !ablage->supportsSelection())
        return false;   // ohne Auswahl-Ablage fügt die mittlere Taste nichts ein
    const QMimeData* daten = ablage->mimeData(art);
    return !daten || daten->formats().isEmpty();
}

bool istTextfeld(const QObject* o)
{
    return qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o);
}

} // namespace

void Einfuegeschutz::RichteEin()
{
    static Einfuegeschutz* schutz = nullptr;
    if (schutz || !qApp)
        return;
    schutz = new Einfuegeschutz(qApp);
    qApp->installEventFilter(schutz);
}

bool Einfuegeschutz::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::KeyPress:
        if (istTextfeld(objekt) && static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Paste)
            && ablageLeer(QClipboard::Clipboard))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(ereignis)->button() == Qt::MiddleButton && objekt->parent()
            && istTextfeld(objekt->parent()) && ablageLeer(QClipboard::Selection))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace Karnelio

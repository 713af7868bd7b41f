#include "mainwindow/AlleSteuerelemente.h"

#include <QApplication>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

namespace Karnelio {

void AlleSteuerelemente(QWidget* fenster, bool frei)
{
    if (!fenster)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->isWindow() || qobject_cast<QProgressBar*>(w) || qobject_cast<QStatusBar*>(w))
            continue;
        // Innere Teile zusammengesetzter Elemente folgen ihrem Element.
        const QString name = w->objectName();
        const bool element = qobject_cast<QMenuBar*>(w) || (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")));
        if (!element || qobject_cast<QStatusBar*>(w->parentWidget()))
            continue;
        w->setEnabled(frei);
    }
    QApplication::restoreOverrideCursor();
}

} // namespace Karnelio

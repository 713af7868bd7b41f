#include "app/StrgTaste.h"

#include "basis/Texthelfer.h"

#include <QGuiApplication>

namespace Karnelio {

void RichteStrgAbfrageEin()
{
    SetzeStrgAbfrage([]() -> bool {
        return QGuiApplication::instance()
               && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    });
}

} // namespace Karnelio

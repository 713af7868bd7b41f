#pragma once
// Das Fenster "&Info...": zeigt die Programminfo modal.

class QWidget;

namespace Karnelio {

// Zeigt das Fenster modal und kehrt zurück, wenn es geschlossen ist.
void ZeigeInfo(QWidget* eltern);

} // namespace Karnelio

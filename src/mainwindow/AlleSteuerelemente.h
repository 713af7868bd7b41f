#pragma once
// Sperrt oder gibt frei, was ein Fenster an Bedienelementen hat, solange es arbeitet (Tagesliste,
// Drucken, Import): jedes benannte Element und die Menüleiste; Fortschrittsbalken und
// Statuszeile bleiben lesbar. Dabei steht die Sanduhr.

class QWidget;

namespace Karnelio {

void AlleSteuerelemente(QWidget* fenster, bool frei);

} // namespace Karnelio

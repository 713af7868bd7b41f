#pragma once
// Fensterseite von CtrlKey: fragt die Fensteroberfläche nach der Strg-Taste.

namespace Karnelio {

// Vom Fensterprogramm nach dem Anlegen der QApplication einmal aufzurufen.
void RichteStrgAbfrageEin();

} // namespace Karnelio

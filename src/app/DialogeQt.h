#pragma once
// Fensterform der Dialog-Schnittstelle: QMessageBox, QInputDialog, QApplication::beep.

#include "basis/Dialoge.h"

namespace Karnelio {

class DialogeQt : public Dialoge {
public:
    Antwort zeige(const Meldung& meldung) override;
    std::optional<QString> eingabe(const QString& aufforderung, const QString& titel,
                                   const QString& vorgabe) override;
    void piep(Piepton ton) override;
    std::optional<Schriftwahl> schrift(const Schriftwahl& vorgabe, const QString& titel) override;
    std::optional<int> farbe(int vorgabe, const QString& titel) override;
    std::optional<Dateiwahl> datei(const Dateifrage& frage) override;
    void spieleDatei(const QString& pfad) override;
};

} // namespace Karnelio

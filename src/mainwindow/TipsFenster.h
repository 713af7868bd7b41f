#pragma once
// "Willkommen": der Tip des Tages beim Start und aus "&Hilfe" / "&Tips...".

#include "mainwindow/Tips.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Karnelio {

class TipsFenster : public QDialog {
    Q_OBJECT
public:
    // zufall: die Zufallsquelle der Wahl (Tests geben eine feste Folge).
    explicit TipsFenster(Zufallsquelle zufall = Uhrzufall(), QWidget* eltern = nullptr);

    void befNext_Click();
    void befAbbrechen_Click();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void setzeAutoTip(bool an);

    Zufallsquelle m_zufall;
    bool m_schreiben = true;     // Nur-Lesen: nichts wird geschrieben
    QLabel* m_frage = nullptr;
    QLabel* m_tip = nullptr;
    QCheckBox* m_autoTip = nullptr;
    QPushButton* m_naechster = nullptr;
};

// true, wenn "Tips.Inf" wenigstens einen Tip hat (sonst erscheint beim Start kein Fenster).
bool TipsVorhanden();

} // namespace Karnelio

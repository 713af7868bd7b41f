#pragma once
// Der Dialog "Einstellungen": was beim Start geöffnet wird, automatisches Speichern,
// Kennwortspeicher, Schrift und Schriftgröße des Tagestexts, Nachformatieren, das
// Stimmungsbarometer und, je Karnelio, Bezugsdatum und Hinweistext.
//
// OK schreibt die Einstellungen, die der Dialog selbst hält, und setzt die übrigen im
// Hauptfenster; der Aufrufer speichert und wendet danach alles an. Abbrechen, Escape und das
// Schließfeld lassen alles, wie es war (auch eine schon gewählte Schrift).

#include <QDialog>
#include <QFont>
#include <QPalette>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;
class QSlider;
class QTabWidget;

namespace Karnelio {

class Main;

// Grenzen der Stärke der automatischen Schriftgröße: bei einem 1000 Pixel breiten Textfeld
// etwa 6 bis 30 Punkt.
inline constexpr int FontAutoSizeMin = 12;
inline constexpr int FontAutoSizeMax = 60;

class Setup : public QDialog {
    Q_OBJECT
public:
    Setup(Main& haupt, QPlainTextEdit* text);
    // Stellt Schrift und Farbe des Tagestexts wieder her, wie sie vor dem Dialog waren
    // (durchgestrichen hat keinen Platz in der gespeicherten Beschreibung: darum die Schrift
    // selbst).
    void StelleSchriftWiederHer();

    static QString AutosaveText(int minuten);

private:
    void BefOk_Click();
    void befSchrift_Click();
    void Lade();

    Main& m_haupt;
    QPlainTextEdit* m_text;
    QFont m_alteSchrift;
    QPalette m_alteFarben;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_listeNamen = nullptr;
    QCheckBox* m_strgAuswahl = nullptr;
    QSlider* m_sliderAutoSave = nullptr;
    QLabel* m_bezAutoSave = nullptr;
    QCheckBox* m_strgKWmemo = nullptr;
    QCheckBox* m_strgAutoformat = nullptr;
    QCheckBox* m_strgFontAutoSize = nullptr;
    QScrollBar* m_laufFontAutoSize = nullptr;
    QCheckBox* m_strgStimmung = nullptr;
    QLineEdit* m_txtBezugD = nullptr;
    QComboBox* m_txtBezugT = nullptr;
};

} // namespace Karnelio

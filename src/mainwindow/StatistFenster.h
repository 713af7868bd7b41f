#pragma once
// Der Dialog "Statistik": Tage mit Eintrag und Zeichen je Monat, Jahr oder Bereich als Tabelle
// und als Balkendiagramm. Gezählt wird in tools/Statistik.h; hier wird nur gezeigt.

#include "tools/Statistik.h"

#include <QDialog>
#include <atomic>

class QAction;
class QComboBox;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class QGroupBox;
class QChartView;

namespace Karnelio {

class Statist : public QDialog {
    Q_OBJECT
public:
    void mnuStatPrint_Click();
    // hauptTitel: der Titel des Hauptfensters (für den eigenen Titel).
    explicit Statist(const QString& hauptTitel, QWidget* eltern = nullptr);

    void mnuStatCalc_Click();
    void mnuStatKopieren_Click();
    void mnuBereich_Click(int welcher);   // 0 Gesamt, 1 dieses, 2 letztes Jahrzehnt
    void mnuSetupSpeichern_Click();
    void befAbbrechen_Click();
    bool rechnet() const { return m_laeuft; }
    const Statistiktabelle& tabelle() const { return m_tabelle; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

private:
    void ZeigeZustand(bool beschaeftigt);
    void ZeigeTabelle();
    void ZeigeDiagramm();
    Statistikart art() const;
    bool relativ() const;
    void starte();

    QString m_hauptTitel;
    QTableWidget* m_grid;
    QChartView* m_diagramm;
    QGroupBox* m_rahmen[3];
    QRadioButton* m_opt[3];
    QRadioButton* m_optProzent[2];
    QComboBox* m_kombiJ1;
    QComboBox* m_kombiJ2;
    QPushButton* m_befAbbrechen;
    QProgressBar* m_progressBar;
    QTimer* m_zeitStart;
    QMenuBar* m_menue;
    Statistikzaehlung m_zaehlung;
    Statistiktabelle m_tabelle;
    Statistikart m_gezeigteArt = Statistikart::Gesamt;
    std::atomic<bool> m_abbruch{false};
    bool m_laeuft = false;
};

// "&Statistik..." des Hauptfensters: ohne Einträge die Meldung, sonst der Dialog (modal).
void ZeigeStatistik(const QString& hauptTitel, QWidget* eltern);

} // namespace Karnelio

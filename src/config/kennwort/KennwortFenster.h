#pragma once
// Die Fenster des Kennwortschutzes: "Kennwortabfrage" (PaßwortEingabe) und
// "Kennwortschutz ... ändern" (PaßwortÄndern). Die Logik steht in config/Kennwort.h.

#include "config/Tagebuchdienste.h"
#include "config/kennwort/Kennwort.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace Karnelio {

// Dialog PaßwortEingabe: fragt das Kennwort ab, bis es stimmt oder aufgegeben wird.
class PasswortEingabe : public QDialog {
    Q_OBJECT
public:
    explicit PasswortEingabe(Kennworteingabe& logik, QWidget* eltern = nullptr);

    // true, wenn der Benutzer aufgegeben hat (das Programm muss enden).
    bool aufgegeben() const { return m_aufgegeben; }

    void befOk_Click();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;   // Schließen gilt als OK

public slots:
    void reject() override;                            // Escape gilt als OK

private:
    Kennworteingabe& m_logik;
    QLineEdit* m_txtPWin;
    QLabel* m_bezKennwortHilfe;
    bool m_aufgegeben = false;
    bool m_fertig = false;
};

// Die Fensterform der Kennworteingabe für die Logik (modal über eltern).
Kennwortdialog KennwortdialogFuer(QWidget* eltern);

// Dialog PaßwortÄndern: setzt, ändert oder entfernt das Kennwort des offenen Karnelios.
class PasswortAendern : public QDialog {
    Q_OBJECT
public:
    explicit PasswortAendern(QWidget* eltern = nullptr);

    bool schreibtGerade() const { return m_schreibt; }
    // Nach dem Umschlüsseln: true, wenn bei einem Tag die Kennworteingabe aufgegeben wurde.
    bool programmEnde() const { return m_programmEnde; }

    void befOk_Click();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

public slots:
    void reject() override;

private:
    QLineEdit* m_txtPW1;
    QLineEdit* m_txtPW2;
    QLineEdit* m_txtKennwortHilfe;
    QLabel* m_bezHinweis;
    QProgressBar* m_progressBar;
    QPushButton* m_befOk;
    QPushButton* m_befAbbrechen;
    bool m_schreibt = false;
    bool m_programmEnde = false;
};

// Menübefehl PulKennwortschutz: prüft, ob es Tage gibt, und zeigt PaßwortÄndern modal.
// Liefert false, wenn das Programm enden muss.
bool ZeigeKennwortschutz(QWidget* eltern);

// Beim Öffnen eines Karnelios: Kennwortprüfung mit dem Fenster. false: das Programm muss enden.
bool KennwortpruefungMitFenster(QWidget* eltern);

// Die Frage nach dem Kennwort eines Tages mit anderem Kennwort, im Kennwortfenster über
// eltern; gibt der Benutzer auf, wird beendeProgramm gerufen.
Kennwortfrage KennwortfrageMitFenster(QWidget* eltern, std::function<void()> beendeProgramm);

} // namespace Karnelio

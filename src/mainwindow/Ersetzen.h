#pragma once
// Der Dialog "Text ersetzen": findet Vorkommen für Vorkommen den Suchtext (genau, mit
// Groß-/Kleinschreibung), markiert es im Hauptfenster und in der Vorschau und ersetzt es auf
// Wunsch. Ersetzt wird im Textfeld des Hauptfensters wie eine Eingabe (geändert, mit
// Rückgängig zurückzuholen, gesichert wie jede Änderung); der Dialog schreibt keine Datei.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace Karnelio {

class Main;
class Suchlauf;

class Ersetzen : public QDialog {
    Q_OBJECT
public:
    explicit Ersetzen(Main& main);

    bool SucheLaeuft() const { return m_laeuft; }
    void Form_Load();
    void Zeit_Timer();
    void BefSuche_Click();
    void BefErsetzen_Click();
    void BefAbbruch_Click();
    // Zeigt den Dialog modal.
    void zeigeModal();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Ob im gezeigten Tag ersetzt werden darf (nicht nur lesen, nicht gesperrt).
    bool DarfErsetzen() const;
    QPlainTextEdit* Haupttext() const;

    Main& m_main;
    QLineEdit* m_txt1;
    QLineEdit* m_txt2;
    QPlainTextEdit* m_text;
    QPushButton* m_befSuche;
    QPushButton* m_befErsetzen;
    QPushButton* m_befAbbruch;
    QProgressBar* m_balken;
    QTimer* m_zeit;
    bool m_laeuft = false;
    Suchlauf* m_lauf = nullptr;   // nur während einer Suche
};

// "Text &ersetzen...": sichert den gezeigten Tag, wenn er geändert ist, und zeigt den Dialog
// modal (angelegt beim ersten Mal, danach nur verborgen).
void ZeigeErsetzen(Main& main);

} // namespace Karnelio

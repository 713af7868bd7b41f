#pragma once
// Der Dialog "Suchen": Suchtexte, Suchtyp, Richtung, Stichwörter und Bereich; die Suche selbst
// ist ein Suchlauf (tools/Suchlauf.h) auf einem Arbeitsthread, der Dialog zeigt nur Fortschritt
// und Treffer. Er bleibt nach dem ersten Gebrauch (verborgen) erhalten, so dass Suchtext, Typ,
// Richtung und Bereich bis zum Programmende gelten.

#include "tools/Suchbereich.h"
#include "tools/Suchlauf.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QAction;
class QButtonGroup;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace Karnelio {

class Main;

// Baut den Suchauftrag aus dem Hauptfenster: Ordner, Name und Schlüssel des offenen
// Karnelios, die Tagesliste (sortiert), der gezeigte Tag mit seinem Text und dem Cursor.
Suchauftrag AuftragAusHauptfenster(Main& main, const Suchtabelle& tabelle, int richtung,
                                   const Suchbereich& bereich);

// Lässt den Lauf auf einem Arbeitsthread laufen, während die Ereignisschleife weiterläuft
// (Abbrechen wirkt also sofort); der Fortschritt geht an fortschritt (im Fensterthread).
Suchergebnis LaufeImHintergrund(Suchlauf& lauf, const std::function<void(int)>& fortschritt);

// Zeigt den Tag des Treffers im Hauptfenster (nur, wenn es ein anderer Tag ist) und sucht den
// Treffer im Text, wie er jetzt im Textfeld steht (Zeilenenden wie dort): vorwärts der erste,
// rückwärts der letzte. Liefert die Fundstelle im Textfeld; keine, wenn der Tag nicht gezeigt
// werden konnte.
Fundstelle ZeigeTreffer(Main& main, const Suchtreffer& treffer, const Suchtabelle& tabelle, bool vorwaerts);

class Suchen : public QDialog {
    Q_OBJECT
public:
    explicit Suchen(Main& main);
    ~Suchen() override;

    // 0 normale Suche, 1 "Nächsten Text suchen" gewünscht, 2 von dort gestartet.
    int SuchWeiterStufe = 0;
    bool SucheLaeuft() const { return m_laeuft; }
    const Suchbereich& bereich() const { return m_bereich; }

    void Form_Load();
    void Zeit_Timer();
    void BefSuche_Click();
    void BefAbbruch_Click();
    void Liste_Click();
    void ZeigeBereich();
    void mnuBereichGesamt_Click();
    void mnuBereichJznt_Click(int i);
    void mnuBereichLast_Click(int i);
    // Zeigt den Dialog modal mit der Stufe von "Nächsten Text suchen" (siehe ZeigeSuchen).
    void zeigeModal(int stufe);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

private:
    void SetzeLaufend(bool laeuft);

    Main& m_main;
    QGroupBox* m_rahmTxt;
    QPlainTextEdit* m_text;
    QGroupBox* m_rahmTyp;
    QButtonGroup* m_typ;
    QGroupBox* m_rahmRicht;
    QButtonGroup* m_richtung;
    QGroupBox* m_rahmStich;
    QListWidget* m_liste;
    QPushButton* m_befSuche;
    QPushButton* m_befAbbruch;
    QProgressBar* m_balken;
    QTimer* m_zeit;
    QAction* m_jahrzehnt[7] = {};
    Suchbereich m_bereich;
    bool m_laeuft = false;
    Suchlauf* m_lauf = nullptr;   // nur während einer Suche
};

// "Text &suchen..." (stufe 0) und "&Nächsten Text suchen..." (stufe 1): sichert den gezeigten
// Tag, wenn er geändert ist, und zeigt den Dialog modal (angelegt beim ersten Mal).
void ZeigeSuchen(Main& main, int stufe);
// Wirft den behaltenen Suchdialog weg: beim nächsten Öffnen liest er die Stichwortliste neu,
// Suchtext, Art, Richtung und Bereich beginnen von vorn.
void VergissSuchen(QWidget& main);

} // namespace Karnelio

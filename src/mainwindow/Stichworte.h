#pragma once
// Das Fenster "Stichwörter": pflegt die Stichwortliste aller Karnelios (aufnehmen, löschen) und
// gibt ein gewähltes Stichwort an das Hauptfenster zurück, das es am Cursor einfügt. Die Datei
// liest und schreibt tools/Stichwoerter.h, einmal beim Öffnen und einmal beim Verlassen.

#include <QColor>
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;
class QTimer;

namespace Karnelio {

class Stichworte : public QDialog {
    Q_OBJECT
public:
    // vorschlag: die Markierung des Tagestexts (Zeilenumbrüche werden zu Leerzeichen);
    // textfarbe: die Farbe des Tagestexts für die Liste (ungültig: die gewohnte).
    explicit Stichworte(const QString& vorschlag, const QColor& textfarbe = QColor(), QWidget* eltern = nullptr);

    // Das gewählte Stichwort nach dem Schließen; leer: nichts einzufügen.
    QString uebergabe() const;
    const QStringList& liste() const { return m_stichwoerter; }

    void BefAufnehmen_Click();
    void BefEinfuegen_Click();
    void befLoeschen_Click();
    void BefAbbruch_Click();
    void befDrucken_Click();
    void Zeit_Timer();

public slots:
    void reject() override;   // Escape und Schließfeld wirken wie "&Zurück"

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void LadeStichworte();
    void SpeichereStichworte();
    int gewaehlt() const;
    void zeigeListe(int waehlen);

    QStringList m_stichwoerter;
    bool m_lesbar = true;   // false: die Datei ließ sich nicht lesen und wird nicht überschrieben
    bool m_fertig = false;
    QLineEdit* m_text;
    QPushButton* m_befAufnehmen;
    QStringListModel* m_modell;
    QListView* m_liste;
    QPushButton* m_befEinfuegen;
    QPushButton* m_befLoeschen;
    QPushButton* m_befDrucken;
    QPushButton* m_befAbbruch;
    QLabel* m_bezUebergabe;
    QTimer* m_zeit;
};

// "Stich&wörter...": zeigt das Fenster modal und liefert das einzufügende Stichwort (oder leer).
QString ZeigeStichworte(const QString& vorschlag, const QColor& textfarbe, QWidget* eltern);

} // namespace Karnelio

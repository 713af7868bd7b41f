#pragma once
// "Sonderzeichen einfügen": Zeichen aus einer Liste nacheinander sammeln; das Hauptfenster fügt
// den gesammelten Text am Cursor des Tagestexts ein.

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace Karnelio {

class Sonderzeichen : public QDialog {
    Q_OBJECT
public:
    // schrift: Beschreibung der Schrift des Tagestexts (config/Schrift.h); die Liste zeigt die
    // Zeichen darin.
    explicit Sonderzeichen(const QString& schrift, QWidget* eltern = nullptr);

    // Der gesammelte Text; leer nach "&Abbrechen" oder dem Schließfeld.
    QString text() const;

    void befKopieren_Click();
    void BefLoeschen_Click();
    void BefAbbruch_Click();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void reject() override;   // Esc und Schließfeld: wie "&Abbrechen"

private:
    QListWidget* m_liste = nullptr;
    QLineEdit* m_text = nullptr;
};

} // namespace Karnelio

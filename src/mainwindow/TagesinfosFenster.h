#pragma once
// Das Fenster "Tagesinformationen": zeigt den Text der Tagesinformationen eines Tages; was der
// Benutzer darin markiert, kommt beim Schließen zurück (für das Tagebuch).

#include <QDate>
#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace Karnelio {

class Tagesinfos : public QDialog {
    Q_OBJECT
public:
    explicit Tagesinfos(const QDate& datum, QWidget* eltern = nullptr);
    // Der beim Schließen markierte Text (Zeilenumbrüche "\n"), sonst leer.
    QString auswahl() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPlainTextEdit* m_text;
    QPushButton* m_weiter;
};

// Zeigt die Tagesinformationen zu datum modal und liefert den markierten Text (oder leer).
QString ZeigeTagesinfos(const QDate& datum, QWidget* eltern = nullptr);

} // namespace Karnelio

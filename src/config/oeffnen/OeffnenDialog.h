#pragma once
// Der Dialog "Karnelio öffnen" (Öffnen): ein vorhandenes Karnelio wählen oder das Kürzel eines
// neuen eingeben, und den Tag, an dem es weitergeht.

#include <QDate>
#include <QDialog>
#include <QString>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace Karnelio {

class OeffnenDialog : public QDialog {
    Q_OBJECT
public:
    explicit OeffnenDialog(QWidget* eltern = nullptr);

    QLineEdit* TxtName = nullptr;
    QListWidget* ListeNamen = nullptr;
    QRadioButton* optStartAt[2] = {nullptr, nullptr};
    QPushButton* BefOk = nullptr;
    QPushButton* BefAbbrechen = nullptr;

    // Gewählter Starttag: die Beschriftung der gewählten Option.
    QString Startdatum() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void reject() override;

private:
    void Form_Load();
    void TxtName_Change();
    void ListeNamen_Click(QListWidgetItem* eintrag);
    void BefAbbrechen_Click();
};

// Was der Benutzer gewählt hat; name leer: abgebrochen.
struct OeffnenWahl {
    QString name;
    QString datum;     // "dd.mm.yyyy"
};

// Zeigt den Dialog modal: TxtName mit dem offenen Karnelio, die zweite Option mit dem
// gezeigten Tag. Liefert Kürzel (wie eingegeben) und Starttag.
OeffnenWahl WaehleKarnelio(QWidget* eltern, const QString& aktuellerName, const QDate& gezeigt);

} // namespace Karnelio

#pragma once
// Das Fenster "Karnelio importieren": in fünf Schritten Datei wählen, Marken festlegen, Vorschau
// prüfen, die Art des Verbindens wählen und importieren. Lesen, Zerlegen, Verbinden, Sichern
// und Schreiben geschehen in output/Import.h; hier wird gezeigt, gefragt und gemeldet.

#include "output/Import.h"
#include "output/Importdatei.h"

#include <QByteArray>
#include <QDate>
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace Karnelio {

class ImportFenster : public QDialog {
    Q_OBJECT
public:
    explicit ImportFenster(QWidget* eltern = nullptr);

    // Nach dem Schließen: der letzte importierte Tag (ungültig, wenn nichts geschrieben wurde)
    // und ob Tagesdateien geändert wurden (Import oder Zurücknehmen).
    QDate letzterTag() const { return m_letzterTag; }
    bool tageGeaendert() const { return m_tageGeaendert; }

    void befDatei_Click();
    void befVorschau_Click();
    void ListeVorschau_DblClick(QListWidgetItem* zeile);
    void BefOk_Click();
    void BefAbruch_Click();
    void befZuruecknehmen_Click();

protected:
    void reject() override;

private:
    void LeseDatei();
    void LeereVorschau();

    QLabel* m_bezQuellDatei;
    QLabel* m_bezZeichensatz;
    QComboBox* m_kombiZeichensatz;
    QLineEdit* m_vor;
    QLineEdit* m_nach;
    QPushButton* m_befVorschau;
    QListWidget* m_liste;
    QLabel* m_bezVorschauInfo;
    QLabel* m_bezUebergangen;
    QComboBox* m_kombiIntegration;
    QPushButton* m_befOk;
    QPushButton* m_befAbruch;
    QPushButton* m_befZuruecknehmen;
    QProgressBar* m_meter;

    QString m_pfad;
    QByteArray m_bytes;            // die gewählte Datei, wie gelesen
    QString m_text;                // dekodiert
    Importzerlegung m_zerlegung;   // die Vorschau
    bool m_laeuft = false;
    bool m_anhalten = false;
    QDate m_letzterTag;
    bool m_tageGeaendert = false;
};

struct Importausgang {
    QDate letzterTag;            // ungültig: nichts importiert
    bool tageGeaendert = false;
};

// Menübefehl mnuImport: zeigt das Fenster modal.
Importausgang ZeigeImport(QWidget* eltern);

} // namespace Karnelio

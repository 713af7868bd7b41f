#pragma once
// Das Fenster "Lesezeichen": listet die Lesezeichen des offenen Karnelios, legt sie an, ändert
// und löscht sie, ordnet sie alphabetisch oder nach dem Datum und springt zum Tag eines
// Lesezeichens. Die Datei liest und schreibt tools/Lesezeichen.h; jede Änderung wird sofort
// gespeichert.

#include "tools/Lesezeichen.h"

#include <QDate>
#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;
class QTimer;

namespace Karnelio {

class LesezeichenFenster : public QDialog {
    Q_OBJECT
public:
    // tag und tagestext: der im Hauptfenster gezeigte Tag; geheZu zeigt einen anderen Tag.
    // Geht die Datei mit dem Lesekennwort nicht auf, wird einmal nach ihrem Kennwort gefragt.
    LesezeichenFenster(const QDate& tag, const QString& tagestext, std::function<void(const QDate&)> geheZu,
                       QWidget* eltern = nullptr);

    // Die Einträge in der gezeigten Reihenfolge.
    const QStringList& eintraege() const { return m_eintraege; }
    // false: die Datei ließ sich nicht öffnen; es wird nichts geändert und nichts geschrieben.
    bool geoeffnet() const { return m_stand.offen(); }

    void Liste_Click();
    void befGeheZu_Click();
    void befLoeschen_Click();
    void befSetzen_Click(int index);
    void CheckSortABC_Click();
    void Zeit_Timer();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Form_Load(const QDate& tag, const QString& tagestext);
    void OeffneDatei();
    void Platziere();
    int gewaehlt() const;
    void waehle(int zeile);
    void zeigeListe(int waehlen);
    bool aenderbar() const;
    bool Speichere();

    std::function<void(const QDate&)> m_geheZu;
    Lesezeichenstand m_stand;
    QStringList m_eintraege;
    QStringListModel* m_modell;
    QListView* m_liste;
    QLabel* m_bezGeheZu;
    QPushButton* m_befGeheZu;
    QPushButton* m_befAbbrechen;
    QLabel* m_bezLoeschen;
    QPushButton* m_befLoeschen;
    QLineEdit* m_txtDatum;
    QLineEdit* m_txtBem;
    QPushButton* m_befSetzen[2];
    QCheckBox* m_checkSortABC;
    QTimer* m_zeit;
};

// "&Lesezeichen...": zeigt das Fenster modal über eltern; geheZu zeigt den gewählten Tag.
void ZeigeLesezeichen(const QDate& tag, const QString& tagestext, const std::function<void(const QDate&)>& geheZu,
                      QWidget* eltern);

} // namespace Karnelio

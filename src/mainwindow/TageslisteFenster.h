#pragma once
// Das Fenster "Tagesliste": die Tage eines Zeitraums mit dem Anfang ihres Textes, wahlweise
// gefiltert; "&Gehe zu" zeigt den gewählten Tag im Hauptfenster. Aufgebaut wird die Liste in
// tools/Tagesliste.h; hier wird nur gezeigt.

#include "tools/Tagesliste.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

namespace Karnelio {

class Tagesliste : public QDialog {
    Q_OBJECT
public:
    // datum: der Tag des Hauptfensters.
    explicit Tagesliste(const QDate& datum, QWidget* eltern = nullptr);
    // Der mit "&Gehe zu" gewählte Tag (sonst ungültig).
    QDate gewaehlt() const { return m_gewaehlt; }
    ~Tagesliste() override;

    QString ListeVon, ListeBis;
    int LaufStatus = 0;   // 0 ruht, 1 baut, 2 soll aufhören

    void Bereich(const Tageslistenbereich& b);
    void mnuBereichGew_Click(int i);
    void mnuBereichAkt_Click(int i);
    void mnuBerGesamt_Click();
    void mnuBereichAdd_Click(int i);
    void zeitInit_Timer();
    void Liste_Click();
    void BefOk_Click();
    void befAbbrechen_Click();
    void befMaxWidth_Click();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

private:
    QLabel* Feld(const QString& name) const;

    QDate m_datum;
    QDate m_gewaehlt;
    QListWidget* m_liste;
    QComboBox* m_kombiSuche;
    QCheckBox* m_strgAlleTage;
    QPushButton* m_befOk;
    QPushButton* m_befAbbrechen;
    QPushButton* m_befMaxWidth;
    QStatusBar* m_statusBar;
    QProgressBar* m_progressBar;
    QTimer* m_zeitInit;
    QMenuBar* m_menue;
    Tageslistenbau* m_bau = nullptr;
    bool m_gekappt = false;
};

// "&Tagesliste..." des Hauptfensters (modal).
void ZeigeTagesliste(const QDate& datum, const std::function<void(const QDate&)>& geheZu, QWidget* eltern);

} // namespace Karnelio

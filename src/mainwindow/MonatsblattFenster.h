#pragma once
// Das Monatsblatt: ein Monatskalender (Montag zuerst, Kalenderwochen nach ISO), in dem der
// Benutzer den Tag für das Hauptfenster wählt. Jahre 1900 bis 2100; Tage mit Eintrag fett.

#include <QDate>
#include <QDialog>
#include <optional>

class QCalendarWidget;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;

namespace Karnelio {

class Monatsblatt : public QDialog {
    Q_OBJECT
public:
    static constexpr int ErstesJahr = 1900;
    static constexpr int LetztesJahr = 2100;

    // datum: der Tag, mit dem das Blatt öffnet (Knopf befSwitch_1); titel: Fenstertitel.
    Monatsblatt(const QDate& datum, const QString& titel, QWidget* eltern = nullptr);
    QDate datum() const;

    void befSwitch_Click(int index);
    void TimerRefresh_Timer();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

private:
    void Fertig();
    void SetzeDatum(const QDate& d);
    void MarkiereEintraege();

    QCalendarWidget* m_calendar;
    QPushButton* m_befSwitch[6];
    QPushButton* m_befOk;
    QStatusBar* m_statusBar;
    QTimer* m_timerRefresh;
    int m_markiertJahr = 0, m_markiertMonat = 0;
};

// "&Monatsblatt...": prüft das Jahr (1900 bis 2100, sonst die Meldung und nichts), zeigt das
// Blatt modal und liefert den gewählten Tag.
std::optional<QDate> WaehleTagImMonatsblatt(const QDate& datum, QWidget* eltern,
                                            const QString& titel = QStringLiteral("Tag wechseln"));

// Die Angabe "vor" des Monatsblatts: n = Tage vom Datum bis heute ("vor 1.234 Tagen", "in 1 Tag").
QString MonatsblattVor(qint64 n);

} // namespace Karnelio

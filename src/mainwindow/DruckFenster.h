#pragma once
// Drucken in den Fenstern: der eine Drucker des Programms (Druckerwahl), der Druckdialog "Druck"
// mit Bereich, Filter, Einstellungen, Vorschau, Seitenvorschau und "Ausgabe in Datei".
//
// Gedruckt wird mit dem Seitenbauer der Ausgabe (output/). Ist kein Drucker eingerichtet oder
// ist "in PDF-Datei drucken" gewählt, wird nach einer PDF-Datei gefragt; sie wird vollständig
// im Speicher gebaut und dann geprüft und atomar geschrieben.

#include "config/Tagebuchdienste.h"
#include "output/Ausgabe.h"

#include <QDate>
#include <QDialog>
#include <QObject>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSlider;

namespace Karnelio {

class Seitenbauer;

// Der Drucker des Programms: einer je Hauptfenster (Kind des Hauptfensters, objectName
// "Druckerwahl"), mit der Wahl aus "Druckereinrichtung" (gespeichert als "Drucker").
class Druckerwahl : public QObject {
    Q_OBJECT
public:
    explicit Druckerwahl(QObject* eltern);
    ~Druckerwahl() override;

    // Die Druckerwahl des Fensters (über seine Eltern gesucht; fehlt sie, wird sie angelegt).
    static Druckerwahl& von(QWidget* fenster);

    QPrinter& drucker();
    // true, wenn in eine PDF-Datei gedruckt wird (kein Drucker da oder so gewählt).
    bool druecktInDatei();
    // Qt's Druckdialog; die Wahl gilt bis zum Ende und wird gespeichert.
    void richteEin(QWidget* eltern);

    // Druckt mit malen auf den Drucker bzw. in eine erfragte PDF-Datei. Fehler gehen an die
    // Fehlerbehandlung. false: abgebrochen (Dateiwahl) oder misslungen.
    bool druckeMit(QWidget* eltern, const std::function<void(Seitenbauer&)>& malen);

private:
    std::unique_ptr<QPrinter> m_drucker;
};

class Druck : public QDialog {
    Q_OBJECT
public:
    // datum: der Tag des Hauptfensters; frage: Kennwortfrage für gesperrte Tage.
    Druck(const QDate& datum, Kennwortfrage frage, QWidget* eltern);
    ~Druck() override;

    // Der Bereich als Datumsangaben (auch für Tests).
    QDate ab() const { return m_ab; }
    QDate bis() const { return m_bis; }
    void setzeBereich(const QDate& ab, const QDate& bis);
    bool laeuft() const { return m_laeuft; }

    void BefOk_Click();
    void befAusgabe_Click();
    void befSeitenvorschau_Click();
    void BefAbbruch_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Druckoptionen optionen() const;
    void ZeigeVorschau();
    void SchalteWaehrendLauf(bool laeuft);
    bool Melde(int prozent);
    void MeldeUngelesene(const Laufergebnis& e);
    void WaehleDatum(bool ab);
    void befSchrift_Click();
    void Schliesse();

    QDate m_datum;
    Kennwortfrage m_frage;
    QDate m_ab, m_bis;
    bool m_laeuft = false;
    bool m_abbrechen = false;
    QFont m_schrift;
    QColor m_farbe;

    QLabel* m_bezDatumAb;
    QLabel* m_bezDatumBis;
    QComboBox* m_kombiSuche;
    QCheckBox* m_alleTage;
    QCheckBox* m_seiteProTag;
    QCheckBox* m_einruecken;
    QSlider* m_rand;
    QLabel* m_bezRand;
    QPlainTextEdit* m_vorschau;
    QProgressBar* m_fortschritt;
    QPushButton* m_befOk;
    QPushButton* m_befAbbruch;
};

// Der Dialog "Druck" modal zum gezeigten Tag.
void ZeigeDruck(const QDate& datum, const Kennwortfrage& frage, QWidget* eltern);

// Druckt die Markierung des Hauptfensters (Schrift und Farbe des Tagestextes).
void DruckeMarkierung(QWidget* fenster, const QFont& schrift, const QColor& farbe, const QString& datum,
                      const QString& markierung);

} // namespace Karnelio

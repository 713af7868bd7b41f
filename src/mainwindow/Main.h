#pragma once
// Das Hauptfenster: der Text eines Tages, darüber Datum, Wochentag und Abstand zu heute, die
// Knöpfe zum Blättern, darunter die Statuszeile. Welcher Tag gezeigt wird, weiß die
// Tagesansicht (ein QDate); BezDatum zeigt ihn nur. Wer einen Tag zeigen will, ruft SetzeDatum,
// und das Fenster sichert den bisherigen Tag und lädt den neuen.

#include "basis/Dialoge.h"
#include "mainwindow/Bearbeiten.h"
#include "mainwindow/Tagesansicht.h"
#include "mainwindow/Tagesanzeige.h"

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSplitter;
class QTimer;
class QToolBar;

namespace Karnelio {

class Fernsteuerung;
class Bildband;
class Menues;
class Rechtschreibmarker;
class Rechtschreibung;

// Das Programm endet nur ausdrücklich (Beenden, Sitzungsende, aufgegebene Startfrage), nie,
// weil gerade kein Fenster zu sehen ist: solange beim Start nur das Titelfenster steht (es
// zählt für Qt nicht), beendete sonst das Schließen jeder Startfrage (Beschreibung, Kennwort,
// Karnelio öffnen) das Programm. In main() vor dem ersten Fenster zu rufen.
void EndeNurAusdruecklich();

class Main : public QMainWindow {
    Q_OBJECT
public:
    explicit Main(QWidget* eltern = nullptr);
    ~Main() override;

    // Der gezeigte Tag: Datum, Datei, geändert, Ladetext.
    Tagesansicht& Ansicht() const { return *m_ansicht; }
    bool AutoFormat = false;
    int FontAutoSize = 0;

    // Zeigt den Tag eines Datums (auch als "dd.mm.yyyy"), wenn es ein anderer ist.
    void SetzeDatum(const QDate& datum);
    void SetzeDatumText(const QString& text);
    QDate GezeigtesDatum() const;

    // Zeigt den Tag wohin ("dd.mm.yyyy"; ohne Angabe den aus BezDatum); sichert vorher den
    // bisherigen. Liefert false, wenn der bisherige Tag nicht zu sichern war und der Benutzer
    // auf ihm bleibt; BezDatum zeigt dann weiter den bisherigen Tag.
    bool ZeigeTag(const QString& wohin = QString());
    // Sichert den gezeigten Tag, wenn er geändert ist. Liefert false, wenn das Schreiben
    // fehlschlug (der Tag bleibt dann als ungesichert markiert). still: ohne Rückfragen.
    bool SichereTag(bool still = false);
    void OeffneKarnelio(const QDate& datum);
    void ZeigeUngesichert();
    void LeseEinstellungen();
    void SichereEinstellungen();
    // Meldet einmal je Lauf, dass Einstellungen nicht gespeichert werden konnten.
    void MeldeEinstellungen(bool gespeichert);

    // Beim Ende der Sitzung ohne Schließen des Fensters (Abmelden, Signal): den Tag ohne
    // Rückfragen sichern. Liefert false, wenn das nicht gelang.
    bool SichereBeimSitzungsende();

    // Was das Programm beendet (vorgegeben: die Ereignisschleife verlassen). Tests ersetzen es.
    std::function<void(int)> beenden;

    // Befehle (Menü, Knöpfe, Tasten).
    void PulTagZur_Click();
    void PulTagVor_Click();
    void PulWocheZur_Click();
    void PulWocheVor_Click();
    void PulMonatZur_Click();
    void PulMonatVor_Click();
    void PulJahrZur_Click();
    void PulJahrVor_Click();
    void PulHeute_Click();
    void PulEintragZur_Click();
    void PulEintragVor_Click();
    void PulEintragErster_Click();
    void PulEintragLetzter_Click();
    void mnuGeheZu_Click();
    void PulBeschreiben_Click();
    void mnuKrLoeschen_Click();
    void PulLaden_Click();
    void PulBeenden_Click();

    // Bearbeiten-Menü, Öffnen, zuletzt benutzte Karnelios, Hypersprung, Info, Zufallstage.
    void PulDatei_Click();          // Öffnen des Menüs "&Karnelio"
    void PulBearbeiten_Click();     // Öffnen des Menüs "&Bearbeiten": Freigaben
    void mnuUndo_Click();
    void PulAusschneiden_Click();
    void PulKopieren_Click();
    void mnuZAeinfg_Click();
    void mnuUhrEinfg_Click();
    void mnuDateEinfg_Click();
    void PulAllesMarkieren_Click();
    void PulOrdnen_Click();
    void mnuMarkCRdel_Click();
    void mnuZuletzt_Click(int index);
    void Hypersprung(const QString& name, const QDate& datum);
    void text_DblClick();           // wirkt auf die Markierung des Textfelds
    void PulInfo_Click();
    void mnuMakeRnd_Click();
    void mnuDayInf_Click();
    void PulKennwortschutz_Click();
    void mnuLesezeichen_Click();
    void mnuStichWorteinfg_Click();
    void PulSetup_Click();
    void PulSonderzeichenEinfg_Click();
    void mnuTips_Click();
    void mnuRechtschreibung_Click();
    // Text an die Textverarbeitung übertragen bzw. von ihr zurückholen (Menü und "WordABC").
    void PulOleTxt2Word_Click();
    // Die Nummer des gestarteten Programms (0: noch keins) und ob der Text gerade dort ist.
    qint64 WordTask = 0;
    bool ImWord = false;
    // Wie die Textverarbeitung gestartet und gesteuert wird (vorgegeben: xdotool); Tests
    // setzen eine geskriptete Form.
    void SetzeFernsteuerung(std::unique_ptr<Fernsteuerung> steuerung);
    // Alle Menüeinträge und Knöpfe der Werkzeugleiste.
    Menues& Befehle() const;

    // Die Zeitgeber (auch für Tests direkt aufrufbar).
    void zeitInit_Timer();
    void ZeitTextInfo_Timer();
    void ZeitTxtInfo_Timer();
    void ZeitAutosave_Timer();

    // Das Menü eines Namens (objectName), z. B. "PulWechseln"; für spätere Menüeinträge.
    QMenu* Menue(const QString& name) const;
    // Ein Feld der Statuszeile: "Status", "Aktuell", "Unsaved", "Datum", "Zeit", "Position".
    QLabel* Statusfeld(const QString& schluessel) const;
    void ZeigeStatus(const QString& text);

signals:
    // Gespeicherte Stimmungen haben sich geändert (eine gesichert, ein anderer Karnelio offen).
    void stimmungenGeaendert();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Form_Load();
    void BaueFenster();
    void BaueBefehle();
    bool TextEreignis(QObject* objekt, QEvent* ereignis);
    bool TextVeraenderbar() const;
    void BaueStatuszeile();
    void LadeTagestext(const QDate& datum);
    void ZeigeTitel();
    void Blaettern(Schritt schritt, int richtung);
    void SucheEintragBefehl(int richtung);
    void ErsterLetzter(bool erster);
    void NachKnopf();
    void Form_Resize();
    bool DarfTagVerlassen(const QString& wohin);
    void BeendeSofort();
    void Endschritte();   // wie "Beenden", ohne Rückfragen
    QStringList LeseZuletzt() const;
    void SetzeZuletzt(const QStringList& eintraege);
    void EntferneAusZuletztListe(const QString& name);
    void SetzeStatusfeld(const QString& schluessel, const QString& text, const QString& tipp);
    void ZeigeKopfzeile();

    // Start- und Endschritte (Logik in config/Start.h und config/Kennwort.h).
    // Die Instanzwache hält main(): sie gilt dem Programm, nicht einem Fenster.
    void StarteInstanzwache() {}
    void PruefeNurLesenBeimStart();
    bool MeldeBeiNetzwacheAn();   // false: der Benutzer bricht ab, das Programm endet
    void MeldeBeiNetzwacheAb();
    void ZaehleProgrammstart();
    void ZaehleProgrammlaufzeit();
    bool Kennwortpruefung();      // false: Kennworteingabe aufgegeben, das Programm endet

    // Schritte späterer Ausbaustufen; sie tun noch nichts.
    void SetzeHilfedatei();
    void SchliesseHilfe();
    void FindeTextverarbeitung();
    void SetzeTextverarbeitungZurueck();
    void LoescheWordKopien();
    void BeendeTextverarbeitung();
    // Textverarbeitung (MainTextverarbeitung.cpp).
    Fernsteuerung& Steuerung();
    void SendeAnTextverarbeitung();
    void HoleVonTextverarbeitung();
    bool SendeFolge(const QString& schluessel, const QStringList& tasten);
    void BeschrifteTextverarbeitung();
    void HoleTextBeimEnde();
    void ZeigeTipDesTages();
    void ZeigeBarometer();
    void SetzeStimmung();
    bool SichereStimmung(bool still);
    void LaufStimmung_Change();
    void BeschrifteStimmung();
    void ZuletztListe();
    void RichteRechtschreibungEin();
    void ZeigeTextmenue(const QPoint& stelle);

    QPlainTextEdit* m_text = nullptr;
    QLabel* m_bezDatum = nullptr;
    QLabel* m_bezWochentag = nullptr;
    QLabel* m_bezWieLange = nullptr;
    QLabel* m_bezWieLange2 = nullptr;
    QSlider* m_laufStimmung = nullptr;
    QLabel* m_bezStimmung = nullptr;
    QListWidget* m_listeKW = nullptr;
    QToolBar* m_toolbar = nullptr;
    QHash<QString, QLabel*> m_statusfelder;
    QTimer* m_zeitInit = nullptr;
    QTimer* m_zeitTxtInfo = nullptr;
    QTimer* m_zeitTextInfo = nullptr;
    QTimer* m_zeitAutosave = nullptr;

    bool m_laedt = false;            // Text wird gerade ins Textfeld gesetzt
    bool m_zeigt = false;            // ZeigeTag läuft
    bool m_sichert = false;          // SichereTag läuft
    bool m_barometer = false;        // Stimmungsbarometer dieses Karnelios an
    bool m_stimmungLaedt = false;    // der Regler wird beim Laden gestellt, nicht vom Benutzer
    bool m_stimmungBewegt = false;   // der Benutzer hat den Regler an diesem Tag bewegt
    bool m_ersterInit = true;
    bool m_beendet = false;
    bool m_fehlerGemeldet = false;   // Autosave: Schreibfehler dieses Tages schon gemeldet
    bool m_einstellungenGemeldet = false;   // Einstellungen nicht gespeichert: schon gemeldet
    bool m_ohneMeldungen = false;    // Sitzungsende: nichts mehr zeigen
    Antwort m_letzteFehlerantwort = Antwort::Keine;   // Wahl im letzten Schreibfehler
    AutosaveZaehler m_autosave;
    Menues* m_befehle = nullptr;
    Rechtschreibung* m_rechtschreibung = nullptr;
    Rechtschreibmarker* m_marker = nullptr;
    Tagesansicht* m_ansicht = new Tagesansicht(this);
    std::unique_ptr<Fernsteuerung> m_fernsteuerung;
    bool m_uebertraegt = false;      // Senden oder Zurückholen läuft (es lässt Ereignisse laufen)
public:
    // Das Stimmungsbarometer ein- oder ausschalten (Einstellungen); gespeichert wird beim Ende.
    void SetzeBarometer(bool an);
    bool Barometer() const { return m_barometer; }

private:
    QString m_bezugText;             // leer: beim nächsten Laden neu lesen
    QString m_bezugDatum;

    // Bilder je Tag (MainBild.cpp).
public:
    void ZeigeBild();
    void BildZuordnen();
    void BildLoesen();
    void mnuBildAnzeigen_Click();   // Qt hat das Häkchen schon umgestellt
    bool BildAnzeigen() const;

private:
    QWidget* BaueBildband(QWidget* eltern);
    void BildAnzeigeEinstellen(int wert);
    bool BildBefehleFrei() const;
    void ZeigeBildband(bool sichtbar);
    void PasseBildAn();
    bool SichereBildEinstellungen();
    void MeldeBildfehler(const QString& text);
    Bildband* m_bildband = nullptr;
    QSplitter* m_bildTeiler = nullptr;
    QString m_bildOrdner;            // Ordner der letzten Wahl, für diesen Lauf
    int m_bildAnteil = 35;           // Höhe des Bildbands in Prozent (BildHöhe)
};

} // namespace Karnelio

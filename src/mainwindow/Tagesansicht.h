#pragma once
// Der gezeigte Tag des Hauptfensters, ohne das Fenster: welches Datum gezeigt wird (ein QDate,
// nicht der Text einer Beschriftung), seine Datei im offenen Karnelio, ob der Text geändert ist,
// der Text, wie er geladen wurde, und ob der Tag gesperrt oder beschädigt ist. Laden und
// Schreiben gehen über die Sitzung; das Fenster zeigt, was die Signale melden.

#include "config/Tagebuchdienste.h"

#include <QDate>
#include <QObject>
#include <QString>

namespace Karnelio {

class Tagesansicht : public QObject {
    Q_OBJECT
public:
    explicit Tagesansicht(QObject* eltern = nullptr);

    // Der gezeigte Tag; ungültig, solange noch keiner gezeigt wird.
    QDate datum() const { return m_datum; }
    // Dasselbe als "dd.mm.yyyy"; leer, solange keiner gezeigt wird.
    QString datumText() const;
    // Dateiname des Tages im offenen Karnelio ("19970105.TXT"); leer ohne offenes Karnelio.
    QString datei() const { return m_datei; }

    // Der Text im Fenster weicht vom Geladenen oder zuletzt Gesicherten ab.
    bool geaendert() const { return m_geaendert; }
    void setzeGeaendert(bool geaendert);
    // Der Text, wie er geladen wurde (für Rückgängig).
    QString& ladetext() { return m_ladetext; }

    // Nicht lesbar (fremdes Kennwort, Fehler): weder zeigen noch überschreiben.
    bool gesperrt() const { return m_gesperrt; }
    // Lesbar, aber beschädigt: nur ersetzen, wenn der Text wirklich anders ist als geladen.
    bool beschaedigt() const { return m_beschaedigt; }
    bool unveraendertBeschaedigt(const QString& text) const;

    // Wechselt zum Tag datum und liest ihn (der bisherige muss vorher gesichert sein). Der
    // Aufrufer bringt den Text ins Fenster und meldet danach mit geladen(), was dort steht.
    GelesenerTag lade(const QDate& datum);
    void geladen(const QString& textImFenster);

    // Ob es beim Sichern etwas zu schreiben gibt: geändert, ein Karnelio offen, nicht nur
    // lesen und nicht gesperrt.
    bool mussSichern() const;
    // Schreibt den Text des gezeigten Tages; danach ist er ungeändert, wenn es gelang.
    Schreibergebnis schreibe(const QString& text);

    // Die Frage nach dem Kennwort eines Tages mit fremdem Kennwort (vom Fenster gegeben).
    void setzeKennwortfrage(Kennwortfrage frage) { m_frage = std::move(frage); }
    // Baut den Tagesindex des offenen Karnelios bei Bedarf auf; die Schritte kommen als status.
    void erstelleTagesliste(bool sortiert);

signals:
    void datumGewechselt(const QDate& datum);
    void geaendertGewechselt(bool geaendert);
    void status(const QString& text);

private:
    QDate m_datum;
    QString m_datei;
    QString m_ladetext;
    QString m_beschaedigtGeladen;
    bool m_geaendert = false;
    bool m_gesperrt = false;
    bool m_beschaedigt = false;
    Kennwortfrage m_frage;
};

} // namespace Karnelio

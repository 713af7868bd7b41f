#pragma once
// Die Tagesdateien eines Karnelios: Namen, Pfade, Lesen und Schreiben (auch geschützt),
// die Beschreibung "Info.NAME" und die Umstellung alter Installationen auf Jahresordner.
//
// Lesen und Schreiben zeigen selbst keine Meldungen: sie liefern einen Zustand und einen
// fertigen deutschen Text, den der Aufrufer zeigt (Fenster) oder ausgibt (Kommandozeile).

#include <QDate>
#include <QString>
#include <functional>

namespace Karnelio {

// "yyyymmdd" des Datums, z. B. "19970105".
QString Tagesname(const QDate& datum);
// Die Endung der Tagesdateien des Karnelios name: der Name in Großbuchstaben ("Txt" -> "TXT",
// "Fuß" -> "FUSS", "Öle" -> "ÖLE"). Wer Tagesdateien benennt, nimmt diese Endung; wer sie
// sucht, vergleicht nach GleicherDateiname (config/Ordner.h).
QString Tagesendung(const QString& name);
// Dateiname eines Tages im Karnelio name: "19970105.TXT".
QString Tagesdatei(const QDate& datum, const QString& name);
// Voller Pfad einer Tagesdatei: Datenordner/1997/19970105.TXT.
QString Tagespfad(const QString& dateiname);

enum class Lesestatus {
    Ok,          // Text gelesen (auch: kein Eintrag, leerer Text)
    Gesperrt,    // geschützter Tag, kein passendes Kennwort: Text nicht gezeigt
    Fehler,      // beschädigt oder nicht lesbar: Text nicht gezeigt, Datei bleibt unberührt
};

struct GelesenerTag {
    QString text;
    Lesestatus status = Lesestatus::Ok;
    QString meldung;      // deutscher Text bei Gesperrt/Fehler, oder wenn beschaedigt
    bool geschuetzt = false;
    // Ok, aber die Datei ist beschädigt (hinter der UTF-8-Kennung kein gültiges UTF-8): der
    // Text zeigt U+FFFD für die falschen Bytes. Die Datei wird nur ersetzt, wenn der Benutzer
    // den Tag ändert; meldung sagt das auf Deutsch.
    bool beschaedigt = false;
};

// Liest einen Tag; fehlt seine Datei oder sein Jahresordner, ist der Text leer. Passt das
// Lesekennwort nicht, wird Sitzung::KennwortFrage gefragt (falls gesetzt).
GelesenerTag LeseTag(const QString& dateiname);

struct Schreibergebnis {
    bool ok = true;
    int fehler = 0;       // Fehlernummer für Fehlerbehandlung (61 Platte voll, 70 Schreibschutz, ...)
    QString meldung;      // deutscher Text, wenn !ok
};

// Schreibt einen Tag (mit Schreibkennwort geschützt) oder löscht seine Datei bei leerem Text.
// Ersetzt die Datei atomar; im Nur-Lesen-Betrieb geschieht nichts. Macht den Tagesindex ungültig.
// Hält dabei die Schreibsperre (Speichern): während eines Umschlüsselns wird kurz gewartet,
// dann abgewiesen (!ok, deutsche Meldung; der Aufrufer behält den Text). Abgewiesen wird auch
// ein ungeschützter Text, solange Sitzung::UngeschuetztVerboten gesetzt ist. Ein ungeschützter
// Text, der mit der Kopfzeile geschützter Tage beginnt, wird in der UTF-8-Form abgelegt.
Schreibergebnis SchreibeTag(const QString& dateiname, const QString& text);

// Ein Name in Eigenschreibung: erstes Zeichen groß, der Rest klein ("TXT" -> "Txt").
QString Eigenschreibung(const QString& name);

// Beschreibung des offenen Karnelios (erste Zeile von "Info." + name im Datenordner), leer,
// wenn keines offen ist oder es keine gibt. Bringt name und AktuellerName in Eigenschreibung.
// Mit modus 1 wird auch die Titelzeile des Hauptfensters gesetzt (über die Titelanzeige).
QString LeseBeschreibung(QString& name, int modus = 0);
// Der Fenstertitel zu einer Beschreibung: sie selbst oder "Karnelio, " + name, im
// Nur-Lesen-Betrieb mit " - nur Leserechte" dahinter.
QString Fenstertitel(const QString& beschreibung, const QString& name);
// Das Hauptfenster setzt hier, wie es seinen Titel zeigt; ohne Anzeige bleibt modus 1 ohne Wirkung.
void SetzeTitelanzeige(std::function<void(const QString&)> anzeige);

// Fragt nach der Beschreibung des offenen Karnelios und schreibt "Info." + name; danach wird
// der Titel erneuert. Im Nur-Lesen-Betrieb wird nichts geschrieben.
Schreibergebnis Beschreiben();

// Umstellung alter Installationen: Tagesdateien, die noch direkt im Datenordner liegen, kommen
// nach Rückfrage in ihre Jahresordner. Beenden heißt: der Benutzer hat abgelehnt, das Programm
// endet sofort (der Aufrufer beendet es; hier wird nichts verändert).
enum class Umstellung { Weiter, Beenden };
Umstellung JahresordnerUpdate();

} // namespace Karnelio

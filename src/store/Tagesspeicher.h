#pragma once
// Die Tagesdateien eines Karnelios: Namen, Pfade, Lesen und Schreiben (auch geschützt) und
// die Beschreibung "Info.NAME".
//
// Lesen und Schreiben zeigen selbst keine Meldungen und stellen keine Fragen: sie liefern einen
// Zustand und einen fertigen deutschen Text, den der Aufrufer zeigt (Fenster) oder ausgibt
// (Kommandozeile). Die Sitzung (config/Tagebuchdienste.h) fragt bei Bedarf nach Kennwörtern.

#include <QDate>
#include <QString>

namespace Karnelio {

struct Tagebuch;

// "yyyymmdd" des Datums, z. B. "19970105".
QString Tagesname(const QDate& datum);
// Die Endung der Tagesdateien des Karnelios name: der Name in Großbuchstaben ("Txt" -> "TXT",
// "Fuß" -> "FUSS", "Öle" -> "ÖLE"). Wer Tagesdateien benennt, nimmt diese Endung; wer sie
// sucht, vergleicht nach GleicherDateiname (basis/Ordner.h).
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

// Liest einen Tag des Karnelios; fehlt seine Datei oder sein Jahresordner, ist der Text leer.
// Passt das Lesekennwort nicht, ist der Tag Gesperrt.
GelesenerTag LeseTag(const Tagebuch& tagebuch, const QString& dateiname);

struct Schreibergebnis {
    bool ok = true;
    int fehler = 0;       // Fehlernummer für Fehlerbehandlung (61 Platte voll, 70 Schreibschutz, ...)
    QString meldung;      // deutscher Text, wenn !ok
};

// Schreibt einen Tag (mit Schreibkennwort geschützt) oder löscht seine Datei bei leerem Text.
// Ersetzt die Datei atomar; im Nur-Lesen-Betrieb geschieht nichts. Macht den Tagesindex ungültig.
// Hält dabei die Schreibsperre (Speichern): während eines Umschlüsselns wird kurz gewartet,
// dann abgewiesen (!ok, deutsche Meldung; der Aufrufer behält den Text). Abgewiesen wird auch
// ein ungeschützter Text, solange Tagebuch::ungeschuetztVerboten gesetzt ist. Ein ungeschützter
// Text, der mit der Kopfzeile geschützter Tage beginnt, wird in der UTF-8-Form abgelegt.
// aufPlatte: jede Datei vor dem Umbenennen auf die Platte zwingen; wer viele Tage schreibt, lässt
// es weg und ruft am Ende einmal SchreibeAufPlatte (store/Umschluesseln.h). pfad: wer schon weiß,
// dass der Tag noch keine Datei hat (auch nicht in anderer Schreibweise), nennt ihren künftigen
// Pfad; dann wird der Jahresordner nicht nach ihr durchsucht. geschrieben (wenn angegeben) bekommt
// den Inhalt der geschriebenen Datei (leer, wenn sie gelöscht wurde).
Schreibergebnis SchreibeTag(Tagebuch& tagebuch, const QString& dateiname, const QString& text, bool aufPlatte = true,
                            const QString& pfad = QString(), QByteArray* geschrieben = nullptr);

// Ein Name in Eigenschreibung: erstes Zeichen groß, der Rest klein ("TXT" -> "Txt").
QString Eigenschreibung(const QString& name);

// Beschreibung des Karnelios name: die erste Zeile von "Info." + name im Datenordner; leer,
// wenn es keine gibt.
QString LeseBeschreibung(const QString& name);
// Schreibt die Beschreibung (eine Zeile) atomar nach "Info." + name.
Schreibergebnis SchreibeBeschreibung(const QString& name, const QString& beschreibung);

} // namespace Karnelio

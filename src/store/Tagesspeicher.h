#pragma once
// Die Tagesdateien eines Karnelios: Namen, Pfade, Lesen und Schreiben (auch geschützt),
// die Beschreibung "Info.NAME" und die Umstellung alter Installationen auf Jahresordner.
//
// Lesen und Schreiben zeigen selbst keine Meldungen: sie liefern einen Zustand und einen
// fertigen deutschen Text, den der Aufrufer zeigt (Fenster) oder ausgibt (Kommandozeile).

#include <QDate>
#include <QString>

namespace Karnelio {

// "yyyymmdd" des Datums, z. B. "19970105".
QString Tagesname(const QDate& datum);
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
    QString meldung;      // deutscher Text bei Gesperrt/Fehler
    bool geschuetzt = false;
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
Schreibergebnis SchreibeTag(const QString& dateiname, const QString& text);

} // namespace Karnelio

#pragma once
// Das offene Karnelio der Sitzung: Lesen und Schreiben seiner Tage, sein Tagesindex, seine
// Beschreibung und die Umstellung alter Installationen. Hier wird gefragt und gemeldet, was
// die Schichten darunter nur als Zustand liefern: ein Kennwort für einen gesperrten Tag, die
// Beschreibung, die Rückfrage zur Umstellung, das Erreichen der Kapazitätsgrenze des Index.

#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"

#include <QString>
#include <functional>

namespace Karnelio {

// Fragt nach dem Kennwort eines gesperrten Tages; true, wenn danach ein passendes
// Lesekennwort gesetzt ist. Fenster und Kommandozeile geben ihre eigene Frage mit.
using Kennwortfrage = std::function<bool(const QString& dateiname)>;
// Zeigt einen Statustext ("Erstelle Tagesliste...", "Bereit").
using Statusanzeige = std::function<void(const QString&)>;

// Liest einen Tag des offenen Karnelios. Ist er mit einem anderen Kennwort geschützt, wird
// (mit Frage) bis zu dreimal nachgefragt; ohne Frage bleibt er gesperrt.
GelesenerTag LeseTag(const QString& dateiname, const Kennwortfrage& frage = {});
// Schreibt einen Tag des offenen Karnelios (siehe SchreibeTag in store/Tagesspeicher.h).
Schreibergebnis SchreibeTag(const QString& dateiname, const QString& text);

// Der Tagesindex des offenen Karnelios.
const Tagesindex& tagesindex();
// Baut den Tagesindex bei Bedarf auf (und sortiert ihn). Meldet, wenn die Kapazitätsgrenze
// erreicht ist, und merkt die Zahl der Tage in den Einstellungen ("SWTageN").
void ErstelleTagesliste(bool sortiert, const Statusanzeige& status = {});

// Beschreibung des offenen Karnelios (leer, wenn keines offen ist oder es keine gibt). Bringt
// name und den Namen des offenen Karnelios in Eigenschreibung.
QString OffeneBeschreibung(QString& name);
// Der Fenstertitel zu einer Beschreibung: sie selbst oder "Karnelio, " + name, im
// Nur-Lesen-Betrieb mit " - nur Leserechte" dahinter.
QString Fenstertitel(const QString& beschreibung, const QString& name);

// Fragt nach der Beschreibung des offenen Karnelios und schreibt "Info." + name. Im
// Nur-Lesen-Betrieb wird nichts geschrieben. Den Titel erneuert der Aufrufer.
Schreibergebnis Beschreiben();

// Umstellung alter Installationen: Tagesdateien, die noch direkt im Datenordner liegen, kommen
// nach Rückfrage in ihre Jahresordner. Beenden heißt: der Benutzer hat abgelehnt, das Programm
// endet sofort (der Aufrufer beendet es; hier wird nichts verändert).
enum class Umstellung { Weiter, Beenden };
Umstellung JahresordnerUpdate();

} // namespace Karnelio

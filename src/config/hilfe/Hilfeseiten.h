#pragma once
// Welche Hilfeseite zu welchem Fenster gehört. Die Seiten sind HTML-Dateien im Ordner
// "hilfe" der mitgelieferten Daten; die Inhaltsseite heißt "inhalt.html".

#include <QString>

namespace Karnelio {

// Dateiname der Seite zu einem Fenster (sein objectName, etwa "Main", "Suchen", "Setup";
// ohne Rücksicht auf Groß-/Kleinschreibung). Unbekannte Fenster: die Inhaltsseite.
QString HilfeseiteFuer(const QString& fenstername);

// Die Inhaltsseite.
QString Hilfeinhalt();

// Ordner mit den Hilfeseiten.
QString Hilfeordner();

} // namespace Karnelio

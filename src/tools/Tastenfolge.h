#pragma once
// Tastenfolgen der Textverarbeitung: aus der gewohnten Schreibweise der Einstellungen ("^"
// Strg, "%" Alt, "+" Umschalt, "~" Eingabe, Namen in geschweiften Klammern wie "{Esc}" oder
// "{F7}", Zeichen in Klammern wie "{{}", Wiederholungen wie "{x 3}", Gruppen wie "^(ac)")
// werden die Tastennamen, die `xdotool key` versteht, ein Eintrag je Tastendruck
// ("{Esc}^a" -> "Escape", "ctrl+a").

#include <QString>
#include <QStringList>

namespace Karnelio {

struct Tastenfolge {
    bool ok = true;
    QStringList tasten;   // je Tastendruck ein Name mit Umschalttasten davor ("ctrl+a")
    QString fehler;       // deutscher Grund, wenn !ok ("unbekannte Taste »{Esx}«")
};

// Übersetzt eine Folge. Eine leere Folge ist gültig und drückt nichts.
Tastenfolge UebersetzeTasten(const QString& folge);

} // namespace Karnelio

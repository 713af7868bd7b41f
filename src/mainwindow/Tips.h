#pragma once
// Die kleinen Dialoge ohne Fenster: die Zeilen der Sonderzeichenliste und die Wahl des Tips des
// Tages aus "Tips.Inf".

#include <QString>
#include <QStringList>
#include <functional>

namespace Karnelio {

// Die Zeilen der Sonderzeichenliste, jede ein Blank und ein Zeichen: erst die häufigen
// Sonderzeichen, dann die Zeichen 32 bis 255 von Windows-1252 (ohne DEL und die fünf Codes,
// die dort kein Zeichen haben).
QStringList Sonderzeichenzeilen();

// "Tips.Inf" im Programmordner (eine vorhandene Datei auch in anderer Schreibweise).
QString TipsDatei();

// Eine Zufallszahl in [0, 1); Tests geben eine feste Folge vor.
using Zufallsquelle = std::function<double()>;
Zufallsquelle Uhrzufall();

// Der gezeigte Tip.
struct Tipwahl {
    bool keine = false;       // keine Datei oder "Anzahl" unter 1
    int nummer = 0;
    QString kopf;             // Fenstertitel ("Header")
    QString frage;            // Text über dem Tip ("Frage")
    QString text;             // der Tip, fertig zum Zeigen
    QString zuletzt;          // die neue Liste der zuletzt gezeigten Tips
    bool gemerkt = true;      // "Zuletzt" steht in der Datei (oder sollte nicht geschrieben werden)
};

// Wählt einen Tip aus datei. "{URL}" im Tip wird zu url, "~" zu einer Leerzeile; fehlt am Ende
// ein Satzzeichen, kommt ein Punkt dazu. schreiben: "Zuletzt" in der Datei fortschreiben.
Tipwahl WaehleTip(const QString& datei, const Zufallsquelle& zufall, const QString& url, bool schreiben);

// Der Schlüssel eines Tips: "Tip" und die Nummer vierstellig ("Tip0007").
QString TipSchluessel(int nummer);

} // namespace Karnelio

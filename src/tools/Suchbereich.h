#pragma once
// Die Bereiche der Textsuche (Menü "&Bereich"): Grenzen als Tagesschlüssel yyyymmdd, beide
// eingeschlossen, und die Beschriftungen, die vom heutigen Datum abhängen. Reine Rechnungen:
// "heute" kommt als Angabe, der Dialog zeigt nur an.

#include <QDate>
#include <QString>

namespace Karnelio {

struct Suchbereich {
    qint32 BereichVon = 15000101;
    qint32 BereichBis = 22001231;
    bool enthaelt(qint32 tag) const { return tag >= BereichVon && tag <= BereichBis; }
};

// "&Gesamt": 01.01.1500 bis 31.12.2200.
Suchbereich BereichGesamt();
// Jahrzehnt i = 0 ("Dieses") bis 6: D·10000 + 101 bis (D + 9)·10000 + 1231,
// D = Int(Jahr(heute) / 10 − i) · 10.
Suchbereich BereichJahrzehnt(const QDate& heute, int i);
// Die letzten: i = 0 "31 &Tage" (heute − 31 Tage), 1 "&Halbes Jahr" (− 6 Monate),
// 2 "&Jahr" (− 1 Jahr), jeweils bis heute.
Suchbereich BereichLetzte(const QDate& heute, int i);

// Beschriftung des Jahrzehnt-Punkts i: "1990er  &Dieses", "1980er  &Letztes",
// "1970er  &Vorletztes", dann "1960er " usw.
QString JahrzehntBeschriftung(const QDate& heute, int i);
// Die Beschriftungen von "&Letzten / letztes ": "31 &Tage", "&Halbes Jahr", "&Jahr".
QString LetzteBeschriftung(int i);

// Fenstertitel zum Bereich: "Textsuche von 12.02.1997 bis 15.03.1997", bei vollem Bereich
// "Textsuche über das gesamte Karnelio".
QString ZeigeBereich(const Suchbereich& bereich);

} // namespace Karnelio

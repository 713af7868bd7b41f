#pragma once
// Die Import-Datei: lesen (Zeichensatz erkennen), an den Kopfzeilen in Tage zerlegen, die
// Vorschau beschreiben. Hier wird nichts geschrieben; die Einträge bleiben im Arbeitsspeicher,
// mit ihren echten Zeilenumbrüchen.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace Karnelio {

enum class Zeichensatzwahl {
    Automatisch,   // Kennung (BOM) entscheidet, sonst gültiges UTF-8, sonst Windows-1252
    Utf8,
    Cp1252,
};

struct Importtext {
    QString text;
    QString zeichensatz;   // was gelesen wurde, etwa "UTF-8 (mit Kennung)"
    QString fehler;        // deutscher Satz, wenn die Datei nicht zu lesen ist
    bool ok() const { return fehler.isEmpty(); }
};

// Dekodiert den Inhalt einer Import-Datei. Eine Datei mit Nullbytes wird abgewiesen (sie ist
// keine Textdatei; auch UTF-16 ohne Kennung landet hier).
Importtext DekodiereImport(const QByteArray& bytes, Zeichensatzwahl wahl);
// Liest und dekodiert die Datei pfad.
Importtext LeseImportdatei(const QString& pfad, Zeichensatzwahl wahl);

// Ein gefundener Tag: Datum und Text mit Zeilenumbrüchen CR LF.
struct Importeintrag {
    QDate datum;
    QString text;
};

// Kopfzeilentest: beginnt zeile mit vor, bilden die zehn Zeichen dahinter ein Datum
// "dd.mm.yyyy" und steht nach ihnen nach (nicht leer), liefert er das Datum und die Stelle
// hinter dem ersten nach, sonst nichts. Das Datum kann außerhalb 1500-2200 liegen.
struct Kopfzeile {
    QDate datum;
    qsizetype textAb = 0;
};
std::optional<Kopfzeile> IstKopfzeile(const QString& zeile, const QString& vor, const QString& nach);

struct Importzerlegung {
    QList<Importeintrag> eintraege;   // in der Reihenfolge der Datei, je Eintrag einer
    int zeilenDavor = 0;              // nicht leere Zeilen vor der ersten Kopfzeile
    int ohneText = 0;                 // Einträge, deren Text leer ist
    QList<QDate> ausserhalb;          // Einträge mit einem Datum außerhalb 1500-2200
};

// Zerlegt den Text an den Kopfzeilen (Zeilenenden CR LF, LF oder CR). Der Text eines Tages
// beginnt hinter der schließenden Marke; Leerzeichen und Zeilenumbrüche an beiden Enden fallen weg.
Importzerlegung ZerlegeImport(const QString& text, const QString& vor, const QString& nach);

// Die Zeile der Vorschauliste: "dd.mm.yyyy Text", jeder Zeilenumbruch als "~".
QString Vorschauzeile(const Importeintrag& eintrag);
// "1.234 Tage im Bereich vom ... bis zum ... gefunden." oder "Keine Texte gefunden!".
QString Vorschauinfo(const Importzerlegung& z);
// Was nicht importiert wird (leer, wenn alles).
QString Uebergangeninfo(const Importzerlegung& z);

} // namespace Karnelio

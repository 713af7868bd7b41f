#pragma once
// Bilder je Tag: die Verknüpfung eines Tages mit einer Bilddatei irgendwo auf der Platte, je
// Karnelio ein Abschnitt (sein Name) in "BildList.Ini" im Programmordner; der Schlüssel eines
// Tages ist sein Tagesname "yyyymmdd", der Wert der volle Pfad (leer: kein Bild). Dazu die
// Größe, in der ein Bild gezeigt wird, und die Filter der Dateiauswahl. Gelesen und gezeigt
// wird das Bild selbst im Hauptfenster.

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Karnelio {

// Der verknüpfte Pfad des Tages, wie er gespeichert ist; leer: kein Bild.
QString LiesBildVerknuepfung(const QString& karnelio, const QDate& tag);
// Schreibt pfad (leer: die Verknüpfung lösen) unter den Schlüssel des Tages; true, wenn er
// danach genau so wieder gelesen wird. Ein Pfad, den BildPfadFehler ablehnt, wird nicht
// geschrieben (false).
bool SchreibeBildVerknuepfung(const QString& karnelio, const QDate& tag, const QString& pfad);

// Warum ein Pfad nicht als Verknüpfung gespeichert werden kann, als Satzende für eine Meldung
// ("ist länger als 249 Zeichen"); leer, wenn er sich unverändert speichern und wieder lesen
// lässt. Ein INI-Wert wird höchstens 249 Zeichen lang gelesen, "**" als Zeilenumbruch, ohne
// Blanks an den Enden und ohne ein umschließendes Paar Anführungszeichen: ein solcher Pfad
// nennte nach dem Lesen eine andere Datei.
QString BildPfadFehler(const QString& pfad);

// Die Größe, in der ein Bild der Größe natur in einem Platz der Größe platz gezeigt wird:
// 95 % des Platzes stehen zur Verfügung; solange Breite oder Höhe darüber liegen, werden
// beide durch 1,1 geteilt, höchstens 100-mal. Nie vergrößert, immer im Seitenverhältnis.
struct Bildmass {
    QSize groesse;      // mindestens 1 x 1 (bei einem leeren Bild leer)
    int teilungen = 0;
};
Bildmass BildGroesse(const QSize& natur, const QSize& platz);

// Die Filter der Dateiauswahl: "Alle Bilder (...)" mit den gewohnten Endungen und denen, die
// das Programm lesen kann (endungen, z. B. "png", "webp"), jede auch in Großbuchstaben
// (Kameras schreiben "IMG_0001.JPG"), dann "Alle Dateien (*)".
QStringList BildFilter(const QStringList& endungen);

// Wo die Dateiauswahl beginnt und welcher Name vorgeschlagen wird: bei einer bisherigen
// Verknüpfung ihr Ordner (wenn es ihn gibt) und ihr Dateiname, sonst der Ordner der letzten
// Wahl dieses Laufs (bildOrdner), sonst der Bilderordner des Benutzers (bilderordner).
struct Bildstart {
    QString ordner;
    QString vorgabe;
};
Bildstart BildStart(const QString& bisher, const QString& bildOrdner, const QString& bilderordner);

} // namespace Karnelio

#pragma once
// Die Stichwortliste: eine Liste von Wörtern und Wendungen für alle Karnelios, in der Datei
// "Karnelio.stw" im Programmordner (eine von Windows kopierte Datei wird ohne Rücksicht auf
// Groß-/Kleinschreibung gefunden, gleich in welchem Ordner das Programm gestartet wurde).
//
// Ein Stichwort ist eine Zeile ohne Zeilenumbruch, sonst ohne Aufbau; auch eine leere Zeile ist
// ein Stichwort. Gelesen werden Zeilen mit CR LF oder LF allein, auch eine letzte Zeile ohne
// Zeilenende; geschrieben wird jede Zeile mit CR LF, Windows-1252 bzw. in der verlustfreien
// Form, atomar. Die Liste steht immer in deutscher Sortierfolge ohne Rücksicht auf
// Groß-/Kleinschreibung (wie "Zeilen ordnen"). Dialog, Suche, Tagesliste und Druck lesen und
// schreiben sie nur hierüber.

#include "store/Tagesspeicher.h"

#include <QString>
#include <QStringList>

namespace Karnelio {

// Pfad der Stichwortdatei im programmordner: eine vorhandene Datei ohne Rücksicht auf
// Groß-/Kleinschreibung, sonst programmordner/Karnelio.stw.
QString Stichwortpfad(const QString& programmordner);

struct Stichwortliste {
    QStringList liste;    // geordnet
    bool ok = true;       // false: Datei nicht lesbar (die Liste ist dann leer)
    int fehler = 0;       // Fehlernummer für Fehlerbehandlung
    QString meldung;      // deutscher Text, wenn !ok oder beschädigt
    bool beschaedigt = false;   // ok, aber hinter der UTF-8-Kennung kein gültiges UTF-8
};

// Liest die Stichwortliste; ohne Datei ist sie leer.
Stichwortliste LeseListe(const QString& programmordner);
// Schreibt die Liste geordnet und jedes Stichwort bereinigt (BereinigeStichwort). Den
// Nur-Lesen-Betrieb beachtet der Aufrufer. Steht genau dieser Inhalt schon in der Datei, wird
// nichts geschrieben.
Schreibergebnis SchreibeListe(const QString& programmordner, QStringList liste);

// Ein Stichwort, wie es in die Liste kommt: Zeilenumbrüche (auch CR LF) und Steuerzeichen
// werden zu Leerzeichen. Eine Markierung über mehrere Zeilen wird so ein Stichwort, nicht
// mehrere.
QString BereinigeStichwort(const QString& text);

// "Auf&nehmen": fügt das bereinigte Stichwort an seiner Stelle in die geordnete Liste ein, wenn
// es nicht schon genau so (mit Groß-/Kleinschreibung) darin steht. Liefert die Stelle des
// letzten gleichen Eintrags.
int NimmStichwortAuf(QStringList& liste, const QString& text);
// Entfernt das Stichwort an stelle; liefert die danach zu wählende Stelle (dieselbe, am Ende die
// letzte; -1, wenn die Liste leer ist).
int EntferneStichwort(QStringList& liste, int stelle);

} // namespace Karnelio

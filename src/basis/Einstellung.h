#pragma once
// Einstellungen mit Typ: Datei, Abschnitt, Schlüssel und Vorgabe stehen einmal an einer
// Stelle (unten in "Einstellungen"), gelesen und geschrieben wird über LeseIni/SchreibeIni
// (config/Ini.h) mit allem, was dort gilt.
//
// Zahlen werden nachsichtig gelesen (GanzzahlAusText: "3.7" -> 3, "12Min" -> 12, "x" -> 0),
// ein Schalter (bool) gilt als an, wenn diese Zahl nicht 0 ist; ein Text bleibt, wie er ist.
// Die Vorgabe kommt zum Zug, wenn der Schlüssel fehlt; ein leerer Wert in der Datei ist
// dagegen ein Wert (als Zahl 0).

#include "basis/Ini.h"

#include <QString>
#include <type_traits>

namespace Karnelio {

// Ein gelesener Text als Wert einer Einstellung.
template <typename T> T WertAusText(const QString& text)
{
    if constexpr (std::is_same_v<T, QString>)
        return text;
    else if constexpr (std::is_same_v<T, bool>)
        return GanzzahlAusText(text) != 0;
    else {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, long long>,
                      "Einstellungen gibt es als int, long long, bool oder QString");
        return T(GanzzahlAusText(text));
    }
}

// Ein Wert so, wie er in der Datei steht (ein Schalter als "1" oder "0").
template <typename T> QString TextAusWert(const T& wert)
{
    if constexpr (std::is_same_v<T, QString>)
        return wert;
    else if constexpr (std::is_same_v<T, bool>)
        return wert ? QStringLiteral("1") : QStringLiteral("0");
    else
        return QString::number(wert);
}

template <typename T> struct Einstellung {
    QString datei;      // leer = MERIDAX.INI
    QString abschnitt;  // leer = der eigene Abschnitt "Karnelio"
    QString schluessel;
    T vorgabe{};

    // Der Wert; fehlt der Schlüssel, die Vorgabe.
    T lies() const { return liesOder(vorgabe); }
    // Wie lies(), mit einer Vorgabe, die erst beim Lesen feststeht (Fenstergröße, Schrift).
    T liesOder(const T& andereVorgabe) const { return WertAusText<T>(text(andereVorgabe)); }
    // Der Text in der Datei, wie er ist; fehlt der Schlüssel, die Vorgabe als Text.
    QString text() const { return text(vorgabe); }
    QString text(const T& andereVorgabe) const
    {
        return LeseIni(datei, abschnitt, schluessel, TextAusWert(andereVorgabe));
    }

    // true, wenn der Wert danach in der Datei steht (wie SchreibeIni).
    bool schreibe(const T& wert) const { return schreibeText(TextAusWert(wert)); }
    // Schreibt einen gelesenen Text unverändert zurück.
    bool schreibeText(const QString& wert) const { return SchreibeIni(datei, abschnitt, schluessel, wert); }
};

// Die Einstellungen des Programms.
namespace Einstellungen {

// ---- MERIDAX.INI, eigener Abschnitt

inline const Einstellung<QString> KarnelioName{{}, {}, QStringLiteral("KarnelioName"), QStringLiteral("Txt")};
// Minuten zwischen zwei Sicherungen; gelesen wird der Text (AutosaveZaehler).
inline const Einstellung<long long> Autosave{{}, {}, QStringLiteral("Autosave"), 1};
inline const Einstellung<bool> AutoFormat{{}, {}, QStringLiteral("AutoFormat"), false};
inline const Einstellung<long long> FontAutoSize{{}, {}, QStringLiteral("FontAutoSize"), 0};
inline const Einstellung<int> BildAnzeigen{{}, {}, QStringLiteral("BildAnzeigen"), 1};
// Höhe des Bildbands über dem Text in Prozent des Platzes für Bild und Text.
inline const Einstellung<int> BildHoehe{{}, {}, QStringLiteral("BildHöhe"), 35};
// Vorgabe: die Schrift, die das Textfeld gerade hat.
inline const Einstellung<QString> Schrift{{}, {}, QStringLiteral("Schrift"), {}};
inline const Einstellung<bool> AuswahlOeffnen{{}, {}, QStringLiteral("AuswahlÖffnen"), false};
inline const Einstellung<bool> AutoTip{{}, {}, QStringLiteral("AutoTip"), true};
// Rote Wellen unter falsch geschriebenen Wörtern des Tagestexts.
inline const Einstellung<bool> Rechtschreibung{{}, {}, QStringLiteral("Rechtschreibung"), true};
inline const Einstellung<int> TitelAus{{}, {}, QStringLiteral("TitelAus"), 0};
// Streng gelesen (nur eine ganze Zahl 0 schaltet ab), darum als Text.
inline const Einstellung<QString> KWMemoImRam{{}, {}, QStringLiteral("KWMemoImRam"), QStringLiteral("1")};
// Vorgabe: der eingebaute Programmschlüssel (store/Schutz).
inline const Einstellung<QString> Programmschluessel{{}, {}, QStringLiteral("Programmschluessel"), {}};
// Lesezeichen alphabetisch (1) oder nach dem Datum (0) ordnen.
inline const Einstellung<long long> LesezeichenAlphabetisch{{}, {}, QStringLiteral("Lesezeichen alphabetisch"), 1};
inline const Einstellung<long long> SWTageN{{}, {}, QStringLiteral("SWTageN"), 0};
// Statistik: Jahre des Bereichs (Vorgabe: erstes und letztes Jahr mit Eintrag), Prozentart
// (0 absolut, 1 relativ), Art (0 Gesamt, 1 Jahre, 2 Monate), zuletzt geklickte Prozentart.
inline const Einstellung<QString> StatJahr1{{}, {}, QStringLiteral("StatJahr1"), {}};
inline const Einstellung<QString> StatJahr2{{}, {}, QStringLiteral("StatJahr2"), {}};
inline const Einstellung<int> StatProzent{{}, {}, QStringLiteral("Prozent"), 0};
inline const Einstellung<int> StatArt{{}, {}, QStringLiteral("Art"), 0};
inline const Einstellung<int> StatProz{{}, {}, QStringLiteral("StatProz"), 0};

// Zähler und Stand des Programms.
inline const Einstellung<long long> StatStarts{{}, {}, QStringLiteral("Stat_Starts"), 0};
inline const Einstellung<QString> StatStartFirst{{}, {}, QStringLiteral("Stat_StartFirst"), {}};
inline const Einstellung<QString> StatStartLast{{}, {}, QStringLiteral("Stat_StartLast"), {}};
inline const Einstellung<long long> StatRunMinutes{{}, {}, QStringLiteral("Stat_RunMinutes"), 0};
inline const Einstellung<QString> Dir{{}, {}, QStringLiteral("Dir"), {}};
// Der Ordner, aus dem zuletzt importiert wurde.
inline const Einstellung<QString> ImportOrdner{{}, {}, QStringLiteral("ImportOrdner"), {}};
inline const Einstellung<QString> Ver{{}, {}, QStringLiteral("Ver"), {}};
inline const Einstellung<QString> VerBit{{}, {}, QStringLiteral("VerBit"), {}};

// Die zuletzt geöffneten Karnelios, "MnuZuletzt0" bis "MnuZuletzt3"; Vorgabe: der Menüeintrag.
Einstellung<QString> Zuletzt(int i);

// Fensterlage in Twips, vor dem Schlüssel ein Präfix je Fenster (leer = Hauptfenster). Die
// Vorgabe der Größe ist die jetzige Fenstergröße.
Einstellung<long long> FormHoehe(const QString& praefix);
Einstellung<long long> FormWeite(const QString& praefix);
Einstellung<long long> FormLinks(const QString& praefix);
Einstellung<long long> FormOben(const QString& praefix);

// ---- MERIDAX.INI, Abschnitt "Allgemein"

inline const Einstellung<QString> User{{}, QStringLiteral("Allgemein"), QStringLiteral("User"), {}};
// "Ja" zeigt den Befehl "Zufallstage anlegen".
inline const Einstellung<QString> NurIch{{}, QStringLiteral("Allgemein"), QStringLiteral("NurIch"), {}};
// Stunden zur Weltzeit; eigens gelesen (höchstens zwei Ziffern), darum als Text.
inline const Einstellung<QString> UT{{}, QStringLiteral("Allgemein"), QStringLiteral("UT"), QStringLiteral("1")};

// ---- MERIDAX.INI, Abschnitt "Fehler": der letzte gemeldete Fehler

inline const Einstellung<QString> FehlerProgramm{{}, QStringLiteral("Fehler"), QStringLiteral("Programm"), {}};
inline const Einstellung<QString> FehlerWann{{}, QStringLiteral("Fehler"), QStringLiteral("Wann"), {}};
inline const Einstellung<QString> FehlerNummer{{}, QStringLiteral("Fehler"), QStringLiteral("Nummer"), {}};
inline const Einstellung<long long> FehlerPos{{}, QStringLiteral("Fehler"), QStringLiteral("Pos"), 0};
inline const Einstellung<QString> FehlerTxt1{{}, QStringLiteral("Fehler"), QStringLiteral("Txt1"), {}};
inline const Einstellung<QString> FehlerTxt2{{}, QStringLiteral("Fehler"), QStringLiteral("Txt2"), {}};

// ---- WIN.INI

inline const Einstellung<QString> DefName{QStringLiteral("WIN.INI"), QStringLiteral("MS User Info"),
                                          QStringLiteral("DefName"), {}};
// Klang zu einem Systemereignis ("SystemHand"): "Datei,..." .
Einstellung<QString> Klang(const QString& ereignis);

// ---- NetWatch.Ini im Programmordner (Benutzerwache), Abschnitte "Allgemein", "UserJetzt",
// "UserLetzt"

// Wird gelesen und unverändert zurückgeschrieben, damit der Verwalter ihn findet.
Einstellung<bool> NoNetWatch();
Einstellung<int> NoInstanceWatch();
Einstellung<QString> UserJetzt();
Einstellung<QString> UserJetztSeit();
Einstellung<QString> UserLetzt();
Einstellung<QString> UserLetztRaus();

// ---- BildList.Ini im Programmordner, ein Abschnitt je Karnelio

Einstellung<QString> KennwortHilfe(const QString& karnelio);
Einstellung<QString> BezugDatum(const QString& karnelio);
Einstellung<QString> BezugText(const QString& karnelio);

} // namespace Einstellungen

} // namespace Karnelio

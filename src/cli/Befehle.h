#pragma once
// Die Befehle des Kommandozeilenwerkzeugs karnelio-cli, getrennt von main(), damit Tests sie
// mit eigenen Ein- und Ausgaben aufrufen können. Ein neuer Befehl ist ein weiterer Eintrag in
// der Befehlsliste (Befehle.cpp).
//
// Rückgabewerte: 0 Erfolg, 1 falscher Aufruf oder Dateifehler, 2 falsches Kennwort; suchen wie
// grep: 0 Treffer, 1 keiner, 2 falsches Kennwort, 3 falscher Aufruf oder Dateifehler.

#include <QDate>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Karnelio::Kommandozeile {

inline constexpr int Erfolg = 0;
inline constexpr int Fehler = 1;
inline constexpr int FalschesKennwort = 2;
inline constexpr int KeinTreffer = 1;        // suchen
inline constexpr int SuchFehler = 3;         // suchen: falscher Aufruf oder Dateifehler

struct Umgebung {
    QIODevice* eingabe = nullptr;   // stdin
    QIODevice* ausgabe = nullptr;   // stdout
    QIODevice* fehler = nullptr;    // stderr
    // Wert von KARNELIO_KENNWORT, wenn gesetzt (auch leer: dann ohne Kennwort, ohne Frage).
    std::optional<QString> kennwortAusUmgebung;
    // Wert von KARNELIO_KENNWORT_NEU für den Befehl kennwort (leer: Schutz aufheben).
    std::optional<QString> neuesKennwortAusUmgebung;
    // Fragt am Terminal ohne Echo nach einem Kennwort; std::nullopt ohne Terminal.
    std::function<std::optional<QString>(const QString& aufforderung)> kennwortAbfrage;
};

// Was ein Befehl zur Hand hat: Umgebung, gewähltes Karnelio, Ausgaben.
class Kontext {
public:
    explicit Kontext(Umgebung& umgebung) : m_umgebung(umgebung) {}
    ~Kontext();   // vergisst ein erfragtes Kennwort
    Umgebung& umgebung() { return m_umgebung; }
    QString name;                                   // Karnelio in Eigenschreibung ("Txt")

    // Das Kennwort: aus der Umgebung, sonst (nur wenn fragen erlaubt) einmal am Terminal
    // erfragt; leer, wenn es keins gibt.
    QString kennwort(bool fragen);
    bool kennwortErfragbar() const;

    void schreibeAus(const QByteArray& bytes);
    // Deutsche Meldung nach stderr (mit "karnelio-cli: " davor und Zeilenumbruch dahinter).
    void melde(const QString& text);

private:
    Umgebung& m_umgebung;
    std::optional<QString> m_erfragt;
};

struct Befehl {
    QString name;                // "lesen"
    QString aufruf;              // "lesen TT.MM.JJJJ"
    QString beschreibung;        // eine Zeile für --hilfe
    std::function<int(Kontext&, const QStringList& argumente)> ausfuehren;
    int fehlercode = Fehler;     // Rückgabe bei falschem Aufruf
};

const QList<Befehl>& Befehlsliste();

// Gemeinsame Prüfungen für Befehle.
bool GueltigerKarnelioName(const QString& name);
// "TT.MM.JJJJ" zwischen 1500 und 2200; sonst ungültig.
QDate LiesDatum(const QString& text);

QString Hilfetext();

// argumente ohne den Programmnamen.
int Ausfuehren(const QStringList& argumente, Umgebung& umgebung);

} // namespace Karnelio::Kommandozeile

#pragma once
// Rechtschreibprüfung mit Hunspell und dem deutschen Wörterbuch (Paket hunspell-de-de).
//
// Geprüft werden Wörter aus Buchstaben (mit Umlauten und ß), auch mit Bindestrich im Inneren
// ("E-Mail-Adresse"). Übergangen werden Zahlen und alles mit Ziffern (damit auch Daten und
// Uhrzeiten), einzelne Buchstaben, Web- und Mailadressen und Hypersprungziele in geschweiften
// Klammern ("{Urlaub}"). "Karnelio" ist immer richtig. Steht hinter einem unbekannten Wort ein
// Punkt, zählt es als Abkürzung, wenn das Wörterbuch es mit Punkt kennt ("bzw.").
//
// Das Wörterbuch wird in einem eigenen Faden geladen (das dauert spürbar); bis dahin gilt jedes
// Wort als richtig. Einmal geprüfte Wörter merkt sich die Prüfung. Geprüft wird nur im Faden
// des Objekts.

#include "basis/Datei.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;
class QThread;

namespace Karnelio {

// Ein Wort in einem Text: Anfang (Index) und Länge.
struct Wortstelle {
    int anfang = 0;
    int laenge = 0;
    bool operator==(const Wortstelle&) const = default;
};

// Die zu prüfenden Wörter eines Textes in ihrer Reihenfolge.
QList<Wortstelle> PruefbareWoerter(const QString& text);

// Das Paket mit dem deutschen Wörterbuch (für Hinweise an den Benutzer).
inline constexpr const char* WoerterbuchPaket = "hunspell-de-de";

// Die Dateien eines Hunspell-Wörterbuchs.
struct Woerterbuchdateien {
    QString aff;
    QString dic;
    bool gefunden() const { return !aff.isEmpty() && !dic.isEmpty(); }
};
// Das deutsche Wörterbuch (de_DE) in den Ordnern des Systems; $KARNELIO_WOERTERBUCH ersetzt
// die Liste der Ordner durch einen Ordner. Nicht gefunden: beide Pfade leer.
Woerterbuchdateien DeutschesWoerterbuch();

// Die eigene Wortliste ("Wörterbuch.txt" im Windows-Ordner neben MERIDAX.INI): UTF-8, ein Wort
// je Zeile.
QString EigeneWoerterDatei();
QStringList LeseEigeneWoerter(const QString& pfad);

class Rechtschreibung : public QObject {
    Q_OBJECT
public:
    explicit Rechtschreibung(QObject* eltern = nullptr);
    ~Rechtschreibung() override;

    // Lädt das Wörterbuch im eigenen Faden und nimmt die eigenen Wörter auf; danach kommt
    // geladen(). Ein zweiter Aufruf während des Ladens tut nichts.
    void ladeImHintergrund(const Woerterbuchdateien& dateien, const QStringList& eigene);
    // Dasselbe ohne Faden (Messungen). Liefert bereit().
    bool lade(const Woerterbuchdateien& dateien, const QStringList& eigene);

    bool bereit() const { return m_hunspell != nullptr; }
    bool laedt() const { return m_faden != nullptr; }

    // true, wenn das Wort richtig ist (oder das Wörterbuch nicht bereit).
    bool richtig(const QString& wort) const;
    // Die falschen Wörter eines Textes (eines Absatzes).
    QList<Wortstelle> Fehler(const QString& text) const;
    // Höchstens hoechstens Vorschläge für ein Wort.
    QStringList vorschlaege(const QString& wort, int hoechstens = 8) const;

    // Nimmt ein Wort für diesen Lauf an ("Ignorieren").
    void ignoriere(const QString& wort);
    // Nimmt ein Wort in die eigene Wortliste auf: für den Lauf und, wenn datei nicht leer ist,
    // in die Datei (atomar ersetzt). Misslingt das Schreiben, gilt das Wort trotzdem für den
    // Lauf, und der Fehler kommt zurück.
    Dateifehler nimmAuf(const QString& wort, const QString& datei);

    // Wie viele Wörter die Prüfung sich gemerkt hat; leeren (Messungen).
    int gemerkt() const { return int(m_gemerkt.size()); }
    void vergiss() { m_gemerkt.clear(); }

signals:
    void geladen(bool ok);

private:
    QByteArray kodiere(const QString& wort, bool* ok) const;
    QString dekodiere(const std::string& wort) const;
    void uebernimm(std::unique_ptr<Hunspell> neu);

    std::unique_ptr<Hunspell> m_hunspell;
    std::unique_ptr<Hunspell> m_neu;     // vom Ladefaden gebaut, übernommen nach seinem Ende
    QThread* m_faden = nullptr;
    bool m_utf8 = true;
    QStringList m_eigene;                // alle aufgenommenen Wörter (für die Datei)
    QSet<QString> m_angenommen;          // eigene und ignorierte Wörter
    mutable QHash<QString, bool> m_gemerkt;
};

} // namespace Karnelio

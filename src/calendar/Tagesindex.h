#pragma once
// Der Tagesindex: die Tagesschlüssel (yyyymmdd als Zahl) aller Tage des offenen Karnelios,
// die eine Tagesdatei haben. Wird bei Bedarf durch eine Durchsicht der Jahresordner
// aufgebaut und bei Bedarf sortiert; Sitzung::IndexStand sagt, ob er noch gilt
// (0 = veraltet, 1 = aufgebaut, 2 = aufgebaut und sortiert).

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace Karnelio {

class Tagesindex {
public:
    static constexpr int Kapazitaet = 30000;

    // Schlüssel an Stelle 1 bis TageAnzahl() (wie in der Liste gezählt).
    qint32 schluessel(int stelle) const { return m_tage.at(stelle - 1); }
    int TageAnzahl() const { return int(m_tage.size()); }
    const QVector<qint32>& tage() const { return m_tage; }

    // Stelle des gezeigten Tages in der Liste; 1, wenn er keinen Eintrag hat.
    int IndexAktuell = 1;

    // true, wenn die letzte Durchsicht an der Kapazitätsgrenze abgebrochen wurde.
    bool voll() const { return m_voll; }

    // Der Tag, den das Hauptfenster gerade zeigt (für IndexAktuell). Das Hauptfenster setzt
    // ihn bei jedem Tageswechsel.
    QDate gezeigterTag;

    // Wohin die Statustexte ("Erstelle Tagesliste...", "Bereit") gehen; leer: nirgends.
    std::function<void(const QString&)> statusAnzeige;

private:
    friend void ErstelleTagesliste(bool sortiert);
    QVector<qint32> m_tage;
    QString m_fuer;      // Ordner und Name, für die der Index gebaut wurde
    bool m_voll = false;
};

// Der eine Tagesindex des Programms.
Tagesindex& tagesindex();

// Durchsicht der Jahresordner 1500..2200 des Datenordners nach den Tagesdateien des Karnelios
// name, unsortiert. Höchstens grenze Schlüssel (0: ohne Grenze); voll sagt, ob die Grenze
// erreicht wurde.
QVector<qint32> DurchsucheJahresordner(const QString& name, int grenze, bool* voll = nullptr);

// Stellt sicher, dass der Index aufgebaut (und mit sortiert auch sortiert) ist, und setzt
// IndexAktuell. Meldet über dialoge(), wenn mehr als 30000 Tagesdateien gefunden werden.
void ErstelleTagesliste(bool sortiert);

// Tagesschlüssel eines Datums (19970105) und zurück (ungültiges Datum, wenn der Schlüssel
// keinen Kalendertag bezeichnet).
qint32 Tagesschluessel(const QDate& datum);
QDate DatumAusSchluessel(qint32 schluessel);

} // namespace Karnelio

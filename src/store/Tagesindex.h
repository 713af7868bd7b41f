#pragma once
// Der Tagesindex: die Tagesschlüssel (yyyymmdd als Zahl) aller Tage eines Karnelios, die eine
// Tagesdatei haben. Wird bei Bedarf durch eine Durchsicht der Jahresordner aufgebaut und bei
// Bedarf sortiert; stand() sagt, ob er noch gilt (0 = veraltet, 1 = aufgebaut, 2 = aufgebaut
// und sortiert).

#include <QDate>
#include <QString>
#include <QVector>
#include <atomic>
#include <functional>

namespace Karnelio {

struct Tagebuch;

class Tagesindex {
public:
    static constexpr int Kapazitaet = 30000;

    // Schlüssel an Stelle 1 bis TageAnzahl() (wie in der Liste gezählt).
    qint32 schluessel(int stelle) const { return m_tage.at(stelle - 1); }
    int TageAnzahl() const { return int(m_tage.size()); }
    const QVector<qint32>& tage() const { return m_tage; }

    // true, wenn die letzte Durchsicht an der Kapazitätsgrenze abgebrochen wurde.
    bool voll() const { return m_voll; }

    int stand() const { return m_stand; }
    // Nach dem Schreiben eines Tages oder dem Wechsel des Karnelios: beim nächsten Gebrauch
    // neu aufbauen.
    void veralte() { m_stand = 0; }

    // Stelle eines Tages in der Liste (die letzte gleiche); 1, wenn er keinen Eintrag hat.
    int Stelle(const QDate& tag) const;

private:
    friend struct Indexaufbau ErstelleTagesliste(Tagebuch& tagebuch, bool sortiert);
    QVector<qint32> m_tage;
    QString m_fuer;      // Ordner und Name, für die der Index gebaut wurde
    bool m_voll = false;
    int m_stand = 0;
};

// Was ErstelleTagesliste getan hat, damit der Aufrufer es meldet.
struct Indexaufbau {
    bool neu = false;     // die Jahresordner wurden durchgesehen
    bool voll = false;    // dabei wurde die Kapazitätsgrenze erreicht
};

// Durchsicht der Jahresordner 1500..2200 des Datenordners nach den Tagesdateien des Karnelios
// name, unsortiert. Höchstens grenze Schlüssel (0: ohne Grenze); voll sagt, ob die Grenze
// erreicht wurde.
QVector<qint32> DurchsucheJahresordner(const QString& name, int grenze, bool* voll = nullptr);

// Eine Tagesdatei aus der Auflistung eines Jahresordners: ihr Schlüssel, ihr Name, wie er im
// Ordner steht (Bytes), und, wenn verlangt, ihre Größe in Bytes (0, wenn sie sich nicht
// erfragen ließ).
struct Tagesdateieintrag {
    qint32 schluessel = 0;
    qint64 groesse = 0;
    QByteArray dateiname;
};

// Wie DurchsucheJahresordner, aber im Ordner datenordner und nur in den Jahresordnern vonJahr
// bis bisJahr: eine Auflistung je Ordner, mitGroesse die Größen gleich dazu (fstatat auf den
// geöffneten Ordner, kein Pfad je Datei). Dieselbe Reihenfolge und dieselbe Grenze wie der
// Index. abbruch (wenn gesetzt) wird zwischen den Einträgen gefragt; abgebrochen liefert das
// bis dahin Gefundene. fortschritt bekommt die Zahl der fertigen und aller Jahresordner.
QVector<Tagesdateieintrag> ListeTagesdateien(const QString& datenordner, const QString& name, int vonJahr,
                                             int bisJahr, bool mitGroesse, int grenze = 0, bool* voll = nullptr,
                                             const std::atomic<bool>* abbruch = nullptr,
                                             const std::function<void(int fertig, int alle)>& fortschritt = {});

// Die vorhandenen Jahresordner 1500..2200 im Ordner datenordner, aufsteigend.
QVector<int> Jahresordner(const QString& datenordner);

// Stellt sicher, dass der Index des Karnelios aufgebaut (und mit sortiert auch sortiert) ist.
Indexaufbau ErstelleTagesliste(Tagebuch& tagebuch, bool sortiert);

// Tagesschlüssel eines Datums (19970105) und zurück (ungültiges Datum, wenn der Schlüssel
// keinen Kalendertag bezeichnet).
qint32 Tagesschluessel(const QDate& datum);
QDate DatumAusSchluessel(qint32 schluessel);

} // namespace Karnelio

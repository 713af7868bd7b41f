#include "store/Tagesindex.h"

#include "basis/Ordner.h"
#include "store/Tagebuch.h"
#include "store/Tagesspeicher.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace Karnelio {

namespace {

constexpr int ErstesJahr = 1500;
constexpr int LetztesJahr = 2200;

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// Gehört die Endung eines Dateinamens (Bytes) zum Karnelio? Regel: GleicherDateiname mit der
// Tagesendung. Schneller Weg, wenn Endung und Name nur ASCII sind: dann ist das ein Vergleich
// ohne Rücksicht auf Groß-/Kleinschreibung (asciiEndung: Tagesendung in Kleinbuchstaben).
bool endungPasst(const char* endung, size_t laenge, const QByteArray& asciiEndung,
                 const QString& tagesendung)
{
    const bool nurAscii = std::all_of(endung, endung + laenge, [](char c) { return (c & 0x80) == 0; });
    if (!asciiEndung.isEmpty() && nurAscii) {
        if (laenge != size_t(asciiEndung.size()))
            return false;
        for (size_t i = 0; i < laenge; ++i) {
            char a = endung[i];
            if (a >= 'A' && a <= 'Z')
                a = char(a - 'A' + 'a');
            if (a != asciiEndung[qsizetype(i)])
                return false;
        }
        return true;
    }
    return GleicherDateiname(QFile::decodeName(QByteArray(endung, qsizetype(laenge))), tagesendung);
}

// Schlüssel aus einem Dateinamen in Bytes; 0, wenn er keine Tagesdatei des Karnelios ist.
// Wie beim Lesen der Zahl am Namensanfang zählt nur ein Name, dessen acht führende Ziffern
// einen Wert über 15000000 ergeben (also ab dem Jahr 1500).
qint32 schluesselAusBytes(const char* n, size_t laenge, const QByteArray& asciiEndung,
                          const QString& tagesendung)
{
    if (laenge < 10 || n[8] != '.')
        return 0;
    qint32 wert = 0;
    for (int i = 0; i < 8; ++i) {
        if (!istZiffer(n[i]))
            return 0;
        wert = wert * 10 + (n[i] - '0');
    }
    if (wert <= 15000000)
        return 0;
    return endungPasst(n + 9, laenge - 9, asciiEndung, tagesendung) ? wert : 0;
}

bool istOrdner(const QByteArray& pfad)
{
    struct stat st;
    return ::stat(pfad.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Die vorhandenen Jahresordner 1500..2200 des Datenordners, aufsteigend; eine Auflistung.
QVector<int> jahresordner(const QByteArray& datenordner)
{
    QVector<int> jahre;
    DIR* d = ::opendir(datenordner.constData());
    if (!d)
        return jahre;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (!(istZiffer(n[0]) && istZiffer(n[1]) && istZiffer(n[2]) && istZiffer(n[3]) && n[4] == 0))
            continue;
        const int jahr = (n[0] - '0') * 1000 + (n[1] - '0') * 100 + (n[2] - '0') * 10 + (n[3] - '0');
        if (jahr < ErstesJahr || jahr > LetztesJahr)
            continue;
        if (e->d_type == DT_DIR
            || ((e->d_type == DT_UNKNOWN || e->d_type == DT_LNK)
                && istOrdner(datenordner + '/' + QByteArray(n))))
            jahre << jahr;
    }
    ::closedir(d);
    std::sort(jahre.begin(), jahre.end());
    return jahre;
}

} // namespace

int Tagesindex::Stelle(const QDate& tag) const
{
    const qint32 gesucht = Tagesschluessel(tag);
    if (gesucht == 0)
        return 1;
    if (m_stand == 2) {
        // sortiert: die letzte gleiche Stelle durch Halbierung
        const auto it = std::upper_bound(m_tage.cbegin(), m_tage.cend(), gesucht);
        return (it != m_tage.cbegin() && *(it - 1) == gesucht) ? int(it - m_tage.cbegin()) : 1;
    }
    int stelle = 1;
    for (int i = 0; i < m_tage.size(); ++i)
        if (m_tage.at(i) == gesucht)
            stelle = i + 1;
    return stelle;
}

qint32 Tagesschluessel(const QDate& datum)
{
    return datum.isValid() ? datum.year() * 10000 + datum.month() * 100 + datum.day() : 0;
}

QDate DatumAusSchluessel(qint32 schluessel)
{
    return QDate(schluessel / 10000, schluessel / 100 % 100, schluessel % 100);
}

QVector<int> Jahresordner(const QString& datenordner)
{
    return jahresordner(QFile::encodeName(datenordner));
}

QVector<qint32> DurchsucheJahresordner(const QString& name, int grenze, bool* voll)
{
    QVector<qint32> tage;
    const QVector<Tagesdateieintrag> eintraege =
        ListeTagesdateien(Datenordner(), name, ErstesJahr, LetztesJahr, false, grenze, voll);
    tage.reserve(eintraege.size());
    for (const Tagesdateieintrag& e : eintraege)
        tage.append(e.schluessel);
    return tage;
}

QVector<Tagesdateieintrag> ListeTagesdateien(const QString& datenordner, const QString& name, int vonJahr,
                                             int bisJahr, bool mitGroesse, int grenze, bool* voll,
                                             const std::atomic<bool>* abbruch,
                                             const std::function<void(int, int)>& fortschritt)
{
    QVector<Tagesdateieintrag> tage;
    if (voll)
        *voll = false;
    if (name.isEmpty())
        return tage;
    const QString tagesendung = Tagesendung(name);
    const bool istAscii = std::all_of(tagesendung.begin(), tagesendung.end(),
                                      [](QChar c) { return c.unicode() < 128; });
    const QByteArray asciiEndung = istAscii ? tagesendung.toLower().toLatin1() : QByteArray();
    const QByteArray ordner = QFile::encodeName(datenordner);
    QVector<int> jahre = jahresordner(ordner);
    jahre.erase(std::remove_if(jahre.begin(), jahre.end(), [&](int j) { return j < vonJahr || j > bisJahr; }),
                jahre.end());
    int fertig = 0;
    for (int jahr : std::as_const(jahre)) {
        if (abbruch && abbruch->load())
            return tage;
        DIR* d = ::opendir((ordner + '/' + QByteArray::number(jahr)).constData());
        if (d) {
            const int fd = ::dirfd(d);
            int gezaehlt = 0;
            while (const dirent* e = ::readdir(d)) {
                const size_t laenge = std::strlen(e->d_name);
                const qint32 k = schluesselAusBytes(e->d_name, laenge, asciiEndung, tagesendung);
                if (k == 0)
                    continue;
                if (grenze > 0 && tage.size() >= grenze) {
                    if (voll)
                        *voll = true;
                    ::closedir(d);
                    return tage;
                }
                Tagesdateieintrag t;
                t.schluessel = k;
                t.dateiname = QByteArray(e->d_name, qsizetype(laenge));
                if (mitGroesse) {
                    // Wie die Größe einer Datei über ihren Pfad: einem Verweis wird gefolgt.
                    struct stat st;
                    if (::fstatat(fd, e->d_name, &st, 0) == 0)
                        t.groesse = st.st_size;
                }
                tage.append(std::move(t));
                if (abbruch && (++gezaehlt & 255) == 0 && abbruch->load()) {
                    ::closedir(d);
                    return tage;
                }
            }
            ::closedir(d);
        }
        if (fortschritt)
            fortschritt(++fertig, int(jahre.size()));
    }
    return tage;
}

Indexaufbau ErstelleTagesliste(Tagebuch& tagebuch, bool sortiert)
{
    Tagesindex& index = tagebuch.index;
    Indexaufbau aufbau;
    const QString fuer = Datenordner() + QLatin1Char('|') + tagebuch.name;
    if (index.m_fuer != fuer)
        index.m_stand = 0;

    if (index.m_stand == 0) {
        index.m_fuer = fuer;
        index.m_tage = DurchsucheJahresordner(tagebuch.name, Tagesindex::Kapazitaet, &index.m_voll);
        index.m_stand = 1;
        aufbau.neu = true;
        aufbau.voll = index.m_voll;
    }
    if (sortiert && index.m_stand < 2) {
        std::sort(index.m_tage.begin(), index.m_tage.end());
        index.m_stand = 2;
    }
    return aufbau;
}

} // namespace Karnelio

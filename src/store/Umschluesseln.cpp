#include "store/Umschluesseln.h"

#include "basis/Datei.h"
#include "basis/Ordner.h"
#include "store/Schreibsperre.h"
#include "store/Schutz.h"
#include "store/Tagesspeicher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>
#include <vector>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Karnelio {

namespace {

TagUmschluesselung Fehlschlag(const QString& pfad, const QString& was, int err)
{
    return {Umschluesselstatus::Fehler, QStringLiteral("%1 »%2«: %3").arg(was, pfad, Fehlergrund(err))};
}

// Was aus einer Tagesdatei wird: neue Bytes, oder gar keine Datei (leerer Text), oder nichts
// zu tun (schon ungeschützt).
struct Verwandlung {
    TagUmschluesselung ergebnis;
    QByteArray bytes;
    bool loeschen = false;
    bool unveraendert = false;
    mode_t modus = 0644;
};

Verwandlung Verwandle(const QString& pfad, const QString& dateiname, const QByteArray& alt, const QByteArray& neu)
{
    Verwandlung v;
    // Nur gewöhnliche Dateien: ein Verweis, eine Leitung oder ein Gerät wird genannt, nie
    // gelesen oder ersetzt.
    const Dateiinhalt gelesen = LeseDatei(pfad);
    if (!gelesen.ok()) {
        v.ergebnis = {Umschluesselstatus::Fehler, gelesen.fehler.text};
        return v;
    }
    const QByteArray& daten = gelesen.daten;
    v.modus = gelesen.modus;

    const Tagesinhalt inhalt = ZerlegeTag(daten);
    QByteArray klar;
    if (!inhalt.geschuetzt) {
        if (neu.isEmpty()) {
            v.unveraendert = true;
            return v;
        }
        klar = inhalt.rumpf;
    } else {
        if (inhalt.beschaedigt) {
            v.ergebnis = {Umschluesselstatus::Fehler,
                          QStringLiteral("»%1« ist beschädigt: zu kurz für einen geschützten Tag.").arg(pfad)};
            return v;
        }
        QByteArray schluessel = alt;
        if (!FeldPasst(inhalt.feld, alt, dateiname)) {
            // Schon mit dem neuen Schlüssel geschützt (ein früherer, unterbrochener Lauf): fertig,
            // wenn auch schon in der an den Tag gebundenen Form; sonst in dieser neu schreiben.
            const Feldform mitNeu = neu.isEmpty() ? Feldform::Falsch : PruefeFeld(inhalt.feld, neu, dateiname);
            if (mitNeu == Feldform::Passt)
                v.unveraendert = true;
            else if (mitNeu == Feldform::Falsch)
                v.ergebnis.status = Umschluesselstatus::Gesperrt;
            if (mitNeu != Feldform::AlteForm)
                return v;
            schluessel = neu;
        }
        klar = EntschluesseleTag(dateiname, inhalt, schluessel);
    }
    if (klar.isEmpty())
        v.loeschen = true;
    else
        v.bytes = neu.isEmpty() ? UngeschuetzteDatei(klar) : SchuetzeTag(dateiname, klar, neu);
    return v;
}

// Legt eine neue Datei an (nie über eine vorhandene).
bool LegeAn(const QByteArray& pfad, const QByteArray& bytes, mode_t modus, int& err)
{
    const Dateifehler f = LegeDateiAn(QFile::decodeName(pfad), bytes, modus);
    err = f.err;
    return f.ok();
}

bool GleicheZeit(const struct stat& a, const struct stat& b)
{
    return a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ino == b.st_ino;
}

// Entfernt einen Ordner mit Inhalt (Verweise werden nur gelöst, nie verfolgt).
void EntferneIn(int ordner, const char* name)
{
    if (::unlinkat(ordner, name, 0) == 0 || (errno != EISDIR && errno != EPERM))
        return;
    const int fd = ::openat(ordner, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (DIR* d = ::fdopendir(fd)) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                EntferneIn(::dirfd(d), e->d_name);
        ::closedir(d);
    } else {
        ::close(fd);
    }
    ::unlinkat(ordner, name, AT_REMOVEDIR);
}

void Entferne(const QString& pfad)
{
    EntferneIn(AT_FDCWD, QFile::encodeName(pfad).constData());
}

struct Jahr {
    QString ordner;      // Datenordner/JJJJ
    QString neu;         // Datenordner/.JJJJ.neu~
    QList<int> tage;     // Stellen in der Liste der Dateinamen
    struct stat stand {};
    bool vorbereitet = false;
};

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// ".JJJJ.neu~": ein vorbereiteter oder schon getauschter Jahresordner eines Umschlüsselns.
bool IstJahresrest(const char* n)
{
    return n[0] == '.' && IstZiffer(n[1]) && IstZiffer(n[2]) && IstZiffer(n[3]) && IstZiffer(n[4])
           && std::strcmp(n + 5, ".neu~") == 0;
}

bool IstJahresordner(const char* n)
{
    return IstZiffer(n[0]) && IstZiffer(n[1]) && IstZiffer(n[2]) && IstZiffer(n[3]) && n[4] == 0;
}

// Ein verborgener Name zu einem Tag mit einer Endung: "." + JJJJMMTT + "." + ... + endung.
bool IstVerborgenerTagesname(const char* n, const char* endung)
{
    const size_t laenge = std::strlen(n), e = std::strlen(endung);
    if (n[0] != '.' || laenge < 1 + 8 + 2 + e || n[9] != '.' || std::strcmp(n + laenge - e, endung) != 0)
        return false;
    for (int i = 1; i <= 8; ++i)
        if (!IstZiffer(n[i]))
            return false;
    return true;
}

// ".JJJJMMTT.NAME.neu~": die temporäre Datei, mit der SchluesseleTagUm einen Tag ersetzt.
bool IstTagesrest(const char* n)
{
    return IstVerborgenerTagesname(n, ".neu~");
}

// Temporäre Datei eines abgebrochenen Speicherns: ".JJJJMMTT.NAME.xxxx~" (siehe Datei.cpp).
bool IstSpeicherrest(const char* n)
{
    return IstVerborgenerTagesname(n, "~");
}

// Die Namen in einem Ordner (fd bleibt offen), die passen.
std::vector<QByteArray> Eintraege(int fd, bool (*passt)(const char*))
{
    std::vector<QByteArray> namen;
    const int kopie = ::dup(fd);
    if (kopie < 0)
        return namen;
    DIR* d = ::fdopendir(kopie);
    if (!d) {
        ::close(kopie);
        return namen;
    }
    ::rewinddir(d);
    while (const dirent* e = ::readdir(d))
        if (passt(e->d_name))
            namen.emplace_back(e->d_name);
    ::closedir(d);
    return namen;
}

} // namespace

void EntferneUmschluesselreste(bool alleSpeicherreste)
{
    const int daten = ::open(QFile::encodeName(Datenordner()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (daten < 0)
        return;
    bool entfernt = false;
    // Vor dem Tausch hält ".JJJJ.neu~" die neuen Dateien (der Jahresordner ist unverändert),
    // nach dem Tausch die alten (der Jahresordner ist schon neu): so oder so ist der Jahresordner
    // vollständig und der Rest nur eine Kopie, beim ersten Schützen eine im Klartext.
    for (const QByteArray& name : Eintraege(daten, IstJahresrest)) {
        EntferneIn(daten, name.constData());
        entfernt = true;
    }
    // Temporäre Dateien einzeln ersetzter Tage: der Tag selbst ist noch der alte.
    for (const QByteArray& jahr : Eintraege(daten, IstJahresordner)) {
        const int ordner = ::openat(daten, jahr.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (ordner < 0)
            continue;
        bool hier = false;
        for (const QByteArray& name : Eintraege(ordner, IstTagesrest))
            hier = ::unlinkat(ordner, name.constData(), 0) == 0 || hier;   // nur Dateien und Verweise
        // Ein abgebrochenes Speichern hinterlässt seine temporäre Datei (der Tag selbst ist der
        // alte oder der neue). Andere Prozesse speichern vielleicht gerade: ihre Dateien sind
        // jung; nur wer alle Speichernden ausschließt, räumt auch junge weg.
        const time_t grenze = ::time(nullptr) - 600;
        for (const QByteArray& name : Eintraege(ordner, IstSpeicherrest)) {
            struct stat st {};
            if (::fstatat(ordner, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
                continue;
            if (alleSpeicherreste || st.st_mtime < grenze)
                hier = ::unlinkat(ordner, name.constData(), 0) == 0 || hier;
        }
        if (hier)
            ::fsync(ordner);
        ::close(ordner);
    }
    if (entfernt)
        ::fsync(daten);
    ::close(daten);
}

void RaeumeUmschluesselresteAuf()
{
    // Läuft gerade ein Umschlüsseln, gehören die Reste ihm: nicht warten, nichts anfassen.
    const Schreibsperre sperre(Schreibsperre::Art::Speichern, 0);
    if (sperre.gehalten())
        EntferneUmschluesselreste();
}

TagUmschluesselung SchluesseleTagUm(const QString& dateiname, const QByteArray& alt, const QByteArray& neu)
{
    const QString pfad = Tagespfad(dateiname);
    const Verwandlung v = Verwandle(pfad, dateiname, alt, neu);
    if (v.ergebnis.status != Umschluesselstatus::Ok || v.unveraendert)
        return v.ergebnis;
    const QByteArray p = QFile::encodeName(pfad);
    if (v.loeschen) {
        if (::unlink(p.constData()) != 0 && errno != ENOENT)
            return Fehlschlag(pfad, QStringLiteral("Nicht zu löschen"), errno);
        return {};
    }
    // Temporäre Datei neben dem Tag (ein Name, den der Tagesindex nie für einen Tag hält),
    // dann über den Tag umbenennen.
    const QFileInfo info(pfad);
    const QByteArray temp = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                              + QStringLiteral(".neu~"));
    ::unlink(temp.constData());   // Rest eines abgebrochenen Laufs
    int err = 0;
    if (!LegeAn(temp, v.bytes, v.modus, err))
        return Fehlschlag(pfad, QStringLiteral("Nicht zu schreiben"), err);
    if (::rename(temp.constData(), p.constData()) != 0) {
        err = errno;
        ::unlink(temp.constData());
        return Fehlschlag(pfad, QStringLiteral("Nicht zu ersetzen"), err);
    }
    return {};
}

bool SchreibeAufPlatte(const QStringList& ordner)
{
    bool ok = true;
    bool synchron = false;
    for (const QString& o : ordner) {
        const int fd = ::open(QFile::encodeName(o).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            ok = false;
            continue;
        }
        // Einmal alle Daten des Dateisystems, dann je Ordner seine Einträge (die Umbenennungen).
        if (!synchron) {
            synchron = true;
            if (::syncfs(fd) != 0)
                ok = false;
        }
        if (::fsync(fd) != 0)
            ok = false;
        ::close(fd);
    }
    return ok;
}

Mengenergebnis SchluesseleTageUm(const QStringList& dateinamen, const QByteArray& alt, const QByteArray& neu,
                                 const std::function<bool(int)>& weiter)
{
    Mengenergebnis m;
    m.tage.reserve(dateinamen.size());
    QList<Jahr> jahre;
    for (int i = 0; i < dateinamen.size(); ++i) {
        const QString& d = dateinamen.at(i);
        m.tage.append({d, Umschluesselstatus::Ok, {}});
        const QString ordner = PfadOhneGross(Datenordner(), d.left(4));
        if (jahre.isEmpty() || jahre.constLast().ordner != ordner) {
            Jahr j;
            j.ordner = ordner;
            j.neu = Datenordner() + QStringLiteral("/.") + d.left(4) + QStringLiteral(".neu~");
            jahre.append(j);
        }
        jahre.last().tage.append(i);
    }

    // 0. Reste eines abgebrochenen Laufs, auch in Jahren ohne Tag dieses Karnelios; niemand
    // speichert jetzt, also auch alle temporären Dateien abgebrochener Speichervorgänge.
    EntferneUmschluesselreste(true);

    // 1. Je Jahr den neuen Ordner vorbereiten.
    int erledigt = 0;
    for (Jahr& j : jahre) {
        Entferne(j.neu);   // Rest eines abgebrochenen Laufs
        const QByteArray ordner = QFile::encodeName(j.ordner);
        const QByteArray ziel = QFile::encodeName(j.neu);
        QHash<QString, int> unsere;   // Vergleichsform des Dateinamens -> Stelle
        for (int i : j.tage)
            unsere.insert(Vergleichsform(dateinamen.at(i)), i);
        bool geht = ::lstat(ordner.constData(), &j.stand) == 0 && S_ISDIR(j.stand.st_mode)
                    && ::mkdir(ziel.constData(), j.stand.st_mode & 07777) == 0;
        DIR* verzeichnis = geht ? ::opendir(ordner.constData()) : nullptr;
        geht = geht && verzeichnis;
        while (geht) {
            errno = 0;
            const dirent* e = ::readdir(verzeichnis);
            if (!e)
                break;
            const QByteArray eintrag(e->d_name);
            if (eintrag == "." || eintrag == "..")
                continue;
            const QByteArray von = ordner + '/' + eintrag;
            const QByteArray nach = ziel + '/' + eintrag;
            const auto it = unsere.constFind(Vergleichsform(QFile::decodeName(eintrag)));
            if (it == unsere.cend()) {
                // Alles andere (Tage anderer Karnelios, aufbewahrte Dateien) kommt unverändert mit.
                geht = ::link(von.constData(), nach.constData()) == 0;
                continue;
            }
            const int stelle = *it;
            Tagesergebnis& t = m.tage[stelle];
            const Verwandlung v = Verwandle(QFile::decodeName(von), t.dateiname, alt, neu);
            t.status = v.ergebnis.status;
            t.meldung = v.ergebnis.meldung;
            int err = 0;
            if (v.ergebnis.status != Umschluesselstatus::Ok || v.unveraendert)
                geht = ::link(von.constData(), nach.constData()) == 0;
            else if (!v.loeschen && !LegeAn(nach, v.bytes, v.modus, err)) {
                t.status = Umschluesselstatus::Fehler;
                t.meldung = QStringLiteral("Nicht zu schreiben »%1«: %2").arg(QFile::decodeName(nach), Fehlergrund(err));
                geht = ::link(von.constData(), nach.constData()) == 0;
            }
            ++erledigt;
            if (weiter && !weiter(erledigt)) {
                m.abgebrochen = true;
                break;
            }
        }
        if (verzeichnis)
            ::closedir(verzeichnis);
        if (m.abgebrochen)
            break;
        j.vorbereitet = geht;
        if (!geht)
            Entferne(j.neu);
    }
    if (m.abgebrochen) {
        for (const Jahr& j : jahre)
            Entferne(j.neu);
        for (Tagesergebnis& t : m.tage)
            t = {t.dateiname, Umschluesselstatus::Fehler, QStringLiteral("abgebrochen")};
        return m;
    }

    // 2. Alles Neue auf die Platte, dann tauschen.
    const QByteArray daten = QFile::encodeName(Datenordner());
    if (const int fd = ::open(daten.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        if (::syncfs(fd) != 0)
            m.aufPlatte = false;
        ::close(fd);
    }
    QStringList einzeln;   // Jahre, deren Tage einzeln ersetzt werden
    for (Jahr& j : jahre) {
        struct stat jetzt {};
        const QByteArray ordner = QFile::encodeName(j.ordner);
        if (j.vorbereitet && (::lstat(ordner.constData(), &jetzt) != 0 || !GleicheZeit(jetzt, j.stand))) {
            // Inzwischen hat jemand anderes im Ordner gespeichert: nichts davon verlieren.
            j.vorbereitet = false;
            Entferne(j.neu);
        }
        if (j.vorbereitet
            && ::renameat2(AT_FDCWD, QFile::encodeName(j.neu).constData(), AT_FDCWD, ordner.constData(),
                           RENAME_EXCHANGE)
                   != 0) {
            j.vorbereitet = false;
            Entferne(j.neu);
        }
        if (!j.vorbereitet) {
            for (int i : j.tage) {
                Tagesergebnis& t = m.tage[i];
                const TagUmschluesselung e = SchluesseleTagUm(t.dateiname, alt, neu);
                t.status = e.status;
                t.meldung = e.meldung;
            }
            einzeln << j.ordner;
        }
    }
    if (const int fd = ::open(daten.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        if (::fsync(fd) != 0)
            m.aufPlatte = false;
        ::close(fd);
    }
    if (!einzeln.isEmpty() && !SchreibeAufPlatte(einzeln))
        m.aufPlatte = false;

    // 3. Die alten Ordner (jetzt unter dem Namen der neuen) entfernen. Das Löschen wartet vor
    // allem auf den Datenträger; mehrere Fäden nebeneinander verkürzen das Warten.
    std::vector<QByteArray> alte;
    for (const Jahr& j : jahre)
        if (j.vorbereitet)
            alte.push_back(QFile::encodeName(j.neu));
    std::atomic<size_t> naechster{0};
    const auto loesche = [&] {
        for (size_t i = naechster++; i < alte.size(); i = naechster++)
            EntferneIn(AT_FDCWD, alte[i].constData());
    };
    std::vector<std::thread> faeden;
    for (size_t n = 1; n < std::min<size_t>(8, alte.size()); ++n)
        faeden.emplace_back(loesche);
    loesche();
    for (std::thread& f : faeden)
        f.join();
    return m;
}

} // namespace Karnelio

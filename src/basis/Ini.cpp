#include "basis/Ini.h"
#include "basis/Texthelfer.h"

#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "basis/Ordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <time.h>

namespace Karnelio {

namespace {

const QByteArray& Kennung()
{
    static const QByteArray k(Utf8Kennung, 3);
    return k;
}

QString OhneBlanks(const QString& s)
{
    qsizetype a = 0;
    while (a < s.size() && s.at(a) == QLatin1Char(' '))
        ++a;
    return OhneEndblanks(s.mid(a));
}

// Wert für die Datei: rechts ohne Blanks, Zeilenumbrüche als "**". Ein einzelnes CR oder LF
// wird ebenso behandelt: es würde die Zeile sonst in der Datei auftrennen.
QString FuerDatei(const QString& wert)
{
    QString w = OhneEndblanks(wert);
    w.replace(QLatin1String("\r\n"), QLatin1String("**"));
    w.replace(QLatin1Char('\r'), QLatin1String("**"));
    w.replace(QLatin1Char('\n'), QLatin1String("**"));
    return w;
}

QString Gekuerzt(const QString& s)
{
    if (s.size() <= IniWertLaenge)
        return s;
    qsizetype n = IniWertLaenge;
    if (s.at(n - 1).isHighSurrogate())
        --n;
    return s.left(n);
}

bool IstLeer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Stand einer Datei auf der Platte: ändert sich bei jedem Ersetzen (neue Inode) und bei
// jedem Schreiben an Ort und Stelle (Größe, Zeiten auf die Nanosekunde).
struct Stand {
    dev_t geraet = 0;
    ino_t inode = 0;
    off_t groesse = 0;
    qint64 mtime = 0;
    qint64 ctime = 0;
    bool operator==(const Stand&) const = default;
};

Stand AusStat(const struct stat& st)
{
    Stand s;
    s.geraet = st.st_dev;
    s.inode = st.st_ino;
    s.groesse = st.st_size;
    s.mtime = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctime = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

std::optional<Stand> StandVon(const QString& pfad)
{
    struct stat st;
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return AusStat(st);
}

// Zeitmarken von Dateien sind grob (ein Takt des Kerns, auf manchen Dateisystemen Sekunden):
// wer eine Datei gleich großer Länge im selben Takt noch einmal an Ort und Stelle schreibt,
// hinterlässt denselben Stand. Eine Fassung, die so kurz nach ihrer Änderung gelesen wurde,
// wird deshalb beim nächsten Mal noch einmal gelesen.
constexpr qint64 Unschaerfe = 2LL * 1000000000;

qint64 JetztNs()
{
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Zeile {
    qsizetype anfang = 0;          // erstes Byte
    qsizetype laenge = 0;          // ohne Zeilenende
    qsizetype naechste = 0;        // erstes Byte der folgenden Zeile
    qsizetype schluesselEnde = -1; // bei Schlüsselzeilen: Ende des Schlüssels (vor Blanks und "=")
    qsizetype wertAnfang = 0;      // bei Schlüsselzeilen: der Wert ohne Blanks und Anführungszeichen
    qsizetype wertEnde = 0;
    int abschnitt = -1;            // Index in Inhalt::abschnitte, wenn der Schlüssel dort gilt
};

struct Abschnitt {
    qsizetype kopf = -1;                  // Zeilennummer der Kopfzeile
    qsizetype letzterSchluessel = -1;     // Zeilennummer der letzten Schlüsselzeile
    QHash<QString, qsizetype> schluessel; // klein geschrieben -> Zeilennummer (erste)
};

// Eine zerlegte INI-Datei.
struct Inhalt {
    QByteArray bytes;
    bool utf8 = false;
    std::vector<Zeile> zeilen;
    std::vector<Abschnitt> abschnitte;     // nur der erste Abschnitt jedes Namens
    QHash<QString, int> abschnittNr;       // klein geschrieben -> Index in abschnitte

    QString text(qsizetype von, qsizetype bis) const
    {
        const QByteArray teil = QByteArray::fromRawData(bytes.constData() + von, bis - von);
        return utf8 ? QString::fromUtf8(teil) : AusAnsi(teil);
    }
    // Der Wert einer Schlüsselzeile, gekürzt wie beim Lesen; erst beim Nachschlagen gebildet.
    QString wert(const Zeile& z) const { return Gekuerzt(text(z.wertAnfang, z.wertEnde)); }
};

std::shared_ptr<Inhalt> Zerlege(QByteArray bytes)
{
    auto d = std::make_shared<Inhalt>();
    d->bytes = std::move(bytes);
    qsizetype pos = 0;
    if (d->bytes.startsWith(Kennung())) {
        d->utf8 = true;
        pos = Kennung().size();
    }
    const char* b = d->bytes.constData();
    const qsizetype n = d->bytes.size();
    int aktuell = -1;          // Index des Abschnitts, dessen Schlüssel gerade gelten
    std::vector<qsizetype> schluesselJeAbschnitt;

    while (pos < n) {
        const void* nl = std::memchr(b + pos, '\n', size_t(n - pos));
        const qsizetype ende = nl ? static_cast<const char*>(nl) - b : n;
        Zeile z;
        z.anfang = pos;
        z.naechste = nl ? ende + 1 : n;
        z.laenge = ende - pos;
        if (z.laenge > 0 && b[pos + z.laenge - 1] == '\r')
            --z.laenge;
        const qsizetype nr = qsizetype(d->zeilen.size());
        pos = z.naechste;

        qsizetype a = z.anfang;
        qsizetype e = z.anfang + z.laenge;
        while (a < e && IstLeer(b[a]))
            ++a;
        while (e > a && IstLeer(b[e - 1]))
            --e;

        if (a < e && b[a] == '[') {
            const void* zu = memrchr(b + a, ']', size_t(e - a));
            if (zu) {
                qsizetype na = a + 1;
                qsizetype ne = static_cast<const char*>(zu) - b;
                while (na < ne && IstLeer(b[na]))
                    ++na;
                while (ne > na && IstLeer(b[ne - 1]))
                    --ne;
                const QString klein = d->text(na, ne).toLower();
                if (d->abschnittNr.contains(klein)) {
                    aktuell = -1;   // doppelter Abschnitt: der erste gilt
                } else {
                    Abschnitt s;
                    s.kopf = nr;
                    aktuell = int(d->abschnitte.size());
                    d->abschnitte.push_back(std::move(s));
                    schluesselJeAbschnitt.push_back(0);
                    d->abschnittNr.insert(klein, aktuell);
                }
                d->zeilen.push_back(z);
                continue;
            }
            // "[" ohne "]": kein Abschnittskopf, die Zeile bleibt, wie sie ist.
        }

        if (a < e && b[a] != ';' && b[a] != '[') {
            const void* gleich = std::memchr(b + a, '=', size_t(e - a));
            if (gleich) {
                const qsizetype q = static_cast<const char*>(gleich) - b;
                qsizetype ke = q;
                while (ke > a && IstLeer(b[ke - 1]))
                    --ke;
                if (ke > a) {
                    z.schluesselEnde = ke;
                    if (aktuell >= 0) {
                        d->abschnitte[size_t(aktuell)].letzterSchluessel = nr;
                        ++schluesselJeAbschnitt[size_t(aktuell)];
                        qsizetype wa = q + 1;
                        qsizetype we = e;
                        while (wa < we && IstLeer(b[wa]))
                            ++wa;
                        if (we - wa >= 2 && (b[wa] == '"' || b[wa] == '\'') && b[we - 1] == b[wa]) {
                            ++wa;
                            --we;
                        }
                        z.wertAnfang = wa;
                        z.wertEnde = we;
                        z.abschnitt = aktuell;   // vorläufig: ein späteres Vorkommen fällt unten weg
                    }
                }
            }
        }
        d->zeilen.push_back(z);
    }

    // Die Schlüssel erst jetzt in die Tabellen, deren Größe dann feststeht (ein Abschnitt mit
    // zehntausenden Schlüsseln wüchse sonst in vielen Schritten). Je Schlüssel gilt das erste
    // Vorkommen; eine Schlüsselzeile hat nie die Nummer 0 (davor steht der Kopf): 0 heißt neu.
    for (size_t i = 0; i < d->abschnitte.size(); ++i)
        d->abschnitte[i].schluessel.reserve(schluesselJeAbschnitt[i]);
    for (size_t nr = 0; nr < d->zeilen.size(); ++nr) {
        Zeile& z = d->zeilen[nr];
        if (z.abschnitt < 0)
            continue;
        qsizetype a = z.anfang;
        while (a < z.schluesselEnde && IstLeer(b[a]))
            ++a;
        qsizetype& erste = d->abschnitte[size_t(z.abschnitt)].schluessel[d->text(a, z.schluesselEnde).toLower()];
        if (erste == 0)
            erste = qsizetype(nr);
        else
            z.abschnitt = -1;
    }
    return d;
}

// Die zuletzt gelesenen Dateien mit ihrem Stand. Ein Mutex schützt sie, damit auch Fäden
// (Tests, künftige Hintergrundarbeit) gefahrlos lesen und schreiben.
struct Zwischenspeicher {
    QMutex mutex;
    struct Eintrag {
        Stand stand;
        std::shared_ptr<const Inhalt> inhalt;
        bool sicher = false;   // lange genug nach der letzten Änderung gelesen
    };
    QHash<QString, Eintrag> dateien;
};

Zwischenspeicher& speicher()
{
    static Zwischenspeicher z;
    return z;
}

// Liest die Datei oder nimmt die gespeicherte Fassung; nullptr, wenn es sie nicht gibt oder
// sie nicht zu lesen ist. Der Aufrufer hält den Mutex.
std::shared_ptr<const Inhalt> Geparst(const QString& pfad)
{
    auto& z = speicher();
    const std::optional<Stand> stand = StandVon(pfad);
    if (!stand) {
        z.dateien.remove(pfad);
        return nullptr;
    }
    const auto it = z.dateien.constFind(pfad);
    if (it != z.dateien.constEnd() && it->sicher && it->stand == *stand)
        return it->inhalt;

    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    struct stat st;
    if (::fstat(f.handle(), &st) != 0 || st.st_size > GroessteDatei)
        return nullptr;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return nullptr;
    const Stand gelesen = AusStat(st);
    const bool sicher = gelesen.mtime + Unschaerfe < JetztNs();
    // Eine junge Datei wird gelesen, aber nur neu zerlegt, wenn sich ihr Inhalt geändert hat.
    std::shared_ptr<const Inhalt> inhalt;
    if (it != z.dateien.constEnd() && it->inhalt->bytes == bytes)
        inhalt = it->inhalt;
    else
        inhalt = Zerlege(std::move(bytes));
    z.dateien.insert(pfad, {gelesen, inhalt, sicher});
    return inhalt;
}

QString Dateipfad(QString name)
{
    if (name.isEmpty())
        return PfadOhneGross(Windowsordner(), QStringLiteral("MERIDAX.INI"));
    if (name.size() < 4 || name.at(name.size() - 4) != QLatin1Char('.'))
        name += QStringLiteral(".INI");
    const QString gross = name.toUpper();
    if (!name.contains(QLatin1Char('/'))
        && (gross == QLatin1String("WIN.INI") || gross == QLatin1String("SYSTEM.INI")
            || gross == QLatin1String("MERIDAX.INI")))
        return PfadOhneGross(Windowsordner(), gross);
    const QFileInfo info(name);
    return PfadOhneGross(info.absolutePath(), info.fileName());
}

// Eine beratende Sperre (flock) auf ".NAME.sperre" neben der Datei, solange das Objekt
// lebt. Lässt sich die Sperrdatei nicht anlegen (Ordner fehlt oder ist schreibgeschützt),
// geht es ohne Sperre weiter: geschrieben werden kann dort dann ohnehin nicht.
class Dateisperre {
public:
    explicit Dateisperre(const QString& pfad)
    {
        const QFileInfo info(pfad);
        const QByteArray name = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                                  + QStringLiteral(".sperre"));
        do
            m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0)
            return;
        int r;
        do
            r = ::flock(m_fd, LOCK_EX);
        while (r != 0 && errno == EINTR);
    }
    ~Dateisperre()
    {
        if (m_fd >= 0)
            ::close(m_fd);   // gibt die Sperre frei
    }
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

private:
    int m_fd = -1;
};

} // namespace

QString IniPfad(const QString& datei)
{
    return Dateipfad(OhneBlanks(datei));
}

QString IniAbschnitt(const QString& abschnitt)
{
    QString s = abschnitt.isEmpty() ? QStringLiteral("Karnelio") : abschnitt.toLower();
    if (!s.isEmpty())
        s[0] = s.at(0).toUpper();
    return s;
}

QString LeseIni(const QString& datei, const QString& abschnitt, const QString& schluessel,
                const QString& vorgabe)
{
    const QString pfad = Dateipfad(OhneBlanks(datei));
    const QString schluesselKlein = OhneBlanks(schluessel).toLower();
    const QString abschnittKlein = IniAbschnitt(abschnitt).toLower();
    QString wert;
    {
        auto& z = speicher();
        QMutexLocker sperre(&z.mutex);
        const std::shared_ptr<const Inhalt> inhalt = Geparst(pfad);
        qsizetype zeile = -1;
        if (inhalt && !schluesselKlein.isEmpty()) {
            const auto nr = inhalt->abschnittNr.constFind(abschnittKlein);
            if (nr != inhalt->abschnittNr.constEnd())
                zeile = inhalt->abschnitte[size_t(*nr)].schluessel.value(schluesselKlein, -1);
        }
        wert = zeile >= 0 ? inhalt->wert(inhalt->zeilen[size_t(zeile)]) : FuerDatei(vorgabe);
    }
    wert = Gekuerzt(wert);
    wert.replace(QLatin1String("**"), QLatin1String("\r\n"));
    return wert;
}

bool SchreibeIni(const QString& datei, const QString& abschnitt, const QString& schluessel,
                 const QString& wert)
{
    const QString geschrieben = FuerDatei(wert);
    const QString schl = OhneBlanks(schluessel);
    if (schl.isEmpty())
        return false;   // ein Fehler des Aufrufers; die Einstellungen haben feste Schlüssel
    // Links wie rechts ohne Blanks, wie beim Lesen: sonst läse LeseIni eine andere Datei als
    // die, in die SchreibeIni schreibt.
    const QString pfad = Dateipfad(OhneBlanks(datei));
    const QString abschn = IniAbschnitt(abschnitt);

    auto& z = speicher();
    QMutexLocker sperre(&z.mutex);

    const QFileInfo ziel(pfad);
    if (!ziel.absoluteDir().exists()
        && QDir::cleanPath(ziel.absolutePath()) == QDir::cleanPath(Windowsordner()))
        QDir().mkpath(Windowsordner());
    // Lesen, Ändern und Ersetzen unter der Sperre neben der Datei: schreiben mehrere
    // Programme zugleich, geht keinem ein Schlüssel des anderen verloren.
    const Dateisperre dateisperre(pfad);

    // Unmittelbar vor dem Schreiben frisch lesen: was ein anderes Programm inzwischen
    // geschrieben hat, bleibt erhalten. Eine Datei, die da ist, aber nicht zu lesen ist
    // (auch ein Verweis, eine Leitung, eine zu große Datei), wird nicht angetastet.
    const Dateiinhalt gelesen = LeseDatei(pfad, GroessteDatei);
    if (!gelesen.ok() && !gelesen.fehlt())
        return false;
    const QByteArray vorher = gelesen.daten;
    QByteArray alt = vorher;
    bool utf8 = alt.startsWith(Kennung());
    if (!utf8 && !PasstInAnsi(abschn + schl + geschrieben)) {
        alt = Kennung() + AusAnsi(alt).toUtf8();
        utf8 = true;
    }
    const std::shared_ptr<const Inhalt> d = Zerlege(alt);
    auto kodiert = [utf8](const QString& s) { return utf8 ? s.toUtf8() : ZuAnsi(s); };
    const QByteArray crlf("\r\n");

    QByteArray neu;
    const int nr = d->abschnittNr.value(abschn.toLower(), -1);
    if (nr >= 0) {
        const Abschnitt& s = d->abschnitte[size_t(nr)];
        const auto it = s.schluessel.constFind(schl.toLower());
        if (it != s.schluessel.constEnd()) {
            // Vorhandene Zeile: Einrückung und Schreibweise des Schlüssels bleiben.
            const Zeile& zeile = d->zeilen[size_t(*it)];
            neu = alt.left(zeile.schluesselEnde) + '=' + kodiert(geschrieben)
                  + alt.mid(zeile.anfang + zeile.laenge);
        } else {
            const qsizetype nach = s.letzterSchluessel >= 0 ? s.letzterSchluessel : s.kopf;
            const Zeile& zeile = d->zeilen[size_t(nach)];
            const qsizetype einfuegen = zeile.naechste;
            QByteArray einschub;
            if (einfuegen == 0 || alt.at(einfuegen - 1) != '\n')
                einschub = crlf;
            einschub += kodiert(schl + QLatin1Char('=') + geschrieben) + crlf;
            neu = alt.left(einfuegen) + einschub + alt.mid(einfuegen);
        }
    } else {
        neu = alt;
        if (!neu.isEmpty() && neu != Kennung() && !neu.endsWith('\n'))
            neu += crlf;
        neu += kodiert(QLatin1Char('[') + abschn + QLatin1Char(']')) + crlf
               + kodiert(schl + QLatin1Char('=') + geschrieben) + crlf;
    }
    // Steht der Wert schon so in der Datei, bleibt sie unberührt (ein Lesebefehl ersetzt nie
    // eine Datei, und auf einer vollen Platte geht nichts verloren).
    if (gelesen.ok() && neu == vorher)
        return true;

    const bool ok = SchreibeAtomar(pfad, neu).ok();
    // Nie die alte Fassung weiterverwenden; die neue zerlegt erst das nächste Lesen (ein
    // Programm, das nur schreibt, braucht sie nie, und große Dateien kosten das Meiste hier).
    z.dateien.remove(pfad);
    return ok;
}

long long GanzzahlAusText(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negativ = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negativ = text.at(i) == QLatin1Char('-');
        ++i;
    }
    long long wert = 0;
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        if (wert < 1000000000LL)
            wert = wert * 10 + (text.at(i).unicode() - '0');
        ++i;
    }
    return negativ ? -wert : wert;
}

} // namespace Karnelio

namespace Karnelio {

QList<QPair<QString, QString>> LeseIniAbschnitt(const QString& datei, const QString& abschnitt)
{
    const QString pfad = Dateipfad(OhneBlanks(datei));
    const QString abschnittKlein = IniAbschnitt(abschnitt).toLower();
    QList<QPair<QString, QString>> paare;
    auto& z = speicher();
    QMutexLocker sperre(&z.mutex);
    const std::shared_ptr<const Inhalt> inhalt = Geparst(pfad);
    if (!inhalt)
        return paare;
    const auto nr = inhalt->abschnittNr.constFind(abschnittKlein);
    if (nr == inhalt->abschnittNr.constEnd())
        return paare;
    // In der Reihenfolge der Datei: die Zeilen vom Kopf bis zur letzten Schlüsselzeile, die in
    // diesem Abschnitt gelten (je Schlüssel das erste Vorkommen wie bei LeseIni).
    const Abschnitt& s = inhalt->abschnitte[size_t(*nr)];
    paare.reserve(s.schluessel.size());
    const char* b = inhalt->bytes.constData();
    for (qsizetype i = s.kopf + 1; i <= s.letzterSchluessel; ++i) {
        const Zeile& zl = inhalt->zeilen[size_t(i)];
        if (zl.abschnitt != *nr)
            continue;
        qsizetype a = zl.anfang;
        while (a < zl.schluesselEnde && IstLeer(b[a]))
            ++a;
        QString wert = inhalt->wert(zl);
        wert.replace(QLatin1String("**"), QLatin1String("\r\n"));
        paare.append({inhalt->text(a, zl.schluesselEnde), wert});
    }
    return paare;
}

} // namespace Karnelio

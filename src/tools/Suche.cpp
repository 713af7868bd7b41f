#include "tools/Suche.h"

#include "basis/Ansi.h"
#include "tools/Phonetik.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string.h>
#include <type_traits>

namespace Karnelio {

namespace {

// Die 13 Trennzeichen der Suchtexte.
const QString& Trennzeichen()
{
    static const QString t = QStringLiteral("_.,;:+-*/!()\\");
    return t;
}

// Klein-Faltung der Windows-1252-Bytes: dasselbe wie QString::toLower Zeichen für Zeichen.
const std::array<char, 256>& Faltung()
{
    static const std::array<char, 256> tabelle = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QByteArray ein(1, char(b));
            const QString klein = AusAnsi(ein).toLower();
            const QByteArray aus = ZuAnsi(klein);
            t[b] = (klein.size() == 1 && aus.size() == 1 && (aus[0] != '?' || b == '?')) ? aus[0] : char(b);
        }
        return t;
    }();
    return tabelle;
}

// Ein Text als Zeichenfolge, für Bytes wie für QString.
template <typename Z>
struct Folge {
    const Z* d = nullptr;
    qsizetype n = 0;
};

Folge<char16_t> AlsFolge(const QString& s) { return {reinterpret_cast<const char16_t*>(s.utf16()), s.size()}; }
Folge<char> AlsFolge(const QByteArray& s) { return {s.constData(), s.size()}; }

template <typename Z>
bool PasstAn(const Z* t, const Z* m, qsizetype laenge)
{
    for (qsizetype j = 0; j < laenge; ++j)
        if (m[j] != Z('?') && m[j] != t[j])
            return false;
    return true;
}

template <typename Z>
bool HatJoker(Folge<Z> m)
{
    for (qsizetype j = 0; j < m.n; ++j)
        if (m.d[j] == Z('?'))
            return true;
    return false;
}

// Erstes Vorkommen (ab 0) von m in t ab der Stelle ab, -1: keins. "?" passt auf jedes Zeichen
// (wie QInstr2).
template <typename Z>
qsizetype Erstes(Folge<Z> t, Folge<Z> m, qsizetype ab)
{
    if (ab < 0)
        ab = 0;
    if (m.n == 0 || ab + m.n > t.n)
        return -1;
    if (!HatJoker(m)) {
        if constexpr (sizeof(Z) == 1) {
            const void* p = ::memmem(t.d + ab, size_t(t.n - ab), m.d, size_t(m.n));
            return p ? static_cast<const char*>(p) - t.d : -1;
        } else {
            return QStringView(t.d, t.n).indexOf(QStringView(m.d, m.n), ab, Qt::CaseSensitive);
        }
    }
    for (qsizetype i = ab; i + m.n <= t.n; ++i)
        if (PasstAn(t.d + i, m.d, m.n))
            return i;
    return -1;
}

// Letztes Vorkommen, das ganz in den ersten ende Zeichen liegt.
template <typename Z>
qsizetype Letztes(Folge<Z> t, Folge<Z> m, qsizetype ende)
{
    ende = qMin(ende, t.n);
    if (m.n == 0 || m.n > ende)
        return -1;
    for (qsizetype i = ende - m.n; i >= 0; --i)
        if (PasstAn(t.d + i, m.d, m.n))
            return i;
    return -1;
}

// Halbe zur geraden Zahl, wie die Rundung des Programms.
int Gerundet(int zaehler, int nenner)
{
    const int q = zaehler / nenner;
    const int rest = zaehler % nenner;
    if (2 * rest > nenner || (2 * rest == nenner && q % 2 == 1))
        return q + 1;
    return q;
}

// Unscharfer Treffer auf Zeichenfolgen: vorwärts ab ab, rückwärts in den ersten ende Zeichen.
// Liefert die größte Stelle (ab 0) eines gefundenen Stücks oder -1.
template <typename Z>
qsizetype Unscharf(Folge<Z> x, Folge<Z> begriff, int n, bool vorwaerts, qsizetype grenze)
{
    // Ohne Leerzeichen am Anfang und Ende.
    qsizetype a = 0, e = begriff.n;
    while (a < e && begriff.d[a] == Z(' '))
        ++a;
    while (e > a && begriff.d[e - 1] == Z(' '))
        --e;
    const Folge<Z> w{begriff.d + a, e - a};
    if (w.n == 0)
        return -1;
    if (w.n < n)
        n = int(w.n);
    const int k = int(w.n) - n + 1;
    int treffer = 0;
    qsizetype groesste = -1;
    for (int i = 0; i < k; ++i) {
        const Folge<Z> stueck{w.d + i, n};
        const qsizetype p = vorwaerts ? Erstes(x, stueck, grenze) : Letztes(x, stueck, grenze);
        if (p >= 0) {
            ++treffer;
            groesste = qMax(groesste, p);
        }
    }
    return Gerundet(treffer * 100, k) < 51 ? -1 : groesste;
}

// Der Vergleich einer vorbereiteten Zeichenfolge x mit der Tabelle. wort(z, w) liefert die
// Folge des Wortes (leer: Zelle unbelegt oder für diese Form unmöglich, dann unmoeglich true).
struct Roh {
    qsizetype stelle = -1;   // ab 0 in x
    qsizetype laenge = 0;    // in Zeichen von x
};

template <typename Z, typename Wort>
Roh Vergleiche(const Suchtabelle& t, Folge<Z> x, bool vorwaerts, qsizetype grenze, Wort wort)
{
    Roh bestes;
    for (int z = 0; z <= t.ZeilenZahl; ++z) {
        Roh zeile;
        bool trifft = true;
        bool belegt = false;
        for (int w = 0; w <= t.WortZahl && trifft; ++w) {
            if (t.wort[z][w].isEmpty())
                continue;
            belegt = true;
            bool unmoeglich = false;
            const Folge<Z> m = wort(z, w, unmoeglich);
            if (unmoeglich) {
                trifft = false;
                break;
            }
            qsizetype p;
            qsizetype laenge = m.n;
            if (t.art == Suchart::Fuzzy) {
                p = Unscharf(x, m, 3, vorwaerts, grenze);
                laenge = qMin<qsizetype>(3, m.n);
            } else {
                p = vorwaerts ? Erstes(x, m, grenze) : Letztes(x, m, grenze);
            }
            if (p < 0)
                trifft = false;
            else
                zeile = {p, laenge};
        }
        if (!trifft || !belegt)
            continue;
        if (vorwaerts)
            return zeile;
        if (zeile.stelle > bestes.stelle)
            bestes = zeile;
    }
    return bestes;
}

// Eine Stelle im Lautschlüssel zurück auf den Text: vom ersten Zeichen des Treffers bis hinter
// die Buchstaben seines letzten Zeichens (das "h" von "ch", das "e" von "ie").
template <typename Z>
Fundstelle AufText(const Lautschluessel& k, Roh r, Folge<Z> text)
{
    const int von = k.stelle[r.stelle];
    const qsizetype letztes = r.stelle + qMax<qsizetype>(r.laenge, 1) - 1;
    const qsizetype grenze = letztes + 1 < k.stelle.size() ? k.stelle[letztes + 1] : text.n;
    qsizetype bis = k.stelle[letztes] + 1;
    while (bis < grenze && QChar(char16_t(static_cast<std::make_unsigned_t<Z>>(text.d[bis]))).isLetter())
        ++bis;
    return {von + 1, int(bis - von)};
}

// Wie viele Zeichen des Schlüssels aus den ersten ende Zeichen des Textes stammen.
qsizetype SchluesselBis(const Lautschluessel& k, qsizetype ende)
{
    return std::lower_bound(k.stelle.cbegin(), k.stelle.cend(), int(ende)) - k.stelle.cbegin();
}

// Gemeinsamer Weg für Texte (QString): vorwärts ab start (ab 1), rückwärts bis ende.
Fundstelle SucheTextform(const Suchtabelle& t, const QString& text, bool vorwaerts, int grenze)
{
    const auto wort = [&t](int z, int w, bool&) { return AlsFolge(t.wort[z][w]); };
    if (t.art == Suchart::Phonetisch) {
        const Lautschluessel k = PhonetischMitStellen(text);
        const QString x = QString::fromLatin1(k.zeichen);
        qsizetype g = vorwaerts ? SchluesselBis(k, qMax(grenze, 1) - 1) : SchluesselBis(k, grenze);
        const Roh r = Vergleiche(t, AlsFolge(x), vorwaerts, g, wort);
        return r.stelle < 0 ? Fundstelle{} : AufText(k, r, AlsFolge(text));
    }
    const QString x = t.art == Suchart::Genau ? text : text.toLower();
    const Roh r = Vergleiche(t, AlsFolge(x), vorwaerts, vorwaerts ? qsizetype(grenze) - 1 : grenze, wort);
    if (r.stelle < 0)
        return {};
    return {int(r.stelle) + 1, int(r.laenge)};
}

// Das Gerippe eines (kleinen, Windows-1252-)Textes für die phonetische Vorprüfung: Vokale, y
// und h fallen weg, gleich klingende Mitlaute werden eine Klasse (c k z, d t, f p v w, m n,
// s ß), Läufe werden ein Zeichen. Keine der 30 Ersetzungen ändert das Gerippe, also ist das
// Gerippe des Lautschlüssels das des Textes: steht ein Schlüsselwort im Lautschlüssel eines
// Textes, dann steht sein Gerippe im Gerippe des Textes.
const std::array<char, 256>& Gerippeklasse()
{
    static const std::array<char, 256> tabelle = [] {
        std::array<char, 256> t{};
        for (const char* p = "0123456789bcdfgjklmnpqrstvwxz;,\t\n\r"; *p; ++p)
            t[static_cast<unsigned char>(*p)] = *p;
        t['c'] = t['z'] = 'k';
        t['t'] = 'd';
        t['p'] = t['v'] = t['w'] = 'f';
        t['n'] = 'm';
        t[0xDF] = 's';
        return t;
    }();
    return tabelle;
}

// Das Gerippe der ungefalteten Bytes eines Tages (Faltung und Klasse in einer Tabelle).
const std::array<char, 256>& GerippeUngefaltet()
{
    static const std::array<char, 256> tabelle = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = Gerippeklasse()[static_cast<unsigned char>(Faltung()[b])];
        return t;
    }();
    return tabelle;
}

void Gerippe(const std::array<char, 256>& klasse, const char* text, qsizetype n, QByteArray& aus)
{
    aus.resize(n);
    char* d = aus.data();
    qsizetype w = 0;
    char letztes = 0;
    // Ohne Sprünge: jedes Zeichen wird geschrieben, die Stelle rückt nur bei einem neuen vor.
    for (qsizetype i = 0; i < n; ++i) {
        const char c = klasse[static_cast<unsigned char>(text[i])];
        d[w] = c;
        const bool neu = (c != 0) & (c != letztes);
        w += neu;
        letztes = c != 0 ? c : letztes;
    }
    aus.truncate(w);
}

// Streuwert eines Dreierstücks für die unscharfe Vorprüfung (14 Bit).
constexpr int DreierBits = 14;
// Jedes Byte | 0x20 wie in der strengen Vorprüfung: so geht es ohne gefaltete Bytes.
inline quint32 Dreierwert(const char* p)
{
    const quint32 v = (quint32(static_cast<unsigned char>(p[0])) | quint32(static_cast<unsigned char>(p[1])) << 8
                       | quint32(static_cast<unsigned char>(p[2])) << 16)
                      | 0x202020u;
    return (v * 2654435761u) >> (32 - DreierBits);
}

} // namespace

Suchtabelle LeseSuchtext(const QString& text, Suchart art)
{
    Suchtabelle t;
    t.art = art;
    if (art == Suchart::Genau) {
        if (!text.isEmpty()) {
            t.wort[0][0] = text;
            t.ZeilenZahl = 0;
        }
        return t;
    }
    QString rest = text + QStringLiteral("\r\n");
    for (QChar c : Trennzeichen())
        rest.replace(c, QLatin1Char(' '));
    qsizetype ab = 0;
    while (ab < rest.size()) {
        qsizetype ende = rest.indexOf(QStringLiteral("\r\n"), ab);
        qsizetype weiter;
        if (ende < 0) {
            ende = rest.size();
            weiter = ende;
        } else {
            weiter = ende + 2;
            if (weiter < rest.size() && rest.at(weiter) == QLatin1Char('\n'))
                ++weiter;
        }
        QString zeile = rest.mid(ab, ende - ab);
        ab = weiter;
        // Auch Zeilen, die nur mit LF getrennt sind (eingefügter Text), zählen als Zeilen.
        const QStringList teile = zeile.split(QLatin1Char('\n'));
        for (QString l : teile) {
            qsizetype n = l.size();
            while (n > 0 && l.at(n - 1) == QLatin1Char(' '))
                --n;
            l.truncate(n);
            if (l.isEmpty())
                continue;
            l += QLatin1Char(' ');
            t.ZeilenZahl = qMin(t.ZeilenZahl + 1, Suchtabelle::Groesse - 1);
            if (art == Suchart::Fuzzy)
                l.replace(QLatin1Char(' '), QLatin1Char('_'));
            int w = -1;
            for (QString wort : l.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                w = qMin(w + 1, Suchtabelle::Groesse - 1);
                t.WortZahl = qMax(t.WortZahl, w);
                wort = wort.toLower();
                if (art == Suchart::Phonetisch)
                    wort = Phonetisch(wort);
                else if (art == Suchart::Fuzzy)
                    wort.replace(QLatin1Char('_'), QLatin1Char(' '));
                t.wort[t.ZeilenZahl][w] = wort;
            }
        }
    }
    return t;
}

bool ErsetzenErlaubt(const QString& suchtext, const QString& ersatz)
{
    return !suchtext.isEmpty() && !ersatz.isEmpty() && suchtext != ersatz;
}

int FuzzyTreffer(int start, const QString& x, const QString& begriff, int n)
{
    const qsizetype p = Unscharf(AlsFolge(x), AlsFolge(begriff), n, true, qsizetype(start) - 1);
    return p < 0 ? 0 : int(p) + 1;
}

Fundstelle SucheInText(const Suchtabelle& tabelle, int start, const QString& text)
{
    return SucheTextform(tabelle, text, true, qMax(start, 1));
}

Fundstelle SucheRueckwaerts(const Suchtabelle& tabelle, int ende, const QString& text)
{
    return SucheTextform(tabelle, text, false, qBound(0, ende, int(text.size())));
}

Suchmuster::Suchmuster(const Suchtabelle& tabelle) : m_tabelle(tabelle)
{
    // Streng: jedes Byte | 0x20 faltet A-Z und À-Þ wie die Faltung. Wo die Faltung anders
    // faltet (Š -> š und ähnliche), taugt das nicht; enthält ein Wort so ein gefaltetes Byte
    // oder ein "?", unterbleibt die Vorprüfung.
    std::array<bool, 256> unsicher{};
    for (int b = 0; b < 256; ++b) {
        const auto f = static_cast<unsigned char>(Faltung()[b]);
        if ((f | 0x20) != (b | 0x20))
            unsicher[f] = true;
    }
    unsicher['?'] = true;
    m_oderPrueft = tabelle.art == Suchart::Streng;
    for (int z = 0; z < Suchtabelle::Groesse; ++z)
        for (int w = 0; w < Suchtabelle::Groesse; ++w) {
            const QString& wort = m_tabelle.wort[z][w];
            if (wort.isEmpty())
                continue;
            if (PasstInAnsi(wort))
                m_ansi[z][w] = ZuAnsi(wort);
            else
                m_nichtAnsi[z][w] = true;
            const QByteArray& a = m_ansi[z][w];
            if (m_tabelle.art == Suchart::Streng) {
                QByteArray o = a;
                for (char& c : o) {
                    if (unsicher[static_cast<unsigned char>(c)])
                        m_oderPrueft = false;
                    c = char(c | 0x20);
                }
                m_oder[z][w] = o;
            }
            if (m_tabelle.art == Suchart::Phonetisch) {
                Gerippe(Gerippeklasse(), a.constData(), a.size(), m_gerippe[z][w]);
            } else if (m_tabelle.art == Suchart::Fuzzy) {
                // Nur Stücke aus drei Zeichen ohne "?" und ohne anders gefaltete Bytes lassen
                // sich vorprüfen; die anderen gelten als vorhanden.
                qsizetype anfang = 0, ende = a.size();
                while (anfang < ende && a.at(anfang) == ' ')
                    ++anfang;
                while (ende > anfang && a.at(ende - 1) == ' ')
                    --ende;
                const qsizetype laenge = ende - anfang;
                const int k = laenge < 3 ? 1 : int(laenge - 2);
                m_stueckzahl[z][w] = k;
                if (laenge >= 3)
                    for (qsizetype i = anfang; i + 3 <= ende; ++i)
                        if (!unsicher[static_cast<unsigned char>(a[i])] && !unsicher[static_cast<unsigned char>(a[i + 1])]
                            && !unsicher[static_cast<unsigned char>(a[i + 2])])
                            m_stuecke[z][w] << Dreierwert(a.constData() + i);
            }
        }
}

bool Suchmuster::kannTreffen(const QByteArray& text, Puffer& puffer) const
{
    const Suchtabelle& t = m_tabelle;
    if (t.art == Suchart::Phonetisch) {
        static const auto& klasse = GerippeUngefaltet();
        Gerippe(klasse, text.constData(), text.size(), puffer.gerippe);
        for (int z = 0; z <= t.ZeilenZahl; ++z) {
            bool zeile = true;
            for (int w = 0; w <= t.WortZahl && zeile; ++w) {
                const QByteArray& g = m_gerippe[z][w];
                if (!g.isEmpty() && !::memmem(puffer.gerippe.constData(), size_t(puffer.gerippe.size()), g.constData(), size_t(g.size())))
                    zeile = false;
            }
            if (zeile)
                return true;
        }
        return false;
    }
    if (t.art == Suchart::Streng && m_oderPrueft) {
        const qsizetype n = text.size();
        puffer.oder.resize(n);
        const char* q = text.constData();
        char* d = puffer.oder.data();
        for (qsizetype i = 0; i < n; ++i)
            d[i] = char(q[i] | 0x20);
        for (int z = 0; z <= t.ZeilenZahl; ++z) {
            bool zeile = true;
            for (int w = 0; w <= t.WortZahl && zeile; ++w) {
                const QByteArray& o = m_oder[z][w];
                if (!o.isEmpty() && !::memmem(d, size_t(n), o.constData(), size_t(o.size())))
                    zeile = false;
            }
            if (zeile)
                return true;
        }
        return false;
    }
    if (t.art == Suchart::Fuzzy) {
        constexpr int woerter = (1 << DreierBits) / 64;
        puffer.dreier.fill(0, woerter);
        quint64* bits = puffer.dreier.data();
        const char* d = text.constData();
        for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
            const quint32 h = Dreierwert(d + i);
            bits[h >> 6] |= quint64(1) << (h & 63);
        }
        for (int z = 0; z <= t.ZeilenZahl; ++z) {
            bool zeile = true;
            for (int w = 0; w <= t.WortZahl && zeile; ++w) {
                if (t.wort[z][w].isEmpty())
                    continue;
                const QVector<quint32>& stuecke = m_stuecke[z][w];
                const int k = m_stueckzahl[z][w];
                // Höchstens so viele Stücke kommen vor: die ungeprüften und die mit gesetztem Bit.
                int moeglich = k - int(stuecke.size());
                for (quint32 h : stuecke)
                    moeglich += int((bits[h >> 6] >> (h & 63)) & 1);
                if (Gerundet(moeglich * 100, k) < 51)
                    zeile = false;
            }
            if (zeile)
                return true;
        }
        return false;
    }
    return true;
}

Fundstelle Suchmuster::suche(const QByteArray& roh, bool vorwaerts, Puffer& puffer) const
{
    const auto wort = [this](int z, int w, bool& unmoeglich) {
        unmoeglich = m_nichtAnsi[z][w];
        return AlsFolge(m_ansi[z][w]);
    };
    const qsizetype n = roh.size();
    const QByteArray* ansi = &roh;
    // Die Vorprüfung des Gerippes braucht keine gefalteten Bytes.
    if (m_tabelle.art != Suchart::Genau && !kannTreffen(roh, puffer))
        return {};
    if (m_tabelle.art != Suchart::Genau) {
        const auto& f = Faltung();
        puffer.gefaltet.resize(n);
        const char* q = roh.constData();
        char* d = puffer.gefaltet.data();
        for (qsizetype i = 0; i < n; ++i)
            d[i] = f[static_cast<unsigned char>(q[i])];
        ansi = &puffer.gefaltet;
    }
    if (m_tabelle.art == Suchart::Phonetisch) {
        Lautschluessel k{std::move(puffer.schluessel), std::move(puffer.stellen)};
        PhonetischAusBytes(ansi->constData(), n, k);
        const Roh r = Vergleiche(m_tabelle, AlsFolge(k.zeichen), vorwaerts, vorwaerts ? 0 : k.zeichen.size(), wort);
        const Fundstelle f = r.stelle < 0 ? Fundstelle{} : AufText(k, r, AlsFolge(*ansi));
        puffer.schluessel = std::move(k.zeichen);
        puffer.stellen = std::move(k.stelle);
        return f;
    }
    const Roh r = Vergleiche(m_tabelle, AlsFolge(*ansi), vorwaerts, vorwaerts ? 0 : n, wort);
    if (r.stelle < 0)
        return {};
    return {int(r.stelle) + 1, int(r.laenge)};
}

Fundstelle Suchmuster::sucheText(const QString& text, bool vorwaerts) const
{
    return vorwaerts ? SucheInText(m_tabelle, 1, text) : SucheRueckwaerts(m_tabelle, int(text.size()), text);
}

} // namespace Karnelio

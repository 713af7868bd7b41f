#include "tools/Phonetik.h"

#include "basis/Texthelfer.h"

#include <array>
#include <cstring>
#include <string.h>

namespace Karnelio {

namespace {

// Latin-1-Codes der Umlaute und des ß.
constexpr unsigned char ae = 0xE4, oe = 0xF6, ue = 0xFC, sz = 0xDF;

// Welche Zeichen der Schlüssel behält: Ziffern, a-z, äöüß, ";", "," sowie Tab, LF, CR.
const std::array<bool, 256>& Behalten()
{
    static const std::array<bool, 256> tabelle = [] {
        std::array<bool, 256> t{};
        for (const char* p = "0123456789abcdefghijklmnopqrstuvwxyz;,\t\n\r"; *p; ++p)
            t[static_cast<unsigned char>(*p)] = true;
        t[ae] = t[oe] = t[ue] = t[sz] = true;
        return t;
    }();
    return tabelle;
}

// Die Ersetzungen mit einem Zeichen, die zuletzt (und in beliebiger Reihenfolge) gelten:
// c -> k (keine spätere Ersetzung enthält c oder k), t -> d, n -> m, v, w -> f, y -> i,
// ä -> a, ö -> o, ü -> u.
const std::array<unsigned char, 256>& Endtabelle()
{
    static const std::array<unsigned char, 256> tabelle = [] {
        std::array<unsigned char, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = static_cast<unsigned char>(i);
        t['c'] = 'k';
        t['t'] = 'd';
        t['n'] = 'm';
        t['v'] = 'f';
        t['w'] = 'f';
        t['y'] = 'i';
        t[ae] = 'a';
        t[oe] = 'o';
        t[ue] = 'u';
        return t;
    }();
    return tabelle;
}

struct Arbeit {
    QByteArray& z;
    QVector<int>& s;
    qsizetype n;
};

qsizetype Finde(const char* text, qsizetype n, const char* muster, qsizetype m)
{
    if (n < m)
        return -1;
    const void* p = ::memmem(text, size_t(n), muster, size_t(m));
    return p ? static_cast<const char*>(p) - text : -1;
}

// Gleich lange Paare mit zwei Zeichen: ein Durchgang von links, ohne Überlappung.
void GleichLang(Arbeit& a, const char* alt, const char* neu)
{
    char* z = a.z.data();
    for (qsizetype i = Finde(z, a.n, alt, 2); i >= 0;) {
        z[i] = neu[0];
        z[i + 1] = neu[1];
        const qsizetype weiter = Finde(z + i + 2, a.n - i - 2, alt, 2);
        i = weiter < 0 ? -1 : i + 2 + weiter;
    }
}

// Kürzende Paare (neu ist ein Zeichen): immer wieder das erste Vorkommen ersetzen. Von links
// gelesen ist das dasselbe, wie jedes Vorkommen zu ersetzen, sobald es am Ende des schon
// Geschriebenen steht. Das neue Zeichen stammt aus dem ersten Zeichen des alten Textes.
void Kuerzend(Arbeit& a, const char* alt, char neu)
{
    const qsizetype m = qsizetype(std::strlen(alt));
    const char letztes = alt[m - 1];
    char* z = a.z.data();
    int* s = a.s.data();
    const qsizetype erstes = Finde(z, a.n, alt, m);
    if (erstes < 0)
        return;
    qsizetype w = erstes;
    for (qsizetype r = erstes; r < a.n; ++r) {
        const char c = z[r];
        z[w] = c;
        s[w] = s[r];
        ++w;
        while (z[w - 1] == letztes && w >= m && std::memcmp(z + w - m, alt, size_t(m)) == 0) {
            w -= m;
            z[w] = neu;   // s[w] bleibt: die Stelle des ersten alten Zeichens
            ++w;
        }
    }
    a.n = w;
}

// Die Paare "ah" "eh" "ih" "oh" "uh" "rh" "ph" "th" in einem Durchgang: jedes streicht nur ein
// h hinter seinem Zeichen (p wird f), keins schafft ein Vorkommen eines früheren Paares,
// darum gibt ein gemeinsamer Durchgang dasselbe wie acht nacheinander.
void OhneH(Arbeit& a)
{
    static const std::array<char, 256> vorH = [] {
        std::array<char, 256> t{};
        t['a'] = 'a';
        t['e'] = 'e';
        t['i'] = 'i';
        t['o'] = 'o';
        t['u'] = 'u';
        t['r'] = 'r';
        t['p'] = 'f';
        t['t'] = 't';
        return t;
    }();
    char* z = a.z.data();
    int* s = a.s.data();
    const void* h = std::memchr(z, 'h', size_t(a.n));
    if (!h)
        return;
    const qsizetype erstes = static_cast<const char*>(h) - z;
    qsizetype w = erstes;
    for (qsizetype r = erstes; r < a.n; ++r) {
        const char c = z[r];
        if (c == 'h' && w > 0) {
            const char neu = vorH[static_cast<unsigned char>(z[w - 1])];
            if (neu) {
                z[w - 1] = neu;
                continue;
            }
        }
        z[w] = c;
        s[w] = s[r];
        ++w;
    }
    a.n = w;
}

// ß -> ss: beide s stammen aus dem ß.
void Scharfes(Arbeit& a)
{
    if (!std::memchr(a.z.constData(), char(sz), size_t(a.n)))
        return;
    QByteArray z(a.n * 2, Qt::Uninitialized);
    QVector<int> s(a.n * 2);
    char* zd = z.data();
    int* sd = s.data();
    qsizetype w = 0;
    for (qsizetype i = 0; i < a.n; ++i) {
        const char c = a.z[i];
        const int herkunft = a.s[i];
        if (static_cast<unsigned char>(c) == sz) {
            zd[w] = 's';
            sd[w++] = herkunft;
            zd[w] = 's';
        } else {
            zd[w] = c;
        }
        sd[w++] = herkunft;
    }
    a.n = w;
    a.z = std::move(z);
    a.s = std::move(s);
}

// Die Paare der Reihe nach, dann die Läufe gleicher Zeichen zu einem.
void Umformen(Lautschluessel& k, qsizetype n)
{
    Arbeit a{k.zeichen, k.stelle, n};
    GleichLang(a, "ce", "ze");
    GleichLang(a, "ci", "zi");
    GleichLang(a, "cy", "zy");
    GleichLang(a, "c\xE4", "z\xE4");
    GleichLang(a, "c\xF6", "z\xF6");
    GleichLang(a, "ey", "ei");
    GleichLang(a, "ay", "ei");
    GleichLang(a, "ae", "ei");
    GleichLang(a, "ou", "au");
    if (std::memchr(a.z.constData(), 'h', size_t(a.n)))
        Kuerzend(a, "ch", 'k');
    // c -> k steht in der Endtabelle: die Paare bis ß enthalten weder c noch k.
    if (std::memchr(a.z.constData(), 'i', size_t(a.n))) {
        Kuerzend(a, "ieh", 'i');
        Kuerzend(a, "ie", 'i');
    }
    OhneH(a);
    Scharfes(a);

    const auto& ende = Endtabelle();
    char* z = a.z.data();
    int* s = a.s.data();
    qsizetype w = 0;
    for (qsizetype r = 0; r < a.n; ++r) {
        const char c = char(ende[static_cast<unsigned char>(z[r])]);
        // Ein Lauf stammt aus seinem letzten Zeichen: in "Herrn Meier" gehört das eine m des
        // Schlüssels zu Meier, nicht zum n von Herrn.
        if (w > 0 && z[w - 1] == c) {
            s[w - 1] = s[r];
            continue;
        }
        z[w] = c;
        s[w] = s[r];
        ++w;
    }
    a.z.truncate(w);
    a.s.resize(w);
}

} // namespace

QString ErsetzeJedes(const QString& text, const QString& alt, const QString& neu)
{
    QString t = text;
    if (alt.isEmpty())
        return t;
    if (alt.size() == neu.size()) {
        ReplaceChar(t, alt, neu);
        return t;
    }
    if (neu.contains(alt))
        return t;   // liefe ewig
    // Das nächste Vorkommen kann frühestens alt.size() - 1 Zeichen vor der Ersetzung beginnen.
    qsizetype ab = 0;
    for (qsizetype p = t.indexOf(alt, ab, Qt::CaseSensitive); p >= 0; p = t.indexOf(alt, ab, Qt::CaseSensitive)) {
        t.replace(p, alt.size(), neu);
        ab = qMax<qsizetype>(0, p - alt.size() + 1);
    }
    return t;
}

void PhonetischAusBytes(const char* klein, qsizetype laenge, Lautschluessel& k)
{
    const auto& behalten = Behalten();
    k.zeichen.resize(laenge);
    k.stelle.resize(laenge);
    char* z = k.zeichen.data();
    int* s = k.stelle.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < laenge; ++i) {
        if (behalten[static_cast<unsigned char>(klein[i])]) {
            z[n] = klein[i];
            s[n] = int(i);
            ++n;
        }
    }
    Umformen(k, n);
}

Lautschluessel PhonetischMitStellen(const QString& text)
{
    // Zeichen für Zeichen klein (so bleibt jede Stelle ein Zeichen des Textes); was nicht in
    // Latin-1 liegt, gehört nie zum Schlüssel.
    const auto& behalten = Behalten();
    Lautschluessel k;
    k.zeichen.resize(text.size());
    k.stelle.resize(text.size());
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).toLower().unicode();
        if (c < 256 && behalten[c]) {
            k.zeichen[n] = char(c);
            k.stelle[n] = int(i);
            ++n;
        }
    }
    Umformen(k, n);
    return k;
}

QString Phonetisch(const QString& text)
{
    return QString::fromLatin1(PhonetischMitStellen(text).zeichen);
}

} // namespace Karnelio

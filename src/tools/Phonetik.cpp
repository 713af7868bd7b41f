#include "tools/Phonetik.h"

#include "basis/Texthelfer.h"

#include <array>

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

// Der Lautschlüssel in einem Durchgang: die 30 Paare als Kette kleiner Stufen, jede mit höchstens
// zwei zurückgehaltenen Zeichen. Jede Stufe tut, was ihr Ersetzungsdurchgang über den ganzen Text
// täte, sieht aber nur ihre Nachbarschaft; ein Zeichen geht weiter, sobald feststeht, dass ihr
// Paar es nicht mehr ändert. Jedes Zeichen trägt die Stelle im Text mit, aus der es stammt.
// Die Zustände sind lokale Variablen (nicht Felder eines Objekts): so bleiben sie in Registern,
// obwohl jedes geschriebene char alles Mögliche überschreiben könnte.
struct Zeichen {
    unsigned char c;
    int s;
};

char VorH(unsigned char c)
{
    switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'r': case 't':
        return char(c);
    case 'p':
        return 'f';
    default:
        return 0;
    }
}

// holen(i, c) liefert true und das Zeichen c (klein, Latin-1), wenn das Zeichen i des Textes
// zum Schlüssel gehört. Schreibt höchstens 2 · laenge Zeichen nach z und s; liefert die Länge.
template <typename Holen>
qsizetype Lautkette(qsizetype laenge, Holen holen, char* z, int* s)
{
    const auto& endtabelle = Endtabelle();
    qsizetype n = 0;
    // Paare 23 bis 30 und c -> k, dann Läufe gleicher Zeichen zu einem. Ein Lauf stammt aus
    // seinem letzten Zeichen: in "Herrn Meier" gehört das eine m des Schlüssels zu Meier.
    const auto ende = [&](Zeichen x) {
        const char c = char(endtabelle[x.c]);
        if (n > 0 && z[n - 1] == c) {
            s[n - 1] = x.s;
            return;
        }
        z[n] = c;
        s[n] = x.s;
        ++n;
    };
    // Paar 22: ß wird ss (beide s stammen aus dem ß).
    const auto scharfes = [&](Zeichen x) {
        if (x.c == sz)
            ende({'s', x.s});
        ende(x.c == sz ? Zeichen{'s', x.s} : x);
    };
    // Paare 14 bis 21: ah eh ih oh uh rh ph th verlieren das h (p wird f), auch mehrere h
    // hintereinander. Keins schafft ein Vorkommen eines früheren Paares.
    Zeichen h{};
    bool hatH = false;
    const auto ohneH = [&](Zeichen x) {
        if (hatH) {
            if (x.c == 'h') {
                if (const char neu = VorH(h.c)) {
                    h.c = static_cast<unsigned char>(neu);
                    return;
                }
            }
            scharfes(h);
        }
        h = x;
        hatH = true;
    };
    // Paar 13: ie wird i, auch wiederholt (iee wird i).
    Zeichen ie{};
    bool hatIe = false;
    const auto ieZuI = [&](Zeichen x) {
        if (hatIe) {
            if (ie.c == 'i' && x.c == 'e')
                return;
            ohneH(ie);
        }
        ie = x;
        hatIe = true;
    };
    // Paar 12: ieh wird i, immer wieder das erste Vorkommen. Wie ein Stapel: was zwei Zeichen
    // unter dem obersten liegt, kann kein ieh mehr beginnen (nach einer Kürzung liegt das i oben).
    Zeichen ieh0{}, ieh1{};
    int nIeh = 0;
    const auto iehZuI = [&](Zeichen x) {
        if (nIeh == 2) {
            if (ieh0.c == 'i' && ieh1.c == 'e' && x.c == 'h') {
                nIeh = 1;
                return;
            }
            ieZuI(ieh0);
            ieh0 = ieh1;
            ieh1 = x;
            return;
        }
        (nIeh == 0 ? ieh0 : ieh1) = x;
        ++nIeh;
    };
    // Paar 10: ch wird k (mit der Stelle des c). Paar 11 (c wird k) steht in der Endtabelle:
    // kein späteres Paar enthält c oder k.
    Zeichen ch{};
    bool hatCh = false;
    const auto chZuK = [&](Zeichen x) {
        if (hatCh) {
            if (ch.c == 'c' && x.c == 'h') {
                ch.c = 'k';
                return;
            }
            iehZuI(ch);
        }
        ch = x;
        hatCh = true;
    };
    // Paar 9: ou wird au.
    Zeichen ou{};
    bool hatOu = false;
    const auto ouZuAu = [&](Zeichen x) {
        if (hatOu) {
            if (ou.c == 'o' && x.c == 'u')
                ou.c = 'a';
            chZuK(ou);
        }
        ou = x;
        hatOu = true;
    };
    // Paar 8: ae wird ei (von links, ohne Überlappung; das i kann kein neues Paar beginnen).
    Zeichen ae_{};
    bool hatAe = false;
    const auto aeZuEi = [&](Zeichen x) {
        if (hatAe) {
            if (ae_.c == 'a' && x.c == 'e') {
                ae_.c = 'e';
                x.c = 'i';
            }
            ouZuAu(ae_);
        }
        ae_ = x;
        hatAe = true;
    };
    // Paar 7: ay wird ei.
    Zeichen ay{};
    bool hatAy = false;
    const auto ayZuEi = [&](Zeichen x) {
        if (hatAy) {
            if (ay.c == 'a' && x.c == 'y') {
                ay.c = 'e';
                x.c = 'i';
            }
            aeZuEi(ay);
        }
        ay = x;
        hatAy = true;
    };
    // Paar 6: y hinter e wird i.
    unsigned char vorEy = 0;
    const auto eyZuEi = [&](Zeichen x) {
        if (x.c == 'y' && vorEy == 'e')
            x.c = 'i';
        vorEy = x.c;
        ayZuEi(x);
    };
    // Paare 1 bis 5: c vor e, i, y, ä, ö wird z (das folgende Zeichen bleibt, also wie fünf
    // Durchgänge nacheinander).
    Zeichen z1{};
    bool hatZ = false;
    for (qsizetype i = 0; i < laenge; ++i) {
        unsigned char c;
        if (!holen(i, c))
            continue;
        if (hatZ) {
            if (z1.c == 'c' && (c == 'e' || c == 'i' || c == 'y' || c == ae || c == oe))
                z1.c = 'z';
            eyZuEi(z1);
        }
        z1 = {c, int(i)};
        hatZ = true;
    }
    // Was die Stufen zurückhalten, der Reihe nach weitergeben.
    if (hatZ)
        eyZuEi(z1);
    if (hatAy)
        aeZuEi(ay);
    if (hatAe)
        ouZuAu(ae_);
    if (hatOu)
        chZuK(ou);
    if (hatCh)
        iehZuI(ch);
    if (nIeh > 0)
        ieZuI(ieh0);
    if (nIeh > 1)
        ieZuI(ieh1);
    if (hatIe)
        ohneH(ie);
    if (hatH)
        scharfes(h);
    return n;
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
    // Aus ß werden zwei Zeichen: höchstens doppelt so lang wie der Text.
    k.zeichen.resize(2 * laenge);
    k.stelle.resize(2 * laenge);
    const qsizetype n = Lautkette(
        laenge,
        [&](qsizetype i, unsigned char& c) {
            c = static_cast<unsigned char>(klein[i]);
            return behalten[c];
        },
        k.zeichen.data(), k.stelle.data());
    k.zeichen.truncate(n);
    k.stelle.resize(n);
}

Lautschluessel PhonetischMitStellen(const QString& text)
{
    // Zeichen für Zeichen klein (so bleibt jede Stelle ein Zeichen des Textes); was nicht in
    // Latin-1 liegt, gehört nie zum Schlüssel.
    const auto& behalten = Behalten();
    Lautschluessel k;
    k.zeichen.resize(2 * text.size());
    k.stelle.resize(2 * text.size());
    const qsizetype n = Lautkette(
        text.size(),
        [&](qsizetype i, unsigned char& c) {
            const char16_t k = text.at(i).toLower().unicode();
            c = static_cast<unsigned char>(k);
            return k < 256 && behalten[k];
        },
        k.zeichen.data(), k.stelle.data());
    k.zeichen.truncate(n);
    k.stelle.resize(n);
    return k;
}

QString Phonetisch(const QString& text)
{
    return QString::fromLatin1(PhonetischMitStellen(text).zeichen);
}

} // namespace Karnelio

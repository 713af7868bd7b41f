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
struct Zeichen {
    unsigned char c;
    int s;
};

class Lautautomat {
public:
    Lautautomat(char* z, int* s) : m_z(z), m_s(s) {}

    void nimm(unsigned char c, int stelle) { zVorVokal({c, stelle}); }

    // Gibt die zurückgehaltenen Zeichen Stufe für Stufe weiter; liefert die Länge des Schlüssels.
    qsizetype fertig()
    {
        if (m_hatZ)
            eyZuEi(m_z1);
        m_hatZ = false;
        if (m_hatAy)
            aeZuEi(m_ay);
        m_hatAy = false;
        if (m_hatAe)
            ouZuAu(m_ae);
        m_hatAe = false;
        if (m_hatOu)
            chZuK(m_ou);
        m_hatOu = false;
        if (m_hatCh)
            iehZuI(m_ch);
        m_hatCh = false;
        for (int i = 0; i < m_nIeh; ++i)
            ieZuI(m_ieh[i]);
        m_nIeh = 0;
        if (m_hatIe)
            ohneH(m_ie);
        m_hatIe = false;
        if (m_hatH)
            scharfes(m_h);
        m_hatH = false;
        return m_n;
    }

private:
    // Paare 1 bis 5: c vor e, i, y, ä, ö wird z (das folgende Zeichen bleibt, also wie fünf
    // Durchgänge nacheinander).
    void zVorVokal(Zeichen x)
    {
        if (m_hatZ) {
            if (m_z1.c == 'c' && (x.c == 'e' || x.c == 'i' || x.c == 'y' || x.c == ae || x.c == oe))
                m_z1.c = 'z';
            eyZuEi(m_z1);
        }
        m_z1 = x;
        m_hatZ = true;
    }
    // Paar 6: y hinter e wird i.
    void eyZuEi(Zeichen x)
    {
        if (x.c == 'y' && m_vorEy == 'e')
            x.c = 'i';
        m_vorEy = x.c;
        ayZuEi(x);
    }
    // Paar 7: ay wird ei.
    void ayZuEi(Zeichen x)
    {
        if (m_hatAy) {
            if (m_ay.c == 'a' && x.c == 'y') {
                m_ay.c = 'e';
                x.c = 'i';
            }
            aeZuEi(m_ay);
        }
        m_ay = x;
        m_hatAy = true;
    }
    // Paar 8: ae wird ei (von links, ohne Überlappung; das i kann kein neues Paar beginnen).
    void aeZuEi(Zeichen x)
    {
        if (m_hatAe) {
            if (m_ae.c == 'a' && x.c == 'e') {
                m_ae.c = 'e';
                x.c = 'i';
            }
            ouZuAu(m_ae);
        }
        m_ae = x;
        m_hatAe = true;
    }
    // Paar 9: ou wird au.
    void ouZuAu(Zeichen x)
    {
        if (m_hatOu) {
            if (m_ou.c == 'o' && x.c == 'u')
                m_ou.c = 'a';
            chZuK(m_ou);
        }
        m_ou = x;
        m_hatOu = true;
    }
    // Paar 10: ch wird k (mit der Stelle des c). Paar 11 (c wird k) steht in der Endtabelle:
    // kein späteres Paar enthält c oder k.
    void chZuK(Zeichen x)
    {
        if (m_hatCh) {
            if (m_ch.c == 'c' && x.c == 'h') {
                m_ch.c = 'k';
                return;
            }
            iehZuI(m_ch);
        }
        m_ch = x;
        m_hatCh = true;
    }
    // Paar 12: ieh wird i, immer wieder das erste Vorkommen. Wie ein Stapel: was zwei Zeichen
    // unter dem obersten liegt, kann kein ieh mehr beginnen (nach einer Kürzung liegt das i oben).
    void iehZuI(Zeichen x)
    {
        if (m_nIeh == 2 && m_ieh[0].c == 'i' && m_ieh[1].c == 'e' && x.c == 'h') {
            m_nIeh = 1;
            return;
        }
        if (m_nIeh == 2) {
            ieZuI(m_ieh[0]);
            m_ieh[0] = m_ieh[1];
            m_nIeh = 1;
        }
        m_ieh[m_nIeh++] = x;
    }
    // Paar 13: ie wird i, auch wiederholt (iee wird i).
    void ieZuI(Zeichen x)
    {
        if (m_hatIe) {
            if (m_ie.c == 'i' && x.c == 'e')
                return;
            ohneH(m_ie);
        }
        m_ie = x;
        m_hatIe = true;
    }
    // Paare 14 bis 21: ah eh ih oh uh rh ph th verlieren das h (p wird f), auch mehrere h
    // hintereinander. Keins schafft ein Vorkommen eines früheren Paares.
    void ohneH(Zeichen x)
    {
        if (m_hatH) {
            if (x.c == 'h') {
                if (const char neu = VorH(m_h.c)) {
                    m_h.c = static_cast<unsigned char>(neu);
                    return;
                }
            }
            scharfes(m_h);
        }
        m_h = x;
        m_hatH = true;
    }
    static char VorH(unsigned char c)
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
    // Paar 22: ß wird ss (beide s stammen aus dem ß).
    void scharfes(Zeichen x)
    {
        if (x.c == sz) {
            ende({'s', x.s});
            ende({'s', x.s});
        } else {
            ende(x);
        }
    }
    // Paare 23 bis 30 und c -> k, dann Läufe gleicher Zeichen zu einem. Ein Lauf stammt aus
    // seinem letzten Zeichen: in "Herrn Meier" gehört das eine m des Schlüssels zu Meier.
    void ende(Zeichen x)
    {
        const char c = char(Endtabelle()[x.c]);
        if (m_n > 0 && m_z[m_n - 1] == c) {
            m_s[m_n - 1] = x.s;
            return;
        }
        m_z[m_n] = c;
        m_s[m_n] = x.s;
        ++m_n;
    }

    char* m_z;
    int* m_s;
    qsizetype m_n = 0;
    Zeichen m_z1{}, m_ay{}, m_ae{}, m_ou{}, m_ch{}, m_ieh[2]{}, m_ie{}, m_h{};
    bool m_hatZ = false, m_hatAy = false, m_hatAe = false, m_hatOu = false, m_hatCh = false,
         m_hatIe = false, m_hatH = false;
    int m_nIeh = 0;
    unsigned char m_vorEy = 0;
};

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
    Lautautomat automat(k.zeichen.data(), k.stelle.data());
    for (qsizetype i = 0; i < laenge; ++i) {
        const auto c = static_cast<unsigned char>(klein[i]);
        if (behalten[c])
            automat.nimm(c, int(i));
    }
    const qsizetype n = automat.fertig();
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
    Lautautomat automat(k.zeichen.data(), k.stelle.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).toLower().unicode();
        if (c < 256 && behalten[c])
            automat.nimm(static_cast<unsigned char>(c), int(i));
    }
    const qsizetype n = automat.fertig();
    k.zeichen.truncate(n);
    k.stelle.resize(n);
    return k;
}

QString Phonetisch(const QString& text)
{
    return QString::fromLatin1(PhonetischMitStellen(text).zeichen);
}

} // namespace Karnelio

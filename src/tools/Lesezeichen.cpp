#include "tools/Lesezeichen.h"

#include "basis/Datum.h"
#include "basis/Ordner.h"
#include "basis/Uhr.h"
#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "store/Schutz.h"

#include <QHash>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace Karnelio {

namespace {

// Name, an den Kennwortfeld und Nonce gebunden sind: unabhängig davon, wie die Datei auf der
// Platte geschrieben ist. Die ersten acht Zeichen ("Lesezeic") sind nie die Ziffern eines Tages.
QString Chiffrename(const QString& name)
{
    return QStringLiteral("Lesezeic.") + name.toUpper();
}

bool IstZeilenumbruchOderSteuerzeichen(QChar z)
{
    const QChar::Category k = z.category();
    return k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph;
}

// Jede Folge von Leerzeichen wird zu einem.
QString EinLeerzeichen(const QString& text)
{
    QString t;
    t.reserve(text.size());
    for (const QChar z : text)
        if (z != QLatin1Char(' ') || t.isEmpty() || t.back() != QLatin1Char(' '))
            t.append(z);
    return t;
}

// "dd.mm.yyyy" als Zahl yyyymmdd ohne Umweg über QDate; -1, wenn der Anfang nicht so aussieht.
int Datumszahl(QStringView eintrag)
{
    if (eintrag.size() < 10 || eintrag.at(2) != QLatin1Char('.') || eintrag.at(5) != QLatin1Char('.'))
        return -1;
    int tag = 0, monat = 0, jahr = 0;
    const auto ziffern = [&](int von, int bis, int& wert) {
        for (int i = von; i < bis; ++i) {
            const char16_t z = eintrag.at(i).unicode();
            if (z < u'0' || z > u'9')
                return false;
            wert = wert * 10 + (z - u'0');
        }
        return true;
    };
    if (!ziffern(0, 2, tag) || !ziffern(3, 5, monat) || !ziffern(6, 10, jahr))
        return -1;
    if (!QDate::isValid(jahr, monat, tag) || jahr < 1500 || jahr > 2200)
        return -1;
    return jahr * 10000 + monat * 100 + tag;
}

// Sortierschlüssel Datum: ein Eintrag ohne gültiges Datum zählt als heute.
int Sortierdatum(const QString& eintrag)
{
    if (const int z = Datumszahl(eintrag); z >= 0)
        return z;
    QDate d = DatumDesLesezeichens(eintrag);
    if (!d.isValid())
        d = Heute();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

Schreibergebnis Misslungen(int err, const QString& text,
                           const QString& was = QStringLiteral("Die Lesezeichen wurden nicht gespeichert."))
{
    Schreibergebnis e;
    e.ok = false;
    e.fehler = FehlernummerAusErrno(err);
    e.meldung = was + QLatin1Char('\n') + text;
    return e;
}

const QString NichtUmgeschluesselt = QStringLiteral("Die Lesezeichen wurden nicht mit dem neuen Kennwort versehen.");

QString AnderesKennwort(const QString& name)
{
    return QStringLiteral("Die Lesezeichen des Karnelios »%1« sind mit einem anderen Kennwort geschützt.").arg(name);
}

// Steht die Zeile schon so da, wie ein Eintrag gespeichert wird ("dd.mm.yyyy Notiz", die Notiz
// ohne Steuerzeichen, doppelte Leerzeichen und Leerraum an den Enden)? Dann wird sie
// unverändert genommen; das ist bei Dateien des Programms jede Zeile.
bool IstFertigerEintrag(QStringView zeile)
{
    if (zeile.size() < 12 || zeile.at(10) != QLatin1Char(' ') || zeile.at(11).isSpace() || zeile.back().isSpace())
        return false;
    char16_t vorher = 0;
    for (qsizetype i = 11; i < zeile.size(); ++i) {
        const char16_t z = zeile.at(i).unicode();
        if (z < 0x20 || (z >= 0x7F && z <= 0x9F) || z == 0x2028 || z == 0x2029 || (z == u' ' && vorher == u' '))
            return false;
        vorher = z;
    }
    return true;
}

// Eine Zeile der Datei als Eintrag; leer, wenn sie nicht mit einem gültigen Datum und einer
// Notiz beginnt.
QString Eintrag(QStringView zeile)
{
    zeile = zeile.trimmed();
    if (zeile.size() < 11)
        return {};
    int zahl = Datumszahl(zeile);
    if (zahl >= 0 && IstFertigerEintrag(zeile))
        return zeile.toString();
    if (zahl < 0) {
        const QDate d = DatumDesLesezeichens(zeile.left(10).toString());
        if (!d.isValid())
            return {};
        zahl = d.year() * 10000 + d.month() * 100 + d.day();
    }
    const QString notiz = EinLeerzeichen(BereinigeNotiz(zeile.mid(10).toString()));
    if (notiz.isEmpty())
        return {};
    return DatumAlsText(QDate(zahl / 10000, zahl / 100 % 100, zahl % 100)) + QLatin1Char(' ') + notiz;
}

// Der Text der Datei: jede Zeile, die mit einem gültigen Datum beginnt, als Eintrag. Zeilenende
// ist CR LF, aber auch LF oder CR allein (eine unter Linux bearbeitete Datei): so werden nie
// zwei Zeilen zu einer.
QStringList Eintraege(const QString& text)
{
    QStringList liste;
    liste.reserve(text.size() / 32);
    const QStringView alles(text);
    qsizetype anfang = 0;
    for (qsizetype i = 0; i <= alles.size(); ++i) {
        if (i < alles.size() && alles.at(i) != QLatin1Char('\r') && alles.at(i) != QLatin1Char('\n'))
            continue;
        if (i > anfang)
            if (QString e = Eintrag(alles.mid(anfang, i - anfang)); !e.isEmpty())
                liste << std::move(e);
        anfang = i + 1;
    }
    return liste;
}

} // namespace

QString Lesezeichendateiname(const QString& name)
{
    return QStringLiteral("Lesezeic.") + name;
}

QString Lesezeichenpfad(const QString& datenordner, const QString& name)
{
    return PfadOhneGross(datenordner, Lesezeichendateiname(name));
}

QDate DatumDesLesezeichens(const QString& eintrag)
{
    const QDate d = DatumAusText(eintrag.left(10));
    if (!d.isValid() || d.year() < 1500 || d.year() > 2200)
        return {};
    return d;
}

QString NotizDesLesezeichens(const QString& eintrag)
{
    return eintrag.mid(11);
}

QString BereinigeNotiz(const QString& notiz)
{
    QString t = notiz;
    // CR LF ist ein Zeilenumbruch, also ein Leerzeichen.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& z : t)
        if (IstZeilenumbruchOderSteuerzeichen(z))
            z = QLatin1Char(' ');
    return t.trimmed();
}

QString NotizVorschlag(const QString& tagestext)
{
    return EinLeerzeichen(BereinigeNotiz(tagestext)).left(LaengsteNotiz).trimmed();
}

NeuesLesezeichen BaueLesezeichen(const QString& datumText, const QString& notiz, bool kuerzen)
{
    NeuesLesezeichen n;
    const QDate datum = DatumAusText(datumText.trimmed());
    if (!datum.isValid() || datum.year() < 1500 || datum.year() > 2200) {
        n.fehler = NeuesLesezeichen::Fehler::Datum;
        n.meldung = datumText + QStringLiteral(" ist kein gültiges Datum.");
        return n;
    }
    QString text = BereinigeNotiz(notiz);
    if (text.isEmpty()) {
        n.fehler = NeuesLesezeichen::Fehler::Notiz;
        n.meldung = QStringLiteral("Sie haben noch keinen Hinweistext eingegeben.");
        return n;
    }
    if (text.size() > LaengsteNotiz) {
        if (!kuerzen) {
            n.fehler = NeuesLesezeichen::Fehler::Notiz;
            n.meldung = QStringLiteral("Der Hinweistext ist %1 Zeichen lang; erlaubt sind höchstens %2 Zeichen.")
                            .arg(text.size())
                            .arg(LaengsteNotiz);
            return n;
        }
        text = text.left(LaengsteNotiz).trimmed();
    }
    n.eintrag = DatumAlsText(datum) + QLatin1Char(' ') + text;
    return n;
}

int SortiereLesezeichen(QStringList& liste, bool alphabetisch, const QString& gewaehlt)
{
    struct Schluessel {
        int datum;
        QStringView notiz;
        qsizetype stelle;
    };
    // Je Datum ein Eintrag: der gewählte, sonst der zuletzt stehende.
    std::vector<Schluessel> schluessel;
    schluessel.reserve(size_t(liste.size()));
    QHash<int, size_t> jeDatum;
    jeDatum.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString& e = liste.at(i);
        const Schluessel s{Sortierdatum(e), QStringView(e).mid(11, LaengsteNotiz), i};
        const auto it = jeDatum.find(s.datum);
        if (it == jeDatum.end()) {
            jeDatum.insert(s.datum, schluessel.size());
            schluessel.push_back(s);
        } else if (e == gewaehlt || liste.at(schluessel[*it].stelle) != gewaehlt) {
            schluessel[*it] = s;
        }
    }
    // Wer ersetzt wurde, rückt an die Stelle seines Nachfolgers: die Reihenfolge der Liste.
    std::sort(schluessel.begin(), schluessel.end(),
              [](const Schluessel& a, const Schluessel& b) { return a.stelle < b.stelle; });
    if (alphabetisch)
        std::stable_sort(schluessel.begin(), schluessel.end(), [](const Schluessel& a, const Schluessel& b) {
            return a.notiz.compare(b.notiz, Qt::CaseSensitive) < 0;
        });
    else
        std::stable_sort(schluessel.begin(), schluessel.end(),
                         [](const Schluessel& a, const Schluessel& b) { return a.datum > b.datum; });

    QStringList neu;
    neu.reserve(qsizetype(schluessel.size()));
    int stelle = -1;
    for (const Schluessel& s : schluessel) {
        if (stelle < 0 && !gewaehlt.isNull() && liste.at(s.stelle) == gewaehlt)
            stelle = int(neu.size());
        neu << liste.at(s.stelle);
    }
    liste = std::move(neu);
    return stelle;
}

void OrdneAufsteigend(QStringList& liste)
{
    std::vector<std::pair<int, qsizetype>> folge;
    folge.reserve(size_t(liste.size()));
    for (qsizetype i = 0; i < liste.size(); ++i)
        folge.emplace_back(Sortierdatum(liste.at(i)), i);
    std::stable_sort(folge.begin(), folge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList neu;
    neu.reserve(liste.size());
    for (const auto& [datum, i] : folge)
        neu << liste.at(i);
    liste = std::move(neu);
}

int SetzeLesezeichen(QStringList& liste, const QString& eintrag, int stelle, bool alphabetisch)
{
    if (stelle >= 0 && stelle < liste.size())
        liste[stelle] = eintrag;
    else
        liste << eintrag;
    return SortiereLesezeichen(liste, alphabetisch, eintrag);
}

int EntferneLesezeichen(QStringList& liste, int stelle)
{
    if (stelle < 0 || stelle >= liste.size())
        return liste.isEmpty() ? -1 : std::clamp(stelle, 0, int(liste.size()) - 1);
    liste.removeAt(stelle);
    if (liste.isEmpty())
        return -1;
    return std::min(stelle, int(liste.size()) - 1);
}

int LesezeichenAm(const QStringList& liste, const QDate& datum)
{
    const int gesucht = datum.year() * 10000 + datum.month() * 100 + datum.day();
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (Sortierdatum(liste.at(i)) == gesucht)
            return int(i);
    return -1;
}

Lesezeichenstand LeseLesezeichen(const QString& datenordner, const QString& name, const QByteArray& leseschluessel)
{
    Lesezeichenstand stand;
    stand.datenordner = datenordner;
    stand.name = name;
    const QString pfad = Lesezeichenpfad(datenordner, name);
    const Dateiinhalt gelesen = LeseDatei(pfad);
    if (!gelesen.ok()) {
        if (gelesen.fehlt())
            return stand;
        stand.status = Lesezeichenstatus::Fehler;
        stand.meldung = QStringLiteral("Die Lesezeichen lassen sich nicht lesen.\n") + gelesen.fehler.text;
        return stand;
    }
    const Tagesinhalt inhalt = ZerlegeTag(gelesen.daten);
    QByteArray klar;
    if (inhalt.geschuetzt) {
        stand.geschuetzt = true;
        if (inhalt.beschaedigt) {
            stand.status = Lesezeichenstatus::Fehler;
            stand.meldung = QStringLiteral("Die Lesezeichendatei »%1« ist beschädigt: sie beginnt wie eine geschützte "
                                           "Datei, ist aber zu kurz. Sie bleibt unverändert.")
                                .arg(pfad);
            return stand;
        }
        // Nur die an diese Datei gebundene Form des Feldes gilt (ältere Formen gab es hier nie).
        const QString chiffre = Chiffrename(name);
        if (leseschluessel.isEmpty() || PruefeFeld(inhalt.feld, leseschluessel, chiffre) != Feldform::Passt) {
            stand.status = Lesezeichenstatus::Gesperrt;
            stand.meldung = AnderesKennwort(name);
            return stand;
        }
        klar = EntschluesseleTag(chiffre, inhalt, leseschluessel);
        stand.feld = inhalt.feld;
    } else {
        klar = inhalt.rumpf;
    }
    stand.liste = Eintraege(AusAnsiVerlustfrei(klar, &stand.beschaedigt));
    if (stand.beschaedigt)
        stand.meldung = QStringLiteral("Die Lesezeichendatei »%1« ist beschädigt (kein gültiges UTF-8); falsche "
                                       "Zeichen erscheinen als \uFFFD.")
                            .arg(pfad);
    return stand;
}

Schreibergebnis SpeichereLesezeichen(const Lesezeichenstand& stand, const QByteArray& schreibschluessel)
{
    if (!stand.offen())
        return Misslungen(EACCES, stand.meldung.isEmpty() ? QStringLiteral("Die Datei wurde nicht geöffnet.")
                                                          : stand.meldung);
    const QString pfad = Lesezeichenpfad(stand.datenordner, stand.name);
    const QString chiffre = Chiffrename(stand.name);
    // Hat inzwischen jemand die Datei mit einem anderen Kennwort geschützt (ein Kennwortwechsel
    // an anderer Stelle), wird sie nicht überschrieben.
    if (const Dateiinhalt anfang = LeseAnfang(pfad, Kopflaenge + Feldlaenge); anfang.ok()) {
        const Tagesinhalt jetzt = ZerlegeTag(anfang.daten);
        if (jetzt.geschuetzt && jetzt.feld != stand.feld
            && (schreibschluessel.isEmpty() || PruefeFeld(jetzt.feld, schreibschluessel, chiffre) != Feldform::Passt))
            return Misslungen(EACCES, AnderesKennwort(stand.name));
    }
    QString text;
    qsizetype laenge = 0;
    for (const QString& e : stand.liste)
        laenge += e.size() + 2;
    text.reserve(laenge);
    for (const QString& e : stand.liste) {
        text += e;
        text += QLatin1String("\r\n");
    }
    QByteArray bytes = ZuAnsiVerlustfrei(text);
    if (!schreibschluessel.isEmpty())
        bytes = SchuetzeTag(chiffre, bytes, schreibschluessel);
    if (const Dateifehler f = SchreibeAtomar(pfad, bytes); !f.ok())
        return Misslungen(f.err, f.text);
    return {};
}

Schreibergebnis SchluesseleLesezeichenUm(const QString& datenordner, const QString& name, const QByteArray& alt,
                                         const QByteArray& neu)
{
    const QString pfad = Lesezeichenpfad(datenordner, name);
    const Dateiinhalt gelesen = LeseDatei(pfad);
    if (!gelesen.ok()) {
        if (gelesen.fehlt())
            return {};
        return Misslungen(gelesen.fehler.err, gelesen.fehler.text, NichtUmgeschluesselt);
    }
    const Tagesinhalt inhalt = ZerlegeTag(gelesen.daten);
    const QString chiffre = Chiffrename(name);
    QByteArray klar;
    if (!inhalt.geschuetzt) {
        if (neu.isEmpty())
            return {};   // schon ungeschützt
        klar = inhalt.rumpf;
    } else if (inhalt.beschaedigt) {
        return Misslungen(EIO, QStringLiteral("Die Lesezeichendatei »%1« ist beschädigt und bleibt unverändert.").arg(pfad),
                          NichtUmgeschluesselt);
    } else if (!alt.isEmpty() && PruefeFeld(inhalt.feld, alt, chiffre) == Feldform::Passt) {
        klar = EntschluesseleTag(chiffre, inhalt, alt);
    } else if (!neu.isEmpty() && PruefeFeld(inhalt.feld, neu, chiffre) == Feldform::Passt) {
        return {};   // schon mit dem neuen Kennwort (ein früherer, unterbrochener Lauf)
    } else {
        return Misslungen(EACCES, AnderesKennwort(name) + QStringLiteral(" Die Datei bleibt unverändert."),
                          NichtUmgeschluesselt);
    }
    const QByteArray bytes = neu.isEmpty() ? UngeschuetzteDatei(klar) : SchuetzeTag(chiffre, klar, neu);
    if (const Dateifehler f = SchreibeAtomar(pfad, bytes); !f.ok())
        return Misslungen(f.err, f.text, NichtUmgeschluesselt);
    return {};
}

} // namespace Karnelio

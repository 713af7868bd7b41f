#include "store/Schutz.h"

#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "basis/Einstellung.h"
#include "basis/Texthelfer.h"
#include "store/Geheimnis.h"
#include "store/Tagesspeicher.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <sodium.h>

namespace Karnelio {

namespace {

constexpr int Prueflaenge = 8;
constexpr int Zufallslaenge = Feldlaenge - Prueflaenge;

void SichereSodium()
{
    static const bool bereit = sodium_init() >= 0;
    Q_UNUSED(bereit);
}

// Schlüssel und Nonce des Stroms hängen nur vom Schlüsseltext ab: derselbe Aufruf kehrt sich um.
void StromAusSchluessel(const QString& schluessel,
                        unsigned char (&k)[crypto_stream_xchacha20_KEYBYTES],
                        unsigned char (&n)[crypto_stream_xchacha20_NONCEBYTES])
{
    SichereSodium();
    const QByteArray s = schluessel.toUtf8();
    static const char kontextK[] = "Karnelio.Encrypt2.Schluessel";
    static const char kontextN[] = "Karnelio.Encrypt2.Nonce";
    crypto_generichash_state st;
    crypto_generichash_init(&st, nullptr, 0, sizeof k);
    crypto_generichash_update(&st, reinterpret_cast<const unsigned char*>(kontextK), sizeof kontextK);
    crypto_generichash_update(&st, reinterpret_cast<const unsigned char*>(s.constData()), s.size());
    crypto_generichash_final(&st, k, sizeof k);
    crypto_generichash_init(&st, nullptr, 0, sizeof n);
    crypto_generichash_update(&st, reinterpret_cast<const unsigned char*>(kontextN), sizeof kontextN);
    crypto_generichash_update(&st, reinterpret_cast<const unsigned char*>(s.constData()), s.size());
    crypto_generichash_final(&st, n, sizeof n);
}

const unsigned char* u(const char* p) { return reinterpret_cast<const unsigned char*>(p); }

// Die berechneten Kennwortschlüssel K liegen in geschütztem Speicher (sodium_malloc: gegen
// Auslagern gesperrt, mit Wächterseiten) und werden beim Vergessen überschrieben. Der Merkname
// eines K ist ein Hash von (Kennwort, Name, Programmschlüssel) mit einem zufälligen Schlüssel
// dieses Prozesses: ohne ihn lässt sich aus einem Merknamen kein Kennwort durchprobieren.
struct Schluesselablage {
    QMutex sperre;
    std::optional<QString> programmschluessel;
    QHash<QByteArray, unsigned char*> kennwortschluessel;   // Merkname -> K (Schluessellaenge Bytes)
    unsigned char* merkschluessel = nullptr;

    void vergiss()
    {
        for (unsigned char* k : std::as_const(kennwortschluessel))
            sodium_free(k);   // überschreibt vor der Freigabe
        kennwortschluessel.clear();
    }
    ~Schluesselablage()
    {
        vergiss();
        sodium_free(merkschluessel);
    }
};

Schluesselablage& ablage()
{
    static Schluesselablage a;
    return a;
}

QByteArray Hash(int laenge, std::initializer_list<QByteArray> teile, const QByteArray& schluessel = {})
{
    SichereSodium();
    QByteArray aus(laenge, '\0');
    crypto_generichash_state st;
    crypto_generichash_init(&st, schluessel.isEmpty() ? nullptr : u(schluessel.constData()),
                            size_t(schluessel.size()), size_t(laenge));
    for (const QByteArray& t : teile) {
        // Länge vorweg, damit verschiedene Aufteilungen nie dasselbe ergeben.
        const quint32 n = quint32(t.size());
        crypto_generichash_update(&st, reinterpret_cast<const unsigned char*>(&n), sizeof n);
        crypto_generichash_update(&st, u(t.constData()), size_t(t.size()));
    }
    crypto_generichash_final(&st, reinterpret_cast<unsigned char*>(aus.data()), size_t(laenge));
    return aus;
}

// Der Tag, an den der Prüfwert gebunden ist: die acht Ziffern am Anfang des Dateinamens.
QByteArray Tageskennung(const QString& dateiname)
{
    return QFileInfo(dateiname).fileName().left(8).toLatin1();
}

// Neue Form: an den Tag gebunden.
QByteArray Pruefwert(const QByteArray& schluessel, const QString& dateiname, const QByteArray& zufall)
{
    return Hash(Prueflaenge, {QByteArrayLiteral("Karnelio.Pruefwert.Tag"), Tageskennung(dateiname), zufall},
                schluessel);
}

// Alte Form (Dateien von vor der Bindung an den Tag): nur noch zum Lesen.
QByteArray AlterPruefwert(const QByteArray& schluessel, const QByteArray& zufall)
{
    return Hash(Prueflaenge, {QByteArrayLiteral("Karnelio.Pruefwert"), zufall}, schluessel);
}

QByteArray Nonce(const QString& dateiname, const QByteArray& zufall)
{
    return Hash(crypto_stream_xchacha20_NONCEBYTES,
                {QByteArrayLiteral("Karnelio.Tag"), QFileInfo(dateiname).fileName().toUpper().toUtf8(), zufall});
}

QByteArray Strom(const QString& dateiname, const QByteArray& zufall, const QByteArray& text,
                 const QByteArray& schluessel)
{
    QByteArray aus = text;
    if (aus.isEmpty() || schluessel.size() != Schluessellaenge)
        return aus;
    const QByteArray nonce = Nonce(dateiname, zufall);
    auto* p = reinterpret_cast<unsigned char*>(aus.data());
    crypto_stream_xchacha20_xor(p, p, size_t(aus.size()), u(nonce.constData()), u(schluessel.constData()));
    return aus;
}

} // namespace

QByteArray Kopfzeile()
{
    return ZuAnsi(QStringLiteral("..Karnelio verschlüsselt "));
}

QString VorgabeProgrammschluessel()
{
    return QStringLiteral("sonnenblumenkranz");
}

QString Programmschluessel()
{
    Schluesselablage& a = ablage();
    QMutexLocker l(&a.sperre);
    if (!a.programmschluessel) {
        QString wert = Einstellungen::Programmschluessel.liesOder(VorgabeProgrammschluessel());
        a.programmschluessel = wert.isEmpty() ? VorgabeProgrammschluessel() : wert;
    }
    return *a.programmschluessel;
}

void SetzeProgrammschluessel(const QString& schluessel)
{
    Schluesselablage& a = ablage();
    QMutexLocker l(&a.sperre);
    if (schluessel.isEmpty())
        a.programmschluessel.reset();
    else
        a.programmschluessel = schluessel;
}

QString KarnelioAusDateiname(const QString& dateiname)
{
    return QFileInfo(dateiname).suffix().toUpper();
}

QByteArray Kennwortschluessel(const QString& kennwort, const QString& name)
{
    QByteArray wort = OhneEndblanks(kennwort).toUtf8();
    const VergissAmEnde vergissWort(wort);
    if (wort.isEmpty())
        return {};
    SichereSodium();
    const QByteArray karnelio = name.toUpper().toUtf8();
    const QByteArray programm = Programmschluessel().toUtf8();
    const auto alsBytes = [](const unsigned char* k) {
        return QByteArray(reinterpret_cast<const char*>(k), Schluessellaenge);
    };

    Schluesselablage& a = ablage();
    QByteArray merkname;
    {
        QMutexLocker l(&a.sperre);
        if (!a.merkschluessel) {
            a.merkschluessel = static_cast<unsigned char*>(sodium_malloc(Schluessellaenge));
            if (!a.merkschluessel)
                qFatal("Karnelio: kein geschützter Speicher für Schlüssel");
            randombytes_buf(a.merkschluessel, Schluessellaenge);
        }
        merkname = Hash(32, {QByteArrayLiteral("Karnelio.Merkname"), wort, karnelio, programm},
                        QByteArray::fromRawData(reinterpret_cast<const char*>(a.merkschluessel), Schluessellaenge));
        const auto it = a.kennwortschluessel.constFind(merkname);
        if (it != a.kennwortschluessel.cend())
            return alsBytes(*it);
    }
    const QByteArray salz = Hash(crypto_pwhash_SALTBYTES, {QByteArrayLiteral("Karnelio.Salz"), karnelio, programm});
    auto* k = static_cast<unsigned char*>(sodium_malloc(Schluessellaenge));
    if (!k)
        qFatal("Karnelio: kein geschützter Speicher für Schlüssel");
    if (crypto_pwhash(k, Schluessellaenge, wort.constData(), size_t(wort.size()), u(salz.constData()),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        qFatal("Karnelio: zu wenig Speicher für die Kennwortableitung");
    QMutexLocker l(&a.sperre);
    const auto it = a.kennwortschluessel.constFind(merkname);
    if (it != a.kennwortschluessel.cend()) {
        sodium_free(k);   // ein anderer Faden war schneller
        return alsBytes(*it);
    }
    a.kennwortschluessel.insert(merkname, k);
    return alsBytes(k);
}

void VergissKennwortschluessel()
{
    Schluesselablage& a = ablage();
    QMutexLocker l(&a.sperre);
    a.vergiss();
}

int GemerkteKennwortschluessel()
{
    Schluesselablage& a = ablage();
    QMutexLocker l(&a.sperre);
    return int(a.kennwortschluessel.size());
}

QByteArray NeuesKennwortfeld(const QByteArray& schluessel, const QString& dateiname)
{
    SichereSodium();
    QByteArray zufall(Zufallslaenge, '\0');
    randombytes_buf(zufall.data(), size_t(zufall.size()));
    return Pruefwert(schluessel, dateiname, zufall) + zufall;
}

Feldform PruefeFeld(const QByteArray& feld, const QByteArray& schluessel, const QString& dateiname)
{
    if (feld.size() != Feldlaenge || schluessel.size() != Schluessellaenge)
        return Feldform::Falsch;
    const QByteArray zufall = feld.right(Zufallslaenge);
    const QByteArray soll = Pruefwert(schluessel, dateiname, zufall);
    if (sodium_memcmp(soll.constData(), feld.constData(), Prueflaenge) == 0)
        return Feldform::Passt;
    const QByteArray alt = AlterPruefwert(schluessel, zufall);
    if (sodium_memcmp(alt.constData(), feld.constData(), Prueflaenge) == 0)
        return Feldform::AlteForm;
    return Feldform::Falsch;
}

bool FeldPasst(const QByteArray& feld, const QByteArray& schluessel, const QString& dateiname)
{
    return PruefeFeld(feld, schluessel, dateiname) != Feldform::Falsch;
}

bool KennwortPasst(const QByteArray& feld, const QString& kennwort, const QString& name, const QString& dateiname)
{
    return FeldPasst(feld, Kennwortschluessel(kennwort, name), dateiname);
}

Tagesinhalt ZerlegeTag(QByteArray datei)
{
    Tagesinhalt t;
    static const QByteArray kopf = Kopfzeile();
    if (!datei.startsWith(kopf)) {
        t.rumpf = std::move(datei);
        return t;
    }
    t.geschuetzt = true;
    if (datei.size() < Kopflaenge + Feldlaenge) {
        t.beschaedigt = true;
        return t;
    }
    t.feld = datei.mid(Kopflaenge, Feldlaenge);
    Encrypt2(t.feld, Programmschluessel());
    t.rumpf = datei.mid(Kopflaenge + Feldlaenge);
    return t;
}

QByteArray SchuetzeTag(const QString& dateiname, const QByteArray& klartext, const QByteArray& schluessel)
{
    const QByteArray feld = NeuesKennwortfeld(schluessel, dateiname);
    QByteArray feldVerwandelt = feld;
    Encrypt2(feldVerwandelt, Programmschluessel());
    return Kopfzeile() + feldVerwandelt + Strom(dateiname, feld.right(Zufallslaenge), klartext, schluessel);
}

QByteArray EntschluesseleTag(const QString& dateiname, const Tagesinhalt& inhalt, const QByteArray& schluessel)
{
    return Strom(dateiname, inhalt.feld.right(Zufallslaenge), inhalt.rumpf, schluessel);
}

QByteArray UngeschuetzteDatei(const QByteArray& verlustfrei)
{
    if (!verlustfrei.startsWith(Kopfzeile()))
        return verlustfrei;
    // Mit der Kopfzeile beginnt nur ein Text in Windows-1252 (die UTF-8-Form beginnt mit der
    // Kennung): als UTF-8 hinter der Kennung abgelegt, liest er sich genau so zurück.
    return QByteArray(Utf8Kennung, 3) + AusAnsi(verlustfrei).toUtf8();
}

std::optional<QByteArray> GespeichertesKennwortfeld(const QString& dateiname)
{
    const Tagesschutz t = LeseTagesschutz(dateiname);
    if (t.art != Tagesart::Geschuetzt)
        return std::nullopt;
    return t.feld;
}

Tagesschutz LeseTagesschutz(const QString& dateiname)
{
    Tagesschutz ergebnis;
    // Nur eine gewöhnliche Datei: eine Leitung an der Stelle des Tages ließe das Lesen hängen.
    const Dateiinhalt anfang = LeseAnfang(Tagespfad(dateiname), Kopflaenge + Feldlaenge);
    if (!anfang.ok() || anfang.daten.isEmpty())
        return ergebnis;   // leer (oder nicht zu lesen): sagt nichts über den Schutz
    const Tagesinhalt t = ZerlegeTag(anfang.daten);
    if (!t.geschuetzt) {
        ergebnis.art = Tagesart::Ungeschuetzt;
    } else if (t.beschaedigt) {
        ergebnis.art = Tagesart::Beschaedigt;
    } else {
        ergebnis.art = Tagesart::Geschuetzt;
        ergebnis.feld = t.feld;
    }
    return ergebnis;
}

} // namespace Karnelio

namespace Karnelio {

Tagesklartext KlartextDesTages(const QString& dateiname, QByteArray datei, const QByteArray& schluessel)
{
    Tagesinhalt inhalt = ZerlegeTag(std::move(datei));
    Tagesklartext t;
    t.geschuetzt = inhalt.geschuetzt;
    if (!inhalt.geschuetzt) {
        t.text = std::move(inhalt.rumpf);
        return t;
    }
    if (inhalt.beschaedigt) {
        t.stand = Klartextstand::Beschaedigt;
        return t;
    }
    if (schluessel.isEmpty() || !FeldPasst(inhalt.feld, schluessel, dateiname)) {
        t.stand = Klartextstand::Gesperrt;
        return t;
    }
    t.text = EntschluesseleTag(dateiname, inhalt, schluessel);
    return t;
}

void Encrypt2(QByteArray& text, const QString& schluessel)
{
    if (text.isEmpty())
        return;
    unsigned char k[crypto_stream_xchacha20_KEYBYTES];
    unsigned char n[crypto_stream_xchacha20_NONCEBYTES];
    StromAusSchluessel(schluessel, k, n);
    auto* p = reinterpret_cast<unsigned char*>(text.data());
    crypto_stream_xchacha20_xor(p, p, text.size(), n, k);
    sodium_memzero(k, sizeof k);
}

void Encrypt2(QString& text, const QString& schluessel)
{
    QByteArray bytes = ZuAnsi(text);
    Encrypt2(bytes, schluessel);
    text = AusAnsi(bytes);
}

} // namespace Karnelio

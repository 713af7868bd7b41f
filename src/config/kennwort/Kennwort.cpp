#include "config/kennwort/Kennwort.h"
#include "basis/Texthelfer.h"

#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "basis/Datum.h"
#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "config/start/Start.h"
#include "store/Geheimnis.h"
#include "store/Schreibsperre.h"
#include "store/Schutz.h"
#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"
#include "store/Umschluesseln.h"
#include "tools/Lesezeichen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

namespace Karnelio {

namespace {

bool SpeicherBehalten()
{
    const QString wert = Einstellungen::KWMemoImRam.lies().trimmed();
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    return !ok || zahl != 0;
}

// Merkt sich das Kennwort eines Karnelios; ein älterer Eintrag desselben Karnelios weicht,
// sonst fände die Suche nach dem Namen immer wieder das veraltete Kennwort.
void MerkeKennwort(const QString& gross, const QString& kennwort)
{
    QStringList& liste = sitzung().ListeKW;
    const QString eintrag = gross + kennwort;
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [&](const QString& e) { return e.startsWith(gross) && e != eintrag; }),
                liste.end());
    if (!kennwort.isEmpty() && !liste.contains(eintrag))
        liste << eintrag;
    if (!SpeicherBehalten())
        liste.clear();
}

// Die Tage des Karnelios name als Schlüssel (JJJJMMTT), aufsteigend; über der Kapazität des
// Tagesindex durch eine eigene Durchsicht der Jahresordner.
QVector<qint32> Tagesschluessel(const QString& name)
{
    ErstelleTagesliste(true);
    if (!tagesindex().voll())
        return tagesindex().tage();
    QVector<qint32> tage = DurchsucheJahresordner(name, 0);
    std::sort(tage.begin(), tage.end());
    return tage;
}

} // namespace

// ---------------------------------------------------------------- Benutzungsprotokoll

QString Protokolldatei()
{
    return PfadOhneGross(Programmordner(), QStringLiteral("karnelio.Use"));
}

bool SchreibeProtokoll(const QString& text)
{
    if (sitzung().tagebuch.nurLesen)
        return true;
    QDir().mkpath(Programmordner());
    const QString zeile = text.isEmpty()
                              ? QString()
                              : DatumZeitAlsText(Jetzt()) + QStringLiteral("  ") + text;
    // Ganz oder gar nicht: eine halb geschriebene Zeile wird wieder abgeschnitten.
    return HaengeAn(Protokolldatei(), ZuAnsi(zeile) + "\r\n").ok();
}

// ---------------------------------------------------------------- gespeichertes Kennwort

QStringList TageDesKarnelios()
{
    const QString name = sitzung().tagebuch.name;
    if (name.isEmpty())
        return {};
    const QVector<qint32> tage = Tagesschluessel(name);
    QStringList dateien;
    dateien.reserve(tage.size());
    const QString endung = QLatin1Char('.') + Tagesendung(name);
    for (qint32 schluessel : tage)
        dateien << QString::number(schluessel) + endung;
    return dateien;
}

namespace {

// Der häufige Fall, ohne alle Jahresordner durchzusehen: vom jüngsten Jahresordner an rückwärts
// bis zum ersten brauchbaren Tag. Ist er geschützt, oder ist schon der jüngste Tag lesbar und
// ungeschützt (oder gibt es keinen Tag), entscheidet er; sonst (nullopt) braucht es alle Tage.
std::optional<Schutzstand> SchutzstandVomJuengstenTag(const QString& name, const QString& endung)
{
    bool juengster = true;
    const QVector<int> jahre = Jahresordner(Datenordner());
    for (auto jahr = jahre.crbegin(); jahr != jahre.crend(); ++jahr) {
        QVector<qint32> tage;
        for (const Tagesdateieintrag& e : ListeTagesdateien(Datenordner(), name, *jahr, *jahr, false))
            tage << e.schluessel;
        std::sort(tage.begin(), tage.end(), std::greater<>());
        for (qint32 schluessel : std::as_const(tage)) {
            const QString datei = QString::number(schluessel) + endung;
            const Tagesschutz t = LeseTagesschutz(datei);
            if (t.art == Tagesart::Geschuetzt) {
                Schutzstand stand;
                stand.feld = t.feld;
                stand.dateiname = datei;
                return stand;
            }
            if (t.art == Tagesart::Ungeschuetzt)
                return juengster ? std::optional<Schutzstand>(Schutzstand{}) : std::nullopt;
            juengster = false;
        }
    }
    return juengster ? std::optional<Schutzstand>(Schutzstand{}) : std::nullopt;
}

} // namespace

Schutzstand GespeichertesKennwort()
{
    Schutzstand stand;
    const QString name = sitzung().tagebuch.name;
    if (name.isEmpty())
        return stand;
    if (const std::optional<Schutzstand> schnell =
            SchutzstandVomJuengstenTag(name, QLatin1Char('.') + Tagesendung(name)))
        return *schnell;
    QVector<qint32> tage = Tagesschluessel(name);
    std::reverse(tage.begin(), tage.end());   // vom jüngsten an
    const QString endung = QLatin1Char('.') + Tagesendung(name);
    const auto datei = [&](qint32 schluessel) { return QString::number(schluessel) + endung; };

    // Vom jüngsten Tag rückwärts bis zum ersten brauchbaren.
    qsizetype i = 0;
    Tagesschutz t;
    for (; i < tage.size(); ++i) {
        t = LeseTagesschutz(datei(tage.at(i)));
        if (t.art == Tagesart::Geschuetzt || t.art == Tagesart::Ungeschuetzt)
            break;
    }
    if (t.art == Tagesart::Geschuetzt) {
        stand.feld = t.feld;
        stand.dateiname = datei(tage.at(i));
        return stand;
    }
    if (i == 0)
        return stand;   // der jüngste Tag ist lesbar und ungeschützt (oder es gibt keinen)

    // Der jüngste Tag ist nicht zu gebrauchen, der jüngste brauchbare ungeschützt (oder es gibt
    // keinen): gibt es geschützte Tage, ist nicht zu sagen, ob das Karnelio geschützt ist.
    bool geschuetzteTage = false;
    for (qsizetype j = 0; j < tage.size() && !geschuetzteTage; ++j) {
        const Tagesart art = LeseTagesschutz(datei(tage.at(j))).art;
        geschuetzteTage = art == Tagesart::Geschuetzt || art == Tagesart::Beschaedigt;
    }
    if (geschuetzteTage) {
        const QString juengster = datei(tage.first());
        stand.unklar = true;
        stand.meldung = QStringLiteral("Der jüngste Tag des Karnelios »%1« ist nicht lesbar (beschädigt, leer oder "
                                       "keine gewöhnliche Datei: »%2«), und das Karnelio hat mit einem Kennwort "
                                       "geschützte Tage. Ob es geschützt ist, lässt sich so nicht sicher sagen; damit "
                                       "kein Text ungeschützt in ein geschütztes Karnelio gerät, wird nichts "
                                       "ungeschützt gespeichert. Bitte stellen Sie diese Datei wieder her, oder "
                                       "entfernen Sie sie, wenn der Tag leer sein soll.")
                            .arg(name, QDir::toNativeSeparators(Tagespfad(juengster)));
    }
    return stand;
}

bool KennwortPasstZu(const Schutzstand& gespeichert, const QString& kennwort)
{
    return !gespeichert.geschuetzt()
           || KennwortPasst(gespeichert.feld, kennwort, KarnelioAusDateiname(gespeichert.dateiname),
                            gespeichert.dateiname);
}

QString Kennworthilfe(const QString& name)
{
    return Einstellungen::KennwortHilfe(name).lies();
}

QString Anzeigename(const QString& name)
{
    QString n = name;
    const QString beschreibung = OffeneBeschreibung(n);
    return beschreibung.isEmpty() ? n : beschreibung;
}

// ---------------------------------------------------------------- Eingabe

Kennworteingabe::Kennworteingabe(QString name, std::function<bool(const QString&)> passt,
                                 bool nurLesekennwort)
    : m_name(std::move(name)), m_passt(std::move(passt)), m_nurLesekennwort(nurLesekennwort)
{
}

QString Kennworteingabe::hinweistext() const
{
    QString text = Anzeigename(m_name) + QStringLiteral(".\n\n") + Kennworthilfe(m_name);
    return text.replace(QLatin1Char('~'), QLatin1Char('\n'));
}

Eingabeergebnis Kennworteingabe::ok(const QString& eingabe)
{
    Sitzung& s = sitzung();
    ++s.Kennwortversuche;
    if (m_passt(eingabe)) {
        SchreibeProtokoll(m_name + QStringLiteral(", KW ok"));
        s.tagebuch.lesekennwort = eingabe;
        if (!m_nurLesekennwort)
            s.tagebuch.schreibkennwort = eingabe;
        s.Kennwortversuche = 0;
        return Eingabeergebnis::Richtig;
    }
    Ton(QStringLiteral("#SystemHand"));
    SchreibeProtokoll(m_name + QStringLiteral(", KW falsch !!!"));
    if (s.Kennwortversuche >= 3) {
        if (m_programmEnde)
            s.tagebuch.name.clear();
        return gibAuf();
    }
    if (Frage(QStringLiteral("Das von Ihnen gewählte Kennwort ist falsch!"), Knoepfe::WiederholenAbbrechen,
              Symbol::Ausruf, QStringLiteral("Kennwortabfrage"))
        == Antwort::Wiederholen)
        return Eingabeergebnis::Falsch;
    return gibAuf();
}

Eingabeergebnis Kennworteingabe::gibAuf()
{
    SchreibeProtokoll(m_name + QStringLiteral(", KW Abbruch"));
    if (m_programmEnde)
        NetWatch(0);
    return Eingabeergebnis::Aufgegeben;
}

bool Kennwortpruefung(const Kennwortdialog& dialog)
{
    Sitzung& s = sitzung();
    const QString name = s.tagebuch.name;
    s.tagebuch.ungeschuetztVerboten.clear();
    if (name.isEmpty())
        return true;
    const Schutzstand gespeichert = GespeichertesKennwort();
    s.tagebuch.ungeschuetztVerboten = gespeichert.unklar ? gespeichert.meldung : QString();
    if (!gespeichert.geschuetzt())
        return true;
    const QString gross = name.toUpper();
    for (const QString& eintrag : std::as_const(s.ListeKW)) {
        if (eintrag.startsWith(gross)) {
            s.tagebuch.lesekennwort = eintrag.mid(gross.size());
            s.tagebuch.schreibkennwort = s.tagebuch.lesekennwort;
            break;
        }
    }
    if (KennwortPasstZu(gespeichert, s.tagebuch.lesekennwort))
        return true;
    Kennworteingabe eingabe(name, [gespeichert](const QString& k) { return KennwortPasstZu(gespeichert, k); });
    if (!dialog || !dialog(eingabe))
        return false;
    MerkeKennwort(gross, s.tagebuch.lesekennwort);
    return true;
}

Eingabeergebnis KennwortFuerTag(const QString& dateiname, const Kennwortdialog& dialog)
{
    const std::optional<QByteArray> feld = GespeichertesKennwortfeld(dateiname);
    if (!feld || !dialog)
        return Eingabeergebnis::Falsch;
    const QString gross = KarnelioAusDateiname(dateiname);
    const QString name = sitzung().tagebuch.name.isEmpty() ? Eigenschreibung(gross) : sitzung().tagebuch.name;
    // Das Kennwort eines einzelnen älteren Tages gilt nur zum Lesen: gespeichert wird weiter
    // mit dem Kennwort des Karnelios.
    Kennworteingabe eingabe(
        name, [f = *feld, gross, dateiname](const QString& k) { return KennwortPasst(f, k, gross, dateiname); },
        true);
    return dialog(eingabe) ? Eingabeergebnis::Richtig : Eingabeergebnis::Aufgegeben;
}

// ---------------------------------------------------------------- Ändern

bool KennwortschutzMoeglich()
{
    if (!sitzung().tagebuch.name.isEmpty()) {
        ErstelleTagesliste(false);
        if (tagesindex().TageAnzahl() > 0)
            return true;
    }
    Ton(QStringLiteral("#SystemExclamation"));
    Frage(QStringLiteral("Ein Kennwortschutz ist nur möglich, wenn Sie bereits Text eingegeben haben."),
          Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Kennwortschutz ändern"));
    return false;
}

void SpeichereKennworthilfe(const QString& hinweis)
{
    const Sitzung& s = sitzung();
    if (!s.tagebuch.nurLesen && !s.tagebuch.name.isEmpty())
        Einstellungen::KennwortHilfe(s.tagebuch.name).schreibe(hinweis.trimmed().left(150));
}

Aenderungsschritt PruefeKennwortaenderung(const QString& kennwort1, const QString& kennwort2)
{
    const QString titel = QStringLiteral("Kennwortschutz");
    if (kennwort1 != kennwort2) {
        Ton(QStringLiteral("#SystemHand"));
        Frage(QStringLiteral("Sie haben das Kennwort unterschiedlich eingegeben!"), Knoepfe::Ok, Symbol::Ausruf, titel);
        return Aenderungsschritt::BleibtOffen;
    }
    // Leerzeichen am Ende zählen nicht (sie gehören nicht zum Kennwort), also auch nicht
    // zur Mindestlänge.
    const QString neu = OhneEndblanks(kennwort1);
    if (!neu.isEmpty() && neu.size() < 5) {
        Ton(QStringLiteral("#SystemHand"));
        Frage(QStringLiteral("Bitte wählen Sie ein Kennwort, das mindestens 5 Zeichen lang ist!"), Knoepfe::Ok,
              Symbol::Ausruf, titel);
        return Aenderungsschritt::BleibtOffen;
    }
    if (neu.size() > Feldlaenge) {
        Ton(QStringLiteral("#SystemHand"));
        Frage(QStringLiteral("Bitte wählen Sie ein Kennwort, das höchstens 15 Zeichen lang ist!"), Knoepfe::Ok,
              Symbol::Ausruf, titel);
        return Aenderungsschritt::BleibtOffen;
    }
    // Reste eines abgebrochenen Laufs gehen weg, auch wenn danach nichts neu zu schreiben ist.
    if (!sitzung().tagebuch.nurLesen)
        RaeumeUmschluesselresteAuf();
    const Schutzstand gespeichert = GespeichertesKennwort();
    const bool gleich = gespeichert.geschuetzt() ? KennwortPasstZu(gespeichert, neu) : neu.isEmpty();
    return gleich ? Aenderungsschritt::Schliessen : Aenderungsschritt::Umschluesseln;
}

Umschluesselung Umschluesseln(const QString& neuEingabe, const std::function<bool(int)>& fortschritt,
                              const Kennwortdialog& frageTag)
{
    Sitzung& s = sitzung();
    Umschluesselung r;
    if (s.tagebuch.name.isEmpty() || s.tagebuch.nurLesen)
        return r;
    const QString neu = OhneEndblanks(neuEingabe);
    const QString gross = s.tagebuch.name.toUpper();

    // Kein Tag wird gespeichert, solange umgeschlüsselt wird (Fenster, karnelio-cli, Skripte).
    const Schreibsperre sperre(Schreibsperre::Art::Umschluesseln);
    if (!sperre.gehalten()) {
        r.misslungen = true;
        r.meldung = sperre.meldung();
        return r;
    }
    // Unter der Sperre noch einmal nachsehen (Tage, die andere vorher gespeichert haben, fehlen
    // sonst im Tagesindex): hat inzwischen ein anderer das Kennwort geändert, passt das
    // bisherige nicht mehr (das neue schon, wenn er dasselbe gewählt hat).
    s.tagebuch.index.veralte();
    const Schutzstand vorher = GespeichertesKennwort();
    QString alt = s.tagebuch.lesekennwort;
    if (vorher.geschuetzt() && !KennwortPasstZu(vorher, alt)) {
        // Das Lesekennwort kann das eines einzelnen älteren Tages sein; das des Karnelios ist
        // dann das Schreibkennwort.
        if (KennwortPasstZu(vorher, s.tagebuch.schreibkennwort)) {
            alt = s.tagebuch.schreibkennwort;
        } else if (!KennwortPasstZu(vorher, neu)) {
            r.misslungen = true;
            r.meldung = QStringLiteral("Das Kennwort des Karnelios »%1« wurde inzwischen an anderer Stelle geändert "
                                       "(z. B. mit karnelio-cli). Nichts wurde geändert; bitte öffnen Sie das "
                                       "Karnelio neu.")
                            .arg(s.tagebuch.name);
            return r;
        }
    }
    SchreibeProtokoll(s.tagebuch.name + QStringLiteral(", KW geändert !!!"));

    const QStringList tage = TageDesKarnelios();
    r.tage = int(tage.size());
    QByteArray schluesselAlt = Kennwortschluessel(alt, gross);
    QByteArray schluesselNeu = Kennwortschluessel(neu, gross);
    const VergissAmEnde vergissAlt(schluesselAlt), vergissNeu(schluesselNeu);
    s.tagebuch.schreibkennwort = neu;
    bool programmEnde = false;
    const Mengenergebnis m = SchluesseleTageUm(tage, schluesselAlt, schluesselNeu, [&](int erledigt) {
        return !fortschritt || fortschritt(int(qint64(erledigt) * 100 / qMax(1, r.tage)));
    });
    r.abgebrochen = m.abgebrochen;
    bool aufPlatte = m.aufPlatte;
    QStringList ordner;
    for (const Tagesergebnis& t : m.tage) {
        if (r.abgebrochen)
            break;
        Umschluesselstatus status = t.status;
        QString grund = t.meldung;
        if (status == Umschluesselstatus::Gesperrt && frageTag && !programmEnde) {
            // Ein älterer Tag mit eigenem Kennwort: danach fragen, mit ihm öffnen.
            const Eingabeergebnis antwort = KennwortFuerTag(t.dateiname, frageTag);
            if (antwort == Eingabeergebnis::Richtig) {
                const TagUmschluesselung e =
                    SchluesseleTagUm(t.dateiname, Kennwortschluessel(s.tagebuch.lesekennwort, gross), schluesselNeu);
                status = e.status;
                grund = e.meldung;
                ordner << QFileInfo(Tagespfad(t.dateiname)).absolutePath();
            }
            programmEnde = antwort == Eingabeergebnis::Aufgegeben;
            s.tagebuch.lesekennwort = alt;
            s.tagebuch.schreibkennwort = neu;
        }
        if (status == Umschluesselstatus::Ok) {
            ++r.umgeschrieben;
        } else {
            r.uebersprungen << t.dateiname;
            if (status == Umschluesselstatus::Gesperrt && grund.isEmpty())
                grund = QStringLiteral("mit einem anderen Kennwort geschützt");
            r.gruende << grund;
        }
    }
    if (!ordner.isEmpty() && !SchreibeAufPlatte(ordner))
        aufPlatte = false;
    s.tagebuch.index.veralte();
    // Das Kennwort ist geändert: kein Schlüssel des alten bleibt im Speicher (der neue wird
    // beim nächsten Speichern einmal neu berechnet).
    VergissKennwortschluessel();

    // Zum Schluss nachsehen, ob jeder Tag (außer den übersprungenen) das neue Kennwort trägt,
    // in der an den Tag gebundenen Form; ein ungeschütztes Ziel heißt: keiner ist geschützt.
    QStringList nichtNeu;
    if (!r.abgebrochen) {
        const QSet<QString> schonGemeldet(r.uebersprungen.cbegin(), r.uebersprungen.cend());
        for (const QString& d : TageDesKarnelios()) {
            if (schonGemeldet.contains(d))
                continue;
            const Tagesschutz t = LeseTagesschutz(d);
            const bool richtig = neu.isEmpty()
                                     ? t.art != Tagesart::Geschuetzt && t.art != Tagesart::Beschaedigt
                                     : t.art == Tagesart::Geschuetzt
                                           && PruefeFeld(t.feld, schluesselNeu, d) == Feldform::Passt;
            if (!richtig)
                nichtNeu << d;
        }
    }

    if (r.abgebrochen) {
        // Der jüngste Tag trägt noch das alte Kennwort: es bleibt das des Karnelios.
        s.tagebuch.lesekennwort = alt;
        s.tagebuch.schreibkennwort = alt;
    } else {
        s.tagebuch.lesekennwort = neu;
        s.tagebuch.schreibkennwort = neu;
        MerkeKennwort(gross, neu);
    }
    if (!r.uebersprungen.isEmpty()) {
        // Je Tag sein Grund: "19970105.TXT: »…« ist eine benannte Leitung (FIFO) ...".
        QStringList liste;
        for (qsizetype i = 0; i < r.uebersprungen.size() && i < 10; ++i)
            liste << r.uebersprungen.at(i) + QStringLiteral(": ") + r.gruende.value(i);
        if (r.uebersprungen.size() > 10)
            liste << QStringLiteral("...");
        r.meldung = QStringLiteral("Diese Tage konnten nicht mit dem neuen Kennwort versehen werden und "
                                   "bleiben unverändert:\n\n")
                    + liste.join(QLatin1Char('\n'));
    } else if (!aufPlatte) {
        r.meldung = QStringLiteral("Die neu geschriebenen Tage ließen sich nicht sicher auf den Datenträger "
                                   "schreiben. Bitte prüfen Sie den Datenträger.");
    }
    if (!nichtNeu.isEmpty()) {
        QStringList liste = nichtNeu.mid(0, 10);
        if (nichtNeu.size() > 10)
            liste << QStringLiteral("...");
        if (!r.meldung.isEmpty())
            r.meldung += QStringLiteral("\n\n");
        r.meldung += QStringLiteral("Das Kennwort wurde nicht vollständig geändert: diese Tage tragen danach nicht "
                                    "das neue Kennwort:\n\n")
                     + liste.join(QLatin1Char('\n'));
        r.uebersprungen << nichtNeu;
        r.misslungen = true;
    }
    // Nach den Tagen die Lesezeichen: mit dem neuen Kennwort oder ungeschützt, atomar; nach
    // einem Abbruch bleiben sie, wie sie waren (wie der jüngste Tag).
    if (!r.abgebrochen) {
        if (const Schreibergebnis lz = SchluesseleLesezeichenUm(Datenordner(), s.tagebuch.name, schluesselAlt,
                                                                schluesselNeu);
            !lz.ok) {
            if (!r.meldung.isEmpty())
                r.meldung += QStringLiteral("\n\n");
            r.meldung += lz.meldung;
            r.misslungen = true;
        }
    }
    const Schutzstand nachher = GespeichertesKennwort();
    s.tagebuch.ungeschuetztVerboten = nachher.unklar ? nachher.meldung : QString();
    r.programmEnde = programmEnde;
    if (programmEnde)
        r.meldung.clear();
    return r;
}

} // namespace Karnelio

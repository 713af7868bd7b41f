#include "cli/Befehle.h"

#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "basis/Datum.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "basis/Texthelfer.h"
#include "basis/Uhr.h"
#include "config/Druckdienste.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "config/kennwort/Kennwort.h"
#include "config/oeffnen/Oeffnen.h"
#include "config/start/Start.h"
#include "output/Ausgabe.h"
#include "output/Seitenbauer.h"
#include "output/Import.h"
#include "output/Importdatei.h"
#include "store/Geheimnis.h"
#include "store/Schreibsperre.h"
#include "store/Schutz.h"
#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"
#include "store/Umschluesseln.h"
#include "tools/Lesezeichen.h"
#include "tools/Statistik.h"
#include "tools/Stimmung.h"
#include "tools/Suche.h"
#include "tools/Suchlauf.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPdfWriter>
#include <QStringDecoder>

#include <cerrno>

namespace Karnelio::Kommandozeile {

namespace {

QString Zeilen(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Ist das Karnelio geschützt (sein jüngster brauchbarer Tag trägt ein Kennwort, siehe
// GespeichertesKennwort), muss das Kennwort dazu passen. Liefert Erfolg und das Kennwort (leer
// bei einem ungeschützten Karnelio), sonst FalschesKennwort: gemeldet und im
// Benutzungsprotokoll vermerkt. Ist unklar, ob es geschützt ist, weist SchreibeTag danach jeden
// ungeschützten Text ab (Sitzung::UngeschuetztVerboten).
int KarnelioKennwort(Kontext& k, QString& kennwort, const QString& folge)
{
    kennwort.clear();
    const Schutzstand gespeichert = GespeichertesKennwort();
    sitzung().tagebuch.ungeschuetztVerboten = gespeichert.unklar ? gespeichert.meldung : QString();
    if (!gespeichert.geschuetzt())
        return Erfolg;
    kennwort = k.kennwort(true);
    if (KennwortPasstZu(gespeichert, kennwort))
        return Erfolg;
    kennwort.clear();
    SchreibeProtokoll(k.name + QStringLiteral(", KW falsch !!!"));
    k.melde(QStringLiteral("Das von Ihnen gewählte Kennwort ist falsch! Das Karnelio »%1« ist mit einem Kennwort "
                           "geschützt (Umgebungsvariable KARNELIO_KENNWORT oder Eingabe am Terminal).")
                .arg(k.name)
            + folge);
    return FalschesKennwort;
}

// Kennwörter zum Lesen: das des Karnelios; ein ungeschütztes Karnelio kann ältere geschützte
// Tage haben, dafür gilt das Kennwort aus der Umgebung, sonst wird gefragt.
int BereiteLesenVor(Kontext& k)
{
    Sitzung& s = sitzung();
    QString kennwort;
    if (const int r = KarnelioKennwort(k, kennwort, QString()))
        return r;
    s.tagebuch.lesekennwort = kennwort.isEmpty() ? k.kennwort(false) : kennwort;
    s.tagebuch.schreibkennwort = kennwort;
    return Erfolg;
}

// Die Frage nach dem Kennwort eines gesperrten Tages: einmal am Terminal, wenn das geht.
Kennwortfrage FrageAmTerminal(Kontext& k)
{
    if (!k.kennwortErfragbar())
        return {};
    return [&k](const QString&) {
        Tagebuch& t = sitzung().tagebuch;
        const QString vorher = t.lesekennwort;
        t.lesekennwort = k.kennwort(true);
        t.schreibkennwort = t.lesekennwort;
        return t.lesekennwort != vorher;
    };
}

// Das eine Datum eines Befehls ("lesen", "schreiben"); ungültig (und gemeldet), wenn es fehlt
// oder kein Tag zwischen 1500 und 2200 ist.
QDate DatumDesBefehls(Kontext& k, const QStringList& argumente, const QString& befehl)
{
    if (argumente.size() != 1) {
        k.melde(QStringLiteral("%1 braucht genau ein Datum (TT.MM.JJJJ).").arg(befehl));
        return {};
    }
    const QDate datum = LiesDatum(argumente.first());
    if (!datum.isValid())
        k.melde(QStringLiteral("»%1« ist kein Datum zwischen 01.01.1500 und 31.12.2200 (TT.MM.JJJJ).").arg(argumente.first()));
    return datum;
}

// Gibt einen gelesenen Tag aus (kopf davor) oder meldet, warum nicht. Ein leerer Tag ohne Kopf
// gibt nichts aus. Ergebnis: Erfolg, FalschesKennwort oder Fehler.
int GibTagAus(Kontext& k, const GelesenerTag& tag, const QByteArray& kopf = {})
{
    switch (tag.status) {
    case Lesestatus::Ok:
        if (!kopf.isEmpty() || !tag.text.isEmpty())
            k.schreibeAus(kopf + Zeilen(tag.text).toUtf8() + '\n');
        if (tag.beschaedigt)
            k.melde(tag.meldung);
        return Erfolg;
    case Lesestatus::Gesperrt:
        SchreibeProtokoll(k.name + QStringLiteral(", KW falsch !!!"));
        k.melde(tag.meldung);
        return FalschesKennwort;
    case Lesestatus::Fehler:
        break;
    }
    k.melde(tag.meldung);
    return Fehler;
}

int AlleLesen(Kontext& k);

int Lesen(Kontext& k, const QStringList& argumente)
{
    if (argumente == QStringList{QStringLiteral("--alle")})
        return AlleLesen(k);
    const QDate datum = DatumDesBefehls(k, argumente, QStringLiteral("lesen"));
    if (!datum.isValid())
        return Fehler;
    if (const int r = BereiteLesenVor(k))
        return r;
    return GibTagAus(k, LeseTag(Tagesdatei(datum, k.name), FrageAmTerminal(k)));
}

int Schreiben(Kontext& k, const QStringList& argumente)
{
    const QDate datum = DatumDesBefehls(k, argumente, QStringLiteral("schreiben"));
    if (!datum.isValid())
        return Fehler;
    const QByteArray roh = k.umgebung().eingabe ? k.umgebung().eingabe->readAll() : QByteArray();
    // Ohne Zustand: eine am Ende abgeschnittene Folge ist ein Fehler, nicht still weg.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(roh);
    if (utf8.hasError()) {
        k.melde(QStringLiteral("Die Eingabe ist kein gültiger UTF-8-Text; nichts wurde gespeichert."));
        return Fehler;
    }
    // Ein abschließender Zeilenumbruch (wie ihn echo anhängt) gehört nicht zum Text.
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text = OhneEndblanks(Zeilen(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));

    const QString dateiname = Tagesdatei(datum, k.name);
    Sitzung& s = sitzung();
    // Von der Prüfung des Schutzes bis zum Speichern unter der Schreibsperre: ein gleichzeitiges
    // Umschlüsseln kann den Schutz nicht dazwischen ändern. Ein Kennwort wird vorher erfragt,
    // damit die Sperre nicht auf die Eingabe am Terminal wartet.
    if (GespeichertesKennwort().geschuetzt())
        k.kennwort(true);
    const Schreibsperre sperre(Schreibsperre::Art::Speichern);
    if (!sperre.gehalten()) {
        k.melde(QStringLiteral("Der Tag %1 wurde nicht gespeichert. ").arg(DatumAlsText(datum)) + sperre.meldung());
        return Fehler;
    }
    EntferneUmschluesselreste();
    s.tagebuch.index.veralte();   // Tage, die andere inzwischen gespeichert haben
    // Geschrieben wird, wie das Karnelio geschützt ist: mit seinem Kennwort oder ungeschützt,
    // nie ein ungeschützter Tag in ein geschütztes Karnelio oder umgekehrt.
    QString kennwort;
    if (const int r = KarnelioKennwort(k, kennwort, QStringLiteral(" Nichts wurde gespeichert.")))
        return r;
    // Ein vorhandener geschützter Tag wird nur ersetzt, wenn das Kennwort ihn öffnet.
    QString lesekennwort = kennwort;
    if (const std::optional<QByteArray> feld = GespeichertesKennwortfeld(dateiname);
        feld && !KennwortPasst(*feld, lesekennwort, k.name, dateiname)) {
        lesekennwort = k.kennwort(true);
        if (!KennwortPasst(*feld, lesekennwort, k.name, dateiname)) {
            SchreibeProtokoll(k.name + QStringLiteral(", KW falsch !!!"));
            k.melde(QStringLiteral("Der Tag %1 ist mit einem anderen Kennwort geschützt. Nichts wurde gespeichert.")
                        .arg(DatumAlsText(datum)));
            return FalschesKennwort;
        }
    }
    s.tagebuch.lesekennwort = lesekennwort;
    s.tagebuch.schreibkennwort = kennwort;
    const Schreibergebnis e = SchreibeTag(dateiname, text);
    if (!e.ok) {
        k.melde(e.meldung);
        return Fehler;
    }
    return Erfolg;
}

int Kennwortbefehl(Kontext& k, const QStringList& argumente)
{
    if (!argumente.isEmpty()) {
        k.melde(QStringLiteral("kennwort erwartet keine weiteren Angaben."));
        return Fehler;
    }
    // Reste eines abgebrochenen Laufs gehen weg, auch wenn das Kennwort gleich bleibt.
    RaeumeUmschluesselresteAuf();
    if (!KennwortschutzMoeglich())
        return Fehler;
    Sitzung& s = sitzung();
    QString alt;
    if (const int r = KarnelioKennwort(k, alt, QStringLiteral(" Nichts wurde geändert.")))
        return r;
    s.tagebuch.lesekennwort = alt;
    s.tagebuch.schreibkennwort = alt;

    QString eins, zwei;
    const VergissAmEnde vergissEins(eins), vergissZwei(zwei);
    Umgebung& u = k.umgebung();
    if (u.neuesKennwortAusUmgebung) {
        eins = zwei = *u.neuesKennwortAusUmgebung;
    } else {
        const auto frage = [&](const QString& aufforderung) {
            return u.kennwortAbfrage ? u.kennwortAbfrage(aufforderung) : std::nullopt;
        };
        const std::optional<QString> erstes = frage(
            QStringLiteral("Neues Kennwort für das Karnelio »%1« (leer hebt den Schutz auf): ").arg(k.name));
        const std::optional<QString> zweites = erstes ? frage(QStringLiteral("Kennworteingabe wiederholen: "))
                                                      : std::nullopt;
        if (!erstes || !zweites) {
            k.melde(QStringLiteral("Kein neues Kennwort: KARNELIO_KENNWORT_NEU ist nicht gesetzt und es gibt kein "
                                   "Terminal für die Eingabe. Nichts wurde geändert."));
            return Fehler;
        }
        eins = *erstes;
        zwei = *zweites;
    }
    switch (PruefeKennwortaenderung(eins, zwei)) {
    case Aenderungsschritt::BleibtOffen:
        return Fehler;
    case Aenderungsschritt::Schliessen:
        k.schreibeAus(QStringLiteral("Das Kennwort ist unverändert; kein Tag wurde neu geschrieben.\n").toUtf8());
        return Erfolg;
    case Aenderungsschritt::Umschluesseln:
        break;
    }
    const Umschluesselung r = Umschluesseln(eins, {});
    // Übersprungene Tage (je mit Grund), Misslingen (Schreibsperre, Kennwort inzwischen geändert,
    // nicht jeder Tag mit dem neuen Kennwort) oder nicht sicher auf den Datenträger gebracht.
    if (!r.uebersprungen.isEmpty() || r.misslungen || !r.meldung.isEmpty()) {
        k.melde(r.meldung);
        return Fehler;
    }
    k.schreibeAus((OhneEndblanks(eins).isEmpty()
                       ? QStringLiteral("Kennwortschutz aufgehoben: %1 Tage ohne Kennwort neu geschrieben.\n")
                       : QStringLiteral("Kennwortschutz gesetzt: %1 Tage mit dem neuen Kennwort neu geschrieben.\n"))
                      .arg(r.umgeschrieben)
                      .toUtf8());
    return Erfolg;
}

// Die Tage mit Eintrag, aufsteigend als TT.MM.JJJJ je Zeile; mit --anzahl nur ihre Zahl.
int Tage(Kontext& k, const QStringList& argumente)
{
    const bool nurAnzahl = argumente == QStringList{QStringLiteral("--anzahl")};
    if (!argumente.isEmpty() && !nurAnzahl) {
        k.melde(QStringLiteral("tage kennt nur die Option --anzahl."));
        return Fehler;
    }
    ErstelleTagesliste(true);
    const Tagesindex& index = tagesindex();
    if (nurAnzahl) {
        k.schreibeAus(QByteArray::number(index.TageAnzahl()) + '\n');
        return Erfolg;
    }
    QByteArray aus;
    aus.reserve(index.TageAnzahl() * 11);
    for (qint32 schluessel : index.tage()) {
        const QByteArray z = QByteArray::number(schluessel).rightJustified(8, '0');
        aus += z.mid(6, 2) + '.' + z.mid(4, 2) + '.' + z.left(4) + '\n';
    }
    k.schreibeAus(aus);
    return Erfolg;
}

// Alle Tage mit Eintrag aufsteigend, jeder hinter einer Zeile "=== TT.MM.JJJJ". Ein Tag, der
// sich nicht lesen lässt, wird gemeldet und übersprungen; dann endet der Befehl mit Fehler.
int AlleLesen(Kontext& k)
{
    if (const int r = BereiteLesenVor(k))
        return r;
    ErstelleTagesliste(true);
    const QVector<qint32> tage = tagesindex().tage();
    const Kennwortfrage frage = FrageAmTerminal(k);
    int ergebnis = Erfolg;
    for (qint32 schluessel : tage) {
        const QDate datum(schluessel / 10000, schluessel / 100 % 100, schluessel % 100);
        const int r = GibTagAus(k, LeseTag(Tagesdatei(datum, k.name), frage),
                                "=== " + datum.toString(QStringLiteral("dd.MM.yyyy")).toUtf8() + '\n');
        // Ein Dateifehler wiegt schwerer als ein fremdes Kennwort.
        if (r == Fehler || (r == FalschesKennwort && ergebnis == Erfolg))
            ergebnis = r;
    }
    return ergebnis;
}

// ---------------------------------------------------------------- suchen, ersetzen

QString DatumAusSchluesselText(qint32 tag)
{
    return DatumAlsText(DatumAusSchluessel(tag));
}

// Bis zu 60 Zeichen um eine Stelle (ab 1), Zeilenumbrüche und Tabulatoren als Leerzeichen.
QString Umgebungstext(const QString& text, int position, int laenge)
{
    const int vor = qMax(0, (60 - qMax(laenge, 0)) / 2);
    const int ab = qMax(0, position - 1 - vor);
    QString t = text.mid(ab, 60);
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& z : t)
        if (z == QLatin1Char('\n') || z == QLatin1Char('\r') || z == QLatin1Char('\t'))
            z = QLatin1Char(' ');
    return t;
}

// Liest eine Option mit Wert ("--von X" oder "--von=X"); false bei fehlendem Wert (gemeldet).
bool OptionMitWert(Kontext& k, const QStringList& argumente, qsizetype& i, const QString& name, QString& wert)
{
    const QString& a = argumente.at(i);
    if (a.startsWith(name + QLatin1Char('='))) {
        wert = a.mid(name.size() + 1);
        return true;
    }
    if (i + 1 >= argumente.size()) {
        k.melde(QStringLiteral("%1 braucht einen Wert.").arg(name));
        return false;
    }
    wert = argumente.at(++i);
    return true;
}

// --von/--bis: der Bereich; false bei einem ungültigen Datum (gemeldet).
bool Bereichsgrenze(Kontext& k, const QString& text, qint32& grenze)
{
    const QDate d = LiesDatum(text);
    if (!d.isValid()) {
        k.melde(QStringLiteral("»%1« ist kein Datum zwischen 01.01.1500 und 31.12.2200 (TT.MM.JJJJ).").arg(text));
        return false;
    }
    grenze = Tagesschluessel(d);
    return true;
}

// Der Auftrag für das geöffnete Karnelio: Tage, Ordner und der Schlüssel des Lesekennworts.
Suchauftrag AuftragFuer(Kontext& k, const Suchtabelle& tabelle, const Suchbereich& bereich)
{
    ErstelleTagesliste(true);
    Suchauftrag a;
    a.datenordner = Datenordner();
    a.name = k.name;
    a.schluessel = Kennwortschluessel(sitzung().tagebuch.lesekennwort, k.name);
    a.tage = tagesindex().tage();
    a.tabelle = tabelle;
    a.bereich = bereich;
    return a;
}

QString Ungelesen(int anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Tag konnte nicht gelesen werden (anderes Kennwort oder Dateifehler).")
                       : QStringLiteral("%1 Tage konnten nicht gelesen werden (anderes Kennwort oder Dateifehler).").arg(anzahl);
}

int Suchen(Kontext& k, const QStringList& argumente)
{
    Suchart art = Suchart::Streng;
    Suchbereich bereich;
    bool alle = false;
    QStringList zeilen;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        QString wert;
        if (a == QLatin1String("--alle")) {
            alle = true;
        } else if (a == QLatin1String("--art") || a.startsWith(QLatin1String("--art="))) {
            if (!OptionMitWert(k, argumente, i, QStringLiteral("--art"), wert))
                return SuchFehler;
            if (wert == QLatin1String("streng"))
                art = Suchart::Streng;
            else if (wert == QLatin1String("phonetisch"))
                art = Suchart::Phonetisch;
            else if (wert == QLatin1String("fuzzy"))
                art = Suchart::Fuzzy;
            else {
                k.melde(QStringLiteral("Unbekannte Suchart »%1« (streng, phonetisch oder fuzzy).").arg(wert));
                return SuchFehler;
            }
        } else if (a == QLatin1String("--von") || a.startsWith(QLatin1String("--von="))) {
            if (!OptionMitWert(k, argumente, i, QStringLiteral("--von"), wert) || !Bereichsgrenze(k, wert, bereich.BereichVon))
                return SuchFehler;
        } else if (a == QLatin1String("--bis") || a.startsWith(QLatin1String("--bis="))) {
            if (!OptionMitWert(k, argumente, i, QStringLiteral("--bis"), wert) || !Bereichsgrenze(k, wert, bereich.BereichBis))
                return SuchFehler;
        } else if (a.startsWith(QLatin1String("--"))) {
            k.melde(QStringLiteral("Unbekannte Option »%1« für suchen.").arg(a));
            return SuchFehler;
        } else {
            zeilen << a;
        }
    }
    if (zeilen.isEmpty()) {
        k.melde(QStringLiteral("suchen braucht mindestens eine Suchzeile."));
        return SuchFehler;
    }
    if (const int r = BereiteLesenVor(k))
        return r == FalschesKennwort ? r : SuchFehler;
    Suchlauf lauf(AuftragFuer(k, LeseSuchtext(zeilen.join(QStringLiteral("\r\n")), art), bereich));
    const auto gibAus = [&k](const Suchtreffer& t) {
        k.schreibeAus((DatumAusSchluesselText(t.tag) + QStringLiteral(": ")
                       + Umgebungstext(t.text, t.stelle.position, t.stelle.laenge) + QLatin1Char('\n'))
                          .toUtf8());
    };
    int treffer = 0;
    Suchergebnis e;
    if (alle) {
        e = lauf.alle([&](const Suchtreffer& t) {
            gibAus(t);
            ++treffer;
            return true;
        });
    } else {
        e = lauf.suche();
        if (e.treffer) {
            gibAus(*e.treffer);
            ++treffer;
        }
    }
    if (e.ungelesen > 0)
        k.melde(Ungelesen(e.ungelesen));
    return treffer > 0 ? Erfolg : KeinTreffer;
}

// Ein Vorkommen, das ersetzt wird: Stelle im alten Text und Umgebung.
struct Vorkommen {
    int position = 0;
    QString umgebung;
};

// Jedes Vorkommen von alt (mit Groß-/Kleinschreibung, wie QInstr2) wird durch neu ersetzt;
// danach geht es hinter dem Ersatz weiter, so dass nie ein eben eingesetzter Text wieder
// ersetzt wird.
QString ErsetzeAlleVorkommen(const QString& text, const QString& alt, const QString& neu, QList<Vorkommen>& stellen)
{
    QString t = text;
    int versatz = 0;   // Unterschied zwischen neuer und alter Stelle
    for (int p = QInstr2(1, t, alt); p > 0; p = QInstr2(p + int(neu.size()), t, alt)) {
        stellen << Vorkommen{p - versatz, Umgebungstext(text, p - versatz, int(alt.size()))};
        t.replace(p - 1, alt.size(), neu);
        versatz += int(neu.size() - alt.size());
    }
    return t;
}

int Ersetzen(Kontext& k, const QStringList& argumente)
{
    Suchbereich bereich;
    bool ausfuehren = false;
    QStringList texte;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        QString wert;
        if (a == QLatin1String("--ausfuehren") || a == QLatin1String("--ausführen")) {
            ausfuehren = true;
        } else if (a == QLatin1String("--von") || a.startsWith(QLatin1String("--von="))) {
            if (!OptionMitWert(k, argumente, i, QStringLiteral("--von"), wert) || !Bereichsgrenze(k, wert, bereich.BereichVon))
                return Fehler;
        } else if (a == QLatin1String("--bis") || a.startsWith(QLatin1String("--bis="))) {
            if (!OptionMitWert(k, argumente, i, QStringLiteral("--bis"), wert) || !Bereichsgrenze(k, wert, bereich.BereichBis))
                return Fehler;
        } else if (a.startsWith(QLatin1String("--"))) {
            k.melde(QStringLiteral("Unbekannte Option »%1« für ersetzen.").arg(a));
            return Fehler;
        } else {
            texte << a;
        }
    }
    if (texte.size() != 2) {
        k.melde(QStringLiteral("ersetzen braucht genau zwei Texte: ALT NEU."));
        return Fehler;
    }
    const QString alt = texte[0], neu = texte[1];
    if (!ErsetzenErlaubt(alt, neu)) {
        k.melde(QStringLiteral("Suchtext und Ersatz dürfen nicht leer und nicht gleich sein; nichts wurde ersetzt."));
        return Fehler;
    }
    Sitzung& s = sitzung();
    if (ausfuehren) {
        PruefeNurLesen(QStringList());
        if (s.tagebuch.nurLesen) {
            k.melde(QStringLiteral("Das Karnelio ist nur zum Lesen geöffnet; nichts wurde ersetzt."));
            return Fehler;
        }
    }
    if (const int r = BereiteLesenVor(k))
        return r;

    struct Aenderung {
        qint32 tag = 0;
        QString alt, neu;
    };
    QList<Aenderung> aenderungen;
    QByteArray liste;
    int anzahl = 0;
    Suchlauf lauf(AuftragFuer(k, LeseSuchtext(alt, Suchart::Genau), bereich));
    const Suchergebnis e = lauf.alle([&](const Suchtreffer& t) {
        QList<Vorkommen> stellen;
        const QString geaendert = ErsetzeAlleVorkommen(t.text, alt, neu, stellen);
        for (const Vorkommen& v : stellen)
            liste += QStringLiteral("%1, Stelle %2: %3\n").arg(DatumAusSchluesselText(t.tag)).arg(v.position).arg(v.umgebung).toUtf8();
        anzahl += int(stellen.size());
        aenderungen << Aenderung{t.tag, t.text, geaendert};
        return true;
    });
    k.schreibeAus(liste);
    if (e.ungelesen > 0)
        k.melde(Ungelesen(e.ungelesen) + QStringLiteral(" Dort wurde nichts ersetzt."));
    if (!ausfuehren) {
        k.schreibeAus(QStringLiteral("%1 Stellen in %2 Tagen würden ersetzt (mit --ausfuehren).\n")
                          .arg(anzahl)
                          .arg(aenderungen.size())
                          .toUtf8());
        return Erfolg;
    }
    if (aenderungen.isEmpty()) {
        k.schreibeAus(QByteArrayLiteral("Nichts zu ersetzen.\n"));
        return Erfolg;
    }

    // Zuerst die alten Texte aller Tage in eine Datei, die nie eine vorhandene überschreibt. Ein
    // geschütztes Karnelio legt dort die unveränderten Tagesdateien ab (Base64), nie Klartext.
    const bool geschuetzt = !s.tagebuch.schreibkennwort.isEmpty();
    QByteArray sicherung;
    for (const Aenderung& a : aenderungen) {
        const QString kopf = QStringLiteral("=== ") + DatumAusSchluesselText(a.tag) + QStringLiteral("\r\n");
        if (geschuetzt) {
            const QString dateiname = Tagesdatei(DatumAusSchluessel(a.tag), k.name);
            const Dateiinhalt roh = LeseDatei(PfadOhneGross(PfadOhneGross(Datenordner(), dateiname.left(4)), dateiname));
            if (!roh.ok()) {
                k.melde(roh.fehler.text + QStringLiteral(" Nichts wurde ersetzt."));
                return Fehler;
            }
            sicherung += ZuAnsi(kopf) + roh.daten.toBase64() + "\r\n";
        } else {
            sicherung += ZuAnsiVerlustfrei(kopf + a.alt + QStringLiteral("\r\n"));
        }
    }
    const QString basis = PfadOhneGross(Programmordner(), QStringLiteral("Ersetzt-") + Jetzt().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString pfad = basis + QStringLiteral(".txt");
    Dateifehler f = LegeDateiAn(pfad, sicherung, 0600, true);
    for (int i = 2; f.err == EEXIST && i < 100; ++i) {
        pfad = basis + QStringLiteral("-%1.txt").arg(i);
        f = LegeDateiAn(pfad, sicherung, 0600, true);
    }
    if (!f.ok()) {
        k.melde(f.text + QStringLiteral(" Die alten Texte ließen sich nicht sichern; nichts wurde ersetzt."));
        return Fehler;
    }

    int ergebnis = Erfolg;
    int geschrieben = 0;
    for (const Aenderung& a : aenderungen) {
        const Schreibergebnis r = SchreibeTag(Tagesdatei(DatumAusSchluessel(a.tag), k.name), a.neu);
        if (!r.ok) {
            k.melde(r.meldung);
            ergebnis = Fehler;
        } else {
            ++geschrieben;
        }
    }
    k.schreibeAus(QStringLiteral("%1 Stellen in %2 von %3 Tagen ersetzt; die alten Texte stehen in %4.\n")
                      .arg(anzahl)
                      .arg(geschrieben)
                      .arg(aenderungen.size())
                      .arg(QDir::toNativeSeparators(pfad))
                      .toUtf8());
    return ergebnis;
}

// Liest die Lesezeichen mit dem Lesekennwort; passt es nicht, wird einmal nach dem Kennwort der
// Datei gefragt (Terminal). Ergebnis: Erfolg, FalschesKennwort oder Fehler (gemeldet).
int OeffneLesezeichen(Kontext& k, Lesezeichenstand& stand, const QString& folge)
{
    const auto lies = [&](const QString& kennwort) {
        QByteArray schluessel = Kennwortschluessel(kennwort, k.name);
        const VergissAmEnde vergiss(schluessel);
        stand = LeseLesezeichen(Datenordner(), k.name, schluessel);
    };
    lies(sitzung().tagebuch.lesekennwort);
    if (stand.status == Lesezeichenstatus::Gesperrt && k.kennwortErfragbar())
        lies(k.kennwort(true));
    switch (stand.status) {
    case Lesezeichenstatus::Ok:
        if (stand.beschaedigt)
            k.melde(stand.meldung);
        return Erfolg;
    case Lesezeichenstatus::Gesperrt:
        SchreibeProtokoll(k.name + QStringLiteral(", KW falsch !!!"));
        k.melde(stand.meldung + folge);
        return FalschesKennwort;
    case Lesezeichenstatus::Fehler:
        break;
    }
    k.melde(stand.meldung + folge);
    return Fehler;
}

// Die Lesezeichen als "TT.MM.JJJJ Notiz", ältester zuerst; --neu legt eines an oder ersetzt das
// des Tages (wie "Erstelle&n"), --loeschen entfernt es.
int LesezeichenBefehl(Kontext& k, const QStringList& argumente)
{
    const bool neu = argumente.size() >= 3 && argumente.first() == QLatin1String("--neu");
    const bool loeschen = argumente.size() == 2 && argumente.first() == QLatin1String("--loeschen");
    if (!argumente.isEmpty() && !neu && !loeschen) {
        k.melde(QStringLiteral("Aufruf: lesezeichen [--neu TT.MM.JJJJ TEXT... | --loeschen TT.MM.JJJJ]"));
        return Fehler;
    }

    if (!neu && !loeschen) {
        if (const int r = BereiteLesenVor(k))
            return r;
        Lesezeichenstand stand;
        if (const int r = OeffneLesezeichen(k, stand, QString()))
            return r;
        OrdneAufsteigend(stand.liste);
        // Ein Text, eine Umwandlung nach UTF-8.
        qsizetype laenge = 0;
        for (const QString& e : std::as_const(stand.liste))
            laenge += e.size() + 1;
        QString aus;
        aus.reserve(laenge);
        for (const QString& e : std::as_const(stand.liste)) {
            aus += e;
            aus += QLatin1Char('\n');
        }
        k.schreibeAus(aus.toUtf8());
        return Erfolg;
    }

    // Erst die Eingaben prüfen, dann das Kennwort.
    const QString nichts = QStringLiteral(" Nichts wurde gespeichert.");
    NeuesLesezeichen eintrag;
    QDate datum;
    if (neu) {
        eintrag = BaueLesezeichen(argumente.at(1), argumente.mid(2).join(QLatin1Char(' ')), false);
        if (!eintrag.ok()) {
            k.melde(eintrag.meldung + nichts);
            return Fehler;
        }
    } else {
        datum = DatumDesLesezeichens(argumente.at(1).trimmed());
        if (!datum.isValid() || argumente.at(1).trimmed().size() > 10) {
            k.melde(argumente.at(1) + QStringLiteral(" ist kein gültiges Datum."));
            return Fehler;
        }
    }

    // Wie beim Schreiben eines Tages: unter der Schreibsperre, damit kein Kennwortwechsel
    // dazwischen kommt; das Kennwort wird vorher erfragt.
    if (GespeichertesKennwort().geschuetzt())
        k.kennwort(true);
    const Schreibsperre sperre(Schreibsperre::Art::Speichern);
    if (!sperre.gehalten()) {
        k.melde(QStringLiteral("Die Lesezeichen wurden nicht gespeichert. ") + sperre.meldung());
        return Fehler;
    }
    Tagebuch& t = sitzung().tagebuch;
    t.index.veralte();
    QString kennwort;
    if (const int r = KarnelioKennwort(k, kennwort, nichts))
        return r;
    // Wie bei den Tagen: ist unklar, ob das Karnelio geschützt ist, nichts ungeschützt.
    if (kennwort.isEmpty() && !t.ungeschuetztVerboten.isEmpty()) {
        k.melde(t.ungeschuetztVerboten + nichts);
        return Fehler;
    }
    t.lesekennwort = kennwort.isEmpty() ? k.kennwort(false) : kennwort;
    t.schreibkennwort = kennwort;
    Lesezeichenstand stand;
    if (const int r = OeffneLesezeichen(k, stand, nichts))
        return r;
    if (neu) {
        SetzeLesezeichen(stand.liste, eintrag.eintrag, -1, Einstellungen::LesezeichenAlphabetisch.lies() != 0);
    } else {
        const int stelle = LesezeichenAm(stand.liste, datum);
        if (stelle < 0) {
            k.melde(QStringLiteral("Am %1 gibt es kein Lesezeichen.").arg(DatumAlsText(datum)));
            return Fehler;
        }
        EntferneLesezeichen(stand.liste, stelle);
    }
    QByteArray schluessel = Kennwortschluessel(kennwort, k.name);
    const VergissAmEnde vergiss(schluessel);
    if (const Schreibergebnis e = SpeichereLesezeichen(stand, schluessel); !e.ok) {
        k.melde(e.meldung);
        return Fehler;
    }
    return Erfolg;
}

// Die Tabelle des Dialogs "Statistik", Zellen mit Tabulator getrennt, Kopfzeile zuerst. Ohne
// Kennwort: es werden nur Dateigrößen gelesen; als geschützt gilt das Karnelio, wenn sein
// jüngster Tag geschützt ist.
int Statistikbefehl(Kontext& k, const QStringList& argumente)
{
    const QString aufruf = QStringLiteral("Aufruf: statistik [--art gesamt|jahre|monate] [--von JJJJ] [--bis JJJJ] [--relativ]");
    Statistikart art = Statistikart::Gesamt;
    bool relativ = false;
    std::optional<int> von, bis;
    for (int i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        const bool mitWert = i + 1 < argumente.size();
        if (a == QLatin1String("--relativ")) {
            relativ = true;
        } else if (a == QLatin1String("--art") && mitWert) {
            const QString w = argumente.at(++i);
            if (w == QLatin1String("gesamt"))
                art = Statistikart::Gesamt;
            else if (w == QLatin1String("jahre"))
                art = Statistikart::Jahre;
            else if (w == QLatin1String("monate"))
                art = Statistikart::Monate;
            else {
                k.melde(QStringLiteral("»%1« ist keine Art der Statistik (gesamt, jahre oder monate).").arg(w));
                return Fehler;
            }
        } else if ((a == QLatin1String("--von") || a == QLatin1String("--bis")) && mitWert) {
            const QString w = argumente.at(++i);
            bool ok = false;
            const int jahr = w.toInt(&ok);
            if (!ok || w.size() != 4) {
                k.melde(QStringLiteral("»%1« ist keine Jahreszahl (JJJJ).").arg(w));
                return Fehler;
            }
            (a == QLatin1String("--von") ? von : bis) = jahr;
        } else {
            k.melde(aufruf);
            return Fehler;
        }
    }
    Statistikzaehlung z = ZaehleStatistik(Datenordner(), k.name, false);
    if (z.leer()) {
        k.melde(QStringLiteral("Eine Statistik ist nur möglich, wenn Sie bereits Text eingegeben haben."));
        return Fehler;
    }
    const QString juengster = QString::number(z.letzterTag) + QLatin1Char('.') + Tagesendung(k.name);
    z.geschuetzt = LeseTagesschutz(juengster).art == Tagesart::Geschuetzt;
    const int j1 = StatistikJahr(QString::number(von.value_or(z.ErstesJahr)), z.ErstesJahr, z.LetztesJahr);
    const int j2 = StatistikJahr(QString::number(bis.value_or(z.LetztesJahr)), z.ErstesJahr, z.LetztesJahr);
    const Statistiktabelle t = BaueStatistik(z, j1, j2, art, relativ);
    QString aus;
    aus.reserve(int(t.zeilen.size()) * 32 + 64);
    QStringList kopf;
    for (const Statistikspalte& s : t.spalten)
        kopf << s.kopf;
    aus += kopf.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& zeile : t.zeilen)
        aus += zeile.join(QLatin1Char('\t')) + QLatin1Char('\n');
    k.schreibeAus(aus.toUtf8());
    return Erfolg;
}

} // namespace

Kontext::~Kontext()
{
    if (m_erfragt)
        Vergiss(*m_erfragt);
}

QString Kontext::kennwort(bool fragen)
{
    if (m_umgebung.kennwortAusUmgebung)
        return *m_umgebung.kennwortAusUmgebung;
    if (!m_erfragt && fragen && m_umgebung.kennwortAbfrage)
        m_erfragt = m_umgebung.kennwortAbfrage(QStringLiteral("Kennwort für das Karnelio »%1«: ").arg(name))
                        .value_or(QString());
    return m_erfragt.value_or(QString());
}

bool Kontext::kennwortErfragbar() const
{
    return !m_umgebung.kennwortAusUmgebung && m_umgebung.kennwortAbfrage && !m_erfragt;
}

void Kontext::schreibeAus(const QByteArray& bytes)
{
    if (m_umgebung.ausgabe)
        m_umgebung.ausgabe->write(bytes);
}

void Kontext::melde(const QString& text)
{
    if (m_umgebung.fehler)
        m_umgebung.fehler->write((QStringLiteral("karnelio-cli: ") + text + QLatin1Char('\n')).toUtf8());
}

namespace {

// Die Stimmung eines Tages ausgeben oder setzen, oder die gespeicherten Stimmungen eines
// Zeitraums auflisten. Geschützte Karnelios wie bei "lesen": ohne passendes Kennwort nichts.
int Stimmungsbefehl(Kontext& k, const QStringList& argumente)
{
    const QString aufruf = QStringLiteral("Aufruf: stimmung TT.MM.JJJJ [WERT] | stimmung [--von TT.MM.JJJJ] [--bis TT.MM.JJJJ]");
    if (!argumente.isEmpty() && !argumente.first().startsWith(QLatin1String("--"))) {
        if (argumente.size() > 2) {
            k.melde(aufruf);
            return Fehler;
        }
        const QDate datum = DatumDesBefehls(k, argumente.mid(0, 1), QStringLiteral("stimmung"));
        if (!datum.isValid())
            return Fehler;
        if (argumente.size() == 1) {
            if (const int r = BereiteLesenVor(k))
                return r;
            k.schreibeAus(QByteArray::number(LiesStimmung(k.name, datum).wert) + '\n');
            return Erfolg;
        }
        // Ein "+" vor der Zahl ist erlaubt; sonst nur, was das Fenster selbst schreibt.
        const QString& arg = argumente.at(1);
        const bool plus = arg.size() > 1 && arg.at(0) == QLatin1Char('+') && arg.at(1).isDigit();
        const GeleseneStimmung wert = StimmungAusText(plus ? arg.mid(1) : arg);
        if (!wert.genau) {
            k.melde(QStringLiteral("»%1« ist keine ganze Zahl von -10 bis 10; nichts wurde gespeichert.").arg(argumente.at(1)));
            return Fehler;
        }
        PruefeNurLesen(QStringList());
        if (sitzung().tagebuch.nurLesen) {
            k.melde(QStringLiteral("Das Karnelio ist nur zum Lesen geöffnet; nichts wurde gespeichert."));
            return Fehler;
        }
        if (const int r = BereiteLesenVor(k))
            return r;
        if (!SchreibeStimmung(k.name, datum, wert.wert)) {
            k.melde(QStringLiteral("Die Stimmung konnte nicht in »%1« gespeichert werden.").arg(StimmungDatei()));
            return Fehler;
        }
        return Erfolg;
    }

    QDate von, bis;
    for (qsizetype i = 0; i < argumente.size(); i += 2) {
        const QString& a = argumente.at(i);
        QDate* grenze = a == QLatin1String("--von") ? &von : a == QLatin1String("--bis") ? &bis : nullptr;
        if (!grenze || i + 1 >= argumente.size() || grenze->isValid()) {
            k.melde(aufruf);
            return Fehler;
        }
        *grenze = LiesDatum(argumente.at(i + 1));
        if (!grenze->isValid()) {
            k.melde(QStringLiteral("»%1« ist kein Datum zwischen 01.01.1500 und 31.12.2200 (TT.MM.JJJJ).").arg(argumente.at(i + 1)));
            return Fehler;
        }
    }
    if (von.isValid() && bis.isValid() && von > bis) {
        k.melde(QStringLiteral("--von liegt nach --bis."));
        return Fehler;
    }
    if (const int r = BereiteLesenVor(k))
        return r;
    const QList<Stimmungstag> tage = AlleStimmungen(k.name, von, bis);
    QByteArray aus;
    aus.reserve(tage.size() * 14);
    for (const Stimmungstag& t : tage) {
        aus += DatumAlsText(t.tag).toLatin1();
        aus += ' ';
        aus += QByteArray::number(t.wert);
        aus += '\n';
    }
    k.schreibeAus(aus);
    return Erfolg;
}


// ---------------------------------------------------------------- export

// Die Tage eines Bereichs als Text (wie "Ausgabe in Datei"), Markdown oder PDF (wie gedruckt).
int Exportbefehl(Kontext& k, const QStringList& argumente)
{
    enum class Form { Ungesagt, Text, Markdown, Pdf } form = Form::Ungesagt;
    QDate von, bis;
    Druckoptionen optionen = GespeicherteDruckoptionen();
    bool ueberschreiben = false;
    QString datei;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        QString wert;
        auto mitWert = [&](const char* name) {
            const QString n = QString::fromLatin1(name);
            return (a == n || a.startsWith(n + QLatin1Char('='))) && OptionMitWert(k, argumente, i, n, wert);
        };
        auto istOption = [&](const char* name) {
            const QString n = QString::fromLatin1(name);
            return a == n || a.startsWith(n + QLatin1Char('='));
        };
        if (a == QLatin1String("--alle-tage")) {
            optionen.alleTage = true;
        } else if (a == QLatin1String("--ueberschreiben")) {
            ueberschreiben = true;
        } else if (istOption("--von") || istOption("--bis")) {
            const bool istVon = istOption("--von");
            if (!mitWert(istVon ? "--von" : "--bis"))
                return Fehler;
            QDate& d = istVon ? von : bis;
            d = LiesDatum(wert);
            if (!d.isValid()) {
                k.melde(QStringLiteral("»%1« ist kein Datum zwischen 01.01.1500 und 31.12.2200 (TT.MM.JJJJ).").arg(wert));
                return Fehler;
            }
        } else if (istOption("--format")) {
            if (!mitWert("--format"))
                return Fehler;
            if (wert == QLatin1String("text"))
                form = Form::Text;
            else if (wert == QLatin1String("pdf"))
                form = Form::Pdf;
            else if (wert == QLatin1String("markdown"))
                form = Form::Markdown;
            else {
                k.melde(QStringLiteral("Unbekanntes Format »%1« (text, pdf oder markdown).").arg(wert));
                return Fehler;
            }
        } else if (istOption("--filter")) {
            if (!mitWert("--filter"))
                return Fehler;
            optionen.filter = wert;
        } else if (a.startsWith(QLatin1String("--")) || !datei.isEmpty()) {
            k.melde(QStringLiteral("export: unbekannte Angabe »%1«.").arg(a));
            return Fehler;
        } else {
            datei = a;
        }
    }
    if (datei.isEmpty()) {
        k.melde(QStringLiteral("export braucht eine Zieldatei (oder - für die Standardausgabe)."));
        return Fehler;
    }
    if (form == Form::Ungesagt) {
        const QString endung = QFileInfo(datei).suffix().toLower();
        form = endung == QLatin1String("pdf") ? Form::Pdf : endung == QLatin1String("md") ? Form::Markdown : Form::Text;
    }
    const bool stdaus = datei == QLatin1String("-");
    if (stdaus && form == Form::Pdf) {
        k.melde(QStringLiteral("Eine PDF-Datei wird nicht auf die Standardausgabe geschrieben; geben Sie eine Datei an."));
        return Fehler;
    }
    const QString pfad = stdaus ? datei : QFileInfo(datei).absoluteFilePath();
    if (!stdaus && QFileInfo::exists(pfad) && !ueberschreiben) {
        k.melde(QStringLiteral("Die Datei »%1« gibt es schon; nichts wurde geschrieben (--ueberschreiben ersetzt sie).")
                    .arg(datei));
        return Fehler;
    }
    if (const int r = BereiteLesenVor(k))
        return r;
    if (GespeichertesKennwort().geschuetzt())
        k.melde(QStringLiteral("Die Ausgaben werden zur Weiterverarbeitung nicht verschlüsselt!"));
    if (!von.isValid() || !bis.isValid()) {
        const auto [erster, letzter] = ErsterUndLetzterTag();
        if (!von.isValid())
            von = erster;
        if (!bis.isValid())
            bis = letzter;
        if (!von.isValid() || !bis.isValid()) {
            k.melde(QStringLiteral("Das Karnelio »%1« hat keinen Eintrag; geben Sie --von und --bis an.").arg(k.name));
            return Fehler;
        }
    }
    const Tagesquelle quelle = QuelleDerSitzung(FrageAmTerminal(k));

    Laufergebnis lauf;
    QByteArray bytes;
    if (form == Form::Pdf) {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setCreator(QStringLiteral("Karnelio"));
        schreiber.setTitle(QStringLiteral("Karnelio vom %1 bis zum %2").arg(DatumAlsText(von), DatumAlsText(bis)));
        RichtePdfSeiteEin(schreiber);
        Seitenbauer seiten(schreiber);
        lauf = DruckeBereich(seiten, von, bis, optionen, quelle);
        if (!seiten.Beende() && lauf.fehler.isEmpty())
            lauf.fehler = seiten.fehler();
        if (lauf.fehler.isEmpty() && seiten.seiten() == 0)
            lauf.fehler = QStringLiteral("Im Bereich vom %1 bis zum %2 gibt es nichts zu drucken; keine Datei geschrieben.")
                              .arg(DatumAlsText(von), DatumAlsText(bis));
    } else {
        Ausgabeergebnis a = BaueAusgabe(form == Form::Markdown ? Ausgabeform::Markdown : Ausgabeform::Text, von, bis,
                                        optionen, quelle);
        lauf = a.lauf;
        bytes = std::move(a.bytes);
    }
    if (!lauf.fehler.isEmpty()) {
        k.melde(lauf.fehler);
        return Fehler;
    }
    if (stdaus) {
        k.schreibeAus(bytes);
    } else if (const Dateifehler f = SchreibeAtomar(pfad, bytes); !f.ok()) {
        k.melde(f.text);
        return Fehler;
    }
    if (!lauf.ungelesen.isEmpty()) {
        k.melde(UngeleseneTage(lauf.ungelesen));
        return Fehler;
    }
    return Erfolg;
}

// Import vieler Tage aus einer Textdatei (wie im Fenster "Karnelio importieren"), oder das
// Zurücknehmen eines Imports.
int Importbefehl(Kontext& k, const QStringList& argumente)
{
    QString datei, vor = QStringLiteral("@ "), nach = QStringLiteral(":"), ruecknahme;
    Importmodus modus = Importmodus::Anhaengen;
    Zeichensatzwahl zeichensatz = Zeichensatzwahl::Automatisch;
    bool probe = false, zuruecknehmen = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        QString wert;
        if (a == QLatin1String("--probe")) {
            probe = true;
        } else if (a == QLatin1String("--vor") || a.startsWith(QLatin1String("--vor="))) {
            if (!OptionMitWert(k, argumente, i, QStringLiteral("--vor"), vor))
                return Fehler;
        } else if (a == QLatin1String("--nach") || a.startsWith(QLatin1String("--nach="))) {
            if (!OptionMitWert(k, argumente, i, QStringLiteral("--nach"), nach))
                return Fehler;
        } else if (a == QLatin1String("--zuruecknehmen") || a.startsWith(QLatin1String("--zuruecknehmen="))) {
            if (!OptionMitWert(k, argumente, i, QStringLiteral("--zuruecknehmen"), ruecknahme))
                return Fehler;
            zuruecknehmen = true;
        } else if (a == QLatin1String("--modus") || a.startsWith(QLatin1String("--modus="))) {
            if (!OptionMitWert(k, argumente, i, QStringLiteral("--modus"), wert))
                return Fehler;
            static const QStringList modi = {QStringLiteral("ersetzen"), QStringLiteral("anhaengen"),
                                             QStringLiteral("voranstellen"), QStringLiteral("ignorieren")};
            if (!modi.contains(wert)) {
                k.melde(QStringLiteral("Unbekannter Modus »%1« (anhaengen, voranstellen, ersetzen oder ignorieren).").arg(wert));
                return Fehler;
            }
            modus = Importmodus(modi.indexOf(wert));
        } else if (a == QLatin1String("--zeichensatz") || a.startsWith(QLatin1String("--zeichensatz="))) {
            if (!OptionMitWert(k, argumente, i, QStringLiteral("--zeichensatz"), wert))
                return Fehler;
            static const QStringList saetze = {QStringLiteral("auto"), QStringLiteral("utf8"), QStringLiteral("cp1252")};
            if (!saetze.contains(wert)) {
                k.melde(QStringLiteral("Unbekannter Zeichensatz »%1« (auto, utf8 oder cp1252).").arg(wert));
                return Fehler;
            }
            zeichensatz = Zeichensatzwahl(saetze.indexOf(wert));
        } else if (a.startsWith(QLatin1String("--"))) {
            k.melde(QStringLiteral("Unbekannte Option »%1« für import.").arg(a));
            return Fehler;
        } else if (datei.isEmpty()) {
            datei = a;
        } else {
            k.melde(QStringLiteral("import braucht genau eine Datei."));
            return Fehler;
        }
    }
    Sitzung& s = sitzung();
    if (zuruecknehmen) {
        if (!datei.isEmpty() || probe) {
            k.melde(QStringLiteral("--zuruecknehmen steht allein (ohne Datei und ohne --probe)."));
            return Fehler;
        }
        PruefeNurLesen(QStringList());
        RaeumeUmschluesselresteAuf();
        const Ruecknahme r = NimmImportZurueck(s.tagebuch, QDir(ruecknahme).absolutePath());
        if (!r.fehler.isEmpty()) {
            k.melde(r.fehler);
            return Fehler;
        }
        k.schreibeAus((r.text() + QLatin1Char('\n')).toUtf8());
        return r.geblieben.isEmpty() ? Erfolg : Fehler;
    }
    if (datei.isEmpty()) {
        k.melde(QStringLiteral("import braucht eine Datei."));
        return Fehler;
    }
    const Importtext text = LeseImportdatei(datei, zeichensatz);
    if (!text.ok()) {
        k.melde(text.fehler + QStringLiteral(" Nichts wurde importiert."));
        return Fehler;
    }
    const Importzerlegung z = ZerlegeImport(text.text, vor, nach);
    if (z.eintraege.isEmpty()) {
        k.melde(QStringLiteral("Keine Texte gefunden! Nichts wurde importiert."));
        return Fehler;
    }
    if (!probe) {
        PruefeNurLesen(QStringList());
        if (s.tagebuch.nurLesen) {
            k.melde(QStringLiteral("Das Karnelio ist nur zum Lesen geöffnet; nichts wurde importiert."));
            return Fehler;
        }
        RaeumeUmschluesselresteAuf();
    }
    // Geschrieben wird, wie das Karnelio geschützt ist (wie bei "schreiben").
    QString kennwort;
    if (const int r = KarnelioKennwort(k, kennwort, QStringLiteral(" Nichts wurde importiert.")))
        return r;
    s.tagebuch.lesekennwort = kennwort.isEmpty() ? k.kennwort(false) : kennwort;
    s.tagebuch.schreibkennwort = kennwort;
    s.tagebuch.index.veralte();

    const Importplan plan = PlaneImport(s.tagebuch, z.eintraege, modus, FrageAmTerminal(k));
    if (const QString u = Uebergangeninfo(z); !u.isEmpty())
        k.melde(u);
    if (probe) {
        QByteArray aus;
        for (const Importtag& t : plan.tage) {
            aus += (DatumAlsText(t.datum) + QLatin1Char(' ') + AusgangAlsText(t.ausgang)).toUtf8();
            if (t.ausgang == Tagesausgang::Uebergangen)
                aus += (QStringLiteral(": ") + QString(t.grund).replace(QLatin1Char('\n'), QLatin1Char(' '))).toUtf8();
            aus += '\n';
        }
        aus += QStringLiteral("%1 neu, %2 ergänzt, %3 ersetzt, %4 unverändert, %5 übergangen (Probe, nichts geschrieben).\n")
                   .arg(plan.anzahl(Tagesausgang::Neu))
                   .arg(plan.anzahl(Tagesausgang::Ergaenzt))
                   .arg(plan.anzahl(Tagesausgang::Ersetzt))
                   .arg(plan.anzahl(Tagesausgang::Unveraendert))
                   .arg(plan.anzahl(Tagesausgang::Uebergangen))
                   .toUtf8();
        k.schreibeAus(aus);
        return plan.anzahl(Tagesausgang::Uebergangen) ? Fehler : Erfolg;
    }
    Importrueckrufe rueckrufe;
    rueckrufe.schreibfehler = [&k](const QString& meldung, int) {
        k.melde(meldung);
        return Antwort::Abbruch;
    };
    const Importbericht b = FuehreImportAus(s.tagebuch, plan, rueckrufe, Jetzt());
    k.schreibeAus((b.text() + QLatin1Char('\n')).toUtf8());
    return b.uebergangen || b.abgebrochen || !b.aufPlatte || !b.fehler.isEmpty() ? Fehler : Erfolg;
}

} // namespace

const QList<Befehl>& Befehlsliste()
{
    static const QList<Befehl> liste = {
        {QStringLiteral("lesen"), QStringLiteral("lesen TT.MM.JJJJ | --alle"),
         QStringLiteral("gibt den Text des Tages als UTF-8 aus (leerer Tag: nichts); --alle: jeden Tag mit Eintrag "
                        "hinter \"=== TT.MM.JJJJ\""), Lesen},
        {QStringLiteral("schreiben"), QStringLiteral("schreiben TT.MM.JJJJ"),
         QStringLiteral("speichert den Text von der Standardeingabe als Text des Tages (leer: Tag löschen)"), Schreiben},
        {QStringLiteral("kennwort"), QStringLiteral("kennwort"),
         QStringLiteral("setzt, ändert oder entfernt das Kennwort des Karnelios und schreibt dazu jeden Tag neu"),
         Kennwortbefehl},
        {QStringLiteral("tage"), QStringLiteral("tage [--anzahl]"),
         QStringLiteral("listet die Tage mit Eintrag aufsteigend als TT.MM.JJJJ (mit --anzahl nur ihre Zahl)"), Tage},
        {QStringLiteral("suchen"),
         QStringLiteral("suchen [--art streng|phonetisch|fuzzy] [--von TT.MM.JJJJ] [--bis TT.MM.JJJJ] [--alle] ZEILE..."),
         QStringLiteral("sucht in den Tagen (jede ZEILE eine Möglichkeit, alle Wörter einer Zeile müssen vorkommen) und "
                        "gibt den ersten Treffer in Datumsfolge aus, mit --alle jeden Tag mit Treffer, als \"TT.MM.JJJJ: \" "
                        "und die Umgebung"),
         Suchen, SuchFehler},
        {QStringLiteral("ersetzen"), QStringLiteral("ersetzen ALT NEU [--von TT.MM.JJJJ] [--bis TT.MM.JJJJ] [--ausfuehren]"),
         QStringLiteral("listet jede Stelle, an der ALT (mit Groß-/Kleinschreibung) durch NEU ersetzt würde; erst mit "
                        "--ausfuehren wird ersetzt, die alten Texte kommen vorher in Ersetzt-<Zeit>.txt im Programmordner"),
         Ersetzen},
        {QStringLiteral("lesezeichen"), QStringLiteral("lesezeichen [--neu TT.MM.JJJJ TEXT... | --loeschen TT.MM.JJJJ]"),
         QStringLiteral("listet die Lesezeichen als \"TT.MM.JJJJ Notiz\", ältestes zuerst; --neu legt das Lesezeichen "
                        "des Tages an oder ersetzt es, --loeschen entfernt es"),
         LesezeichenBefehl},
        {QStringLiteral("statistik"), QStringLiteral("statistik [--art gesamt|jahre|monate] [--von JJJJ] [--bis JJJJ] [--relativ]"),
         QStringLiteral("gibt die Tabelle der Statistik aus (Tage mit Eintrag, Zeichen, Anteil; Tabulator zwischen den "
                        "Zellen, Kopfzeile zuerst); ohne Angaben gesamt über alle Jahre, absolut"),
         Statistikbefehl},
        {QStringLiteral("stimmung"), QStringLiteral("stimmung TT.MM.JJJJ [WERT] | stimmung [--von TT.MM.JJJJ] [--bis TT.MM.JJJJ]"),
         QStringLiteral("gibt die Stimmung des Tages aus (ohne gespeicherten Wert 0) oder setzt sie (-10 bis 10); mit "
                        "--von/--bis je gespeichertem Tag eine Zeile \"TT.MM.JJJJ WERT\""),
         Stimmungsbefehl},
        {QStringLiteral("export"),
         QStringLiteral("export [--von TT.MM.JJJJ] [--bis TT.MM.JJJJ] [--format text|pdf|markdown] [--filter WORT] "
                        "[--alle-tage] [--ueberschreiben] DATEI"),
         QStringLiteral("gibt die Tage eines Bereichs (ohne Angabe: erster bis letzter Eintrag) in DATEI aus: text wie "
                        "\"Ausgabe in Datei\" des Druckdialogs, pdf wie gedruckt, markdown als UTF-8; das Format nach "
                        "der Endung (.pdf, .md, sonst text); - ist die Standardausgabe; eine vorhandene DATEI wird nur "
                        "mit --ueberschreiben ersetzt"),
         Exportbefehl},
        {QStringLiteral("import"),
         QStringLiteral("import DATEI [--vor TEXT] [--nach TEXT] [--modus anhaengen|voranstellen|ersetzen|ignorieren] "
                        "[--zeichensatz auto|utf8|cp1252] [--probe] | import --zuruecknehmen ORDNER"),
         QStringLiteral("importiert die Tage einer Textdatei (Kopfzeilen \"@ TT.MM.JJJJ:\"); die alten Tagesdateien kommen "
                        "vorher nach Importsicherung/ im Programmordner; --probe zeigt je Tag, was geschähe; "
                        "--zuruecknehmen nimmt einen Import zurück"),
         Importbefehl},
    };
    return liste;
}

bool GueltigerKarnelioName(const QString& name)
{
    // Wie im Dialog "Karnelio öffnen"; in Skripten zusätzlich ohne Punkt ("..x").
    return GueltigesKuerzel(name) && !name.contains(QLatin1Char('.'));
}

QDate LiesDatum(const QString& text)
{
    const QDate d = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    if (!d.isValid() || d.year() < 1500 || d.year() > 2200)
        return {};
    return d;
}

QString Hilfetext()
{
    QString t = QStringLiteral(
        "Aufruf: karnelio-cli [--karnelio NAME] BEFEHL ...\n"
        "\n"
        "Liest und schreibt Tage eines Karnelios, mit denselben Ordnern und Einstellungen wie\n"
        "das Fensterprogramm.\n"
        "\n"
        "Befehle:\n");
    for (const Befehl& b : Befehlsliste())
        t += QStringLiteral("  %1\n      %2\n").arg(b.aufruf, b.beschreibung);
    t += QStringLiteral(
        "\n"
        "Optionen:\n"
        "  --karnelio NAME  das Karnelio (drei Zeichen); sonst \"KarnelioName\" der Einstellungen, sonst Txt\n"
        "  --hilfe          diese Hilfe\n"
        "\n"
        "Das Kennwort eines geschützten Karnelios kommt aus der Umgebungsvariablen KARNELIO_KENNWORT\n"
        "(gesetzt, auch leer: keine Frage) oder wird am Terminal ohne Echo erfragt. Geschrieben wird,\n"
        "wie das Karnelio geschützt ist: nur \"kennwort\" setzt, ändert oder entfernt den Schutz. Das neue\n"
        "Kennwort (5 bis 15 Zeichen) kommt aus KARNELIO_KENNWORT_NEU (leer: Schutz aufheben) oder wird\n"
        "am Terminal zweimal erfragt.\n"
        "\n"
        "Rückgabewerte: 0 Erfolg, 1 falscher Aufruf oder Dateifehler, 2 falsches Kennwort.\n"
        "suchen (wie grep): 0 Treffer, 1 kein Treffer, 2 falsches Kennwort, 3 falscher Aufruf oder Dateifehler.\n");
    return t;
}

int Ausfuehren(const QStringList& argumente, Umgebung& umgebung)
{
    Kontext k(umgebung);
    // Ein falscher Aufruf endet mit dem Fehlercode des Befehls (suchen: 3, wie grep).
    int fehler = Fehler;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        if (a == QLatin1String("--karnelio")) {
            ++i;
        } else if (!a.startsWith(QLatin1Char('-'))) {
            for (const Befehl& b : Befehlsliste())
                if (b.name == a)
                    fehler = b.fehlercode;
            break;
        }
    }
    QString name;
    bool nameGegeben = false;
    QStringList rest;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        if (!rest.isEmpty()) {
            rest << a;
        } else if (a == QLatin1String("--hilfe") || a == QLatin1String("-h") || a == QLatin1String("--help")) {
            if (umgebung.ausgabe)
                umgebung.ausgabe->write(Hilfetext().toUtf8());
            return Erfolg;
        } else if (a == QLatin1String("--karnelio")) {
            if (i + 1 >= argumente.size()) {
                k.melde(QStringLiteral("--karnelio braucht einen Namen."));
                return fehler;
            }
            name = argumente.at(++i);
            nameGegeben = true;
        } else if (a.startsWith(QLatin1String("--karnelio="))) {
            name = a.mid(11);
            nameGegeben = true;
        } else if (a.startsWith(QLatin1Char('-'))) {
            k.melde(QStringLiteral("Unbekannte Option »%1«. Hilfe: karnelio-cli --hilfe").arg(a));
            return fehler;
        } else {
            rest << a;
        }
    }
    if (rest.isEmpty()) {
        k.melde(QStringLiteral("Kein Befehl angegeben. Hilfe: karnelio-cli --hilfe"));
        return fehler;
    }
    if (!nameGegeben)
        name = Einstellungen::KarnelioName.lies();
    if (!GueltigerKarnelioName(name)) {
        k.melde(QStringLiteral("»%1« ist kein gültiger Karnelio-Name: drei Zeichen, ohne Leerzeichen und ohne "
                               "\\ / : * ? \" < > | .")
                    .arg(name));
        return fehler;
    }
    k.name = Eigenschreibung(name);
    sitzung().tagebuch.name = k.name;

    const QString befehl = rest.takeFirst();
    for (const Befehl& b : Befehlsliste()) {
        if (b.name != befehl)
            continue;
        const int ergebnis = b.ausfuehren(k, rest);
        // Das Karnelio ist wieder geschlossen: Kennwörter und Schlüssel vergessen.
        Sitzung& s = sitzung();
        Vergiss(s.tagebuch.lesekennwort);
        Vergiss(s.tagebuch.schreibkennwort);
        Vergiss(s.ListeKW);
        VergissKennwortschluessel();
        return ergebnis;
    }
    k.melde(QStringLiteral("Unbekannter Befehl »%1«. Hilfe: karnelio-cli --hilfe").arg(befehl));
    return Fehler;
}

} // namespace Karnelio::Kommandozeile

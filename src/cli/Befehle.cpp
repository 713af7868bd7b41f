#include "cli/Befehle.h"

#include "calendar/Datum.h"
#include "calendar/Tagesindex.h"
#include "config/Einstellung.h"
#include "config/Kennwort.h"
#include "config/Oeffnen.h"
#include "config/Ordner.h"
#include "config/Sitzung.h"
#include "store/Geheimnis.h"
#include "store/Schreibsperre.h"
#include "store/Schutz.h"
#include "store/Tagesspeicher.h"
#include "store/Umschluesseln.h"
#include "tools/Lesezeichen.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace Karnelio::Kommandozeile {

namespace {

QString Zeilen(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Leerzeichen am Ende fallen weg, wie beim Speichern im Fenster.
QString OhneEndLeerzeichen(QString text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    text.truncate(n);
    return text;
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
    sitzung().UngeschuetztVerboten = gespeichert.unklar ? gespeichert.meldung : QString();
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
    s.Lesekennwort = kennwort.isEmpty() ? k.kennwort(false) : kennwort;
    s.Schreibkennwort = kennwort;
    if (k.kennwortErfragbar())
        s.KennwortFrage = [&k](const QString&) {
            const QString vorher = sitzung().Lesekennwort;
            sitzung().Lesekennwort = k.kennwort(true);
            sitzung().Schreibkennwort = sitzung().Lesekennwort;
            return sitzung().Lesekennwort != vorher;
        };
    return Erfolg;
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
    const GelesenerTag tag = LeseTag(Tagesdatei(datum, k.name));
    sitzung().KennwortFrage = nullptr;
    return GibTagAus(k, tag);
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
    text = OhneEndLeerzeichen(Zeilen(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));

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
    s.IndexStand = 0;   // Tage, die andere inzwischen gespeichert haben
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
    s.Lesekennwort = lesekennwort;
    s.Schreibkennwort = kennwort;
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
    s.Lesekennwort = alt;
    s.Schreibkennwort = alt;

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
    k.schreibeAus((OhneEndLeerzeichen(eins).isEmpty()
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
    int ergebnis = Erfolg;
    for (qint32 schluessel : tage) {
        const QDate datum(schluessel / 10000, schluessel / 100 % 100, schluessel % 100);
        const int r = GibTagAus(k, LeseTag(Tagesdatei(datum, k.name)),
                                "=== " + datum.toString(QStringLiteral("dd.MM.yyyy")).toUtf8() + '\n');
        // Ein Dateifehler wiegt schwerer als ein fremdes Kennwort.
        if (r == Fehler || (r == FalschesKennwort && ergebnis == Erfolg))
            ergebnis = r;
    }
    sitzung().KennwortFrage = nullptr;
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
    lies(sitzung().Lesekennwort);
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
        sitzung().KennwortFrage = nullptr;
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
    Sitzung& s = sitzung();
    s.IndexStand = 0;
    QString kennwort;
    if (const int r = KarnelioKennwort(k, kennwort, nichts))
        return r;
    // Wie bei den Tagen: ist unklar, ob das Karnelio geschützt ist, nichts ungeschützt.
    if (kennwort.isEmpty() && !s.UngeschuetztVerboten.isEmpty()) {
        k.melde(s.UngeschuetztVerboten + nichts);
        return Fehler;
    }
    s.Lesekennwort = kennwort.isEmpty() ? k.kennwort(false) : kennwort;
    s.Schreibkennwort = kennwort;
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
        {QStringLiteral("lesezeichen"), QStringLiteral("lesezeichen [--neu TT.MM.JJJJ TEXT... | --loeschen TT.MM.JJJJ]"),
         QStringLiteral("listet die Lesezeichen als \"TT.MM.JJJJ Notiz\", ältestes zuerst; --neu legt das Lesezeichen "
                        "des Tages an oder ersetzt es, --loeschen entfernt es"),
         LesezeichenBefehl},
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
        "Rückgabewerte: 0 Erfolg, 1 falscher Aufruf oder Dateifehler, 2 falsches Kennwort.\n");
    return t;
}

int Ausfuehren(const QStringList& argumente, Umgebung& umgebung)
{
    Kontext k(umgebung);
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
                return Fehler;
            }
            name = argumente.at(++i);
            nameGegeben = true;
        } else if (a.startsWith(QLatin1String("--karnelio="))) {
            name = a.mid(11);
            nameGegeben = true;
        } else if (a.startsWith(QLatin1Char('-'))) {
            k.melde(QStringLiteral("Unbekannte Option »%1«. Hilfe: karnelio-cli --hilfe").arg(a));
            return Fehler;
        } else {
            rest << a;
        }
    }
    if (rest.isEmpty()) {
        k.melde(QStringLiteral("Kein Befehl angegeben. Hilfe: karnelio-cli --hilfe"));
        return Fehler;
    }
    if (!nameGegeben)
        name = Einstellungen::KarnelioName.lies();
    if (!GueltigerKarnelioName(name)) {
        k.melde(QStringLiteral("»%1« ist kein gültiger Karnelio-Name: drei Zeichen, ohne Leerzeichen und ohne "
                               "\\ / : * ? \" < > | .")
                    .arg(name));
        return Fehler;
    }
    k.name = Eigenschreibung(name);
    sitzung().AktuellerName = k.name;

    const QString befehl = rest.takeFirst();
    for (const Befehl& b : Befehlsliste()) {
        if (b.name != befehl)
            continue;
        const int ergebnis = b.ausfuehren(k, rest);
        // Das Karnelio ist wieder geschlossen: Kennwörter und Schlüssel vergessen.
        Sitzung& s = sitzung();
        Vergiss(s.Lesekennwort);
        Vergiss(s.Schreibkennwort);
        Vergiss(s.ListeKW);
        VergissKennwortschluessel();
        return ergebnis;
    }
    k.melde(QStringLiteral("Unbekannter Befehl »%1«. Hilfe: karnelio-cli --hilfe").arg(befehl));
    return Fehler;
}

} // namespace Karnelio::Kommandozeile

#include "output/Import.h"

#include "basis/Datei.h"
#include "basis/Datum.h"
#include "basis/Ordner.h"
#include "store/Schreibsperre.h"
#include "store/Tagebuch.h"
#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"
#include "store/Umschluesseln.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Karnelio {

namespace {

const QString Listenname = QStringLiteral("Importliste.txt");
const QString Zuruecknahmename = QStringLiteral("Zurueckgenommen.txt");

QString Pruefsumme(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// "19970105.TXT" -> "05.01.1997".
QString DatumDerDatei(const QString& dateiname)
{
    return dateiname.mid(6, 2) + QLatin1Char('.') + dateiname.mid(4, 2) + QLatin1Char('.') + dateiname.left(4);
}

struct Listenzeile {
    bool neu = false;       // angelegt (keine alte Datei)
    QString dateiname;
    QString summe;          // "-": nicht geschrieben oder nicht geprüft
};

QByteArray Liste(const QList<Listenzeile>& zeilen)
{
    QByteArray aus;
    for (const Listenzeile& z : zeilen)
        aus += (z.neu ? "neu " : "alt ") + z.dateiname.toUtf8() + ' ' + z.summe.toLatin1() + '\n';
    return aus;
}

// Nur Namen wie "19970105.TXT": keine Ordner, keine Wege hinaus.
bool GueltigerTagesname(const QString& name)
{
    static const QRegularExpression muster(QStringLiteral("^[0-9]{8}\\.[^/\\\\]{1,32}$"));
    return muster.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

} // namespace

QString VerbindeImport(Importmodus modus, const QString& alt, const QString& neu)
{
    const auto verbinde = [](const QString& a, const QString& b) {
        if (a.isEmpty())
            return b;
        if (b.isEmpty())
            return a;
        return a + QStringLiteral("\r\n") + b;
    };
    switch (modus) {
    case Importmodus::Ersetzen:
        return neu;
    case Importmodus::Anhaengen:
        return verbinde(alt, neu);
    case Importmodus::Voranstellen:
        return verbinde(neu, alt);
    case Importmodus::Ignorieren:
        return alt.isEmpty() ? neu : alt;
    }
    return alt;
}

QString AusgangAlsText(Tagesausgang ausgang)
{
    switch (ausgang) {
    case Tagesausgang::Neu:
        return QStringLiteral("neu");
    case Tagesausgang::Ergaenzt:
        return QStringLiteral("ergänzt");
    case Tagesausgang::Ersetzt:
        return QStringLiteral("ersetzt");
    case Tagesausgang::Unveraendert:
        return QStringLiteral("unverändert");
    case Tagesausgang::Uebergangen:
        break;
    }
    return QStringLiteral("übergangen");
}

int Importplan::anzahl(Tagesausgang a) const
{
    return int(std::count_if(tage.cbegin(), tage.cend(), [a](const Importtag& t) { return t.ausgang == a; }));
}

Importplan PlaneImport(Tagebuch& tagebuch, const QList<Importeintrag>& eintraege, Importmodus modus,
                       const Importentsperren& entsperren)
{
    // Einträge eines Datums in der Reihenfolge der Datei zu einem Text.
    QMap<qint32, QString> texte;
    for (const Importeintrag& e : eintraege) {
        QString& t = texte[Tagesschluessel(e.datum)];
        t = VerbindeImport(Importmodus::Anhaengen, t, e.text);
    }
    Importplan plan;
    if (texte.isEmpty())
        return plan;

    // Welche Tage schon eine Datei haben: eine Auflistung je Jahresordner statt einer Suche je Tag.
    QSet<qint32> vorhanden;
    for (const Tagesdateieintrag& d : ListeTagesdateien(Datenordner(), tagebuch.name, texte.firstKey() / 10000,
                                                        texte.lastKey() / 10000, false))
        vorhanden.insert(d.schluessel);

    plan.tage.reserve(texte.size());
    for (auto it = texte.cbegin(); it != texte.cend(); ++it) {
        Importtag t;
        t.datum = DatumAusSchluessel(it.key());
        t.dateiname = Tagesdatei(t.datum, tagebuch.name);
        t.dateiDa = vorhanden.contains(it.key());
        if (t.dateiDa) {
            GelesenerTag g = LeseTag(tagebuch, t.dateiname);
            if (g.status == Lesestatus::Gesperrt && entsperren) {
                // Das Kennwort dieses Tages gilt nur für ihn: danach wieder das des Karnelios.
                const QString lese = tagebuch.lesekennwort, schreib = tagebuch.schreibkennwort;
                for (int versuch = 0; versuch < 3 && g.status == Lesestatus::Gesperrt && entsperren(t.dateiname); ++versuch) {
                    g = LeseTag(tagebuch, t.dateiname);
                    if (g.status == Lesestatus::Ok)
                        t.lesekennwort = tagebuch.lesekennwort;
                }
                tagebuch.lesekennwort = lese;
                tagebuch.schreibkennwort = schreib;
            }
            if (g.status != Lesestatus::Ok || g.beschaedigt) {
                t.ausgang = Tagesausgang::Uebergangen;
                t.grund = g.status == Lesestatus::Gesperrt
                              ? QStringLiteral("mit einem anderen Kennwort geschützt")
                              : g.meldung;
                plan.tage.append(std::move(t));
                continue;
            }
            t.alt = std::move(g.text);
        }
        t.neu = VerbindeImport(modus, t.alt, it.value());
        if (t.neu == t.alt)
            t.ausgang = Tagesausgang::Unveraendert;
        else if (t.alt.isEmpty())
            t.ausgang = Tagesausgang::Neu;
        else if (modus == Importmodus::Ersetzen)
            t.ausgang = Tagesausgang::Ersetzt;
        else
            t.ausgang = Tagesausgang::Ergaenzt;
        plan.tage.append(std::move(t));
    }
    return plan;
}

QString Importbericht::text() const
{
    QString t;
    if (!fehler.isEmpty())
        t += fehler + QLatin1Char('\n');
    t += QStringLiteral("%1 neu, %2 ergänzt, %3 ersetzt, %4 unverändert, %5 übergangen.")
             .arg(neu)
             .arg(ergaenzt)
             .arg(ersetzt)
             .arg(unveraendert)
             .arg(uebergangen);
    if (abgebrochen)
        t += QStringLiteral("\nDer Import wurde vor dem Ende angehalten; die übrigen Tage sind unverändert.");
    for (qsizetype i = 0; i < uebergangeneTage.size() && i < 20; ++i)
        t += QLatin1Char('\n') + uebergangeneTage.at(i);
    if (uebergangeneTage.size() > 20)
        t += QStringLiteral("\n... und %1 weitere").arg(uebergangeneTage.size() - 20);
    if (!ordner.isEmpty())
        t += QStringLiteral("\nDie alten Tage und die Liste der angelegten stehen in »%1«.").arg(QDir::toNativeSeparators(ordner));
    if (!aufPlatte)
        t += QStringLiteral("\nAchtung: das Geschriebene ließ sich nicht sicher auf die Platte bringen.");
    return t;
}

QString Importsicherungsordner()
{
    return PfadOhneGross(Programmordner(), QStringLiteral("Importsicherung"));
}

Importbericht FuehreImportAus(Tagebuch& tagebuch, const Importplan& plan, const Importrueckrufe& rueckrufe,
                              const QDateTime& jetzt)
{
    Importbericht b;
    QList<const Importtag*> schreiben;
    for (const Importtag& t : plan.tage) {
        switch (t.ausgang) {
        case Tagesausgang::Unveraendert:
            ++b.unveraendert;
            break;
        case Tagesausgang::Uebergangen:
            ++b.uebergangen;
            b.uebergangeneTage << DatumAlsText(t.datum) + QStringLiteral(": ") + t.grund;
            break;
        default:
            schreiben << &t;
        }
    }
    if (schreiben.isEmpty())
        return b;
    const auto nichtsGeaendert = [&](const QString& grund) {
        b.fehler = grund + QStringLiteral(" Kein Tag wurde geändert.");
        b.abgebrochen = true;
        b.uebergangen += int(schreiben.size());
        return b;
    };
    if (tagebuch.nurLesen)
        return nichtsGeaendert(QStringLiteral("Das Karnelio ist nur zum Lesen geöffnet."));
    const Schreibsperre sperre(Schreibsperre::Art::Speichern);
    if (!sperre.gehalten())
        return nichtsGeaendert(sperre.meldung());

    // 1. Der Sicherungsordner, neu und nur für diesen Import.
    const QString wurzel = Importsicherungsordner();
    QDir().mkpath(wurzel);
    const QString basis = wurzel + QLatin1Char('/') + tagebuch.name + QLatin1Char('-')
                          + jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString ordner = basis;
    int err = 0;
    for (int i = 2;; ++i) {
        errno = 0;
        if (::mkdir(QFile::encodeName(ordner).constData(), 0700) == 0)
            break;
        err = errno;
        if (err != EEXIST || i > 99)
            return nichtsGeaendert(QStringLiteral("Der Sicherungsordner »%1« lässt sich nicht anlegen (%2).")
                                       .arg(ordner, Fehlergrund(err)));
        ordner = basis + QStringLiteral("-%1").arg(i);
    }
    const auto verwirf = [&](const QString& grund) {
        QDir(ordner).removeRecursively();
        return nichtsGeaendert(grund + QStringLiteral(" Die Sicherung ist unvollständig."));
    };

    // 2. Jede alte Datei Byte für Byte in die Sicherung, die Liste dazu, alles auf die Platte.
    QList<Listenzeile> liste;
    QList<const Importtag*> bleibt;
    QSet<QString> sicherungsordner{wurzel, ordner};
    for (const Importtag* t : schreiben) {
        if (!t->dateiDa) {
            liste.append({true, t->dateiname, QStringLiteral("-")});
            bleibt << t;
            continue;
        }
        const Dateiinhalt alt = LeseDatei(Tagespfad(t->dateiname));
        if (!alt.ok()) {
            ++b.uebergangen;
            b.uebergangeneTage << DatumAlsText(t->datum) + QStringLiteral(": ") + alt.fehler.text;
            continue;
        }
        const QString jahr = ordner + QLatin1Char('/') + t->dateiname.left(4);
        if (!sicherungsordner.contains(jahr)) {
            if (!QDir().mkpath(jahr))
                return verwirf(QStringLiteral("Der Ordner »%1« lässt sich nicht anlegen.").arg(jahr));
            sicherungsordner.insert(jahr);
        }
        if (const Dateifehler f = LegeDateiAn(jahr + QLatin1Char('/') + t->dateiname, alt.daten, 0600); !f.ok())
            return verwirf(f.text);
        liste.append({false, t->dateiname, QStringLiteral("-")});
        bleibt << t;
    }
    const QString listenpfad = ordner + QLatin1Char('/') + Listenname;
    if (const Dateifehler f = LegeDateiAn(listenpfad, Liste(liste), 0600); !f.ok())
        return verwirf(f.text);
    // Gibt es alte Dateien, stehen ihre Kopien auf der Platte, bevor der erste Tag sich ändert.
    // Ohne sie (nur neue Tage) genügt das eine syncfs am Ende.
    if (sicherungsordner.size() > 2 && !SchreibeAufPlatte(sicherungsordner.values()))
        return verwirf(QStringLiteral("Die Sicherung ließ sich nicht auf die Platte bringen."));
    b.ordner = ordner;

    // 3. Die Tage, jeder für sich atomar ersetzt.
    QSet<QString> jahresordner;
    const int alle = int(bleibt.size());
    for (int i = 0; i < alle; ++i) {
        const Importtag& t = *bleibt.at(i);
        const QString lese = tagebuch.lesekennwort;
        if (!t.lesekennwort.isEmpty())
            tagebuch.lesekennwort = t.lesekennwort;   // damit der Tag nicht als fremd beiseitegelegt wird
        // Ein Tag ohne Datei (die Auflistung beim Planen kennt jede Schreibweise) kommt unter
        // seinen gewohnten Namen: so wird der Jahresordner nicht für jeden neuen Tag durchsucht.
        const QString neuerPfad = t.dateiDa ? QString() : PfadOhneGross(Datenordner(), t.dateiname.left(4)) + QLatin1Char('/') + t.dateiname;
        Schreibergebnis e;
        QByteArray geschrieben;
        Antwort wahl = Antwort::Abbruch;   // ohne Rückruf: anhalten
        if (!t.dateiDa && QFileInfo::exists(neuerPfad)) {
            // Seit dem Planen hat jemand anderes den Tag angelegt: er hat keine Sicherung, also bleibt er.
            tagebuch.lesekennwort = lese;
            ++b.uebergangen;
            b.uebergangeneTage << DatumAlsText(t.datum) + QStringLiteral(": inzwischen anderweitig gespeichert, nicht überschrieben");
            continue;
        }
        for (;;) {
            e = SchreibeTag(tagebuch, t.dateiname, t.neu, false, neuerPfad, &geschrieben);
            if (e.ok || !rueckrufe.schreibfehler)
                break;
            wahl = rueckrufe.schreibfehler(e.meldung, e.fehler);
            if (wahl != Antwort::Wiederholen)
                break;
        }
        tagebuch.lesekennwort = lese;
        if (e.ok) {
            const QString pfad = neuerPfad.isEmpty() ? Tagespfad(t.dateiname) : neuerPfad;
            jahresordner.insert(QFileInfo(pfad).path());
            liste[i].summe = Pruefsumme(geschrieben);
            switch (t.ausgang) {
            case Tagesausgang::Neu:
                ++b.neu;
                break;
            case Tagesausgang::Ergaenzt:
                ++b.ergaenzt;
                break;
            default:
                ++b.ersetzt;
            }
        } else {
            ++b.uebergangen;
            b.uebergangeneTage << DatumAlsText(t.datum) + QStringLiteral(": ") + e.meldung.section(QLatin1Char('\n'), 1);
            if (wahl != Antwort::Ignorieren) {
                b.abgebrochen = true;
                break;
            }
        }
        if (rueckrufe.weiter && !rueckrufe.weiter(i + 1, alle) && i + 1 < alle) {
            b.abgebrochen = true;
            break;
        }
    }
    tagebuch.index.veralte();

    // 4. Die Liste mit den Prüfsummen des Geschriebenen, dann alles auf die Platte.
    if (const Dateifehler f = SchreibeAtomar(listenpfad, Liste(liste), -1, false); !f.ok()) {
        b.fehler = f.text + QStringLiteral(" Ohne Prüfsummen nimmt das Zurücknehmen diesen Import nur teilweise zurück.");
    }
    jahresordner.insert(ordner);
    b.aufPlatte = SchreibeAufPlatte(jahresordner.values());
    return b;
}

QString LetzteImportsicherung(const QString& name)
{
    const QDir wurzel(Importsicherungsordner());
    QStringList kandidaten;
    for (const QString& o : wurzel.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!GleicherDateiname(o.left(name.size() + 1), name + QLatin1Char('-')))
            continue;
        const QString pfad = wurzel.filePath(o);
        if (QFileInfo::exists(pfad + QLatin1Char('/') + Listenname)
            && !QFileInfo::exists(pfad + QLatin1Char('/') + Zuruecknahmename))
            kandidaten << pfad;
    }
    // Die Namen tragen die Zeit (JJJJMMTT-hhmmss): der größte ist der jüngste.
    std::sort(kandidaten.begin(), kandidaten.end());
    return kandidaten.isEmpty() ? QString() : kandidaten.constLast();
}

QString Ruecknahme::text() const
{
    if (!fehler.isEmpty())
        return fehler;
    QString t = QStringLiteral("%1 alte Tage wiederhergestellt, %2 angelegte Tage entfernt.").arg(wiederhergestellt).arg(entfernt);
    if (!geblieben.isEmpty()) {
        t += QStringLiteral("\nUnverändert geblieben:");
        for (const QString& g : geblieben)
            t += QLatin1Char('\n') + g;
    }
    return t;
}

Ruecknahme NimmImportZurueck(Tagebuch& tagebuch, const QString& ordner)
{
    Ruecknahme r;
    if (tagebuch.nurLesen) {
        r.fehler = QStringLiteral("Das Karnelio ist nur zum Lesen geöffnet; nichts wurde zurückgenommen.");
        return r;
    }
    if (QFileInfo::exists(ordner + QLatin1Char('/') + Zuruecknahmename)) {
        r.fehler = QStringLiteral("Der Import in »%1« ist schon zurückgenommen.").arg(QDir::toNativeSeparators(ordner));
        return r;
    }
    const Dateiinhalt gelesen = LeseDatei(ordner + QLatin1Char('/') + Listenname);
    if (!gelesen.ok()) {
        r.fehler = gelesen.fehler.text + QStringLiteral(" Nichts wurde zurückgenommen.");
        return r;
    }
    QList<Listenzeile> liste;
    for (const QByteArray& zeile : gelesen.daten.split('\n')) {
        if (zeile.isEmpty())
            continue;
        const QList<QByteArray> teile = zeile.split(' ');
        const QString name = QString::fromUtf8(teile.value(1));
        if (teile.size() != 3 || (teile[0] != "neu" && teile[0] != "alt") || !GueltigerTagesname(name)) {
            r.fehler = QStringLiteral("Die Liste in »%1« ist beschädigt; nichts wurde zurückgenommen.")
                           .arg(QDir::toNativeSeparators(ordner));
            return r;
        }
        liste.append({teile[0] == "neu", name, QString::fromLatin1(teile[2])});
    }
    const Schreibsperre sperre(Schreibsperre::Art::Speichern);
    if (!sperre.gehalten()) {
        r.fehler = sperre.meldung() + QStringLiteral(" Nichts wurde zurückgenommen.");
        return r;
    }

    QSet<QString> jahresordner;
    for (const Listenzeile& z : liste) {
        const QString pfad = Tagespfad(z.dateiname);
        const QString datum = DatumDerDatei(z.dateiname);
        const Dateiinhalt jetzt = LeseDatei(pfad);
        QByteArray alt;
        if (!z.neu) {
            const Dateiinhalt a = LeseDatei(ordner + QLatin1Char('/') + z.dateiname.left(4) + QLatin1Char('/') + z.dateiname);
            if (!a.ok()) {
                r.geblieben << datum + QStringLiteral(": ") + a.fehler.text;
                continue;
            }
            alt = a.daten;
        }
        const bool unberuehrt = z.neu ? jetzt.fehlt() : (jetzt.ok() && jetzt.daten == alt);
        if (unberuehrt)
            continue;   // nie geschrieben oder schon wieder wie vorher
        if (!jetzt.ok() || z.summe == QLatin1String("-") || Pruefsumme(jetzt.daten) != z.summe) {
            r.geblieben << datum + QStringLiteral(": seit dem Import geändert");
            continue;
        }
        jahresordner.insert(QFileInfo(pfad).path());
        if (z.neu) {
            errno = 0;
            if (::unlink(QFile::encodeName(pfad).constData()) != 0) {
                r.geblieben << datum + QStringLiteral(": ") + Fehlergrund(errno);
                continue;
            }
            ++r.entfernt;
        } else {
            if (const Dateifehler f = SchreibeAtomar(pfad, alt, -1, false); !f.ok()) {
                r.geblieben << datum + QStringLiteral(": ") + f.text;
                continue;
            }
            ++r.wiederhergestellt;
        }
    }
    tagebuch.index.veralte();
    SchreibeAufPlatte(jahresordner.values());
    // Vermerkt, damit "Letzten Import zurücknehmen" danach den vorigen Import meint.
    LegeDateiAn(ordner + QLatin1Char('/') + Zuruecknahmename,
                QStringLiteral("%1 wiederhergestellt, %2 entfernt, %3 geblieben\n")
                    .arg(r.wiederhergestellt)
                    .arg(r.entfernt)
                    .arg(r.geblieben.size())
                    .toUtf8(),
                0600, true);
    return r;
}

} // namespace Karnelio

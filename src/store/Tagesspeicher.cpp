#include "store/Tagesspeicher.h"

#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "basis/Ordner.h"
#include "basis/Uhr.h"
#include "store/Geheimnis.h"
#include "store/Schreibsperre.h"
#include "store/Schutz.h"
#include "store/Tagebuch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Karnelio {

namespace {

// "19970105.TXT" -> "05.01.1997" (für Meldungen).
QString DatumAusDateiname(const QString& dateiname)
{
    const QString d = QFileInfo(dateiname).fileName();
    if (d.size() < 8)
        return d;
    return d.mid(6, 2) + QLatin1Char('.') + d.mid(4, 2) + QLatin1Char('.') + d.left(4);
}

GelesenerTag Fehlerhaft(Lesestatus status, const QString& meldung, bool geschuetzt = false)
{
    GelesenerTag t;
    t.status = status;
    t.meldung = meldung;
    t.geschuetzt = geschuetzt;
    return t;
}

QString Unveraendert()
{
    return QStringLiteral(" Der Tag wird nicht gezeigt, die Datei bleibt unverändert.");
}

// Eine Tagesdatei mit UTF-8-Kennung, hinter der kein gültiges UTF-8 steht.
QString KeinUtf8(const QString& pfad)
{
    return QStringLiteral("Die Tagesdatei »%1« ist beschädigt: sie ist als UTF-8 gekennzeichnet, enthält aber "
                          "ungültige Bytes (gezeigt als »\uFFFD«). Die Datei bleibt unverändert, solange Sie "
                          "den Tag nicht ändern; beim Speichern einer Änderung gehen diese Bytes verloren.")
        .arg(pfad);
}

Schreibergebnis Misslungen(const QString& dateiname, int err, const QString& grund)
{
    Schreibergebnis e;
    e.ok = false;
    e.fehler = FehlernummerAusErrno(err);
    e.meldung = QStringLiteral("Der Tag %1 wurde nicht gespeichert.\n%2")
                    .arg(DatumAusDateiname(dateiname), grund);
    return e;
}

Schreibergebnis Misslungen(const QString& dateiname, const Dateifehler& f)
{
    return Misslungen(dateiname, f.err, f.text);
}

// Muss eine vorhandene Tagesdatei vor dem Überschreiben oder Löschen aufbewahrt werden? Ja,
// wenn sie nicht lesbar ist, als geschützter Tag zu kurz ist oder zu keinem der bekannten
// Kennwörter passt: sie wurde dann nie gezeigt, und ihr Inhalt darf nicht verloren gehen.
bool MussAufbewahrtWerden(const Tagebuch& tagebuch, const QString& pfad, const QString& dateiname)
{
    const Dateiinhalt anfang = LeseAnfang(pfad, Kopflaenge + Feldlaenge);
    if (!anfang.ok())
        return true;
    const Tagesinhalt t = ZerlegeTag(anfang.daten);
    if (!t.geschuetzt)
        return false;
    if (t.beschaedigt)
        return true;
    const QString name = KarnelioAusDateiname(dateiname);
    return !KennwortPasst(t.feld, tagebuch.lesekennwort, name, dateiname)
           && !KennwortPasst(t.feld, tagebuch.schreibkennwort, name, dateiname);
}

// Benennt eine Datei so um, dass der Tagesindex sie nicht mehr als Tag findet.
bool BewahreAuf(const QString& pfad, int& err)
{
    const QString basis = pfad + QStringLiteral(".beschaedigt-")
                          + Jetzt().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString ziel = basis;
    for (int i = 2; QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink(); ++i)
        ziel = basis + QLatin1Char('-') + QString::number(i);
    errno = 0;
    if (::rename(QFile::encodeName(pfad).constData(), QFile::encodeName(ziel).constData()) != 0) {
        err = errno;
        return false;
    }
    return true;
}

} // namespace

QString Tagesname(const QDate& datum)
{
    return datum.toString(QStringLiteral("yyyyMMdd"));
}

QString Tagesendung(const QString& name)
{
    // Dieselbe Form, nach der Dateinamen verglichen werden: so findet jede Suche die Tage.
    return Vergleichsform(name);
}

QString Tagesdatei(const QDate& datum, const QString& name)
{
    return Tagesname(datum) + QLatin1Char('.') + Tagesendung(name);
}

QString Tagespfad(const QString& dateiname)
{
    return PfadOhneGross(PfadOhneGross(Datenordner(), dateiname.left(4)), dateiname);
}

GelesenerTag LeseTag(const Tagebuch& tagebuch, const QString& dateiname)
{
    const QString jahr = dateiname.left(4);
    QString pfad = Datenordner() + QLatin1Char('/') + jahr + QLatin1Char('/') + dateiname;
    Dateiinhalt gelesen = LeseDatei(pfad);
    if (gelesen.fehlt()) {
        // Nicht unter dem gewohnten Namen: Jahresordner und Datei ohne Rücksicht auf
        // Groß-/Kleinschreibung suchen (von Windows herüberkopiert).
        const QString jahrordner = PfadOhneGross(Datenordner(), jahr);
        const QFileInfo ji(jahrordner);
        if (!ji.exists())
            return {};
        if (!ji.isDir())
            return Fehlerhaft(Lesestatus::Fehler,
                              QStringLiteral("»%1« ist eine Datei und kein Jahresordner; der Tag %2 kann nicht gelesen werden.")
                                  .arg(QDir::toNativeSeparators(jahrordner), DatumAusDateiname(dateiname)));
        const QString echt = PfadOhneGross(jahrordner, dateiname);
        if (echt == pfad || !(QFileInfo::exists(echt) || QFileInfo(echt).isSymLink()))
            return {};
        pfad = echt;
        gelesen = LeseDatei(pfad);
    }
    // Ein Ordner, ein Verweis, eine Leitung oder ein Gerät statt der Tagesdatei, eine zu große
    // oder unlesbare Datei: melden, nie hängen bleiben.
    if (!gelesen.ok())
        return Fehlerhaft(Lesestatus::Fehler, gelesen.fehler.text + Unveraendert());

    const Tagesinhalt inhalt = ZerlegeTag(std::move(gelesen.daten));
    GelesenerTag tag;
    if (!inhalt.geschuetzt) {
        tag.text = AusAnsiVerlustfrei(inhalt.rumpf, &tag.beschaedigt);
        if (tag.beschaedigt)
            tag.meldung = KeinUtf8(pfad);
        return tag;
    }
    if (inhalt.beschaedigt)
        return Fehlerhaft(Lesestatus::Fehler,
                          QStringLiteral("Die Tagesdatei »%1« ist beschädigt: sie beginnt wie ein geschützter Tag, ist aber zu kurz.")
                                  .arg(pfad)
                              + Unveraendert(),
                          true);

    QByteArray k = Kennwortschluessel(tagebuch.lesekennwort, KarnelioAusDateiname(dateiname));
    const VergissAmEnde vergissK(k);
    if (FeldPasst(inhalt.feld, k, dateiname)) {
        tag.text = AusAnsiVerlustfrei(EntschluesseleTag(dateiname, inhalt, k), &tag.beschaedigt);
        tag.geschuetzt = true;
        if (tag.beschaedigt)
            tag.meldung = KeinUtf8(pfad);
        return tag;
    }
    return Fehlerhaft(Lesestatus::Gesperrt,
                      QStringLiteral("Der Tag %1 ist mit einem anderen Kennwort geschützt. Er wird nicht gezeigt "
                                     "und kann erst nach Eingabe seines Kennworts bearbeitet werden.")
                          .arg(DatumAusDateiname(dateiname)),
                      true);
}

Schreibergebnis SchreibeTag(Tagebuch& tagebuch, const QString& dateiname, const QString& text, bool aufPlatte,
                            const QString& neuerPfad, QByteArray* geschrieben)
{
    if (tagebuch.nurLesen)
        return {};
    tagebuch.index.veralte();

    // Beides wird gemeldet wie ein verweigerter Zugriff (Fehlernummer 70).
    if (!text.isEmpty() && tagebuch.schreibkennwort.isEmpty() && !tagebuch.ungeschuetztVerboten.isEmpty())
        return Misslungen(dateiname, EACCES, tagebuch.ungeschuetztVerboten);
    // Nie während eines Umschlüsselns: der Tag behielte das alte Kennwort (oder ginge mit
    // einem ausgetauschten Jahresordner verloren).
    const Schreibsperre sperre(Schreibsperre::Art::Speichern);
    if (!sperre.gehalten())
        return Misslungen(dateiname, EACCES, sperre.meldung());

    const QString jahrordner = PfadOhneGross(Datenordner(), dateiname.left(4));
    const QFileInfo ji(jahrordner);
    if (ji.exists() && !ji.isDir())
        return Misslungen(dateiname, ENOTDIR,
                          QStringLiteral("»%1« ist eine Datei und kein Jahresordner.").arg(jahrordner));
    if (!ji.exists()) {
        errno = 0;
        if (!QDir().mkpath(jahrordner)) {
            const int err = errno ? errno : EIO;
            return Misslungen(dateiname, err,
                              QStringLiteral("Der Jahresordner »%1« lässt sich nicht anlegen (%2).")
                                  .arg(jahrordner, Fehlergrund(err)));
        }
    }

    const QString pfad = neuerPfad.isEmpty() ? PfadOhneGross(jahrordner, dateiname) : neuerPfad;
    // Nur eine gewöhnliche, beschreibbare Datei wird ersetzt oder gelöscht: nie durch einen
    // Verweis, nie über einen Ordner, eine Leitung oder ein Gerät, nie eine schreibgeschützte
    // Datei (auch nicht mit leerem Text).
    if (const Dateifehler f = PruefeErsetzbar(pfad); !f.ok())
        return Misslungen(dateiname, f);
    bool gibtEs = QFileInfo::exists(pfad);
    if (gibtEs && MussAufbewahrtWerden(tagebuch, pfad, dateiname)) {
        int err = 0;
        if (!BewahreAuf(pfad, err))
            return Misslungen(dateiname, err,
                              QStringLiteral("Die bisherige Datei »%1« ließ sich nicht beiseitelegen (%2).")
                                  .arg(pfad, Fehlergrund(err)));
        gibtEs = false;
    }

    if (text.isEmpty()) {
        errno = 0;
        if (gibtEs && ::unlink(QFile::encodeName(pfad).constData()) != 0 && errno != ENOENT) {
            const int err = errno;
            return Misslungen(dateiname, err,
                              QStringLiteral("Die Datei »%1« lässt sich nicht löschen (%2).").arg(pfad, Fehlergrund(err)));
        }
        return {};
    }

    QByteArray bytes = ZuAnsiVerlustfrei(text);
    if (!tagebuch.schreibkennwort.isEmpty()) {
        QByteArray k = Kennwortschluessel(tagebuch.schreibkennwort, KarnelioAusDateiname(dateiname));
        const VergissAmEnde vergissK(k);
        bytes = SchuetzeTag(dateiname, bytes, k);
    } else {
        bytes = UngeschuetzteDatei(bytes);   // nie ein Klartext, der wie ein geschützter Tag beginnt
    }
    if (const Dateifehler f = SchreibeAtomar(pfad, bytes, -1, aufPlatte); !f.ok())
        return Misslungen(dateiname, f);
    if (geschrieben)
        *geschrieben = std::move(bytes);
    return {};
}

QString Eigenschreibung(const QString& name)
{
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString LeseBeschreibung(const QString& name)
{
    if (name.isEmpty())
        return {};
    QString beschreibung;
    const QString pfad = PfadOhneGross(Datenordner(), QStringLiteral("Info.") + name);
    if (const Dateiinhalt gelesen = LeseDatei(pfad); gelesen.ok()) {
        beschreibung = AusAnsiVerlustfrei(gelesen.daten);
        const qsizetype ende = beschreibung.indexOf(QLatin1Char('\n'));
        if (ende >= 0)
            beschreibung.truncate(ende);
        if (beschreibung.endsWith(QLatin1Char('\r')))
            beschreibung.chop(1);
    }
    return beschreibung;
}

Schreibergebnis SchreibeBeschreibung(const QString& name, const QString& beschreibung)
{
    const QString pfad = PfadOhneGross(Datenordner(), QStringLiteral("Info.") + name);
    QDir().mkpath(Datenordner());
    Schreibergebnis e;
    if (const Dateifehler f = SchreibeAtomar(pfad, ZuAnsiVerlustfrei(beschreibung + QStringLiteral("\r\n")));
        !f.ok()) {
        e.ok = false;
        e.fehler = f.nummer();
        e.meldung = QStringLiteral("Die Beschreibung wurde nicht gespeichert.\n") + f.text;
    }
    return e;
}

} // namespace Karnelio

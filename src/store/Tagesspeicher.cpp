#include "store/Tagesspeicher.h"

#include "config/Dialoge.h"
#include "config/Fehler.h"
#include "config/Ordner.h"
#include "config/Sitzung.h"
#include "config/Uhr.h"
#include "store/Ansi.h"
#include "store/Datei.h"
#include "store/Geheimnis.h"
#include "store/Schreibsperre.h"
#include "store/Schutz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Karnelio {

namespace {

std::function<void(const QString&)>& titelanzeige()
{
    static std::function<void(const QString&)> anzeige;
    return anzeige;
}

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
bool MussAufbewahrtWerden(const QString& pfad, const QString& dateiname)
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
    const Sitzung& s = sitzung();
    return !KennwortPasst(t.feld, s.Lesekennwort, name, dateiname)
           && !KennwortPasst(t.feld, s.Schreibkennwort, name, dateiname);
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

GelesenerTag LeseTag(const QString& dateiname)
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

    const QString name = KarnelioAusDateiname(dateiname);
    for (int versuch = 0;; ++versuch) {
        QByteArray k = Kennwortschluessel(sitzung().Lesekennwort, name);
        const VergissAmEnde vergissK(k);
        if (FeldPasst(inhalt.feld, k, dateiname)) {
            tag.text = AusAnsiVerlustfrei(EntschluesseleTag(dateiname, inhalt, k), &tag.beschaedigt);
            tag.geschuetzt = true;
            if (tag.beschaedigt)
                tag.meldung = KeinUtf8(pfad);
            return tag;
        }
        const auto frage = sitzung().KennwortFrage;
        if (!frage || versuch >= 3 || !frage(dateiname))
            break;
    }
    return Fehlerhaft(Lesestatus::Gesperrt,
                      QStringLiteral("Der Tag %1 ist mit einem anderen Kennwort geschützt. Er wird nicht gezeigt "
                                     "und kann erst nach Eingabe seines Kennworts bearbeitet werden.")
                          .arg(DatumAusDateiname(dateiname)),
                      true);
}

Schreibergebnis SchreibeTag(const QString& dateiname, const QString& text)
{
    Sitzung& s = sitzung();
    if (s.NurLesen)
        return {};
    s.IndexStand = 0;

    // Beides wird gemeldet wie ein verweigerter Zugriff (Fehlernummer 70).
    if (!text.isEmpty() && s.Schreibkennwort.isEmpty() && !s.UngeschuetztVerboten.isEmpty())
        return Misslungen(dateiname, EACCES, s.UngeschuetztVerboten);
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

    const QString pfad = PfadOhneGross(jahrordner, dateiname);
    // Nur eine gewöhnliche, beschreibbare Datei wird ersetzt oder gelöscht: nie durch einen
    // Verweis, nie über einen Ordner, eine Leitung oder ein Gerät, nie eine schreibgeschützte
    // Datei (auch nicht mit leerem Text).
    if (const Dateifehler f = PruefeErsetzbar(pfad); !f.ok())
        return Misslungen(dateiname, f);
    bool gibtEs = QFileInfo::exists(pfad);
    if (gibtEs && MussAufbewahrtWerden(pfad, dateiname)) {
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
    if (!s.Schreibkennwort.isEmpty()) {
        QByteArray k = Kennwortschluessel(s.Schreibkennwort, KarnelioAusDateiname(dateiname));
        const VergissAmEnde vergissK(k);
        bytes = SchuetzeTag(dateiname, bytes, k);
    } else {
        bytes = UngeschuetzteDatei(bytes);   // nie ein Klartext, der wie ein geschützter Tag beginnt
    }
    if (const Dateifehler f = SchreibeAtomar(pfad, bytes); !f.ok())
        return Misslungen(dateiname, f);
    return {};
}

QString Eigenschreibung(const QString& name)
{
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString Fenstertitel(const QString& beschreibung, const QString& name)
{
    QString titel = beschreibung.isEmpty() ? QStringLiteral("Karnelio, ") + name : beschreibung;
    if (sitzung().NurLesen)
        titel += QStringLiteral(" - nur Leserechte");
    return titel;
}

void SetzeTitelanzeige(std::function<void(const QString&)> anzeige)
{
    titelanzeige() = std::move(anzeige);
}

QString LeseBeschreibung(QString& name, int modus)
{
    Sitzung& s = sitzung();
    if (s.AktuellerName.isEmpty())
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
    name = Eigenschreibung(name);
    s.AktuellerName = Eigenschreibung(s.AktuellerName);
    if (modus == 1 && titelanzeige())
        titelanzeige()(Fenstertitel(beschreibung, name));
    return beschreibung;
}

Schreibergebnis Beschreiben()
{
    Sitzung& s = sitzung();
    if (s.AktuellerName.isEmpty())
        return {};
    QString name = s.AktuellerName;
    QString vorschlag = LeseBeschreibung(name, 0);
    if (vorschlag.isEmpty())
        vorschlag = name;
    const std::optional<QString> antwort = dialoge().eingabe(
        QStringLiteral("Geben Sie bitte eine Beschreibung zum Karnelio »") + name + QStringLiteral("« ein."),
        QStringLiteral("Beschreibung"), vorschlag);
    const QString ergebnis = (antwort && !antwort->isEmpty()) ? *antwort : vorschlag;
    Schreibergebnis e;
    if (!ergebnis.isEmpty() && !s.NurLesen) {
        const QString pfad = PfadOhneGross(Datenordner(), QStringLiteral("Info.") + name);
        QDir().mkpath(Datenordner());
        if (const Dateifehler f = SchreibeAtomar(pfad, ZuAnsiVerlustfrei(ergebnis + QStringLiteral("\r\n")));
            !f.ok()) {
            e.ok = false;
            e.fehler = f.nummer();
            e.meldung = QStringLiteral("Die Beschreibung wurde nicht gespeichert.\n") + f.text;
        }
    }
    LeseBeschreibung(name, 1);
    return e;
}

Umstellung JahresordnerUpdate()
{
    // Tagesdateien alter Installationen: acht Ziffern yyyymmdd, ein Punkt, irgendeine Endung.
    // Nur Namen, die auch wirklich verschoben werden, lösen die Rückfrage aus; sonst käme sie
    // bei jedem Start wieder.
    static const QRegularExpression muster(QStringLiteral("^(\\d{8})\\."));
    const QDir ordner(Datenordner());
    QList<QFileInfo> dateien;
    bool frage = false;
    for (const QFileInfo& info : ordner.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QRegularExpressionMatch m = muster.match(info.fileName());
        if (!m.hasMatch())
            continue;
        const qint64 wert = m.captured(1).toLongLong();
        const qint64 jahr = wert / 10000;
        if (jahr < 1500 || jahr > 2200 || wert <= 15000000)
            continue;
        dateien << info;
        if (info.fileName().startsWith(QLatin1String("19")))
            frage = true;
    }
    if (!frage)
        return Umstellung::Weiter;

    const QString titel = QStringLiteral("Karnelio, Update auf Version 6.06");
    Ton(QStringLiteral("#SystemQuestion"));
    const Antwort a = Frage(QStringLiteral("Das Karnelio legt ab der Version 6.06 Ihre Eingaben in Unterverzeichnissen ab.~~"
                                           "Deshalb müssen Ihre vorhandenen Eingaben umkopiert werden.~~"
                                           "Bevor Sie das Update starten, sollten Sie Ihre Eingaben vorsichtshalber (auf Diskette) sichern.~~"
                                           "Wollen Sie das Update jetzt starten?"),
                            Knoepfe::JaNein, Symbol::Frage, titel, 2);
    if (a != Antwort::Ja)
        return Umstellung::Beenden;

    QStringList geblieben;
    for (const QFileInfo& info : dateien) {
        const QString jahrordner = PfadOhneGross(Datenordner(), info.fileName().left(4));
        const QFileInfo ji(jahrordner);
        if ((ji.exists() && !ji.isDir()) || (!ji.exists() && !QDir().mkpath(jahrordner))) {
            geblieben << info.fileName();
            continue;
        }
        // Nie eine vorhandene Datei im Jahresordner überschreiben.
        const QString ziel = jahrordner + QLatin1Char('/') + info.fileName();
        if (QFileInfo::exists(ziel) || !QFile::rename(info.filePath(), ziel))
            geblieben << info.fileName();
    }
    if (!geblieben.isEmpty()) {
        Ton(QStringLiteral("#SystemExclamation"));
        QStringList liste = geblieben.mid(0, 10);
        if (geblieben.size() > 10)
            liste << QStringLiteral("...");
        Meldung m;
        m.titel = titel;
        m.text = QStringLiteral("Diese Dateien konnten nicht in ihren Jahresordner verschoben werden und liegen "
                                "weiter im Ordner »%1«:\n\n")
                     .arg(Datenordner())
                 + liste.join(QLatin1Char('\n'));
        m.symbol = Symbol::Ausruf;
        dialoge().zeige(m);
    }
    return Umstellung::Weiter;
}

} // namespace Karnelio

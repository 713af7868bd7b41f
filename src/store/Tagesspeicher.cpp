#include "store/Tagesspeicher.h"

#include "config/Dialoge.h"
#include "config/Fehler.h"
#include "config/Ordner.h"
#include "config/Sitzung.h"
#include "config/Uhr.h"
#include "store/Ansi.h"
#include "store/Schreibsperre.h"
#include "store/Schutz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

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

// Deutscher Grund zu einem errno-Wert.
QString Grund(int err)
{
    switch (err) {
    case ENOSPC: return QStringLiteral("kein Platz mehr auf dem Datenträger");
    case EDQUOT: return QStringLiteral("Speicherkontingent erschöpft");
    case EACCES: case EPERM: return QStringLiteral("keine Berechtigung");
    case EROFS: return QStringLiteral("der Datenträger ist schreibgeschützt");
    case ENOENT: return QStringLiteral("nicht vorhanden");
    case EISDIR: return QStringLiteral("das ist ein Ordner");
    case ENOTDIR: return QStringLiteral("ein Teil des Pfades ist kein Ordner");
    case EIO: return QStringLiteral("Ein-/Ausgabefehler");
    case 0: return QStringLiteral("unbekannter Fehler");
    default: return QStringLiteral("Systemfehler %1").arg(err);
    }
}

// Liest eine ganze Datei; err bekommt errno, istOrdner meldet einen Ordner statt einer Datei.
bool LeseGanz(const QString& pfad, QByteArray& daten, int& err, bool& istOrdner, qint64 hoechstens = -1)
{
    istOrdner = false;
    const QByteArray p = QFile::encodeName(pfad);
    const int fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        err = errno;
        ::close(fd);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        istOrdner = true;
        err = EISDIR;
        ::close(fd);
        return false;
    }
    qint64 soll = st.st_size > 0 ? st.st_size : 4096;
    if (hoechstens >= 0 && soll > hoechstens)
        soll = hoechstens;
    daten.resize(soll);
    qint64 gelesen = 0;
    for (;;) {
        if (hoechstens >= 0 && gelesen >= hoechstens)
            break;
        if (gelesen == daten.size())
            daten.resize(daten.size() * 2);
        const ssize_t n = ::read(fd, daten.data() + gelesen, size_t(daten.size() - gelesen));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            ::close(fd);
            daten.clear();
            return false;
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    ::close(fd);
    daten.truncate(gelesen);
    return true;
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

Schreibergebnis Misslungen(const QString& dateiname, int err, const QString& grund)
{
    Schreibergebnis e;
    e.ok = false;
    e.fehler = FehlernummerAusErrno(err);
    e.meldung = QStringLiteral("Der Tag %1 wurde nicht gespeichert.\n%2")
                    .arg(DatumAusDateiname(dateiname), grund);
    return e;
}

// Muss eine vorhandene Tagesdatei vor dem Überschreiben oder Löschen aufbewahrt werden? Ja,
// wenn sie nicht lesbar ist, als geschützter Tag zu kurz ist oder zu keinem der bekannten
// Kennwörter passt: sie wurde dann nie gezeigt, und ihr Inhalt darf nicht verloren gehen.
bool MussAufbewahrtWerden(const QString& pfad, const QString& dateiname)
{
    QByteArray anfang;
    int err = 0;
    bool ordner = false;
    if (!LeseGanz(pfad, anfang, err, ordner, Kopflaenge + Feldlaenge))
        return true;
    const Tagesinhalt t = ZerlegeTag(anfang);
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

// Schreibt bytes atomar nach pfad (temporäre Datei im selben Ordner, dann Umbenennen).
bool SchreibeAtomar(const QString& pfad, const QByteArray& bytes, int& err, QString& grund)
{
    QSaveFile f(pfad);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        err = errno ? errno : EIO;
        grund = QStringLiteral("Die Datei »%1« lässt sich nicht anlegen (%2).").arg(pfad, Grund(err));
        return false;
    }
    errno = 0;
    if (f.write(bytes) != bytes.size()) {
        err = errno ? errno : EIO;
        f.cancelWriting();
        grund = QStringLiteral("Die Datei »%1« lässt sich nicht schreiben (%2).").arg(pfad, Grund(err));
        return false;
    }
    errno = 0;
    if (!f.commit()) {
        err = errno ? errno : EIO;
        grund = QStringLiteral("Die Datei »%1« lässt sich nicht schreiben (%2).").arg(pfad, Grund(err));
        return false;
    }
    return true;
}

} // namespace

QString Tagesname(const QDate& datum)
{
    return datum.toString(QStringLiteral("yyyyMMdd"));
}

QString Tagesdatei(const QDate& datum, const QString& name)
{
    return Tagesname(datum) + QLatin1Char('.') + name.toUpper();
}

QString Tagespfad(const QString& dateiname)
{
    return PfadOhneGross(PfadOhneGross(Datenordner(), dateiname.left(4)), dateiname);
}

GelesenerTag LeseTag(const QString& dateiname)
{
    const QString jahr = dateiname.left(4);
    QString pfad = Datenordner() + QLatin1Char('/') + jahr + QLatin1Char('/') + dateiname;
    QByteArray daten;
    int err = 0;
    bool ordner = false;
    bool gelesen = LeseGanz(pfad, daten, err, ordner);
    if (!gelesen && !ordner && (err == ENOENT || err == ENOTDIR)) {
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
        if (echt == pfad || !QFileInfo::exists(echt))
            return {};
        pfad = echt;
        gelesen = LeseGanz(pfad, daten, err, ordner);
    }
    if (ordner)
        return Fehlerhaft(Lesestatus::Fehler,
                          QStringLiteral("»%1« ist ein Ordner und keine Tagesdatei.").arg(pfad) + Unveraendert());
    if (!gelesen)
        return Fehlerhaft(Lesestatus::Fehler,
                          QStringLiteral("Die Tagesdatei »%1« kann nicht gelesen werden (%2).").arg(pfad, Grund(err))
                              + Unveraendert());

    const Tagesinhalt inhalt = ZerlegeTag(std::move(daten));
    GelesenerTag tag;
    if (!inhalt.geschuetzt) {
        tag.text = AusAnsiVerlustfrei(inhalt.rumpf);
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
        const QByteArray k = Kennwortschluessel(sitzung().Lesekennwort, name);
        if (FeldPasst(inhalt.feld, k, dateiname)) {
            tag.text = AusAnsiVerlustfrei(EntschluesseleTag(dateiname, inhalt, k));
            tag.geschuetzt = true;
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

    if (!text.isEmpty() && s.Schreibkennwort.isEmpty() && !s.UngeschuetztVerboten.isEmpty()) {
        Schreibergebnis e;
        e.ok = false;
        e.fehler = Fehlernummer::ZugriffVerweigert;
        e.meldung = QStringLiteral("Der Tag %1 wurde nicht gespeichert.\n%2")
                        .arg(DatumAusDateiname(dateiname), s.UngeschuetztVerboten);
        return e;
    }
    // Nie während eines Umschlüsselns: der Tag behielte das alte Kennwort (oder ginge mit
    // einem ausgetauschten Jahresordner verloren).
    const Schreibsperre sperre(Schreibsperre::Art::Speichern);
    if (!sperre.gehalten()) {
        Schreibergebnis e;
        e.ok = false;
        e.fehler = Fehlernummer::ZugriffVerweigert;
        e.meldung = QStringLiteral("Der Tag %1 wurde nicht gespeichert.\n%2")
                        .arg(DatumAusDateiname(dateiname), sperre.meldung());
        return e;
    }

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
                                  .arg(jahrordner, Grund(err)));
        }
    }

    const QString pfad = PfadOhneGross(jahrordner, dateiname);
    const QFileInfo fi(pfad);
    if (fi.isDir())
        return Misslungen(dateiname, EISDIR, QStringLiteral("»%1« ist ein Ordner und keine Tagesdatei.").arg(pfad));
    bool gibtEs = fi.exists() || fi.isSymLink();
    if (gibtEs && MussAufbewahrtWerden(pfad, dateiname)) {
        int err = 0;
        if (!BewahreAuf(pfad, err))
            return Misslungen(dateiname, err,
                              QStringLiteral("Die bisherige Datei »%1« ließ sich nicht beiseitelegen (%2).")
                                  .arg(pfad, Grund(err)));
        gibtEs = false;
    }

    if (text.isEmpty()) {
        errno = 0;
        if (gibtEs && ::unlink(QFile::encodeName(pfad).constData()) != 0 && errno != ENOENT) {
            const int err = errno;
            return Misslungen(dateiname, err,
                              QStringLiteral("Die Datei »%1« lässt sich nicht löschen (%2).").arg(pfad, Grund(err)));
        }
        return {};
    }

    QByteArray bytes = ZuAnsiVerlustfrei(text);
    if (!s.Schreibkennwort.isEmpty())
        bytes = SchuetzeTag(dateiname, bytes, Kennwortschluessel(s.Schreibkennwort, KarnelioAusDateiname(dateiname)));
    else
        bytes = UngeschuetzteDatei(bytes);   // nie ein Klartext, der wie ein geschützter Tag beginnt
    int err = 0;
    QString grund;
    if (!SchreibeAtomar(pfad, bytes, err, grund))
        return Misslungen(dateiname, err, grund);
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
    QByteArray daten;
    int err = 0;
    bool ordner = false;
    if (LeseGanz(pfad, daten, err, ordner)) {
        beschreibung = AusAnsiVerlustfrei(daten);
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
        int err = 0;
        QString grund;
        if (!SchreibeAtomar(pfad, ZuAnsiVerlustfrei(ergebnis + QStringLiteral("\r\n")), err, grund)) {
            e.ok = false;
            e.fehler = FehlernummerAusErrno(err);
            e.meldung = QStringLiteral("Die Beschreibung wurde nicht gespeichert.\n") + grund;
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

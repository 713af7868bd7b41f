#include "config/start/Start.h"
#include "basis/Datei.h"

#include "basis/Ansi.h"
#include "basis/Datum.h"
#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "basis/Uhr.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVersionNumber>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <vector>
#include <unistd.h>

namespace Karnelio {

namespace {

// Datum mit Uhrzeit aus einer INI-Datei; ungültig, wenn der Text kein Datum ist.
QDateTime ZeitAusText(const QString& text)
{
    QDate datum;
    QTime zeit;
    if (DatumZeitAusText(text.trimmed(), datum, zeit))
        return QDateTime(datum, zeit);
    datum = DatumAusText(text.trimmed());
    if (datum.isValid())
        return QDateTime(datum, QTime(0, 0));
    return {};
}

// Eine Datei "gibt es", wenn ihr Name weder leer ist noch Platzhalter enthält und sie sich
// öffnen lässt.
bool LaesstSichOeffnen(const QString& pfad)
{
    if (pfad.isEmpty() || pfad.contains(QLatin1Char('*')) || pfad.contains(QLatin1Char('?')))
        return false;
    QFile f(pfad);
    return QFileInfo(pfad).isFile() && f.open(QIODevice::ReadOnly);
}

} // namespace

// ---------------------------------------------------------------- Nur-Lesen

void PruefeNurLesen()
{
    QStringList befehlszeile;
    if (QCoreApplication::instance())
        befehlszeile = QCoreApplication::arguments().mid(1);
    PruefeNurLesen(befehlszeile);
}

void PruefeNurLesen(const QStringList& befehlszeile)
{
    Sitzung& s = sitzung();
    s.tagebuch.nurLesen = false;

    if (befehlszeile.join(QLatin1Char(' ')).toLower().contains(QStringLiteral("readonly")))
        s.tagebuch.nurLesen = true;

    const QStringList info = QDir(Programmordner())
                                 .entryList({QStringLiteral("Info.*")}, QDir::Files | QDir::Hidden,
                                            QDir::Name | QDir::IgnoreCase);
    if (!info.isEmpty() && IstSchreibgeschuetzt(Programmordner() + QLatin1Char('/') + info.first()))
        s.tagebuch.nurLesen = true;

    // Merkdateien: zuerst beim Programmordner, dann beim aktuellen Ordner; die zuletzt
    // gefundene gilt.
    const QString name = QStringLiteral("READONLY.TXT");
    const QString aktuell = QDir::currentPath();
    const QStringList kandidaten = {
        PfadOhneGross(QDir::cleanPath(Programmordner() + QStringLiteral("/..")), name),
        PfadOhneGross(Programmordner(), name),
        PfadOhneGross(QDir::cleanPath(aktuell + QStringLiteral("/..")), name),
        PfadOhneGross(aktuell, name),
    };
    QString merkdatei;
    for (const QString& k : kandidaten)
        if (LaesstSichOeffnen(k))
            merkdatei = k;
    if (merkdatei.isEmpty())
        return;

    s.tagebuch.nurLesen = true;
    QFile f(merkdatei);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QString text = AusAnsiVerlustfrei(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('~'), QLatin1Char('\n'));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty())
        return;
    Ton(QStringLiteral("#SystemExclamation"));
    if (text.size() > 300)
        text = text.left(300) + QStringLiteral("...");
    Meldung m;
    m.titel = QStringLiteral("Karnelio, nur Leserechte");
    m.text = text;
    m.knoepfe = Knoepfe::Ok;
    m.symbol = Symbol::Information;
    dialoge().zeige(m);
}

// ---------------------------------------------------------------- anderer Benutzer

Startfolge NetWatch(int modus)
{
    if (sitzung().tagebuch.nurLesen)
        return Startfolge::Weiter;

    // Beide Schalter erscheinen so in der Datei, damit der Verwalter sie findet.
    const auto netWatch = Einstellungen::NoNetWatch();
    const QString aus = netWatch.text();
    netWatch.schreibeText(aus);
    const auto instanzWache = Einstellungen::NoInstanceWatch();
    instanzWache.schreibeText(instanzWache.text());
    if (WertAusText<bool>(aus))
        return Startfolge::Weiter;

    const auto userJetzt = Einstellungen::UserJetzt();
    const auto seitWann = Einstellungen::UserJetztSeit();
    if (modus == 0) {
        userJetzt.schreibe(QString());
        Einstellungen::UserLetzt().schreibe(HoleBenutzername());
        Einstellungen::UserLetztRaus().schreibe(DatumZeitAlsText(Jetzt()));
        return Startfolge::Weiter;
    }

    QString anderer = userJetzt.lies();
    QDateTime seit = ZeitAusText(seitWann.lies());
    if (!seit.isValid())
        seit = QDateTime(QDate(1970, 1, 1), QTime(0, 0));
    const QDateTime jetzt = Jetzt();
    const qint64 sekunden = seit.secsTo(jetzt);
    // Eine Anmeldung, die älter als fünf Stunden ist, gilt als verlassen.
    if (double(qAbs(sekunden / 60)) / 60.0 > 5.0)
        anderer.clear();
    const QString ich = HoleBenutzername();
    if (anderer == ich)
        anderer.clear();

    if (!anderer.isEmpty()) {
        const QString text = QStringLiteral("Das Programm wird seit ") + DauerText(double(sekunden))
                             + QStringLiteral(" von ") + anderer + QStringLiteral(" benutzt.")
                             + QStringLiteral("~~Wählen Sie bitte, ob Sie")
                             + QStringLiteral("~* Ja, das Programm nur mit Leserechten")
                             + QStringLiteral("~* Nein, das Programm mit allen Rechten~    (evtl. Datenverlust)")
                             + QStringLiteral("~* Abbrechen, das Programm nicht")
                             + QStringLiteral("~starten wollen.");
        Ton(QStringLiteral("#SystemHand"));
        switch (Frage(text, Knoepfe::JaNeinAbbrechen, Symbol::Stopp,
                      Programmname() + QStringLiteral(" meldet anderen Benutzer"))) {
        case Antwort::Ja:
            sitzung().tagebuch.nurLesen = true;
            return Startfolge::Weiter;
        case Antwort::Nein:
            anderer.clear();
            break;
        default:
            return Startfolge::Beenden;
        }
    }
    userJetzt.schreibe(ich);
    seitWann.schreibe(DatumZeitAlsText(jetzt));
    return Startfolge::Weiter;
}

// ---------------------------------------------------------------- Benutzername

QString Kontoname()
{
    const passwd* konto = ::getpwuid(::geteuid());
    return konto && konto->pw_name ? QString::fromLocal8Bit(konto->pw_name) : QString();
}

QString HoleBenutzername(const QString& kontoname)
{
    const QString gespeichert = Einstellungen::User.lies();
    QString name = gespeichert;
    // Die Namen der alten Systeme zuerst, dann die unter Linux üblichen.
    for (const char* variable : {"User", "USERID", "Station", "Username", "USER", "LOGNAME"}) {
        if (!name.isEmpty())
            break;
        name = qEnvironmentVariable(variable);
    }
    if (name.isEmpty())
        name = Einstellungen::DefName.lies();
    if (name.isEmpty())
        name = kontoname;   // ohne Umgebung (Dienst, Container): der Anmeldename des Kontos
    name = name.trimmed().toLower().left(7);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();

    while (name.isEmpty()) {
        Ton(QStringLiteral("#SystemQuestion"));
        const auto antwort = dialoge().eingabe(
            QStringLiteral("Wählen Sie bitte einen Benutzernamen aus. Dieser darf bis zu 7 Zeichen lang sein."),
            QStringLiteral("Benutzername"), QString());
        name = antwort.value_or(QString()).left(7);
    }
    if (gespeichert.isEmpty() && !sitzung().tagebuch.nurLesen)
        Einstellungen::User.schreibe(name);
    return name;
}

// ---------------------------------------------------------------- Zähler, Version

void ZaehleStart()
{
    if (sitzung().tagebuch.nurLesen)
        return;
    using namespace Einstellungen;
    StatStarts.schreibe(StatStarts.lies() + 1);
    if (!DatumAusText(StatStartFirst.lies()).isValid())
        StatStartFirst.schreibe(DatumAlsText(Heute()));
    StatStartLast.schreibe(DatumZeitAlsText(Jetzt()));
    Versionstext();
}

void ZaehleLaufzeit()
{
    if (sitzung().tagebuch.nurLesen)
        return;
    using namespace Einstellungen;
    const QDateTime jetzt = Jetzt();
    QDateTime start = ZeitAusText(StatStartLast.lies());
    if (!start.isValid())
        start = jetzt;
    // Eine zurückgestellte Uhr zieht keine Laufzeit ab.
    const qint64 minuten = qMax<qint64>(0, start.secsTo(jetzt) / 60);
    StatRunMinutes.schreibe(StatRunMinutes.lies() + minuten);
    Dir.schreibe(Programmordner());
    Ver.schreibe(Versionstext());
    VerBit.schreibe(Versionstext() + QStringLiteral("32"));
}

QString Versionstext()
{
    static const QString text = [] {
        const QVersionNumber v = QVersionNumber::fromString(QStringLiteral(KARNELIO_VERSION));
        return QStringLiteral("%1.%2%3")
            .arg(v.majorVersion())
            .arg(v.minorVersion(), 2, 10, QLatin1Char('0'))
            .arg(v.microVersion(), 4, 10, QLatin1Char('0'));
    }();
    return text;
}

qint64 Systemlaufzeit(const QString& uptimeDatei)
{
    QFile f(uptimeDatei);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> teile = f.readLine(128).trimmed().split(' ');
    bool ok = false;
    const double sekunden = teile.value(0).toDouble(&ok);
    return ok && sekunden >= 0 ? qint64(sekunden * 1000.0) : -1;
}

bool TitelOhneWarten(qint64 laufzeitMs)
{
    if (Einstellungen::TitelAus.lies() == 1)
        return true;
    return laufzeitMs >= 0 && laufzeitMs < 40000;
}

bool PruefeSystemDatum()
{
    const QDateTime jetzt = Jetzt();
    const QLocale ort;
    const QString gemeldet = ort.toString(jetzt, QLocale::ShortFormat);
    // Gültig ist, was die Uhr als Datum liefert und was das Gebietsschema in seiner eigenen
    // Kurzform wieder als Datum und Uhrzeit lesen kann.
    const bool gueltig = jetzt.isValid()
                         && ort.toDateTime(gemeldet, QLocale::ShortFormat).isValid();
    if (gueltig)
        return true;
    Ton(QStringLiteral("#SystemExclamation"));
    Frage(QStringLiteral("Als aktuelles Datum / Uhrzeit wird~ ") + gemeldet
              + QStringLiteral("~vom System gemeldet.~~Das ist aber laut Windows kein gültiges "
                               "Format und unter Umständen wird die Software nicht fehlerfrei "
                               "arbeiten.~~Überprüfen Sie bitte Ihre Einstellungen in der~"
                               "Systemsteuerung / Ländereinstellungen / Datum und Zeit.~Ein "
                               "typischer Fehler ist z. B. eine deutsche Ländereinstellung mit "
                               "zusätzlicher am/pm Ausgabe."),
          Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Aktuelles Datum / Uhrzeit ist ungültig"));
    return false;
}

} // namespace Karnelio

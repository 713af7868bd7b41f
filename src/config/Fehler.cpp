#include "config/Fehler.h"

#include "basis/Datum.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "basis/Uhr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <cerrno>

namespace Karnelio {

namespace {

struct Tipp {
    QString text;
    Antwort standard;
};

Tipp TippZu(int fehler)
{
    using namespace Fehlernummer;
    switch (fehler) {
    case Druckerfehler:
        return {QStringLiteral("Tip: Ist der Drucker angeschaltet?"), Antwort::Wiederholen};
    case DateinameFalsch: case DateiNichtGefunden: case UngueltigerName: case Zugriffsfehler:
    case PfadNichtGefunden:
        return {QStringLiteral("Tip: Ist der Dateiname in Ordnung?"), Antwort::Wiederholen};
    case ZugriffVerweigert:
        return {QStringLiteral("Tip: Ist der Schreibschutz entfernt?"), Antwort::Wiederholen};
    case NichtBereit:
        return {QStringLiteral("Tip: Ist eine Diskette eingelegt?"), Antwort::Wiederholen};
    case UngueltigerWert:
        return {QStringLiteral("Tip: Evtl. andere Schriftart wählen."), Antwort::Ignorieren};
    case HinterDateiende: case DivisionDurchNull:
        return {QString(), Antwort::Ignorieren};
    default:
        return {QString(), Antwort::Wiederholen};
    }
}

// Stelle des Knopfes unter Abbruch, Wiederholen, Ignorieren.
int Stelle(Antwort a)
{
    return a == Antwort::Ignorieren ? 3 : a == Antwort::Wiederholen ? 2 : 1;
}

void BeendeProgramm()
{
    // Geordnet beenden: die Ende-Arbeit des Hauptfensters (Tag sichern) läuft noch.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(3); }, Qt::QueuedConnection);
}

// Name eines Klangs aus dem Abschnitt "Sounds" von WIN.INI oder der Name selbst; leer, wenn
// ein Systemton gespielt wurde oder nichts zu spielen ist.
QString Klangdatei(const QString& name)
{
    if (!name.startsWith(QLatin1Char('#')))
        return name;
    static const QHash<QString, Piepton> standard = {
        {QStringLiteral("#systemhand"), Piepton::Stopp},
        {QStringLiteral("#systemquestion"), Piepton::Frage},
        {QStringLiteral("#ringin"), Piepton::Frage},
        {QStringLiteral("#systemexclamation"), Piepton::Ausruf},
        {QStringLiteral("#ringout"), Piepton::Ausruf},
        {QStringLiteral("#systemasterisk"), Piepton::Stern},
    };
    const auto it = standard.constFind(name.toLower());
    if (it != standard.constEnd()) {
        dialoge().piep(*it);
        return QString();
    }
    const QString wert = Einstellungen::Klang(name.mid(1)).lies();
    return wert.section(QLatin1Char(','), 0, 0).trimmed();
}

} // namespace

QString Programmname()
{
    const QString name = QCoreApplication::instance() ? QCoreApplication::applicationName()
                                                      : QString();
    return name.isEmpty() ? QStringLiteral("karnelio") : name;
}

QString Fehlertext(int fehler)
{
    static const QHash<int, QString> texte = {
        {5, QStringLiteral("Unzulässiger Prozeduraufruf oder ungültiges Argument")},
        {6, QStringLiteral("Überlauf")},
        {7, QStringLiteral("Nicht genügend Speicher")},
        {9, QStringLiteral("Index außerhalb des gültigen Bereichs")},
        {11, QStringLiteral("Division durch Null")},
        {13, QStringLiteral("Typen unverträglich")},
        {52, QStringLiteral("Dateiname oder -nummer falsch")},
        {53, QStringLiteral("Datei nicht gefunden")},
        {54, QStringLiteral("Dateimodus falsch")},
        {55, QStringLiteral("Datei bereits geöffnet")},
        {57, QStringLiteral("Fehler beim Lesen oder Schreiben des Geräts")},
        {58, QStringLiteral("Datei existiert bereits")},
        {61, QStringLiteral("Datenträger voll")},
        {62, QStringLiteral("Einlesen hinter Dateiende")},
        {64, QStringLiteral("Dateiname falsch")},
        {67, QStringLiteral("Zu viele Dateien")},
        {68, QStringLiteral("Gerät nicht verfügbar")},
        {70, QStringLiteral("Zugriff verweigert")},
        {71, QStringLiteral("Datenträger nicht bereit")},
        {74, QStringLiteral("Umbenennen bei Angabe unterschiedlicher Laufwerke nicht möglich")},
        {75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei")},
        {76, QStringLiteral("Pfad nicht gefunden")},
        {380, QStringLiteral("Unzulässiger Eigenschaftswert")},
        {482, QStringLiteral("Druckerfehler")},
    };
    return texte.value(fehler, QStringLiteral("Anwendungs- oder objektdefinierter Fehler"));
}

int FehlernummerFuerPfad(int err, const QString& pfad)
{
    const int nummer = FehlernummerAusErrno(err);
    if (nummer == Fehlernummer::DateiNichtGefunden && !pfad.isEmpty()
        && !QFileInfo(QFileInfo(pfad).absolutePath()).isDir())
        return Fehlernummer::PfadNichtGefunden;
    return nummer;
}

Antwort Fehlerbehandlung(int fehler, const QString& text, const QString& systemtext)
{
    if (fehler == 0)
        return Antwort::Keine;
    Ton(QStringLiteral("#SystemHand"));

    const QString system = systemtext.isEmpty() ? Fehlertext(fehler) : systemtext;
    const QString zeile = fehler > 0 ? system + QStringLiteral(" (%1).").arg(fehler) : QString();

    Einstellungen::FehlerProgramm.schreibe(Programmname());
    Einstellungen::FehlerWann.schreibe(DatumZeitAlsText(Jetzt()));
    Einstellungen::FehlerNummer.schreibe(QString::number(fehler) + QStringLiteral(", ") + system);
    Einstellungen::FehlerPos.schreibe(0);
    Einstellungen::FehlerTxt1.schreibe(text);
    Einstellungen::FehlerTxt2.schreibe(zeile);

    const Tipp tipp = TippZu(fehler);
    QString meldung;
    if (!text.isEmpty())
        meldung = text + QStringLiteral("~~");
    meldung += zeile;
    if (!tipp.text.isEmpty())
        meldung += QStringLiteral("~~") + tipp.text;

    // Frage verwandelt jede "~" in einen Zeilenumbruch.
    const Antwort a = Frage(meldung, Knoepfe::AbbruchWiederholenIgnorieren, Symbol::Ausruf,
                            QStringLiteral("Fehler in ") + Programmname(), Stelle(tipp.standard));
    if (a == Antwort::Wiederholen || a == Antwort::Ignorieren)
        return a;
    return Antwort::Abbruch;
}

void Ton(const QString& name)
{
    const QString datei = Klangdatei(name);
    if (datei.isEmpty())
        return;
    QFileInfo info(datei);
    if (info.isRelative() && !info.exists())
        info = QFileInfo(PfadOhneGross(Windowsordner(), datei));
    if (!info.exists())
        return;   // fehlende Datei oder fehlender Pfad: still
    int fehler = 0;
    if (!info.isFile())
        fehler = Fehlernummer::Zugriffsfehler;
    else if (!info.isReadable())
        fehler = Fehlernummer::ZugriffVerweigert;
    if (fehler == 0) {
        dialoge().spieleDatei(info.absoluteFilePath());
        return;
    }
    if (Fehlerbehandlung(fehler, QStringLiteral("Fehler bei Tonausgabe")) == Antwort::Abbruch)
        BeendeProgramm();
}

QString FindeDatei(const QString& name)
{
    if (name.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name) ? QDir::cleanPath(name) : QString();
    // Ein Systemordner wie unter Windows fehlt hier; der Ordner "tools" des Windows-Ordners
    // bleibt als letzter.
    const QStringList ordner = {QDir::currentPath(), Programmordner(), Windowsordner(),
                                Windowsordner() + QStringLiteral("/tools")};
    for (const QString& o : ordner) {
        const QString pfad = PfadOhneGross(o, name);
        if (QFileInfo::exists(pfad))
            return QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    }
    return QString();
}

} // namespace Karnelio

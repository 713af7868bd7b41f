#include "config/Tagebuchdienste.h"

#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Karnelio {

GelesenerTag LeseTag(const QString& dateiname, const Kennwortfrage& frage)
{
    for (int versuch = 0;; ++versuch) {
        GelesenerTag tag = LeseTag(sitzung().tagebuch, dateiname);
        if (tag.status != Lesestatus::Gesperrt || !frage || versuch >= 3 || !frage(dateiname))
            return tag;
    }
}

Schreibergebnis SchreibeTag(const QString& dateiname, const QString& text)
{
    return SchreibeTag(sitzung().tagebuch, dateiname, text);
}

const Tagesindex& tagesindex()
{
    return sitzung().tagebuch.index;
}

void ErstelleTagesliste(bool sortiert, const Statusanzeige& status)
{
    Tagebuch& t = sitzung().tagebuch;
    const auto zeige = [&](const QString& text) {
        if (status)
            status(text);
    };
    if (t.index.stand() == 0)
        zeige(QStringLiteral("Erstelle Tagesliste..."));
    const Indexaufbau aufbau = ErstelleTagesliste(t, false);
    if (aufbau.voll) {
        Ton(QStringLiteral("#SystemExclamation"));
        Frage(QStringLiteral("Das Karnelio ist in der derzeitigen Version für ")
                  + QString::number(Tagesindex::Kapazitaet)
                  + QStringLiteral(" Termine ausgelegt. Sie haben bereits diese Grenze "
                                   "erreicht. Einige Funktionen werden nicht alle Tage "
                                   "berücksichtigen können, Daten werden Ihnen aber "
                                   "nicht verloren gehen!"),
              Knoepfe::Ok, Symbol::Information, QStringLiteral("Karnelio"));
    }
    if (aufbau.neu) {
        Einstellungen::SWTageN.schreibe(t.index.TageAnzahl());
        zeige(QStringLiteral("Bereit"));
    }
    if (sortiert && t.index.stand() < 2) {
        zeige(QStringLiteral("Sortiere Tagesliste..."));
        ErstelleTagesliste(t, true);
        zeige(QStringLiteral("Bereit"));
    }
}

QString OffeneBeschreibung(QString& name)
{
    Tagebuch& t = sitzung().tagebuch;
    if (!t.offen())
        return {};
    const QString beschreibung = LeseBeschreibung(name);
    name = Eigenschreibung(name);
    t.name = Eigenschreibung(t.name);
    return beschreibung;
}

QString Fenstertitel(const QString& beschreibung, const QString& name)
{
    QString titel = beschreibung.isEmpty() ? QStringLiteral("Karnelio, ") + name : beschreibung;
    if (sitzung().tagebuch.nurLesen)
        titel += QStringLiteral(" - nur Leserechte");
    return titel;
}

Schreibergebnis Beschreiben()
{
    const Tagebuch& t = sitzung().tagebuch;
    if (!t.offen())
        return {};
    QString name = t.name;
    QString vorschlag = OffeneBeschreibung(name);
    if (vorschlag.isEmpty())
        vorschlag = name;
    const std::optional<QString> antwort = dialoge().eingabe(
        QStringLiteral("Geben Sie bitte eine Beschreibung zum Karnelio »") + name + QStringLiteral("« ein."),
        QStringLiteral("Beschreibung"), vorschlag);
    const QString ergebnis = (antwort && !antwort->isEmpty()) ? *antwort : vorschlag;
    if (ergebnis.isEmpty() || t.nurLesen)
        return {};
    return SchreibeBeschreibung(name, ergebnis);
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

#include "mainwindow/Tagesanzeige.h"

#include "basis/Datum.h"
#include "basis/Ordner.h"
#include "calendar/Feiertag.h"
#include "calendar/Kalender.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "config/Tagebuchdienste.h"
#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace Karnelio {

namespace {

bool jahresordnerDa(int jahr)
{
    return QFileInfo(Datenordner() + QLatin1Char('/') + QString::number(jahr)).isDir();
}

// Gibt es die Tagesdatei dieses Tages in seinem Jahresordner (Endung ohne Rücksicht auf
// Groß-/Kleinschreibung)?
bool tagesdateiDa(const QDate& tag)
{
    const QString name = Tagesdatei(tag, sitzung().tagebuch.name);
    const QString ordner = Datenordner() + QLatin1Char('/') + QString::number(tag.year());
    return QFileInfo(PfadOhneGross(ordner, name)).isFile();
}

} // namespace

QDate Blaettere(const QDate& von, Schritt schritt, int richtung)
{
    switch (schritt) {
    case Schritt::Tag: return von.addDays(richtung);
    case Schritt::Woche: return von.addDays(7 * richtung);
    case Schritt::Monat: return von.addMonths(richtung);   // kürzerer Monat: letzter Tag
    case Schritt::Jahr: return von.addYears(richtung);     // 29.02. -> 28.02.
    }
    return von;
}

QDate InJahresgrenzen(const QDate& datum)
{
    if (datum.year() < ErstesJahr)
        return QDate(ErstesJahr, 1, 1);
    if (datum.year() > LetztesJahr)
        return QDate(LetztesJahr, 12, 31);
    return datum;
}

QDate SucheEintragSchrittweise(const QDate& von, int richtung)
{
    // Je Jahr wird der Jahresordner einmal gelesen; das Probieren Tag für Tag geschieht dann
    // in dieser Liste (Namen in ihrer Vergleichsform).
    int gelesenesJahr = 0;
    QSet<QString> namen;
    const QString endung = QLatin1Char('.') + Vergleichsform(Tagesendung(sitzung().tagebuch.name));
    QDate d = von;
    for (;;) {
        d = d.addDays(richtung);
        if (d.year() != gelesenesJahr) {
            gelesenesJahr = d.year();
            namen.clear();
            const QDir ordner(Datenordner() + QLatin1Char('/') + QString::number(d.year()));
            for (const QString& n : ordner.entryList(QDir::Files | QDir::Hidden | QDir::System))
                namen.insert(Vergleichsform(n));
        }
        if (namen.contains(Tagesname(d) + endung))
            return d;
        if (!jahresordnerDa(d.year())) {
            // an der Jahresgrenze weitersuchen; dieser Grenztag wird als Nächstes geprüft
            d = richtung > 0 ? QDate(d.year() + 1, 1, 1).addDays(-1)
                             : QDate(d.year() - 1, 12, 31).addDays(1);
        }
        if ((richtung > 0 && d.year() > LetztesJahr) || (richtung < 0 && d.year() < ErstesJahr))
            return von;
    }
}

QDate SucheEintrag(const QDate& von, int richtung)
{
    if (sitzung().tagebuch.name.isEmpty())
        return von;
    ErstelleTagesliste(true);
    const Tagesindex& index = tagesindex();
    if (index.voll())
        return SucheEintragSchrittweise(von, richtung);

    // Kandidaten aus dem sortierten Index; ein Schlüssel zählt nur, wenn er ein Kalendertag im
    // Arbeitsbereich ist und seine Datei in seinem eigenen Jahresordner liegt.
    const QVector<qint32>& tage = index.tage();
    const qint32 schluessel = Tagesschluessel(von);
    auto passt = [](qint32 k) {
        const QDate d = DatumAusSchluessel(k);
        return d.isValid() && d.year() >= ErstesJahr && d.year() <= LetztesJahr && tagesdateiDa(d);
    };
    if (richtung > 0) {
        for (auto it = std::upper_bound(tage.cbegin(), tage.cend(), schluessel); it != tage.cend(); ++it)
            if (passt(*it))
                return DatumAusSchluessel(*it);
    } else {
        for (auto it = std::lower_bound(tage.cbegin(), tage.cend(), schluessel); it != tage.cbegin();) {
            --it;
            if (passt(*it))
                return DatumAusSchluessel(*it);
        }
    }
    return von;
}

QDate ErsterEintrag()
{
    ErstelleTagesliste(true);
    const Tagesindex& index = tagesindex();
    return index.TageAnzahl() > 0 ? DatumAusSchluessel(index.schluessel(1)) : QDate();
}

QDate LetzterEintrag()
{
    ErstelleTagesliste(true);
    const Tagesindex& index = tagesindex();
    return index.TageAnzahl() > 0 ? DatumAusSchluessel(index.schluessel(index.TageAnzahl()))
                                  : QDate();
}

QString TextfeldAusTag(const QString& tag)
{
    QString t = tag;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString TagAusTextfeld(const QString& textfeld)
{
    QString t = textfeld;
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QString Aufraeumen(const QString& text, bool autoFormat)
{
    if (!autoFormat || text.isEmpty())
        return text;
    QString t = text;
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    auto wegzuraeumen = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char('\r')
               || c == QLatin1Char('\n');
    };
    qsizetype anfang = 0, ende = t.size();
    while (anfang < ende && wegzuraeumen(t.at(anfang)))
        ++anfang;
    while (ende > anfang && wegzuraeumen(t.at(ende - 1)))
        --ende;
    t = t.mid(anfang, ende - anfang);
    // Der erste Buchstabe wird erst nach dem Abschneiden groß: sonst träfe es ein Leerzeichen.
    if (!t.isEmpty())
        t[0] = t.at(0).toUpper();
    if (t.size() >= 3 && !QStringLiteral("!?.").contains(t.back()))
        t += QLatin1Char('.');
    return t;
}

QString WieLangeText(const QDate& tag, const QDate& heute)
{
    const qint64 n = tag.daysTo(heute);
    if (n == 1)
        return QStringLiteral("gestern");
    if (n == 0)
        return QStringLiteral("heute");
    if (n == -1)
        return QStringLiteral("morgen");
    return (n > 0 ? QStringLiteral("vor ") : QStringLiteral("in ")) + TageText(n);
}

QString BezugAnzeige(const QDate& tag, const QString& bezugDatum, const QString& bezugText)
{
    const QDate bezug = DatumAusText(bezugDatum);
    if (!bezug.isValid())
        return QString();
    const qint64 m = tag.daysTo(bezug);
    const qsizetype stern = bezugText.indexOf(QLatin1Char('*'));
    if (stern < 0)
        return bezugText;
    return bezugText.left(stern) + (m > 0 ? QStringLiteral("-") : QString()) + TageText(m)
           + bezugText.mid(stern + 1);
}

QString BezugTextZumSpeichern(const QString& text)
{
    QString t;
    t.reserve(text.size());
    for (const QChar c : text)
        if (c != QLatin1Char('*') || !t.endsWith(QLatin1Char('*')))
            t += c;
    t = t.left(25);
    if (!t.contains(QLatin1Char('*')))
        t += QStringLiteral(" *");
    return t;
}

QString AktuellText(const QDate& tag, bool karnelioOffen)
{
    if (!karnelioOffen)
        return QStringLiteral("Kein Karnelio geladen");
    QString t = DatumFormat(QStringLiteral("dddd, d. mmmm yyyy"), tag) + QStringLiteral(", ")
                + QString::number(Kalenderwoche(tag)) + QStringLiteral(". KW");
    const QString fest = Feiertag(tag);
    if (!fest.isEmpty())
        t += QStringLiteral(", ") + fest;
    return t;
}

Positionsanzeige PositionsText(const QString& textfeld, int cursor)
{
    if (textfeld.isEmpty())
        return {QStringLiteral("keine Eingaben"), QStringLiteral("keine Eingaben")};
    // In der Form der Datei zählen: jeder Zeilenumbruch sind zwei Zeichen.
    const qsizetype umbrueche = textfeld.count(QLatin1Char('\n'));
    const qsizetype umbruecheDavor = textfeld.left(cursor).count(QLatin1Char('\n'));
    const qint64 laenge = textfeld.size() + umbrueche;
    const qint64 c = cursor + umbruecheDavor;
    const qint64 p = std::min<qint64>(c + 1, laenge);
    // Absatz: die Zeilenumbrüche vor dem Cursor zählen (steht der Cursor am Zeilenende, ist
    // das noch derselbe Absatz).
    const qint64 absatz = 1 + umbruecheDavor;
    const QString zeichen = QString::number(p) + QStringLiteral(" / ") + QString::number(laenge)
                            + QStringLiteral(" Zeichen");
    return {zeichen, QString::number(absatz) + QStringLiteral(". Absatz   ") + zeichen};
}

bool LoescheKarnelioDateien(const std::function<void(const QString&)>& status)
{
    const QString name = sitzung().tagebuch.name;
    if (name.isEmpty())
        return true;
    ErstelleTagesliste(false);
    const QVector<qint32> tage = tagesindex().tage();
    const QString endung = QLatin1Char('.') + Tagesendung(name);
    bool ganz = true;
    for (int i = 1; i <= tage.size() && ganz; ++i) {
        if (QRandomGenerator::global()->generateDouble() > 0.9)
            status(QStringLiteral("Lösche, ") + QString::number(qRound(i * 100.0 / tage.size()))
                   + QStringLiteral("%"));
        const QString schluessel = QString::number(tage.at(i - 1));
        const QString pfad = PfadOhneGross(Datenordner() + QLatin1Char('/') + schluessel.left(4),
                                           schluessel + endung);
        while (QFileInfo::exists(pfad) && !QFile::remove(pfad)) {
            const Antwort a = Fehlerbehandlung(70, QStringLiteral("Karnelio löschen: ") + pfad,
                                               QStringLiteral("Die Datei lässt sich nicht löschen"));
            if (a == Antwort::Wiederholen)
                continue;
            if (a != Antwort::Ignorieren)
                ganz = false;
            break;
        }
    }
    sitzung().tagebuch.index.veralte();
    if (!ganz)
        return false;
    for (const QString& datei : {QStringLiteral("Info."), QStringLiteral("Lesezeic.")}) {
        const QString pfad = PfadOhneGross(Datenordner(), datei + name);
        if (QFileInfo::exists(pfad))
            QFile::remove(pfad);
    }
    return true;
}

QString GeheZuAufforderung()
{
    return QStringLiteral("Geben Sie das Datum ein, zu welchem Sie wechseln möchten.");
}

QString GeheZuWiederholung(const QString& eingabe)
{
    return QStringLiteral("Ihre Eingabe »") + eingabe
           + QStringLiteral("« ist kein gültiges Datum!\n\nBitte geben Sie erneut das Datum an, "
                            "zu welchem Sie wechseln möchten.");
}

} // namespace Karnelio

#include "basis/Datum.h"

#include "basis/Uhr.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace Karnelio {

namespace {

const char* const wochentage[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                                  "Donnerstag", "Freitag", "Samstag"};
const char* const wochentageKurz[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const char* const monate[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                              "August", "September", "Oktober", "November", "Dezember"};
const char* const monateDrei[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul",
                                  "Aug", "Sep", "Okt", "Nov", "Dez"};
// Abgekürzt im Muster "mmm": kurze Monate bleiben ganz, lange bekommen einen Punkt.
const char* const monateMuster[] = {"Jan.", "Feb.", "März", "April", "Mai", "Juni", "Juli",
                                    "Aug.", "Sep.", "Okt.", "Nov.", "Dez."};

QString ausTabelle(const char* const tabelle[], int anzahl, int nummer, const char* sonst)
{
    if (nummer < 1 || nummer > anzahl)
        return QString::fromUtf8(sonst);
    return QString::fromUtf8(tabelle[nummer - 1]);
}

// Zahlen stehen in deutschen Sätzen: immer mit Dezimalkomma, auch wenn das System auf C oder
// Englisch eingestellt ist.
QLocale zahlenformat()
{
    QLocale l(QLocale::German, QLocale::Germany);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// Ganze Zahl, kaufmännisch gerundet (wie das Zahlenmuster "0").
QString GanzeZahl(double wert)
{
    return zahlenformat().toString(std::round(wert), 'f', 0);
}

// Zweistelliges Jahr: 00 bis 29 -> 2000 bis 2029, 30 bis 99 -> 1930 bis 1999 (wie Windows).
int VollesJahr(int zweistellig)
{
    return zweistellig < 30 ? 2000 + zweistellig : 1900 + zweistellig;
}

} // namespace

QString DatumName(const QString& art, int nummer)
{
    const QString a = art.toLower();
    if (a == QLatin1String("wt"))
        return ausTabelle(wochentage, 7, nummer, "Tag???");
    if (a == QLatin1String("wt2"))
        return ausTabelle(wochentageKurz, 7, nummer, "??");
    if (a == QLatin1String("mo"))
        return ausTabelle(monate, 12, nummer, "Monat???");
    if (a == QLatin1String("mo3"))
        return ausTabelle(monateDrei, 12, nummer, "???");
    return QString();
}

int Wochentag(const QDate& datum)
{
    if (!datum.isValid())
        return 0;
    return datum.dayOfWeek() % 7 + 1;   // Qt: 1 = Montag ... 7 = Sonntag
}

QString DatumFormat(const QString& muster, const QDate& datum)
{
    if (!datum.isValid())
        return QString();
    QString t = muster.toLower();
    t = ErsetzeAlle(t, QStringLiteral("dddd"), DatumName(QStringLiteral("wt"), Wochentag(datum)));
    t = ErsetzeAlle(t, QStringLiteral("ddd"), DatumName(QStringLiteral("wt2"), Wochentag(datum)));
    t = ErsetzeAlle(t, QStringLiteral("d."), QString::number(datum.day()) + QLatin1Char('.'));
    t = ErsetzeAlle(t, QStringLiteral("mmmm"), DatumName(QStringLiteral("mo"), datum.month()));
    t = ErsetzeAlle(t, QStringLiteral("mmm"), ausTabelle(monateMuster, 12, datum.month(), "Monat???"));
    t = ErsetzeAlle(t, QStringLiteral("mm"), QStringLiteral("%1").arg(datum.month(), 2, 10, QLatin1Char('0')));
    t = ErsetzeAlle(t, QStringLiteral("yyyy"), QStringLiteral("%1").arg(datum.year(), 4, 10, QLatin1Char('0')));
    t = ErsetzeAlle(t, QStringLiteral("yy"),
                    QStringLiteral("%1").arg(((datum.year() % 100) + 100) % 100, 2, 10, QLatin1Char('0')));
    return t;
}

QString DatumFormat(const QString& muster, const QString& datum)
{
    return DatumFormat(muster, DatumAusText(datum));
}

QString ErsetzeAlle(const QString& text, const QString& suche, const QString& ersatz)
{
    if (text.isEmpty())
        return text;
    QString arbeit = text;
    qsizetype position = 0;          // Suchposition, von 0 an gezählt
    qsizetype zaehler = 1;
    for (;;) {
        if (position > arbeit.size() || (position == arbeit.size() && !suche.isEmpty()))
            return arbeit;
        const qsizetype fund = arbeit.indexOf(suche, position, Qt::CaseInsensitive);
        if (fund < 0)
            return arbeit;
        ++zaehler;
        // Die Grenze beendet die Schleife auch bei leerem Suchtext.
        if (zaehler > text.size())
            return arbeit;
        arbeit = arbeit.left(fund) + ersatz + arbeit.mid(fund + suche.size());
        position = fund + ersatz.size();
    }
}

QString ZahlMitEinerStelle(double wert)
{
    QString s = zahlenformat().toString(wert, 'f', 1);
    // Muster "#.0": keine Null vor dem Dezimalzeichen.
    if (s.startsWith(QLatin1Char('0')))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0")))
        s.remove(1, 1);
    return s;
}

QString DauerText(double sekunden)
{
    const double s = std::fabs(sekunden);
    QString ergebnis;
    if (s == 1)
        ergebnis = QStringLiteral("1 Sekunde");
    else
        ergebnis = GanzeZahl(s) + QStringLiteral(" Sekunden");
    if (s >= 61)
        ergebnis = ZahlMitEinerStelle(s / 60) + QStringLiteral(" Minuten");
    if (s >= 5400)
        ergebnis = ZahlMitEinerStelle(s / 3600) + QStringLiteral(" Stunden");
    if (s >= 129600)
        ergebnis = ZahlMitEinerStelle(s / 86400) + QStringLiteral(" Tage");
    if (s >= 31557600)
        ergebnis = ZahlMitEinerStelle(s / 31557600) + QStringLiteral(" Jahre");
    return ergebnis;
}

QString TageText(qint64 tage)
{
    const qint64 t = tage < 0 ? -tage : tage;
    QString ergebnis = QStringLiteral("0 Tagen");
    if (t == 1)
        ergebnis = QStringLiteral("1 Tag");
    if (t > 1)
        ergebnis = QString::number(t) + QStringLiteral(" Tagen");
    if (t >= 22)
        ergebnis = ZahlMitEinerStelle(double(t) / 7) + QStringLiteral(" Wochen");
    if (t >= 183)
        ergebnis = ZahlMitEinerStelle(double(t) / 30.4375) + QStringLiteral(" Monaten");
    if (t >= 556)
        ergebnis = ZahlMitEinerStelle(double(t) / 365.25) + QStringLiteral(" Jahren");
    return ergebnis;
}

QString DatumAlsText(const QDate& datum)
{
    if (!datum.isValid())
        return QString();
    int t, m, j;
    datum.getDate(&j, &m, &t);
    if (j >= 1 && j <= 9999) {
        // Ziffer für Ziffer: Listen über viele Tage schreiben ein Datum je Zeile.
        const char16_t z[10] = {char16_t(u'0' + t / 10), char16_t(u'0' + t % 10), u'.',
                                char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u'.',
                                char16_t(u'0' + j / 1000), char16_t(u'0' + j / 100 % 10),
                                char16_t(u'0' + j / 10 % 10), char16_t(u'0' + j % 10)};
        return QString(reinterpret_cast<const QChar*>(z), 10);
    }
    return QStringLiteral("%1.%2.%3")
        .arg(datum.day(), 2, 10, QLatin1Char('0'))
        .arg(datum.month(), 2, 10, QLatin1Char('0'))
        .arg(datum.year(), 4, 10, QLatin1Char('0'));
}

QString DatumZeitAlsText(const QDateTime& zeit)
{
    return DatumAlsText(zeit.date()) + QLatin1Char(' ') + zeit.time().toString(QStringLiteral("hh:mm:ss"));
}

QDate DatumAusText(const QString& text)
{
    const QString t = text.trimmed();
    static const QRegularExpression deutsch(
        QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})(?:\\.(\\d{1,2}|\\d{4})?)?$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    QRegularExpressionMatch m = deutsch.match(t);
    if (m.hasMatch()) {
        const QString jahrText = m.captured(3);
        int jahr;
        if (jahrText.isEmpty())
            jahr = Heute().year();
        else if (jahrText.size() <= 2)
            jahr = VollesJahr(jahrText.toInt());
        else
            jahr = jahrText.toInt();
        return QDate(jahr, m.captured(2).toInt(), m.captured(1).toInt());
    }
    m = iso.match(t);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return QDate();
}

bool DatumZeitAusText(const QString& text, QDate& datum, QTime& zeit)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\S+)(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    datum = DatumAusText(m.captured(1));
    if (m.captured(2).isEmpty())
        zeit = QTime(0, 0);
    else
        zeit = QTime(m.captured(2).toInt(), m.captured(3).toInt(),
                     m.captured(4).isEmpty() ? 0 : m.captured(4).toInt());
    return datum.isValid() && zeit.isValid();
}

} // namespace Karnelio

#include "tools/Statistik.h"

#include "basis/Ini.h"
#include "calendar/Kalender.h"
#include "store/Tagesindex.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

namespace Karnelio {

namespace {

constexpr qint64 Kopfbytes = 40;   // Kopfzeile (25) und Kennwortfeld (15) eines geschützten Tages

const QLocale& Deutsch()
{
    static const QLocale l(QLocale::German, QLocale::Germany);
    return l;
}

QString Zahl(qint64 n)
{
    return Deutsch().toString(n);
}

QString Prozent(qint64 tage, qint64 teiler)
{
    if (teiler == 0)
        teiler = 1;
    QLocale l = Deutsch();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(double(tage) * 100.0 / double(teiler), 'f', 1) + QLatin1Char('%');
}

QString Vierstellig(int jahr)
{
    return QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0'));
}

QString Zweistellig(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

qint32 Statistikzaehlung::tage(int jahr, int monat) const
{
    const int i = (jahr - ErstesJahr) * 12 + monat - 1;
    return i >= 0 && i < TageJeMonat.size() ? TageJeMonat.at(i) : 0;
}

qint64 Statistikzaehlung::zeichen(int jahr, int monat) const
{
    const int i = (jahr - ErstesJahr) * 12 + monat - 1;
    if (i < 0 || i >= ZeichenJeMonat.size())
        return 0;
    return ZeichenJeMonat.at(i) - (geschuetzt ? Kopfbytes * GrossJeMonat.at(i) : 0);
}

Statistikzaehlung ZaehleStatistik(const QString& datenordner, const QString& name, bool geschuetzt,
                                  const std::atomic<bool>* abbruch, const std::function<void(int)>& fortschritt)
{
    Statistikzaehlung z;
    bool voll = false;
    const QVector<Tagesdateieintrag> dateien = ListeTagesdateien(
        datenordner, name, 1500, 2200, true, Tagesindex::Kapazitaet, &voll, abbruch,
        [&](int fertig, int alle) {
            if (fortschritt)
                fortschritt(alle > 0 ? fertig * 100 / alle : 100);
        });
    z.voll = voll;
    z.abgebrochen = abbruch && abbruch->load();
    if (dateien.isEmpty())
        return z;
    // Die Jahresordner kommen aufsteigend, in einem Ordner in beliebiger Folge.
    qint32 erster = dateien.first().schluessel, letzter = erster;
    for (const Tagesdateieintrag& d : dateien) {
        erster = qMin(erster, d.schluessel);
        letzter = qMax(letzter, d.schluessel);
    }
    z.ersterTag = erster;
    z.letzterTag = letzter;
    z.ErstesJahr = erster / 10000;
    z.LetztesJahr = letzter / 10000;
    const int monate = (z.LetztesJahr - z.ErstesJahr + 1) * 12;
    z.TageJeMonat.fill(0, monate);
    z.ZeichenJeMonat.fill(0, monate);
    z.GrossJeMonat.fill(0, monate);
    z.geschuetzt = geschuetzt;
    for (const Tagesdateieintrag& d : dateien) {
        const int monat = d.schluessel / 100 % 100;
        if (monat < 1 || monat > 12)
            continue;
        const int i = (d.schluessel / 10000 - z.ErstesJahr) * 12 + monat - 1;
        ++z.TageJeMonat[i];
        z.ZeichenJeMonat[i] += qMax<qint64>(d.groesse, 0);
        if (d.groesse > Kopfbytes)
            ++z.GrossJeMonat[i];
        ++z.Gesamtzahl;
    }
    return z;
}

int StatistikJahr(const QString& text, int erstesJahr, int letztesJahr)
{
    const long long j = GanzzahlAusText(text.trimmed());
    if (j < erstesJahr)
        return erstesJahr;
    return j > letztesJahr ? letztesJahr : int(j);
}

QString StatistikKopf(bool relativ)
{
    return QStringLiteral("^    Bereich    |>     Tage|>     Zeichen|")
           + (relativ ? QStringLiteral(">       rel%") : QStringLiteral(">       abs%"));
}

Statistiktabelle BaueStatistik(const Statistikzaehlung& z, int jahr1, int jahr2, Statistikart art, bool relativ)
{
    Statistiktabelle t;
    for (const QString& teil : StatistikKopf(relativ).split(QLatin1Char('|'))) {
        Spaltenausrichtung a = Spaltenausrichtung::Links;
        QString s = teil;
        if (s.startsWith(QLatin1Char('^')))
            a = Spaltenausrichtung::Mitte;
        else if (s.startsWith(QLatin1Char('>')))
            a = Spaltenausrichtung::Rechts;
        if (a != Spaltenausrichtung::Links)
            s.remove(0, 1);
        t.spalten.append({s.trimmed(), a, int(s.size())});
    }
    if (jahr1 > jahr2)
        std::swap(jahr1, jahr2);
    t.jahr1 = jahr1;
    t.jahr2 = jahr2;
    const qint64 gesamt = z.Gesamtzahl;

    const auto jahresTage = [&](int jahr) {
        qint64 n = 0;
        for (int m = 1; m <= 12; ++m)
            n += z.tage(jahr, m);
        return n;
    };
    const auto jahresZeichen = [&](int jahr) {
        qint64 n = 0;
        for (int m = 1; m <= 12; ++m)
            n += z.zeichen(jahr, m);
        return n;
    };

    switch (art) {
    case Statistikart::Gesamt: {
        qint64 tage = 0, zeichen = 0;
        for (int j = jahr1; j <= jahr2; ++j) {
            tage += jahresTage(j);
            zeichen += jahresZeichen(j);
        }
        // Teiler: die Kalendertage der gewählten Jahre zwischen dem ersten und dem letzten
        // Eintrag, beide eingeschlossen (über alle Jahre: vom ersten bis zum letzten Eintrag).
        qint64 teiler = 0;
        if (!relativ && z.ersterTag != 0) {
            const QDate von = qMax(DatumAusSchluessel(z.ersterTag), QDate(jahr1, 1, 1));
            const QDate bis = qMin(DatumAusSchluessel(z.letzterTag), QDate(jahr2, 12, 31));
            teiler = von <= bis ? von.daysTo(bis) + 1 : 0;
        }
        t.zeilen.append({Vierstellig(jahr1) + QLatin1Char('-') + Vierstellig(jahr2), Zahl(tage), Zahl(zeichen),
                         Prozent(tage, relativ ? gesamt : teiler)});
        for (int j = jahr1; j <= jahr2; ++j) {
            t.balkenNamen << Vierstellig(j);
            t.balken << qint32(jahresTage(j));
        }
        break;
    }
    case Statistikart::Jahre:
        for (int j = jahr1; j <= jahr2; ++j) {
            const qint64 tage = jahresTage(j);
            t.zeilen.append({Vierstellig(j), Zahl(tage), Zahl(jahresZeichen(j)),
                             Prozent(tage, relativ ? gesamt : TageImJahr(j))});
            t.balkenNamen << Vierstellig(j);
            t.balken << qint32(tage);
        }
        break;
    case Statistikart::Monate:
        for (int j = jahr1; j <= jahr2; ++j)
            for (int m = 1; m <= 12; ++m) {
                const qint64 tage = z.tage(j, m);
                const QString name = Zweistellig(m) + QLatin1Char('.') + Vierstellig(j);
                t.zeilen.append({name, Zahl(tage), Zahl(z.zeichen(j, m)),
                                 Prozent(tage, relativ ? gesamt : TageImMonat(QDate(j, m, 1)))});
                t.balkenNamen << name;
                t.balken << qint32(tage);
            }
        break;
    }
    return t;
}

QString StatistikAlsText(const Statistiktabelle& t, Statistikart art, int zeile1, int zeile2, int spalte1,
                         int spalte2)
{
    if (zeile1 > zeile2)
        std::swap(zeile1, zeile2);
    if (spalte1 > spalte2)
        std::swap(spalte1, spalte2);
    zeile1 = qMax(zeile1, 0);
    zeile2 = qMin(zeile2, int(t.zeilen.size()));
    spalte1 = qMax(spalte1, 0);
    spalte2 = qMin(spalte2, int(t.spalten.size()) - 1);
    QString text;
    for (int z = zeile1; z <= zeile2; ++z) {
        for (int s = spalte1; s <= spalte2; ++s) {
            QString zelle = z == 0 ? t.spalten.at(s).kopf : t.zeilen.at(z - 1).value(s);
            if (z > 0 && s == 0 && art == Statistikart::Monate)
                zelle.prepend(QStringLiteral("01."));
            text += zelle + QLatin1Char('\t');
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace Karnelio

#include "output/Ausgabe.h"

#include "basis/Ansi.h"
#include "basis/Datum.h"
#include "store/Tagesindex.h"

#include <QElapsedTimer>

#include <algorithm>

namespace Karnelio {

namespace {

QString Datumstext(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Nur Leerzeichen und Zeilenenden: nichts mehr zu drucken.
bool Leer(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar z) { return z.isSpace(); });
}

QString OhneFuehrendeLeere(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

} // namespace

QString Tageskopf(const QDate& datum)
{
    return Datumstext(datum) + QStringLiteral(", ") + DatumName(QStringLiteral("wt2"), Wochentag(datum));
}

Laufergebnis DurchlaufeTage(const QDate& von, const QDate& bis, const Druckoptionen& optionen,
                            const Tagesquelle& quelle, const Laufmelder& melder,
                            const std::function<void(const QDate&, const QString& text)>& tu)
{
    Laufergebnis e;
    if (!von.isValid() || !bis.isValid() || von > bis)
        return e;
    const bool jederTag = optionen.alleTage && optionen.filter.isEmpty();
    const QString filter = optionen.filter.toLower();

    // Ohne "alle Tage" genügen die Tage mit Tagesdatei: der Index, nicht jeder Kalendertag.
    QVector<qint32> tage;
    if (!jederTag) {
        const qint32 a = Tagesschluessel(von), b = Tagesschluessel(bis);
        auto anfang = std::lower_bound(quelle.tage.cbegin(), quelle.tage.cend(), a);
        auto ende = std::upper_bound(anfang, quelle.tage.cend(), b);
        tage = QVector<qint32>(anfang, ende);
        tage.erase(std::unique(tage.begin(), tage.end()), tage.end());
    }
    const qint64 alle = jederTag ? von.daysTo(bis) + 1 : tage.size();

    QElapsedTimer uhr;
    uhr.start();
    for (qint64 i = 0; i < alle; ++i) {
        const QDate d = jederTag ? von.addDays(i) : DatumAusSchluessel(tage.at(i));
        if (!d.isValid())
            continue;
        const GelesenerTag t = quelle.lies(d);
        if (t.status != Lesestatus::Ok) {
            e.ungelesen.append(d);
        } else if ((!t.text.isEmpty() || jederTag)
                   && (filter.isEmpty() || t.text.toLower().contains(filter))) {
            tu(d, t.text);
            ++e.tage;
        }
        if (melder && uhr.elapsed() >= 50) {
            uhr.restart();
            if (!melder(int(qBound(qint64(0), 100 * (i + 1) / alle, qint64(100))))) {
                e.abgebrochen = i + 1 < alle;
                break;
            }
        }
    }
    if (melder && !e.abgebrochen)
        melder(100);
    return e;
}

QString AusgabeKopf(const QDate& von, const QDate& bis)
{
    return QStringLiteral("Karnelio vom %1 bis zum %2.\r\n\r\n").arg(Datumstext(von), Datumstext(bis));
}

QString AusgabeSatz(const QDate& datum, const QString& text)
{
    return QStringLiteral("@ ") + Tageskopf(datum) + QStringLiteral(": ") + text + QStringLiteral("\r\n\r\n");
}

QString MarkdownKopf(const QDate& von, const QDate& bis)
{
    return QStringLiteral("# Karnelio vom %1 bis zum %2\n\n").arg(Datumstext(von), Datumstext(bis));
}

QString MarkdownSatz(const QDate& datum, const QString& text)
{
    return QStringLiteral("## ") + Tageskopf(datum) + QStringLiteral("\n\n") + text + QStringLiteral("\n\n");
}

Ausgabeergebnis BaueAusgabe(Ausgabeform form, const QDate& von, const QDate& bis, const Druckoptionen& optionen,
                            const Tagesquelle& quelle, const Laufmelder& melder)
{
    Ausgabeergebnis e;
    const bool md = form == Ausgabeform::Markdown;
    // Satz für Satz in Bytes: Windows-1252, bis ein Zeichen nicht hineinpasst; dann wird das
    // Bisherige einmal in UTF-8 hinter der Kennung umgesetzt und in UTF-8 weitergeschrieben
    // (dasselbe Ergebnis wie ZuAnsiVerlustfrei des ganzen Textes).
    bool utf8 = md;
    auto haengeAn = [&](const QString& satz) {
        if (!utf8 && HaengeAnsiAn(e.bytes, satz))
            return;
        if (!utf8) {
            e.bytes = QByteArray(Utf8Kennung, 3) + AusAnsi(e.bytes).toUtf8();
            utf8 = true;
        }
        e.bytes += satz.toUtf8();
    };
    haengeAn(md ? MarkdownKopf(von, bis) : AusgabeKopf(von, bis));
    e.lauf = DurchlaufeTage(von, bis, optionen, quelle, melder, [&](const QDate& d, const QString& t) {
        haengeAn(md ? MarkdownSatz(d, t) : AusgabeSatz(d, t));
    });
    return e;
}

QString UngeleseneTage(const QList<QDate>& tage)
{
    if (tage.isEmpty())
        return {};
    QStringList namen;
    // Eine lesbare Meldung: die ersten zwanzig Tage beim Namen.
    for (const QDate& d : tage.mid(0, 20))
        namen.append(Datumstext(d));
    if (tage.size() > 20)
        namen.append(QStringLiteral("..."));
    return (tage.size() == 1 ? QStringLiteral("Ein Tag konnte nicht gelesen werden und fehlt in der Ausgabe: ")
                             : QStringLiteral("%1 Tage konnten nicht gelesen werden und fehlen in der Ausgabe: ").arg(tage.size()))
           + namen.join(QStringLiteral(", ")) + QLatin1Char('.');
}

Laufergebnis DruckeBereich(Seitenbauer& seiten, const QDate& von, const QDate& bis, const Druckoptionen& optionen,
                           const Tagesquelle& quelle, const Laufmelder& melder)
{
    seiten.setzeSchrift(optionen.schrift, optionen.farbe);
    const double rand = optionen.randMm / 10.0;
    const double spalte = optionen.einruecken ? rand + seiten.breite(QStringLiteral("31.12.1995, XY  ")) : rand;
    const double zeile = seiten.zeilenhoehe();
    const double grenze = seiten.seitenhoehe() - 1.7;

    Laufergebnis e = DurchlaufeTage(von, bis, optionen, quelle, melder, [&](const QDate& d, const QString& text) {
        if (!seiten.fehler().isEmpty())
            return;
        const QString t = text + QStringLiteral("\r\r");
        const QString kopf = Tageskopf(d);
        QString rest;
        if (optionen.einruecken) {
            seiten.DruckeText(kopf, rand, -1);
            rest = seiten.DruckeText(t, spalte, -1);
        } else {
            rest = seiten.DruckeText(kopf + QStringLiteral(", ") + t, rand, -1);
        }
        if (Leer(rest) && seiten.y() + zeile >= grenze)
            seiten.NeueSeite();
        while (!Leer(rest)) {
            seiten.NeueSeite();
            rest = seiten.DruckeText(OhneFuehrendeLeere(rest), spalte, 0);
            if (!Leer(rest) || seiten.y() + zeile >= grenze)
                seiten.NeueSeite();
        }
        if (optionen.seiteProTag)
            seiten.NeueSeite();
    });
    if (!seiten.fehler().isEmpty())
        e.fehler = seiten.fehler();
    return e;
}

QString Druckvorschau(const QDate& ab, const QDate& bis, const Druckoptionen& optionen)
{
    if (!ab.isValid() || !bis.isValid() || ab > bis)
        return {};
    const qint64 weitere = optionen.seiteProTag ? 0 : qMin<qint64>(ab.daysTo(bis), 99);
    const QString rand(qRound(optionen.randMm / 10.0 + 1), QLatin1Char(' '));
    // Zeilen je Tag nach seiner Stelle; eine 0 zeigt einen Tag ohne Eintrag.
    static const int muster[] = {2, 3, 0, 1, 3, 0, 2, 1};
    static const QString zeilen[] = {QStringLiteral("xxxx xxx xxxxxx xx xxxxx xxx xxxxxxx"),
                                     QStringLiteral("xxxxx xx xxxxxxx xxxx xx xxxxx"),
                                     QStringLiteral("xxx xxxxxx xx xxxx")};
    QStringList aus;
    for (qint64 i = 0; i <= weitere; ++i) {
        const int anzahl = muster[i % 8];
        if (anzahl == 0 && !optionen.alleTage)
            continue;
        const QString kopf = Tageskopf(ab.addDays(i));
        if (optionen.einruecken) {
            aus.append(rand + kopf.leftJustified(15, QLatin1Char(' '), true) + (anzahl > 0 ? zeilen[0] : QString()));
            for (int z = 1; z < anzahl; ++z)
                aus.append(rand + QString(15, QLatin1Char(' ')) + zeilen[z]);
        } else {
            QString absatz = rand + kopf;
            for (int z = 0; z < anzahl; ++z)
                absatz += (z == 0 ? QStringLiteral(", ") : QStringLiteral(" ")) + zeilen[z];
            aus.append(absatz);
        }
        aus.append(QString());
    }
    return aus.join(QLatin1Char('\n'));
}

void DruckeFliesstext(Seitenbauer& seiten, const QString& text, double x)
{
    QString rest = seiten.DruckeText(text, x, -1);
    while (!Leer(rest) && seiten.fehler().isEmpty()) {
        seiten.NeueSeite();
        rest = seiten.DruckeText(OhneFuehrendeLeere(rest), x, 0);
    }
}

void DruckeAuszug(Seitenbauer& seiten, const QFont& schrift, const QColor& farbe, const QString& datum,
                  const QString& herkunft, const QString& markierung)
{
    QFont fett = schrift;
    fett.setBold(true);
    fett.setPointSizeF(schrift.pointSizeF() + 2);
    seiten.setzeSchrift(fett, farbe);
    seiten.DruckeText(QStringLiteral("Karnelioauszug\r"), 0, 0);
    seiten.setzeSchrift(schrift, farbe);
    seiten.DruckeText(QStringLiteral("vom ") + datum + QStringLiteral(" aus ") + herkunft + QStringLiteral("\r\r"), 0, -1);
    DruckeFliesstext(seiten, markierung, 0);
}

namespace {

// Der Kopf von Listen und Tabellen; danach steht die Lage unter der Leerzeile nach untertitel.
void DruckeListenkopf(Seitenbauer& seiten, const QString& titel, const QString& untertitel)
{
    const QFont grund = seiten.schrift();
    QFont fett = grund;
    fett.setBold(true);
    fett.setPointSizeF(qMax(12.0, grund.pointSizeF()));
    seiten.setzeLage(ListenRand, seiten.zeilenhoehe());
    seiten.setzeSchrift(fett);
    seiten.DruckeText(titel + QStringLiteral("\r\r"), ListenRand, -1);
    seiten.setzeSchrift(grund);
    seiten.DruckeText(untertitel + QStringLiteral("\r\r"), ListenRand, -1);
}

} // namespace

void DruckeListe(Seitenbauer& seiten, const QString& titel, const QString& untertitel, const QStringList& zeilen)
{
    DruckeListenkopf(seiten, titel, untertitel);
    for (const QString& z : zeilen) {
        // Ein Eintrag mit einem Zeilenende darin bleibt eine Zeile.
        QString eine = z;
        eine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        DruckeFliesstext(seiten, eine + QLatin1Char('\r'), ListenRand);
        if (!seiten.fehler().isEmpty())
            return;
    }
}

void DruckeTabelle(Seitenbauer& seiten, const QString& titel, const QString& untertitel, const QStringList& kopf,
                   const QList<QStringList>& zeilen)
{
    const QFont grund = seiten.schrift();
    QFont fett = grund;
    fett.setBold(true);
    const int spaltenzahl = int(kopf.size());
    if (spaltenzahl == 0)
        return;
    // Spaltenbreiten nach dem breitesten Eintrag (die Kopfzeile fett).
    QVector<double> breite(spaltenzahl, 0);
    seiten.setzeSchrift(fett);
    for (int s = 0; s < spaltenzahl; ++s)
        breite[s] = seiten.breite(kopf.at(s));
    seiten.setzeSchrift(grund);
    for (const QStringList& z : zeilen)
        for (int s = 0; s < spaltenzahl && s < z.size(); ++s)
            breite[s] = qMax(breite[s], seiten.breite(z.at(s)));
    const double abstand = seiten.breite(QStringLiteral("  "));
    const double zeile = seiten.zeilenhoehe();
    const double unten = seiten.seitenhoehe() - 1.5;

    auto druckeZeile = [&](const QStringList& z, double y) {
        double x = ListenRand;
        for (int s = 0; s < spaltenzahl; ++s) {
            const QString zelle = s < z.size() ? z.at(s) : QString();
            if (s == 0)
                seiten.DruckeZeile(zelle, x, y);
            else
                seiten.DruckeZeile(zelle, x + breite[s], y, true);
            x += breite[s] + abstand;
        }
    };
    auto kopfzeile = [&](double y) {
        seiten.setzeSchrift(fett);
        druckeZeile(kopf, y);
        seiten.setzeSchrift(grund);
        return y + zeile;
    };
    DruckeListenkopf(seiten, titel, untertitel);
    double y = kopfzeile(seiten.y());
    for (const QStringList& z : zeilen) {
        if (y + zeile > unten) {
            seiten.NeueSeite();
            y = kopfzeile(zeile);
        }
        druckeZeile(z, y);
        y += zeile;
        if (!seiten.fehler().isEmpty())
            return;
    }
}

} // namespace Karnelio

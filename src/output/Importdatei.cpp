#include "output/Importdatei.h"

#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "basis/Datum.h"

#include <QLocale>
#include <QStringDecoder>

#include <algorithm>

namespace Karnelio {

namespace {

QString Utf8Lesen(QByteArrayView bytes, bool* fehler)
{
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = d.decode(bytes);
    if (fehler)
        *fehler = d.hasError();
    return t;
}

bool IstZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Die zehn Zeichen "dd.mm.yyyy" als Datum (jedes Jahr, auch außerhalb 1500-2200).
QDate DatumAusZehn(QStringView d)
{
    if (d.size() != 10 || d[2] != QLatin1Char('.') || d[5] != QLatin1Char('.'))
        return {};
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!IstZiffer(d[i]))
            return {};
    return QDate(d.mid(6, 4).toInt(), d.mid(3, 2).toInt(), d.mid(0, 2).toInt());
}

bool IstRand(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

QString OhneRand(const QString& text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && IstRand(text[a]))
        ++a;
    while (e > a && IstRand(text[e - 1]))
        --e;
    return text.mid(a, e - a);
}

} // namespace

Importtext DekodiereImport(const QByteArray& bytes, Zeichensatzwahl wahl)
{
    Importtext t;
    const bool utf8Kennung = bytes.startsWith(Utf8Kennung);
    if (wahl == Zeichensatzwahl::Automatisch
        && (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))) {
        const bool le = bytes.startsWith("\xFF\xFE");
        QStringDecoder d(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        t.text = d.decode(QByteArrayView(bytes).sliced(2));
        t.zeichensatz = le ? QStringLiteral("UTF-16 LE (mit Kennung)") : QStringLiteral("UTF-16 BE (mit Kennung)");
        if (d.hasError())
            t.zeichensatz += QStringLiteral(", ungültige Zeichen als »\uFFFD«");
        if (t.text.contains(QChar(0)))
            t.fehler = QStringLiteral("Die Datei enthält Nullzeichen und ist keine Textdatei; sie wird nicht importiert.");
        return t;
    }
    if (bytes.contains('\0')) {
        t.fehler = QStringLiteral("Die Datei enthält Nullbytes und ist keine Textdatei (oder UTF-16 ohne Kennung); "
                                  "sie wird nicht importiert.");
        return t;
    }
    const QByteArrayView rumpf = utf8Kennung ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    bool ungueltig = false;
    switch (wahl) {
    case Zeichensatzwahl::Automatisch:
        if (utf8Kennung) {
            t.text = Utf8Lesen(rumpf, &ungueltig);
            t.zeichensatz = QStringLiteral("UTF-8 (mit Kennung)");
        } else {
            t.text = Utf8Lesen(rumpf, &ungueltig);
            t.zeichensatz = QStringLiteral("UTF-8");
            if (ungueltig) {
                ungueltig = false;
                t.text = AusAnsi(bytes);
                t.zeichensatz = QStringLiteral("Windows-1252");
            }
        }
        break;
    case Zeichensatzwahl::Utf8:
        t.text = Utf8Lesen(rumpf, &ungueltig);
        t.zeichensatz = utf8Kennung ? QStringLiteral("UTF-8 (mit Kennung)") : QStringLiteral("UTF-8");
        break;
    case Zeichensatzwahl::Cp1252:
        t.text = AusAnsi(bytes);
        t.zeichensatz = QStringLiteral("Windows-1252");
        break;
    }
    if (ungueltig)
        t.zeichensatz += QStringLiteral(", ungültige Bytes als »\uFFFD«");
    return t;
}

Importtext LeseImportdatei(const QString& pfad, Zeichensatzwahl wahl)
{
    const Dateiinhalt d = LeseDatei(pfad);
    if (!d.ok()) {
        Importtext t;
        t.fehler = d.fehler.text;
        return t;
    }
    return DekodiereImport(d.daten, wahl);
}

std::optional<Kopfzeile> IstKopfzeile(const QString& zeile, const QString& vor, const QString& nach)
{
    if (nach.isEmpty() || !zeile.startsWith(vor) || zeile.size() < vor.size() + 10)
        return std::nullopt;
    const QDate datum = DatumAusZehn(QStringView(zeile).mid(vor.size(), 10));
    if (!datum.isValid())
        return std::nullopt;
    const qsizetype p2 = zeile.indexOf(nach, vor.size() + 10);
    if (p2 < 0)
        return std::nullopt;
    return Kopfzeile{datum, p2 + nach.size()};
}

Importzerlegung ZerlegeImport(const QString& text, const QString& vor, const QString& nach)
{
    Importzerlegung z;
    bool imTag = false;         // ein Eintrag (im Bereich) ist offen
    bool nachKopf = false;      // schon eine Kopfzeile gesehen
    QDate datum;
    QString block;
    const auto schliesse = [&] {
        if (imTag) {
            QString t = OhneRand(block);
            if (t.isEmpty())
                ++z.ohneText;
            else
                z.eintraege.append({datum, std::move(t)});
        }
        imTag = false;
        block.clear();
    };

    const qsizetype n = text.size();
    qsizetype a = 0;
    while (a < n) {
        qsizetype e = a;
        while (e < n && text[e] != QLatin1Char('\r') && text[e] != QLatin1Char('\n'))
            ++e;
        const QString zeile = text.mid(a, e - a);
        if (e < n && text[e] == QLatin1Char('\r') && e + 1 < n && text[e + 1] == QLatin1Char('\n'))
            a = e + 2;
        else
            a = e + 1;

        if (const std::optional<Kopfzeile> k = IstKopfzeile(zeile, vor, nach)) {
            schliesse();
            nachKopf = true;
            if (k->datum.year() < 1500 || k->datum.year() > 2200) {
                z.ausserhalb.append(k->datum);
                continue;   // der Text bis zur nächsten Kopfzeile gehört zu keinem Tag
            }
            imTag = true;
            datum = k->datum;
            block = zeile.mid(k->textAb);
            continue;
        }
        if (imTag) {
            block += QStringLiteral("\r\n");
            block += zeile;
        } else if (!nachKopf && !zeile.trimmed().isEmpty()) {
            ++z.zeilenDavor;
        }
    }
    schliesse();
    return z;
}

QString Vorschauzeile(const Importeintrag& eintrag)
{
    QString t = eintrag.text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("~"));
    return DatumAlsText(eintrag.datum) + QLatin1Char(' ') + t;
}

QString Vorschauinfo(const Importzerlegung& z)
{
    if (z.eintraege.isEmpty())
        return QStringLiteral("Keine Texte gefunden!");
    const auto [min, max] = std::minmax_element(z.eintraege.cbegin(), z.eintraege.cend(),
                                                [](const Importeintrag& a, const Importeintrag& b) {
                                                    return a.datum < b.datum;
                                                });
    return QLocale(QLocale::German).toString(qlonglong(z.eintraege.size())) + QStringLiteral(" Tage im Bereich vom ")
           + DatumAlsText(min->datum) + QStringLiteral(" bis zum ") + DatumAlsText(max->datum)
           + QStringLiteral(" gefunden.");
}

QString Uebergangeninfo(const Importzerlegung& z)
{
    QStringList teile;
    if (z.zeilenDavor == 1)
        teile << QStringLiteral("1 Zeile vor dem ersten Datum");
    else if (z.zeilenDavor > 1)
        teile << QStringLiteral("%1 Zeilen vor dem ersten Datum").arg(z.zeilenDavor);
    if (z.ohneText == 1)
        teile << QStringLiteral("1 Eintrag ohne Text");
    else if (z.ohneText > 1)
        teile << QStringLiteral("%1 Einträge ohne Text").arg(z.ohneText);
    if (!z.ausserhalb.isEmpty()) {
        QStringList daten;
        for (qsizetype i = 0; i < z.ausserhalb.size() && i < 3; ++i)
            daten << z.ausserhalb.at(i).toString(QStringLiteral("dd.MM.yyyy"));
        if (z.ausserhalb.size() > 3)
            daten << QStringLiteral("...");
        teile << QStringLiteral("%1 außerhalb 1500 bis 2200 (%2)")
                     .arg(z.ausserhalb.size() == 1 ? QStringLiteral("1 Eintrag")
                                                   : QStringLiteral("%1 Einträge").arg(z.ausserhalb.size()),
                          daten.join(QStringLiteral(", ")));
    }
    if (teile.isEmpty())
        return {};
    return QStringLiteral("Nicht importiert: ") + teile.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace Karnelio

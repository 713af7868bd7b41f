#include "mainwindow/Wechsel.h"

#include "basis/Texthelfer.h"

#include <algorithm>

namespace Karnelio {

namespace {

bool istLeerraum(QChar c)
{
    return c.isSpace() || c == QChar(0x2029);
}

} // namespace

bool ZuletztSichtbar(const QString& beschriftung)
{
    return beschriftung.size() > 5;
}

QString ZuletztName(const QString& beschriftung)
{
    return beschriftung.right(3);
}

QString ZuletztAnzeige(const QString& eintrag)
{
    if (!ZuletztSichtbar(eintrag))
        return eintrag;
    // "&1 " + Beschreibung + " - " + Name
    const QString kopf = eintrag.left(3);
    const QString schluss = eintrag.size() >= 9 ? eintrag.right(6) : eintrag.mid(3);
    QString mitte = eintrag.mid(3, std::max<qsizetype>(0, eintrag.size() - 3 - schluss.size()));
    if (mitte.size() > ZuletztAnzeigelaenge)
        mitte = mitte.left(ZuletztAnzeigelaenge - 1) + QChar(0x2026);
    const QString doppelt = QStringLiteral("&&");
    return kopf + mitte.replace(QLatin1Char('&'), doppelt) + QString(schluss).replace(QLatin1Char('&'), doppelt);
}

QStringList ZuletztListe(const QStringList& bisher, const QString& name,
                         const QString& beschreibung)
{
    // Fünf Plätze: 0 für das geöffnete Karnelio, 1 bis 4 für die bisherigen Einträge.
    QStringList plaetze(ZuletztAnzahl + 1);
    for (int i = 0; i < ZuletztAnzahl; ++i)
        plaetze[i + 1] = bisher.value(i);

    if (!name.isEmpty()) {
        for (int i = 1; i <= ZuletztAnzahl; ++i)
            if (ZuletztName(plaetze[i]).compare(name, Qt::CaseInsensitive) == 0)
                plaetze[i].clear();
        // "&0 " + Beschreibung + " - " + Name; die Beschreibung weicht, wenn der Eintrag sonst
        // beim Zurücklesen abgeschnitten würde und damit ein falsches Karnelio öffnete.
        const QString schluss = QStringLiteral(" - ") + name;
        const int platz = ZuletztHoechstlaenge - 3 - int(schluss.size());
        plaetze[0] = QStringLiteral("&0 ") + beschreibung.left(std::max(0, platz)) + schluss;
    }

    QStringList eintraege = bisher;
    while (eintraege.size() < ZuletztAnzahl)
        eintraege << QString();
    eintraege = eintraege.mid(0, ZuletztAnzahl);
    int naechster = 0;
    for (const QString& p : plaetze) {
        if (naechster >= ZuletztAnzahl)
            break;
        if (p.size() >= 6)
            eintraege[naechster++] = p;
    }
    for (int i = 0; i < ZuletztAnzahl; ++i)
        eintraege[i] = QStringLiteral("&") + QString::number(i + 1) + eintraege[i].mid(2);
    return eintraege;
}

Wortbereich WortAnStelle(const QString& text, int position)
{
    position = std::clamp(position, 0, int(text.size()));
    int anfang = position;
    // Steht die Stelle hinter dem Wort (Klick auf dessen rechte Hälfte am Zeilenende),
    // gehört das Wort davor dazu.
    if ((anfang >= text.size() || istLeerraum(text.at(anfang))) && anfang > 0
        && !istLeerraum(text.at(anfang - 1)))
        --anfang;
    if (anfang >= text.size() || istLeerraum(text.at(anfang)))
        return {position, 0};
    while (anfang > 0 && !istLeerraum(text.at(anfang - 1)))
        --anfang;
    int ende = anfang;
    while (ende < text.size() && !istLeerraum(text.at(ende)))
        ++ende;
    return {anfang, ende - anfang};
}

Doppelklick DeuteDoppelklick(const QString& wort)
{
    const QString s = wort.trimmed();
    Doppelklick d;
    // Verknüpfung: "{", drei beliebige Zeichen, "}" am Anfang des Wortes.
    if (QInstr2(1, s, QStringLiteral("{???}")) == 1) {
        d.art = Doppelklick::Hypersprung;
        d.name = s.mid(1, 3).toUpper();
        return d;
    }
    const QDate datum = QDate::fromString(s.left(10), QStringLiteral("dd.MM.yyyy"));
    if (datum.isValid()) {
        d.art = Doppelklick::Datum;
        d.datum = datum;
        return d;
    }
    return d;
}

QList<QDate> WaehleZufallstage(const QDate& von, const QDate& bis, int anzahl,
                               const std::function<bool(const QDate&)>& hatEintrag,
                               QRandomGenerator& zufall)
{
    QList<QDate> frei;
    if (!von.isValid() || !bis.isValid() || von > bis || anzahl < 1)
        return frei;
    for (QDate d = von; d <= bis; d = d.addDays(1))
        if (!hatEintrag || !hatEintrag(d))
            frei << d;
    // Teilweises Mischen: die ersten anzahl Plätze erhalten zufällige freie Tage.
    const int n = std::min(anzahl, int(frei.size()));
    for (int i = 0; i < n; ++i) {
        const int j = i + int(zufall.bounded(quint32(frei.size() - i)));
        frei.swapItemsAt(i, j);
    }
    frei.resize(n);
    std::sort(frei.begin(), frei.end());
    return frei;
}

} // namespace Karnelio

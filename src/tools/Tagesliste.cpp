#include "tools/Tagesliste.h"

#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "basis/Datum.h"
#include "store/Schutz.h"
#include "store/Tagesindex.h"
#include "store/Tagesspeicher.h"
#include "tools/Suche.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <memory>
#include <thread>

namespace Karnelio {

namespace {

enum class Listentag { Leer, Text, AnderesKennwort, Unlesbar };

struct Tagesschritt {
    std::atomic<bool> fertig{false};
    Listentag art = Listentag::Leer;
    bool trifft = false;
    QString text;   // schon gekürzt (höchstens 350 Zeichen, CR LF als Leerzeichen)
};

QString Gekuerzt(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.truncate(Tageslistenbau::Zeilenlaenge);
    return text;
}

// Der Filter als Suchtabelle: ein einziges Muster, so wie es ist (auch mit Leerzeichen und
// Trennzeichen darin), verglichen ohne Rücksicht auf Groß-/Kleinschreibung, "?" für ein Zeichen.
Suchtabelle FilterTabelle(const QString& filter)
{
    Suchtabelle t;
    t.art = Suchart::Streng;
    if (!filter.isEmpty()) {
        t.wort[0][0] = filter;
        t.ZeilenZahl = 0;
        t.WortZahl = 0;
    }
    return t;
}

} // namespace

Tageslistenbereich NormiereTageslistenbereich(const QString& von, const QString& bis, const QDate& datum)
{
    Tageslistenbereich b;
    b.von = von.trimmed().isEmpty() ? datum.addDays(-10) : DatumAusText(von);
    b.bis = bis.trimmed().isEmpty() ? datum.addDays(10) : DatumAusText(bis);
    if (!b.von.isValid())
        b.von = datum.addDays(-10);
    if (!b.bis.isValid())
        b.bis = datum.addDays(10);
    if (b.bis < b.von)
        b.von = b.bis.addDays(-10);
    while (b.von.year() < 1500)
        b.von = b.von.addYears(1);
    while (b.bis.year() > 2200)
        b.bis = b.bis.addYears(-1);
    if (b.bis < b.von)
        b.von = b.bis;
    return b;
}

Tageslistenbereich MonatsBereich(const QDate& datum, int monateZurueck)
{
    const QDate erster(datum.year(), datum.month(), 1);
    return {erster.addMonths(-monateZurueck), QDate(datum.year(), datum.month(), erster.daysInMonth())};
}

QString Tageslistenzeile(const QDate& tag, const QString& text)
{
    return DatumAlsText(tag) + QLatin1Char(' ') + Gekuerzt(text);
}

QString VorText(qint64 n)
{
    if (n == 1)
        return QStringLiteral("gestern");
    if (n == 0)
        return QStringLiteral("heute");
    if (n == -1)
        return QStringLiteral("morgen");
    return (n > 0 ? QStringLiteral("vor ") : QStringLiteral("in ")) + TageText(n);
}

Tageslistenbau::Tageslistenbau(Tageslistenauftrag auftrag) : m_auftrag(std::move(auftrag))
{
    m_auftrag.filter = m_auftrag.filter.trimmed().toLower();
}

Tageslistenergebnis Tageslistenbau::baue()
{
    const Tageslistenauftrag& a = m_auftrag;
    Tageslistenergebnis e;
    const QDate von = a.bereich.von, bis = a.bereich.bis;
    if (!von.isValid() || !bis.isValid() || bis < von) {
        if (fortschritt)
            fortschritt(100);
        return e;
    }
    const qint32 vonSchluessel = Tagesschluessel(von), bisSchluessel = Tagesschluessel(bis);

    // Die vorhandenen Tage des Zeitraums: eine Auflistung je Jahresordner.
    QVector<Tagesdateieintrag> dateien =
        ListeTagesdateien(a.datenordner, a.name, von.year(), bis.year(), false, 0, nullptr, &m_abbruch);
    dateien.erase(std::remove_if(dateien.begin(), dateien.end(),
                                 [&](const Tagesdateieintrag& d) {
                                     return d.schluessel < vonSchluessel || d.schluessel > bisSchluessel;
                                 }),
                  dateien.end());
    std::stable_sort(dateien.begin(), dateien.end(),
                     [](const Tagesdateieintrag& x, const Tagesdateieintrag& y) { return x.schluessel < y.schluessel; });
    // Derselbe Tag in zwei Schreibweisen: einmal, wie LeseTag ihn findet (zuerst der gewohnte Name).
    const QString endung = Tagesendung(a.name);
    const QByteArray gewohnt = QFile::encodeName(endung);
    QVector<Tagesdateieintrag> tage;
    tage.reserve(dateien.size());
    for (Tagesdateieintrag& d : dateien) {
        const bool istGewohnt = d.dateiname.endsWith('.' + gewohnt);
        if (!tage.isEmpty() && tage.last().schluessel == d.schluessel) {
            if (istGewohnt)
                tage.last() = std::move(d);
            continue;
        }
        tage.append(std::move(d));
    }

    const Suchmuster muster(FilterTabelle(a.filter));
    const bool mitFilter = !a.filter.isEmpty();
    const int n = int(tage.size());
    std::unique_ptr<Tagesschritt[]> schritte(new Tagesschritt[size_t(qMax(n, 1))]);
    std::atomic<int> naechster{0};
    std::atomic<bool> ende{false};

    const auto bearbeite = [&](int i, Suchmuster::Puffer& puffer) {
        Tagesschritt& s = schritte[size_t(i)];
        const qint32 tag = tage.at(i).schluessel;
        const QString jahr = QString::number(tag / 10000);
        Dateiinhalt gelesen = LeseDatei(a.datenordner + QLatin1Char('/') + jahr + QLatin1Char('/')
                                        + QFile::decodeName(tage.at(i).dateiname));
        if (gelesen.fehlt())
            return;   // inzwischen gelöscht: ein Tag ohne Eintrag
        if (!gelesen.ok()) {
            s.art = Listentag::Unlesbar;
            return;
        }
        const QString dateiname = QString::number(tag) + QLatin1Char('.') + endung;
        const Tagesklartext k = KlartextDesTages(dateiname, std::move(gelesen.daten), a.schluessel);
        if (k.stand == Klartextstand::Gesperrt) {
            s.art = Listentag::AnderesKennwort;
            return;
        }
        if (k.stand != Klartextstand::Ok) {
            s.art = Listentag::Unlesbar;
            return;
        }
        if (k.text.isEmpty())
            return;
        s.art = Listentag::Text;
        if (k.text.startsWith(QByteArray(Utf8Kennung))) {
            const QString text = AusAnsiVerlustfrei(k.text);
            s.trifft = !mitFilter || muster.sucheText(text, true);
            s.text = Gekuerzt(text);
            if (s.text.isEmpty() && text.isEmpty())
                s.art = Listentag::Leer;
            return;
        }
        s.trifft = !mitFilter || muster.suche(k.text, true, puffer);
        // Ein Byte ist ein Zeichen; CR LF wird zu einem: 700 Bytes reichen für 350 Zeichen.
        s.text = Gekuerzt(AusAnsi(k.text.left(2 * Zeilenlaenge + 1)));
    };
    const auto arbeite = [&](Suchmuster::Puffer& puffer) -> bool {
        if (ende.load() || m_abbruch.load())
            return false;
        const int i = naechster.fetch_add(1);
        if (i >= n)
            return false;
        bearbeite(i, puffer);
        schritte[size_t(i)].fertig.store(true, std::memory_order_release);
        return true;
    };

    std::thread helfer;
    if (threads > 1 && n > 16)
        helfer = std::thread([&] {
            Suchmuster::Puffer puffer;
            while (arbeite(puffer)) {
            }
        });

    Suchmuster::Puffer puffer;
    QElapsedTimer uhr;
    uhr.start();
    const qint64 tageImBereich = von.daysTo(bis);
    const qint32 gemerkt = Tagesschluessel(a.gemerkt);
    bool gemerktGesetzt = false;
    const auto merke = [&] {
        e.gemerkteZeile = qMax(0, int(e.zeilen.size()) - 1);
        gemerktGesetzt = true;
    };
    // false: die Liste ist voll.
    const auto nimm = [&](const QString& zeile) {
        if (e.zeilen.size() >= Hoechstzeilen) {
            e.gekappt = true;
            return false;
        }
        e.zeilen.append(zeile);
        return true;
    };

    int i = 0;           // nächster vorhandener Tag
    QDate d = von;       // nächster Kalendertag (nur mit alleTage)
    bool weiter = true;
    while (weiter) {
        if (m_abbruch.load()) {
            e.abgebrochen = true;
            break;
        }
        if (fortschritt && uhr.elapsed() >= 50) {
            const qint64 stand = a.alleTage ? von.daysTo(d) : (i < n ? von.daysTo(DatumAusSchluessel(tage.at(i).schluessel)) : tageImBereich);
            fortschritt(tageImBereich > 0 ? int(stand * 100 / tageImBereich) : 100);
            uhr.restart();
        }
        const qint32 naechsterTag = i < n ? tage.at(i).schluessel : 0;
        if (a.alleTage) {
            if (d > bis)
                break;
            const qint32 k = Tagesschluessel(d);
            if (k != naechsterTag) {
                // Ein leerer Tag trifft keinen Filter.
                if (!mitFilter)
                    weiter = nimm(DatumAlsText(d) + QLatin1Char(' '));
                if (weiter && k == gemerkt)
                    merke();
                d = d.addDays(1);
                continue;
            }
            d = d.addDays(1);
        } else {
            if (i >= n)
                break;
            if (!gemerktGesetzt && gemerkt != 0 && naechsterTag > gemerkt && gemerkt >= vonSchluessel)
                merke();
        }
        // Der vorhandene Tag i: selbst lesen oder auf den Helfer warten.
        Tagesschritt& s = schritte[size_t(i)];
        while (!s.fertig.load(std::memory_order_acquire)) {
            if (!arbeite(puffer))
                std::this_thread::yield();
            if (m_abbruch.load())
                break;
        }
        if (!s.fertig.load(std::memory_order_acquire))
            continue;   // abgebrochen: oben endet die Schleife
        const QDate tag = DatumAusSchluessel(naechsterTag);
        switch (s.art) {
        case Listentag::Leer:
            if (a.alleTage && !mitFilter)
                weiter = nimm(DatumAlsText(tag) + QLatin1Char(' '));
            break;
        case Listentag::Text:
            if (s.trifft)
                weiter = nimm(DatumAlsText(tag) + QLatin1Char(' ') + s.text);
            break;
        case Listentag::AnderesKennwort:
        case Listentag::Unlesbar:
            ++e.ungelesen;
            if (!mitFilter)
                weiter = nimm(DatumAlsText(tag) + (s.art == Listentag::AnderesKennwort
                                                        ? QStringLiteral(" (mit anderem Kennwort geschützt)")
                                                        : QStringLiteral(" (nicht lesbar)")));
            break;
        }
        s.text.clear();
        if (weiter && naechsterTag == gemerkt)
            merke();
        ++i;
    }
    if (!e.abgebrochen && !e.gekappt && !gemerktGesetzt && gemerkt >= vonSchluessel && gemerkt <= bisSchluessel)
        merke();
    ende.store(true);
    if (helfer.joinable())
        helfer.join();
    if (e.abgebrochen)
        e.zeilen.clear();
    if (fortschritt && !e.abgebrochen)
        fortschritt(100);
    return e;
}

} // namespace Karnelio

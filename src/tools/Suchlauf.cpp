#include "tools/Suchlauf.h"

#include "basis/Ordner.h"
#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "store/Schutz.h"
#include "store/Tagesspeicher.h"

#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <thread>

namespace Karnelio {

struct Suchlauf::Schritt {
    std::atomic<bool> fertig{false};
    bool ungelesen = false;
    Fundstelle stelle;
    QString text;   // nur bei einem Treffer
};

struct Suchlauf::Arbeitsplatz {
    Suchmuster::Puffer puffer;
};

namespace {

bool IstUtf8Form(const QByteArray& text)
{
    return text.startsWith(QByteArray(Utf8Kennung));
}

} // namespace

QString Suchergebnis::meldung() const
{
    QString t = QStringLiteral("Keinen passenden Eintrag gefunden.");
    if (ungelesen == 1)
        t += QStringLiteral("\n1 Tag konnte nicht gelesen werden.");
    else if (ungelesen > 1)
        t += QStringLiteral("\n%1 Tage konnten nicht gelesen werden.").arg(ungelesen);
    return t;
}

QVector<qint32> Suchweg(const QVector<qint32>& tage, qint32 gezeigterTag, int richtung, const Suchbereich& bereich)
{
    QVector<qint32> weg;
    weg.reserve(tage.size());
    const auto nimm = [&](qint32 tag) {
        if (tag != gezeigterTag && bereich.enthaelt(tag))
            weg << tag;
    };
    // Erste Stelle hinter dem gezeigten Tag; ohne gezeigten Tag beginnt vorwärts der erste.
    const auto hinter = std::upper_bound(tage.cbegin(), tage.cend(), gezeigterTag);
    if (richtung >= 0) {
        for (auto i = hinter; i != tage.cend(); ++i)
            nimm(*i);
        for (auto i = tage.cbegin(); i != hinter; ++i)
            nimm(*i);
    } else {
        // Rückwärts: die Tage vor dem gezeigten absteigend, dann von hinten herum.
        const auto vor = gezeigterTag == 0 ? tage.cend() : std::lower_bound(tage.cbegin(), tage.cend(), gezeigterTag);
        for (auto i = vor; i != tage.cbegin();)
            nimm(*--i);
        for (auto i = tage.cend(); i != vor;)
            nimm(*--i);
    }
    return weg;
}

Suchlauf::Suchlauf(Suchauftrag auftrag)
    : m_auftrag(std::move(auftrag)), m_muster(m_auftrag.tabelle), m_endung(Tagesendung(m_auftrag.name))
{
}

void Suchlauf::bearbeite(qint32 tag, bool gezeigt, Schritt& s, Arbeitsplatz& platz) const
{
    const bool vorwaerts = m_auftrag.richtung >= 0;
    if (gezeigt) {
        s.stelle = m_muster.sucheText(m_auftrag.gezeigterText, vorwaerts);
        if (s.stelle)
            s.text = m_auftrag.gezeigterText;
        return;
    }
    const QString jahr = QString::number(tag / 10000);
    const QString dateiname = QString::number(tag) + QLatin1Char('.') + m_endung;
    Dateiinhalt gelesen = LeseDatei(m_auftrag.datenordner + QLatin1Char('/') + jahr + QLatin1Char('/') + dateiname);
    if (gelesen.fehlt()) {
        // Von Windows herüberkopiert: Ordner und Datei ohne Rücksicht auf Groß-/Kleinschreibung.
        const QString echt = PfadOhneGross(PfadOhneGross(m_auftrag.datenordner, jahr), dateiname);
        gelesen = LeseDatei(echt);
        if (gelesen.fehlt())
            return;   // inzwischen gelöscht: leerer Tag, kein Treffer
    }
    if (!gelesen.ok()) {
        s.ungelesen = true;
        return;
    }
    const Tagesklartext k = KlartextDesTages(dateiname, std::move(gelesen.daten), m_auftrag.schluessel);
    if (k.stand != Klartextstand::Ok) {
        s.ungelesen = true;
        return;
    }
    if (IstUtf8Form(k.text)) {
        const QString text = AusAnsiVerlustfrei(k.text);
        s.stelle = m_muster.sucheText(text, vorwaerts);
        if (s.stelle)
            s.text = text;
        return;
    }
    s.stelle = m_muster.suche(k.text, vorwaerts, platz.puffer);
    if (s.stelle)
        s.text = AusAnsi(k.text);
}

Suchergebnis Suchlauf::laufe(const QVector<qint32>& weg, bool nurErster, bool letzterIstGezeigt,
                             const std::function<bool(const Suchtreffer&)>& liefern)
{
    Suchergebnis e;
    const int n = int(weg.size());
    std::unique_ptr<Schritt[]> schritte(new Schritt[size_t(n)]);
    std::atomic<int> naechster{0};
    std::atomic<int> ersterFund{n};   // kleinster Schritt mit Treffer (nur nurErster)
    std::atomic<bool> ende{false};

    // Ein Arbeiter nimmt sich den nächsten freien Schritt, bis keiner mehr da ist oder ein
    // früherer Schritt schon getroffen hat.
    const auto arbeite = [&](Arbeitsplatz& platz) -> bool {
        if (ende.load() || m_abbruch.load())
            return false;
        const int i = naechster.fetch_add(1);
        if (i >= n || i > ersterFund.load())
            return false;
        Schritt& s = schritte[size_t(i)];
        bearbeite(weg[i], letzterIstGezeigt && i == n - 1, s, platz);
        if (s.stelle && nurErster) {
            int bisher = ersterFund.load();
            while (i < bisher && !ersterFund.compare_exchange_weak(bisher, i)) {
            }
        }
        s.fertig.store(true, std::memory_order_release);
        return true;
    };

    std::thread helfer;
    if (threads > 1 && n > 16)
        helfer = std::thread([&] {
            Arbeitsplatz platz;
            while (arbeite(platz)) {
            }
        });

    Arbeitsplatz platz;
    QElapsedTimer uhr;
    uhr.start();
    int geliefert = 0;
    bool weiter = true;
    while (weiter && geliefert < n) {
        if (m_abbruch.load()) {
            e.abgebrochen = true;
            break;
        }
        const bool gearbeitet = arbeite(platz);
        // Was der Reihe nach fertig ist, geht an den Aufrufer.
        while (geliefert < n && schritte[size_t(geliefert)].fertig.load(std::memory_order_acquire)) {
            Schritt& s = schritte[size_t(geliefert)];
            ++geliefert;
            if (s.ungelesen)
                ++e.ungelesen;
            if (s.stelle) {
                Suchtreffer t{weg[geliefert - 1], s.stelle, std::move(s.text)};
                if (!liefern(t)) {
                    weiter = false;
                    break;
                }
            }
        }
        if (weiter && geliefert < n && !gearbeitet)
            std::this_thread::yield();   // der Helfer liest den nächsten Tag noch
        if (fortschritt && uhr.elapsed() >= 50) {
            fortschritt(int(qint64(geliefert) * 100 / qMax(n, 1)));
            uhr.restart();
        }
    }
    ende.store(true);
    if (helfer.joinable())
        helfer.join();
    if (fortschritt && !e.abgebrochen)
        fortschritt(100);
    return e;
}

Suchergebnis Suchlauf::suche()
{
    const Suchauftrag& a = m_auftrag;
    const bool vorwaerts = a.richtung >= 0;
    // Der gezeigte Tag zuerst, gleich in welchem Bereich: vorwärts ab dem zweiten Zeichen
    // hinter dem Cursor (ein eben gezeigter Treffer wird übersprungen), rückwärts nur der Teil
    // vor dem Cursor und darin der letzte Treffer.
    if (a.gezeigterTag != 0) {
        const Fundstelle f = vorwaerts ? SucheInText(a.tabelle, a.selStart + 2, a.gezeigterText)
                                       : SucheRueckwaerts(a.tabelle, a.selStart, a.gezeigterText);
        if (f) {
            Suchergebnis e;
            e.treffer = Suchtreffer{a.gezeigterTag, f, a.gezeigterText};
            return e;
        }
    }
    if (a.tage.isEmpty()) {
        Suchergebnis e;
        e.keineTage = true;
        return e;
    }
    QVector<qint32> weg = Suchweg(a.tage, a.gezeigterTag, a.richtung, a.bereich);
    // Zuletzt der gezeigte Tag als Ganzes (mit dem Text im Editor), wenn er im Bereich liegt.
    const bool mitGezeigtem = a.gezeigterTag != 0 && a.bereich.enthaelt(a.gezeigterTag)
                              && (std::binary_search(a.tage.cbegin(), a.tage.cend(), a.gezeigterTag)
                                  || !a.gezeigterText.isEmpty());
    if (mitGezeigtem)
        weg << a.gezeigterTag;
    std::optional<Suchtreffer> treffer;
    Suchergebnis e = laufe(weg, true, mitGezeigtem, [&](const Suchtreffer& t) {
        treffer = t;
        return false;
    });
    if (treffer)
        e.treffer.emplace(std::move(*treffer));
    return e;
}

Suchergebnis Suchlauf::alle(const std::function<bool(const Suchtreffer&)>& jeder)
{
    QVector<qint32> weg;
    weg.reserve(m_auftrag.tage.size());
    for (qint32 tag : m_auftrag.tage)
        if (m_auftrag.bereich.enthaelt(tag))
            weg << tag;
    Suchergebnis e = laufe(weg, false, false, jeder);
    e.keineTage = m_auftrag.tage.isEmpty();
    return e;
}

} // namespace Karnelio

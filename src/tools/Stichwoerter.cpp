#include "tools/Stichwoerter.h"

#include "basis/Ordner.h"
#include "basis/Ansi.h"
#include "basis/Datei.h"
#include "basis/Texthelfer.h"

#include <algorithm>

namespace Karnelio {

namespace {

Schreibergebnis Misslungen(const Dateifehler& f)
{
    Schreibergebnis e;
    e.ok = false;
    e.fehler = f.nummer();
    e.meldung = QStringLiteral("Die Stichwortliste wurde nicht gespeichert.\n") + f.text;
    return e;
}

} // namespace

QString Stichwortpfad(const QString& programmordner)
{
    return PfadOhneGross(programmordner, QStringLiteral("Karnelio.stw"));
}

Stichwortliste LeseListe(const QString& programmordner)
{
    Stichwortliste s;
    const QString pfad = Stichwortpfad(programmordner);
    const Dateiinhalt gelesen = LeseDatei(pfad);
    if (!gelesen.ok()) {
        if (!gelesen.fehlt()) {
            s.ok = false;
            s.fehler = gelesen.fehler.nummer();
            s.meldung = QStringLiteral("Die Stichwortliste lässt sich nicht lesen.\n") + gelesen.fehler.text;
        }
        return s;
    }
    if (gelesen.daten.isEmpty())
        return s;
    QString text = AusAnsiVerlustfrei(gelesen.daten, &s.beschaedigt);
    if (s.beschaedigt)
        s.meldung = QStringLiteral("Die Stichwortliste »%1« ist beschädigt (kein gültiges UTF-8); falsche Zeichen "
                                   "erscheinen als \uFFFD.")
                        .arg(pfad);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Das Zeilenende der letzten Zeile bringt keine weitere, leere Zeile mit.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    s.liste = text.split(QLatin1Char('\n'));
    // Ein einzelnes CR ist kein Zeilenende, aber auch kein Teil eines Stichworts.
    for (QString& w : s.liste)
        w = BereinigeStichwort(w);
    OrdneDeutsch(s.liste);
    return s;
}

Schreibergebnis SchreibeListe(const QString& programmordner, QStringList liste)
{
    for (QString& w : liste)
        w = BereinigeStichwort(w);
    OrdneDeutsch(liste);
    QString text;
    for (const QString& w : liste) {
        text += w;
        text += QLatin1String("\r\n");
    }
    // Steht genau das schon in der Datei, bleibt sie unberührt (kein Ersetzen bei jedem Schließen).
    const QString pfad = Stichwortpfad(programmordner);
    const QByteArray bytes = ZuAnsiVerlustfrei(text);
    if (const Dateiinhalt bisher = LeseDatei(pfad); bisher.ok() && bisher.daten == bytes)
        return {};
    if (const Dateifehler f = SchreibeAtomar(pfad, bytes); !f.ok())
        return Misslungen(f);
    return {};
}

QString BereinigeStichwort(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& z : t) {
        const QChar::Category k = z.category();
        if (k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph)
            z = QLatin1Char(' ');
    }
    return t;
}

int NimmStichwortAuf(QStringList& liste, const QString& text)
{
    const QString wort = BereinigeStichwort(text);
    for (qsizetype i = liste.size() - 1; i >= 0; --i)
        if (liste.at(i) == wort)
            return int(i);
    const qsizetype stelle = std::upper_bound(liste.cbegin(), liste.cend(), wort, KommtDeutschVor) - liste.cbegin();
    liste.insert(stelle, wort);
    return int(stelle);
}

int EntferneStichwort(QStringList& liste, int stelle)
{
    if (stelle < 0 || stelle >= liste.size())
        return liste.isEmpty() ? -1 : std::clamp(stelle, 0, int(liste.size()) - 1);
    liste.removeAt(stelle);
    if (liste.isEmpty())
        return -1;
    return std::min(stelle, int(liste.size()) - 1);
}

} // namespace Karnelio

#include "basis/Dialoge.h"

#include <QList>
#include <cstdio>

namespace Karnelio {

namespace {

std::unique_ptr<Dialoge>& aktuelleForm()
{
    static std::unique_ptr<Dialoge> form;
    return form;
}

QList<Antwort> knopfliste(Knoepfe knoepfe)
{
    switch (knoepfe) {
    case Knoepfe::Ok: return {Antwort::Ok};
    case Knoepfe::OkAbbrechen: return {Antwort::Ok, Antwort::Abbrechen};
    case Knoepfe::AbbruchWiederholenIgnorieren:
        return {Antwort::Abbruch, Antwort::Wiederholen, Antwort::Ignorieren};
    case Knoepfe::JaNeinAbbrechen: return {Antwort::Ja, Antwort::Nein, Antwort::Abbrechen};
    case Knoepfe::JaNein: return {Antwort::Ja, Antwort::Nein};
    case Knoepfe::WiederholenAbbrechen: return {Antwort::Wiederholen, Antwort::Abbrechen};
    }
    return {Antwort::Ok};
}

} // namespace

Dialoge& dialoge()
{
    auto& form = aktuelleForm();
    if (!form)
        form = std::make_unique<KonsolenDialoge>();
    return *form;
}

void setzeDialoge(std::unique_ptr<Dialoge> neu)
{
    aktuelleForm() = std::move(neu);
}

Antwort KnopfAnStelle(Knoepfe knoepfe, int nr)
{
    const QList<Antwort> liste = knopfliste(knoepfe);
    return liste.value(qBound(1, nr, int(liste.size())) - 1);
}

Antwort KonsolenDialoge::zeige(const Meldung& meldung)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(meldung.titel), qUtf8Printable(meldung.text));
    return KnopfAnStelle(meldung.knoepfe, meldung.standardknopf);
}

std::optional<QString> KonsolenDialoge::eingabe(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

Antwort Frage(const QString& text, Knoepfe knoepfe, Symbol symbol, const QString& titel,
              int standardknopf)
{
    Meldung m;
    m.titel = titel;
    m.text = QString(text).replace(QLatin1Char('~'), QLatin1Char('\n'));
    m.knoepfe = knoepfe;
    m.symbol = symbol;
    m.standardknopf = standardknopf;
    return dialoge().zeige(m);
}

} // namespace Karnelio

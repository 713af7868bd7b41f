#include "config/Druckdienste.h"

#include "config/Schriftbeschreibung.h"
#include "config/Sitzung.h"

namespace Karnelio {

Druckoptionen GespeicherteDruckoptionen()
{
    Druckoptionen o;
    o.alleTage = Einstellungen::DruckenAlleTage.lies();
    o.seiteProTag = Einstellungen::DruckenSeiteProTag.lies();
    o.einruecken = Einstellungen::DruckenEinruecken.lies();
    o.randMm = qBound(0, Einstellungen::DruckenRandLinks.lies(), 50);
    QFont f = VorgabeDruckschrift();
    QColor farbe = Qt::black;
    SchriftAusText(f, &farbe, Einstellungen::SchriftDruck.lies());
    o.schrift = Druckschrift(f.family(), f.pointSizeF(), f.bold(), f.italic());
    o.schrift.setUnderline(f.underline());
    o.farbe = farbe;
    return o;
}

bool SichereDruckoptionen(const Druckoptionen& o)
{
    bool ok = Einstellungen::DruckenAlleTage.schreibe(o.alleTage);
    ok = Einstellungen::DruckenSeiteProTag.schreibe(o.seiteProTag) && ok;
    ok = Einstellungen::DruckenEinruecken.schreibe(o.einruecken) && ok;
    ok = Einstellungen::DruckenRandLinks.schreibe(o.randMm) && ok;
    ok = Einstellungen::SchriftDruck.schreibe(SchriftAlsText(o.schrift, o.farbe)) && ok;
    return ok;
}

Tagesquelle QuelleDerSitzung(const Kennwortfrage& frage)
{
    ErstelleTagesliste(true);
    Tagesquelle q;
    q.tage = tagesindex().tage();
    const QString name = sitzung().tagebuch.name;
    q.lies = [name, frage](const QDate& d) { return LeseTag(Tagesdatei(d, name), frage); };
    return q;
}

std::pair<QDate, QDate> ErsterUndLetzterTag()
{
    ErstelleTagesliste(true);
    const Tagesindex& index = tagesindex();
    if (index.TageAnzahl() == 0)
        return {};
    return {DatumAusSchluessel(index.tage().first()), DatumAusSchluessel(index.tage().last())};
}

} // namespace Karnelio

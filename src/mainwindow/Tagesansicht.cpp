#include "mainwindow/Tagesansicht.h"

#include "basis/Datum.h"
#include "config/Sitzung.h"

namespace Karnelio {

Tagesansicht::Tagesansicht(QObject* eltern) : QObject(eltern) {}

QString Tagesansicht::datumText() const
{
    return DatumAlsText(m_datum);
}

void Tagesansicht::setzeGeaendert(bool geaendert)
{
    if (m_geaendert == geaendert)
        return;
    m_geaendert = geaendert;
    emit geaendertGewechselt(geaendert);
}

bool Tagesansicht::unveraendertBeschaedigt(const QString& text) const
{
    return m_beschaedigt && text == m_beschaedigtGeladen;
}

GelesenerTag Tagesansicht::lade(const QDate& datum)
{
    const Tagebuch& t = sitzung().tagebuch;
    m_datum = datum;
    m_datei = t.offen() ? Tagesdatei(datum, t.name) : QString();
    m_gesperrt = false;
    m_beschaedigt = false;
    m_beschaedigtGeladen.clear();
    emit datumGewechselt(datum);
    if (m_datei.isEmpty())
        return {};
    GelesenerTag tag = LeseTag(m_datei, m_frage);
    m_gesperrt = tag.status != Lesestatus::Ok;
    m_beschaedigt = tag.status == Lesestatus::Ok && tag.beschaedigt;
    return tag;
}

void Tagesansicht::geladen(const QString& textImFenster)
{
    m_ladetext = textImFenster;
    if (m_beschaedigt)
        m_beschaedigtGeladen = textImFenster;
    setzeGeaendert(false);
}

bool Tagesansicht::mussSichern() const
{
    const Tagebuch& t = sitzung().tagebuch;
    return m_geaendert && !t.nurLesen && t.offen() && !m_gesperrt && !m_datei.isEmpty();
}

Schreibergebnis Tagesansicht::schreibe(const QString& text)
{
    const Schreibergebnis r = SchreibeTag(m_datei, text);
    if (r.ok)
        setzeGeaendert(false);
    return r;
}

void Tagesansicht::erstelleTagesliste(bool sortiert)
{
    ErstelleTagesliste(sortiert, [this](const QString& text) { emit status(text); });
}

} // namespace Karnelio

#include "testhilfe/SkriptDialoge.h"

#include <utility>

namespace Karnelio {

bool SkriptDialoge::einAufrufUnerwartet() const
{
    for (const Aufruf& a : m_aufrufe)
        if (a.unerwartet)
            return true;
    return false;
}

void SkriptDialoge::leere()
{
    m_antworten.clear();
    m_eingaben.clear();
    m_schriften.clear();
    m_farben.clear();
    m_dateiwahlen.clear();
    m_aufrufe.clear();
    m_toene.clear();
    m_dateien.clear();
}

Antwort SkriptDialoge::zeige(const Meldung& meldung)
{
    Aufruf a;
    a.titel = meldung.titel;
    a.text = meldung.text;
    a.knoepfe = meldung.knoepfe;
    a.symbol = meldung.symbol;
    a.standard = KnopfAnStelle(meldung.knoepfe, meldung.standardknopf);
    a.unerwartet = m_antworten.isEmpty();
    m_aufrufe << a;
    const Antwort antwort = a.unerwartet ? a.standard : m_antworten.dequeue();
    if (waehrendMeldung) {
        // Eine Meldung, die der Haken selbst auslöst, ruft ihn nicht noch einmal.
        const auto haken = std::exchange(waehrendMeldung, nullptr);
        haken(a);
        waehrendMeldung = haken;
    }
    return antwort;
}

std::optional<QString> SkriptDialoge::eingabe(const QString& aufforderung, const QString& titel,
                                              const QString& vorgabe)
{
    Aufruf a;
    a.art = Aufruf::Eingabefeld;
    a.titel = titel;
    a.text = aufforderung;
    a.vorgabe = vorgabe;
    a.unerwartet = m_eingaben.isEmpty();
    m_aufrufe << a;
    return a.unerwartet ? std::nullopt : m_eingaben.dequeue();
}

std::optional<Schriftwahl> SkriptDialoge::schrift(const Schriftwahl& vorgabe, const QString& titel)
{
    Aufruf a;
    a.art = Aufruf::Schriftdialog;
    a.titel = titel;
    a.vorgabe = QStringLiteral("%1;%2;%3;%4;%5;%6")
                    .arg(vorgabe.name)
                    .arg(vorgabe.groesse)
                    .arg(int(vorgabe.fett))
                    .arg(int(vorgabe.kursiv))
                    .arg(int(vorgabe.unterstrichen))
                    .arg(int(vorgabe.durchgestrichen));
    a.unerwartet = m_schriften.isEmpty();
    m_aufrufe << a;
    return a.unerwartet ? std::nullopt : m_schriften.dequeue();
}

std::optional<int> SkriptDialoge::farbe(int vorgabe, const QString& titel)
{
    Aufruf a;
    a.art = Aufruf::Farbdialog;
    a.titel = titel;
    a.vorgabe = QString::number(vorgabe);
    a.unerwartet = m_farben.isEmpty();
    m_aufrufe << a;
    return a.unerwartet ? std::nullopt : m_farben.dequeue();
}

std::optional<Dateiwahl> SkriptDialoge::datei(const Dateifrage& frage)
{
    Aufruf a;
    a.art = Aufruf::Dateidialog;
    a.titel = frage.titel;
    a.vorgabe = frage.vorgabe;
    a.datei = frage;
    a.unerwartet = m_dateiwahlen.isEmpty();
    m_aufrufe << a;
    if (a.unerwartet)
        return std::nullopt;
    std::optional<Dateiwahl> wahl = m_dateiwahlen.dequeue();
    if (wahl && wahl->filter.isEmpty())
        wahl->filter = !frage.gewaehlterFilter.isEmpty() ? frage.gewaehlterFilter
                                                         : frage.filter.value(0);
    return wahl;
}

} // namespace Karnelio

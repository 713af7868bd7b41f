#include "config/hilfe/Hilfeseiten.h"

#include "basis/Ordner.h"

#include <QHash>

namespace Karnelio {

QString HilfeseiteFuer(const QString& fenstername)
{
    // Namen der Fenster, dazu ihre deutschen Titel als zweite Schreibweise.
    static const QHash<QString, QString> seiten = [] {
        const struct { const char* fenster; const char* seite; } liste[] = {
            {"Main", "hauptfenster.html"},       {"Hauptfenster", "hauptfenster.html"},
            {"Tagesinfos", "tagesinfos.html"},
            {"Öffnen", "oeffnen.html"},          {"Oeffnen", "oeffnen.html"},
            {"PaßwortEingabe", "kennwort.html"}, {"PaßwortÄndern", "kennwort.html"},
            {"Kennwort", "kennwort.html"},
            {"Titel", "titel.html"},
            {"Statist", "statistik.html"},       {"Statistik", "statistik.html"},
            {"Tagesliste", "tagesliste.html"},
            {"Monatsblatt", "monatsblatt.html"}, {"Tag wechseln", "monatsblatt.html"},
            {"Lesezeichen", "lesezeichen.html"}, {"Stichworte", "stichwoerter.html"},
            {"Suchen", "suchen.html"},           {"Textsuche", "suchen.html"},
            {"Ersetzen", "ersetzen.html"},       {"Text ersetzen", "ersetzen.html"},
            {"Setup", "einstellungen.html"},     {"Einstellungen", "einstellungen.html"},
            {"Sonderzeichen", "sonderzeichen.html"}, {"Tips", "tips.html"},
            {"Willkommen", "tips.html"},         {"Rechtschreibung", "rechtschreibung.html"},
            {"Textverarbeitung", "textverarbeitung.html"},
            {"Bildband", "bilder.html"},         {"Bild-Verknüpfung herstellen", "bilder.html"},
            {"Stimmungsverlauf", "stimmungsverlauf.html"},
            {"Druck", "drucken.html"},           {"Karnelio drucken", "drucken.html"},
            {"Import", "import.html"},           {"Karnelio importieren", "import.html"},
        };
        QHash<QString, QString> h;
        for (const auto& e : liste)
            h.insert(QString::fromUtf8(e.fenster).toLower(), QString::fromLatin1(e.seite));
        return h;
    }();
    return seiten.value(fenstername.toLower(), Hilfeinhalt());
}

QString Hilfeinhalt()
{
    return QStringLiteral("inhalt.html");
}

QString Hilfeordner()
{
    return MitgelieferteDaten() + QStringLiteral("/hilfe");
}

} // namespace Karnelio

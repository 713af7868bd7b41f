#pragma once
// Läufe von karnelio-cli für Tests: als eigenes Programm oder im selben Prozess.

#include "cli/Befehle.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace Karnelio {

struct Lauf {
    int code = -1;        // -1: nicht gestartet, abgestürzt oder nicht fertig geworden
    QByteArray aus;
    QByteArray fehler;
};

// Startet das Programm karnelio-cli. KARNELIO_KENNWORT ist immer gesetzt (leer: keins), damit
// nie ein Terminal gefragt wird; neu setzt KARNELIO_KENNWORT_NEU für den Befehl kennwort.
// dateigrenze: größte Datei in Bytes, die das Programm schreiben darf (wie ulimit -f).
Lauf StarteCli(const QStringList& argumente, const QString& kennwort = QString(),
               const std::optional<QString>& neu = std::nullopt, const QByteArray& eingabe = {},
               qint64 dateigrenze = -1);

// Pfad des Programms karnelio-cli (für Läufe, die der Test selbst startet und beendet).
QString CliProgramm();

// Führt die Befehle im selben Prozess aus; Ein- und Ausgaben von umgebung werden durch Puffer
// ersetzt. Die Sitzung wird danach zurückgesetzt, wie beim Ende des Programms.
Lauf FuehreCliAus(const QStringList& argumente, Kommandozeile::Umgebung umgebung,
                  const QByteArray& eingabe = {});

} // namespace Karnelio

#pragma once
// Kennwörter und Schlüssel im Arbeitsspeicher: überschreiben, bevor der Speicher frei wird,
// und keine Speicherabbilder des Prozesses (ein Abbild hielte Kennwort und Schlüssel).
//
// Qt teilt den Inhalt von QString und QByteArray zwischen Kopien. Vergiss überschreibt ihn
// nur, wenn niemand sonst ihn hält (sonst verlöre die andere Kopie ihren Text); wer alle
// Kopien vergisst, überschreibt also mit der letzten den Inhalt.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Karnelio {

// Überschreibt den Inhalt mit Nullen (falls ungeteilt) und leert ihn.
void Vergiss(QByteArray& geheim);
void Vergiss(QString& geheim);
void Vergiss(QStringList& geheime);

// Vergisst geheim am Ende des Blocks.
template <typename T>
class VergissAmEnde {
public:
    explicit VergissAmEnde(T& geheim) : m_geheim(geheim) {}
    ~VergissAmEnde() { Vergiss(m_geheim); }
    VergissAmEnde(const VergissAmEnde&) = delete;
    VergissAmEnde& operator=(const VergissAmEnde&) = delete;

private:
    T& m_geheim;
};

// Keine Speicherabbilder (core dumps) dieses Prozesses: PR_SET_DUMPABLE 0 (auch kein
// Anhängen eines Debuggers ohne Verwalterrechte) und RLIMIT_CORE 0. Früh in main() rufen.
// Liefert false, wenn eines davon nicht gelang.
bool SchalteSpeicherabbilderAb();

} // namespace Karnelio

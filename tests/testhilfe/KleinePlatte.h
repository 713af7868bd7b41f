#pragma once
// Ein kleiner, eigener Datenträger für Tests mit voller Platte: ein tmpfs von 1 MiB, über
// einen Ordner gehängt und beim Ende wieder gelöst. Geht das Einhängen nicht (keine Rechte),
// nennt grund() die Ursache; der Test überspringt sich dann mit QSKIP.

#include <QString>

namespace Karnelio {

class KleinePlatte {
public:
    explicit KleinePlatte(const QString& ordner, const QString& groesse = QStringLiteral("1m"));
    ~KleinePlatte();
    KleinePlatte(const KleinePlatte&) = delete;
    KleinePlatte& operator=(const KleinePlatte&) = delete;

    bool eingehaengt() const { return m_eingehaengt; }
    QString grund() const { return m_grund; }

    // Füllt den Datenträger mit einer Datei bis auf den letzten Block und gibt dann rest Bytes
    // wieder frei (ganze Seiten). Liefert die danach freien Bytes.
    qint64 fuelle(qint64 rest = 0);
    qint64 frei() const;

private:
    QString m_ordner;
    bool m_eingehaengt = false;
    QString m_grund;
};

} // namespace Karnelio

#include "mainwindow/Programminfo.h"

#include "basis/Datum.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "config/start/Start.h"
#include "mainwindow/Bearbeiten.h"

#include <QDate>
#include <QtGlobal>
#include <sodium.h>

namespace Karnelio {

QString Nutzungstext(const QString& ersterStart, const QString& starts, const QString& minuten)
{
    const QDate erster = QDate::fromString(ersterStart.trimmed(), QStringLiteral("dd.MM.yyyy"));
    const long long n = std::max(0LL, WertAusText<long long>(starts));
    const long long laufzeit = std::max(0LL, WertAusText<long long>(minuten));
    if (!erster.isValid() || n < 1)
        return QStringLiteral("Die Nutzung des Programms auf diesem Rechner wurde noch nicht gezählt.");
    QString satz = QStringLiteral("Seit dem ") + DatumAlsText(erster)
                   + QStringLiteral(" wurde das Programm auf diesem Rechner ")
                   + (n == 1 ? QStringLiteral("einmal") : QString::number(n) + QStringLiteral(" mal"))
                   + QStringLiteral(" gestartet und lief dabei ");
    satz += laufzeit < 1 ? QStringLiteral("noch keine volle Minute")
                         : QStringLiteral("insgesamt ") + DauerText(double(laufzeit) * 60);
    return satz + QLatin1Char('.');
}

Programminfo LeseProgramminfo()
{
    Programminfo info;
    info.name = QStringLiteral("Karnelio");
    info.version = QStringLiteral("Version %1 (%2)").arg(QStringLiteral(KARNELIO_VERSION), Versionstext());
    info.nutzung = Nutzungstext(Einstellungen::StatStartFirst.lies(), Einstellungen::StatStarts.text(),
                                Einstellungen::StatRunMinutes.text());
    info.programmordner = Programmordner();
    info.einstellungen = Windowsordner() + QStringLiteral("/MERIDAX.INI");
    info.bibliotheken = QStringLiteral("Qt %1, libsodium %2")
                            .arg(QString::fromLatin1(qVersion()), QString::fromLatin1(sodium_version_string()));
    return info;
}

} // namespace Karnelio

#include "app/Instanzwache.h"

#include "basis/Datei.h"
#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "config/Fehler.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Karnelio {

namespace {

// Kennung von Benutzer und Programmordner: eine Wache je Benutzer und Programmordner.
QString Kennung()
{
    const QString ordner = QFileInfo(Programmordner()).canonicalFilePath().isEmpty()
                               ? QDir::cleanPath(Programmordner())
                               : QFileInfo(Programmordner()).canonicalFilePath();
    const QByteArray roh = QByteArray::number(qulonglong(geteuid())) + '|' + ordner.toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(roh, QCryptographicHash::Sha256).toHex().left(16));
}

const QByteArray NachVornBitte = "nachvorn\n";

// Ist ordner ein privater Ordner (gehört uns, kein Zugriff für Gruppe und andere, kein
// Verweis)? Mit anlegen wird er erst angelegt (0700), wenn es ihn nicht gibt. Leer, wenn ja;
// sonst der deutsche Grund.
QString PrivaterOrdner(const QString& ordner, bool anlegen)
{
    const QByteArray pfad = QFile::encodeName(ordner);
    if (anlegen && ::mkdir(pfad.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("Der Ordner »%1« lässt sich nicht anlegen (%2).")
            .arg(ordner, Fehlertext(FehlernummerAusErrno(errno)));
    struct stat st {};
    if (::lstat(pfad.constData(), &st) != 0)
        return QStringLiteral("Den Ordner »%1« gibt es nicht.").arg(ordner);
    if (!S_ISDIR(st.st_mode) && !(S_ISLNK(st.st_mode) && !anlegen))
        return QStringLiteral("»%1« ist kein Ordner.").arg(ordner);
    // $XDG_RUNTIME_DIR darf ein Verweis sein; dann zählt der Ordner, auf den er zeigt.
    if (S_ISLNK(st.st_mode) && (::stat(pfad.constData(), &st) != 0 || !S_ISDIR(st.st_mode)))
        return QStringLiteral("»%1« ist kein Ordner.").arg(ordner);
    if (st.st_uid != geteuid())
        return QStringLiteral("Der Ordner »%1« gehört einem anderen Benutzer.").arg(ordner);
    if ((st.st_mode & 077) != 0)
        return QStringLiteral("Der Ordner »%1« ist auch für andere Benutzer zugänglich (Rechte %2).")
            .arg(ordner, QString::number(st.st_mode & 07777, 8));
    return {};
}

} // namespace

InstanzWache::InstanzWache(QObject* eltern) : QObject(eltern) {}

InstanzWache::~InstanzWache()
{
    if (m_server)
        m_server->close();   // entfernt die Socketdatei
    if (m_sperre)
        m_sperre->unlock();
}

QString InstanzWache::Sperrdatei()
{
    return Windowsordner() + QStringLiteral("/karnelio-") + Kennung() + QStringLiteral(".lock");
}

QString InstanzWache::Socketname(QString* grund)
{
    // Ein Unix-Socket-Pfad darf nicht länger als gut 100 Bytes sein.
    const QString datei = QStringLiteral("karnelio-") + Kennung() + QStringLiteral(".sock");
    const auto passt = [](const QString& pfad) { return QFile::encodeName(pfad).size() < 100; };
    const QString imWindowsordner = Windowsordner() + QLatin1Char('/') + datei;
    if (passt(imWindowsordner))
        return imWindowsordner;

    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty() && passt(laufzeit + QLatin1Char('/') + datei)
        && PrivaterOrdner(laufzeit, false).isEmpty())
        return laufzeit + QLatin1Char('/') + datei;

    const QString eigener = QDir::tempPath() + QStringLiteral("/karnelio-") + QString::number(geteuid());
    QString fehler;
    if (!passt(eigener + QLatin1Char('/') + datei))
        fehler = QStringLiteral("Der Pfad »%1« ist zu lang für einen Socket.").arg(eigener + QLatin1Char('/') + datei);
    else
        fehler = PrivaterOrdner(eigener, true);
    if (fehler.isEmpty())
        return eigener + QLatin1Char('/') + datei;
    if (grund)
        *grund = fehler;
    return {};
}

Startfolge InstanzWache::pruefe()
{
    // Der Schalter wird hier nur gelesen; zurückgeschrieben wird er von NetWatch (1), weil
    // erst dort feststeht, ob das Programm schreiben darf.
    if (Einstellungen::NoInstanceWatch().lies() == 1)
        return Startfolge::Weiter;
    if (m_server)
        return Startfolge::Weiter;

    QDir().mkpath(Windowsordner());
    auto sperre = std::make_unique<QLockFile>(Sperrdatei());
    sperre->setStaleLockTime(0);   // veraltet ist eine Sperre nur, wenn ihr Prozess fehlt
    if (!sperre->tryLock(0)) {
        if (sperre->error() == QLockFile::LockFailedError) {
            // Eine andere Instanz läuft: sie soll ihr Fenster nach vorn holen. Startet sie
            // gerade erst, hört sie womöglich noch nicht zu; dann ein paarmal nachfragen.
            const QString name = Socketname();   // ohne sicheren Platz: niemanden fragen
            for (int versuch = 0; versuch < 10 && !name.isEmpty(); ++versuch) {
                QLocalSocket socket;
                socket.connectToServer(name);
                if (socket.waitForConnected(200)) {
                    socket.write(NachVornBitte);
                    socket.waitForBytesWritten(1000);
                    socket.disconnectFromServer();
                    if (socket.state() != QLocalSocket::UnconnectedState)
                        socket.waitForDisconnected(1000);
                    break;
                }
            }
            return Startfolge::Beenden;
        }
        // Sperrdatei nicht anzulegen (Ordner schreibgeschützt): ohne Wache weiter.
        return Startfolge::Weiter;
    }

    QString grund;
    const QString name = Socketname(&grund);
    if (name.isEmpty()) {
        // Lieber ohne Wache als mit einem Socket in einem Ordner, den ein anderer kontrolliert.
        m_sperre = std::move(sperre);
        Meldung m;
        m.titel = QStringLiteral("Karnelio, Instanzwache");
        m.text = grund + QStringLiteral("\n\nKarnelio läuft ohne Instanzwache: ein zweiter Start holt dieses Fenster "
                                       "nicht nach vorn. Abhilfe: XDG_RUNTIME_DIR auf einen eigenen Ordner mit den "
                                       "Rechten 0700 setzen oder einen kürzeren Einstellungsordner (KARNELIO_WINDIR) "
                                       "wählen.");
        m.symbol = Symbol::Ausruf;
        dialoge().zeige(m);
        return Startfolge::Weiter;
    }
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name);   // Rest eines abgestürzten Laufs
    if (!server->listen(name)) {
        delete server;
        m_sperre = std::move(sperre);
        return Startfolge::Weiter;
    }
    connect(server, &QLocalServer::newConnection, this, &InstanzWache::neueVerbindung);
    m_server = server;
    m_sperre = std::move(sperre);
    return Startfolge::Weiter;
}

void InstanzWache::neueVerbindung()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto lies = [this, socket] {
            if (socket->canReadLine() && socket->readLine(64) == NachVornBitte)
                emit nachVorn();
        };
        connect(socket, &QLocalSocket::readyRead, this, lies);
        lies();
    }
}

} // namespace Karnelio

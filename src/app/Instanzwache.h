#pragma once
// Die Wache gegen eine zweite Instanz: gehört zum Fensterprogramm (lokaler Socket, QtNetwork),
// nicht zum Kern, den auch karnelio-cli benutzt.

#include "config/start/Start.h"

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

namespace Karnelio {

// Wache gegen eine zweite Instanz desselben Benutzers mit demselben Programmordner:
// eine Sperrdatei und ein lokaler Socket im Windows-Ordner. Die erste Instanz hält beide,
// solange das Objekt lebt; eine zweite meldet sich über den Socket bei ihr und endet.
class InstanzWache : public QObject {
    Q_OBJECT
public:
    explicit InstanzWache(QObject* eltern = nullptr);
    ~InstanzWache() override;

    // Liest "NoInstanceWatch". Weiter: diese Instanz läuft (als erste, oder die Wache ist
    // aus); Beenden: eine andere läuft schon und wurde gebeten, ihr Fenster nach vorn zu holen.
    Startfolge pruefe();

    // true, solange diese Instanz Sperre und Socket hält.
    bool wacht() const { return m_server != nullptr; }

    // Pfade der Sperrdatei und des Sockets für den aktuellen Benutzer und Programmordner.
    // Der Socket liegt im Windows-Ordner, wenn sein Pfad dort kurz genug ist (unter 100 Bytes);
    // sonst in $XDG_RUNTIME_DIR, wenn der Ordner uns gehört und für niemanden sonst zugänglich
    // ist; sonst im eigenen Ordner "karnelio-<uid>" im temporären Ordner (mit 0700 angelegt,
    // Eigentümer und Rechte geprüft). Nie in einem fremden oder offenen Ordner: gibt es keinen
    // sicheren Platz, ist Socketname leer, und grund sagt auf Deutsch, warum.
    static QString Sperrdatei();
    static QString Socketname(QString* grund = nullptr);

signals:
    // Eine zweite Instanz wurde gestartet: das Hauptfenster soll nach vorn kommen.
    void nachVorn();

private:
    void neueVerbindung();
    std::unique_ptr<QLockFile> m_sperre;
    QLocalServer* m_server = nullptr;
};

} // namespace Karnelio

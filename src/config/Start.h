#pragma once
// Start und Ende des Programms: Wache gegen eine zweite Instanz, Entscheidung über den
// Nur-Lesen-Betrieb, Wache gegen einen zweiten Benutzer ("NetWatch.Ini" im Programmordner),
// Benutzername, Zähler der Starts und der Laufzeit, Versionstext.
//
// Nichts hier beendet das Programm selbst: wo der Start abzubrechen ist, liefert die Routine
// Startfolge::Beenden, und das Fenster beendet das Programm.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace Karnelio {

enum class Startfolge { Weiter, Beenden };

// "NetWatch.Ini" im Programmordner (eine vorhandene Datei auch in anderer Schreibweise).
QString NetWatchDatei();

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

// Entscheidet den Nur-Lesen-Betrieb (Sitzung::NurLesen) aus der Befehlszeile (ohne den
// Programmnamen), dem Schreibschutz der ersten Datei "Info.*" und den Merkdateien
// "READONLY.TXT". Zeigt den Text einer Merkdatei, wenn sie einen hat.
void PruefeNurLesen(const QStringList& befehlszeile);
// Dasselbe mit der Befehlszeile des laufenden Programms.
void PruefeNurLesen();

// Wache gegen einen anderen Benutzer: modus 1 beim Start, 0 beim Ende. Im Nur-Lesen-Betrieb
// geschieht nichts. Beenden nur beim Start, wenn der Benutzer bei der Warnung abbricht.
Startfolge NetWatch(int modus);

// Anmeldename des Kontos, unter dem das Programm läuft; leer, wenn es keinen gibt.
QString Kontoname();
// Der Benutzername (1 bis 7 Zeichen): aus MERIDAX.INI, der Umgebung (User, USERID, Station,
// Username, USER, LOGNAME), WIN.INI oder dem Kontonamen; fragt, wenn keiner zu finden ist.
QString HoleBenutzername(const QString& kontoname = Kontoname());

// Zähler in MERIDAX.INI: beim Start und beim Ende (im Nur-Lesen-Betrieb: nichts).
void ZaehleStart();
void ZaehleLaufzeit();

// "6.060012" für Version 6.6.12; aus der Version des Projekts.
QString Versionstext();

// Millisekunden seit dem Start des Systems (/proc/uptime); -1, wenn nicht zu erfahren.
qint64 Systemlaufzeit(const QString& uptimeDatei = QStringLiteral("/proc/uptime"));

// true, wenn das Titelfenster gar nicht erscheinen soll: "TitelAus" ist 1, oder das System
// läuft noch keine 40 Sekunden (laufzeitMs zwischen 0 und 39999).
bool TitelOhneWarten(qint64 laufzeitMs);

} // namespace Karnelio

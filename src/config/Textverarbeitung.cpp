#include "config/Textverarbeitung.h"

#include "basis/Ansi.h"
#include "basis/Ordner.h"
#include "store/Geheimnis.h"
#include "store/Schutz.h"
#include "store/Tagebuch.h"
#include "tools/Tastenfolge.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <unistd.h>

namespace Karnelio {

QString TextverarbeitungBeimStart()
{
    QString p = Einstellungen::PrgExe.lies().trimmed();
    if (!p.isEmpty())
        return p;
    // Das für Dokumente eingetragene Programm, ohne seine Parameter.
    p = Einstellungen::DocProgramm.lies().trimmed();
    if (const int blank = p.indexOf(u' '); blank >= 0)
        p.truncate(blank);
    if (!p.isEmpty() && QFileInfo(p).isFile())
        return p;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (!soffice.isEmpty())
        return soffice + QStringLiteral(" --writer");
    return {};
}

Tastenplan LeseTastenfolgen(const QList<const Einstellung<QString>*>& schluessel)
{
    Tastenplan plan;
    for (const Einstellung<QString>* e : schluessel) {
        const QString wert = e->lies();
        const Tastenfolge f = UebersetzeTasten(wert);
        if (!f.ok) {
            return {false, {},
                    QStringLiteral("Die Tastenfolge »%1« im Abschnitt »%2« von MERIDAX.INI ist ungültig: "
                                   "»%3« (%4).~~Karnelio hat der Textverarbeitung nichts gesendet.")
                        .arg(e->schluessel, e->abschnitt, wert, f.fehler)};
        }
        plan.folgen << f.tasten;
    }
    return plan;
}

QString WordKopieName(const QDateTime& jetzt)
{
    return jetzt.toString(QStringLiteral("ddhhmmss")) + QStringLiteral(".$$$");
}

Dateifehler SchreibeWordKopie(const Tagebuch& tagebuch, const QString& text, const QDateTime& jetzt)
{
    if (tagebuch.nurLesen)
        return {};
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    zeilen += QStringLiteral("\r\n");
    const QString name = WordKopieName(jetzt);
    QByteArray bytes = ZuAnsiVerlustfrei(zeilen);
    // Ein geschütztes Karnelio hat nichts im Klartext auf der Platte, auch keine Kopie.
    if (!tagebuch.schreibkennwort.isEmpty()) {
        QByteArray k = Kennwortschluessel(tagebuch.schreibkennwort, tagebuch.name);
        const VergissAmEnde vergissK(k);
        QByteArray klartext = bytes;
        const VergissAmEnde vergissText(klartext);
        bytes = SchuetzeTag(name, klartext, k);
    }
    return SchreibeAtomar(QDir(Datenordner()).filePath(name), bytes, 0600);
}

int LoescheWordKopien(const Tagebuch& tagebuch)
{
    if (tagebuch.nurLesen)
        return 0;
    int geloescht = 0;
    const QDir ordner(Datenordner());
    const QFileInfoList dateien = ordner.entryInfoList({QStringLiteral("*.$$$")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& d : dateien) {
        if (d.isSymLink() || !d.isFile())
            continue;
        if (::unlink(QFile::encodeName(d.filePath()).constData()) == 0)
            ++geloescht;
    }
    return geloescht;
}

QProcessEnvironment UmgebungDerTextverarbeitung(const QProcessEnvironment& eigene)
{
    QProcessEnvironment u = eigene;
    if (!eigene.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        || eigene.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland")) {
        u.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("x11"));
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return u;
}

// ---------------------------------------------------------------------------------------
// xdotool

namespace {

// Höchstens so lange wird auf das Fenster einer gestarteten Textverarbeitung gewartet.
constexpr int Fensterfrist = 30000;
// Höchstens so lange darf ein einzelner Aufruf von xdotool dauern.
constexpr int Aufruffrist = 5000;

struct Lauf {
    bool ok = false;
    QString ausgabe;
};

// Die Kinder, Enkel, ... eines Prozesses (aus /proc).
QList<qint64> Nachkommen(qint64 pid)
{
    QHash<qint64, QList<qint64>> kinder;
    const QStringList eintraege = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : eintraege) {
        bool zahl = false;
        const qint64 p = e.toLongLong(&zahl);
        if (!zahl)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(p));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) S ppid ...": der Name darf Klammern und Blanks enthalten.
        const QByteArray zeile = stat.read(1024);
        const int zu = zeile.lastIndexOf(')');
        if (zu < 0)
            continue;
        const QList<QByteArray> felder = zeile.mid(zu + 2).split(' ');
        if (felder.size() > 1)
            kinder[felder[1].toLongLong()] << p;
    }
    QList<qint64> alle;
    QList<qint64> offen = {pid};
    while (!offen.isEmpty() && alle.size() < 1000) {
        const qint64 p = offen.takeFirst();
        for (qint64 k : kinder.value(p)) {
            alle << k;
            offen << k;
        }
    }
    return alle;
}

bool ProzessLebt(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray zeile = stat.read(1024);
    const int zu = zeile.lastIndexOf(')');
    return zu >= 0 && zeile.size() > zu + 2 && zeile.at(zu + 2) != 'Z';
}

class Xdotool : public Fernsteuerung {
public:
    QString hindernis() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return QStringLiteral("Die Übertragung an die Textverarbeitung braucht einen X11-Schreibtisch "
                                  "(unter Wayland XWayland); hier ist keiner verfügbar (DISPLAY ist nicht gesetzt).");
        if (programm().isEmpty())
            return QStringLiteral("Für die Übertragung an die Textverarbeitung fehlt das Programm »xdotool«.~~"
                                  "Bitte installieren Sie das Paket »xdotool«.");
        return {};
    }

    // Fensternummern vergibt der X-Server neu: ein später geöffnetes fremdes Fenster kann die
    // Nummer des geschlossenen tragen. Es zählt nur, wenn es noch demselben Prozess gehört.
    bool fensterDa() override
    {
        return !m_fenster.isEmpty() && m_fensterPid > 0 && ProzessLebt(m_fensterPid)
               && fensterPid(m_fenster) == m_fensterPid;
    }

    QString starte(const QString& befehlszeile, qint64& task) override
    {
        QStringList argumente = QProcess::splitCommand(befehlszeile);
        if (argumente.isEmpty())
            return QStringLiteral("Es ist keine Textverarbeitung eingestellt (»PrgExe« im Abschnitt "
                                  "»Textverarbeitung« von MERIDAX.INI ist leer).");
        const QString name = argumente.takeFirst();
        const QString pfad = name.contains(u'/') ? name : QStandardPaths::findExecutable(name);
        const QFileInfo info(pfad);
        if (pfad.isEmpty() || !info.isFile() || !info.isExecutable())
            return QStringLiteral("Die Textverarbeitung »%1« wurde nicht gefunden oder ist kein ausführbares "
                                  "Programm (»PrgExe« im Abschnitt »Textverarbeitung« von MERIDAX.INI).")
                .arg(name);

        const QSet<QString> vorher = sichtbareFenster();
        QProcess prozess;
        prozess.setProgram(pfad);
        prozess.setArguments(argumente);
        prozess.setProcessEnvironment(UmgebungDerTextverarbeitung(QProcessEnvironment::systemEnvironment()));
        // Losgelöst: die Textverarbeitung überlebt Karnelio (ihr Text gehört dem Benutzer).
        qint64 pid = 0;
        if (!prozess.startDetached(&pid) || pid <= 0)
            return QStringLiteral("Die Textverarbeitung »%1« ließ sich nicht starten.").arg(pfad);

        m_fenster.clear();
        m_fensterPid = 0;
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < Fensterfrist) {
            warte(250);
            QSet<QString> eigene;
            QList<qint64> prozesse = Nachkommen(pid);
            const bool lebt = ProzessLebt(pid);
            if (lebt)
                prozesse.prepend(pid);
            for (qint64 p : std::as_const(prozesse)) {
                const Lauf l = rufe({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                     QString::number(p)});
                for (const QString& f : l.ausgabe.split(u'\n', Qt::SkipEmptyParts))
                    eigene << f.trimmed();
            }
            if (eigene.size() == 1 && merke(*eigene.cbegin()))
                break;
            if (eigene.isEmpty() && !lebt && prozesse.isEmpty()) {
                // Der Start hat an eine laufende Textverarbeitung übergeben: ihr neues
                // Writer-Fenster, wenn es genau eines gibt.
                QSet<QString> neu;
                for (const QString& f : sichtbareFenster())
                    if (!vorher.contains(f)
                        && rufe({QStringLiteral("getwindowname"), f}).ausgabe.contains(QLatin1String("Writer")))
                        neu << f;
                if (neu.size() == 1 && merke(*neu.cbegin()))
                    break;
            }
        }
        if (m_fenster.isEmpty())
            return QStringLiteral("Das Fenster der Textverarbeitung »%1« war nach %2 Sekunden nicht sicher "
                                  "zu finden.~~Karnelio hat ihr nichts gesendet.")
                .arg(pfad)
                .arg(Fensterfrist / 1000);
        task = pid;
        return {};
    }

    QString aktiviere() override
    {
        if (m_fenster.isEmpty())
            return QStringLiteral("Das Fenster der Textverarbeitung ist nicht bekannt.");
        if (rufe({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_fenster}).ok)
            return {};
        // Ohne Fensterverwaltung, die _NET_ACTIVE_WINDOW kennt: heben und Fokus geben.
        rufe({QStringLiteral("windowraise"), m_fenster});
        if (rufe({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_fenster}).ok)
            return {};
        return QStringLiteral("Das Fenster der Textverarbeitung ließ sich nicht nach vorn holen.");
    }

    bool istAktiv() override
    {
        if (m_fenster.isEmpty())
            return false;
        Lauf l = rufe({QStringLiteral("getactivewindow")});
        if (!l.ok)
            l = rufe({QStringLiteral("getwindowfocus"), QStringLiteral("-f")});
        return l.ok && l.ausgabe.trimmed() == m_fenster && fensterPid(m_fenster) == m_fensterPid;
    }

    QString sende(const QStringList& tasten) override
    {
        if (tasten.isEmpty())
            return {};
        QStringList argumente = {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                                 QStringLiteral("40")};
        argumente << tasten;
        if (!rufe(argumente).ok)
            return QStringLiteral("Die Tasten »%1« ließen sich nicht senden.").arg(tasten.join(u' '));
        return {};
    }

    void warte(int ms) override
    {
        QElapsedTimer uhr;
        uhr.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        } while (uhr.elapsed() < ms);
    }

    void holeNachVorn(quint64 fenster) override
    {
        rufe({QStringLiteral("windowactivate"), QString::number(fenster)});
    }

private:
    // Merkt ein gefundenes Fenster mit dem Prozess, dem es gehört; ohne Prozess ist es nicht sicher.
    bool merke(const QString& fenster)
    {
        const qint64 pid = fensterPid(fenster);
        if (pid <= 0)
            return false;
        m_fenster = fenster;
        m_fensterPid = pid;
        return true;
    }

    qint64 fensterPid(const QString& fenster)
    {
        const Lauf l = rufe({QStringLiteral("getwindowpid"), fenster});
        return l.ok ? l.ausgabe.trimmed().toLongLong() : 0;
    }

    QString programm()
    {
        if (m_programm.isEmpty())
            m_programm = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        return m_programm;
    }

    QSet<QString> sichtbareFenster()
    {
        QSet<QString> fenster;
        const Lauf l = rufe({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                             QStringLiteral(".")});
        for (const QString& f : l.ausgabe.split(u'\n', Qt::SkipEmptyParts))
            fenster << f.trimmed();
        return fenster;
    }

    Lauf rufe(const QStringList& argumente)
    {
        if (programm().isEmpty())
            return {};
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(programm(), argumente);
        if (!p.waitForStarted(Aufruffrist))
            return {};
        if (!p.waitForFinished(Aufruffrist)) {
            p.kill();
            p.waitForFinished(1000);
            return {};
        }
        return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, QString::fromLocal8Bit(p.readAllStandardOutput())};
    }

    QString m_programm;
    QString m_fenster;        // Fensternummer der Textverarbeitung, wie xdotool sie schreibt
    qint64 m_fensterPid = 0;  // der Prozess, dem es gehört
};

} // namespace

std::unique_ptr<Fernsteuerung> XdotoolFernsteuerung()
{
    return std::make_unique<Xdotool>();
}

} // namespace Karnelio

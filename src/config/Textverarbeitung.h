#pragma once
// Der Tagestext in einer fremden Textverarbeitung: ihre Einstellungen (Abschnitt
// "Textverarbeitung" von MERIDAX.INI), die Befehlszeile beim Start, die Sicherheitskopien
// "ddhhmmss.$$$" und die Fernsteuerung, die das Programm startet, sein Fenster findet und ihm
// Tasten schickt. Der Ablauf mit Zwischenablage und Rückfragen steht im Hauptfenster.
//
// Die Fernsteuerung ist eine Schnittstelle: im Programm xdotool unter X11 (Argumente als
// Liste, nie über eine Shell), in Tests eine geskriptete Form ohne X.

#include "basis/Datei.h"
#include "basis/Einstellung.h"

#include <QDateTime>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>

namespace Karnelio {

struct Tagebuch;

namespace Einstellungen {
inline const Einstellung<QString> PrgExe{{}, QStringLiteral("Textverarbeitung"), QStringLiteral("PrgExe"), {}};
inline const Einstellung<QString> AllesMarkieren{{}, QStringLiteral("Textverarbeitung"),
                                                 QStringLiteral("AllesMarkieren"), QStringLiteral("{Esc}^a")};
inline const Einstellung<QString> Ausschneiden{{}, QStringLiteral("Textverarbeitung"),
                                               QStringLiteral("Ausschneiden"), QStringLiteral("^x")};
inline const Einstellung<QString> Kopieren{{}, QStringLiteral("Textverarbeitung"), QStringLiteral("Kopieren"),
                                           QStringLiteral("^c")};
inline const Einstellung<QString> Einfuegen{{}, QStringLiteral("Textverarbeitung"), QStringLiteral("Einfuegen"),
                                            QStringLiteral("^v")};
inline const Einstellung<QString> Rechtschreibpruefung{{}, QStringLiteral("Textverarbeitung"),
                                                       QStringLiteral("Rechtschreibpruefung"), QStringLiteral("{F7}")};
inline const Einstellung<QString> TextverarbeitungBeenden{{}, QStringLiteral("Textverarbeitung"),
                                                          QStringLiteral("Beenden"), QStringLiteral("{Esc}%db")};
// Das Programm, das für Dokumente eingetragen ist.
inline const Einstellung<QString> DocProgramm{QStringLiteral("WIN.INI"), QStringLiteral("Extensions"),
                                              QStringLiteral("doc"), {}};
} // namespace Einstellungen

// Die Befehlszeile der Textverarbeitung beim Start: "PrgExe"; ist sie leer, das Programm, das in
// WIN.INI unter "doc" eingetragen ist (nur bis zum ersten Blank, und nur, wenn es die Datei
// gibt); sonst LibreOffice ("soffice" im Suchpfad, mit " --writer"); sonst leer.
QString TextverarbeitungBeimStart();

// Die Tasten der Einstellungen in ihrer Reihenfolge, übersetzt für xdotool. Ist eine Folge
// nicht zu lesen, ist ok false und meldung nennt Schlüssel und Wert (dann wird nichts gesendet).
struct Tastenplan {
    bool ok = true;
    QList<QStringList> folgen;
    QString meldung;
};
Tastenplan LeseTastenfolgen(const QList<const Einstellung<QString>*>& schluessel);

// "ddhhmmss.$$$" zum Zeitpunkt jetzt.
QString WordKopieName(const QDateTime& jetzt);
// Schreibt den Text als Sicherheitskopie in den Datenordner (Windows-1252, Zeilenumbruch am
// Ende; in einem geschützten Karnelio wie ein Tag mit dessen Schlüssel verschlüsselt). Im
// Nur-Lesen-Betrieb geschieht nichts.
Dateifehler SchreibeWordKopie(const Tagebuch& tagebuch, const QString& text, const QDateTime& jetzt);
// Löscht alle "*.$$$" des Datenordners (nur gewöhnliche Dateien); nicht im Nur-Lesen-Betrieb.
// Liefert, wie viele gelöscht wurden.
int LoescheWordKopien(const Tagebuch& tagebuch);

// Die Umgebung für die gestartete Textverarbeitung: unter Wayland (WAYLAND_DISPLAY oder
// XDG_SESSION_TYPE=wayland) mit GDK_BACKEND=x11 und QT_QPA_PLATFORM=xcb, damit ihr Fenster ein
// X11-Fenster unter XWayland wird (nur das erreicht xdotool); sonst unverändert.
QProcessEnvironment UmgebungDerTextverarbeitung(const QProcessEnvironment& eigene);

// Startet die Textverarbeitung, findet ihr Fenster und schickt ihm Tasten. Fehler kommen als
// fertiger deutscher Text zurück (leer: gelungen).
class Fernsteuerung {
public:
    virtual ~Fernsteuerung() = default;
    // Leer, wenn ferngesteuert werden kann; sonst der Grund (kein X11, kein xdotool).
    virtual QString hindernis() = 0;
    // true, wenn das Fenster der Textverarbeitung (aus starte()) noch da ist.
    virtual bool fensterDa() = 0;
    // Startet befehlszeile und wartet, bis ihr Fenster sicher gefunden ist; task: die Nummer
    // des gestarteten Prozesses.
    virtual QString starte(const QString& befehlszeile, qint64& task) = 0;
    // Bringt das Fenster der Textverarbeitung nach vorn und wartet darauf.
    virtual QString aktiviere() = 0;
    // true, wenn gerade das Fenster der Textverarbeitung das aktive ist.
    virtual bool istAktiv() = 0;
    // Schickt die Tasten (je ein Tastendruck) an das aktive Fenster.
    virtual QString sende(const QStringList& tasten) = 0;
    // Lässt anstehende Ereignisse laufen, etwa ms Millisekunden lang.
    virtual void warte(int ms) = 0;
    // Bringt ein eigenes Fenster (Fensternummer des Systems) wieder nach vorn.
    virtual void holeNachVorn(quint64 fenster) = 0;
};

// Die Form des Programms: xdotool unter X11.
std::unique_ptr<Fernsteuerung> XdotoolFernsteuerung();

} // namespace Karnelio

#pragma once
// Grundlage der Testklassen: jede Testfunktion bekommt eine frische Testumgebung (eigene Ordner,
// gestellte Uhr, geskriptete Dialoge, frische Sitzung), die danach wieder verschwindet, so dass
// nichts von einem Test in den nächsten trägt.
//
// Gebrauch: von Testfall ableiten; Qt Test ruft init() und cleanup() beim Namen auf, daher
// rufen die abgeleiteten Klassen dort beginne() bzw. beende():
//
//     class TstEtwas : public Testfall {
//         Q_OBJECT
//     private slots:
//         void init() { beginne(); }
//         void cleanup() { beende(); }
//
// Eigene Schritte stehen nach beginne() und vor beende(); Fenster, die der Test hält, gibt er
// vor beende() frei. beende() prüft, dass kein sichtbares Fenster offen blieb und, wo gewünscht,
// dass die geskripteten Dialoge wie angesagt benutzt wurden.

#include "testhilfe/Testumgebung.h"

#include <QDateTime>
#include <QObject>
#include <QtTest/QTest>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace Karnelio {

class Testfall : public QObject {
    Q_OBJECT

public:
    // Prüfungen von beende() über die geskripteten Dialoge.
    enum Pruefung {
        KeinePruefung = 0,
        KeineUnerwarteteMeldung = 1,   // keine Meldung und keine Eingabe ohne angesagte Antwort
        AlleAntwortenGebraucht = 2,    // jede angesagte Antwort wurde abgeholt
    };

protected:
    // Legt die Umgebung neu an; für init().
    void beginne(const QDateTime& jetzt = Testumgebung::Standardzeit());
    // Gibt die Umgebung frei und prüft: kein sichtbares Fenster offen, keine modale Bedienung
    // (BedieneModal) mehr wartend, dazu die gewählten Prüfungen der Dialoge; für cleanup().
    void beende(int pruefungen = KeinePruefung);

    std::unique_ptr<Testumgebung> umgebung;
};

// Bedient einen modalen Dialog, der gleich geöffnet wird (im Stil der Qt-eigenen Tests): sobald
// ein sichtbares modales Fenster aktiv ist, dessen objectName oder Klasse (auch eine Basisklasse,
// z. B. "QDialog") name ist, läuft schritt einmal damit. Ist bis zur Frist keins da, gilt die
// laufende Testfunktion als fehlgeschlagen, und ein offenes modales Fenster wird geschlossen,
// damit der Test nicht hängt. Mehrere Aufrufe warten der Reihe nach auf je ein Fenster.
void BedieneModal(const QString& name, std::function<void(QWidget*)> schritt, int fristMs = 5000);

// Wie viele Bedienungen noch auf ihr Fenster warten; beende() verwirft sie und meldet sie.
int WartendeBedienungen();
// Verwirft die wartenden Bedienungen ohne Fehler, wo ein Dialog nur vielleicht kommt; liefert,
// wie viele es waren.
int VerwirfBedienungen();

// Das Steuerelement name (objectName) vom Typ T in fenster. Fehlt es, ist das ein Fehler des
// laufenden Tests (mit dem Namen), und das Ergebnis ist nullptr.
template <typename T>
T* Teil(QObject* fenster, const QString& name)
{
    T* t = fenster->findChild<T*>(name);
    if (!t)
        QTest::qFail(qPrintable(QStringLiteral("Steuerelement fehlt: ") + name), __FILE__, __LINE__);
    return t;
}

} // namespace Karnelio

#pragma once
// Gibt jedem Test einen eigenen, leeren Programmordner und Windows-Ordner, eine gestellte Uhr,
// geskriptete Dialoge, eine frische Sitzung und das deutsche Gebietsschema.
// Gebrauch: über die Grundklasse Testfall (testhilfe/Testfall.h), die je Testfunktion eine
// Testumgebung anlegt und wieder freigibt.

#include "basis/Uhr.h"
#include "testhilfe/SkriptDialoge.h"

#include <QByteArray>
#include <QDateTime>
#include <QTemporaryDir>

namespace Karnelio {

// Eine ganze Datei lesen (fehlt sie: leer) oder schreiben (Ordner werden angelegt), für Tests.
QByteArray LeseDateiGanz(const QString& pfad);
void SchreibeDateiGanz(const QString& pfad, const QByteArray& inhalt);

class Testumgebung {
public:
    // Die Uhr steht, wenn nicht anders gewünscht, auf Sonntag, 05.01.1997, 12:00.
    static QDateTime Standardzeit() { return QDateTime(QDate(1997, 1, 5), QTime(12, 0)); }

    explicit Testumgebung(const QDateTime& jetzt = Standardzeit());
    ~Testumgebung();

    QString programmordner() const;
    QString windowsordner() const;

    SkriptDialoge& dialoge() { return *m_dialoge; }
    GestellteUhr& uhr() { return *m_uhr; }

    // Hilfen für Dateien unterhalb des Programmordners (relativer Pfad).
    QString pfad(const QString& relativ) const;
    void schreibeDatei(const QString& relativ, const QByteArray& inhalt) const;
    QByteArray leseDatei(const QString& relativ) const;
    bool gibtEs(const QString& relativ) const;

private:
    QTemporaryDir m_wurzel;
    SkriptDialoge* m_dialoge;   // gehört der Dialog-Schnittstelle
    GestellteUhr* m_uhr;        // gehört der Uhr-Schnittstelle
};

} // namespace Karnelio

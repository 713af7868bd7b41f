#include "testhilfe/Testfall.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <utility>

namespace Karnelio {

namespace {

// Sichtbare Fenster oberster Ebene, mit Klasse und Namen für die Fehlermeldung.
QStringList OffeneFenster()
{
    QStringList offen;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            offen << QStringLiteral("%1 »%2«").arg(QString::fromLatin1(w->metaObject()->className()),
                                                   w->objectName());
    return offen;
}

// Passt w zu name: sein objectName oder der Name seiner Klasse oder einer Basisklasse, mit
// oder ohne Namensraum.
bool Passt(const QWidget* w, const QString& name)
{
    if (w->objectName() == name)
        return true;
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
        const QString klasse = QString::fromLatin1(m->className());
        if (klasse == name || klasse.section(QStringLiteral("::"), -1) == name)
            return true;
    }
    return false;
}

struct Bedienung {
    QString name;
    std::function<void(QWidget*)> schritt;
    int fristMs;
    QDeadlineTimer frist;
};

// Wartet auf modale Fenster: sieht jedes Zeigen, Aktivieren und Sperren eines Fensters und prüft
// danach (aus der Ereignisschleife des Dialogs), ob das aktive modale Fenster passt; dazu ein
// Blick alle 50 ms wie bei QTRY_VERIFY, der auch die Fristen überwacht.
class Modalwache : public QObject {
public:
    Modalwache()
    {
        m_blick.setInterval(50);
        connect(&m_blick, &QTimer::timeout, this, &Modalwache::pruefe);
    }

    void warte(Bedienung b)
    {
        if (m_warten.isEmpty())
            qApp->installEventFilter(this);
        m_warten << std::move(b);
        m_blick.start();
        pruefeGleich();
    }

    int wartend() const { return int(m_warten.size()); }

    // Verwirft alle wartenden Bedienungen und nennt sie.
    QStringList verwirf()
    {
        QStringList namen;
        for (const Bedienung& b : std::as_const(m_warten))
            namen << b.name;
        m_warten.clear();
        halte();
        return namen;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::WindowBlocked:
            if (o->isWidgetType())
                pruefeGleich();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void pruefeGleich()
    {
        if (m_geplant)
            return;
        m_geplant = true;
        QMetaObject::invokeMethod(this, &Modalwache::pruefe, Qt::QueuedConnection);
    }

    void halte()
    {
        m_blick.stop();
        qApp->removeEventFilter(this);
    }

    void pruefe()
    {
        m_geplant = false;
        if (m_warten.isEmpty())
            return;
        // Ohne QApplication (Tests ohne Fenster) gibt es kein modales Fenster; die Frist läuft ab.
        QWidget* w = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeModalWidget()
                                                                               : nullptr;
        if (w && w->isVisible() && Passt(w, m_warten.first().name)) {
            const Bedienung b = m_warten.takeFirst();
            if (m_warten.isEmpty())
                halte();
            else
                pruefeGleich();
            b.schritt(w);
            return;
        }
        if (!m_warten.first().frist.hasExpired())
            return;
        const Bedienung b = m_warten.takeFirst();
        if (m_warten.isEmpty())
            halte();
        const QString meldung =
            QStringLiteral("BedieneModal: kein modales Fenster »%1« binnen %2 ms; aktiv: %3; sichtbar: %4")
                .arg(b.name)
                .arg(b.fristMs)
                .arg(w ? QStringLiteral("%1 »%2«").arg(QString::fromLatin1(w->metaObject()->className()),
                                                        w->objectName())
                       : QStringLiteral("keins"))
                .arg(OffeneFenster().join(QStringLiteral(", ")));
        QTest::qFail(qPrintable(meldung), __FILE__, __LINE__);
        // Ein fremdes modales Fenster schließen, damit der Test nicht hängen bleibt.
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else if (w)
            w->close();
    }

    QList<Bedienung> m_warten;
    QTimer m_blick;
    bool m_geplant = false;
};

Modalwache& Wache()
{
    static Modalwache* wache = new Modalwache;   // lebt bis zum Ende des Programms
    return *wache;
}

} // namespace

void BedieneModal(const QString& name, std::function<void(QWidget*)> schritt, int fristMs)
{
    Wache().warte({name, std::move(schritt), fristMs, QDeadlineTimer(fristMs)});
}

int WartendeBedienungen()
{
    return Wache().wartend();
}

int VerwirfBedienungen()
{
    return int(Wache().verwirf().size());
}

void Testfall::beginne(const QDateTime& jetzt)
{
    umgebung = std::make_unique<Testumgebung>(jetzt);
}

void Testfall::beende(int pruefungen)
{
    QStringList fehler;
    if (umgebung) {
        const SkriptDialoge& d = umgebung->dialoge();
        if ((pruefungen & KeineUnerwarteteMeldung) && d.einAufrufUnerwartet())
            fehler << QStringLiteral("eine Meldung oder Eingabe kam ohne angesagte Antwort");
        if ((pruefungen & AlleAntwortenGebraucht) && !d.allesBeantwortet())
            fehler << QStringLiteral("nicht alle angesagten Antworten gebraucht");
    }
    if (WartendeBedienungen() > 0)
        fehler << QStringLiteral("BedieneModal wartet noch auf: %1").arg(Wache().verwirf().join(QStringLiteral(", ")));
    umgebung.reset();

    // Wie in den Qt-eigenen Tests der Meldungsfenster: kein Fenster bleibt offen. Ein Fenster,
    // das gerade geschlossen wird, bekommt einen Augenblick.
    QStringList offen = OffeneFenster();
    for (QDeadlineTimer frist(1000); !offen.isEmpty() && !frist.hasExpired(); offen = OffeneFenster())
        QTest::qWait(10);
    if (!offen.isEmpty()) {
        fehler << QStringLiteral("offene Fenster: %1").arg(offen.join(QStringLiteral(", ")));
        // Schließen, damit der nächste Test ohne sie beginnt.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    }
    if (!fehler.isEmpty())
        QTest::qFail(qPrintable(fehler.join(QStringLiteral("; "))), __FILE__, __LINE__);
}

} // namespace Karnelio

// Bilder je Tag im Hauptfenster: das Band über dem Text, Verknüpfen, Lösen und das Ein- und
// Ausschalten der Anzeige. Die Verknüpfungen selbst stehen in tools/Bild.h.
#include "mainwindow/Main.h"

#include "basis/Dialoge.h"
#include "basis/Einstellung.h"
#include "basis/Ordner.h"
#include "config/Fehler.h"
#include "config/Sitzung.h"
#include "mainwindow/Bildband.h"
#include "mainwindow/Menues.h"
#include "tools/Bild.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>

namespace Karnelio {

namespace {

constexpr int AnteilMin = 10, AnteilMax = 85;

const QString Titel = QStringLiteral("Bild-Verknüpfung herstellen");

} // namespace

QWidget* Main::BaueBildband(QWidget* eltern)
{
    m_bildband = new Bildband(eltern);
    m_bildTeiler = new QSplitter(Qt::Vertical, eltern);
    m_bildTeiler->setObjectName(QStringLiteral("BildTeiler"));
    m_bildTeiler->setChildrenCollapsible(false);
    m_bildTeiler->addWidget(m_bildband);
    m_bildTeiler->addWidget(m_text);
    m_bildTeiler->setStretchFactor(0, 0);
    m_bildTeiler->setStretchFactor(1, 1);
    // Der Benutzer zieht die Höhe des Bands: sie gilt als Anteil, auch nach einer Größenänderung.
    connect(m_bildTeiler, &QSplitter::splitterMoved, this, [this] {
        const int gesamt = m_bildband->height() + m_text->height();
        if (gesamt > 0)
            m_bildAnteil = qBound(AnteilMin, (m_bildband->height() * 100 + gesamt / 2) / gesamt, AnteilMax);
    });
    connect(m_bildband, &Bildband::bildGeklickt, this, [this] { BildZuordnen(); });
    connect(m_bildband, &Bildband::meldungDoppelgeklickt, this, [this] { BildZuordnen(); });
    connect(m_bildband, &Bildband::kontextmenue, this, [this](const QPoint& wo) {
        if (BildBefehleFrei())
            Menue(QStringLiteral("mnuBild"))->popup(wo);
    });
    return m_bildTeiler;
}

bool Main::BildAnzeigen() const
{
    const QAction* a = m_befehle ? Befehle().aktion(QStringLiteral("mnuBildAnzeigen")) : nullptr;
    return a && a->isChecked();
}

// Verknüpfen und Lösen nur mit eingeschalteter Anzeige und nicht im Nur-Lesen-Betrieb: der
// Klick auf das Bild und der Doppelklick auf die Meldung kämen sonst an den gesperrten Menüs
// vorbei.
bool Main::BildBefehleFrei() const
{
    return BildAnzeigen() && !sitzung().tagebuch.nurLesen && !sitzung().tagebuch.name.isEmpty()
           && m_ansicht->datum().isValid();
}

void Main::ZeigeBild()
{
    if (!m_bildband)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_bildband->leere();
    const QString name = sitzung().tagebuch.name;
    const QString pfad = name.isEmpty() || !BildAnzeigen() ? QString()
                                                           : LiesBildVerknuepfung(name, m_ansicht->datum());
    if (!pfad.isEmpty()) {
        // Gelesen wird höchstens in Bildschirmgröße: mehr kann das Band nie zeigen.
        int hoechstens = 0;
        if (const QScreen* s = screen())
            hoechstens = int(std::max(s->size().width(), s->size().height()) * s->devicePixelRatio());
        const GelesenesBild bild = LiesBild(pfad, hoechstens);
        switch (bild.stand) {
        case GelesenesBild::Fehlt:
            Ton(QStringLiteral("#SystemExclamation"));
            m_bildband->zeigeMeldung(QStringLiteral("Kann das Bild »") + pfad + QStringLiteral("« nicht finden."));
            break;
        case GelesenesBild::Unlesbar:
            m_bildband->zeigeMeldung(QStringLiteral("Kann das Bild »") + pfad + QStringLiteral("« nicht lesen."));
            break;
        case GelesenesBild::Gelesen:
            m_bildband->zeigeBild(bild, pfad);
            break;
        }
    }
    ZeigeBildband(m_bildband->hatInhalt());
    QApplication::restoreOverrideCursor();
}

void Main::ZeigeBildband(bool sichtbar)
{
    if (m_bildband->isVisibleTo(this) != sichtbar) {
        m_bildband->setVisible(sichtbar);
        // Der Teiler erführe es erst aus der Ereignisschleife: Griff und Aufteilung jetzt.
        m_bildTeiler->refresh();
    }
    PasseBildAn();
}

void Main::PasseBildAn()
{
    if (!m_bildTeiler || !m_bildband->isVisibleTo(this))
        return;
    const int gesamt = m_bildTeiler->height() - m_bildTeiler->handleWidth();
    if (gesamt <= 0)
        return;
    // Ein unsinniger Wert in den Einstellungen nimmt dem Text nie den ganzen Platz.
    const int oben = gesamt * qBound(AnteilMin, m_bildAnteil, AnteilMax) / 100;
    if (m_bildband->height() != oben)
        m_bildTeiler->setSizes({oben, gesamt - oben});
}

void Main::BildZuordnen()
{
    if (!BildBefehleFrei())
        return;
    const QString name = sitzung().tagebuch.name;
    const QDate tag = m_ansicht->datum();
    const QString bisher = LiesBildVerknuepfung(name, tag);
    const Bildstart start = BildStart(bisher, m_bildOrdner,
                                      QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    Dateifrage frage;
    frage.art = Dateifrage::Oeffnen;
    frage.titel = Titel;
    frage.ordner = start.ordner;
    frage.vorgabe = start.vorgabe;
    frage.filter = BildFilter(LesbareBildendungen());
    const std::optional<Dateiwahl> wahl = dialoge().datei(frage);
    if (!wahl || wahl->pfad.isEmpty() || !QFileInfo::exists(wahl->pfad))
        return;
    const QString pfad = wahl->pfad;
    m_bildOrdner = QFileInfo(pfad).absolutePath();
    if (const QString grund = BildPfadFehler(pfad); !grund.isEmpty()) {
        MeldeBildfehler(QStringLiteral("Die Verknüpfung mit »%1« kann nicht gespeichert werden: der Pfad %2. "
                                       "Benennen Sie bitte die Datei oder ihren Ordner um. Die bisherige "
                                       "Verknüpfung bleibt.")
                            .arg(pfad, grund));
        return;
    }
    if (!SchreibeBildVerknuepfung(name, tag, pfad))
        MeldeBildfehler(QStringLiteral("Die Verknüpfung mit »%1« konnte nicht in »%2« gespeichert werden. Ist der "
                                       "Datenträger voll oder die Datei schreibgeschützt? Die bisherige "
                                       "Verknüpfung bleibt.")
                            .arg(pfad, QDir::toNativeSeparators(BildListDatei())));
    ZeigeBild();
}

void Main::BildLoesen()
{
    if (!BildBefehleFrei())
        return;
    if (!SchreibeBildVerknuepfung(sitzung().tagebuch.name, m_ansicht->datum(), QString()))
        MeldeBildfehler(QStringLiteral("Die Verknüpfung vom %1 konnte nicht in »%2« gelöscht werden. Ist der "
                                       "Datenträger voll oder die Datei schreibgeschützt?")
                            .arg(m_ansicht->datumText(), QDir::toNativeSeparators(BildListDatei())));
    ZeigeBild();
}

void Main::MeldeBildfehler(const QString& text)
{
    Ton(QStringLiteral("#SystemExclamation"));
    Meldung m;
    m.titel = Titel;
    m.text = text;
    m.symbol = Symbol::Ausruf;
    dialoge().zeige(m);
}

void Main::mnuBildAnzeigen_Click()
{
    const bool an = BildAnzeigen();
    Befehle().freigeben(QStringLiteral("mnuBildZuordnen"), an);
    Befehle().freigeben(QStringLiteral("mnuBildZuordnenLöschen"), an);
    // Der Knopf "Foto" folgt dem Eintrag; im Nur-Lesen-Betrieb bleibt er gesperrt.
    if (QAction* foto = Befehle().knopf(QStringLiteral("Foto")))
        foto->setEnabled(an && !sitzung().tagebuch.nurLesen);
    ZeigeBild();
}

void Main::BildAnzeigeEinstellen(int wert)
{
    if (QAction* a = Befehle().aktion(QStringLiteral("mnuBildAnzeigen")))
        a->setChecked(wert != 0);
    mnuBildAnzeigen_Click();
}

bool Main::SichereBildEinstellungen()
{
    bool ok = Einstellungen::BildAnzeigen.schreibe(BildAnzeigen() ? 1 : 0);
    return Einstellungen::BildHoehe.schreibe(m_bildAnteil) && ok;
}

} // namespace Karnelio

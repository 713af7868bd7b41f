#pragma once
// Die Menüs und die Werkzeugleiste des Hauptfensters: Beschriftungen mit Zugriffstasten,
// Tastenkürzel, Namen (objectName) und Symbole.
//
// Die eine Stelle, an der die Menüs stehen: jeder Eintrag wird hier angelegt und bleibt
// gesperrt, bis das Fenster einen Befehl mit verbinde() an ihn bindet.

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace Karnelio {

// Symbole der Werkzeugleiste kommen aus dem Symbolthema des Schreibtischs; setzt er keins (oder
// nur das leere "hicolor"), gilt Breeze. Einmal beim Start, vor dem ersten Fenster.
void RichteSymbolthemaEin();

class Menues : public QObject {
    Q_OBJECT
public:
    explicit Menues(QMainWindow* fenster);

    // Menüeintrag bzw. Menü mit diesem Namen (nullptr, wenn es ihn nicht gibt).
    QAction* aktion(const QString& name) const;
    QMenu* menue(const QString& name) const;
    // Knopf der Werkzeugleiste mit diesem Schlüssel ("Laden", "Kopieren", ...).
    QAction* knopf(const QString& schluessel) const;
    QToolBar* werkzeugleiste() const { return m_leiste; }
    // Die Namen aller Menüeinträge, die ein Befehl sind (ohne Menüs und Trennstriche).
    QStringList eintragsnamen() const;

    // Bindet einen Befehl an den Menüeintrag name und an die Knöpfe, die ihn auslösen, und
    // gibt sie frei. Ein vorhandener Eintrag, den das Fenster schon verbunden hat, bekommt
    // den Befehl nicht ein zweites Mal.
    void verbinde(const QString& name, const std::function<void()>& befehl);
    // true, wenn der Befehl des Eintrags gebaut ist (verbunden oder vom Fenster übernommen).
    bool gebaut(const QString& name) const;
    // Gibt einen gebauten Eintrag frei oder sperrt ihn; ungebaute bleiben gesperrt.
    void freigeben(const QString& name, bool frei);

    // Sperrt, was im Nur-Lesen-Betrieb nicht gehen darf: Kennwortschutz, Beschreiben, das
    // Bearbeiten-Menü, Löschen, das Bild-Menü, Einstellungen und die Knöpfe "Ausschneiden",
    // "Kopieren", "Einfügen", "Foto" und "WordABC".
    void sperreFuerNurLesen();

    // Symbol des Themas mit gezeichnetem Ersatz, wenn das Thema keins hat.
    static QIcon symbol(const QString& schluessel);

private:
    QMainWindow* m_fenster;
    QToolBar* m_leiste = nullptr;
    QHash<QString, QAction*> m_aktionen;
    QHash<QString, QMenu*> m_menues;
    QHash<QString, QAction*> m_knoepfe;
    QHash<QString, QString> m_knopfBefehl;        // Knopfschlüssel -> Eintragsname
    QHash<QString, std::function<void()>> m_befehle;
    QStringList m_eintraege;
};

} // namespace Karnelio

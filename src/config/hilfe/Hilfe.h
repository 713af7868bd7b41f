#pragma once
// Das Hilfefenster und die Taste F1.
//
// Die Hilfe besteht aus deutschen HTML-Seiten (siehe Hilfeseiten.h), gezeigt in einem
// einzigen, nicht modalen Fenster "Hilfe". F1 öffnet in jedem Fenster des Programms die Seite
// dieses Fensters; der Menüpunkt "&Anleitung..." des Hauptfensters öffnet die Inhaltsseite.

#include <QDialog>

class QTextBrowser;
class QPushButton;

namespace Karnelio {

class Hilfefenster : public QDialog {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* eltern = nullptr);
    // Zeigt eine Seite (Dateiname im Hilfeordner); false, wenn es sie nicht gibt.
    bool zeigeSeite(const QString& datei);
    // Dateiname der gezeigten Seite.
    QString seite() const;

private:
    QTextBrowser* m_text;
    QPushButton* m_befZurueck;
    QPushButton* m_befVor;
};

// Öffnet (oder holt nach vorn) das Hilfefenster mit der Seite des Fensters fenstername
// (objectName); leer: die Inhaltsseite. Fehlen die Hilfeseiten, geschieht nichts sichtbares.
// Liefert das Fenster oder nullptr.
Hilfefenster* ZeigeHilfe(const QString& fenstername = QString());

// Das offene Hilfefenster oder nullptr.
Hilfefenster* OffeneHilfe();

// Schließt das Hilfefenster (beim Programmende).
void SchliesseHilfe();

// Einmal beim Start aufzurufen: F1 öffnet im ganzen Programm die Hilfe zum vordersten
// Fenster, und Fehlermeldungen setzen den Mauszeiger zurück.
void RichteHilfeEin();

} // namespace Karnelio

#pragma once
// Rote Wellenlinien unter falsch geschriebenen Wörtern des Tagestexts und das Kontextmenü mit
// Vorschlägen. Die Marken sind nur Darstellung: der Text, der Cursor, "Rückgängig" und die
// Sicherung merken nichts davon.

#include <QSyntaxHighlighter>
#include <functional>

class QMenu;
class QPlainTextEdit;
class QPoint;

namespace Karnelio {

class Rechtschreibung;
struct Dateifehler;

class Rechtschreibmarker : public QSyntaxHighlighter {
    Q_OBJECT
public:
    Rechtschreibmarker(QPlainTextEdit* feld, Rechtschreibung& pruefung);

    void setzeAn(bool an);
    bool an() const { return m_an; }
    // Zeichnet alle Marken neu (nach dem Laden des Wörterbuchs oder einem aufgenommenen Wort).
    void markiereNeu();
    // true, solange markiereNeu() läuft: Änderungsmeldungen des Dokuments sind dann keine
    // Änderung des Textes.
    bool markiertGerade() const { return m_markiert; }

    // Die markierten Wörter des ganzen Textes (für Tests und Prüfskripte).
    QStringList markierteWoerter() const;

    Rechtschreibung& pruefung() const { return m_pruefung; }

protected:
    void highlightBlock(const QString& text) override;

private:
    QPlainTextEdit* m_feld;
    Rechtschreibung& m_pruefung;
    bool m_an = true;
    bool m_markiert = false;
};

// Das Kontextmenü des Tagestexts an stelle (Koordinaten des Sichtbereichs): unter einem
// markierten Wort bis zu acht Vorschläge, "Zum Wörterbuch hinzufügen" und "Ignorieren", dann die
// Einträge, die Qt dem Textfeld gibt. eigeneDatei leer: aufgenommene Wörter gelten nur für den
// Lauf. fehler bekommt einen Schreibfehler der eigenen Wortliste.
QMenu* Textmenue(QPlainTextEdit* feld, const QPoint& stelle, Rechtschreibmarker* marker,
                 const QString& eigeneDatei, const std::function<void(const Dateifehler&)>& fehler);

} // namespace Karnelio

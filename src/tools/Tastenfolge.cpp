#include "tools/Tastenfolge.h"

#include <QHash>

namespace Karnelio {

namespace {

// Höchstens so oft wird eine Taste wiederholt ("{x 3}").
constexpr int GroessteWiederholung = 255;

// Namen in geschweiften Klammern (ohne Rücksicht auf Groß-/Kleinschreibung).
QString BenannteTaste(const QString& name)
{
    static const QHash<QString, QString> namen = {
        {QStringLiteral("BACKSPACE"), QStringLiteral("BackSpace")},
        {QStringLiteral("BS"), QStringLiteral("BackSpace")},
        {QStringLiteral("BKSP"), QStringLiteral("BackSpace")},
        {QStringLiteral("BREAK"), QStringLiteral("Break")},
        {QStringLiteral("CAPSLOCK"), QStringLiteral("Caps_Lock")},
        {QStringLiteral("DELETE"), QStringLiteral("Delete")},
        {QStringLiteral("DEL"), QStringLiteral("Delete")},
        {QStringLiteral("DOWN"), QStringLiteral("Down")},
        {QStringLiteral("END"), QStringLiteral("End")},
        {QStringLiteral("ENTER"), QStringLiteral("Return")},
        {QStringLiteral("ESC"), QStringLiteral("Escape")},
        {QStringLiteral("ESCAPE"), QStringLiteral("Escape")},
        {QStringLiteral("HELP"), QStringLiteral("Help")},
        {QStringLiteral("HOME"), QStringLiteral("Home")},
        {QStringLiteral("INSERT"), QStringLiteral("Insert")},
        {QStringLiteral("INS"), QStringLiteral("Insert")},
        {QStringLiteral("LEFT"), QStringLiteral("Left")},
        {QStringLiteral("NUMLOCK"), QStringLiteral("Num_Lock")},
        {QStringLiteral("PGDN"), QStringLiteral("Next")},
        {QStringLiteral("PGUP"), QStringLiteral("Prior")},
        {QStringLiteral("PRTSC"), QStringLiteral("Print")},
        {QStringLiteral("RIGHT"), QStringLiteral("Right")},
        {QStringLiteral("SCROLLLOCK"), QStringLiteral("Scroll_Lock")},
        {QStringLiteral("TAB"), QStringLiteral("Tab")},
        {QStringLiteral("UP"), QStringLiteral("Up")},
        {QStringLiteral("ADD"), QStringLiteral("KP_Add")},
        {QStringLiteral("SUBTRACT"), QStringLiteral("KP_Subtract")},
        {QStringLiteral("MULTIPLY"), QStringLiteral("KP_Multiply")},
        {QStringLiteral("DIVIDE"), QStringLiteral("KP_Divide")},
    };
    const QString gross = name.toUpper();
    if (const auto it = namen.constFind(gross); it != namen.cend())
        return it.value();
    // F1 bis F16.
    if (gross.size() >= 2 && gross.size() <= 3 && gross.startsWith(QLatin1Char('F'))) {
        bool zahl = false;
        const int n = gross.mid(1).toInt(&zahl);
        if (zahl && n >= 1 && n <= 16 && !gross.mid(1).startsWith(QLatin1Char('0')))
            return QStringLiteral("F%1").arg(n);
    }
    return {};
}

// Ein einzelnes Zeichen als Tastenname; leer, wenn es keins ist (Steuerzeichen).
QString Zeichentaste(QChar z)
{
    static const QHash<QChar, QString> zeichen = {
        {u' ', QStringLiteral("space")},        {u'!', QStringLiteral("exclam")},
        {u'"', QStringLiteral("quotedbl")},     {u'#', QStringLiteral("numbersign")},
        {u'$', QStringLiteral("dollar")},       {u'%', QStringLiteral("percent")},
        {u'&', QStringLiteral("ampersand")},    {u'\'', QStringLiteral("apostrophe")},
        {u'(', QStringLiteral("parenleft")},    {u')', QStringLiteral("parenright")},
        {u'*', QStringLiteral("asterisk")},     {u'+', QStringLiteral("plus")},
        {u',', QStringLiteral("comma")},        {u'-', QStringLiteral("minus")},
        {u'.', QStringLiteral("period")},       {u'/', QStringLiteral("slash")},
        {u':', QStringLiteral("colon")},        {u';', QStringLiteral("semicolon")},
        {u'<', QStringLiteral("less")},         {u'=', QStringLiteral("equal")},
        {u'>', QStringLiteral("greater")},      {u'?', QStringLiteral("question")},
        {u'@', QStringLiteral("at")},           {u'[', QStringLiteral("bracketleft")},
        {u'\\', QStringLiteral("backslash")},   {u']', QStringLiteral("bracketright")},
        {u'^', QStringLiteral("asciicircum")},  {u'_', QStringLiteral("underscore")},
        {u'`', QStringLiteral("grave")},        {u'{', QStringLiteral("braceleft")},
        {u'|', QStringLiteral("bar")},          {u'}', QStringLiteral("braceright")},
        {u'~', QStringLiteral("asciitilde")},
    };
    if (const auto it = zeichen.constFind(z); it != zeichen.cend())
        return it.value();
    if (z.unicode() < 0x80 && z.isLetterOrNumber())
        return QString(z);
    if (z.unicode() < 0x20 || (z.unicode() >= 0x7f && z.unicode() < 0xa0) || z.isSurrogate())
        return {};
    // Alles andere (Umlaute, ß, €) über seinen Unicode-Namen.
    return QStringLiteral("U%1").arg(z.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

class Leser {
public:
    explicit Leser(const QString& folge) : m_folge(folge) {}

    Tastenfolge lies()
    {
        Tastenfolge f;
        folge(f.tasten, 0);
        if (m_fehler.isEmpty() && m_pos < m_folge.size())
            m_fehler = QStringLiteral("»)« ohne »(« an Stelle %1").arg(m_pos + 1);
        if (!m_fehler.isEmpty())
            return {false, {}, m_fehler};
        return f;
    }

private:
    // Liest bis zum Ende oder bis zu einer schließenden Klammer (tiefe > 0).
    bool folge(QStringList& tasten, int tiefe)
    {
        while (m_pos < m_folge.size()) {
            if (m_folge[m_pos] == u')')
                return true;   // schließt die Gruppe; auf oberster Ebene meldet lies() sie
            if (!schritt(tasten, QString(), tiefe))
                return false;
        }
        return true;
    }

    // Ein Schritt: Umschalttasten, dann eine Taste, eine Gruppe oder eine Klammer.
    bool schritt(QStringList& tasten, QString umschalt, int tiefe)
    {
        while (m_pos < m_folge.size()) {
            const QChar z = m_folge[m_pos];
            if (z == u'^')
                umschalt += QStringLiteral("ctrl+");
            else if (z == u'%')
                umschalt += QStringLiteral("alt+");
            else if (z == u'+')
                umschalt += QStringLiteral("shift+");
            else
                break;
            ++m_pos;
        }
        if (m_pos >= m_folge.size()) {
            m_fehler = QStringLiteral("nach »%1« fehlt die Taste").arg(m_folge.back());
            return false;
        }
        const QChar z = m_folge[m_pos];
        if (z == u'(') {
            const int anfang = m_pos;
            ++m_pos;
            QStringList gruppe;
            if (!folge(gruppe, tiefe + 1))
                return false;
            if (m_pos >= m_folge.size()) {
                m_fehler = QStringLiteral("die Klammer »(« an Stelle %1 wird nicht geschlossen").arg(anfang + 1);
                return false;
            }
            ++m_pos;   // ")"
            if (gruppe.isEmpty()) {
                m_fehler = QStringLiteral("leere Klammer »()« an Stelle %1").arg(anfang + 1);
                return false;
            }
            for (const QString& t : std::as_const(gruppe))
                tasten << umschalt + t;
            return true;
        }
        if (z == u')') {
            m_fehler = QStringLiteral("nach »%1« fehlt die Taste").arg(m_folge[m_pos - 1]);
            return false;
        }
        if (z == u'{')
            return klammer(tasten, umschalt);
        if (z == u'}') {
            m_fehler = QStringLiteral("»}« ohne »{« an Stelle %1").arg(m_pos + 1);
            return false;
        }
        ++m_pos;
        const QString taste = z == u'~' ? QStringLiteral("Return") : Zeichentaste(z);
        if (taste.isEmpty()) {
            m_fehler = QStringLiteral("unzulässiges Zeichen an Stelle %1").arg(m_pos);
            return false;
        }
        tasten << umschalt + taste;
        return true;
    }

    // "{Name}", "{Name n}", "{x}", "{{}", "{}}".
    bool klammer(QStringList& tasten, const QString& umschalt)
    {
        const int anfang = m_pos;
        // Das erste Zeichen gehört immer zum Inhalt, auch wenn es "}" ist.
        const int ende = m_pos + 2 <= m_folge.size() ? m_folge.indexOf(u'}', m_pos + 2) : -1;
        if (ende < 0) {
            m_fehler = QStringLiteral("die Klammer »{« an Stelle %1 wird nicht geschlossen").arg(anfang + 1);
            return false;
        }
        const QString inhalt = m_folge.mid(m_pos + 1, ende - m_pos - 1);
        m_pos = ende + 1;
        QString name = inhalt;
        int anzahl = 1;
        const int blank = inhalt.lastIndexOf(u' ');
        if (blank > 0) {
            bool zahl = false;
            const QString teil = inhalt.mid(blank + 1);
            anzahl = teil.toInt(&zahl);
            if (!zahl || teil.startsWith(u'+') || teil.startsWith(u'-') || anzahl < 0
                || anzahl > GroessteWiederholung) {
                m_fehler = QStringLiteral("unzulässige Anzahl in »{%1}«").arg(inhalt);
                return false;
            }
            name = inhalt.left(blank);
        }
        QString taste = name.size() == 1 ? (name == u"~" ? QStringLiteral("asciitilde") : Zeichentaste(name[0]))
                                         : BenannteTaste(name);
        if (taste.isEmpty()) {
            m_fehler = QStringLiteral("unbekannte Taste »{%1}«").arg(inhalt);
            return false;
        }
        for (int i = 0; i < anzahl; ++i)
            tasten << umschalt + taste;
        return true;
    }

    const QString& m_folge;
    int m_pos = 0;
    QString m_fehler;
};

} // namespace

Tastenfolge UebersetzeTasten(const QString& folge)
{
    return Leser(folge).lies();
}

} // namespace Karnelio

#include "tools/Rechtschreibung.h"

#include "basis/Ordner.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <hunspell.hxx>

namespace Karnelio {

namespace {

// Web- und Mailadressen: ein Stück Text ohne Leerraum mit "://", "@" oder am Anfang "www.".
bool istAdresse(QStringView stueck)
{
    if (stueck.contains(u"://") || stueck.contains(u'@'))
        return true;
    while (!stueck.isEmpty() && !stueck.front().isLetterOrNumber())
        stueck = stueck.mid(1);
    return stueck.startsWith(u"www.", Qt::CaseInsensitive);
}

bool wortzeichen(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

std::unique_ptr<Hunspell> baueHunspell(const Woerterbuchdateien& dateien)
{
    if (!dateien.gefunden() || !QFileInfo(dateien.aff).isReadable() || !QFileInfo(dateien.dic).isReadable())
        return nullptr;
    return std::make_unique<Hunspell>(QFile::encodeName(dateien.aff).constData(),
                                      QFile::encodeName(dateien.dic).constData());
}

} // namespace

QList<Wortstelle> PruefbareWoerter(const QString& text)
{
    const int n = int(text.size());
    // Was nicht geprüft wird: Hypersprungziele und Adressen.
    QList<bool> aus(n, false);
    for (int i = 0; i < n; ++i) {
        if (text[i] == u'{') {
            const int ende = int(text.indexOf(u'}', i + 1));
            if (ende < 0)
                break;
            for (int k = i; k <= ende; ++k)
                aus[k] = true;
            i = ende;
        }
    }
    for (int i = 0; i < n;) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        int ende = i;
        while (ende < n && !text[ende].isSpace())
            ++ende;
        if (istAdresse(QStringView(text).mid(i, ende - i)))
            for (int k = i; k < ende; ++k)
                aus[k] = true;
        i = ende;
    }

    QList<Wortstelle> woerter;
    for (int i = 0; i < n;) {
        if (aus[i] || !wortzeichen(text[i])) {
            ++i;
            continue;
        }
        int ende = i;
        bool ziffer = false;
        while (ende < n && !aus[ende]) {
            const QChar c = text[ende];
            if (wortzeichen(c)) {
                ziffer = ziffer || c.isDigit();
                ++ende;
            } else if (c == u'-' && ende + 1 < n && !aus[ende + 1] && wortzeichen(text[ende + 1])) {
                ++ende;   // Bindestrich im Wort
            } else {
                break;
            }
        }
        if (!ziffer && ende - i >= 2)
            woerter.append({i, ende - i});
        i = ende;
    }
    return woerter;
}

Woerterbuchdateien DeutschesWoerterbuch()
{
    QStringList ordner;
    const QString eigen = qEnvironmentVariable("KARNELIO_WOERTERBUCH");
    if (qEnvironmentVariableIsSet("KARNELIO_WOERTERBUCH"))
        ordner << eigen;
    else
        ordner << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
               << QStringLiteral("/usr/share/myspell/dicts") << QStringLiteral("/usr/local/share/hunspell");
    for (const QString& o : ordner) {
        if (o.isEmpty())
            continue;
        const QDir d(o);
        const QString aff = d.filePath(QStringLiteral("de_DE.aff"));
        const QString dic = d.filePath(QStringLiteral("de_DE.dic"));
        if (QFileInfo(aff).isFile() && QFileInfo(dic).isFile())
            return {aff, dic};
    }
    return {};
}

QString EigeneWoerterDatei()
{
    return PfadOhneGross(Windowsordner(), QStringLiteral("Wörterbuch.txt"));
}

QStringList LeseEigeneWoerter(const QString& pfad)
{
    const Dateiinhalt d = LeseDatei(pfad);
    if (!d.ok())
        return {};
    QStringList woerter;
    for (const QString& zeile : QString::fromUtf8(d.daten).split(u'\n')) {
        const QString wort = zeile.trimmed();
        if (!wort.isEmpty() && !woerter.contains(wort))
            woerter << wort;
    }
    return woerter;
}

Rechtschreibung::Rechtschreibung(QObject* eltern) : QObject(eltern) {}

Rechtschreibung::~Rechtschreibung()
{
    if (m_faden) {
        m_faden->wait();
        delete m_faden;
    }
}

void Rechtschreibung::ladeImHintergrund(const Woerterbuchdateien& dateien, const QStringList& eigene)
{
    if (m_faden)
        return;
    m_eigene = eigene;
    m_faden = QThread::create([this, dateien] { m_neu = baueHunspell(dateien); });
    connect(m_faden, &QThread::finished, this, [this] {
        m_faden->wait();
        delete m_faden;
        m_faden = nullptr;
        uebernimm(std::move(m_neu));
        emit geladen(bereit());
    });
    m_faden->start(QThread::LowPriority);
}

bool Rechtschreibung::lade(const Woerterbuchdateien& dateien, const QStringList& eigene)
{
    m_eigene = eigene;
    uebernimm(baueHunspell(dateien));
    return bereit();
}

void Rechtschreibung::uebernimm(std::unique_ptr<Hunspell> neu)
{
    m_hunspell = std::move(neu);
    m_gemerkt.clear();
    if (!m_hunspell)
        return;
    const QByteArray kodierung = QByteArray::fromStdString(m_hunspell->get_dict_encoding()).toUpper();
    m_utf8 = kodierung.isEmpty() || kodierung == "UTF-8" || kodierung == "UTF8";
    QStringList aufnehmen = m_eigene;
    aufnehmen << QStringLiteral("Karnelio") << QStringLiteral("Karnelios");
    for (const QString& wort : aufnehmen) {
        m_angenommen.insert(wort);
        bool ok = false;
        const QByteArray k = kodiere(wort, &ok);
        if (ok)
            m_hunspell->add(k.toStdString());
    }
}

QByteArray Rechtschreibung::kodiere(const QString& wort, bool* ok) const
{
    *ok = true;
    if (m_utf8)
        return wort.toUtf8();
    // ISO-8859-1: was darin keinen Platz hat, kennt das Wörterbuch nicht.
    for (const QChar c : wort)
        if (c.unicode() > 0xff)
            *ok = false;
    return wort.toLatin1();
}

QString Rechtschreibung::dekodiere(const std::string& wort) const
{
    const QByteArray b = QByteArray::fromStdString(wort);
    return m_utf8 ? QString::fromUtf8(b) : QString::fromLatin1(b);
}

bool Rechtschreibung::richtig(const QString& wort) const
{
    if (!m_hunspell || m_angenommen.contains(wort))
        return true;
    const auto it = m_gemerkt.constFind(wort);
    if (it != m_gemerkt.constEnd())
        return it.value();
    bool ok = false;
    const QByteArray k = kodiere(wort, &ok);
    const bool ergebnis = ok && m_hunspell->spell(k.toStdString());
    m_gemerkt.insert(wort, ergebnis);
    return ergebnis;
}

QList<Wortstelle> Rechtschreibung::Fehler(const QString& text) const
{
    QList<Wortstelle> fehler;
    if (!m_hunspell)
        return fehler;
    for (const Wortstelle& w : PruefbareWoerter(text)) {
        const QString wort = text.mid(w.anfang, w.laenge);
        if (richtig(wort))
            continue;
        // Abkürzung mit Punkt ("bzw.", "usw.").
        const int hinten = w.anfang + w.laenge;
        if (hinten < text.size() && text[hinten] == u'.' && richtig(wort + u'.'))
            continue;
        fehler.append(w);
    }
    return fehler;
}

QStringList Rechtschreibung::vorschlaege(const QString& wort, int hoechstens) const
{
    QStringList liste;
    if (!m_hunspell)
        return liste;
    bool ok = false;
    const QByteArray k = kodiere(wort, &ok);
    if (!ok)
        return liste;
    for (const std::string& v : m_hunspell->suggest(k.toStdString())) {
        if (liste.size() >= hoechstens)
            break;
        const QString s = dekodiere(v);
        if (!s.isEmpty() && !liste.contains(s))
            liste << s;
    }
    return liste;
}

void Rechtschreibung::ignoriere(const QString& wort)
{
    m_angenommen.insert(wort);
}

Dateifehler Rechtschreibung::nimmAuf(const QString& wort, const QString& datei)
{
    m_angenommen.insert(wort);
    m_gemerkt.clear();   // auch gebeugte Formen gelten nun
    if (m_hunspell) {
        bool ok = false;
        const QByteArray k = kodiere(wort, &ok);
        if (ok)
            m_hunspell->add(k.toStdString());
    }
    if (!m_eigene.contains(wort))
        m_eigene << wort;
    if (datei.isEmpty())
        return {};
    // Was andere Läufe inzwischen aufgenommen haben, bleibt erhalten.
    QStringList alle = LeseEigeneWoerter(datei);
    for (const QString& w : m_eigene)
        if (!alle.contains(w))
            alle << w;
    return SchreibeAtomar(datei, (alle.join(u'\n') + u'\n').toUtf8());
}

} // namespace Karnelio

#include "basis/Texthelfer.h"

#include "basis/Ansi.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <atomic>

namespace Karnelio {

namespace {

template <typename Zeichen>
bool PasstAn(const Zeichen* t, const Zeichen* m, qsizetype laenge)
{
    for (qsizetype j = 0; j < laenge; ++j)
        if (m[j] != Zeichen('?') && m[j] != t[j])
            return false;
    return true;
}

template <typename Zeichen>
int Suche(int start, const Zeichen* t, qsizetype tl, const Zeichen* m, qsizetype ml)
{
    if (start < 1)
        start = 1;
    if (ml == 0 || tl == 0 || start > tl)
        return 0;
    for (qsizetype i = start - 1; i + ml <= tl; ++i)
        if (PasstAn(t + i, m, ml))
            return int(i + 1);
    return 0;
}

std::atomic<StrgAbfrage> strgAbfrage{nullptr};

} // namespace

int QInstr2(int start, const QString& text, const QString& muster)
{
    return Suche(start, text.utf16(), text.size(), muster.utf16(), muster.size());
}

int QInstr2(int start, const QByteArray& text, const QByteArray& muster)
{
    return Suche(start, text.constData(), text.size(), muster.constData(), muster.size());
}

void ReplaceChar(QString& text, const QString& alt, const QString& neu)
{
    if (alt.isEmpty() || alt.size() != neu.size())
        return;
    text.replace(alt, neu, Qt::CaseSensitive);
}

namespace {

template <typename Text>
int Zaehle(const Text& text, const Text& muster)
{
    if (muster.isEmpty())
        return 0;
    int anzahl = 0;
    for (qsizetype i = text.indexOf(muster); i >= 0; i = text.indexOf(muster, i + muster.size()))
        ++anzahl;
    return anzahl;
}

} // namespace

int InCount(const QString& text, const QString& muster)
{
    return Zaehle(text, muster);
}

int InCount(const QByteArray& text, const QByteArray& muster)
{
    return Zaehle(text, muster);
}

void RemCtrl(QString& text, const QString& ersatz)
{
    const QChar neu = ersatz.isEmpty() ? QLatin1Char(' ') : ersatz.front();
    for (QChar& z : text)
        if (z.category() == QChar::Other_Control)
            z = neu;
}

namespace {

// Ein Vergleicher je Faden: QCollator anzulegen kostet mehr als viele Vergleiche.
const QCollator& DeutscherVergleich()
{
    thread_local const QCollator vergleich = [] {
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return vergleich;
}

} // namespace

bool KommtDeutschVor(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && !b.isEmpty();
    return DeutscherVergleich().compare(a, b) < 0;
}

void OrdneDeutsch(QStringList& zeilen)
{
    std::stable_sort(zeilen.begin(), zeilen.end(), KommtDeutschVor);
}

qint64 FileSize(const QString& datei)
{
    const QFileInfo info(datei);
    return info.isFile() ? info.size() : 0;
}

bool CtrlKey()
{
    const StrgAbfrage abfrage = strgAbfrage.load();
    return abfrage ? abfrage() : false;
}

void SetzeStrgAbfrage(StrgAbfrage abfrage)
{
    strgAbfrage.store(abfrage);
}

QString OhneEndblanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

} // namespace Karnelio

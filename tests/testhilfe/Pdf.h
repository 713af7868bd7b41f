#pragma once
// PDF-Dateien der Druckausgabe lesen: Seitenzahl, Text je Seite, Wörter mit Lage, Schriften
// (pdfinfo, pdftotext, pdffonts aus poppler-utils).

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Karnelio::Pdf {

inline QString Lauf(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int Seiten(const QString& pfad)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(Lauf(QStringLiteral("pdfinfo"), {pfad}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Der Text jeder Seite (pdftotext trennt Seiten mit einem Seitenvorschub).
inline QStringList Seitentexte(const QString& pfad)
{
    QStringList s = Lauf(QStringLiteral("pdftotext"), {pfad, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!s.isEmpty() && s.last().trimmed().isEmpty())
        s.removeLast();
    return s;
}

struct Wort {
    int seite = 0;     // ab 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;   // Punkt
    QString text;
};

inline QVector<Wort> Woerter(const QString& pfad)
{
    QVector<Wort> w;
    const QString html = Lauf(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pfad, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int seite = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++seite;
            continue;
        }
        w.append({seite, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                  m.captured(4).toDouble(), m.captured(5)});
    }
    return w;
}

inline QString Schriften(const QString& pfad)
{
    return Lauf(QStringLiteral("pdffonts"), {pfad});
}

} // namespace Karnelio::Pdf

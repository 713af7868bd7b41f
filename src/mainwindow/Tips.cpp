#include "mainwindow/Tips.h"

#include "basis/Ansi.h"
#include "basis/Ini.h"
#include "basis/Ordner.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace Karnelio {

namespace {

const QString Abschnitt = QStringLiteral("Tips");

QString vierstellig(int nummer)
{
    return QStringLiteral("%1").arg(nummer, 4, 10, QLatin1Char('0'));
}

} // namespace

QStringList Sonderzeichenzeilen()
{
    QStringList zeilen;
    for (const QChar c : QStringLiteral("©®™¶±×·÷~•«»{}[]“”¼½¾°¹²³Ø‰£$"))
        zeilen << QStringLiteral(" ") + c;
    for (int code = 32; code <= 255; ++code) {
        // DEL und die Codes ohne Zeichen in Windows-1252 fügten ein unsichtbares Steuerzeichen ein.
        if (code == 0x7f || code == 0x81 || code == 0x8d || code == 0x8f || code == 0x90 || code == 0x9d)
            continue;
        zeilen << QStringLiteral(" ") + AusAnsi(QByteArray(1, char(code)));
    }
    return zeilen;
}

QString TipsDatei()
{
    return PfadOhneGross(Programmordner(), QStringLiteral("Tips.Inf"));
}

Zufallsquelle Uhrzufall()
{
    return [] { return QRandomGenerator::global()->generateDouble(); };
}

QString TipSchluessel(int nummer)
{
    return QStringLiteral("Tip") + vierstellig(nummer);
}

Tipwahl WaehleTip(const QString& datei, const Zufallsquelle& zufall, const QString& url, bool schreiben)
{
    Tipwahl w;
    const int n = QFileInfo::exists(datei) ? int(GanzzahlAusText(LeseIni(datei, Abschnitt, QStringLiteral("Anzahl"),
                                                                          QStringLiteral("0"))))
                                           : 0;
    if (n < 1) {
        w.keine = true;
        return w;
    }
    const QString bisher = LeseIni(datei, Abschnitt, QStringLiteral("Zuletzt"), QStringLiteral(".0000"));
    w.frage = LeseIni(datei, Abschnitt, QStringLiteral("Frage"), QStringLiteral("???"));
    w.kopf = LeseIni(datei, Abschnitt, QStringLiteral("Header"), QStringLiteral("Willkommen"));

    // Tip 1 bis n - 1 gleich wahrscheinlich, Tip n halb so oft; die zuletzt gezeigten nicht.
    int k = 1;
    for (int versuch = 1;; ++versuch) {
        k = int(zufall() * (n - 1 + 0.5)) + 1;
        if (versuch >= 1000) {
            k = 1;
            break;
        }
        if (LeseIni(datei, Abschnitt, TipSchluessel(k)).isEmpty())
            continue;
        if (k >= 1 && !bisher.contains(QLatin1Char('.') + vierstellig(k)))
            break;
    }
    const int m = n > 10 ? 10 : n - 1;
    w.nummer = k;
    w.zuletzt = (QLatin1Char('.') + vierstellig(k) + bisher).left(5 * m);
    if (schreiben)
        w.gemerkt = SchreibeIni(datei, Abschnitt, QStringLiteral("Zuletzt"), w.zuletzt);

    QString text = LeseIni(datei, Abschnitt, TipSchluessel(k)).trimmed();
    text.replace(QLatin1Char('~'), QStringLiteral("\r\n\r\n"));
    text.replace(QStringLiteral("{URL}"), url);
    if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!')) && !text.endsWith(QLatin1Char('?')))
        text += QLatin1Char('.');
    w.text = text;
    return w;
}

} // namespace Karnelio

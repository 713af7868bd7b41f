#include "basis/Ansi.h"

#include <QStringDecoder>

#include <array>

namespace Karnelio {

namespace {

// Die Zeichen 0x80 bis 0x9F von Windows-1252; die fünf unbelegten Stellen bleiben, was sie
// sind (U+0081 usw.), damit jedes Byte ein Zeichen ergibt und zurück dasselbe Byte.
constexpr std::array<char16_t, 32> Block80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Byte zu einem Zeichen, -1 wenn Windows-1252 es nicht kennt.
int AnsiByte(char16_t z)
{
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
        return z;
    for (int i = 0; i < 32; ++i)
        if (Block80[i] == z)
            return 0x80 + i;
    return -1;
}

} // namespace

QByteArray ZuAnsi(const QString& text)
{
    QByteArray aus;
    aus.resize(text.size());
    char* p = aus.data();
    const char16_t* q = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    qsizetype j = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t z = q[i];
        int b = AnsiByte(z);
        if (b < 0) {
            b = '?';
            // Ein Zeichen jenseits U+FFFF (zwei UTF-16-Einheiten) wird ein einziges "?".
            if (QChar::isHighSurrogate(z) && i + 1 < n && QChar::isLowSurrogate(q[i + 1]))
                ++i;
        }
        p[j++] = static_cast<char>(b);
    }
    aus.truncate(j);
    return aus;
}

QString AusAnsi(const QByteArray& bytes)
{
    QString aus;
    aus.resize(bytes.size());
    QChar* p = aus.data();
    const unsigned char* q = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = q[i];
        p[i] = (b >= 0x80 && b < 0xA0) ? QChar(Block80[b - 0x80]) : QChar(b);
    }
    return aus;
}

bool PasstInAnsi(const QString& text)
{
    for (QChar z : text)
        if (AnsiByte(z.unicode()) < 0)
            return false;
    return true;
}

bool HaengeAnsiAn(QByteArray& aus, const QString& text)
{
    // In einem Durchgang: umsetzen und dabei prüfen; passt ein Zeichen nicht, bleibt aus, wie es war.
    const qsizetype alt = aus.size();
    const qsizetype n = text.size();
    aus.resize(alt + n);
    char* p = aus.data() + alt;
    const char16_t* q = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const int b = AnsiByte(q[i]);
        if (b < 0) {
            aus.truncate(alt);
            return false;
        }
        p[i] = static_cast<char>(b);
    }
    return true;
}

QByteArray ZuAnsiVerlustfrei(const QString& text)
{
    // "ï»¿" am Anfang sähe in Windows-1252 genau wie die Kennung aus: dann lieber UTF-8.
    QByteArray aus;
    if (!text.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")) && HaengeAnsiAn(aus, text))
        return aus;
    return QByteArray(Utf8Kennung, 3) + text.toUtf8();
}

QString AusAnsiVerlustfrei(const QByteArray& bytes, bool* ungueltig)
{
    if (ungueltig)
        *ungueltig = false;
    if (!bytes.startsWith(QByteArrayView(Utf8Kennung, 3)))
        return AusAnsi(bytes);
    // Nur die Kennung fällt weg: eine zweite BOM dahinter ist ein U+FEFF des Textes
    // (QString::fromUtf8 verschluckte sie). Ohne Zustand, damit auch eine abgeschnittene
    // Folge am Ende als Fehler zählt, statt still zu fehlen.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes).sliced(3));
    if (ungueltig)
        *ungueltig = utf8.hasError();
    return text;
}

} // namespace Karnelio

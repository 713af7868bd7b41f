#include "testhilfe/Testumgebung.h"

#include "config/Sitzung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtTest/QTest>

namespace Karnelio {

Testumgebung::Testumgebung(const QDateTime& jetzt)
{
    QVERIFY2(m_wurzel.isValid(), "temporärer Ordner fehlt");
    QDir(m_wurzel.path()).mkpath(QStringLiteral("programm"));
    QDir(m_wurzel.path()).mkpath(QStringLiteral("windows"));
    qputenv("KARNELIO_ORDNER", programmordner().toUtf8());
    qputenv("KARNELIO_WINDIR", windowsordner().toUtf8());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    auto d = std::make_unique<SkriptDialoge>();
    m_dialoge = d.get();
    setzeDialoge(std::move(d));
    auto u = std::make_unique<GestellteUhr>(jetzt);
    m_uhr = u.get();
    setzeUhr(std::move(u));
    SetzeSitzungZurueck();
}

Testumgebung::~Testumgebung()
{
    setzeDialoge(nullptr);
    setzeUhr(nullptr);
    SetzeSitzungZurueck();
    qunsetenv("KARNELIO_ORDNER");
    qunsetenv("KARNELIO_WINDIR");
}

QString Testumgebung::programmordner() const
{
    return m_wurzel.path() + QStringLiteral("/programm");
}

QString Testumgebung::windowsordner() const
{
    return m_wurzel.path() + QStringLiteral("/windows");
}

QString Testumgebung::pfad(const QString& relativ) const
{
    return programmordner() + QLatin1Char('/') + relativ;
}

QByteArray LeseDateiGanz(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void SchreibeDateiGanz(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

void Testumgebung::schreibeDatei(const QString& relativ, const QByteArray& inhalt) const
{
    SchreibeDateiGanz(pfad(relativ), inhalt);
}

QByteArray Testumgebung::leseDatei(const QString& relativ) const
{
    return LeseDateiGanz(pfad(relativ));
}

bool Testumgebung::gibtEs(const QString& relativ) const
{
    return QFileInfo::exists(pfad(relativ));
}

} // namespace Karnelio

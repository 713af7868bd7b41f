#include "config/hilfe/Hilfe.h"

#include "config/Fehler.h"
#include "config/hilfe/Hilfeseiten.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace Karnelio {

namespace {

QPointer<Hilfefenster>& offen()
{
    static QPointer<Hilfefenster> fenster;
    return fenster;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    return k;
}

// Fängt F1 ab, bevor ein Steuerelement sie sieht, und öffnet die Seite des Fensters, in dem
// sie gedrückt wurde.
class F1Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        const QEvent::Type art = ereignis->type();
        if ((art != QEvent::KeyPress && art != QEvent::ShortcutOverride) || !ziel->isWidgetType())
            return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() != Qt::Key_F1
            || (taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (art == QEvent::ShortcutOverride) {
            // F1 gehört der Hilfe, auch wenn ein Menüpunkt sie als Tastenkürzel trägt.
            ereignis->accept();
            return true;
        }
        const QWidget* fenster = static_cast<QWidget*>(ziel)->window();
        if (qobject_cast<const Hilfefenster*>(fenster))
            ZeigeHilfe();
        else
            ZeigeHilfe(fenster ? fenster->objectName() : QString());
        return true;
    }
};

} // namespace

Hilfefenster::Hilfefenster(QWidget* eltern)
    : QDialog(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("Karnelio-Hilfe"));
    setModal(false);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("Hilfetext"));
    m_text->setOpenExternalLinks(false);
    m_text->setSearchPaths({Hilfeordner()});

    auto* befInhalt = Knopf(this, "befInhalt", QStringLiteral("&Inhalt"));
    m_befZurueck = Knopf(this, "befZurueck", QStringLiteral("&Zurück"));
    m_befVor = Knopf(this, "befVor", QStringLiteral("&Vor"));
    auto* befSchliessen = Knopf(this, "befSchliessen", QStringLiteral("&Schließen"));
    m_befZurueck->setEnabled(false);
    m_befVor->setEnabled(false);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(befInhalt);
    leiste->addWidget(m_befZurueck);
    leiste->addWidget(m_befVor);
    leiste->addStretch();
    leiste->addWidget(befSchliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    spalte->addWidget(m_text);

    connect(befInhalt, &QPushButton::clicked, this, [this] { zeigeSeite(Hilfeinhalt()); });
    connect(m_befZurueck, &QPushButton::clicked, m_text, &QTextBrowser::backward);
    connect(m_befVor, &QPushButton::clicked, m_text, &QTextBrowser::forward);
    connect(befSchliessen, &QPushButton::clicked, this, &QDialog::close);
    connect(m_text, &QTextBrowser::backwardAvailable, m_befZurueck, &QPushButton::setEnabled);
    connect(m_text, &QTextBrowser::forwardAvailable, m_befVor, &QPushButton::setEnabled);

    resize(640, 560);
}

bool Hilfefenster::zeigeSeite(const QString& datei)
{
    if (!QFileInfo::exists(Hilfeordner() + QLatin1Char('/') + datei))
        return false;
    m_text->setSource(QUrl(datei));
    return true;
}

QString Hilfefenster::seite() const
{
    return QFileInfo(m_text->source().path()).fileName();
}

Hilfefenster* ZeigeHilfe(const QString& fenstername)
{
    QString seite = fenstername.isEmpty() ? Hilfeinhalt() : HilfeseiteFuer(fenstername);
    const QString ordner = Hilfeordner() + QLatin1Char('/');
    if (!QFileInfo::exists(ordner + seite))
        seite = Hilfeinhalt();
    if (!QFileInfo::exists(ordner + seite))
        return nullptr;

    // Läuft gerade ein modaler Dialog, gehört die Hilfe zu ihm: nur so nimmt sie Eingaben an.
    QWidget* eltern = QApplication::activeModalWidget();
    QPointer<Hilfefenster>& fenster = offen();
    if (fenster && fenster->parentWidget() != eltern) {
        fenster->setParent(eltern, Qt::Window);
    } else if (!fenster) {
        fenster = new Hilfefenster(eltern);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    fenster->zeigeSeite(seite);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return fenster;
}

Hilfefenster* OffeneHilfe()
{
    return offen();
}

void SchliesseHilfe()
{
    if (offen())
        offen()->close();
}

void RichteHilfeEin()
{
    static bool eingerichtet = false;
    if (eingerichtet || !qApp)
        return;
    eingerichtet = true;
    qApp->installEventFilter(new F1Filter(qApp));
}

} // namespace Karnelio

#include "mainwindow/Menues.h"

#include <QAction>
#include <QFont>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStandardPaths>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace Karnelio {

namespace {

// Ein Knoten des Menübaums: Eintrag, Untermenü oder Trennstrich (name leer).
struct Knoten {
    QString name;
    QString text;
    QString taste;
    QList<Knoten> kinder;
    bool menue = false;
};

Knoten E(const char* name, const char* text, const char* taste = "")
{
    return {QString::fromUtf8(name), QString::fromUtf8(text), QString::fromUtf8(taste), {}, false};
}
Knoten M(const char* name, const char* text, QList<Knoten> kinder)
{
    return {QString::fromUtf8(name), QString::fromUtf8(text), QString(), std::move(kinder), true};
}
Knoten T()
{
    return {};
}

const QList<Knoten>& menuebaum()
{
    static const QList<Knoten> baum = {
        M("PulDatei", "&Karnelio",
          {E("PulLaden", "Ö&ffnen...", "Ctrl+L"), T(),
           E("PulStatistik", "&Statistik...", "Ctrl+F4"),
           E("PulBeschreiben", "&Beschreiben..."),
           E("PulKennwortschutz", "Kenn&wortschutz ändern..."),
           E("mnuKrLöschen", "&Löschen..."), T(),
           E("PulDrucken", "&Drucken...", "Ctrl+P"),
           E("MnuDruckerEinrichten", "D&ruckereinrichtung..."), T(),
           E("mnuImport", "Im&portieren..."),
           E("mnuDayInf", "Tages&informationen...", "Ctrl+I"), T(),
           E("mnuZuletzt_0", "&1"), E("mnuZuletzt_1", "&2"), E("mnuZuletzt_2", "&3"),
           E("mnuZuletzt_3", "&4"), T(),
           E("PulBeenden", "Be&enden", "F12")}),
        M("PulBearbeiten", "&Bearbeiten",
          {E("mnuUndo", "&Rückgängig", "Ctrl+Z"), T(),
           E("PulAusschneiden", "&Ausschneiden", "Ctrl+X"),
           E("PulKopieren", "&Kopieren", "Ctrl+C"),
           M("mnuEinfügen", "&Einfügen",
             {E("mnuZAeinfg", "&Zwischenablage", "Ctrl+V"),
              E("mnuUhrEinfg", "&Uhrzeit, aktuelles", "Ctrl+U"),
              E("mnuDateEinfg", "&Datum, aktuelles", "Ctrl+D"),
              E("mnuStichWorteinfg", "Stich&wörter...", "Ctrl+F3"),
              E("PulSonderzeichenEinfg", "&Sonderzeichen...")}),
           M("mnuMarkierung", "&Markierung",
             {E("PulAllesMarkieren", "Alles &markieren und kopieren", "Ctrl+A"),
              E("PulOrdnen", "Markierung &ordnen"),
              E("mnuMarkPrint", "Markierung &drucken"),
              E("mnuMarkCRdel", "Zeilenum&brüche in Markierung entfernen")}),
           T(),
           M("mnuSuE", "&Suchen und ersetzen",
             {E("mnuSuchen", "Text &suchen...", "Ctrl+F"),
              E("mnuSuchenWeiter", "&Nächsten Text suchen...", "F3"),
              E("mnuErsetzen", "Text &ersetzen...")}),
           E("mnuRechtschreibung", "&Rechtschreibprüfung"),
           T(),
           E("PulOleTxt2Word", "Text übertragen an &Textverarbeitung...", "Ctrl+W")}),
        M("PulWechseln", "&Wechseln",
          {E("mnuLesezeichen", "&Lesezeichen...", "Ctrl+M"),
           E("mnuTagesliste", "&Tagesliste...", "F4"),
           E("mnuStimmungsverlauf", "Stimmungs&verlauf..."), T(),
           E("mnuGeheZu", "&Gehe zu...", "Ctrl+G"),
           M("PulBlättern", "&Blättern",
             {E("PulHeute", "&Heute"),
              E("PulTagZur", "&Tag zurück", "F7"), E("PulTagVor", "T&ag vor", "F8"),
              E("PulWocheZur", "&Woche zurück", "Ctrl+F7"), E("PulWocheVor", "W&oche vor", "Ctrl+F8"),
              E("PulMonatZur", "&Monat zurück"), E("PulMonatVor", "Mo&nat vor"),
              E("PulJahrZur", "&Jahr zurück", "Shift+F7"), E("PulJahrVor", "Jah&r vor", "Shift+F8")}),
           M("PulEintrag", "&Eintrag",
             {E("PulEintragZur", "&Zurück", "F5"), E("PulEintragVor", "&Vor", "F6"),
              E("PulEintragErster", "&Erster"), E("PulEintragLetzter", "&Letzter", "Ctrl+F6")}),
           T(),
           E("PulMonatsTabelle", "&Monatsblatt...", "F9")}),
        M("mnuBild", "Bil&d",
          {E("mnuBildZuordnen", "&Verknüpfung herstellen..."),
           E("mnuBildZuordnenLöschen", "Verknüpfung &löschen"), T(),
           E("mnuBildAnzeigen", "&Anzeigen")}),
        M("mnuWeiteres", "W&eiteres",
          {E("PulSetup", "&Einstellungen..."), E("mnuMakeRnd", "&Zufallstage anlegen")}),
        M("PulHilfe", "&Hilfe",
          {E("PulAnleitung", "&Anleitung..."), E("mnuTips", "&Tips..."), T(),
           E("PulInfo", "&Info...")}),
    };
    return baum;
}

struct Knopf {
    const char* schluessel;
    const char* befehl;       // Menüeintrag, dessen Befehl der Knopf auslöst
    const char* thema;        // Symbolname des Themas
    const char* tipp;
    const char* zeichen;      // Ersatzsymbol: kurzer Text
    QRgb farbe;
};

const QList<Knopf>& knopfliste()
{
    static const QList<Knopf> liste = {
        {"Ende", "PulBeenden", "application-exit", "Karnelio beenden", "×", 0xffb03a2e},
        {"Laden", "PulLaden", "document-open", "Karnelio öffnen", "Ö", 0xff3d7ab8},
        {"Ausschneiden", "PulAusschneiden", "edit-cut", "Ausschneiden", "✂", 0xff5a6b7b},
        {"Kopieren", "PulKopieren", "edit-copy", "Kopieren", "K", 0xff5a6b7b},
        {"Einfügen", "mnuZAeinfg", "edit-paste", "Einfügen aus der Zwischenablage", "E", 0xff5a6b7b},
        {"Drucken", "PulDrucken", "document-print", "Drucken", "D", 0xff4f7942},
        {"Suchen", "mnuSuchen", "edit-find", "Text suchen", "?", 0xff4f7942},
        {"Foto", "mnuBildZuordnen", "insert-image", "Bild mit dem Tag verknüpfen", "B", 0xff8a5a9e},
        {"Notiz", "mnuStichWorteinfg", "insert-text", "Stichwörter einfügen", "S", 0xff8a5a9e},
        {"Datum", "PulMonatsTabelle", "x-office-calendar", "Monatsblatt", "31", 0xffc27c0e},
        {"Lesezeichen", "mnuLesezeichen", "bookmark-new", "Lesezeichen", "L", 0xffc27c0e},
        {"WordABC", "PulOleTxt2Word", "accessories-text-editor", "Text übertragen an Textverarbeitung",
         "W", 0xff3d7ab8},
    };
    return liste;
}

const char* const eigenschaftGebaut = "karnelio_gebaut";

} // namespace

void RichteSymbolthemaEin()
{
    // Nicht jede Oberfläche (offscreen, nackter X-Server) kennt die Symbolordner des Systems.
    QStringList pfade = QIcon::themeSearchPaths();
    for (const QString& p : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                      QStandardPaths::LocateDirectory))
        if (!pfade.contains(p))
            pfade << p;
    QIcon::setThemeSearchPaths(pfade);
    const QString breeze = QStringLiteral("breeze");
    const QString thema = QIcon::themeName();
    if (thema.isEmpty() || thema == QLatin1String("hicolor"))
        QIcon::setThemeName(breeze);
    QIcon::setFallbackThemeName(breeze);
}

QIcon Menues::symbol(const QString& schluessel)
{
    for (const Knopf& k : knopfliste()) {
        if (schluessel != QString::fromUtf8(k.schluessel))
            continue;
        const QIcon thema = QIcon::fromTheme(QString::fromLatin1(k.thema));
        if (!thema.isNull())
            return thema;
        // Ersatz: ein farbiges Feld mit einem kurzen Zeichen.
        QPixmap bild(32, 32);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor::fromRgba(k.farbe));
        maler.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
        QFont schrift = maler.font();
        schrift.setBold(true);
        schrift.setPixelSize(16);
        maler.setFont(schrift);
        maler.setPen(Qt::white);
        maler.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, QString::fromUtf8(k.zeichen));
        maler.end();
        return QIcon(bild);
    }
    return {};
}

Menues::Menues(QMainWindow* fenster) : QObject(fenster), m_fenster(fenster)
{
    QMenuBar* leiste = fenster->menuBar();

    // Baut ein Menü aus seinen Knoten; vorhandene Einträge werden übernommen.
    std::function<void(QMenu*, const QList<Knoten>&)> fuelle = [&](QMenu* menue,
                                                                   const QList<Knoten>& kinder) {
        const QList<QAction*> bisher = menue->actions();
        for (QAction* a : bisher)
            menue->removeAction(a);
        QList<QAction*> uebernommen;
        for (const Knoten& k : kinder) {
            if (k.name.isEmpty()) {
                menue->addSeparator();
                continue;
            }
            if (k.menue) {
                QMenu* unter = fenster->findChild<QMenu*>(k.name);
                if (!unter) {
                    unter = new QMenu(k.text, fenster);
                    unter->setObjectName(k.name);
                }
                unter->menuAction()->setObjectName(k.name);
                m_menues.insert(k.name, unter);
                fuelle(unter, k.kinder);
                menue->addMenu(unter);
                uebernommen << unter->menuAction();
                continue;
            }
            QAction* a = fenster->findChild<QAction*>(k.name);
            if (a) {
                a->setProperty(eigenschaftGebaut, true);
            } else {
                a = new QAction(k.text, fenster);
                a->setObjectName(k.name);
                a->setProperty(eigenschaftGebaut, false);
                a->setEnabled(false);
            }
            if (!k.taste.isEmpty())
                a->setShortcut(QKeySequence(k.taste, QKeySequence::PortableText));
            m_aktionen.insert(k.name, a);
            m_eintraege << k.name;
            menue->addAction(a);
            uebernommen << a;
        }
        // Was das Fenster sonst noch in dem Menü hatte, bleibt am Ende erhalten.
        for (QAction* a : bisher)
            if (!uebernommen.contains(a) && !a->isSeparator())
                menue->addAction(a);
    };

    const QList<QAction*> bisherOben = leiste->actions();
    for (QAction* a : bisherOben)
        leiste->removeAction(a);
    for (const Knoten& k : menuebaum()) {
        QMenu* menue = fenster->findChild<QMenu*>(k.name);
        if (!menue) {
            menue = new QMenu(k.text, fenster);
            menue->setObjectName(k.name);
        }
        menue->menuAction()->setObjectName(k.name);
        m_menues.insert(k.name, menue);
        fuelle(menue, k.kinder);
        leiste->addMenu(menue);
    }
    for (QAction* a : bisherOben)
        if (!m_menues.contains(a->objectName()))
            leiste->addAction(a);

    aktion(QStringLiteral("mnuBildAnzeigen"))->setCheckable(true);
    aktion(QStringLiteral("mnuRechtschreibung"))->setCheckable(true);
    for (int i = 0; i < 4; ++i)
        aktion(QStringLiteral("mnuZuletzt_%1").arg(i))->setVisible(false);

    // Werkzeugleiste.
    m_leiste = fenster->findChild<QToolBar*>(QStringLiteral("Toolbar"));
    if (!m_leiste) {
        m_leiste = new QToolBar(QStringLiteral("Werkzeugleiste"), fenster);
        m_leiste->setObjectName(QStringLiteral("Toolbar"));
        fenster->addToolBar(Qt::TopToolBarArea, m_leiste);
    }
    m_leiste->setMovable(false);
    m_leiste->setIconSize(QSize(24, 24));
    const QStringList trennerNach = {QStringLiteral("Laden"), QStringLiteral("Einfügen"),
                                     QStringLiteral("Suchen"), QStringLiteral("Lesezeichen")};
    for (const Knopf& k : knopfliste()) {
        const QString schluessel = QString::fromUtf8(k.schluessel);
        const QString befehl = QString::fromUtf8(k.befehl);
        auto* a = new QAction(symbol(schluessel), QString::fromUtf8(k.tipp), m_leiste);
        a->setObjectName(schluessel);
        a->setToolTip(QString::fromUtf8(k.tipp));
        m_leiste->addAction(a);
        if (QWidget* w = m_leiste->widgetForAction(a))
            w->setObjectName(schluessel);
        if (trennerNach.contains(schluessel))
            m_leiste->addSeparator();
        m_knoepfe.insert(schluessel, a);
        m_knopfBefehl.insert(schluessel, befehl);
        a->setEnabled(gebaut(befehl));
        connect(a, &QAction::triggered, this, [this, befehl] {
            if (const auto f = m_befehle.value(befehl))
                f();
            else if (QAction* m = aktion(befehl); m && gebaut(befehl))
                m->trigger();
        });
    }
    aktion(QStringLiteral("PulOleTxt2Word"))->setToolTip(
        QStringLiteral("Text übertragen an Textverarbeitung"));
    // Gedrückt, solange der Text in der Textverarbeitung ist.
    knopf(QStringLiteral("WordABC"))->setCheckable(true);
}

QAction* Menues::aktion(const QString& name) const
{
    return m_aktionen.value(name);
}

QMenu* Menues::menue(const QString& name) const
{
    return m_menues.value(name);
}

QAction* Menues::knopf(const QString& schluessel) const
{
    return m_knoepfe.value(schluessel);
}

QStringList Menues::eintragsnamen() const
{
    return m_eintraege;
}

void Menues::verbinde(const QString& name, const std::function<void()>& befehl)
{
    QAction* a = aktion(name);
    if (!a)
        return;
    disconnect(a, &QAction::triggered, nullptr, nullptr);
    connect(a, &QAction::triggered, this, [befehl] { befehl(); });
    a->setProperty(eigenschaftGebaut, true);
    a->setEnabled(true);
    m_befehle.insert(name, befehl);
    for (auto it = m_knopfBefehl.cbegin(); it != m_knopfBefehl.cend(); ++it)
        if (it.value() == name)
            m_knoepfe.value(it.key())->setEnabled(true);
}

bool Menues::gebaut(const QString& name) const
{
    const QAction* a = aktion(name);
    return a && a->property(eigenschaftGebaut).toBool();
}

void Menues::freigeben(const QString& name, bool frei)
{
    if (QAction* a = aktion(name))
        a->setEnabled(frei && gebaut(name));
}

void Menues::sperreFuerNurLesen()
{
    for (const char* name : {"PulKennwortschutz", "PulBeschreiben", "mnuKrLöschen", "mnuImport", "PulSetup"})
        if (QAction* a = aktion(QString::fromUtf8(name)))
            a->setEnabled(false);
    for (const char* name : {"PulBearbeiten", "mnuBild"})
        if (QMenu* m = menue(QString::fromUtf8(name)))
            m->menuAction()->setEnabled(false);
    for (const char* schluessel : {"Ausschneiden", "Kopieren", "Einfügen", "Foto", "WordABC"})
        if (QAction* k = knopf(QString::fromUtf8(schluessel)))
            k->setEnabled(false);
}

} // namespace Karnelio

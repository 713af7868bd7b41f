#include "app/DialogeQt.h"

#include "config/Schrift.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace Karnelio {

namespace {

QMessageBox::StandardButton qtKnopf(Antwort a)
{
    switch (a) {
    case Antwort::Ok: return QMessageBox::Ok;
    case Antwort::Abbrechen: return QMessageBox::Cancel;
    case Antwort::Abbruch: return QMessageBox::Abort;
    case Antwort::Wiederholen: return QMessageBox::Retry;
    case Antwort::Ignorieren: return QMessageBox::Ignore;
    case Antwort::Ja: return QMessageBox::Yes;
    case Antwort::Nein: return QMessageBox::No;
    case Antwort::Keine: break;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon qtSymbol(Symbol s)
{
    switch (s) {
    case Symbol::Stopp: return QMessageBox::Critical;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Ausruf: return QMessageBox::Warning;
    case Symbol::Information: return QMessageBox::Information;
    case Symbol::Keins: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Antwort DialogeQt::zeige(const Meldung& meldung)
{
    // Die Sanduhr einer langen Arbeit steht nicht über einer Meldung.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QMessageBox box(qtSymbol(meldung.symbol), meldung.titel, meldung.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<Antwort> knoepfe;
    for (int i = 1; i <= 3; ++i) {
        const Antwort a = KnopfAnStelle(meldung.knoepfe, i);
        if (knoepfe.contains(a))
            break;
        knoepfe << a;
        box.addButton(qtKnopf(a));
    }
    box.setDefaultButton(qtKnopf(KnopfAnStelle(meldung.knoepfe, meldung.standardknopf)));
    // Ein Meldungsfenster nimmt keine Mindestbreite an; ein leerer Platzhalter über die ganze
    // Breite hält es so breit, dass der Titel nicht abgeschnitten wird.
    if (auto* raster = qobject_cast<QGridLayout*>(box.layout()))
        raster->addItem(new QSpacerItem(TitelBreite(&box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                        raster->rowCount(), 0, 1, raster->columnCount());
    const auto gedrueckt = static_cast<QMessageBox::StandardButton>(box.exec());
    for (Antwort a : knoepfe)
        if (qtKnopf(a) == gedrueckt)
            return a;
    return knoepfe.contains(Antwort::Abbrechen) ? Antwort::Abbrechen : knoepfe.last();
}

std::optional<QString> DialogeQt::eingabe(const QString& aufforderung, const QString& titel,
                                          const QString& vorgabe)
{
    QInputDialog frage(QApplication::activeWindow());
    frage.setWindowTitle(titel);
    frage.setLabelText(aufforderung);
    frage.setInputMode(QInputDialog::TextInput);
    frage.setTextValue(vorgabe);
    BreiteNachTitel(&frage);
    if (frage.exec() != QDialog::Accepted)
        return std::nullopt;
    return frage.textValue();
}

void DialogeQt::piep(Piepton)
{
    QApplication::beep();
}

void DialogeQt::spieleDatei(const QString& pfad)
{
    // Ohne Warten abspielen, mit dem ersten vorhandenen Abspieler; Argumente als Liste.
    for (const char* spieler : {"paplay", "aplay", "pw-play"}) {
        const QString programm = QStandardPaths::findExecutable(QString::fromLatin1(spieler));
        if (!programm.isEmpty()) {
            QProcess::startDetached(programm, {QFileInfo(pfad).absoluteFilePath()});
            return;
        }
    }
}

std::optional<Schriftwahl> DialogeQt::schrift(const Schriftwahl& vorgabe, const QString& titel)
{
    QFont f(vorgabe.name);
    if (vorgabe.groesse > 0)
        f.setPointSizeF(vorgabe.groesse);
    f.setBold(vorgabe.fett);
    f.setItalic(vorgabe.kursiv);
    f.setUnderline(vorgabe.unterstrichen);
    f.setStrikeOut(vorgabe.durchgestrichen);
    bool ok = false;
    const QFont neu = QFontDialog::getFont(&ok, f, QApplication::activeWindow(), titel);
    if (!ok)
        return std::nullopt;
    return Schriftwahl{neu.family(), neu.pointSizeF(), neu.bold(), neu.italic(), neu.underline(), neu.strikeOut()};
}

std::optional<int> DialogeQt::farbe(int vorgabe, const QString& titel)
{
    const QColor alt(vorgabe & 0xff, (vorgabe >> 8) & 0xff, (vorgabe >> 16) & 0xff);
    const QColor neu = QColorDialog::getColor(alt, QApplication::activeWindow(), titel);
    if (!neu.isValid())
        return std::nullopt;
    return neu.red() + neu.green() * 256 + neu.blue() * 65536;
}

std::optional<Dateiwahl> DialogeQt::datei(const Dateifrage& frage)
{
    // Qt's eigenes Dialogfenster (nicht das des Desktops): gleich unter jedem Desktop, deutsch
    // beschriftet und ohne Wechsel des aktuellen Ordners.
    QFileDialog d(QApplication::activeWindow(), frage.titel, frage.ordner);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setAcceptMode(frage.art == Dateifrage::Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(frage.art == Dateifrage::Speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!frage.filter.isEmpty())
        d.setNameFilters(frage.filter);
    if (!frage.gewaehlterFilter.isEmpty())
        d.selectNameFilter(frage.gewaehlterFilter);
    if (!frage.vorgabe.isEmpty())
        d.selectFile(frage.vorgabe);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return Dateiwahl{QDir::cleanPath(d.selectedFiles().constFirst()), d.selectedNameFilter()};
}

} // namespace Karnelio

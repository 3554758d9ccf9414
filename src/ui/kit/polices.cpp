#include "ui/kit/polices.h"

#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QWidget>

namespace korvel {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QSet<QString> lire_familles() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    const QStringList familles = QFontDatabase::families();
    return QSet<QString>(familles.begin(), familles.end());
}

}  // namespace

const StylePolice& police_overlay(std::string_view cle) {
    for (const StylePolice& s : POLICES_OVERLAY)
        if (s.cle == cle) return s;
    return POLICES_OVERLAY[0];
}

int charger_polices(const std::filesystem::path& dossier) {
    const QDir d(QString::fromStdU16String(dossier.u16string()));
    int charges = 0;
    for (const QString& nom : d.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        if (QFontDatabase::addApplicationFont(d.filePath(nom)) >= 0) ++charges;
    return charges;
}

const QSet<QString>& familles_installees() {
    static const QSet<QString> familles = lire_familles();
    return familles;
}

QString famille_choisie(std::span<const std::string_view> preferences, const QSet<QString>& installees) {
    for (std::string_view f : preferences)
        if (installees.contains(qs(f))) return qs(f);
    return qs(FAMILLE_DE_REPLI);
}

QFont police(std::span<const std::string_view> familles, int taille, std::string_view style) {
    QFont f(famille_choisie(familles, familles_installees()));
    // The layouts were drawn where a point is a pixel: sizes in pixels keep
    // every text inside its pill, tab or box whatever the screen's dpi setting.
    f.setPixelSize(taille > 0 ? taille : 1);
    f.setWeight(style == "bold" ? QFont::Bold : QFont::Normal);
    f.setItalic(style == "italic");
    return f;
}

QFont police(std::string_view famille, int taille, std::string_view style) {
    return police(std::span<const std::string_view>(&famille, 1), taille, style);
}

namespace {

class PremierAffichage : public QObject {
public:
    PremierAffichage(QWidget* w, std::function<void()> poser) : QObject(w), poser_(std::move(poser)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            objet->removeEventFilter(this);
            poser_();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> poser_;
};

}  // namespace

void au_premier_affichage(QWidget* w, std::function<void()> poser) {
    if (w->isVisible())
        poser();
    else
        new PremierAffichage(w, std::move(poser));
}

}  // namespace korvel

#include "platform/icone_tray.h"

#include <QAction>
#include <QFont>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <map>

#include "platform/fenetre_flottante.h"
#include "platform/plateau.h"
#include "ui/kit/polices.h"

namespace korvel {

namespace {

// The disc of a finished series, readable on light and dark panels alike.
constexpr const char* GRIS_FINI = "#8e8e93";

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The digits' typeface at one pixel size, kept for the whole run. The picture
// is drawn again each minute, at six sizes; the toolkit lets go of a face it
// has not used for a while, and finding it again through the system's font
// configuration cost more than all the seconds of that minute together. A
// face held here stays loaded, its metrics and glyphs at hand.
// Never freed: the faces are let go with the toolkit at exit, not after it.
const QFont& police_chiffres(int pixels) {
    static auto& gardees = *new std::map<int, QFont>;
    auto it = gardees.find(pixels);
    if (it == gardees.end()) {
        // The clock's own digits, a face the window already holds.
        QFont police = korvel::police(FAMILLES_CHIFFRES, pixels, "bold");
        police.setStyleStrategy(QFont::PreferAntialias);
        it = gardees.emplace(pixels, police).first;
    }
    return it->second;
}

}  // namespace

QImage dessiner_icone_tray(const CleIcone& cle, int taille) {
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QColor fond(qs(cle.couleur));
    if (cle.finished || !fond.isValid()) fond = QColor(GRIS_FINI);
    const qreal marge = taille / 16.0;
    const QRectF disque(marge, marge, taille - 2 * marge, taille - 2 * marge);
    QPainterPath cercle;
    cercle.addEllipse(disque);
    p.fillPath(cercle, fond);
    if (cle.texte.empty()) return image;

    QColor encre(qs(cle.encre));
    if (!encre.isValid()) encre = Qt::white;
    // As large as the disc allows: the digits fill most of its width.
    const QString texte = qs(cle.texte);
    int pixels = std::max(1, static_cast<int>(taille * 0.62));
    while (pixels > 4 && QFontMetricsF(police_chiffres(pixels)).horizontalAdvance(texte) > disque.width() * 0.86)
        --pixels;
    const QFont& police = police_chiffres(pixels);
    p.setFont(police);
    p.setPen(encre);
    // Centred on the digits' own height rather than the line's, which has room for accents.
    const QFontMetricsF m(police);
    const QRectF encre_txt = m.tightBoundingRect(texte);
    const QPointF origine(disque.center().x() - m.horizontalAdvance(texte) / 2.0,
                          disque.center().y() - encre_txt.center().y());
    p.drawText(origine, texte);
    return image;
}

IconeTray::IconeTray(FileBarre& file, bool systeme) : file_(file), menu_(std::make_unique<QMenu>()) {
    for (std::size_t i = 0; i < ENTREES_MENU.size(); ++i) {
        const EntreeMenu& e = ENTREES_MENU[i];
        if (e.separateur_avant) menu_->addSeparator();
        QAction* a = menu_->addAction(QString());
        a->setObjectName(QString::fromUtf8(e.membre.data(), static_cast<int>(e.membre.size())));
        const std::string_view ordre = e.ordre;
        connect(a, &QAction::triggered, this, [this, ordre] { file_.ajouter(ordre); });
        entrees_[i] = a;
    }
    if (!systeme) return;
    // The toolkit settles on a tray protocol with its first icon, for the
    // whole run: without a tray yet, the icon waits for one to appear.
    if (plateau_present())
        creer();
    else
        guet_ = std::make_unique<GuetPlateau>([this] {
            creer();
            if (apparu) apparu();
        });
}

void IconeTray::creer() {
    if (systray_) return;
    systray_ = std::make_unique<QSystemTrayIcon>();
    systray_->setContextMenu(menu_.get());
    connect(systray_.get(), &QSystemTrayIcon::activated, this, &IconeTray::au_clic);
    if (!dernier_) return;
    systray_->setIcon(icone_);
    systray_->setToolTip(infobulle_);
    systray_->show();
}

IconeTray::~IconeTray() { destroy(); }

bool IconeTray::ok() const { return systray_ && systray_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable(); }

void IconeTray::refresh(const EtatBarre& etat) {
    if (dernier_ && *dernier_ == etat) return;
    dernier_ = etat;
    const CleIcone cle = cle_icone(etat);
    if (!cle_ || *cle_ != cle) {
        cle_ = cle;
        QIcon icone;
        for (int t : TAILLES) icone.addPixmap(QPixmap::fromImage(dessiner_icone_tray(cle, t)));
        icone_ = icone;
        ++dessins_;
        if (systray_) systray_->setIcon(icone_);
    }
    if (const QString bulle = qs(etat.infobulle); bulle != infobulle_) {
        infobulle_ = bulle;
        if (systray_) systray_->setToolTip(infobulle_);
    }
    const QString bascule = qs(texte_bascule(textes_, etat));
    if (entrees_[0]->text() != bascule) entrees_[0]->setText(bascule);
    // Shown once it has a picture: a tray would otherwise show an empty slot.
    if (systray_ && !systray_->isVisible()) systray_->show();
}

void IconeTray::actualiser_langue(const TextesMenu& textes) {
    textes_ = textes;
    entrees_[0]->setText(qs(dernier_ ? texte_bascule(textes_, *dernier_) : textes_.demarrer));
    for (std::size_t i = 0; i < textes_.autres.size(); ++i) entrees_[i + 1]->setText(qs(textes_.autres[i]));
}

void IconeTray::destroy() {
    guet_.reset();
    if (!systray_) return;
    systray_->hide();
    systray_.reset();
}

void IconeTray::au_clic(QSystemTrayIcon::ActivationReason raison) {
    // A double click also arrives as a first click: it toggles once.
    if (raison == QSystemTrayIcon::Trigger) file_.ajouter("basculer_fenetre");
}

std::unique_ptr<MenuBarItem> creer_menubar(FileBarre& file, const std::filesystem::path&) {
    return std::make_unique<IconeTray>(file);
}

bool vivre_dans_la_barre(bool discret, QWidget* fenetre) { return hors_barre_des_taches(fenetre, discret); }

void mettre_au_premier_plan() {}

}  // namespace korvel

#include "app/presence_barre.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/moteur.h"
#include "i18n/libelles.h"
#include "platform/menubar.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/valeurs_face.h"

namespace korvel {

PresenceBarre::PresenceBarre(Reglages& reglages, ServicesSysteme& services, FenetrePrincipale& fenetre,
                             const Moteur& moteur, std::function<bool()> garde_flottant,
                             std::function<void()> avant_repli)
    : reglages_(reglages),
      services_(services),
      fenetre_(fenetre),
      moteur_(moteur),
      garde_flottant_(std::move(garde_flottant)),
      avant_repli_(std::move(avant_repli)) {
    // The item's orders wake the event loop once per batch, from wherever
    // the item's callbacks run.
    file_barre_ = std::make_unique<FileBarre>(
        [this] { QMetaObject::invokeMethod(this, &PresenceBarre::pomper_barre, Qt::QueuedConnection); });
    // macOS changes its Dock at the next start; a Linux window leaves the
    // task bar at once, or the switch goes back off without a tray.
    if (services_.systeme() == Systeme::Linux)
        abonnements_.push_back(reglages_.abonner({cles::discret_barre}, [this] { appliquer_mode_discret(); }));
}

PresenceBarre::~PresenceBarre() {
    if (file_barre_) file_barre_->fermer();
}

void PresenceBarre::set_menubar(bool on) {
    if (on && !menubar_) {
        // Kept even while no tray shows it: Qt puts the icon in a tray that
        // appears later, and garde_en_vue asks whether one shows it now.
        menubar_ = services_.creer_menubar(*file_barre_);
        if (!menubar_) return;
        // A tray that comes late (its panel starts after us, at login) gets
        // the living in it that the user chose.
        menubar_->apparu = [this] {
            if (reglages_.cfg().booleen(cles::discret_barre)) appliquer_mode_discret();
        };
        menubar_->actualiser_langue(textes_menu_barre());
        refresh_barre();
    } else if (!on && menubar_) {
        menubar_->destroy();
        menubar_.reset();
        // A window folded into the item would be out of reach.
        if (!ferme_ && !fenetre_.isVisible()) show_main();
    }
}

void PresenceBarre::appliquer_mode_discret() {
    const bool discret = reglages_.cfg().booleen(cles::discret_barre);
    if (discret && !reglages_.cfg().booleen(cles::menubar)) {
        // Without the item, a program without a Dock icon could not be found again.
        reglages_.modifier().set(cles::menubar, true);
        set_menubar(true);
    }
    // A tray on its way: the choice stands, and is applied when it comes.
    if (discret && menubar_ && !menubar_->ok() && menubar_->attend_plateau()) return;
    // Only with the item on screen: otherwise nothing would lead back to the program.
    const bool applique = (!discret || (menubar_ && menubar_->ok())) && vivre_dans_la_barre(discret, &fenetre_);
    if (!applique && discret) reglages_.changer(cles::discret_barre, false);
}

bool PresenceBarre::poser_sous_la_barre() {
    // Only the macOS item has an anchor, and only while it is in the bar.
    if (!menubar_) return false;
    const std::optional<Point> ancre = menubar_->ancrage();
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ancre || !ecran) return false;
    const QRect g = ecran->geometry();
    const PositionFenetre p =
        position_sous_la_barre(*ancre, fenetre_.height(), fenetre_.sizeHint().height(), g.width(), g.height());
    fenetre_.move(p.x, p.y);
    return fenetre_.pos() == QPoint(p.x, p.y);
}

void PresenceBarre::show_main() {
    fenetre_.show();
    fenetre_.setWindowState((fenetre_.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    poser_sous_la_barre();
    fenetre_.raise();
    mettre_au_premier_plan();
    fenetre_.activateWindow();
}

bool PresenceBarre::fenetre_visible() const { return fenetre_.isVisible() && !fenetre_.isMinimized(); }

void PresenceBarre::basculer_fenetre() {
    if (fenetre_visible())
        fenetre_.hide();
    else
        show_main();
}

bool PresenceBarre::garde_en_vue() const { return garde_flottant_() || (menubar_ && menubar_->ok()); }

void PresenceBarre::replier() {
    if (avant_repli_) avant_repli_();
    reglages_.sauver_maintenant();
    if (services_.systeme() == Systeme::Windows)
        fenetre_.showMinimized();
    else
        fenetre_.hide();
}

void PresenceBarre::on_close() {
    if (garde_en_vue())
        replier();
    else
        emit quitter_demande();
}

void PresenceBarre::reduire() {
    if (garde_en_vue()) {
        replier();
        return;
    }
    // Living in a tray that has gone (its panel restarted): the window goes
    // back to the task bar, or nothing would lead to it once minimised.
    if (reglages_.cfg().booleen(cles::discret_barre)) vivre_dans_la_barre(false, &fenetre_);
    fenetre_.showMinimized();
}

void PresenceBarre::pomper_barre() {
    file_barre_->pomper_barre([this](OrdreBarre o) { executer(o); });
}

void PresenceBarre::executer(OrdreBarre ordre) {
    switch (ordre) {
    case OrdreBarre::BasculerFenetre: basculer_fenetre(); break;
    case OrdreBarre::Basculer: emit basculer_demande(); break;
    case OrdreBarre::Passer: emit passer_demande(); break;
    case OrdreBarre::Remettre: emit remettre_demande(); break;
    case OrdreBarre::Fenetre: show_main(); break;
    case OrdreBarre::Ramener: emit ramener_demande(); break;
    case OrdreBarre::Quitter: emit quitter_demande(); break;
    }
}

void PresenceBarre::refresh_barre() {
    if (menubar_) menubar_->refresh(etat_barre(moteur_, reglages_.cfg()));
}

void PresenceBarre::actualiser_langue() {
    if (menubar_) menubar_->actualiser_langue(textes_menu_barre());
}

void PresenceBarre::fermer() {
    ferme_ = true;
    file_barre_->fermer();
    if (menubar_) {
        menubar_->destroy();
        menubar_.reset();
    }
}

}  // namespace korvel

#include "ui/window/carte_overlay.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/card.h"
#include "ui/kit/curseur.h"
#include "ui/kit/nuancier.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/kit/polices.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

constexpr int MARGE = MARGE_CARTE;
constexpr int MARGE_COULEUR = 20;
constexpr int HAUTEUR_PILULE = 28;
constexpr int LARGEUR_CURSEUR = LARGEUR_CONTENU - 2 - 2 * MARGE;

// A row of the card: `marge` on both sides, `dessus` above.
QHBoxLayout* rangee(QVBoxLayout* pile, int dessus, int marge = MARGE) {
    pile->addSpacing(dessus);
    auto* r = new QHBoxLayout;
    r->setContentsMargins(marge, 0, marge, 0);
    r->setSpacing(0);
    pile->addLayout(r);
    return r;
}

}  // namespace

CarteOverlay::CarteOverlay(QWidget* parent, const Reglages& reglages, const Habillage& h)
    : QObject(parent), reglages_(reglages), h_(h) {
    overlay_card_ = new Card(parent, h.pal);
    overlay_card_->setObjectName("overlay_card");
    auto* corps = new QWidget(overlay_card_->contenu);
    auto* pile = new QVBoxLayout(corps);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);

    // Where to find it.
    titre_ = titre_carte(corps, "overlay_titre");
    lier_texte(textes_, titre_, "minuteur_pose_ecran");
    QHBoxLayout* r = rangee(pile, 12);
    r->addWidget(titre_);
    r->addStretch(1);
    sous_titre_ = etiquette(corps, texte(10), Qt::AlignLeft);
    sous_titre_->setObjectName("overlay_sous");
    sous_titre_->setWordWrap(true);
    lier_texte(textes_, sous_titre_, "nets_survol", 340);
    r = rangee(pile, 2);
    r->addWidget(sous_titre_);
    r->addStretch(1);
    ramener_ = new Pilule(corps, "", [this] { emit ramener_demande(); }, h.pal, "neutre", 10, HAUTEUR_PILULE);
    ramener_->setObjectName("overlay_ramener");
    textes_.lier("retrouver_amener_ici", [this](const std::string& s) { ramener_->set_texte(s); });
    r = rangee(pile, 10);
    r->addWidget(ramener_);
    r->addStretch(1);

    auto libelle = [this, corps](const char* cle, int taille = 11) {
        QLabel* l = etiquette(corps, texte(taille), Qt::AlignLeft | Qt::AlignVCenter);
        lier_texte(textes_, l, cle);
        libelles_.push_back(l);
        return l;
    };

    // The theme, and the language.
    r = rangee(pile, 12);
    r->addWidget(libelle("theme"));
    r->addStretch(1);
    theme_btn_ = new Pilule(corps, "", [this] { emit theme_demande(); }, h.pal, "neutre", 11, HAUTEUR_PILULE);
    theme_btn_->setObjectName("theme_btn");
    r->addWidget(theme_btn_);

    r = rangee(pile, 6);
    r->addWidget(libelle("langue"));
    r->addStretch(1);
    for (const auto& [code, cle] : {std::pair{"fr", "langue_francais"}, std::pair{"en", "langue_anglais"}}) {
        const std::string langue = code;
        auto* p = new Pilule(corps, t(cle), [this, langue] { emit langue_demandee(langue); }, h.pal, "neutre", 11,
                             HAUTEUR_PILULE);
        p->setObjectName(QString::fromStdString("langue_" + langue));
        r->addWidget(p);
        r->addSpacing(8);
        langue_boutons_.emplace_back(langue, p);
    }

    // Size and opacity.
    const struct {
        const char* cle;
        const char* titre;
        int mini, maxi, pas;
    } curseurs[] = {{"overlay_taille", "taille", 50, 400, 10}, {"overlay_alpha", "opacite", 5, 100, 5}};
    for (const auto& c : curseurs) {
        Glissiere g;
        g.cle = c.cle;
        g.mini = c.mini;
        g.maxi = c.maxi;
        r = rangee(pile, 8);
        g.titre = libelle(c.titre);
        r->addWidget(g.titre);
        r->addStretch(1);
        g.valeur = etiquette(corps, texte(11), Qt::AlignRight | Qt::AlignVCenter);
        g.valeur->setObjectName(QString::fromStdString(g.cle + "_valeur"));
        r->addWidget(g.valeur);
        const std::string cle = c.cle;
        const int valeur = valeur_bornee(g);
        g.curseur = new Curseur(
            corps, c.mini, c.maxi, valeur,
            [this, cle](int v) { emit reglage_change(cle, v); },
            h.pal, LARGEUR_CURSEUR, c.pas);
        g.curseur->setObjectName(QString::fromStdString(g.cle));
        textes_.lier(c.titre, [curseur = g.curseur](const std::string& s) { curseur->setAccessibleName(qs(s)); });
        rangee(pile, 2)->addWidget(g.curseur);
        ecrire_valeur(g, valeur);
        glissieres_.push_back(g);
    }

    // Shape and typeface: pills at the right, 3 of space on each side.
    r = rangee(pile, 8);
    r->addWidget(libelle("forme"));
    r->addStretch(1);
    for (const auto& [forme, cle] : {std::pair{"anneau", "forme_anneau"}, std::pair{"chiffres", "forme_chiffres"}}) {
        const std::string choix = forme;
        auto* p = new Pilule(corps, "", [this, choix] { emit forme_choisie(choix); }, h.pal, "neutre", 11,
                             HAUTEUR_PILULE);
        p->setObjectName(QString::fromStdString("forme_" + choix));
        textes_.lier(cle, [p](const std::string& s) { p->set_texte(s); });
        r->addSpacing(3);
        r->addWidget(p);
        r->addSpacing(3);
        controles_.formes[choix] = p;
    }
    r = rangee(pile, 8);
    r->addWidget(libelle("caractere"));
    r->addStretch(1);
    for (const StylePolice& style : POLICES_OVERLAY) {
        const std::string choix(style.cle);
        // Each in its own face.
        auto* p = new Pilule(corps, t(style.libelle), [this, choix] { emit police_choisie(choix); }, h.pal,
                             "discret", 12, HAUTEUR_PILULE);
        textes_.lier(std::string(style.libelle), [p](const std::string& s) { p->set_texte(s); });
        p->set_police(police(style.familles, 12));
        p->setObjectName(QString::fromStdString("police_" + choix));
        r->addSpacing(3);
        r->addWidget(p);
        r->addSpacing(3);
        controles_.polices[choix] = p;
    }

    // The digits' colour: a swatch, or the phase's.
    r = rangee(pile, 8, MARGE_COULEUR);
    QLabel* couleur = libelle("couleur", 12);
    couleur->setFixedWidth(QFontMetrics(couleur->font()).averageCharWidth() * 14);
    r->addWidget(couleur, 0, Qt::AlignVCenter);
    controles_.nuancier = new Nuancier(corps, [this](const std::string& c) { emit couleur_choisie(c); }, h.pal);
    controles_.nuancier->setObjectName("overlay_nuancier");
    r->addWidget(controles_.nuancier, 0, Qt::AlignVCenter);
    r->addStretch(1);
    controles_.bouton_phase =
        new Pilule(corps, "", [this] { emit couleur_choisie("phase"); }, h.pal, "neutre", 11, HAUTEUR_PILULE);
    controles_.bouton_phase->setObjectName("overlay_suivre_phase");
    textes_.lier("bouton_phase", [p = controles_.bouton_phase](const std::string& s) { p->set_texte(s); });
    r->addWidget(controles_.bouton_phase, 0, Qt::AlignVCenter);
    pile->addSpacing(8);

    controles_.valeur_taille = glissieres_[0].valeur;
    controles_.valeur_opacite = glissieres_[1].valeur;
    overlay_card_->lignes()->addWidget(corps);
    apply_theme(h);
}

void CarteOverlay::ecrire_valeur(const Glissiere& g, int valeur) {
    g.valeur->setText(qs(t("pourcentage", {{"n", valeur}})));
}

int CarteOverlay::valeur_bornee(const Glissiere& g) const {
    return static_cast<int>(std::clamp<std::int64_t>(reglages_.cfg().entier(g.cle), g.mini, g.maxi));
}

void CarteOverlay::refresh_curseurs() {
    for (const Glissiere& g : glissieres_) {
        const int valeur = valeur_bornee(g);
        g.curseur->set(valeur);
        ecrire_valeur(g, valeur);
    }
}

void CarteOverlay::peindre_langues() {
    for (auto& [langue, p] : langue_boutons_) {
        p->set_ton(langue == get_langue() ? "accent" : "neutre");
        p->apply_theme(h_.pal, h_.accent, h_.pal.card);
    }
}

void CarteOverlay::ecrire_theme() {
    // The pill names the other theme.
    theme_btn_->set_texte(t(h_.theme == "dark" ? "mode_clair" : "mode_sombre"));
}

void CarteOverlay::actualiser_langue() {
    textes_.relire();
    for (const Glissiere& g : glissieres_) ecrire_valeur(g, static_cast<int>(reglages_.cfg().entier(g.cle)));
    ecrire_theme();
    peindre_langues();
}

void CarteOverlay::apply_theme(const Habillage& h) {
    h_ = h;
    overlay_card_->apply_theme(h.pal);
    encrer(titre_, h.pal.text);
    encrer(sous_titre_, h.pal.muted);
    for (QLabel* l : libelles_) encrer(l, h.pal.text);
    for (const Glissiere& g : glissieres_) {
        encrer(g.valeur, h.pal.muted);
        g.curseur->apply_theme(h.pal, h.accent, h.pal.card);
    }
    for (Pilule* p : {ramener_, theme_btn_}) p->apply_theme(h.pal, h.accent, h.pal.card);
    ecrire_theme();
    peindre_langues();
}

}  // namespace korvel

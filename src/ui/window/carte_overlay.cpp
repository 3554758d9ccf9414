/*
 * Gathers the on-screen timer's options in one card: recall, theme, language, size, opacity,
 * shape, typeface and digit colour. Recall, theme and language leave as signals for the owner to
 * handle, while the others are written straight to the settings. Such a control does not mark
 * itself: the subscription set up at the end of the constructor moves the sliders and marks the
 * choices from the stored values. Changes from elsewhere therefore show in the same way.
 */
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
// The slider fills the content width less 2 pixels and a margin on each side, so it has to follow
// any change to MARGE.
constexpr int LARGEUR_CURSEUR = LARGEUR_CONTENU - 2 - 2 * MARGE;

// A row of the card: `marge` on both sides, `dessus` above.
QHBoxLayout* rangee(QVBoxLayout* pile, int dessus, int marge = MARGE) {
    // The gap goes in before the row. addLayout then gives the row to `pile`, so callers fill the
    // returned layout without owning it.
    pile->addSpacing(dessus);
    auto* r = new QHBoxLayout;
    r->setContentsMargins(marge, 0, marge, 0);
    r->setSpacing(0);
    pile->addLayout(r);
    return r;
}

}  // namespace

CarteOverlay::CarteOverlay(QWidget* parent, Reglages& reglages, const Habillage& h)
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

    // Captions made here are bound to their key and also kept in libelles_, which is how
    // apply_theme finds them. A label created without it needs its own inking.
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
    // These captions are set once and not bound in textes_, so a language change leaves them alone
    // and peindre_langues only moves the accent.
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
        Cle<TypeCle::Entier> cle;
        const char* titre;
        int pas;
    } curseurs[] = {{cles::overlay_taille, "taille", 10}, {cles::overlay_alpha, "opacite", 5}};
    for (const auto& c : curseurs) {
        // Filled step by step and copied into glissieres_ at the end of the turn, once its three
        // widget pointers are set.
        Glissiere g{.cle = c.cle};
        r = rangee(pile, 8);
        g.titre = libelle(c.titre);
        r->addWidget(g.titre);
        r->addStretch(1);
        g.valeur = etiquette(corps, texte(11), Qt::AlignRight | Qt::AlignVCenter);
        g.valeur->setObjectName(qs(nom_cle(g.cle)) + QStringLiteral("_valeur"));
        r->addWidget(g.valeur);
        const Cle<TypeCle::Entier> cle = c.cle;
        const int valeur = valeur_bornee(g);
        const Plage p = plage(cle);
        g.curseur = new Curseur(
            corps, static_cast<int>(p.min), static_cast<int>(p.max), valeur,
            [this, cle](int v) {
                // A position equal to the stored value writes nothing, so the settings are not
                // touched without a real change.
                if (v != reglages_.cfg().entier(cle)) reglages_.changer(cle, v);
            },
            h.pal, LARGEUR_CURSEUR, c.pas);
        g.curseur->setObjectName(qs(nom_cle(g.cle)));
        // Captures the slider's pointer rather than g, which is a local that ends with this loop
        // turn.
        textes_.lier(c.titre, [curseur = g.curseur](const std::string& s) { curseur->setAccessibleName(qs(s)); });
        rangee(pile, 2)->addWidget(g.curseur);
        ecrire_valeur(g, valeur);
        glissieres_.push_back(g);
    }

    // Shape and typeface: pills at the right, 3 of space on each side.
    r = rangee(pile, 8);
    r->addWidget(libelle("forme"));
    r->addStretch(1);
    // Each pill stores its key in the setting and is filed in formes_ under that same key, which
    // lets marquer_choix compare the two directly.
    for (const auto& [forme, cle] : {std::pair{"anneau", "forme_anneau"}, std::pair{"chiffres", "forme_chiffres"}}) {
        const std::string choix = forme;
        auto* p = new Pilule(corps, "", [this, choix] { reglages_.changer(cles::overlay_forme, choix); }, h.pal,
                             "neutre", 11, HAUTEUR_PILULE);
        p->setObjectName(QString::fromStdString("forme_" + choix));
        textes_.lier(cle, [p](const std::string& s) { p->set_texte(s); });
        r->addSpacing(3);
        r->addWidget(p);
        r->addSpacing(3);
        formes_[choix] = p;
    }
    r = rangee(pile, 8);
    r->addWidget(libelle("caractere"));
    r->addStretch(1);
    for (const StylePolice& style : POLICES_OVERLAY) {
        // The pill's callback and the map both need an owned string, so the style's key is copied.
        const std::string choix(style.cle);
        // Each in its own face, once the settings show it.
        auto* p = new Pilule(corps, t(style.libelle), [this, choix] { reglages_.changer(cles::overlay_police, choix); }, h.pal,
                             "discret", 12, HAUTEUR_PILULE);
        textes_.lier(std::string(style.libelle), [p](const std::string& s) { p->set_texte(s); });
        // The face is requested at the first display and not while the card is built. The family
        // list is copied into the callback, which runs after the constructor has returned.
        au_premier_affichage(p, [p, familles = style.familles] { p->set_police(police(familles, 12)); });
        p->setObjectName(QString::fromStdString("police_" + choix));
        r->addSpacing(3);
        r->addWidget(p);
        r->addSpacing(3);
        polices_[choix] = p;
    }

    // The digits' colour: a swatch, or the phase's.
    r = rangee(pile, 8, MARGE_COULEUR);
    QLabel* couleur = libelle("couleur", 12);
    couleur->setFixedWidth(QFontMetrics(couleur->font()).averageCharWidth() * 14);
    r->addWidget(couleur, 0, Qt::AlignVCenter);
    // One setting holds either a colour or the word "phase". A swatch writes the colour and the
    // pill after it writes the word, so each choice replaces the other.
    nuancier_ = new Nuancier(
        corps, [this](const std::string& c) { reglages_.changer(cles::overlay_couleur, c); }, h.pal);
    nuancier_->setObjectName("overlay_nuancier");
    r->addWidget(nuancier_, 0, Qt::AlignVCenter);
    r->addStretch(1);
    bouton_phase_ = new Pilule(corps, "", [this] { reglages_.changer(cles::overlay_couleur, "phase"); }, h.pal,
                               "neutre", 11, HAUTEUR_PILULE);
    bouton_phase_->setObjectName("overlay_suivre_phase");
    textes_.lier("bouton_phase", [p = bouton_phase_](const std::string& s) { p->set_texte(s); });
    r->addWidget(bouton_phase_, 0, Qt::AlignVCenter);
    pile->addSpacing(8);

    overlay_card_->lignes()->addWidget(corps);
    // Needs each widget above to exist. It also gives the theme pill its first text and marks the
    // current language, shape, typeface and colour.
    apply_theme(h);
    // Any of the five keys refreshes both the sliders and the marks. Subscribing after apply_theme
    // means that the callback finds a complete card.
    abonnement_ = reglages_.abonner({cles::overlay_taille, cles::overlay_alpha, cles::overlay_forme,
                                     cles::overlay_police, cles::overlay_couleur},
                                    [this] {
                                        refresh_curseurs();
                                        marquer_choix();
                                    });
}

void CarteOverlay::ecrire_valeur(const Glissiere& g, int valeur) {
    g.valeur->setText(qs(t("pourcentage", {{"n", valeur}})));
}

// Brings the stored number into the key's range for display without rewriting the setting. With a
// range of 50 to 200, for example, a stored 250 would give 200.
int CarteOverlay::valeur_bornee(const Glissiere& g) const {
    return static_cast<int>(plage(g.cle).borner(reglages_.cfg().entier(g.cle)));
}

// Moves each slider and rewrites its percentage together, from the same bounded number, so the two
// agree.
void CarteOverlay::refresh_curseurs() {
    for (const Glissiere& g : glissieres_) {
        const int valeur = valeur_bornee(g);
        g.curseur->set(valeur);
        ecrire_valeur(g, valeur);
    }
}

void CarteOverlay::peindre_langues() {
    for (auto& [langue, p] : langue_boutons_) {
        // Compares with the language in force, not with the last pill clicked, so the accent moves
        // once the change has taken effect and this runs again.
        p->set_ton(langue == get_langue() ? "accent" : "neutre");
        p->apply_theme(h_.pal, h_.accent, h_.pal.card);
    }
}

// A theme other than "dark" offers the dark mode.
void CarteOverlay::ecrire_theme() {
    // The pill names the other theme.
    theme_btn_->set_texte(t(h_.theme == "dark" ? "mode_clair" : "mode_sombre"));
}

// The percentages and the theme pill's text are composed with t() outside textes_, so they are
// rewritten after the bindings.
void CarteOverlay::actualiser_langue() {
    textes_.relire();
    for (const Glissiere& g : glissieres_) ecrire_valeur(g, static_cast<int>(reglages_.cfg().entier(g.cle)));
    ecrire_theme();
    peindre_langues();
}

void CarteOverlay::apply_theme(const Habillage& h) {
    // Stored first, because the three helpers called at the end read h_ and not the parameter.
    h_ = h;
    overlay_card_->apply_theme(h.pal);
    encrer(titre_, h.pal.text);
    encrer(sous_titre_, h.pal.muted);
    for (QLabel* l : libelles_) encrer(l, h.pal.text);
    for (const Glissiere& g : glissieres_) {
        encrer(g.valeur, h.pal.muted);
        g.curseur->apply_theme(h.pal, h.accent, h.pal.card);
    }
    // Only the two pills without a selected state are themed here. The language pills are left to
    // peindre_langues, and the shape, typeface and phase pills to marquer_choix.
    for (Pilule* p : {ramener_, theme_btn_}) p->apply_theme(h.pal, h.accent, h.pal.card);
    ecrire_theme();
    peindre_langues();
    marquer_choix();
}

void CarteOverlay::marquer_choix() {
    const Config& cfg = reglages_.cfg();
    // Any stored shape other than "anneau" counts as "chiffres", so one of the two pills is
    // accented even for an unknown value.
    const std::string forme = cfg.texte(cles::overlay_forme) == "anneau" ? "anneau" : "chiffres";
    for (auto& [cle, pilule] : formes_) {
        pilule->apply_theme(h_.pal, h_.accent, h_.pal.card);
        pilule->set_ton(cle == forme ? "accent" : "neutre");
    }
    // The stored name is resolved through police_overlay first, so the pills are compared with the
    // key of the style it returns and not with the raw text.
    const std::string_view police_choisie = police_overlay(cfg.texte(cles::overlay_police)).cle;
    for (auto& [cle, pilule] : polices_) {
        pilule->apply_theme(h_.pal, h_.accent, h_.pal.card);
        pilule->set_ton(cle == police_choisie ? "accent" : "discret");
    }
    const std::string couleur = cfg.texte(cles::overlay_couleur);
    nuancier_->apply_theme(h_.pal);
    // "phase" is not a colour, so no swatch is passed to be marked and the accent goes to the
    // phase pill below. The explicit optional gives both branches one common type.
    nuancier_->marquer(couleur == "phase" ? std::nullopt : std::optional<std::string>(couleur));
    bouton_phase_->apply_theme(h_.pal, h_.accent, h_.pal.card);
    bouton_phase_->set_ton(couleur == "phase" ? "accent" : "neutre");
}

}  // namespace korvel

/*
 * Draws a selectable tile and reports its key on activation without changing its own chosen state.
 * Activation hands `cle_` to the stored callback, and the tile looks chosen only once `marquer`
 * says so. The setters return early when nothing changes, which avoids needless repaints, and
 * `peindre` works out its colours from the stored state.
 */
#include "ui/kit/case_etat.h"

#include <QPainter>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pictos.h"
#include "ui/kit/polices.h"

namespace korvel {

namespace {

const QPointF CENTRE_ICONE(25, 31);
const QPointF DEBUT_LIBELLE(48, 31);

}  // namespace

CaseEtat::CaseEtat(QWidget* master, std::string cle, std::string libelle, std::string icone,
                   std::function<void(const std::string&)> choisir, const Palette& theme, int largeur)
    : BoutonKit(master),
      cle_(std::move(cle)),
      libelle_(std::move(libelle)),
      icone_(std::move(icone)),
      choisir_(std::move(choisir)),
      theme_(theme),
      accent_(theme.text),
      police_(police(FAMILLES_TEXTE, 14)) {
    rayon_focus_ = RAYON;
    setFixedSize(largeur, HAUTEUR);
}

void CaseEtat::marquer(bool choisie, std::optional<std::string> accent) {
    // Without an accent the current one is kept, so the choice can change alone.
    std::string a = accent.value_or(accent_);
    if (choisie == choisie_ && a == accent_) return;
    if (choisie != choisie_) annoncer_coche(this);
    choisie_ = choisie;
    accent_ = std::move(a);
    update();
}

void CaseEtat::set_libelle(const std::string& libelle) {
    if (libelle == libelle_) return;
    libelle_ = libelle;
    update();
    annoncer_nom(this);
}

void CaseEtat::apply_theme(const Palette& theme, std::optional<std::string> accent) {
    std::string a = accent.value_or(accent_);
    if (theme == theme_ && a == accent_) return;
    theme_ = theme;
    accent_ = std::move(a);
    update();
}

void CaseEtat::peindre(QPainter& p) const {
    std::string fond = choisie_ ? accent_ : theme_.card;
    // Hovering tints an unchosen tile slightly toward the text colour; a chosen one keeps its
    // plain accent.
    if (!choisie_ && survole_) fond = melange_hex(fond, theme_.text, 0.08);
    const QColor encre = qcouleur(choisie_ ? encre_sur(accent_) : theme_.text);
    const QColor derriere = qcouleur(theme_.bg);
    // Fills the whole rectangle first, since the rounded shape leaves its corners uncovered.
    p.fillRect(rect(), derriere);
    forme_arrondie(p, QPointF(0, 0), width(), HAUTEUR, RAYON, derriere, qcouleur(fond));
    dessiner_icone_etat(p, icone_, CENTRE_ICONE, encre);
    p.setFont(police_);
    p.setPen(encre);
    texte_a_gauche(p, DEBUT_LIBELLE, qs(libelle_));
}

QString CaseEtat::nom_accessible() const { return qs(libelle_); }

void CaseEtat::etat_accessible(QAccessible::State& s) const {
    s.checkable = true;
    s.checked = choisie_;
}

void CaseEtat::activer_accessible() {
    // An empty callback is skipped, the same case in which `activable` returns false.
    if (choisir_) choisir_(cle_);
}

}  // namespace korvel

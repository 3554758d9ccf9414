/*
 * Lays out the window's top line and turns presses on its three links into signals, leaving the
 * action to whoever listens. The links' texts are bound through `textes_`, so a change of language
 * and the opening of the settings both end in the same rereading. The theme and the last break
 * title are kept, because the dot's colours depend on both: `apply_theme` stores the first and
 * replays the second through `maj_entete`.
 */
#include "ui/window/entete.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

#include "core/identite.h"
#include "i18n/strings.h"
#include "ui/kit/lien_entete.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/pastille.h"
#include "ui/kit/peinture.h"
#include "ui/window/outils.h"

namespace korvel {

Entete::Entete(QWidget* parent, const Habillage& habillage) : QWidget(parent), h_(habillage) {
    setObjectName("header");
    auto* ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(0);
    titre_pastille_ = new Pastille(this, 8);
    title_label_ = etiquette(this, texte(13, "bold"), Qt::AlignLeft | Qt::AlignVCenter);
    title_label_->setObjectName("title_label");
    title_label_->setText(APP_NAME);
    // Pinned to the height of the application name, so that swapping in a break title does not
    // change the header's height.
    title_label_->setFixedHeight(title_label_->sizeHint().height());
    ligne->addWidget(titre_pastille_, 0, Qt::AlignVCenter);
    ligne->addSpacing(7);
    ligne->addWidget(title_label_, 0, Qt::AlignVCenter);
    ligne->addStretch(1);
    reglages_btn_ = new LienEntete(
        this, "", "roue", [this] { emit reglages_demandes(); }, h_.pal);
    // The key is chosen at each reading, not at binding time. Changing `reglages_ouverts_` and
    // rereading therefore switches the word and the icon together.
    textes_.lier([this] { return t(reglages_ouverts_ ? "accueil" : "reglages"); },
                 [this](const std::string& s) { reglages_btn_->set_texte(s, reglages_ouverts_ ? "maison" : "roue"); });
    reduire_btn_ = new LienTexte(
        this, [this] { emit reduire_demande(); }, texte(11), h_.pal);
    quit_btn_ = new LienTexte(
        this, [this] { emit quitter_demande(); }, texte(11), h_.pal);
    reglages_btn_->setObjectName("reglages_btn");
    reduire_btn_->setObjectName("reduire_btn");
    quit_btn_->setObjectName("quit_btn");
    textes_.lier("reduire", [this](const std::string& s) { reduire_btn_->set_texte(s); });
    textes_.lier("quitter", [this](const std::string& s) { quit_btn_->set_texte(s); });
    ligne->addWidget(reglages_btn_, 0, Qt::AlignVCenter);
    ligne->addSpacing(12);
    ligne->addWidget(reduire_btn_, 0, Qt::AlignVCenter);
    ligne->addSpacing(12);
    ligne->addWidget(quit_btn_, 0, Qt::AlignVCenter);
}

void Entete::apply_theme(const Habillage& h) {
    // Stored before `maj_entete` runs below, since that takes the dot's colours from `h_`.
    h_ = h;
    encrer(title_label_, h.pal.text);
    quit_btn_->set_encre(h.pal.muted);
    reduire_btn_->set_encre(h.pal.muted);
    reglages_btn_->apply_theme(h.pal, h.accent, h.pal.bg);
    maj_entete(titre_pause_);
}

void Entete::set_reglages_ouverts(bool ouverts) {
    reglages_ouverts_ = ouverts;
    actualiser_langue();
}

void Entete::actualiser_langue() { textes_.relire(); }

void Entete::maj_entete(const std::string& titre_pause) {
    titre_pause_ = titre_pause;
    if (!titre_pause.empty()) {
        // The break's title changes every second: it keeps a width that only
        // grows, so that a new second does not lay the whole window out again.
        const QString texte = qs(titre_pause);
        // Worked example with two digits 14 wide: a first title of 120 fixes the width at 134, the
        // next at 125 changes nothing, and one at 140 widens it to 154.
        const QFontMetrics fm(title_label_->font());
        if (const int l = fm.horizontalAdvance(texte); l > title_label_->minimumWidth())
            title_label_->setFixedWidth(l + fm.horizontalAdvance(QStringLiteral("00")));
        title_label_->setText(texte);
        titre_pastille_->set_couleurs(h_.pal.bg, h_.accent);
    } else {
        // A fixed width is a minimum and a maximum at once, so both are released. The minimum back
        // at 0 also makes the next break measure its width afresh.
        title_label_->setMinimumWidth(0);
        title_label_->setMaximumWidth(QWIDGETSIZE_MAX);
        title_label_->setText(APP_NAME);
        titre_pastille_->set_couleurs(h_.pal.bg, "");
    }
}

}  // namespace korvel

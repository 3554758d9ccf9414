// The welcome card of the first start, and the session's intention.
#include <QLabel>
#include <QLineEdit>

#include <array>

#include "app/korvel.h"
#include "core/texte.h"
#include "i18n/strings.h"
#include "ui/kit/card.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"

namespace korvel {

namespace {

struct Page {
    const char* titre;
    const char* texte;
};
constexpr std::array<Page, 3> ACCUEIL{{
    {"accueil_1_titre", "accueil_1_texte"},
    {"accueil_2_titre", "accueil_2_texte"},
    {"accueil_3_titre", "accueil_3_texte"},
}};

}  // namespace

void Korvel::montrer_accueil() {
    if (cfg.booleen("accueil_vu") || !accueil_card) return;
    accueil_etape = 0;
    accueil_card->parentWidget()->show();
    refresh_accueil();
}

void Korvel::refresh_accueil() {
    if (!accueil_card) return;
    const Page& page = ACCUEIL[static_cast<std::size_t>(accueil_etape)];
    accueil_titre->setText(qs(t(page.titre)));
    accueil_texte->setText(qs(t(page.texte)));
    // Lines wrap at 290 pixels, whatever the card's width.
    caler_etiquette(accueil_texte, 290);
    accueil_etape_label->setText(qs(t("accueil_etape", {{"n", accueil_etape + 1}, {"total", 3}})));
    const bool derniere = accueil_etape + 1 == static_cast<int>(ACCUEIL.size());
    accueil_suite->set_texte(t(derniere ? "cest_parti" : "bouton_suivant"));
    accueil_passer->set_texte(t("bouton_passer"));
    ajuster_hauteur();
}

void Korvel::accueil_avancer() {
    if (accueil_etape + 1 >= static_cast<int>(ACCUEIL.size())) {
        accueil_fermer();
        return;
    }
    ++accueil_etape;
    refresh_accueil();
}

void Korvel::accueil_fermer() {
    cfg.set("accueil_vu", true);
    sauver_config();
    accueil_card->parentWidget()->hide();
    ajuster_hauteur();
}

void Korvel::montrer_invite_intention() {
    intention_vide = true;
    intention_entry->setText(INVITE_INTENTION);
    encrer_intention();
}

void Korvel::intention_focus() {
    if (!intention_vide) return;
    // Cleared before the flag falls, so the placeholder never reaches the reminder.
    intention_entry->clear();
    intention_vide = false;
    encrer_intention();
}

void Korvel::intention_defocus() {
    if (sans_blancs(intention_entry->text().toStdString()).empty()) montrer_invite_intention();
}

void Korvel::encrer_intention() {
    const Palette& pal = palette();
    encrer(intention_entry, intention_vide ? pal.muted : pal.text, pal.card);
}

void Korvel::refresh_rappel_intention() {
    if (!intention_rappel) return;
    const std::string texte = intention_texte();
    QWidget* cadre = intention_rappel->parentWidget();
    if (texte.empty()) {
        if (!cadre->isHidden()) {
            cadre->hide();
            ajuster_hauteur();
        }
        return;
    }
    intention_rappel->setText(qs(texte));
    caler_etiquette(intention_rappel, 250);
    if (cadre->isHidden()) cadre->show();
    ajuster_hauteur();
}

std::string Korvel::intention_texte() const {
    if (intention_vide || !intention_entry) return {};
    return std::string(sans_blancs(intention_entry->text().toStdString()));
}

}  // namespace korvel

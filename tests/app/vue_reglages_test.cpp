// The settings view: opening and closing it in place of the home view, its
// sections, the option switches and what they set off, the phase colours.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "alerts/screen_glow.h"
#include "app/korvel.h"
#include "app/presence_barre.h"
#include "app/langue.h"
#include "core/couleurs.h"
#include "core/moteur.h"
#include "i18n/strings.h"
#include "storage/fichier_config.h"
#include "storage/reglages.h"
#include "support/demarrage.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "ui/kit/badge.h"
#include "ui/kit/cadran.h"
#include "ui/kit/card.h"
#include "ui/kit/curseur.h"
#include "ui/kit/graphique_semaine.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/onglets_reglages.h"
#include "ui/kit/lien_entete.h"
#include "ui/kit/nuancier.h"
#include "ui/kit/pilule.h"
#include "ui/kit/polices.h"
#include "ui/kit/rail_rapide.h"
#include "ui/kit/switch.h"
#include "ui/window/bureau_ui.h"
#include "ui/window/carte_bureau.h"
#include "ui/window/carte_couleurs.h"
#include "ui/window/cartes_options.h"
#include "ui/window/carte_voix.h"
#include "ui/window/entete.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/intention.h"
#include "ui/window/outils.h"
#include "ui/window/vue_accueil.h"
#include "ui/window/vue_reglages.h"

namespace korvel {
namespace {

class VueReglagesTest : public test::Demarrage {
protected:
    void demarrer() {
        Demarrage::demarrer();
        fenetre().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre()));
    }
    FenetrePrincipale& fenetre() { return k->fenetre(); }
    VueReglages& vue() { return fenetre().vue_reglages(); }
    const Config& cfg() { return k->reglages().cfg(); }
    template <class T>
    T* element(const char* nom) {
        T* w = fenetre().findChild<T*>(nom);
        EXPECT_TRUE(w) << nom;
        return w;
    }
    bool visible(QWidget* w) { return w->isVisibleTo(&fenetre()); }
    void cliquer(QWidget* w, QPoint ou = {}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, ou.isNull() ? w->rect().center() : ou);
    }
    void touche(int cle) { QTest::keyClick(&fenetre(), static_cast<Qt::Key>(cle)); }
    int hauteur_voulue() {
        QLayout* l = fenetre().layout();
        return l->hasHeightForWidth() ? l->totalHeightForWidth(LARGEUR_FENETRE) : l->totalSizeHint().height();
    }
    std::vector<std::string> noms(const std::vector<QWidget*>& cartes) {
        std::vector<std::string> out;
        for (QWidget* c : cartes) out.push_back(c->objectName().toStdString());
        return out;
    }
};

TEST_F(VueReglagesTest, OpeningAndClosingKeepsTheHomeViewAsItWas) {
    demarrer();
    Intention& intention = fenetre().vue_accueil().intention();
    intention.intention_focus();
    intention.champ()->setText("Relire le rapport");
    fenetre().setFocus();
    k->moteur().toggle();
    temps.avancer(65);
    const int hauteur_accueil = fenetre().height();

    // The header link: the settings in place of the home view, the link now leads home.
    auto* lien = element<LienEntete>("reglages_btn");
    cliquer(lien);
    EXPECT_TRUE(fenetre().reglages_ouverts());
    EXPECT_FALSE(visible(&fenetre().vue_accueil()));
    EXPECT_EQ(lien->texte(), "Accueil");
    EXPECT_EQ(fenetre().height(), hauteur_voulue());
    EXPECT_TRUE(k->moteur().running()) << "the timer never stops for the settings";

    cliquer(lien);
    EXPECT_FALSE(fenetre().reglages_ouverts());
    EXPECT_EQ(lien->texte(), "Réglages");
    EXPECT_EQ(intention.intention_texte(), "Relire le rapport");
    EXPECT_EQ(fenetre().height(), hauteur_accueil);

    // The comma opens and closes; Escape closes, and does nothing when closed.
    touche(Qt::Key_Comma);
    EXPECT_TRUE(fenetre().reglages_ouverts());
    touche(Qt::Key_Comma);
    EXPECT_FALSE(fenetre().reglages_ouverts());
    touche(Qt::Key_Comma);
    touche(Qt::Key_Escape);
    EXPECT_FALSE(fenetre().reglages_ouverts());
    touche(Qt::Key_Escape);
    EXPECT_FALSE(fenetre().reglages_ouverts());
    EXPECT_TRUE(visible(&fenetre().vue_accueil()));
}

TEST_F(VueReglagesTest, EachSectionShowsItsOwnCardsOnly) {
    demarrer();
    const auto elements = fenetre().findChildren<QObject*>().size();
    fenetre().montrer_reglages();
    EXPECT_EQ(vue().groupe_actif(), "minuteur") << "the first section at start";
    const struct {
        const char* groupe;
        std::vector<std::string> cartes;
    } cas[] = {
        {"alertes", {"grp_session", "grp_ecran", "grp_discretion", "voix_card"}},
        {"apparence", {"overlay_card", "couleurs_card"}},
        {"minuteur", {"settings", "favoris_card", "bureau_card"}},
        {"suivi", {"carte_stats"}},
        // Without a maker's address the assistance card keeps its note and version.
        {"raccourcis", {"raccourcis_card", "aide_card"}},
    };
    for (const auto& c : cas) {
        // Through the tab bar, as the user does.
        vue().montrer_groupe(c.groupe);
        EXPECT_EQ(noms(vue().cartes(c.groupe)), c.cartes) << c.groupe;
        for (const auto& [autre, cle] : VueReglages::GROUPES()) {
            if (autre == c.groupe) continue;
            EXPECT_TRUE(vue().cartes(autre).empty()) << autre << " beside " << c.groupe;
        }
        EXPECT_EQ(fenetre().height(), hauteur_voulue()) << c.groupe;
    }
    auto* aide = fenetre().findChild<QWidget*>("aide_card");
    ASSERT_TRUE(aide);
    for (QWidget* w : aide->findChildren<QWidget*>()) EXPECT_FALSE(dynamic_cast<Pilule*>(w)) << "no address to offer";
    EXPECT_TRUE(aide->findChild<QLabel*>("aide_version"));
    EXPECT_EQ(aide->findChild<QLabel*>("aide_version")->text(), "Korvel 1.0");
    // The section shown is kept for the next opening.
    vue().montrer_groupe("alertes");
    fenetre().cacher_reglages();
    fenetre().montrer_reglages();
    EXPECT_EQ(vue().groupe_actif(), "alertes");
    EXPECT_EQ(vue().cartes("alertes").size(), 4u);
    EXPECT_EQ(fenetre().findChildren<QObject*>().size(), elements) << "shown and hidden, never built";
}

// Going from one section to another never moves the window's bottom edge:
// on a roomy screen the view is as tall as its tallest section, whose cards
// all show; on a short one the window keeps to the work area and only a
// section taller than that scrolls. Texts changed while their section was
// out of sight count too: after a language change the English sections are
// measured in English, and so is the voices' help, which takes a line more
// once the voices are found, after start-up.
TEST_F(VueReglagesTest, EverySectionKeepsOneWindowHeight) {
    demarrer();
    for (const int disponible : {2000, 540}) {
        SCOPED_TRACE(disponible);
        fenetre().set_hauteur_disponible(disponible);
        temps.avancer(0.05);
        const int accueil = fenetre().height();
        fenetre().montrer_reglages();
        for (const char* langue : {"fr", "en"}) {
            SCOPED_TRACE(langue);
            vue().montrer_groupe("pauses");
            k->langue().changer_langue(langue);
            temps.avancer(0.05);
            vue().voix().montrer_voix("Amélie", std::string(langue) + ": " + t("cliquer_nom_voix_suivante_n", {{"n", 3}}) +
                                                    " " + t("cliquer_nom_voix_suivante_n", {{"n", 3}}));
            temps.avancer(0.05);
            const int hauteur = fenetre().height();
            EXPECT_LE(hauteur, disponible);
            int la_plus_haute = 0;
            for (const auto& [groupe, cle] : VueReglages::GROUPES()) {
                vue().montrer_groupe(groupe);
                temps.avancer(0.05);
                EXPECT_EQ(fenetre().height(), hauteur) << groupe;
                EXPECT_EQ(fenetre().width(), LARGEUR_FENETRE);
                // Nothing cut off: the view scrolls exactly when its section is taller than its room.
                const QWidget* derniere = vue().cartes(groupe).back();
                const int bas = derniere->mapTo(&vue(), QPoint(0, derniere->height())).y();
                la_plus_haute = std::max(la_plus_haute, bas);
                EXPECT_EQ(fenetre().defile(), bas > fenetre().defilement()->viewport()->height()) << groupe;
            }
            // As tall as the tallest section where the screen leaves room, and no taller.
            if (disponible == 2000) {
                EXPECT_EQ(vue().height(), la_plus_haute);
            }
            if (disponible == 540) {
                EXPECT_EQ(hauteur, disponible);
            }
        }
        fenetre().cacher_reglages();
        temps.avancer(0.05);
        EXPECT_EQ(fenetre().height(), accueil) << "the home view keeps its own height";
    }
}

// The cards of every section open on a title in one face, at one distance
// from the card's edge.
TEST_F(VueReglagesTest, EveryCardTitleIsSetAlike) {
    demarrer();
    fenetre().montrer_reglages();
    std::set<std::pair<int, bool>> faces;
    std::set<int> retraits;
    std::vector<std::string> titres;
    for (const auto& [groupe, cle] : VueReglages::GROUPES()) {
        vue().montrer_groupe(groupe);
        QApplication::processEvents();
        for (QWidget* carte : vue().cartes(groupe))
            for (QLabel* l : carte->findChildren<QLabel*>()) {
                const QString nom = l->objectName();
                if (!nom.endsWith("_titre") || nom == "semaine_titre") continue;
                titres.push_back(nom.toStdString());
                faces.insert({l->font().pointSize(), l->font().bold()});
                retraits.insert(l->mapTo(carte, QPoint(0, 0)).x());
            }
    }
    EXPECT_GE(titres.size(), 9u);
    EXPECT_EQ(faces.size(), 1u) << ::testing::PrintToString(titres);
    EXPECT_EQ(retraits.size(), 1u) << ::testing::PrintToString(titres);
}

TEST_F(VueReglagesTest, OptionRowsStoreAtOnceAndSetOffTheirEffects) {
    demarrer();
    fenetre().montrer_reglages();
    vue().montrer_groupe("alertes");
    auto* voix = element<Switch>("switch_voice");
    ASSERT_TRUE(voix->etat());
    // A press on the row's text, away from the switch, flips it.
    QWidget* ligne = voix->parentWidget();
    cliquer(ligne, QPoint(10, ligne->height() / 2));
    EXPECT_FALSE(voix->etat());
    EXPECT_FALSE(cfg().booleen(cles::voice));
    temps.avancer(Reglages::DELAI_ECRITURE_MS / 1000.0);
    EXPECT_FALSE(load_config(home.chemin()).booleen(cles::voice)) << "written once the burst is over";

    // Keeping awake only while the timer runs, and let go of at once.
    services->eveils.clear();
    auto* eveil = element<Switch>("switch_awake");
    cliquer(eveil);
    cliquer(eveil);
    EXPECT_TRUE(cfg().booleen(cles::awake));
    EXPECT_EQ(services->eveils, (std::vector<bool>{false, false})) << "stopped: the computer may sleep";
    k->moteur().toggle();
    EXPECT_EQ(services->eveils.back(), true);
    cliquer(eveil);
    EXPECT_EQ(services->eveils.back(), false);

    // Turning the glow off puts out the one on screen.
    k->glow().ecrans = [] { return std::vector<ScreenGlow::Ecran>{{{0, 0, 1280, 800}}}; };
    k->glow().start("#ff7d63");
    ASSERT_FALSE(k->glow().bandes().empty());
    cliquer(element<Switch>("switch_glow"));
    EXPECT_FALSE(cfg().booleen(cles::glow));
    EXPECT_TRUE(k->glow().bandes().empty());

    // A flip by key moves the switch on screen too.
    vue().options().toggle_option(cles::strict);
    EXPECT_EQ(element<Switch>("switch_strict")->etat(), cfg().booleen(cles::strict));
}

TEST_F(VueReglagesTest, BothOfficeSwitchesFollowTheSetting) {
    demarrer();
    auto* rang = element<Switch>("bureau_switch");
    auto* carte = element<Switch>("bureau_card_switch");
    BureauUi& bureau = fenetre().vue_accueil().bureau();
    ASSERT_FALSE(rang->etat());

    cliquer(rang);
    EXPECT_TRUE(cfg().booleen(cles::bureau));
    EXPECT_TRUE(carte->etat());
    EXPECT_TRUE(element<QWidget>("bureau_ligne")->isVisibleTo(&vue())) << "the hours come with the mode";

    fenetre().montrer_reglages();
    cliquer(carte);
    EXPECT_FALSE(cfg().booleen(cles::bureau));
    EXPECT_FALSE(rang->etat());

    bureau.on_switch_bureau(true);
    fenetre().cacher_reglages();
    cliquer(element<Pilule>("bureau_bandeau_lien"));
    EXPECT_FALSE(cfg().booleen(cles::bureau));
    EXPECT_FALSE(rang->etat());
    EXPECT_FALSE(carte->etat());
}

TEST_F(VueReglagesTest, PhaseColoursAndTheirEditor) {
    const struct {
        bool sombre;
        bool entree_gardee;
    } cas[] = {{false, false}, {true, true}};
    for (const auto& c : cas) {
        home.ecrire(".korvel.json", c.sombre ? R"({"dark": true})" : "{}");
        demarrer();
        fenetre().montrer_reglages();
        vue().montrer_groupe("apparence");
        CarteCouleurs& couleurs = vue().couleurs();
        auto* modifier = element<Pilule>("modifier_dej");
        auto* editeur = element<QWidget>("nuancier_zone");
        const int ferme = fenetre().height();

        cliquer(modifier);
        EXPECT_EQ(couleurs.nuancier_phase(), "dej");
        EXPECT_TRUE(visible(editeur));
        temps.avancer(0);
        EXPECT_GT(fenetre().height(), ferme);
        EXPECT_EQ(fenetre().height(), hauteur_voulue());

        // The light theme's own purple is no choice of the user's there.
        couleurs.choisir_couleur_phase("#8a3af0");
        temps.avancer(Reglages::DELAI_ECRITURE_MS / 1000.0);
        const Json::Object lu = load_config(home.chemin()).objet(cles::couleurs_phases);
        const bool gardee = std::any_of(lu.begin(), lu.end(), [](const Json::Member& m) { return m.first == "dej"; });
        EXPECT_EQ(gardee, c.entree_gardee) << c.sombre;
        EXPECT_EQ(couleur_phase(c.sombre ? "dark" : "light", "dej", &cfg()), "#8a3af0");

        // Back to the theme's own colour, in both themes, and the file forgets the choice.
        couleurs.choisir_couleur_phase("#e0457b");
        cliquer(element<Pilule>("couleur_origine"));
        temps.avancer(Reglages::DELAI_ECRITURE_MS / 1000.0);
        EXPECT_EQ(couleur_phase("dark", "dej", &cfg()), PHASE_COLORS().at("dej"));
        EXPECT_EQ(couleur_phase("light", "dej", &cfg()), PHASE_COLORS_LIGHT().at("dej"));
        EXPECT_TRUE(load_config(home.chemin()).objet(cles::couleurs_phases).empty());

        cliquer(modifier);
        EXPECT_FALSE(couleurs.nuancier_phase());
        EXPECT_FALSE(visible(editeur));
        temps.avancer(0);
        EXPECT_EQ(fenetre().height(), ferme);
        k.reset();
    }
}

// Every text the window shows: labels, pills, links, badges, tabs, fields,
// rails, the chart's days, the line under the clock and the names of the
// controls, each with the name of the element that shows it.
std::vector<std::pair<std::string, std::string>> textes_montres(QWidget& fenetre) {
    // Rows of pills rebuilt by their refreshers: the old ones go at the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::pair<std::string, std::string>> out;
    auto ajouter = [&out](QObject* o, const std::string& texte) {
        if (!texte.empty()) out.emplace_back(o->objectName().toStdString(), texte);
    };
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) ajouter(w, l->text().toStdString());
        if (auto* p = dynamic_cast<Pilule*>(w)) ajouter(w, p->texte());
        if (auto* l = dynamic_cast<LienTexte*>(w)) ajouter(w, l->texte());
        if (auto* l = dynamic_cast<LienEntete*>(w)) ajouter(w, l->texte());
        if (auto* b = dynamic_cast<Badge*>(w)) ajouter(w, b->mot());
        if (auto* o = dynamic_cast<OngletsReglages*>(w))
            for (const auto& [cle, libelle] : o->sections()) ajouter(w, libelle);
        if (auto* l = qobject_cast<QLineEdit*>(w)) ajouter(w, l->text().toStdString());
        if (auto* r = dynamic_cast<RailRapide*>(w)) ajouter(w, r->valeur());
        if (auto* c = dynamic_cast<Cadran*>(w)) ajouter(w, c->cycle());
        if (auto* g = dynamic_cast<GraphiqueSemaine*>(w))
            for (const JourTravail& j : g->jours()) ajouter(w, j.libelle);
        ajouter(w, w->accessibleName().toStdString());
    }
    return out;
}

// The words of a text, in lower case; placeholders left out.
std::set<QString> mots(const std::string& texte) {
    std::set<QString> out;
    QString mot;
    bool dans_champ = false;
    for (const QChar c : QString::fromStdString(texte) + ' ') {
        if (c == '{') dans_champ = true;
        if (!dans_champ && c.isLetter()) {
            mot += c.toLower();
            continue;
        }
        if (c == '}') dans_champ = false;
        if (mot.size() > 1) out.insert(mot);
        mot.clear();
    }
    return out;
}

// Words only the French side of the table uses.
std::set<QString> vocabulaire_francais() {
    std::set<QString> anglais, francais;
    for (const auto& [cle, texte] : STRINGS().at("en")) anglais.merge(mots(texte));
    for (const auto& [cle, texte] : STRINGS().at("fr"))
        for (const QString& m : mots(texte))
            if (!anglais.count(m)) francais.insert(m);
    return francais;
}

// Parts of the desktop that only macOS has.
constexpr const char* PARTIES_MACOS[] = {"Dock", "barre des menus", "menu bar", "Menu bar"};

TEST_F(VueReglagesTest, ALanguageChangeRewritesEveryText) {
    // The office day shows its line under the clock; an empty journal, the statistics' own sentence.
    home.ecrire(".korvel.json", R"({"bureau": true})");
    demarrer();
    fenetre().montrer_reglages();
    vue().montrer_groupe("alertes");
    const auto en_francais = textes_montres(fenetre());
    // On Linux the texts name the tray and the task bar, never the Dock or the menu bar.
    const auto sans_macos = [](const std::vector<std::pair<std::string, std::string>>& textes) {
        for (const auto& [nom, texte] : textes)
            for (const char* mot : PARTIES_MACOS) EXPECT_EQ(texte.find(mot), std::string::npos) << nom << ": " << texte;
    };
    sans_macos(en_francais);

    // The language in force: nothing happens.
    const int ajustements = fenetre().ajustements();
    k->langue().changer_langue("fr");
    EXPECT_EQ(fenetre().ajustements(), ajustements);

    k->langue().changer_langue("en");
    EXPECT_EQ(cfg().texte(cles::langue), "en");
    EXPECT_TRUE(fenetre().reglages_ouverts());
    EXPECT_EQ(vue().groupe_actif(), "alertes");
    EXPECT_EQ(fenetre().height(), hauteur_voulue());
    // No text is left in French: no French text of the table, no word only
    // French uses, no accented letter but in the name of the French language.
    std::set<std::string> francais_seul;
    for (const auto& [cle, fr] : STRINGS().at("fr"))
        if (STRINGS().at("en").at(cle) != fr) francais_seul.insert(fr);
    const std::set<QString> vocabulaire = vocabulaire_francais();
    const auto en_anglais = textes_montres(fenetre());
    for (const auto& [nom, texte] : en_anglais) {
        EXPECT_FALSE(francais_seul.count(texte)) << nom << ": " << texte;
        for (const QString& m : mots(texte))
            EXPECT_FALSE(vocabulaire.count(m)) << nom << ": " << texte << " (" << m.toStdString() << ")";
        if (texte.find(t("langue_francais")) == std::string::npos) {
            for (const QChar c : QString::fromStdString(texte))
                EXPECT_FALSE(c.decompositionTag() == QChar::Canonical) << nom << ": " << texte;
        }
    }
    sans_macos(en_anglais);
    EXPECT_EQ(element<Switch>("switch_voice")->accessibleName().toStdString(), "Voice announcements");

    // And back: every element reads as it did.
    k->langue().changer_langue("fr");
    auto avant = en_francais;
    auto apres = textes_montres(fenetre());
    // Rows rebuilt by their refreshers come last among the children: the order may change.
    std::sort(avant.begin(), avant.end());
    std::sort(apres.begin(), apres.end());
    std::vector<std::pair<std::string, std::string>> perdus, nouveaux;
    std::set_difference(avant.begin(), avant.end(), apres.begin(), apres.end(), std::back_inserter(perdus));
    std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(), std::back_inserter(nouveaux));
    for (const auto& [nom, texte] : perdus) ADD_FAILURE() << "no longer shown: " << nom << ": " << texte;
    for (const auto& [nom, texte] : nouveaux) ADD_FAILURE() << "not shown before: " << nom << ": " << texte;
}

// Sizes from a file edited by hand show within the slider's range, as the
// floating timer itself takes them.
TEST_F(VueReglagesTest, SliderValuesFromTheFileStayWithinTheirRange) {
    const struct {
        const char* reglages;
        const char* taille;
        const char* opacite;
    } cas[] = {
        {R"({"overlay_taille": 9223372036854775807, "overlay_alpha": 4294967295})", "400\u00a0%", "100\u00a0%"},
        {R"({"overlay_taille": -9223372036854775808, "overlay_alpha": -1})", "50\u00a0%", "5\u00a0%"},
        {R"({"overlay_taille": 130, "overlay_alpha": 55})", "130\u00a0%", "55\u00a0%"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reglages);
        k.reset();
        home.ecrire(".korvel.json", c.reglages);
        demarrer();
        EXPECT_EQ(element<QLabel>("overlay_taille_valeur")->text().toStdString(), c.taille);
        EXPECT_EQ(element<QLabel>("overlay_alpha_valeur")->text().toStdString(), c.opacite);
    }
}

TEST_F(VueReglagesTest, TheFloatingTimerCard) {
    demarrer();
    // Each typeface pill shows its own face, given when the card first shows.
    const QString famille_mono = famille_choisie(police_overlay("mono").familles, familles_installees());
    EXPECT_NE(element<Pilule>("police_mono")->police().family(), famille_mono);
    fenetre().montrer_reglages();
    vue().montrer_groupe("apparence");
    for (const StylePolice& s : POLICES_OVERLAY)
        EXPECT_EQ(element<Pilule>(("police_" + std::string(s.cle)).c_str())->police().family(),
                  famille_choisie(s.familles, familles_installees()))
            << s.cle;
    ASSERT_TRUE(k->barre().garde_en_vue()) << "the floating timer is on by default";

    // Theme: the pill names the other one.
    auto* theme = element<Pilule>("theme_btn");
    EXPECT_EQ(theme->texte(), "Mode sombre");
    cliquer(theme);
    EXPECT_TRUE(cfg().booleen(cles::dark));
    EXPECT_EQ(theme->texte(), "Mode clair");

    // Size: a press on the slider's right end stores the largest size and shows it.
    auto* taille = element<Curseur>("overlay_taille");
    cliquer(taille, QPoint(taille->width() - 1, taille->height() / 2));
    EXPECT_EQ(cfg().entier(cles::overlay_taille), 400);
    EXPECT_EQ(element<QLabel>("overlay_taille_valeur")->text().toStdString(), "400\u00a0%");

    // Shape: stored, and the chosen pill marked.
    cliquer(element<Pilule>("forme_anneau"));
    EXPECT_EQ(cfg().texte(cles::overlay_forme), "anneau");
    EXPECT_EQ(element<Pilule>("forme_anneau")->ton(), "accent");
    EXPECT_EQ(element<Pilule>("forme_chiffres")->ton(), "neutre");
    // Typeface and colour, marked the same way; a change made elsewhere moves the marks too.
    cliquer(element<Pilule>("police_mono"));
    EXPECT_EQ(element<Pilule>("police_mono")->ton(), "accent");
    EXPECT_EQ(element<Pilule>("police_rounded")->ton(), "discret");
    auto* suivre_phase = element<Pilule>("overlay_suivre_phase");
    EXPECT_EQ(suivre_phase->ton(), "accent");
    k->reglages().changer(cles::overlay_couleur, "#e0347a");
    EXPECT_EQ(element<Nuancier>("overlay_nuancier")->choix(), "#e0347a");
    EXPECT_EQ(suivre_phase->ton(), "neutre");
    k->reglages().changer(cles::overlay_forme, "chiffres");
    EXPECT_EQ(element<Pilule>("forme_chiffres")->ton(), "accent");
    cliquer(suivre_phase);
    EXPECT_EQ(cfg().texte(cles::overlay_couleur), "phase");
    EXPECT_EQ(element<Nuancier>("overlay_nuancier")->choix(), std::nullopt);

    // The F key flips the option, and its switch in the alerts section moves along.
    auto* sw = element<Switch>("switch_overlay");
    QTest::keyClick(&fenetre(), Qt::Key_F);
    EXPECT_FALSE(k->barre().garde_en_vue());
    EXPECT_FALSE(sw->etat());
    cliquer(sw);
    EXPECT_TRUE(k->barre().garde_en_vue());

    // Language: the pill of the language in force is marked; the other switches.
    auto* fr = element<Pilule>("langue_fr");
    auto* en = element<Pilule>("langue_en");
    EXPECT_EQ(fr->ton(), "accent");
    cliquer(en);
    EXPECT_EQ(get_langue(), "en");
    EXPECT_EQ(en->ton(), "accent");
    EXPECT_EQ(fr->ton(), "neutre");
    EXPECT_EQ(theme->texte(), "Light mode");
    EXPECT_EQ(vue().groupe_actif(), "apparence");
}

// The pixels of a picture in one exact colour.
int pixels_de(const QImage& image, const std::string& couleur) {
    const QRgb cible = QColor(QString::fromStdString(couleur)).rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) | 0xff000000) == cible;
    return n;
}

TEST_F(VueReglagesTest, ADarkThemeLeavesNoLightSurfaceBehind) {
    home.ecrire(".korvel.json", R"({"bureau": true, "accueil_vu": false})");
    demarrer();
    k->moteur().toggle();
    temps.avancer(30);
    const std::string accent = fenetre().habillage().accent;
    QTest::keyClick(&fenetre(), Qt::Key_D);
    EXPECT_EQ(fenetre().habillage().accent, couleur_phase("dark", "work", &cfg())) << "the work phase's own colour";
    EXPECT_NE(fenetre().habillage().accent, accent);
    const Palette& clair = palette_du_theme("light");
    // A surface left light shows as thousands of its pixels; edges blending into it, a few.
    const auto verifier = [&](const std::string& vue) {
        const QImage image = fenetre().grab().toImage();
        for (const std::string* couleur : {&clair.bg, &clair.elevated, &clair.track})
            EXPECT_LT(pixels_de(image, *couleur), 20) << vue << " " << *couleur;
    };
    verifier("home");
    fenetre().montrer_reglages();
    for (const auto& [groupe, cle] : VueReglages::GROUPES()) {
        vue().montrer_groupe(groupe);
        verifier(groupe);
    }
    vue().couleurs().ouvrir_nuancier("work");
    vue().montrer_groupe("apparence");
    verifier("colour editor");
}

}  // namespace
}  // namespace korvel

// The settings' cards that lead out of the program, in a build that gives
// the maker's site and the support address (the default build gives
// neither, and these cards are then left out).
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "breaks/catalogue.h"
#include "core/moteur.h"
#include "i18n/strings.h"
#include "storage/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/faux_ecouteurs.h"
#include "support/faux_temps.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/pilule.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/vue_reglages.h"

namespace korvel {
namespace {

// Builds the settings, the engine and the main window by hand, without the application object, so
// that a site and a support address can be passed in the settings' context. The fixture opens the
// settings page, and the test checks which cards two sections hold, then clicks each link. The
// address is read from the signal that the settings view emits.
constexpr const char* SITE = "https://korvel.example.org/pauses";
constexpr const char* COURRIEL = "aide@korvel.example.org";

class CartesLiensTest : public ::testing::Test {
protected:
    // The order of these members matters: the engine is built on the settings and the clock, and
    // the window on both. Destruction runs backwards, so the window goes first and the home folder
    // last.
    test::DossierTemporaire home;
    test::FauxTemps temps;
    test::FauxEcouteurs hote;
    Contenus contenus = load_contenus();
    std::unique_ptr<Reglages> reglages;
    std::unique_ptr<Moteur> moteur;
    std::unique_ptr<FenetrePrincipale> fenetre;

    void SetUp() override {
        // Set before the window is built, because the test finds a link by its French text.
        set_langue("fr");
        reglages = std::make_unique<Reglages>(home.chemin(), temps);
        moteur = std::make_unique<Moteur>(reglages->cfg(), temps, temps, hote.tous());
        fenetre = std::make_unique<FenetrePrincipale>(
            *reglages, *moteur, temps,
            ContexteReglages{.programmes = &contenus.programmes,
                             .maintenant = [this] { return temps.maintenant(); },
                             .site = SITE,
                             .courriel = COURRIEL});
        fenetre->show();
        // The window is really shown and the settings opened, since the test asks for isVisible()
        // and sends mouse clicks.
        fenetre->montrer_reglages();
    }

    VueReglages& vue() { return fenetre->vue_reglages(); }
    static std::vector<std::string> noms(const std::vector<QWidget*>& cartes) {
        std::vector<std::string> out;
        for (const QWidget* c : cartes) out.push_back(c->objectName().toStdString());
        return out;
    }
    template <class W>
    W* par_texte(const QWidget* dans, const std::string& texte) {
        // The first widget whose text matches exactly is returned, or null if there is none; the
        // caller checks for that.
        for (W* w : dans->findChildren<W*>())
            if (w->texte() == texte) return w;
        return nullptr;
    }
    static void presser(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
};

TEST_F(CartesLiensTest, EveryLinkOpensItsAddress) {
    vue().montrer_groupe("pauses");
    EXPECT_EQ(noms(vue().cartes("pauses")), (std::vector<std::string>{"collection_card", "programme_card"}));
    vue().montrer_groupe("raccourcis");
    EXPECT_EQ(noms(vue().cartes("raccourcis")), (std::vector<std::string>{"raccourcis_card", "aide_card"}));

    QSignalSpy liens(&vue(), &VueReglages::lien_demande);
    // The text shown and the address sent differ: the site's pill drops the scheme, and the mail
    // pill shows the bare address while the signal adds "mailto:".
    const struct {
        const char* section;
        QWidget* controle;
        std::string adresse;
    } cas[] = {
        {"pauses", vue().findChild<LienTexte*>("collection_lien"), SITE},
        {"pauses", par_texte<LienTexte>(vue().findChild<QWidget*>("programme_card"), "Voir le site"), SITE},
        {"raccourcis", par_texte<Pilule>(vue().findChild<QWidget*>("aide_card"), COURRIEL),
         std::string("mailto:") + COURRIEL},
        {"raccourcis", par_texte<Pilule>(vue().findChild<QWidget*>("aide_card"), "korvel.example.org/pauses"), SITE},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.adresse);
        ASSERT_NE(c.controle, nullptr);
        // The controls were looked up beforehand and belong to two sections, so the right one is
        // brought up before its control is clicked.
        vue().montrer_groupe(c.section);
        ASSERT_TRUE(c.controle->isVisible());
        // Emptied each round, so that a size of 1 means this click sent exactly one request.
        liens.clear();
        presser(c.controle);
        ASSERT_EQ(liens.size(), 1);
        // First signal, first argument. It is taken out as std::string, the type compared with,
        // not as a QString.
        EXPECT_EQ(liens.front().front().value<std::string>(), c.adresse);
    }
}

}  // namespace
}  // namespace korvel

#include "app/etat_publie.h"

#include <gtest/gtest.h>

#include "core/moteur.h"
#include "i18n/strings.h"
#include "support/dossier_temporaire.h"
#include "support/faux_ecouteurs.h"
#include "support/faux_temps.h"

namespace korvel {
namespace {

using test::DossierTemporaire;
using test::FauxEcouteurs;
using test::FauxTemps;

class EtatPublieTest : public ::testing::Test {
protected:
    EtatPublieTest() : moteur(cfg, temps, temps, hote.tous()) {
        set_langue("fr");
        moteur.reset();
    }
    ~EtatPublieTest() override { set_langue("fr"); }

    // The state as the program publishes it, read back by another process
    // `plus_tard` seconds later.
    EtatPublie relu(double plus_tard = 0) {
        const auto e = lire_etat(texte_etat(etat_moteur(moteur, temps.instant(), 42, "fr")));
        EXPECT_TRUE(e.has_value());
        temps.avancer(plus_tard);
        return e.value_or(EtatPublie{});
    }

    Config cfg;
    FauxTemps temps;
    FauxEcouteurs hote;
    Moteur moteur;
};

TEST_F(EtatPublieTest, StatusLineAtEachStateInBothLanguages) {
    // What a reader prints from the file, in French and English, and the
    // state it gives a status bar.
    auto lignes = [&](const EtatPublie& e) {
        const Instant maintenant = temps.instant();
        set_langue("fr");
        std::string fr = ligne_statut(e, maintenant);
        set_langue("en");
        const std::string json = json_statut(e, maintenant);
        const auto alt = json.find("\"alt\": \"");
        return fr + " | " + ligne_statut(e, maintenant) + " | " +
               json.substr(alt + 8, json.find('"', alt + 8) - alt - 8);
    };
    EXPECT_EQ(lignes(relu()), "Travail 25:00 | Focus 25:00 | stopped") << "at rest";
    moteur.toggle();
    EXPECT_EQ(lignes(relu()), "Travail 25:00 | Focus 25:00 | running") << "just started";
    // Read 10.4 s after it was written: the reader counts down by itself.
    EXPECT_EQ(lignes(relu(10.4)), "Travail 24:50 | Focus 24:50 | running");
    moteur.toggle();
    EXPECT_EQ(lignes(relu(60)), "Travail 24:50 (en pause) | Focus 24:50 (paused) | paused");
    moteur.skip();
    EXPECT_EQ(lignes(relu()), "Pause 05:00 | Break 05:00 | stopped") << "the break, at rest";
    cfg.set(cles::cycles, 1);
    moteur.reset();
    moteur.toggle();
    temps.avancer(1500.5);
    EXPECT_EQ(lignes(relu()), "Terminé | Done | finished");
}

TEST_F(EtatPublieTest, JsonHoldsTheTimerFieldsAndTheEndOnTheWallClock) {
    moteur.toggle();
    const double fin = temps.maintenant() + 1500;
    temps.avancer(100.2);
    set_langue("en");
    EXPECT_EQ(json_statut(relu(), temps.instant()),
              "{\"text\": \"Focus 23:20\", \"tooltip\": \"Korvel · Focus 23:20 · Session 1 / 4\", "
              "\"class\": \"work\", \"alt\": \"running\", \"percentage\": 7, \"phase\": \"work\", "
              "\"label\": \"Focus\", \"running\": true, \"paused\": false, \"finished\": false, "
              "\"remaining\": 1400, \"ends_at\": " +
                  std::to_string(static_cast<long long>(fin)) +
                  ", \"session\": 1, \"sessions_total\": 4, \"office_day\": null}\n");
}

TEST_F(EtatPublieTest, TheSameStateIsNotWrittenTwice) {
    DossierTemporaire dossier;
    PublicationEtat publication(dossier / "etat.json");
    auto etat = [&] { return etat_moteur(moteur, temps.instant(), 42, "fr"); };
    EXPECT_TRUE(publication.publier(etat()));
    ASSERT_TRUE(dossier.existe("etat.json"));
    moteur.toggle();
    EXPECT_TRUE(publication.publier(etat())) << "started";
    std::filesystem::remove(dossier / "etat.json");
    // Every second of a running phase: the end stays where it was.
    for (int i = 0; i < 5; ++i) {
        temps.avancer(1.0);
        EXPECT_FALSE(publication.publier(etat())) << i;
    }
    EXPECT_FALSE(dossier.existe("etat.json"));
    temps.changer_heure(-3600);
    EXPECT_TRUE(publication.publier(etat())) << "the system time was set back: the end on the wall clock moved";
    EXPECT_TRUE(publication.publier(etat_moteur(moteur, temps.instant(), 42, "en"))) << "language";
    moteur.skip();
    EXPECT_TRUE(publication.publier(etat())) << "skipped";
    EXPECT_EQ(dossier.fichiers(), std::vector<std::string>{"etat.json"}) << "no temporary file left";
    EXPECT_EQ(lire_etat(dossier.lire("etat.json"))->phase, "short");

    // Gone on the way out, unless another program has written there since.
    publication.retirer();
    EXPECT_FALSE(dossier.existe("etat.json"));
    PublicationEtat autre(dossier / "etat.json");
    autre.publier(etat_moteur(moteur, temps.instant(), 7, "fr"));
    publication.publier(etat_moteur(moteur, temps.instant(), 42, "en"));
    autre.publier(etat_moteur(moteur, temps.instant(), 7, "en"));
    publication.retirer();
    EXPECT_TRUE(dossier.existe("etat.json"));
}

TEST(EtatPublie, FileAndPlace) {
    EXPECT_EQ(lire_etat("not json"), std::nullopt);
    EXPECT_EQ(lire_etat("[1, 2]"), std::nullopt);
    EXPECT_EQ(lire_etat("{\"phase\": \"work\"}"), std::nullopt);
    // A hand-made file with wrong types reads as a stopped timer, never as garbage.
    const auto e = lire_etat("{\"pid\": 5, \"phase\": \"short\", \"running\": \"yes\", \"session\": -3, \"fin\": \"x\"}");
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->running);
    EXPECT_EQ(e->session, 1);
    EXPECT_EQ(e->fin, 0.0);

    // The runtime folder when it is an absolute path of this system, else the home.
    DossierTemporaire runtime;
    const std::filesystem::path home = "/home/a";
    EXPECT_EQ(chemin_etat(home, runtime.chemin().string()), runtime.chemin() / "korvel-etat.json");
    EXPECT_EQ(chemin_etat(home, ""), home / ".korvel.etat.json");
    EXPECT_EQ(chemin_etat(home, "relative"), home / ".korvel.etat.json");
}

}  // namespace
}  // namespace korvel

#pragma once

#include <QTest>

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/korvel.h"
#include "i18n/strings.h"
#include "support/dossier_temporaire.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "ui/window/fenetre_principale.h"

namespace korvel::test {

// The application as the tests start it: a home folder of its own, the fake
// clock and scheduler, fake system services, in French. A test sets what it
// needs (the settings file, the services' answers, the clock) and then
// builds it with `demarrer`; the application goes before the clock and the
// folder it uses, at the end of the test.
class Demarrage : public ::testing::Test {
protected:
    Demarrage() { set_langue("fr"); }
    // The wall clock starting at `debut`.
    explicit Demarrage(double debut) : temps(debut) { set_langue("fr"); }
    ~Demarrage() override { set_langue("fr"); }

    // What the fixture's own members lend it (an idle-time source) goes
    // after it.
    void TearDown() override { k.reset(); }

    DossierTemporaire home;
    FauxTemps temps;

private:
    std::unique_ptr<FauxServices> services_a_donner_ = std::make_unique<FauxServices>();

protected:
    // The application's services, to answer and read: the application owns
    // them once built.
    FauxServices* services = services_a_donner_.get();
    std::unique_ptr<Korvel> k;

    // Writes `reglages` as the settings file when given, then builds the application.
    void demarrer(std::string_view reglages = {}, SourceInactivite* inactivite = nullptr) {
        if (!reglages.empty()) home.ecrire(".korvel.json", reglages);
        k = std::make_unique<Korvel>(home.chemin(), temps, temps, inactivite, std::move(services_a_donner_));
    }
    // Built, past the start-up's first paint (which shows the window again)
    // and with the window on screen, as the user has it.
    void demarrer_a_l_ecran(std::string_view reglages = {}) {
        demarrer(reglages);
        temps.avancer(0.3);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&k->fenetre()));
    }
};

}  // namespace korvel::test

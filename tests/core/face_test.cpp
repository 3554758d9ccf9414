#include "core/face.h"

#include <gtest/gtest.h>

#include "core/moteur.h"
#include "i18n/strings.h"
#include "support/faux_temps.h"

namespace korvel {
namespace {

// A host that does nothing: only the face's arithmetic is under test here.
class HoteMuet : public MoteurHote {
public:
    void note_phase(const std::string&) override {}
    void log_phase(bool, bool) override {}
    bool phase_ouverte() const override { return false; }
    void oublier_phase() override {}
    void update_display() override {}
    void vider_cache_affichage() override {}
    void set_bouton_principal(Glyphe, const std::string&) override {}
    void afficher_fin(const std::string&, const std::string&) override {}
    void set_titre(const std::string&) override {}
    void apply_theme() override {}
    void maj_panneau_pause() override {}
    void alert(const std::string&, bool) override {}
    void set_awake(bool) override {}
    void stop_glow() override {}
    void annoncer_bilan() override {}
    bool bureau_actif() const override { return false; }
    std::optional<int> bureau_sync(double) override { return std::nullopt; }
    void refresh_durees() override {}
    void activer_champs_bureau(bool) override {}
};

TEST(Face, ShownSecondsAndClock) {
    Config cfg;
    test::FauxTemps temps;
    HoteMuet hote;
    Moteur m(cfg, temps, temps, hote);
    const struct {
        double remaining;
        const char* clock;
    } cas[] = {{59.5, "01:00"}, {0.0005, "00:00"}, {3599, "59:59"}, {3599.2, "1:00:00"}, {4.2, "00:05"}, {4.0005, "00:04"}, {-2, "00:00"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.remaining);
        m.remaining = c.remaining;
        m.total = 4000;
        EXPECT_EQ(valeurs_face(m, cfg, false).clock, c.clock);
    }
}

TEST(Face, TitleLinesAndNote) {
    set_langue("fr");
    Config cfg;
    cfg.set("long_every", 0);
    test::FauxTemps temps;
    HoteMuet hote;
    Moteur m(cfg, temps, temps, hote);
    m.reset();
    auto f = valeurs_face(m, cfg, false);
    EXPECT_EQ(f.title, "25:00 Korvel - Travail") << "not started: no paused suffix";
    EXPECT_EQ(f.cycle, "Session 1 / 4");
    EXPECT_EQ(f.long_note, "Pause longue toutes les 1 sessions");
    m.remaining = 720;
    EXPECT_EQ(valeurs_face(m, cfg, false).title, "12:00 Korvel - Travail (en pause)");
    m.skip();
    EXPECT_EQ(valeurs_face(m, cfg, false).cycle, "Après la session 1");
    set_langue("en");
    m.remaining = 120;
    EXPECT_EQ(valeurs_face(m, cfg, false).title, "02:00 Korvel - Long break (paused)");
    m.bureau_info = "Bloc 2";
    EXPECT_EQ(valeurs_face(m, cfg, true).cycle, "Bloc 2");
    EXPECT_EQ(valeurs_face(m, cfg, true).long_note, "The plan follows real time, even after sleep");
    set_langue("fr");
}

TEST(Face, RingMovesInHalfDegrees) {
    EXPECT_EQ(etendue_arc(50, 100), -180.0);
    EXPECT_EQ(etendue_arc(0, 100), -360.0);
    EXPECT_EQ(etendue_arc(100, 100), 0.0);
    EXPECT_EQ(etendue_arc(0, 0), 0.0);
    EXPECT_EQ(etendue_arc(-5, 100), -360.0);
    EXPECT_EQ(etendue_arc(1499, 1500), -0.0);  // 0.24 degrees rounds to 0
    EXPECT_EQ(etendue_arc(1498, 1500), -0.5);
    for (double r = 0; r <= 1500; r += 7.3) {
        const double e = etendue_arc(r, 1500);
        EXPECT_EQ(e * 2, std::round(e * 2));
    }
}

}  // namespace
}  // namespace korvel

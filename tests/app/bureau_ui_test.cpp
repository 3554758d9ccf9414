// The office day in the main window: the row's switch and badge, the banner
// and its pills, the hour fields' handler, the stopped day on the clock, and
// the absence measured while a phase runs.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/korvel.h"
#include "core/absence.h"
#include "core/couleurs.h"
#include "core/moteur.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "storage/fichier_config.h"
#include "storage/journal.h"
#include "storage/reglages.h"
#include "support/demarrage.h"
#include "support/fausse_inactivite.h"
#include "support/faux_services.h"
#include "support/faux_temps.h"
#include "support/fuseau.h"
#include "support/instants.h"
#include "ui/kit/badge.h"
#include "ui/kit/card.h"
#include "ui/kit/fond_arrondi.h"
#include "ui/kit/pilule.h"
#include "ui/kit/switch.h"
#include "ui/window/bureau_ui.h"
#include "ui/window/face.h"
#include "ui/window/fenetre_principale.h"
#include "ui/window/outils.h"
#include "ui/window/vue_accueil.h"
#include "ui/window/vue_reglages.h"
#include "ui/window/zone_rythmes.h"

namespace korvel {
namespace {

// Drives the whole application on fake time, a fake idle source and a temporary home, then reads
// the results back from widgets, engine, settings and journal. A test writes its configuration
// file first, calls demarrer(), and acts through clicks, handlers or the engine. Time stands still
// until temps.avancer(), so a state read before that call shows what happened at once, and one
// read after it what needed a tick. Tests with several cases quit and rebuild the application each
// round, while the home, the clock and the idle source carry over.
class BureauUiTest : public test::Demarrage {
protected:
    // The base class is built before this class's members, so the start time can't lean on fuseau.
    // paris() is static and takes off the two summer hours itself: 10:30 becomes 08:30 UTC.
    BureauUiTest() : Demarrage(paris(10, 30)) {}

    // 2026-06-09 in Paris, summer time (UTC+2).
    static double paris(int h, int m, int s = 0) { return test::utc(2026, 6, 9, h - 2, m, s); }

    test::Fuseau fuseau{test::PARIS};
    test::FausseInactivite inactivite;

    void demarrer() { Demarrage::demarrer({}, &inactivite); }
    FenetrePrincipale& fenetre() { return k->fenetre(); }
    BureauUi& bureau() { return fenetre().vue_accueil().bureau(); }
    const Moteur& moteur() { return k->moteur(); }
    const Config& cfg() { return k->reglages().cfg(); }
    // Visibility relative to the window: it holds even if the window itself isn't on screen, as
    // long as no widget between the two is hidden.
    bool visible(QWidget* w) { return w->isVisibleTo(&fenetre()); }
    void cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    template <class T>
    T* element(const char* nom) {
        T* w = fenetre().findChild<T*>(nom);
        // EXPECT rather than ASSERT, which can't be used in a function that returns a value. A
        // missing widget is reported by name and comes back as null.
        EXPECT_TRUE(w) << nom;
        return w;
    }
    int hauteur_voulue() {
        QLayout* l = fenetre().layout();
        // When the layout's height depends on its width, the size hint alone won't do, so the
        // height is asked for at the window's width.
        return l->hasHeightForWidth() ? l->totalHeightForWidth(LARGEUR_FENETRE) : l->totalSizeHint().height();
    }
    // What the right column shows: the free timer's blocks or the banner.
    std::string colonne() {
        // Each visible part adds its word and a space, except the note, which comes last without
        // one. Comparisons are exact, so "rang bandeau " with its final space also says that the
        // note is hidden.
        ZoneRythmes& r = fenetre().vue_accueil().rythmes();
        std::string s;
        if (visible(r.rythmes_zone())) s += "rythmes ";
        if (visible(r.rapide_zone())) s += "rapide ";
        if (visible(bureau().bureau_row())) s += "rang ";
        if (visible(bureau().bureau_bandeau())) s += "bandeau ";
        if (visible(fenetre().vue_accueil().face().long_note())) s += "note";
        return s;
    }
    std::string couleur_dej() { return couleur_phase(cfg().booleen(cles::dark) ? "dark" : "light", "dej", &cfg()); }
};

TEST_F(BureauUiTest, EverySwitchOfTheModeStaysInStep) {
    demarrer();
    BureauUi& b = bureau();
    // The settings card's switch, once it exists, registers the same way.
    auto* carte = new Switch(
        &fenetre(), true, [&b](bool etat) { b.on_switch_bureau(etat); }, THEMES().at("light"));
    // The switch was built with true while the mode is off, so finding it off afterwards shows
    // that registering it set its state.
    b.ajouter_switch(carte);
    EXPECT_FALSE(carte->etat()) << "set from the settings at once";
    auto* rang = element<Switch>("bureau_switch");
    Badge* badge = b.bureau_badge();
    EXPECT_EQ(badge->mot(), "Inactif");
    EXPECT_EQ(badge->teinte(), palette_du_theme("light").muted) << "the light theme by default";
    EXPECT_EQ(colonne(), "rythmes rapide rang note");
    EXPECT_EQ(b.bureau_nom()->x(), badge->width() + 18);

    cliquer(rang);
    EXPECT_TRUE(cfg().booleen(cles::bureau));
    EXPECT_TRUE(rang->etat());
    EXPECT_TRUE(carte->etat());
    EXPECT_EQ(badge->mot(), "Actif");
    EXPECT_EQ(badge->teinte(), couleur_dej());
    // "Actif" and "Inactif" differ in width, so this fails if the label keeps the position
    // computed for the earlier word.
    EXPECT_EQ(b.bureau_nom()->x(), badge->width() + 18) << "the label moves with the badge";
    EXPECT_EQ(colonne(), "rang bandeau ");
    EXPECT_EQ(moteur().phase(), "work");
    // At 10:30 the second block has 65 minutes left, up to 11:35.
    EXPECT_EQ(texte_ligne_bureau(moteur().bureau_info()), "Bloc 2 / 6 – fin à 11:35");
    EXPECT_FALSE(moteur().running());
    EXPECT_TRUE(moteur().durees_verrouillees());
    // The height and the saved file are checked after a second of fake time, unlike the states
    // above, which must be right as soon as the click returns.
    temps.avancer(1);
    EXPECT_EQ(fenetre().height(), hauteur_voulue());
    EXPECT_TRUE(load_config(home.chemin()).booleen(cles::bureau));

    // The way back goes through the other switch, so each of the two has to move its partner once.
    cliquer(carte);
    EXPECT_FALSE(cfg().booleen(cles::bureau));
    EXPECT_FALSE(rang->etat());
    EXPECT_EQ(badge->mot(), "Inactif");
    EXPECT_EQ(colonne(), "rythmes rapide rang note");
    EXPECT_EQ(moteur().phase(), "work");
    // 1500 s are the free timer's full 25 minutes: nothing of the office block's remaining time is
    // kept.
    EXPECT_EQ(moteur().remaining(), 1500);
    EXPECT_FALSE(moteur().durees_verrouillees());
    temps.avancer(1);
    EXPECT_EQ(fenetre().height(), hauteur_voulue());
}

TEST_F(BureauUiTest, TheBannerPills) {
    home.ecrire(".korvel.json", R"({"bureau": true, "langue": "en"})");
    set_langue("en");
    demarrer();
    auto* horaires = element<Pilule>("bureau_bandeau_horaires");
    auto* lien = element<Pilule>("bureau_bandeau_lien");
    EXPECT_EQ(horaires->texte(), "Edit my hours");
    EXPECT_EQ(horaires->ton(), "accent");
    EXPECT_EQ(lien->texte(), "Back to the free timer");
    EXPECT_EQ(bureau().bureau_badge()->mot(), "Active");
    EXPECT_EQ(colonne(), "rang bandeau ");

    QSignalSpy horaires_demandes(&bureau(), &BureauUi::horaires_demandes);
    cliquer(horaires);
    EXPECT_EQ(horaires_demandes.count(), 1);
    EXPECT_TRUE(cfg().booleen(cles::bureau)) << "asking for the hours changes nothing else";
    // The hours are in the settings' timer section, the arrival field ready to type in.
    ASSERT_TRUE(fenetre().reglages_ouverts());
    EXPECT_EQ(fenetre().vue_reglages().groupe_actif(), "minuteur");
    // focusWidget() on the window gives the child that holds or would get the focus, so the check
    // doesn't depend on the window being active.
    EXPECT_EQ(fenetre().focusWidget(), element<QWidget>("bureau_debut"));
    fenetre().cacher_reglages();
    EXPECT_EQ(colonne(), "rang bandeau ");

    cliquer(lien);
    EXPECT_FALSE(cfg().booleen(cles::bureau));
    EXPECT_FALSE(element<Switch>("bureau_switch")->etat());
    EXPECT_EQ(bureau().bureau_badge()->mot(), "Inactive");
    EXPECT_EQ(colonne(), "rythmes rapide rang note");
    EXPECT_EQ(moteur().phase(), "work");
    EXPECT_EQ(moteur().session(), 1);
    EXPECT_FALSE(moteur().running());
}

// The phase starts in one mode and is cut by the change to the other. Its single entry must carry
// the mode being entered, and be marked as unfinished.
TEST_F(BureauUiTest, APhaseCutByTheSwitchIsWrittenInTheNewMode) {
    const struct {
        bool vers_bureau;
        const char* mode;
    } cas[] = {{true, "bureau"}, {false, "classique"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mode);
        // Each round starts in the mode opposite to its target, since an empty configuration
        // leaves the office day off.
        home.ecrire(".korvel.json", c.vers_bureau ? "{}" : R"({"bureau": true})");
        // The home outlives the round, so the previous journal is removed for the count of one
        // entry to hold.
        std::filesystem::remove(home / ".korvel_historique.json");
        demarrer();
        k->moteur().toggle();
        ASSERT_TRUE(moteur().running());
        temps.avancer(60);
        bureau().on_switch_bureau(c.vers_bureau);
        EXPECT_FALSE(moteur().running());
        ASSERT_EQ(k->journal().historique().size(), 1u);
        EXPECT_EQ(k->journal().historique()[0].mode, c.mode);
        EXPECT_FALSE(k->journal().historique()[0].terminee);
        k->quit_app();
        k.reset();
    }
}

TEST_F(BureauUiTest, TheHourFields) {
    home.ecrire(".korvel.json", R"({"bureau": true})");
    demarrer();
    EXPECT_EQ(texte_ligne_bureau(moteur().bureau_info()), "Bloc 2 / 6 – fin à 11:35");
    // With arrival at 10h, 10:30 falls in the first block instead of the second. The text is
    // stored as typed, not rewritten as a time.
    bureau().on_bureau_changed(cles::bureau_debut, "10h");
    EXPECT_EQ(cfg().texte(cles::bureau_debut), "10h");
    EXPECT_EQ(texte_ligne_bureau(moteur().bureau_info()), "Bloc 1 / 6 – fin à 11:00") << "at rest, the new plan at once";
    bureau().on_bureau_changed(cles::bureau_debut, "25:00");
    EXPECT_EQ(cfg().texte(cles::bureau_debut), "10h") << "unreadable input is ignored";
    temps.avancer(1);
    EXPECT_EQ(load_config(home.chemin()).texte(cles::bureau_debut), "10h");

    k->moteur().toggle();
    bureau().on_bureau_changed(cles::bureau_sessions, "4");
    EXPECT_EQ(cfg().entier(cles::bureau_sessions), 4);
    EXPECT_TRUE(moteur().running()) << "a followed plan is not restarted";
    // During a run the line still shows the old plan right after the change. One tick later the
    // total drops from 6 to 4 and the block's end moves from 11:00 to 11:35.
    EXPECT_EQ(texte_ligne_bureau(moteur().bureau_info()), "Bloc 1 / 6 – fin à 11:00");
    temps.avancer(1);
    EXPECT_EQ(texte_ligne_bureau(moteur().bureau_info()), "Bloc 1 / 4 – fin à 11:35") << "the next tick follows the new plan";
    // A block that had been cut would have left an entry, as a change of mode does during a run.
    EXPECT_TRUE(k->journal().historique().empty()) << "the same block goes on";
}

TEST_F(BureauUiTest, AStoppedDayMovesWithTheClock) {
    home.ecrire(".korvel.json", R"({"bureau": true, "accueil_vu": true})");
    demarrer();
    Face& face = fenetre().vue_accueil().face();
    temps.avancer(0.3);  // past the first paint, which shows the window again
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre()));
    temps.avancer(0.7);
    // 0.3 s and 0.7 s make one full second: 65 minutes to 11:35, less one second, is 1:04:59.
    EXPECT_EQ(face.clock_text(), "1:04:59");
    temps.avancer(59);
    EXPECT_EQ(face.clock_text(), "1:04:00");
    EXPECT_FALSE(moteur().running());
    // It is 10:31 by now, so 64 minutes lead exactly to 11:35, where the break begins although the
    // timer was never started.
    temps.avancer(64 * 60);
    EXPECT_EQ(moteur().phase(), "short");
    EXPECT_EQ(element<QLabel>("phase_label")->text(), "Pause");
    EXPECT_EQ(texte_ligne_bureau(moteur().bureau_info()), "Reprise à 11:50");
    EXPECT_TRUE(k->journal().historique().empty()) << "nothing followed, nothing written";
}

// The keyboard rests for ten minutes in the middle of a work session.
TEST_F(BureauUiTest, AbsenceReachesTheJournal) {
    const struct {
        bool option;
        std::int64_t absent_s;
    } cas[] = {{true, 430}, {false, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.option);
        home.ecrire(".korvel.json", c.option ? "{}" : R"({"absences": false})");
        std::filesystem::remove(home / ".korvel_historique.json");
        // The fake idle source is shared by both rounds, so its count of queries must start again
        // from zero.
        inactivite.demandes = 0;
        demarrer();
        k->moteur().toggle();
        for (int s = 1; s <= 720; ++s) {
            // Idle time grows by one each second, from 1 at second 61 to 600 at second 660, then
            // falls to 0 as if a key were pressed. It is set before the clock moves so that the
            // tick reads the new value.
            inactivite.secondes = s > 60 && s <= 660 ? s - 60 : 0;
            temps.avancer(1);
        }
        // 720 s is short of the 1500 s session, so the skip is what closes the phase and writes
        // its entry.
        k->moteur().skip();
        ASSERT_EQ(k->journal().historique().size(), 1u);
        const EntreeJournal& e = k->journal().historique()[0];
        EXPECT_EQ(e.absent_s, c.absent_s);
        // The raw text tells a key left out from a key written as zero, which the parsed field
        // can't: with the option off, absent_s must not appear at all.
        EXPECT_EQ(e.brut.find("absent_s") != std::string::npos, c.option);
        EXPECT_EQ(e.duree_reelle, 720);
        // 720 s at one query every ten seconds gives 72. With the option off the source isn't
        // queried at all.
        EXPECT_EQ(inactivite.demandes, c.option ? 72 : 0) << "asked every ten seconds at most";
        // The running total is back to zero once the entry is written, so the next phase doesn't
        // inherit this absence.
        EXPECT_EQ(k->absence().absence_cumul(), 0);
        k->quit_app();
        k.reset();
    }
}

}  // namespace
}  // namespace korvel

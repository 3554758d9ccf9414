/*
 * Tests the overlay widget on its own: its measures, opacity, colours, redraw count, window shape
 * and button targets. A test edits cfg and etat, builds the widget with overlay(), then looks at
 * its measures or at an image painted by peindre, so the window need not be shown. The widget
 * reads etat through a callback and takes in later changes on on_tick or apply_theme, while the
 * settings changed here are followed by a new overlay(). Redraws are compared as differences of
 * redessins(), not as totals.
 */
#include "overlay/overlay.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

#include "core/config.h"
#include "core/couleurs.h"
#include "ui/kit/chiffres.h"
#include "ui/kit/peinture.h"

namespace korvel {
namespace {

class OverlayTest : public ::testing::Test {
protected:
    Config cfg;
    EtatOverlay etat{.clock_text = "25:00", .phase = "work", .remaining = 1500, .total = 1500};
    std::unique_ptr<Overlay> o;

    // Replaces the widget, so a reference from an earlier call is dead once this returns. o is
    // declared after cfg and etat and therefore goes before them, since its callback reads etat.
    Overlay& overlay(bool translucide = true) {
        o = std::make_unique<Overlay>(
            cfg, [this] { return etat; }, translucide);
        return *o;
    }
    QImage image(const Overlay& ov) const {
        QImage img(ov.mesures().L_TOTAL, ov.mesures().H_TOTAL, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds arbitrary pixels; clearing it lets tests read alpha 0 where nothing
        // was painted.
        img.fill(Qt::transparent);
        QPainter p(&img);
        ov.peindre(p);
        return img;
    }
    static QColor pixel(const QImage& img, double x, double y) {
        return img.pixelColor(static_cast<int>(x), static_cast<int>(y));
    }
};

TEST_F(OverlayTest, SizesFollowTheSettingClampedToHalfAndFourTimes) {
    struct Cas {
        int taille;
        const char* forme;
        int H, corps, anneau, trait;
    };
    // Sizes are rounded after scaling: the ring's text is 28 at 100 but 113 at 400, not 112, and a
    // stroke of 7 halves to 3.5 and becomes 4. Settings of 30 and 900 give the sizes of 50 and
    // 400.
    const Cas cas[] = {
        {100, "chiffres", 64, 44, 0, 0}, {50, "chiffres", 32, 22, 0, 0},     {400, "chiffres", 256, 176, 0, 0},
        {30, "chiffres", 32, 22, 0, 0},  {900, "chiffres", 256, 176, 0, 0},  {100, "anneau", 120, 28, 120, 7},
        {50, "anneau", 60, 14, 60, 4},   {400, "anneau", 480, 113, 480, 28},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.taille) + " " + c.forme);
        cfg.set(cles::overlay_taille, c.taille);
        cfg.set(cles::overlay_forme, c.forme);
        const Overlay::Mesures& m = overlay().mesures();
        EXPECT_EQ(m.H, c.H);
        EXPECT_EQ(m.corps, c.corps);
        EXPECT_EQ(m.anneau, c.anneau);
        // In digits form anneau is 0 and L depends on the font, so these two are checked for the
        // ring alone.
        if (c.anneau) {
            EXPECT_EQ(m.trait, c.trait);
            EXPECT_EQ(m.L, c.anneau);
        }
        EXPECT_EQ(m.L_TOTAL, m.L + 2 * Overlay::RESERVE);
        EXPECT_EQ(m.H_TOTAL, m.H + Overlay::BANDE_AGRANDIR);
        EXPECT_EQ(o->size(), QSize(m.L_TOTAL, m.H_TOTAL));
    }
}

TEST_F(OverlayTest, DigitZoneHugsTheTextAndWidensAtTheHourBeforeDrawing) {
    etat.clock_text = "59:59";
    Overlay& ov = overlay();
    const int avant = ov.mesures().L;
    EXPECT_EQ(avant, std::ceil(JeuChiffres(ov.police_chiffres()).largeur("59:59")) + 2 * Overlay::MARGE_CHIFFRES);
    EXPECT_DOUBLE_EQ(ov.mesures().X_HORLOGE, Overlay::RESERVE + avant / 2.0);
    EXPECT_DOUBLE_EQ(ov.mesures().Y_HORLOGE, 64 * 0.53);
    etat.clock_text = "1:00:00";
    ov.on_tick();
    EXPECT_EQ(ov.mesures().gabarit, 7);
    EXPECT_GT(ov.mesures().L, avant);
    EXPECT_EQ(ov.width(), ov.mesures().L_TOTAL) << "the window is the new size when the new text is drawn";
    EXPECT_EQ(ov.affiche().clock_text, "1:00:00");
}

TEST_F(OverlayTest, RestingOpacityAndTypeface) {
    // The setting is a percentage held between 5 and 100, so 0 still leaves the timer faintly
    // visible; a text that is not a number gives 72.
    const struct {
        Json alpha;
        double attendu;
    } alphas[] = {{0, 0.05}, {5, 0.05}, {72, 0.72}, {100, 1.0}, {250, 1.0}, {"beaucoup", 0.72}};
    for (const auto& c : alphas) {
        SCOPED_TRACE(c.attendu);
        cfg.set(cles::overlay_alpha, c.alpha);
        Overlay& ov = overlay();
        EXPECT_DOUBLE_EQ(ov.alpha_repos(), c.attendu);
        // Qt stores window opacity in coarse steps, hence the tolerance; alpha_repos() is compared
        // exactly.
        EXPECT_NEAR(ov.windowOpacity(), c.attendu, 0.01) << "at rest from the start";
    }
    cfg.set(cles::overlay_police, "mono");
    EXPECT_EQ(overlay().familles().front(), "SF Mono");
    cfg.set(cles::overlay_police, "gothique");
    EXPECT_EQ(overlay().familles().front(), "SF Pro Rounded");
}

TEST_F(OverlayTest, DigitColour) {
    // A full hex colour is used as it is. The word phase takes the theme's phase colour, or its
    // muted one once finished, lightened by half. The short form #fff is not accepted and ends
    // like phase.
    const struct {
        const char* couleur;
        const char* theme;
        bool finished;
        std::string attendu;
    } cas[] = {
        {"#ffffff", "dark", false, "#ffffff"},
        {"phase", "light", false, eclaircir("#cc3712", 0.5)},
        {"phase", "dark", false, eclaircir("#ff7d63", 0.5)},
        {"phase", "light", true, eclaircir(palette_du_theme("light").muted, 0.5)},
        {"#fff", "light", false, eclaircir("#cc3712", 0.5)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.couleur) + " " + c.theme);
        cfg.set(cles::overlay_couleur, c.couleur);
        etat.theme = c.theme;
        etat.finished = c.finished;
        EXPECT_EQ(overlay().couleur_chiffres(), c.attendu);
    }
    Json::Object perso;
    perso.emplace_back("work", Json("#204080"));
    cfg.set(cles::couleurs_phases, Json(perso));
    cfg.set(cles::overlay_couleur, "phase");
    etat.finished = false;
    EXPECT_EQ(overlay().couleur_chiffres(), eclaircir("#204080", 0.5));
}

TEST_F(OverlayTest, DrawsOnlyWhatChanged) {
    Overlay& ov = overlay();
    const int debut = ov.redessins();
    ov.on_tick();
    // In digits form remaining is not drawn, so the half second changes nothing as long as
    // clock_text stays.
    etat.remaining = 1499.5;  // the same second shown
    ov.on_tick();
    EXPECT_EQ(ov.redessins(), debut) << "nothing shown changed";
    const struct {
        const char* quoi;
        std::function<void()> changer;
    } changements[] = {
        {"second", [&] { etat.clock_text = "24:59"; }}, {"running", [&] { etat.running = true; }},
        {"phase", [&] { etat.phase = "short"; }},       {"finished", [&] { etat.finished = true; }},
        {"hover", [&] { ov.set_survole(true); }},       {"hovered button", [&] { ov.set_bouton_survole("pause"); }},
    };
    for (const auto& c : changements) {
        SCOPED_TRACE(c.quoi);
        const int avant = ov.redessins();
        // Changes pile up from row to row. The second tick shows that one change costs one
        // drawing, not one per tick.
        c.changer();
        ov.on_tick();
        ov.on_tick();
        EXPECT_EQ(ov.redessins(), avant + 1);
    }
    const int avant = ov.redessins();
    ov.apply_theme();
    EXPECT_EQ(ov.redessins(), avant + 1) << "a theme change draws again";
}

TEST_F(OverlayTest, ASecondRepaintsTheCellsThatChanged) {
    for (const char* forme : {"chiffres", "anneau"}) {
        SCOPED_TRACE(forme);
        cfg.set(cles::overlay_forme, forme);
        etat.running = true;
        etat.clock_text = "24:50";
        etat.remaining = 1490;
        Overlay& ov = overlay();
        const EtatOverlay avant = etat;
        EtatOverlay apres = etat;
        apres.clock_text = "24:49";
        apres.remaining = 1489;
        // 24:50 to 24:49 touches the two seconds digits. In ring form the arc must fit too: 10 s
        // of 1500 is 2.4 degrees, close to twelve o'clock and right of the centre.
        const QRect zone = ov.zone_changee(avant, apres).boundingRect();
        EXPECT_LT(zone.width(), ov.mesures().L / 2) << "the last digit, not the whole clock";
        EXPECT_GT(zone.right(), ov.mesures().X_HORLOGE) << "on the right of the clock";
        // The units of the minutes change as well, so the area now reaches across the colon.
        apres.clock_text = "23:49";
        EXPECT_GT(ov.zone_changee(avant, apres).boundingRect().width(), ov.mesures().L / 2);
    }
    // The ring moves with the second: the piece between the two extents, at twelve o'clock.
    etat.remaining = 1500;
    etat.clock_text = "25:00";
    // The settings still say anneau from the last pass of the loop, and this part depends on it.
    Overlay& ov = overlay();
    EtatOverlay apres = etat;
    apres.remaining = 1400;
    apres.clock_text = "23:20";
    const QRegion zone = ov.zone_changee(etat, apres);
    // 100 s of 1500 is 24 degrees of arc; a point 5 right of the centre and 3 down from the top is
    // about 5 degrees in, inside the stroke.
    EXPECT_TRUE(zone.contains(QPoint(static_cast<int>(ov.mesures().X_HORLOGE) + 5, 3)));
}

TEST_F(OverlayTest, ShadowOnlyForSolidDigits) {
    // Pure black pixels come only from the shadow: the digits are white, the ring's disc is not black.
    const auto noirs = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() > 200 && c.red() + c.green() + c.blue() < 15) ++n;
            }
        return n;
    };
    cfg.set(cles::overlay_couleur, "#ffffff");
    // 35 and 40 bracket the opacity from which solid digits get a shadow; the ring has none even
    // at 100.
    const struct {
        const char* forme;
        int alpha;
        bool ombre;
    } cas[] = {{"chiffres", 35, false}, {"chiffres", 40, true}, {"chiffres", 100, true}, {"anneau", 100, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.forme) + " " + std::to_string(c.alpha));
        cfg.set(cles::overlay_forme, c.forme);
        cfg.set(cles::overlay_alpha, c.alpha);
        // On the solid panel: see-through digits are outlined, which hides a shadow.
        EXPECT_EQ(noirs(image(overlay(false))) > 0, c.ombre);
    }
}

TEST_F(OverlayTest, RingFillsClockwiseFromTwelve) {
    cfg.set(cles::overlay_forme, "anneau");
    etat.remaining = 750;  // half the phase
    Overlay& ov = overlay();
    const QImage img = image(ov);
    // Radius of the middle of the stroke: (120 - 7 - 2) / 2 = 55.5. Probing there keeps clear of
    // the blended edges.
    const double cx = Overlay::RESERVE + 60, cy = 60, r = (120 - 7 - 2) / 2.0;
    const QColor progres = qcouleur(ov.couleur_chiffres());
    EXPECT_EQ(pixel(img, cx + r, cy), progres) << "three o'clock";
    EXPECT_EQ(pixel(img, cx - r, cy), qcouleur(Overlay::PISTE)) << "nine o'clock";
    // 0.5 r on both axes is about 39 from the centre, well inside the stroke's inner edge at 52,
    // and above the digits.
    EXPECT_EQ(pixel(img, cx - 0.5 * r, cy - 0.5 * r), qcouleur(Overlay::DISQUE)) << "inside the ring";
    etat.remaining = 1500;
    ov.apply_theme();
    EXPECT_EQ(pixel(image(ov), cx + r, cy), qcouleur(Overlay::PISTE)) << "nothing done, no progress";
}

TEST_F(OverlayTest, SolidPanelWithoutACompositor) {
    Overlay& ov = overlay(false);
    EXPECT_FALSE(ov.translucide());
    EXPECT_EQ(pixel(image(ov), 2, 2), qcouleur(THEMES().at("dark").card));
    EXPECT_EQ(pixel(image(overlay(true)), 2, 2).alpha(), 0) << "see-through where a compositor runs";
}

// Without a compositor the window is cut to the panel it shows at rest, so
// that the desktop shows around it; whole while the pointer is over it, for
// the buttons; not cut at all once a compositor lets the desktop through.
TEST_F(OverlayTest, SolidPanelIsCutToWhatItShows) {
    for (const char* forme : {"chiffres", "anneau"}) {
        SCOPED_TRACE(forme);
        cfg.set(cles::overlay_forme, forme);
        Overlay& ov = overlay(false);
        const Overlay::Mesures& m = ov.mesures();
        const QPoint centre(static_cast<int>(m.X_HORLOGE), m.H / 2);
        // In order: the left reserve, the band under the clock, and the first pixels of the
        // panel's corner, which rounding removes.
        const QPoint reserve(4, m.H / 2), bande(m.L_TOTAL / 2, m.H_TOTAL - 3), coin(Overlay::RESERVE + 1, 1);
        QRegion r = ov.decoupe();
        // decoupe() computes the shape and mask() is what the window really carries; comparing
        // them makes a computed but unapplied cut fail.
        EXPECT_EQ(ov.mask(), r);
        EXPECT_TRUE(r.contains(centre));
        EXPECT_FALSE(r.contains(reserve));
        EXPECT_FALSE(r.contains(bande));
        EXPECT_FALSE(r.contains(coin)) << "rounded";
        ov.set_survole(true);
        r = ov.decoupe();
        EXPECT_EQ(ov.mask(), r);
        EXPECT_TRUE(r.contains(reserve) && r.contains(bande) && r.contains(centre));
        ov.set_survole(false);
        ov.set_translucide(true);
        // An empty region means no cut at all, as Qt has it for a widget without a mask, and not
        // an invisible window.
        EXPECT_TRUE(ov.decoupe().isEmpty());
        EXPECT_TRUE(ov.mask().isEmpty());
    }
}

// See-through digits over a white document at the resting opacity: some of
// their ink stays dark enough to read, in every phase colour.
TEST_F(OverlayTest, SeeThroughDigitsReadOnWhite) {
    for (const char* phase : {"work", "short", "long"}) {
        SCOPED_TRACE(phase);
        etat.phase = phase;
        Overlay& ov = overlay(true);
        // Imitates the compositor: image() paints at full strength, and the resting opacity is
        // applied over an opaque white page.
        QImage ecran(ov.mesures().L_TOTAL, ov.mesures().H_TOTAL, QImage::Format_RGB32);
        ecran.fill(Qt::white);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter p(&ecran);
            p.setOpacity(ov.alpha_repos());
            p.drawImage(0, 0, image(ov));
        }
        // Across the middle of the digits, the first ink met from the left
        // is edged dark: a drop shadow alone lies right of and below the
        // strokes, and leaves their left side light on white.
        const Overlay::Mesures& m = ov.mesures();
        for (int y = static_cast<int>(m.Y_HORLOGE - m.corps * 0.15); y <= m.Y_HORLOGE + m.corps * 0.15; ++y) {
            int x = 0;
            while (x < ecran.width() && qGray(ecran.pixel(x, y)) > 245) ++x;
            if (x == ecran.width()) continue;
            int bord = 255;
            // The first inked pixel may be a pale blended edge, so the darkest of four is kept,
            // stopping at the image's border.
            for (int i = x; i < std::min(ecran.width(), x + 4); ++i) bord = std::min(bord, qGray(ecran.pixel(i, y)));
            EXPECT_LT(bord, 160) << "row " << y;
        }
    }
}

// A compositing manager that starts or stops while the timer shows: the same
// window turns see-through or solid where it stands, drawn again whole.
TEST_F(OverlayTest, FollowsACompositorThatComesOrGoes) {
    Overlay& ov = overlay(false);
    EXPECT_TRUE(ov.testAttribute(Qt::WA_TranslucentBackground)) << "an alpha channel for a compositor to come";
    // Away from the origin, so that losing the place on a change would show in rect().
    ov.move(300, 200);
    const QRect place = ov.rect();
    // alpha is what pixel (2, 2) should hold. The second row repeats the state in force and must
    // not draw again.
    const struct {
        bool compositeur;
        int alpha;
        bool redessin;
    } etapes[] = {{true, 0, true}, {true, 0, false}, {false, 255, true}, {true, 0, true}};
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.compositeur);
        const int avant = ov.redessins();
        ov.set_translucide(e.compositeur);
        EXPECT_EQ(ov.translucide(), e.compositeur);
        EXPECT_EQ(pixel(image(ov), 2, 2).alpha(), e.alpha);
        EXPECT_EQ(ov.redessins() - avant, e.redessin ? 1 : 0);
        EXPECT_EQ(ov.rect(), place);
    }
}

// What the window system reads once, when the native window is made: set
// before it is, and never taking the focus from the user's application.
TEST_F(OverlayTest, AFloatingWindowFromItsCreation) {
    Overlay& ov = overlay();
    // If the native window already existed, finding the attributes set would not show that they
    // were set in time.
    ASSERT_FALSE(ov.testAttribute(Qt::WA_WState_Created));
    for (Qt::WidgetAttribute a : {Qt::WA_ShowWithoutActivating, Qt::WA_X11DoNotAcceptFocus,
                                  Qt::WA_MacAlwaysShowToolWindow})
        EXPECT_TRUE(ov.testAttribute(a)) << a;
    EXPECT_TRUE(ov.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(ov.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(OverlayTest, ButtonsShowTheStateAndTheirTargets) {
    Overlay& ov = overlay();
    EXPECT_EQ(ov.bouton_sous(26, 32), std::nullopt) << "no buttons at rest";
    ov.set_survole(true);
    const int H = ov.mesures().H, LT = ov.mesures().L_TOTAL;
    // Targets are squares reaching 23 from the centre, edge included: an offset of (23, 23) hits
    // although it lies 32.5 away, while 23.5 along one axis misses.
    const struct {
        double x, y;
        std::optional<std::string> bouton;
    } cibles[] = {
        {26, H / 2.0, "pause"},
        {26 + 23, H / 2.0 + 23, "pause"},
        {26 + 23.5, H / 2.0, std::nullopt},
        {LT - 26.0 - 23, H / 2.0 - 23, "lecture"},
        {LT / 2.0 + 20, H + 17.0, "agrandir"},  // drawn 30 wide, a target of 46
        {LT / 2.0 - 23, H + 17.0 + 23, "agrandir"},
        {Overlay::RESERVE + ov.mesures().L / 2.0, H / 2.0, std::nullopt},
    };
    for (const auto& c : cibles) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(ov.bouton_sous(c.x, c.y), c.bouton);
    }
    // The fill of each round button, above its pictogram.
    const auto fond = [&](const std::string& nom) {
        // The expand button is drawn smaller, so the probe moves up 15 * 0.7 = 10.5 instead of 15.
        for (const auto& b : ov.boutons())
            if (b.nom == nom) return pixel(image(ov), b.cx, b.cy - 15 * (nom == "agrandir" ? 0.7 : 1.0));
        // An invalid colour equals none of the expected ones, so a button that was not found fails
        // the comparison.
        return QColor();
    };
    const QColor phase = qcouleur(couleur_phase("light", "work", &cfg));
    const QColor eteint = qcouleur(Overlay::INACTIF);
    // The button that can act carries the phase colour. A finished phase counts as stopped even
    // with running set.
    const struct {
        bool running, finished;
        QColor pause, lecture;
    } etats[] = {{true, false, phase, eteint}, {false, false, eteint, phase}, {true, true, eteint, phase}};
    for (const auto& e : etats) {
        SCOPED_TRACE(std::string(e.running ? "running" : "stopped") + (e.finished ? " finished" : ""));
        etat.running = e.running;
        etat.finished = e.finished;
        ov.on_tick();
        EXPECT_EQ(fond("pause"), e.pause);
        EXPECT_EQ(fond("lecture"), e.lecture);
        EXPECT_EQ(fond("agrandir"), phase);
    }
    ov.set_bouton_survole("lecture");
    ov.on_tick();
    EXPECT_EQ(fond("lecture"), qcouleur(melange_hex(couleur_phase("light", "work", &cfg), "#ffffff", 0.16)));
    // The pointer stays on the same button while it goes inactive, so its hover shade must switch
    // to the inactive one.
    etat.running = true;
    etat.finished = false;
    ov.on_tick();
    EXPECT_EQ(fond("lecture"), qcouleur(Overlay::INACTIF_SURVOL));
}

}  // namespace
}  // namespace korvel

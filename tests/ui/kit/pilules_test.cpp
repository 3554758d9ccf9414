/*
 * Builds the pill-shaped widgets without a parent, drives them through setters, apply_theme and
 * simulated mouse events, then reads back sizes, callback counts or pixels of a rendered image.
 * Expected widths are measured with the same police and largeur_texte helpers at run time, so they
 * don't depend on which font the machine supplies. Colours are compared with palette entries or
 * with melange_hex blends of them. The shape cache belongs to the whole application, so the test
 * that counts its entries empties it first.
 */
#include <gtest/gtest.h>

#include "core/couleurs.h"
#include "ui/kit/formes.h"
#include "ui/kit/lien_entete.h"
#include "ui/kit/outils_kit.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/kit/pilule_rythme.h"
#include "ui/kit/polices.h"

namespace korvel {
namespace {

using namespace korvel::test;

const Palette& CLAIR = THEMES().at("light");
const Palette& SOMBRE = THEMES().at("dark");

QColor c(const std::string& s) { return QColor(QString::fromStdString(s)); }

TEST(Pilule, WidthIsTheTextPlusTwoMarginsAndAtLeastTheHeight) {
    Pilule vide(nullptr, "");
    // An empty text still leaves 2 x 16 = 32 pixels of margin, already more than the default
    // height of 30.
    EXPECT_EQ(vide.size(), QSize(32, 30));
    Pilule haute(nullptr, "", {}, SOMBRE, "neutre", 11, 40);
    // At height 40 the 32 pixels of margins would be narrower than the pill is tall, so the width
    // is raised to 40.
    EXPECT_EQ(haute.size(), QSize(40, 40));
    Pilule texte(nullptr, "Classique");
    EXPECT_EQ(texte.width(), largeur_texte(police(FAMILLES_TEXTE, 11), "Classique") + 32);
    texte.set_texte("Long");
    EXPECT_EQ(texte.width(), largeur_texte(police(FAMILLES_TEXTE, 11), "Long") + 32);
    QFont grande = police(FAMILLES_CHIFFRES, 24);
    texte.set_police(grande);
    EXPECT_EQ(texte.width(), largeur_texte(grande, "Long") + 32) << "a new font is measured again";
}

TEST(Pilule, IsAStadiumOnItsParentsColour) {
    Pilule p(nullptr, "", {}, CLAIR);
    p.apply_theme(CLAIR, std::nullopt, CLAIR.card);
    const QImage img = rendu(p);
    // The half circles have radius 15. The centre of pixel (2, 3) lies about 17 from the circle
    // centre (15, 15), so it must show the parent's colour although it is not an outermost corner.
    for (QPoint coin : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 29), QPoint(31, 29), QPoint(2, 3)})
        EXPECT_EQ(img.pixelColor(coin), c(CLAIR.card)) << coin.x() << "," << coin.y();
    // Between the two half circles the flat edge runs only from x = 15 to 17, which is why column
    // 16 is sampled at the top and bottom rows.
    for (QPoint dedans : {QPoint(16, 15), QPoint(1, 15), QPoint(30, 15), QPoint(16, 0), QPoint(16, 29)})
        EXPECT_EQ(img.pixelColor(dedans), c(CLAIR.elevated)) << dedans.x() << "," << dedans.y();
}

TEST(Pilule, TonesAndHover) {
    const std::string accent = "#1966e7";
    const struct {
        std::string ton;
        std::string repos, survol;
    } cas[] = {
        {"neutre", CLAIR.elevated, melange_hex(CLAIR.elevated, CLAIR.text, 0.12)},
        {"discret", CLAIR.card, melange_hex(CLAIR.card, CLAIR.text, 0.12)},
        {"accent", accent, accent},  // the accent pill keeps its colour
        {"autre", CLAIR.elevated, melange_hex(CLAIR.elevated, CLAIR.text, 0.12)},
    };
    // "autre" is not a known tone and must look like "neutre". Leaving has to bring back the
    // resting colour.
    for (const auto& k : cas) {
        Pilule p(nullptr, "", {}, CLAIR, k.ton);
        p.apply_theme(CLAIR, accent);
        EXPECT_EQ(rendu(p).pixelColor(16, 15), c(k.repos)) << k.ton;
        entrer(&p);
        EXPECT_EQ(rendu(p).pixelColor(16, 15), c(k.survol)) << k.ton;
        quitter(&p);
        EXPECT_EQ(rendu(p).pixelColor(16, 15), c(k.repos)) << k.ton;
    }
}

TEST(Pilule, RepaintsReuseTheRenderedShape) {
    // Shapes left by other tests would make the count of 1 below meaningless.
    cache_de_l_application()->vider();
    Pilule p(nullptr, "Classique", {}, SOMBRE);
    rendu(p);
    const std::size_t formes = cache_de_l_application()->taille();
    EXPECT_EQ(formes, 1u);
    rendu(p);
    entrer(&p);
    rendu(p);
    quitter(&p);
    rendu(p);
    entrer(&p);
    rendu(p);
    EXPECT_EQ(cache_de_l_application()->taille(), formes + 1) << "one shape at rest, one hovered, each made once";
}

TEST(Pilule, CallsBackOnPress) {
    int appuis = 0;
    Pilule p(nullptr, "OK", [&] { ++appuis; });
    // The command runs on the press; the release that follows must not run it a second time.
    appuyer(&p, QPointF(5, 5));
    EXPECT_EQ(appuis, 1);
    relacher(&p, QPointF(5, 5));
    EXPECT_EQ(appuis, 1);
    Pilule muette(nullptr, "OK");
    appuyer(&muette, QPointF(5, 5));  // no command: nothing happens
}

TEST(Pilule, SettersThatChangeNothingDoNotRepaint) {
    Pilule p(nullptr, "Classique", {}, SOMBRE, "neutre");
    CompteurPeintures peintures(&p);
    // Each call passes the value the pill already holds, so none may schedule a painting.
    p.set_texte("Classique");
    p.set_ton("neutre");
    p.apply_theme(SOMBRE);
    EXPECT_EQ(peintures.apres_evenements(), 0);
    p.set_ton("accent");
    EXPECT_EQ(peintures.apres_evenements(), 1);
}

TEST(PiluleRythme, MeasuresTheWiderLineAndTakesThePhaseColours) {
    const QFont nom = police(FAMILLES_TEXTE, 11, "bold");
    const QFont chiffres = police(FAMILLES_CHIFFRES, 12, "bold");
    PiluleRythme court(nullptr, "A", 25, 5);
    // "25 / 5" is wider than "A" and sets the width here; in the next pill the long name does.
    EXPECT_EQ(court.size(), QSize(largeur_texte(chiffres, "25 / 5") + 32, 48));
    PiluleRythme long_nom(nullptr, "Journée de bureau", 50, 10);
    EXPECT_EQ(long_nom.width(), largeur_texte(nom, "Journée de bureau") + 32);

    EXPECT_EQ(court.couleur_travail(), "#d0312a");
    // The pair holds the work colour first, then the pause colour.
    court.apply_theme(CLAIR, std::nullopt, std::nullopt, std::pair{std::string("#cc3712"), std::string("#0a7d5b")});
    EXPECT_EQ(court.couleur_travail(), "#cc3712");
    EXPECT_EQ(court.couleur_pause(), "#0a7d5b");
    court.apply_theme(SOMBRE);
    EXPECT_EQ(court.couleur_travail(), "#cc3712") << "kept when not given";
    EXPECT_EQ(rendu(court).pixelColor(3, 24), c(SOMBRE.elevated));
    EXPECT_EQ(rendu(court).pixelColor(0, 0), c(SOMBRE.bg)) << "corners of radius 14";
}

TEST(LienEntete, MeasuresPressesAndHovers) {
    int appuis = 0;
    LienEntete l(
        nullptr, "Réglages", "roue", [&] { ++appuis; }, SOMBRE);
    const QFont f = police(FAMILLES_TEXTE, 11, "bold");
    EXPECT_EQ(l.size(), QSize(largeur_texte(f, "Réglages") + 44, 26));
    EXPECT_EQ(l.cursor().shape(), CURSEUR_MAIN);
    l.set_texte("Accueil", "maison");
    EXPECT_EQ(l.width(), largeur_texte(f, "Accueil") + 44);
    EXPECT_EQ(l.icone(), "maison");
    l.set_texte("Réglages");
    EXPECT_EQ(l.icone(), "maison") << "the glyph is kept when not given";

    l.apply_theme(SOMBRE, "#ff7d63", SOMBRE.bg);
    // Eight pixels from the right edge, at half the height of 26, the sample meets the plain fill.
    EXPECT_EQ(rendu(l).pixelColor(l.width() - 8, 13), c(SOMBRE.card));
    entrer(&l);
    // Hovering blends 8% of the accent into the card colour, where a pill blends 12% of the text
    // colour.
    EXPECT_EQ(rendu(l).pixelColor(l.width() - 8, 13), c(melange_hex(SOMBRE.card, "#ff7d63", 0.08)));
    EXPECT_EQ(rendu(l).pixelColor(0, 0), c(SOMBRE.bg));
    appuyer(&l, QPointF(10, 10));
    EXPECT_EQ(appuis, 1);
}

TEST(LienEntete, SameTextSameGlyphNoRepaint) {
    LienEntete l(nullptr, "Réglages", "roue", {}, SOMBRE);
    CompteurPeintures peintures(&l);
    l.set_texte("Réglages", "roue");
    l.apply_theme(SOMBRE);
    EXPECT_EQ(peintures.apres_evenements(), 0);
}

}  // namespace
}  // namespace korvel

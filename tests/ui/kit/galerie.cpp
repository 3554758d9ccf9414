// Renders every widget of the kit, in both themes and in its states, to PNG
// files, so that anyone can look at the kit without running the program.
//   korvel_galerie <folder>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "breaks/catalogue.h"
#include "core/couleurs.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "platform/icone_tray.h"
#include "ui/kit/badge.h"
#include "ui/kit/cadran.h"
#include "ui/kit/card.h"
#include "ui/kit/case_etat.h"
#include "ui/kit/chiffres.h"
#include "ui/kit/circle_button.h"
#include "ui/kit/curseur.h"
#include "ui/kit/fond_arrondi.h"
#include "ui/kit/formes.h"
#include "ui/kit/graphique_semaine.h"
#include "ui/kit/icone_stat.h"
#include "ui/kit/image_arrondie.h"
#include "ui/kit/jauge.h"
#include "ui/kit/lien_entete.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/nuancier.h"
#include "ui/kit/onglet_texte.h"
#include "ui/kit/onglets_reglages.h"
#include "ui/kit/pastille.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pictos.h"
#include "ui/kit/pilule.h"
#include "ui/kit/pilule_rythme.h"
#include "ui/kit/polices.h"
#include "ui/kit/rail_rapide.h"
#include "ui/kit/switch.h"

using namespace korvel;

namespace {

struct Vignette {
    QString legende;
    QSize taille;
    std::function<void(QPainter&)> peindre;
};

struct Planche {
    QString nom;
    std::vector<Vignette> vignettes;
};

template <typename W>
Vignette vue(const QString& legende, W* w) {
    return {legende + QString("  %1×%2").arg(w->width()).arg(w->height()), w->size(),
            [w](QPainter& p) { w->peindre(p); }};
}

void entrer(QWidget* w, QPointF ou = {1, 1}) {
    QEnterEvent e(ou, ou, ou);
    QApplication::sendEvent(w, &e);
}

void bouger(QWidget* w, QPointF ou) {
    QMouseEvent e(QEvent::MouseMove, ou, ou, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void appuyer(QWidget* w, QPointF ou = {5, 5}) {
    QMouseEvent e(QEvent::MouseButtonPress, ou, ou, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QImage rendre(const std::vector<Vignette>& vignettes, const Palette& pal, qreal dpr) {
    constexpr int LARGEUR_MAX = 900, MARGE = 16, LEGENDE = 18;
    QFont petite("DejaVu Sans");
    petite.setPixelSize(10);
    // Lay the vignettes out in rows.
    struct Place {
        QPoint coin;
    };
    std::vector<Place> places;
    int x = MARGE, y = MARGE, haut_rangee = 0, largeur = 0;
    for (const auto& v : vignettes) {
        const int l = std::max(v.taille.width(), QFontMetrics(petite).horizontalAdvance(v.legende));
        if (x > MARGE && x + l > LARGEUR_MAX) {
            x = MARGE;
            y += haut_rangee + MARGE;
            haut_rangee = 0;
        }
        places.push_back({QPoint(x, y)});
        x += l + MARGE;
        largeur = std::max(largeur, x);
        haut_rangee = std::max(haut_rangee, v.taille.height() + LEGENDE);
    }
    const QSize taille(largeur, y + haut_rangee + MARGE);
    QImage planche(taille * dpr, QImage::Format_ARGB32_Premultiplied);
    planche.setDevicePixelRatio(dpr);
    planche.fill(qcouleur(pal.bg));
    QPainter p(&planche);
    for (std::size_t i = 0; i < vignettes.size(); ++i) {
        const auto& v = vignettes[i];
        // Each widget paints into an image of its own, as on its own screen.
        QImage img(v.taille * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        {
            QPainter q(&img);
            v.peindre(q);
        }
        p.drawImage(places[i].coin, img);
        p.setFont(petite);
        p.setPen(qcouleur(pal.muted));
        p.drawText(QPointF(places[i].coin.x(), places[i].coin.y() + v.taille.height() + 13), v.legende);
    }
    return planche;
}

std::vector<Planche> planches(QWidget* hote, const std::string& theme_name) {
    const Palette& pal = palette_du_theme(theme_name);
    const std::string accent = couleur_phase(theme_name, "work");
    std::vector<Planche> toutes;

    {
        Planche pl{"circle_button", {}};
        const struct {
            const char* glyphe;
            bool primary;
            int d;
        } boutons[] = {{"reset", false, 44},
                       {"lecture", true, 60},
                       {"pause", true, 60},
                       {"suivant", false, 44},
                       {"agrandir", false, 44}};
        for (const auto& b : boutons)
            for (int etat = 0; etat < 3; ++etat) {
                auto* w = new CircleButton(
                    hote, b.glyphe, [] {}, pal, b.primary, b.d);
                w->reduce_motion = true;
                w->apply_theme(pal, accent);
                if (etat >= 1) entrer(w);
                if (etat == 2) appuyer(w, {b.d / 2.0, b.d / 2.0});
                const char* noms[] = {"rest", "hover", "pressed"};
                pl.vignettes.push_back(vue(QString("%1 %2").arg(b.glyphe, noms[etat]), w));
            }
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"switch", {}};
        for (bool on : {false, true})
            for (const std::string& a : {accent, std::string(Switch::ACCENT_DEFAUT)}) {
                auto* w = new Switch(hote, on, {}, pal);
                w->apply_theme(pal, a);
                pl.vignettes.push_back(vue(QString("%1 %2").arg(on ? "on" : "off", qs(a)), w));
            }
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"pilule", {}};
        for (const char* ton : {"neutre", "accent", "discret"})
            for (bool survol : {false, true}) {
                auto* w = new Pilule(hote, "Classique", {}, pal, ton);
                w->apply_theme(pal, accent, std::string(ton) == std::string("discret") ? pal.card : pal.bg);
                if (survol) entrer(w);
                pl.vignettes.push_back(vue(QString("%1%2").arg(ton, survol ? " hover" : ""), w));
            }
        auto* vide = new Pilule(hote, "", {}, pal);
        vide->apply_theme(pal, accent);
        pl.vignettes.push_back(vue("empty", vide));
        const StylePolice& digitale = police_overlay("mono");
        auto* typo = new Pilule(hote, std::string(digitale.libelle), {}, pal);
        typo->set_police(police(digitale.familles, 12));
        typo->apply_theme(pal, accent);
        pl.vignettes.push_back(vue("own font 12", typo));
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"pilule_rythme", {}};
        const std::pair<std::string, std::string> phases{couleur_phase(theme_name, "work"),
                                                         couleur_phase(theme_name, "short")};
        for (const char* ton : {"neutre", "accent"})
            for (bool survol : {false, true}) {
                auto* w = new PiluleRythme(hote, "Classique", 25, 5, {}, pal, ton);
                w->apply_theme(pal, accent, std::nullopt, phases);
                if (survol) entrer(w);
                pl.vignettes.push_back(vue(QString("%1%2").arg(ton, survol ? " hover" : ""), w));
            }
        auto* defaut = new PiluleRythme(hote, "Long", 50, 10, {}, pal);
        defaut->apply_theme(pal, accent);
        pl.vignettes.push_back(vue("constructor colours", defaut));
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"lien_entete", {}};
        for (const char* icone : {"roue", "maison"})
            for (bool survol : {false, true}) {
                auto* w =
                    new LienEntete(hote, t(std::string(icone) == "roue" ? "reglages" : "accueil"), icone, {}, pal);
                w->apply_theme(pal, accent, pal.bg);
                if (survol) entrer(w);
                pl.vignettes.push_back(vue(QString("%1%2").arg(icone, survol ? " hover" : ""), w));
            }
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"curseur", {}};
        const struct {
            int mini, maxi, pas;
            double valeur;
        } curseurs[] = {{50, 400, 10, 100}, {5, 100, 5, 72}, {50, 400, 10, 50}, {50, 400, 10, 400}};
        for (const auto& c : curseurs) {
            auto* w = new Curseur(hote, c.mini, c.maxi, c.valeur, {}, pal, 200, c.pas);
            w->apply_theme(pal, accent, pal.card);
            pl.vignettes.push_back(vue(QString("%1..%2 = %3").arg(c.mini).arg(c.maxi).arg(c.valeur), w));
        }
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"onglets_reglages", {}};
        OngletsReglages::Sections sections;
        for (const char* cle : {"minuteur", "pauses", "apparence", "alertes", "raccourcis", "suivi"})
            sections.emplace_back(cle, t(std::string("onglet_") + cle));
        for (int etat = 0; etat < 3; ++etat) {
            auto* w = new OngletsReglages(hote, sections, {}, pal, 632);
            w->apply_theme(pal);
            if (etat == 1) bouger(w, {3 + 104 * 2.5, 18});
            if (etat == 2) w->marquer("alertes");
            const char* noms[] = {"first active", "hover apparence", "alertes active"};
            pl.vignettes.push_back(vue(noms[etat], w));
        }
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"rail_rapide", {}};
        for (int survol = 0; survol < 2; ++survol) {
            auto* w = new RailRapide(hote, {-5, -1, 1, 5}, {}, pal, 368);
            w->apply_theme(pal);
            w->set_valeur("25 min");
            if (survol) {
                const auto b = w->boites()[1];
                bouger(w, {(b.x0 + b.x1) / 2, 19});
            }
            pl.vignettes.push_back(vue(survol ? "main, hover −1" : "main", w));
        }
        for (int survol = 0; survol < 2; ++survol) {
            auto* w = new RailRapide(hote, {-5, -1, 1, 5}, {}, pal, 210, 32, "card", 12);
            w->apply_theme(pal);
            w->set_valeur("25 min");
            if (survol) {
                const auto b = w->boites()[3];
                bouger(w, {(b.x0 + b.x1) / 2, 16});
            }
            pl.vignettes.push_back(vue(survol ? "settings row, hover +1" : "settings row", w));
        }
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"case_etat", {}};
        int i = 0;
        for (const auto& [zone, icone] : ICONES_ETATS()) {
            const std::string cle = zone.empty() ? "bien" : zone;
            auto* w = new CaseEtat(hote, zone, t("etat_" + cle), icone, {}, pal, 311);
            w->apply_theme(pal, accent);
            if (i == 1) w->marquer(true);
            if (i == 2) entrer(w);
            pl.vignettes.push_back(vue(QString("%1%2").arg(qs(icone), i == 1 ? " chosen" : i == 2 ? " hover" : ""), w));
            ++i;
        }
        toutes.push_back(std::move(pl));
    }
    {
        // An exercise's steps on the break card: lit up to the current one.
        Planche pl{"jauge", {}};
        for (const auto& [n, index] : {std::pair{1, 0}, std::pair{3, 0}, std::pair{3, 1}, std::pair{3, 2}, std::pair{6, 3}}) {
            auto* w = new Jauge(hote);
            w->set_couleurs(pal.card, accent, pal.separator);
            w->montrer(n, index);
            pl.vignettes.push_back(vue(QString("step %1 of %2").arg(index + 1).arg(n), w));
        }
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"nuancier", {}};
        for (const char* choix : {"", "#1f6ae8", "#ffffff", "#f2b705"}) {
            auto* w = new Nuancier(hote, {}, pal);
            w->apply_theme(pal);
            if (*choix) w->marquer(std::string(choix));
            pl.vignettes.push_back(vue(*choix ? QString("chosen %1").arg(choix) : QString("none"), w));
        }
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"card_image", {}};
        auto* carte = new Card(hote, pal);
        carte->apply_theme(pal);
        carte->cale(40);
        carte->separateur();
        carte->cale(40);
        carte->resize(300, 83);
        carte->layout()->activate();
        pl.vignettes.push_back(
            {QString("card 300×83, spacer, rule, spacer"), carte->size(), [carte](QPainter& p) { carte->render(&p); }});
        QImage degrade(160, 100, QImage::Format_RGB32);
        {
            QPainter q(&degrade);
            QLinearGradient g(0, 0, 160, 100);
            g.setColorAt(0, QColor("#1966e7"));
            g.setColorAt(1, QColor("#3ddba0"));
            q.fillRect(degrade.rect(), g);
        }
        for (int l : {160, 3}) {
            auto* image = new ImageArrondie(hote, pal.card);
            image->montrer(QPixmap::fromImage(degrade.scaled(l, 100)));
            pl.vignettes.push_back(vue(QString("illustration r=%1").arg(image->rayon()), image));
        }
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"primitives", {}};
        const QColor encre = qcouleur(pal.text);
        const QColor fond = qcouleur(pal.elevated);
        for (const char* g : {"lecture", "pause", "suivant", "agrandir", "reset"})
            pl.vignettes.push_back({QString("picto %1 t=20").arg(g), QSize(64, 64), [=](QPainter& p) {
                                        p.fillRect(QRect(0, 0, 64, 64), fond);
                                        dessiner_picto(p, g, QPointF(32, 32), 20, encre);
                                    }});
        for (const char* g : {"roue", "maison"})
            pl.vignettes.push_back({QString("glyph %1").arg(g), QSize(26, 26),
                                    [=](QPainter& p) { dessiner_glyphe_lien(p, g, QPointF(13, 13), encre); }});
        for (const char* g : {"sessions", "temps", "pause", "passee"})
            pl.vignettes.push_back({QString("stat %1").arg(g), QSize(22, 22),
                                    [=](QPainter& p) { dessiner_icone_stat(p, g, qcouleur(pal.muted)); }});
        for (const auto& [zone, icone] : ICONES_ETATS())
            pl.vignettes.push_back({QString("zone %1").arg(qs(icone)), QSize(34, 34), [=, icone = icone](QPainter& p) {
                                        dessiner_icone_etat(p, icone, QPointF(17, 17), encre);
                                    }});
        const QColor carte = qcouleur(pal.card);
        const QColor rail = qcouleur(pal.elevated);
        for (double r : {4.0, 12.0, 40.0})
            pl.vignettes.push_back({QString("image_arrondie r=%1").arg(r), QSize(120, 44), [=](QPainter& p) {
                                        p.drawPixmap(0, 0, image_arrondie(120, 44, r, carte, rail, true, p.device()));
                                    }});
        for (int seg : {6, 10})
            pl.vignettes.push_back({QString("points_arrondis r=22 seg=%1").arg(seg), QSize(120, 44), [=](QPainter& p) {
                                        p.fillRect(QRect(0, 0, 120, 44), carte);
                                        p.setRenderHint(QPainter::Antialiasing);
                                        p.setPen(Qt::NoPen);
                                        p.setBrush(rail);
                                        p.drawPolygon(points_arrondis(0, 0, 120, 44, 22, seg));
                                    }});
        for (const char* texte : {"10:00", "11:11"})
            pl.vignettes.push_back({QString("chiffres %1").arg(texte), QSize(200, 70), [=](QPainter& p) {
                                        const QFont f = police(FAMILLES_CHIFFRES, 52, "bold");
                                        const double l = dessiner_chiffres(p, QPointF(100, 35), texte, f, encre);
                                        p.setPen(qcouleur(pal.separator));
                                        p.drawLine(QPointF(100 - l / 2, 66), QPointF(100 + l / 2, 66));
                                    }});
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"surfaces", {}};
        for (const std::string& couleur : {accent, std::string()}) {
            auto* w = new Pastille(hote, 8);
            w->set_couleurs(pal.bg, couleur);
            pl.vignettes.push_back(vue(couleur.empty() ? QString("pastille, no colour") : QString("pastille"), w));
        }
        auto* rangee = new FondArrondi(hote, 368, 40, 12, pal);
        rangee->set_couleurs(pal.bg, pal.card);
        pl.vignettes.push_back(vue("fond_arrondi r=12", rangee));
        for (bool actif : {true, false}) {
            auto* badge = new Badge(hote, pal);
            badge->set(t(actif ? "actif" : "inactif"), actif ? couleur_phase(theme_name, "dej") : pal.muted);
            pl.vignettes.push_back(vue(actif ? QString("badge actif") : QString("badge inactif"), badge));
        }
        for (const char* cle : {"reduire", "quitter"}) {
            auto* w = new LienTexte(
                hote, [] {}, police(FAMILLES_TEXTE, 11), pal);
            w->set_texte(t(cle));
            w->set_encre(pal.muted);
            pl.vignettes.push_back(vue(QString("lien_texte %1").arg(cle), w));
        }
        const struct {
            const char* horloge;
            const char* cycle;
            double arc;
        } cadrans[] = {{"25:00", "Session 1 / 4", 0},
                       {"12:30", "Session 1 / 4", -180},
                       {"1:05:00", "Session 2 / 4", -37.5},
                       {"00:00", "Toutes les sessions sont faites", 0}};
        for (const auto& c : cadrans) {
            auto* w = new Cadran(hote, pal);
            w->set_couleurs(pal.bg, pal.track, accent, pal.text, pal.muted);
            w->set_horloge(c.horloge);
            w->set_cycle(c.cycle);
            w->set_arc(c.arc);
            pl.vignettes.push_back(vue(QString("cadran %1 arc %2").arg(c.horloge).arg(c.arc), w));
        }
        toutes.push_back(std::move(pl));
    }
    {
        Planche pl{"statistiques", {}};
        for (bool actif : {true, false}) {
            auto* w = new OngletTexte(
                hote, t("periode_semaine"), [] {}, police(FAMILLES_TEXTE, 11, "bold"), pal);
            w->set_couleurs(actif ? accent : pal.elevated, actif ? encre_sur(accent) : pal.muted);
            pl.vignettes.push_back(vue(actif ? QString("onglet_texte selected") : QString("onglet_texte"), w));
        }
        for (const char* nom : {"sessions", "temps", "pause", "passee"})
            pl.vignettes.push_back(
                vue(QString("icone_stat %1").arg(nom), new IconeStat(hote, nom, pal.card, pal.muted)));
        const struct {
            const char* legende;
            std::array<std::int64_t, 7> minutes;
        } semaines[] = {{"busy week", {95, 0, 300, 1, 184, 0, 42}}, {"empty week", {}}};
        for (const auto& s : semaines) {
            auto* w = new GraphiqueSemaine(hote, pal, accent);
            w->resize(602, GraphiqueSemaine::HAUTEUR);
            std::array<JourTravail, 7> jours;
            for (std::size_t i = 0; i < 7; ++i) jours[i] = {t(JOURS_COURTS[(i + 3) % 7]), s.minutes[i], i == 6};
            w->montrer(jours);
            pl.vignettes.push_back(vue(QString("graphique_semaine, %1").arg(s.legende), w));
        }
        toutes.push_back(std::move(pl));
    }
    {
        // Edge pixels of a 30-pixel stadium at 1x, magnified 8 times: drawn
        // directly with antialiasing, and through a 3x supersample scaled down.
        Planche pl{"loupe", {}};
        const QColor fond = qcouleur(pal.bg);
        const QColor pilule = qcouleur(pal.elevated);
        const QImage direct = image_arrondie(40, 30, 15, fond, pilule, false).toImage();
        QImage grand(120, 90, QImage::Format_RGB32);
        grand.fill(fond);
        {
            QPainter q(&grand);
            q.setRenderHint(QPainter::Antialiasing);
            q.setPen(Qt::NoPen);
            q.setBrush(pilule);
            q.drawRoundedRect(QRectF(0, 0, 120, 90), 45, 45);
        }
        const QImage echantillon = grand.scaled(40, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int ecart = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const QColor a = direct.pixelColor(x, y), b = echantillon.pixelColor(x, y);
                ecart = std::max({ecart, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
            }
        std::printf("%s: largest channel gap between direct and supersampled stadium: %d\n", theme_name.c_str(), ecart);
        for (const auto& [nom, img] : {std::pair{QString("direct antialiased"), direct},
                                       std::pair{QString("3x supersampled, scaled down"), echantillon}})
            pl.vignettes.push_back(
                {nom + " ×8", QSize(320, 240), [img = img](QPainter& p) { p.drawImage(QRect(0, 0, 320, 240), img); }});
        toutes.push_back(std::move(pl));
    }
    {
        // The tray icon at the sizes handed to the system, in its states, and
        // the menu it opens, in both languages.
        Planche pl{"icone_tray", {}};
        auto etat = [&](const char* texte, std::string_view phase, bool fini = false) {
            const std::string c = couleur_phase(theme_name, phase);
            return CleIcone{texte, c, encre_sur(c), fini};
        };
        const std::pair<const char*, CleIcone> etats[] = {
            {"work", etat("25", "work")},   {"short break", etat("5", "short")}, {"long break", etat("15", "long")},
            {"lunch", etat("45", "dej")},   {"before the day", etat("2h", "attente")},
            {"finished", etat("", "work", true)},
        };
        for (const auto& [legende, cle] : etats)
            for (int t : IconeTray::TAILLES)
                pl.vignettes.push_back({QString("%1 %2").arg(legende).arg(t), QSize(t, t),
                                        [cle = cle, t](QPainter& p) { p.drawImage(QPoint(0, 0), dessiner_icone_tray(cle, t)); }});
        for (const char* langue : {"fr", "en"}) {
            set_langue(langue);
            auto file = std::make_shared<FileBarre>([] {});
            auto tray = std::make_shared<IconeTray>(*file, false);
            tray->actualiser_langue(textes_menu_barre());
            tray->menu().adjustSize();
            pl.vignettes.push_back({QString("menu %1").arg(langue), tray->menu().size(),
                                    [file, tray](QPainter& p) {
                                        (void)file;  // kept as long as the menu
                                        tray->menu().render(&p);
                                    }});
        }
        set_langue("fr");
        toutes.push_back(std::move(pl));
    }
    return toutes;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korvel::charger_polices(korvel::dossier_ressources() / "polices");
    if (argc < 2) {
        std::fprintf(stderr, "usage: korvel_galerie <folder>\n");
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dossier.path())) return 1;
    set_langue("fr");
    std::printf("text family: %s, digit family: %s\n", qPrintable(police(FAMILLES_TEXTE, 11).family()),
                qPrintable(police(FAMILLES_CHIFFRES, 11).family()));
    bool ok = true;
    for (const std::string theme : {"light", "dark"}) {
        auto hote = std::make_unique<QWidget>();
        std::vector<Vignette> tout;
        for (const Planche& pl : planches(hote.get(), theme)) {
            tout.insert(tout.end(), pl.vignettes.begin(), pl.vignettes.end());
            const QString nom = dossier.filePath(QString("%1_%2@2x.png").arg(qs(theme), pl.nom));
            ok = rendre(pl.vignettes, palette_du_theme(theme), 2).save(nom) && ok;
        }
        ok = rendre(tout, palette_du_theme(theme), 1).save(dossier.filePath(QString("%1.png").arg(qs(theme)))) && ok;
    }
    return ok ? 0 : 1;
}

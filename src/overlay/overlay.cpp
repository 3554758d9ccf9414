#include "overlay/overlay.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/couleurs.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "platform/fenetre.h"
#include "platform/fenetre_flottante.h"
#include "ui/kit/chiffres.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pictos.h"
#include "ui/kit/polices.h"
#include "ui/kit/transparence.h"

namespace korvel {

namespace {

// Rounding of the sizes: to the nearest, halves to the even neighbour.
int arrondi(double x) { return static_cast<int>(std::nearbyint(x)); }

// An extent under this is not drawn: a ring just started shows no dot.
constexpr double FAIT_MIN = 0.002;

// Without a compositing manager the clear pixels show black: a plain dark
// panel reads better.
QColor fond_de(bool translucide) { return translucide ? QColor(Qt::transparent) : qcouleur(THEMES().at("dark").card); }

}  // namespace

Overlay::Overlay(const Config& cfg, std::function<EtatOverlay()> etat, bool translucide)
    : QWidget(nullptr, drapeaux_fenetre_flottante()), cfg_(cfg), etat_(std::move(etat)) {
    setWindowTitle(TITRE);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    // AppKit hides a tool window whenever another application is in front,
    // which is all the time for a floating timer; read when the native
    // window is made, so set before it is.
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    setFocusPolicy(Qt::NoFocus);
    installer_accessibilite();
    // Never what keeps the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A see-through window needs an alpha channel chosen when its native
    // window is made: asked for even without a compositing manager, so that
    // one that starts later finds the window ready.
    transparence_possible_ = fond_transparent(this).alpha() == 0;
    translucide_ = translucide && transparence_possible_;
    fond_ = fond_de(translucide_);
    // The lit button follows the pointer.
    setMouseTracking(true);
    affiche_ = etat_();
    appliquer_reglages();
}

Overlay::~Overlay() = default;

bool Overlay::en_anneau() const { return cfg_.texte(cles::overlay_forme) == "anneau"; }

std::span<const std::string_view> Overlay::familles() const {
    return police_overlay(cfg_.texte(cles::overlay_police)).familles;
}

double Overlay::alpha_repos() const {
    return std::clamp(static_cast<double>(cfg_.entier(cles::overlay_alpha)) / 100.0, 0.05, 1.0);
}

std::string Overlay::couleur_chiffres() const {
    const std::string choix = cfg_.texte(cles::overlay_couleur);
    if (choix.size() == 7 && choix[0] == '#') return choix;
    const EtatOverlay& e = affiche_;
    const std::string base = e.finished ? palette_du_theme(e.theme).muted : couleur_phase(e.theme, e.phase, &cfg_);
    return eclaircir(base, 0.5);
}

double Overlay::largeur_chiffres() const {
    const QString texte = qs(affiche_.clock_text.empty() ? "00:00" : affiche_.clock_text);
    const double l = jeu_ ? jeu_->largeur(texte) : 0;
    if (!std::isfinite(l) || l <= 0) return arrondi(L_BASE * m_.facteur);
    return std::max(60.0, std::ceil(l));
}

void Overlay::mesurer() {
    Mesures m;
    m.facteur = std::clamp(static_cast<double>(cfg_.entier(cles::overlay_taille)) / 100.0, 0.5, 4.0);
    m.gabarit = static_cast<int>(affiche_.clock_text.empty() ? 5 : affiche_.clock_text.size());
    if (en_anneau()) {
        m.anneau = arrondi(ANNEAU_BASE * m.facteur);
        m.trait = std::max(4, arrondi(ANNEAU_TRAIT * m.facteur));
        m.corps = std::max(9, arrondi(m.anneau * 0.235));
        m.L = m.H = m.anneau;
    } else {
        m.anneau = 0;
        m.H = arrondi(H_BASE * m.facteur);
        m.corps = std::max(10, arrondi(CORPS_BASE * m.facteur));
    }
    m_ = m;
    const QFont police_voulue = police(familles(), m_.corps);
    if (!jeu_ || police_voulue != police_) {
        police_ = police_voulue;
        jeu_ = std::make_unique<JeuChiffres>(police_);
    }
    const QFontMetricsF fm(police_);
    m_.hauteur_texte = fm.ascent() + fm.descent();
    if (!en_anneau()) m_.L = static_cast<int>(largeur_chiffres()) + 2 * MARGE_CHIFFRES;
    m_.L_TOTAL = m_.L + 2 * RESERVE;
    m_.H_TOTAL = m_.H + BANDE_AGRANDIR;
    m_.X_HORLOGE = RESERVE + m_.L / 2.0;
    m_.Y_HORLOGE = m_.H * (en_anneau() ? 0.5 : 0.53);
}

void Overlay::appliquer_reglages() {
    mesurer();
    setFixedSize(m_.L_TOTAL, m_.H_TOTAL);
    decouper();
    emit remesure();
    set_alpha(survole_ ? ALPHA_SURVOL : alpha_repos());
    dernier_rendu_.reset();
    on_tick();
}

void Overlay::set_alpha(double valeur) {
    // The window system keeps the opacity as a property of the window: a
    // change costs no repaint, and an unchanged value not even a request.
    if (alpha_ == valeur) return;
    alpha_ = valeur;
    poser_opacite(this, valeur);
}

void Overlay::set_translucide(bool translucide) {
    const bool voulu = translucide && transparence_possible_;
    if (voulu == translucide_) return;
    translucide_ = voulu;
    fond_ = fond_de(voulu);
    decouper();
    redraw();
}

void Overlay::survol(bool dessus) { set_alpha(dessus ? ALPHA_SURVOL : alpha_repos()); }

void Overlay::stay_on_top() {
    suivre_tous_les_bureaux(this);
    enlever_ombre_fenetre(this, true);
    raise();
    // AppKit may put back what the raise took away.
    suivre_tous_les_bureaux(this);
    enlever_ombre_fenetre(this, true);
}

void Overlay::set_survole(bool survole) {
    if (survole == survole_) return;
    survole_ = survole;
    decouper();
}

QRegion Overlay::decoupe() const {
    if (translucide_) return {};
    if (survole_) return QRegion(0, 0, m_.L_TOTAL, m_.H_TOTAL);
    if (en_anneau()) return QRegion(RESERVE, 0, m_.anneau, m_.anneau, QRegion::Ellipse);
    QPainterPath panneau;
    const double rayon = std::min(m_.H / 2.0, RAYON_PANNEAU * m_.facteur);
    panneau.addRoundedRect(QRectF(RESERVE, 0, m_.L, m_.H), rayon, rayon);
    return QRegion(panneau.toFillPolygon().toPolygon());
}

void Overlay::decouper() {
    // The window system cuts the window to the region (the X shape
    // extension): the desktop shows around the panel without a compositor.
    const QRegion region = decoupe();
    if (region == mask()) return;
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
}
void Overlay::set_bouton_survole(std::optional<std::string> nom) { bouton_survole_ = std::move(nom); }

void Overlay::redraw() {
    ++redessins_;
    update();
}

void Overlay::on_tick() {
    EtatOverlay e = etat_();
    if (e.clock_text.empty()) e.clock_text = "00:00";
    const bool nom_change = e.clock_text != affiche_.clock_text || e.phase != affiche_.phase;
    if (static_cast<int>(e.clock_text.size()) != m_.gabarit) {
        // Measured for the new text before anything is drawn with the old size.
        affiche_ = e;
        appliquer_reglages();
        if (nom_change) annoncer_nom(this);
        return;
    }
    const Rendu r{e.clock_text, e.phase, e.finished, survole_, bouton_survole_, e.running};
    if (dernier_rendu_ && *dernier_rendu_ == r) return;
    const bool seconde_seule = dernier_rendu_ && e.theme == affiche_.theme &&
                               Rendu{dernier_rendu_->clock_text, r.phase,  r.finished, r.survole,
                                     r.bouton_survole,           r.running} == *dernier_rendu_;
    const EtatOverlay avant = affiche_;
    dernier_rendu_ = r;
    affiche_ = e;
    if (seconde_seule) {
        ++redessins_;
        update(zone_changee(avant, affiche_));
    } else {
        redraw();
    }
    if (nom_change) annoncer_nom(this);
}

void Overlay::apply_theme() {
    dernier_rendu_.reset();
    on_tick();
}

QString Overlay::nom_accessible() const {
    return qs(affiche_.clock_text) + ", " + qs(libelle_phase(affiche_.phase));
}

ControleAccessible::Partie Overlay::partie_accessible(int i) const {
    const Bouton b = boutons()[static_cast<std::size_t>(i)];
    Partie p;
    p.nom = qs(t(b.nom == "pause" ? "bouton_pause" : b.nom == "lecture" ? "bouton_demarrer" : "menu_ouvrir_fenetre"));
    const int d = b.ouvre ? DIAMETRE_AGRANDIR : DIAMETRE_BOUTON;
    p.zone = QRectF(b.cx - d / 2.0, b.cy - d / 2.0, d, d).toRect();
    // Pause does something while the timer runs, play while it does not.
    p.activable = b.ouvre || (b.nom == "pause") == affiche_.running;
    return p;
}

void Overlay::activer_partie(int i) {
    if (presser_bouton_) presser_bouton_(boutons()[static_cast<std::size_t>(i)].nom);
}

QRect Overlay::rect() const { return QRect(pos(), QSize(m_.L_TOTAL, m_.H_TOTAL)); }

std::vector<Overlay::Bouton> Overlay::boutons() const {
    return {
        {"pause", RESERVE / 2 + 3, m_.H / 2.0, "pause", false},
        {"lecture", m_.L_TOTAL - (RESERVE / 2 + 3.0), m_.H / 2.0, "lecture", false},
        {"agrandir", m_.L_TOTAL / 2.0, m_.H + BANDE_AGRANDIR / 2.0, "agrandir", true},
    };
}

std::optional<std::string> Overlay::bouton_sous(double x, double y) const {
    if (!survole_) return std::nullopt;
    for (const Bouton& b : boutons())
        if (std::abs(x - b.cx) <= RAYON_CIBLE && std::abs(y - b.cy) <= RAYON_CIBLE) return b.nom;
    return std::nullopt;
}

void Overlay::dessiner_bouton(QPainter& p, std::string_view picto, double cx, double cy, bool utile, bool survole,
                              int diametre) const {
    std::string fill, encre;
    if (utile) {
        fill = couleur_phase(affiche_.theme, affiche_.phase, &cfg_);
        if (survole) fill = melange_hex(fill, "#ffffff", 0.16);
        encre = encre_sur(fill);
    } else {
        fill = survole ? INACTIF_SURVOL : INACTIF;
        encre = ENCRE_INACTIF;
    }
    const double r = diametre / 2.0;
    const QPointF centre(cx, cy);
    p.save();
    p.setPen(QPen(qcouleur(fill), 1));
    p.setBrush(qcouleur(fill));
    p.drawEllipse(centre, r, r);
    p.restore();
    dessiner_picto(p, picto, centre, diametre * 0.3, qcouleur(encre));
}

double Overlay::fait() const {
    if (affiche_.total <= 0) return 0;
    const double f = 1 - affiche_.remaining / affiche_.total;
    return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0;
}

QRectF Overlay::cellule(const QString& texte, int i) const {
    // Every character keeps its place from one second to the next (the
    // digits share one width, or sit in fixed cells): a changed character
    // repaints its own cell, with room for the ink that leaves it and the shadow.
    const double total = jeu_->largeur(texte);
    const double x = m_.X_HORLOGE - total / 2 + jeu_->largeur(texte.left(i));
    const double l = jeu_->largeur(texte.mid(i, 1));
    const double h = m_.hauteur_texte;
    const double marge = 2 + m_.corps * 0.08;
    return QRectF(x - marge, m_.Y_HORLOGE - h / 2 - marge, l + 2 * marge + 1, h + 2 * marge + 2);
}

QRect Overlay::zone_anneau(double de, double a) const {
    // The piece of ring between two extents, sampled every degree.
    const double d = m_.anneau;
    const int trait = m_.trait;
    const double rayon = d / 2 - trait / 2.0 - 1;
    const QPointF centre(RESERVE + d / 2, d / 2);
    const double debut = std::min(de, a), fin = std::max(de, a);
    QRectF zone;
    for (double e = debut;; e = std::min(fin, e + 1.0)) {
        const double angle = (90.0 + e) * std::numbers::pi / 180.0;
        const QPointF point = centre + QPointF(rayon * std::cos(angle), -rayon * std::sin(angle));
        zone = zone.isNull() ? QRectF(point, QSizeF(0.01, 0.01)) : zone.united(QRectF(point, QSizeF(0.01, 0.01)));
        if (e >= fin) break;
    }
    const double marge = trait / 2.0 + 2;
    return zone.adjusted(-marge, -marge, marge, marge).toAlignedRect();
}

QRegion Overlay::zone_changee(const EtatOverlay& avant, const EtatOverlay& apres) const {
    const QString a = qs(avant.clock_text), b = qs(apres.clock_text);
    if (a.size() != b.size() || !jeu_) return QRegion(QWidget::rect());
    QRegion zone;
    for (int i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) zone += cellule(b, i).toAlignedRect();
    if (en_anneau()) {
        const auto etendue = [](const EtatOverlay& e) {
            if (e.total <= 0) return 0.0;
            const double f = std::clamp(1 - e.remaining / e.total, 0.0, 1.0);
            return f > FAIT_MIN ? -359.999 * f : 0.0;
        };
        const double de = etendue(avant), vers = etendue(apres);
        if (de != vers) zone += zone_anneau(de, vers);
    }
    return zone & QWidget::rect();
}

void Overlay::peindre(QPainter& p) const {
    const QRect tout(0, 0, m_.L_TOTAL, m_.H_TOTAL);
    p.save();
    if (translucide_) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(tout, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        p.fillRect(tout, fond_);
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QColor chiffres = qcouleur(couleur_chiffres());
    if (en_anneau()) {
        const double d = m_.anneau, x0 = RESERVE;
        const int trait = m_.trait;
        p.setPen(Qt::NoPen);
        p.setBrush(qcouleur(DISQUE));
        p.drawEllipse(QRectF(x0, 0, d, d));
        const double b0 = trait / 2.0 + 1, b1 = d - trait / 2.0 - 1;
        const QRectF boite(x0 + b0, b0, b1 - b0, b1 - b0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(qcouleur(PISTE), trait, Qt::SolidLine, Qt::FlatCap));
        p.drawEllipse(boite);
        if (const double f = fait(); f > FAIT_MIN) {
            // From twelve o'clock, clockwise: a negative span in Qt's sixteenths of a degree.
            p.setPen(QPen(chiffres, trait, Qt::SolidLine, Qt::FlatCap));
            p.drawArc(boite, 90 * 16, -static_cast<int>(std::lround(359.999 * f * 16)));
        }
    }
    if (jeu_) {
        const bool ombre = !en_anneau() && alpha_repos() > SEUIL_OMBRE;
        // Digits straight on the desktop get a dark outline: light ink alone
        // vanishes on a white document. On the panel or the ring's disc they
        // already stand on dark.
        Contour contour;
        if (translucide_ && !en_anneau()) contour = {qcouleur(CONTOUR), std::max(1.5, m_.corps * 0.05)};
        jeu_->dessiner(p, QPointF(m_.X_HORLOGE, m_.Y_HORLOGE), qs(affiche_.clock_text),
                       en_anneau() ? qcouleur(CHIFFRES_ANNEAU) : chiffres, ombre, contour);
    }
    if (survole_) {
        const bool tourne = affiche_.running && !affiche_.finished;
        for (const Bouton& b : boutons()) {
            const bool utile = b.nom == "agrandir" || (b.nom == "pause") == tourne;
            dessiner_bouton(p, b.picto, b.cx, b.cy, utile, bouton_survole_ == b.nom,
                            b.nom == "agrandir" ? DIAMETRE_AGRANDIR : DIAMETRE_BOUTON);
        }
    }
    p.restore();
}

void Overlay::paintEvent(QPaintEvent* event) {
    ++repeintures_;
    QPainter p(this);
    p.setClipRegion(event->region());
    peindre(p);
}

void Overlay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    preparer_fenetre_flottante(this);
}

}  // namespace korvel

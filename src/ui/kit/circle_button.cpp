/*
 * Paints a round button whose look depends on two amounts, hover and press, that the transition
 * moves between 0 and 1. Mouse handlers only choose targets through vers; peindre reads whatever
 * the amounts are at that moment, and the release handler reads the press amount again to decide
 * whether a click took place. Keyboard and accessibility activation run the command directly,
 * without going through those amounts.
 */
#include "ui/kit/circle_button.h"

#include <QMouseEvent>
#include <QPainterPath>
#include <QPainter>

#include "i18n/strings.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pictos.h"

namespace korvel {

namespace {

constexpr double SEUIL_CLIC = 0.2;

}  // namespace

CircleButton::CircleButton(QWidget* master, std::string glyphe, std::function<void()> command, const Palette& theme,
                           bool primary, int diametre)
    : WidgetKit(master),
      glyphe_(std::move(glyphe)),
      command_(std::move(command)),
      theme_(theme),
      primary_(primary),
      d_(diametre) {
    installer_accessibilite();
    rendre_focalisable();
    setFixedSize(d_, d_);
    setCursor(Qt::ArrowCursor);
}

void CircleButton::set_glyphe(const std::string& glyphe) {
    if (glyphe == glyphe_) return;
    glyphe_ = glyphe;
    update();
    // The accessible name is derived from the glyph, so it changes along with it.
    annoncer_nom(this);
}

void CircleButton::apply_theme(const Palette& theme, const std::string& accent) {
    // The first call goes through even with the colours set at construction, since pret_ must
    // become true for anything to be painted.
    if (pret_ && theme == theme_ && accent == accent_) return;
    theme_ = theme;
    accent_ = accent;
    pret_ = true;
    update();
}

void CircleButton::vers(std::optional<double> melange, std::optional<double> appui) {
    pret_ = true;
    transition_.aller_vers({melange, appui}, reduce_motion);
}

void CircleButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    dedans_ = true;
    vers(std::nullopt, 1.0);
}

// Acts only when the pointer crosses the edge during a press. Leaving drops both amounts, but
// coming back restores the hover alone, so the press does not start again.
void CircleButton::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton)) return;
    const bool dedans = rect().contains(e->position().toPoint());
    if (dedans == dedans_) return;
    dedans_ = dedans;
    if (dedans)
        vers(1.0, std::nullopt);
    else
        vers(0.0, 0.0);
}

void CircleButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // A release away from the button is a change of mind, whatever the press amount.
    const bool clic = appui_ > SEUIL_CLIC && rect().contains(e->position().toPoint());
    // The click was decided above from the press amount, before this call sends it back to 0.
    vers(std::nullopt, 0.0);
    if (clic && command_) command_();
}

void CircleButton::enterEvent(QEnterEvent*) { vers(1.0, std::nullopt); }

void CircleButton::leaveEvent(QEvent*) { vers(0.0, 0.0); }

void CircleButton::peindre(QPainter& p) const {
    if (!pret_) return;
    p.fillRect(QRectF(0, 0, d_, d_), qcouleur(theme_.bg));
    const std::string& base = primary_ ? accent_ : theme_.elevated;
    std::string fond = melange_hex(base, LUMIERE_SURVOL, 0.12 * melange_);
    fond = melange_hex(fond, OMBRE_APPUI, 0.2 * appui_);
    const std::string encre = primary_ ? encre_sur(fond) : theme_.text;
    // The margin grows from 1 to 3 as the press deepens: at a diameter of 56 the disc shrinks from
    // 54 to 50.
    const double marge = 1 + 2 * appui_;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(qcouleur(fond));
    p.drawEllipse(QRectF(marge, marge, d_ - 2 * marge, d_ - 2 * marge));
    p.restore();
    const double t = d_ * (primary_ ? 0.3 : 0.26) * (1 - 0.05 * appui_);
    dessiner_picto(p, glyphe_, QPointF(d_ / 2.0, d_ / 2.0), t, qcouleur(encre));
}

QString CircleButton::nom_accessible() const {
    const struct {
        std::string_view glyphe, cle;
    } noms[] = {{"lecture", "bouton_demarrer"},
                {"pause", "bouton_pause"},
                {"suivant", "bouton_passer"},
                {"reset", "bouton_reset"}};
    for (const auto& n : noms)
        if (n.glyphe == glyphe_) return qs(t(n.cle));
    // A glyph outside the table gives a null name.
    return {};
}

QPainterPath CircleButton::contour_focus() const {
    QPainterPath chemin;
    chemin.addEllipse(QRectF(1, 1, d_ - 2, d_ - 2));
    return chemin;
}

void CircleButton::presser() {
    if (command_) command_();
}

void CircleButton::activer_accessible() {
    if (command_) command_();
}

}  // namespace korvel

#include "ui/kit/switch.h"

#include <QPainter>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"

namespace korvel {

namespace {

const QColor BOUTON(0xff, 0xff, 0xff);

}  // namespace

Switch::Switch(QWidget* master, bool initial, std::function<void(bool)> command, const Palette& theme,
               std::optional<std::string> accent)
    : BoutonKit(master), command_(std::move(command)), theme_(theme), etat_(initial), position_(initial ? 1 : 0) {
    if (accent) accent_ = *accent;
    rayon_focus_ = H / 2.0;
    setFixedSize(L, H);
    setCursor(Qt::ArrowCursor);
}

void Switch::set(bool etat) {
    if (etat == etat_) return;
    etat_ = etat;
    transition_.aller_vers({etat ? 1.0 : 0.0}, reduce_motion);
    annoncer_coche(this);
}

void Switch::apply_theme(const Palette& theme, std::optional<std::string> accent) {
    const std::string nouvel = accent.value_or(accent_);
    if (theme == theme_ && nouvel == accent_) return;
    theme_ = theme;
    accent_ = nouvel;
    update();
}

void Switch::basculer() {
    set(!etat_);
    if (command_) command_(etat_);
}

void Switch::peindre(QPainter& p) const {
    // A switch always sits on a card.
    const QColor carte = qcouleur(theme_.card);
    p.fillRect(QRectF(0, 0, L, H), carte);
    forme_arrondie(p, QPointF(1, 1), 44, 25, 12.5, carte, qcouleur(melange_hex(theme_.elevated, accent_, position_)));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(BOUTON);
    p.drawEllipse(QRectF(3 + 19 * position_, 3, 21, 21));
    p.restore();
}

void Switch::etat_accessible(QAccessible::State& s) const {
    s.checkable = true;
    s.checked = etat_;
}

}  // namespace korvel

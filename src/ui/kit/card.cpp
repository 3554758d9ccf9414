/*
 * Builds a themed container that paints a rounded panel and stacks rows in an inner widget.
 * Separators and spacers are appended, in call order, to the layout that `lignes` returns.
 * `apply_theme` retints the content and the rules recorded in `separateurs_`, then asks for a
 * repaint, where the background colour is laid down before the rounded shape.
 */
#include "ui/kit/card.h"

#include <QPainter>
#include <QVBoxLayout>

#include "ui/kit/formes.h"
#include "ui/kit/peinture.h"

namespace korvel {

namespace {

constexpr int PLUS_PETIT = 4;

}  // namespace

Card::Card(QWidget* master, const Palette& theme) : WidgetKit(master), theme_(theme) {
    auto* cadre = new QVBoxLayout(this);
    cadre->setContentsMargins(1, 1, 1, 1);
    cadre->setSpacing(0);
    contenu = new QWidget(this);
    // The content stays see-through: a filled rectangle would square the corners off.
    auto* lignes = new QVBoxLayout(contenu);
    lignes->setContentsMargins(0, 0, 0, 0);
    lignes->setSpacing(0);
    cadre->addWidget(contenu);
    teinter(contenu, theme_.card);
}

// The cast is unchecked: it holds because the constructor gives `contenu` a `QVBoxLayout`, so a
// layout of another type must not replace it.
QVBoxLayout* Card::lignes() const { return static_cast<QVBoxLayout*>(contenu->layout()); }

void Card::teinter(QWidget* w, const std::string& couleur) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, qcouleur(couleur));
    w->setPalette(pal);
}

// Unlike `teinter`, this makes the widget fill its rectangle with the colour.
void Card::colorer(QWidget* w, const std::string& couleur) {
    teinter(w, couleur);
    w->setAutoFillBackground(true);
}

void Card::apply_theme(const Palette& theme) {
    if (theme == theme_) return;
    theme_ = theme;
    teinter(contenu, theme_.card);
    for (QWidget* s : separateurs_) colorer(s, theme_.separator);
    update();
}

QWidget* Card::separateur() {
    auto* ligne = new QWidget(contenu);
    auto* marges = new QHBoxLayout(ligne);
    marges->setContentsMargins(MARGE_SEPARATEUR, 0, MARGE_SEPARATEUR, 0);
    auto* filet = new QWidget(ligne);
    filet->setFixedHeight(1);
    colorer(filet, theme_.separator);
    marges->addWidget(filet);
    lignes()->addWidget(ligne);
    // Records the thin inner rule, not the row around it. These are plain pointers that
    // `apply_theme` follows, so a rule must outlive the last theme change.
    separateurs_.push_back(filet);
    return filet;
}

QWidget* Card::cale(int hauteur) {
    // Left unpainted: the card shows through, corners included.
    auto* c = new QWidget(contenu);
    c->setFixedHeight(hauteur);
    lignes()->addWidget(c);
    return c;
}

void Card::peindre(QPainter& p) const {
    const int w = width();
    const int h = height();
    // Below 4 pixels in either direction nothing is painted, not even the background.
    if (w < PLUS_PETIT || h < PLUS_PETIT) return;
    const QColor fond = qcouleur(theme_.bg);
    const QColor carte = qcouleur(theme_.card);
    p.fillRect(QRectF(0, 0, w, h), fond);
    // Its size follows every resize: kept out of the cache so it does not fill it with one-off sizes.
    poser_forme(p, QPointF(0, 0), image_arrondie(w, h, RAYON, fond, carte, false, p.device()), [&] {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(carte);
        p.drawPolygon(points_arrondis(0, 0, w - 1, h - 1, RAYON));
        p.restore();
    });
}

}  // namespace korvel

/*
 * Builds the collection's card as a heading with a hand-painted badge, a wrapped description, and
 * a row of short terms ending in a link. Captions are registered in textes_, so a language change
 * only has to reread those bindings. The constructor sets structure and fonts, while the ink of
 * the labels and rules comes from apply_theme. A click on the link goes out as lien_demande with
 * the stored address, and opening it is left to whoever receives the signal.
 */
#include "ui/window/carte_collection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/couleurs.h"
#include "i18n/strings.h"
#include "ui/kit/card.h"
#include "ui/kit/formes.h"
#include "ui/kit/lien_texte.h"
#include "ui/kit/peinture.h"
#include "ui/kit/widget_kit.h"
#include "ui/window/outils.h"

namespace korvel {

// The collection's badge: a honey pill with a dot and the word "Collection".
class BadgeCollection : public WidgetKit {
public:
    // The size is fixed and the word is not measured: it starts at x = 23, which leaves 88 - 23 =
    // 65 pixels for it in every language.
    static constexpr int LARGEUR = 88;
    static constexpr int HAUTEUR = 22;
    static constexpr std::string_view MIEL_CLAIR = "#f2b705";
    static constexpr std::string_view MIEL_SOMBRE = "#f7c948";

    BadgeCollection(QWidget* parent, const Habillage& h) : WidgetKit(parent), h_(h) {
        setFixedSize(LARGEUR, HAUTEUR);
    }
    void set_mot(const std::string& mot) {
        mot_ = qs(mot);
        update();
    }
    void apply_theme(const Habillage& h) {
        h_ = h;
        update();
    }
    void peindre(QPainter& p) const override {
        // Any theme other than "light" takes the second honey.
        const std::string miel(h_.theme == "light" ? MIEL_CLAIR : MIEL_SOMBRE);
        // A radius of half the height, 22 / 2.0 = 11, turns both ends into half circles, so the
        // pill shape follows HAUTEUR if it changes.
        forme_arrondie(p, QPointF(0, 0), LARGEUR, HAUTEUR, HAUTEUR / 2.0, qcouleur(h_.pal.card),
                       qcouleur(melange_hex(h_.pal.card, miel, 0.18)));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(qcouleur(miel));
        // The dot spans x = 9 to 16, which leaves 7 pixels before the word at 23. These offsets
        // are tied to the 22-pixel height.
        p.drawEllipse(QRectF(9, 8, 7, 7));
        p.setFont(texte(10, "bold"));
        p.setPen(qcouleur(melange_hex(miel, h_.pal.text, 0.55)));
        texte_a_gauche(p, QPointF(23, 11), mot_);
    }

private:
    Habillage h_;
    QString mot_;
};

namespace {

constexpr int MARGE = 20;

}  // namespace

CarteCollection::CarteCollection(QWidget* parent, std::string site, const Habillage& h)
    : QObject(parent), site_(std::move(site)) {
    collection_card_ = new Card(parent, h.pal);
    collection_card_->setObjectName("collection_card");
    auto* corps = new QWidget(collection_card_->contenu);
    auto* pile = new QVBoxLayout(corps);
    pile->setContentsMargins(MARGE, 20, MARGE, 20);
    pile->setSpacing(0);
    auto* entete = new QHBoxLayout;
    entete->setSpacing(9);
    badge_ = new BadgeCollection(corps, h);
    badge_->setObjectName("collection_badge");
    textes_.lier("menu_collection", [this](const std::string& s) { badge_->set_mot(s); });
    titre_ = titre_carte(corps, "collection_titre");
    lier_texte(textes_, titre_, "brisola");
    entete->addWidget(badge_, 0, Qt::AlignVCenter);
    entete->addWidget(titre_, 0, Qt::AlignVCenter);
    entete->addStretch(1);
    pile->addLayout(entete);
    pile->addSpacing(10);
    texte_ = etiquette(corps, texte(13), Qt::AlignLeft);
    texte_->setObjectName("collection_texte");
    texte_->setWordWrap(true);
    lier_texte(textes_, texte_, "collection_desc", 520);
    pile->addWidget(texte_);
    pile->addSpacing(12);
    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(14);
    // A rule follows each term, the last one too, so the third rule stands between the final term
    // and the link added after the loop.
    for (const char* cle : {"exercices_guides", "reperes_bien_etre", "suivi_pauses"}) {
        auto* mot = etiquette(corps, texte(12), Qt::AlignLeft | Qt::AlignVCenter);
        lier_texte(textes_, mot, cle);
        rangee->addWidget(mot, 0, Qt::AlignVCenter);
        mots_.push_back(mot);
        auto* filet = new QWidget(corps);
        filet->setFixedSize(1, 14);
        // A plain child widget does not paint its own background by default, and this fill is what
        // makes the 1 by 14 rule visible in its palette colour.
        filet->setAutoFillBackground(true);
        rangee->addWidget(filet, 0, Qt::AlignVCenter);
        filets_.push_back(filet);
    }
    lien_ = new LienTexte(corps, [this] { emit lien_demande(site_); }, texte(12, "bold"), h.pal);
    lien_->setObjectName("collection_lien");
    textes_.lier("parcourir_collection", [this](const std::string& s) { lien_->set_texte(s); });
    rangee->addWidget(lien_, 0, Qt::AlignVCenter);
    rangee->addStretch(1);
    pile->addLayout(rangee);
    collection_card_->lignes()->addWidget(corps);
}

// The card keeps no copy of the theme. The badge does, because it needs the colours again at each
// repaint.
void CarteCollection::apply_theme(const Habillage& h) {
    collection_card_->apply_theme(h.pal);
    badge_->apply_theme(h);
    encrer(titre_, h.pal.text);
    encrer(texte_, h.pal.muted);
    for (QLabel* l : mots_) encrer(l, h.pal.muted);
    for (QWidget* f : filets_) encrer(f, h.pal.text, h.pal.separator);
    lien_->set_encre(h.accent);
}

}  // namespace korvel

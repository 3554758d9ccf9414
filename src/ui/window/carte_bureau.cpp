#include "ui/window/carte_bureau.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/bureau.h"
#include "core/moteur.h"
#include "i18n/strings.h"
#include "storage/reglages.h"
#include "ui/kit/card.h"
#include "ui/kit/fond_arrondi.h"
#include "ui/kit/peinture.h"
#include "ui/kit/polices.h"
#include "ui/kit/switch.h"
#include "ui/window/bureau_ui.h"
#include "ui/window/outils.h"

namespace korvel {

namespace {

constexpr int MARGE = 20;
constexpr int MARGE_CHAMPS = 14;

// The header: a press anywhere on it flips the switch, as a press on the switch does.
class EnteteBureau : public QWidget {
public:
    EnteteBureau(QWidget* parent, Switch*& sw) : QWidget(parent), sw_(sw) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && sw_) sw_->activer_accessible();
    }

private:
    Switch*& sw_;
};

}  // namespace

const std::vector<CarteBureau::Champ>& CarteBureau::CHAMPS() {
    static const std::vector<Champ> champs{
        {cles::bureau_debut, "bureau_arrivee", 6},         {cles::bureau_fin, "bureau_depart", 6},
        {cles::bureau_sessions, "bureau_sessions_label", 4}, {cles::bureau_pause_duree, "bureau_chaque_pause", 7},
        {cles::bureau_dej_debut, "bureau_dejeuner_a", 6},  {cles::bureau_dej_duree, "bureau_pendant", 7},
    };
    return champs;
}

CarteBureau::CarteBureau(QWidget* parent, Reglages& reglages, BureauUi& bureau, const Habillage& h)
    : QObject(parent), reglages_(reglages), h_(h) {
    bureau_card_ = new Card(parent, h.pal);
    bureau_card_->setObjectName("bureau_card");
    auto* corps = new QWidget(bureau_card_->contenu);
    auto* pile = new QVBoxLayout(corps);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);

    auto* entete = new EnteteBureau(corps, switch_);
    auto* rangee = new QHBoxLayout(entete);
    rangee->setContentsMargins(MARGE, 16, MARGE, 0);
    rangee->setSpacing(14);
    auto* bloc = new QWidget(entete);
    bloc->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* textes = new QVBoxLayout(bloc);
    textes->setContentsMargins(0, 0, 0, 0);
    textes->setSpacing(4);
    auto* ligne_titre = new QHBoxLayout;
    ligne_titre->setSpacing(8);
    titre_ = titre_carte(bloc, "bureau_titre");
    mention_ = new FondArrondi(bloc, 58, 20, 10, h.pal);
    mention_->setObjectName("bureau_mention");
    mention_texte_ = etiquette(mention_, texte(10, "bold"), Qt::AlignCenter);
    lier_texte(textes_, mention_texte_, "avance");
    mention_texte_->setGeometry(0, 0, 58, 20);
    ligne_titre->addWidget(titre_);
    ligne_titre->addWidget(mention_, 0, Qt::AlignVCenter);
    ligne_titre->addStretch(1);
    description_ = etiquette(bloc, texte(12), Qt::AlignLeft);
    lier_texte(textes_, description_, "journee_bureau_desc");
    textes->addLayout(ligne_titre);
    textes->addWidget(description_);
    rangee->addWidget(bloc, 1);
    switch_ = new Switch(entete, reglages_.cfg().booleen(cles::bureau), [&bureau](bool etat) { bureau.on_switch_bureau(etat); },
                         h.pal, accent_ou_defaut(h));
    switch_->setObjectName("bureau_card_switch");
    lier_legende(textes_, titre_, "journee_bureau", switch_);
    rangee->addWidget(switch_, 0, Qt::AlignVCenter);
    pile->addWidget(entete);
    bureau.ajouter_switch(switch_);

    // The separator always lies between the header and the fields.
    separateur_ = new QWidget(corps);
    auto* sep = new QHBoxLayout(separateur_);
    sep->setContentsMargins(MARGE_CHAMPS, 16, MARGE_CHAMPS, 0);
    auto* filet = new QWidget(separateur_);
    filet->setObjectName("bureau_sep");
    filet->setFixedHeight(1);
    filet->setAutoFillBackground(true);
    sep->addWidget(filet);
    pile->addWidget(separateur_);

    bureau_ligne_ = new QWidget(corps);
    bureau_ligne_->setObjectName("bureau_ligne");
    auto* grille = new QGridLayout(bureau_ligne_);
    grille->setContentsMargins(MARGE_CHAMPS, 4, MARGE_CHAMPS, 12);
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(8);
    const QFont chiffres = police(FAMILLES_CHIFFRES, 14);
    for (std::size_t i = 0; i < CHAMPS().size(); ++i) {
        const Champ& c = CHAMPS()[i];
        auto* cellule = new QWidget(bureau_ligne_);
        auto* cl = new QVBoxLayout(cellule);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->setSpacing(5);
        auto* legende = etiquette(cellule, texte(11));
        auto* champ = new QLineEdit(qs(texte_champ_bureau(reglages_.cfg(), c.cle)), cellule);
        champ->setObjectName(qs(nom_cle(c.cle)));
        // Their face, loaded for them alone, once the settings show them.
        au_premier_affichage(champ, [champ, chiffres, largeur = c.largeur] {
            champ->setFont(chiffres);
            champ->setFixedWidth(QFontMetrics(chiffres).averageCharWidth() * largeur + 12);
        });
        champ->setAlignment(Qt::AlignCenter);
        champ->setFrame(false);
        champ->setTextMargins(0, 6, 0, 6);
        champ->setAttribute(Qt::WA_MacShowFocusRect, false);
        champ->setFocusPolicy(Qt::StrongFocus);
        champ->setAutoFillBackground(true);
        lier_legende(textes_, legende, c.legende, champ);
        champ->installEventFilter(this);
        const IdCle cle = c.cle;
        connect(champ, &QLineEdit::textEdited, this,
                [&bureau, cle](const QString& texte_champ) { bureau.on_bureau_changed(cle, texte_champ.toStdString()); });
        cl->addWidget(legende, 0, Qt::AlignHCenter);
        cl->addWidget(champ, 0, Qt::AlignHCenter);
        grille->addWidget(cellule, static_cast<int>(i / 3), static_cast<int>(i % 3), Qt::AlignHCenter | Qt::AlignTop);
        grille->setColumnStretch(static_cast<int>(i % 3), 1);
        legendes_.push_back(legende);
        champs_.emplace_back(cle, champ);
    }
    pile->addWidget(bureau_ligne_);
    auto* bas = new QWidget(corps);
    bas->setFixedHeight(16);
    pile->addWidget(bas);
    bureau_card_->lignes()->addWidget(corps);

    connect(&bureau, &BureauUi::champs_bureau_montres, this, &CarteBureau::montrer_champs);
    montrer_champs(reglages_.cfg().booleen(cles::bureau));
}

QLineEdit* CarteBureau::champ(IdCle cle) const {
    for (const auto& [c, champ] : champs_)
        if (c == cle) return champ;
    return nullptr;
}

void CarteBureau::montrer_champs(bool montres) {
    if (separateur_->isHidden() != montres && bureau_ligne_->isHidden() != montres) return;
    separateur_->setVisible(montres);
    bureau_ligne_->setVisible(montres);
    emit hauteur_changee();
}

void CarteBureau::activer_champs(bool actifs) {
    actifs_ = actifs;
    for (auto& [cle, champ] : champs_) champ->setEnabled(actifs);
    encrer_champs();
}

void CarteBureau::focaliser_arrivee() {
    if (QLineEdit* arrivee = champ(cles::bureau_debut)) {
        arrivee->setFocus(Qt::OtherFocusReason);
        arrivee->selectAll();
    }
}

bool CarteBureau::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int cle = static_cast<QKeyEvent*>(event)->key();
    if (cle == Qt::Key_Escape || cle == Qt::Key_Return || cle == Qt::Key_Enter) {
        emit clavier_rendu();
        return true;
    }
    return false;
}

void CarteBureau::encrer_champs() {
    for (auto& [cle, champ] : champs_) {
        encrer(champ, actifs_ ? h_.pal.text : h_.pal.muted, actifs_ ? h_.pal.elevated : h_.pal.card);
        QPalette pal = champ->palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, qcouleur(h_.pal.muted));
        pal.setColor(QPalette::Disabled, QPalette::Base, qcouleur(h_.pal.card));
        champ->setPalette(pal);
    }
}

void CarteBureau::apply_theme(const Habillage& h) {
    h_ = h;
    bureau_card_->apply_theme(h.pal);
    encrer(titre_, h.pal.text);
    mention_->set_couleurs(h.pal.card, h.pal.elevated);
    encrer(mention_texte_, h.pal.muted);
    encrer(description_, h.pal.muted);
    switch_->apply_theme(h.pal, accent_ou_defaut(h));
    encrer(bureau_card_->findChild<QWidget*>("bureau_sep"), h.pal.text, h.pal.separator);
    for (QLabel* l : legendes_) encrer(l, h.pal.muted);
    encrer_champs();
}

}  // namespace korvel

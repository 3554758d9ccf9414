/*
 * Builds the break panel and redraws it from the state of its session. The widgets are made once,
 * at construction, and from then on are only shown, hidden or given new texts and colours. A press
 * calls the session, and the session's `changement` callback runs montrer, which compares the
 * session with what was last drawn and sets visibility, texts and heights. Wrapped labels need a
 * width before they have a height, so texts are fitted with the current text width and fitted
 * again a moment later. The rest of the window hears of openings, height changes and postponed
 * breaks through signals.
 */
#include "ui/pause/panneau_pause.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/arrondi.h"
#include "i18n/strings.h"
#include "platform/memoire.h"
#include "storage/reglages.h"
#include "ui/kit/card.h"
#include "ui/kit/case_etat.h"
#include "ui/kit/etiquettes.h"
#include "ui/kit/image_arrondie.h"
#include "ui/kit/jauge.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"

namespace korvel {

namespace {

using Ecran = SeancePause::Ecran;

// The window's left and right margins together: the card spans the rest.
constexpr int MARGES_FENETRE = 48;
// Milliseconds between drawing a new break and measuring its text width a second time.
constexpr int SECOND_PASSAGE_MS = 60;
// Width of one zone tile: two per row, 10 apart, across the content.
constexpr int LARGEUR_CASE = 311;
// The gap in both directions, and the margin under the grid. Two tiles and one gap make 2 × 311 +
// 10 = 632 pixels across.
constexpr int ECART_CASES = 10;

// A frame hidden until its content is shown.
QWidget* cadre(QWidget* parent, QWidget* w, QMargins marges, Qt::Alignment align = Qt::AlignHCenter) {
    // Only the frame is hidden, not w, so showing the frame is enough to bring w back. That is why
    // the code below toggles cadre_de(label) rather than the label.
    QWidget* c = encadrer(parent, w, marges, align);
    c->hide();
    return c;
}

// Adds the stretch on the left only. The caller closes the row with a second stretch after its
// widgets; without it they would be pushed to the right.
QBoxLayout* rangee_centree(QWidget* w, int ecart) {
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(ecart);
    l->addStretch(1);
    return l;
}

// A button named after the string key of its text, which retexter reads back.
Pilule* pilule(QWidget* parent, const std::string& cle, std::function<void()> action, const Palette& pal,
               const char* ton = "neutre") {
    auto* p = new Pilule(parent, t(cle), std::move(action), pal, ton);
    p->setObjectName(qs(cle));
    return p;
}

// Keeps a hidden widget's place in its layout, or gives it up.
void garder_place(QWidget* w, bool garder) {
    // sizePolicy() gives a copy, so the change counts only once it is set back on the widget.
    QSizePolicy politique = w->sizePolicy();
    if (politique.retainSizeWhenHidden() == garder) return;
    politique.setRetainSizeWhenHidden(garder);
    w->setSizePolicy(politique);
}

}  // namespace

// The settings and the scheduler are kept by reference and must outlive the panel. Until
// apply_theme is called, the light palette stands in, with its text colour as accent.
PanneauPause::PanneauPause(QWidget* parent, Reglages& reglages, const Moteur& moteur, Journal& journal,
                           const Contenus& catalogue, Planificateur& planificateur, std::filesystem::path contenus,
                           Aleatoire alea)
    : QWidget(parent),
      reglages_(reglages),
      seance_(reglages.cfg(), moteur, catalogue, journal, planificateur, std::move(alea)),
      planificateur_(planificateur),
      contenus_(std::move(contenus)),
      pal_(palette_du_theme("light")),
      accent_(pal_.text) {
    setObjectName("panneau_pause");
    construire();
    hide();
    // Connected last: montrer uses the widgets that construire makes, and would meet null pointers
    // if the session called it earlier.
    seance_.changement = [this] { montrer(); };
}

// Both callbacks hold `this`. The session is a member, destroyed after this body, and the
// scheduler lives on, so each must let go of the panel before its widgets are torn down.
PanneauPause::~PanneauPause() {
    seance_.changement = nullptr;
    if (second_passage_) planificateur_.annuler(*second_passage_);
}

// The layout comes first because the three builders add to layout(), and their order is the order
// on screen from top to bottom. retexter comes after them, since it writes to widgets from all
// three.
void PanneauPause::construire() {
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    construire_carte();
    construire_question();
    construire_dessous();
    retexter();
    // A text still empty is fitted when it gets one (and all are when a break
    // shows): measured now, it would load the face of a quote or a gesture
    // that only a break displays.
    for (QLabel* l : textes_a_largeur())
        if (!l->text().isEmpty()) caler_etiquette(l, largeur_texte_pause());
}

// The card: the exercise, then the feeling.
void PanneauPause::construire_carte() {
    // The parts are created in one order and placed in another: the labels get their frames from
    // the table further down, and the last loop stacks everything in reading order.
    pause_card_ = new Card(this, pal_);
    pause_card_->setObjectName("pause_card");
    QWidget* c = pause_card_->contenu;

    illustration_ = new ImageArrondie(c, pal_.card);
    illustration_->setObjectName("illustration");
    cadre_illustration_ = cadre(c, illustration_, {14, 14, 14, 0});
    titre_ = etiquette_contenu(c, texte(15, "bold"), Qt::AlignHCenter);
    sous_titre_ = etiquette_contenu(c, texte(10), Qt::AlignHCenter, false);

    etapes_zone_ = new QWidget(c);
    auto* etapes = new QVBoxLayout(etapes_zone_);
    etapes->setContentsMargins(20, 14, 20, 0);
    etapes->setSpacing(10);
    auto* rangee = new QWidget(etapes_zone_);
    QBoxLayout* r = rangee_centree(rangee, 0);
    position_ = etiquette_contenu(rangee, texte(10, "bold"), Qt::AlignLeft | Qt::AlignVCenter, false);
    jauge_ = new Jauge(rangee);
    jauge_->setObjectName("jauge");
    r->addWidget(position_, 0, Qt::AlignVCenter);
    r->addSpacing(9);
    r->addWidget(jauge_, 0, Qt::AlignVCenter);
    r->addStretch(1);
    etape_texte_ = etiquette_contenu(etapes_zone_, texte(16), Qt::AlignHCenter);
    etapes->addWidget(rangee);
    etapes->addWidget(etape_texte_, 0, Qt::AlignHCenter);
    etapes_zone_->hide();

    securite_ = etiquette_contenu(c, texte(10), Qt::AlignLeft);
    autrement_ = etiquette_contenu(c, texte(10), Qt::AlignLeft);
    citation_ = etiquette_contenu(c, texte(11, "italic"), Qt::AlignHCenter);

    navigation_ = new QWidget(c);
    navigation_->setContentsMargins(20, 14, 20, 20);
    QBoxLayout* nav = rangee_centree(navigation_, 4);
    precedent_ = pilule(
        navigation_, "etape_precedente", [this] { seance_.etape_precedente(); }, pal_, "discret");
    suivant_ = pilule(
        navigation_, "bouton_suivant", [this] { seance_.etape_suivante(); }, pal_, "accent");
    nav->addWidget(precedent_);
    nav->addWidget(suivant_);
    nav->addStretch(1);
    navigation_->hide();

    zone_ressenti_ = new QWidget(c);
    zone_ressenti_->setObjectName("zone_ressenti");
    auto* ressenti = new QVBoxLayout(zone_ressenti_);
    ressenti->setContentsMargins(14, 12, 14, 12);
    ressenti->setSpacing(6);
    question_ressenti_ = etiquette_contenu(zone_ressenti_, texte(11, "bold"), Qt::AlignHCenter, false);
    ressenti->addWidget(question_ressenti_, 0, Qt::AlignHCenter);
    boutons_ressenti_ = new QWidget(zone_ressenti_);
    QBoxLayout* rt = rangee_centree(boutons_ressenti_, 4);
    // Each word serves twice: with its prefix it is the string key and object name of the button,
    // and alone it is the answer given to the session. The lambda copies a pointer to a literal,
    // which outlives the loop. Inside the loop the name hides the layout called `ressenti`.
    for (const char* ressenti : {"mieux", "pareil", "moins_bien"}) {
        Pilule* p = pilule(
            boutons_ressenti_, std::string("ressenti_") + ressenti,
            [this, ressenti] { seance_.noter_ressenti(ressenti); }, pal_);
        rt->addWidget(p);
        ressentis_.push_back(p);
    }
    rt->addStretch(1);
    ressenti->addWidget(boutons_ressenti_);
    zone_ressenti_->hide();

    // The frames made from this table must exist before the stacking loop below, which asks
    // cadre_de for them.
    const struct {
        QLabel* label;
        const char* nom;
        QMargins marges;
    } textes[] = {{titre_, "titre", {20, 14, 20, 0}},
                  {sous_titre_, "sous_titre", {20, 4, 20, 0}},
                  {securite_, "securite", {20, 8, 20, 0}},
                  {autrement_, "autrement", {20, 8, 20, 0}},
                  {citation_, "citation", {20, 10, 20, 0}}};
    for (const auto& e : textes) {
        e.label->setObjectName(e.nom);
        cadre(c, e.label, e.marges);
    }
    position_->setObjectName("position");
    etape_texte_->setObjectName("etape_texte");
    question_ressenti_->setObjectName("question_ressenti");
    for (QWidget* w : {cadre_illustration_, cadre_de(titre_), cadre_de(sous_titre_), etapes_zone_, cadre_de(securite_),
                       cadre_de(autrement_), cadre_de(citation_), navigation_, zone_ressenti_})
        pause_card_->lignes()->addWidget(w);
    cadre_card_ = cadre(this, pause_card_, {0, 14, 0, 0}, {});
    layout()->addWidget(cadre_card_);
}

// The question, in the card's place.
void PanneauPause::construire_question() {
    // Shares the panel's column with the card. montrer shows one or the other, never both, since
    // they answer to different screens of the session.
    etat_zone_ = new QWidget(this);
    etat_zone_->setObjectName("etat_zone");
    auto* question = new QVBoxLayout(etat_zone_);
    question->setContentsMargins(0, 2, 0, ECART_CASES);
    question->setSpacing(0);
    que_fatigue_ = etiquette_contenu(etat_zone_, texte(22, "bold"), Qt::AlignHCenter, false);
    un_choix_ = etiquette_contenu(etat_zone_, texte(13), Qt::AlignHCenter);
    question->addSpacing(2);
    question->addWidget(que_fatigue_, 0, Qt::AlignHCenter);
    question->addSpacing(4);
    question->addWidget(un_choix_, 0, Qt::AlignHCenter);
    question->addSpacing(16);
    auto* grille = new QGridLayout();
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setHorizontalSpacing(ECART_CASES);
    grille->setVerticalSpacing(ECART_CASES);
    int i = 0;
    // Fills the grid row by row: the fourth tile, i = 3, goes to row 1, column 1. cases_ keeps the
    // order of ETATS, and retexter relies on the two matching index by index.
    for (const Etat& e : ETATS) {
        auto* tuile = new CaseEtat(
            etat_zone_, std::string(e.zone), t(e.libelle), std::string(e.icone),
            [this](const std::string& zone) { seance_.choisir_etat(zone); }, pal_, LARGEUR_CASE);
        // The state with no zone gets a name of its own, as its key would leave nothing after the
        // prefix.
        tuile->setObjectName(QString("case_%1").arg(qs(e.zone.empty() ? "bien" : e.zone)));
        grille->addWidget(tuile, i / 2, i % 2);
        cases_.push_back(tuile);
        ++i;
    }
    question->addLayout(grille);
    etat_zone_->hide();
    layout()->addWidget(etat_zone_);
}

// Below the card: where the exercise comes from, a tip, the actions.
void PanneauPause::construire_dessous() {
    source_ = etiquette_contenu(this, texte(11), Qt::AlignLeft);
    source_->setObjectName("source");
    layout()->addWidget(cadre(this, source_, {0, 14, 0, 0}, Qt::AlignLeft));

    conseil_zone_ = new QWidget(this);
    conseil_zone_->setObjectName("conseil_zone");
    auto* conseil = new QVBoxLayout(conseil_zone_);
    conseil->setContentsMargins(0, 10, 0, 0);
    conseil->setSpacing(0);
    conseil_titre_ = etiquette_contenu(conseil_zone_, texte(11, "bold"), Qt::AlignLeft);
    conseil_texte_ = etiquette_contenu(conseil_zone_, texte(10), Qt::AlignLeft);
    conseil_geste_ = etiquette_contenu(conseil_zone_, texte(10, "italic"), Qt::AlignLeft);
    conseil->addWidget(conseil_titre_, 0, Qt::AlignLeft);
    conseil->addWidget(encadrer(conseil_zone_, conseil_texte_, {0, 2, 0, 0}, Qt::AlignLeft));
    conseil->addWidget(encadrer(conseil_zone_, conseil_geste_, {0, 2, 0, 0}, Qt::AlignLeft));
    conseil_zone_->hide();
    layout()->addWidget(conseil_zone_);

    // Empty: the height the row keeps above it.
    garde_actions_ = new QWidget(this);
    garde_actions_->setFixedHeight(0);
    layout()->addWidget(garde_actions_);

    ligne_actions_ = new QWidget(this);
    ligne_actions_->setObjectName("pause_ligne_actions");
    ligne_actions_->setContentsMargins(0, 16, 0, 0);
    QBoxLayout* actions = rangee_centree(ligne_actions_, 4);
    terminer_ = pilule(
        ligne_actions_, "terminer", [this] { seance_.pause_terminee(); }, pal_, "accent");
    plus_tard_ = pilule(
        ligne_actions_, "plus_tard",
        [this] {
            // The signal goes out only when the session gives back a break to postpone.
            if (const auto due = seance_.reporter_pause()) emit report_demande(*due);
        },
        pal_);
    bouton_passer_ = pilule(
        ligne_actions_, "bouton_passer", [this] { seance_.pause_passee(); }, pal_);
    une_autre_ = pilule(
        ligne_actions_, "une_autre",
        [this] {
            // Pressed again and again: the row stays under the pointer.
            const int reserve = reserve_actions_;
            // montrer sets the reserve to 0 for a new break, so the old height is saved before the
            // call and put back after it. With 700 saved and a new break 620 high, the reserve
            // returns to 700 and garder_actions fills the 80 pixels between.
            seance_.pause_suivante();
            reserve_actions_ = std::max(reserve_actions_, reserve);
            garder_actions();
        },
        pal_);
    for (Pilule* p : {terminer_, plus_tard_, bouton_passer_, une_autre_}) actions->addWidget(p);
    actions->addStretch(1);
    ligne_actions_->hide();
    layout()->addWidget(ligne_actions_);
}

// The subtitle, the step position and the two questions are left out: they take plain setText and
// no height is fitted for them.
std::vector<QLabel*> PanneauPause::textes_a_largeur() const {
    // The title too, so that a long one wraps instead of widening the window.
    return {titre_,  etape_texte_,   securite_,      autrement_,     citation_,
            source_, conseil_titre_, conseil_texte_, conseil_geste_, un_choix_};
}

// Writes the texts that do not depend on which break is shown. Most buttons find their string key
// in their object name; the next and skip buttons depend on the session's state, so their key is
// chosen afresh.
void PanneauPause::retexter() {
    que_fatigue_->setText(qs(t("que_fatigue")));
    poser_texte(un_choix_, t("un_choix_pause_adapte"));
    for (std::size_t i = 0; i < cases_.size(); ++i) cases_[i]->set_libelle(t(ETATS[i].libelle));
    for (Pilule* p : {precedent_, terminer_, plus_tard_, une_autre_}) p->set_texte(t(p->objectName().toStdString()));
    suivant_->set_texte(t(seance_.derniere_etape() ? "cest_fait" : "bouton_suivant"));
    question_ressenti_->setText(qs(t(seance_.ecran() == Ecran::Merci ? "ressenti_note" : "comment_te_sens_tu")));
    for (Pilule* p : ressentis_) p->set_texte(t(p->objectName().toStdString()));
    maj_bouton_passer();
}

void PanneauPause::actualiser_langue() {
    // The break shown, and its tip, take their texts in the new language; the
    // step, the answers and the strict count stay as they were.
    seance_.relire();
    // The session has reread its texts by now. ecrire_fiche writes those of the break, retexter
    // the fixed ones, and peindre_etape the step and the quote. The height signal comes last
    // because a translation may wrap over more or fewer lines.
    if (seance_.pause_courante()) ecrire_fiche();
    retexter();
    if (seance_.pause_courante() && seance_.ecran() != Ecran::Aucun) peindre_etape();
    emit hauteur_changee();
}

// A label's minimum width records the width it was last fitted to, and 0 means it has none yet.
// Reusing it keeps successive texts wrapped alike until montrer_fiche or
// ajuster_largeur_texte_pause fits the label to another width.
void PanneauPause::poser_texte(QLabel* label, const std::string& valeur) {
    label->setText(qs(valeur));
    caler_etiquette(label, label->minimumWidth() > 0 ? label->minimumWidth() : largeur_texte_pause());
}

void PanneauPause::choisir_categorie(const std::string& cle) {
    // Saved first, so that the new colours and the next break, both asked for below, can follow
    // the new category.
    reglages_.changer(cles::pause_categorie, cle);
    emit theme_demande();
    seance_.pause_suivante();
}

void PanneauPause::montrer() {
    const SeancePause& s = seance_;
    const Ecran ecran = s.ecran();
    const bool ouvert = s.ouverte();
    // A break is new when the session's display number differs from the one montrer_fiche stored
    // at its last drawing, whatever the break itself is.
    const bool nouvelle = s.pause_courante() && s.affichages() != affichage_dessine_;
    if (nouvelle)
        montrer_fiche();
    else if (ouvert && !ouvert_ && s.pause_courante())
        // Open again on the same break: its picture went at the close.
        montrer_illustration(*s.pause_courante());

    // Borrowed from the session and used only before the signals below, since a slot that changes
    // the break would leave it dangling. `exercice` and `carte` are true only when it is not null,
    // which is what allows p-> after them.
    const Pause* p = s.pause_courante() ? &*s.pause_courante() : nullptr;
    const bool exercice = ouvert && p && ecran == Ecran::Exercice;
    const bool apres = ouvert && p && (ecran == Ecran::Ressenti || ecran == Ecran::Merci);
    const bool carte = exercice || apres;
    const bool etapes = p && !p->steps.empty();
    cadre_card_->setVisible(carte);
    etat_zone_->setVisible(ouvert && ecran == Ecran::Question);
    etapes_zone_->setVisible(exercice && etapes);
    navigation_->setVisible(exercice && etapes);
    cadre_de(securite_)->setVisible(exercice && !p->securite.empty());
    cadre_de(autrement_)->setVisible(carte && !p->autrement.empty());
    zone_ressenti_->setVisible(apres);
    // On the thanks screen the answers go but their zone stays, and the question's label carries
    // the thanks instead.
    boutons_ressenti_->setVisible(ecran == Ecran::Ressenti);
    question_ressenti_->setText(qs(t(ecran == Ecran::Merci ? "ressenti_note" : "comment_te_sens_tu")));
    cadre_de(source_)->setVisible(carte && !p->source.empty());
    const bool conseil = carte && s.conseil_courant();
    // After the exercise the tip stands in from the sides, under the feeling.
    conseil_zone_->setContentsMargins(apres ? 14 : 0, 10, apres ? 14 : 0, 0);
    conseil_zone_->setVisible(conseil);
    ligne_actions_->setVisible(exercice);
    plus_tard_->setVisible(s.report_possible());
    for (CaseEtat* c : cases_) c->marquer(ecran != Ecran::Question && s.etat_choisi() == c->cle(), accent_);
    // peindre_etape reads the current break without checking for one; `carte` guarantees it. It
    // also decides alone whether the quote is visible, which is why the quote is missing from the
    // list above.
    if (carte) peindre_etape();

    if (ouvert != ouvert_) {
        // Stored before the signals go out, so that a slot which reads pause_visible() or causes
        // another montrer finds the new state and the change is not announced twice.
        ouvert_ = ouvert;
        reserve_actions_ = 0;
        setVisible(ouvert);
        // The picture is decoded again for the next break.
        if (!ouvert) {
            illustration_->montrer(QPixmap());
            rendre_memoire_liberee();
        }
        emit ouverture_changee(ouvert);
        if (ouvert) emit premier_plan_demande();
    }
    // A new break in a panel already open starts from its own height. The button for another break
    // puts the former reserve back afterwards.
    if (nouvelle) reserve_actions_ = 0;
    garder_actions();
    maj_bouton_passer();
    // Sent last, once texts, visibility and the spacer are settled, because listeners fit the
    // window to the result.
    emit hauteur_changee();
}

void PanneauPause::montrer_fiche() {
    affichage_dessine_ = seance_.affichages();
    // Has to come before the texts: poser_texte keeps the width a label already has, so one left
    // from an earlier break would be used again.
    for (QLabel* l : textes_a_largeur()) caler_etiquette(l, largeur_texte_pause());
    ecrire_fiche();
    montrer_illustration(*seance_.pause_courante());
    // These two frames are shown here and not hidden again; the card's own frame takes them off
    // the screen.
    cadre_de(titre_)->show();
    cadre_de(sous_titre_)->show();
    // The card may not have had its real size yet.
    if (second_passage_) planificateur_.annuler(*second_passage_);
    // Replaces a pass still pending, so at most one is waiting however fast breaks follow one
    // another.
    second_passage_ = planificateur_.apres(SECOND_PASSAGE_MS, [this] {
        // The pass has run, so its id is forgotten; otherwise the destructor or the next break
        // would try to cancel it.
        second_passage_.reset();
        ajuster_largeur_texte_pause();
        emit hauteur_changee();
    });
}

// Needs a current break, which both callers check. An empty note or source leaves the former text
// in its label, and montrer keeps that frame hidden.
void PanneauPause::ecrire_fiche() {
    const Pause& p = *seance_.pause_courante();
    poser_texte(titre_, p.title);
    // Seconds to whole minutes, never below one: 100 s is 1.67 and reads 2, while 20 s is 0.33,
    // rounds to 0 and is raised to 1.
    const long long minutes = std::max<long long>(1, arrondi_pair(p.duration / 60.0));
    sous_titre_->setText(
        qs(t("categorie_environ_min", {{"categorie", t("cat_" + p.category.value_or(""))}, {"minutes", minutes}})));
    if (!p.securite.empty()) poser_texte(securite_, t("a_savoir", {{"texte", p.securite}}));
    if (!p.autrement.empty()) poser_texte(autrement_, t("autrement", {{"texte", p.autrement}}));
    if (!p.source.empty()) poser_texte(source_, t("exercice_issu_de", {{"texte", p.source}}));
    if (const auto& c = seance_.conseil_courant()) {
        poser_texte(conseil_titre_, t("au_passage", {{"texte", c->title}}));
        poser_texte(conseil_texte_, c->texte);
        poser_texte(conseil_geste_, c->geste);
        cadre_de(conseil_texte_)->setVisible(!c->texte.empty());
        cadre_de(conseil_geste_)->setVisible(!c->geste.empty());
    }
}

// Needs a current break, which every caller checks first.
void PanneauPause::peindre_etape() {
    const Pause& p = *seance_.pause_courante();
    QWidget* cadre_citation = cadre_de(citation_);
    // Hidden and without a reserved place from the start, so that the two early returns, for a
    // break with no steps or no quote, leave no gap in the card.
    cadre_citation->hide();
    garder_place(cadre_citation, false);
    if (p.steps.empty()) return;
    // Capped before the cast, so that the count fits an int.
    const int n = static_cast<int>(std::min<std::size_t>(p.steps.size(), 1'000'000));
    // An index outside the steps falls on the nearest one: with 4 steps, index 7 gives i = 3,
    // shown as 4 of 4. The return above ensures n is at least 1, which the clamp needs to have a
    // valid range.
    const int i = std::clamp(seance_.pause_index(), 0, n - 1);
    position_->setText(qs(t("etape_n_sur_total", {{"n", i + 1}, {"total", n}})));
    etape_texte_->setText(qs(p.steps[static_cast<std::size_t>(i)]));
    // As high as the longest step, so that the buttons below stay where they are.
    const int largeur = etape_texte_->minimumWidth() > 0 ? etape_texte_->minimumWidth() : largeur_texte_pause();
    // Steps needing 24, 72 and 48 pixels at this width all get 72.
    int hauteur = 0;
    for (const std::string& etape : p.steps)
        hauteur = std::max(hauteur, hauteur_lignes(etape_texte_, qs(etape), largeur));
    // This also sets the minimum width, which the next call reads back as `largeur`. A new width
    // therefore has to reach the label through caler_etiquette first, as in
    // ajuster_largeur_texte_pause.
    etape_texte_->setFixedSize(largeur, hauteur);
    jauge_->montrer(n, i);
    const bool derniere = i == n - 1;
    precedent_->set_ton(i == 0 ? "discret" : "neutre");
    suivant_->set_texte(t(derniere ? "cest_fait" : "bouton_suivant"));
    if (p.quote.empty()) return;
    // The quote of the last step keeps its place on the steps before, for
    // the same reason.
    poser_texte(citation_, p.quote);
    // The place is kept only while the steps are being walked through; on the later screens a
    // hidden quote takes no height.
    garder_place(cadre_citation, seance_.ecran() == Ecran::Exercice);
    cadre_citation->setVisible(derniere);
}

// The spacer makes up the difference between the tallest content seen so far and the present one.
// With a reserve of 500, content of 460 gets a spacer of 40; content of 540 raises the reserve to
// 540 and the spacer falls to 0. The row can thus move down but not back up until the reserve is
// reset.
void PanneauPause::garder_actions() {
    // isHidden() reads the widget's own flag, so the test holds even while the panel itself is not
    // on screen yet. The reserve survives here: only the spacer closes.
    if (ligne_actions_->isHidden()) {
        garde_actions_->setFixedHeight(0);
        return;
    }
    // What stands above the row, measured afresh: the labels' heights have
    // just changed, and the frames around them do not know it yet.
    for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
    int dessus = 0;
    // These are all the widgets above the spacer in the panel's column, which has no margins or
    // spacing of its own, so their heights add up exactly. A widget added above the row must join
    // this list, or the row will shift by its height.
    for (QWidget* w : {cadre_card_, etat_zone_, cadre_de(source_), conseil_zone_})
        if (!w->isHidden()) dessus += w->sizeHint().height();
    reserve_actions_ = std::max(reserve_actions_, dessus);
    garde_actions_->setFixedHeight(reserve_actions_ - dessus);
}

int PanneauPause::largeur_illustration() const {
    // The height is in device-independent pixels: a screen 2160 pixels high at scale 2 counts as
    // 1080.
    const QScreen* ecran = screen();
    return largeur_pour_ecran(ecran ? std::optional<int>(ecran->geometry().height()) : std::nullopt);
}

// A height of 1440 gives a side of 200, and 1080 gives 150. An unknown one is taken as 900 and
// gives 150 too.
int PanneauPause::largeur_pour_ecran(std::optional<int> hauteur) {
    // A height that cannot be read counts as a small screen's.
    return hauteur.value_or(900) >= HAUTEUR_ECRAN_CONFORTABLE ? LARGEUR_ILLUSTRATION : LARGEUR_ILLUSTRATION_ETROITE;
}

void PanneauPause::montrer_illustration(const Pause& pause) {
    const auto chemin = chemin_illustration(contenus_, pause.id.value_or(""));
    QImage image;
    if (chemin) {
        QImageReader lecteur(QString::fromStdString(chemin->string()));
        image = lecteur.read();
    }
    // Reached both when no path is found and when the file cannot be decoded. The former break's
    // picture is dropped, and the frame goes with its margins.
    if (image.isNull()) {
        illustration_->montrer(QPixmap());
        cadre_illustration_->hide();
        return;
    }
    // Drawn at the screen's density. The picture keeps its transparency:
    // the illustration widget lays it on the card's colour, whichever the theme.
    const qreal dpr = std::max<qreal>(1.0, devicePixelRatioF());
    // At a ratio of 1.5, a side of 200 becomes 300 real pixels. Setting the ratio on the image
    // below makes it take up 200 again in the layout.
    const int cote = static_cast<int>(std::lround(largeur_illustration() * dpr));
    // Scaled to a square whatever the source's shape, so a picture keeps its proportions only if
    // it is square.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(cote, cote, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(dpr);
    illustration_->montrer(QPixmap::fromImage(image));
    cadre_illustration_->show();
}

// The width at which the card's texts wrap. Before layout, a window 680 wide gives 680 - 48 = 632,
// then 632 - 44 = 588. One 380 wide gives 332, raised to 360, then 316. A laid-out card 250 wide
// would give 206, raised to 260.
int PanneauPause::largeur_texte_pause() const {
    int w = pause_card_->isVisible() ? pause_card_->width() : 0;
    // Not laid out yet: the card will span the window's content.
    if (w < 100) w = std::max(360, window()->width() - MARGES_FENETRE);
    return std::max(260, w - 44);
}

// Labels already at the right width are left alone. The step is drawn again afterwards because the
// loop fits its label to the present text only, while peindre_etape gives it the height of the
// longest step.
void PanneauPause::ajuster_largeur_texte_pause() {
    const int l = largeur_texte_pause();
    for (QLabel* label : textes_a_largeur())
        if (label->minimumWidth() != l) caler_etiquette(label, l);
    if (seance_.pause_courante() && seance_.ecran() != Ecran::Aucun) peindre_etape();
}

void PanneauPause::maj_bouton_passer() {
    // Text, tone and enabled state all follow from this one number, so they cannot disagree: 5
    // gives the countdown text on a disabled button, 0 the ordinary text on an active one. It
    // touches nothing else, so the countdown can be refreshed without a full montrer.
    const int n = seance_.strict_restant();
    // Waiting: greyed and deaf to presses, and said so to assistive technology.
    bouton_passer_->set_texte(n > 0 ? t("passer_dans_n_s", {{"n", n}}) : t("bouton_passer"));
    bouton_passer_->set_ton(n > 0 ? "discret" : "neutre");
    bouton_passer_->setEnabled(n == 0);
}

void PanneauPause::apply_theme(const Palette& pal, const std::string& accent, const std::string& encre_securite) {
    pal_ = pal;
    // Kept because montrer marks the tiles with it between two theme changes.
    accent_ = accent;
    pause_card_->apply_theme(pal);
    illustration_->apply_fond(pal.card);
    // Every label of the panel has its ink in this table; a new one left out would not follow the
    // theme.
    const std::pair<QWidget*, std::string> encres[] = {
        {titre_, pal.text},          {sous_titre_, pal.muted},    {position_, accent},  {etape_texte_, pal.text},
        {securite_, encre_securite}, {autrement_, pal.text},      {citation_, accent},  {question_ressenti_, pal.text},
        {que_fatigue_, pal.text},    {un_choix_, pal.muted},      {source_, pal.muted}, {conseil_titre_, pal.text},
        {conseil_texte_, pal.muted}, {conseil_geste_, pal.muted},
    };
    for (const auto& [w, encre] : encres) encrer(w, encre);
    jauge_->set_couleurs(pal.card, accent, pal.separator);
    for (Pilule* p : {precedent_, suivant_}) p->apply_theme(pal, accent, pal.card);
    for (Pilule* p : ressentis_) p->apply_theme(pal, accent, pal.card);
    // These buttons stand below the card, on the window's background, hence pal.bg where those
    // inside the card take pal.card.
    for (Pilule* p : {terminer_, plus_tard_, bouton_passer_, une_autre_}) p->apply_theme(pal, accent, pal.bg);
    for (CaseEtat* c : cases_) {
        c->apply_theme(pal, accent);
        c->marquer(seance_.ecran() != Ecran::Question && seance_.etat_choisi() == c->cle(), accent);
    }
    maj_bouton_passer();
}

}  // namespace korvel

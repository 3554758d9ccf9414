#include "ui/pause/panneau_pause.h"

#include <QFontMetrics>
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
#include "core/moteur.h"
#include "i18n/strings.h"
#include "storage/journal.h"
#include "storage/reglages.h"
#include "ui/kit/card.h"
#include "ui/kit/case_etat.h"
#include "ui/kit/image_arrondie.h"
#include "ui/kit/jauge.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pictos.h"
#include "ui/kit/pilule.h"
#include "ui/kit/polices.h"

namespace korvel {

namespace {

// The window's left and right margins together: the card spans the rest.
constexpr int MARGES_FENETRE = 48;
constexpr int SECOND_PASSAGE_MS = 60;
// Width of one zone tile: two per row, 10 apart, across the content.
constexpr int LARGEUR_CASE = 311;
constexpr int ECART_CASES = 10;

QFont texte(int taille, std::string_view style = "normal") { return police(FAMILLES_TEXTE, taille, style); }

// A label for content text: never read as markup, wrapped at the width it is given.
QLabel* etiquette(QWidget* parent, const QFont& f, Qt::Alignment align, bool enveloppe = true) {
    auto* l = new QLabel(parent);
    l->setFont(f);
    l->setAlignment(align);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(enveloppe);
    return l;
}

// `w` inside a frame with the given margins, so that hiding the frame hides its gaps too.
QWidget* encadrer(QWidget* parent, QWidget* w, int gauche, int haut, int droite, int bas,
                  Qt::Alignment align = Qt::AlignHCenter) {
    auto* cadre = new QWidget(parent);
    auto* l = new QVBoxLayout(cadre);
    l->setContentsMargins(gauche, haut, droite, bas);
    l->setSpacing(0);
    w->setParent(cadre);
    l->addWidget(w, 0, align);
    cadre->hide();
    return cadre;
}

QBoxLayout* rangee_centree(QWidget* w, int ecart) {
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(ecart);
    l->addStretch(1);
    return l;
}

void encrer(QWidget* w, const std::string& encre) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, qcouleur(encre));
    w->setPalette(pal);
}

// A wrapped label as wide as `largeur` and as high as its lines at that width:
// the label's own height-for-width may count a line more than it paints.
void caler(QLabel* l, int largeur) {
    l->setFixedWidth(largeur);
    const QRect boite = QFontMetrics(l->font()).boundingRect(
        QRect(0, 0, largeur, 100000), static_cast<int>(l->alignment()) | Qt::TextWordWrap, l->text());
    l->setFixedHeight(boite.height());
}

bool est_phase_pause(const std::string& phase) { return phase == "short" || phase == "long" || phase == "dej"; }

}  // namespace

PanneauPause::PanneauPause(QWidget* parent, Reglages& reglages, const Moteur& moteur, Journal& journal,
                           const Contenus& catalogue, Planificateur& planificateur, std::filesystem::path contenus,
                           Aleatoire alea)
    : QWidget(parent),
      reglages_(reglages),
      moteur_(moteur),
      journal_(journal),
      catalogue_(catalogue),
      planificateur_(planificateur),
      contenus_(std::move(contenus)),
      alea_(std::move(alea)),
      pal_(palette_du_theme("light")),
      accent_(pal_.text),
      encre_securite_(pal_.muted) {
    setObjectName("panneau_pause");
    construire();
    hide();
}

PanneauPause::~PanneauPause() {
    if (second_passage_) planificateur_.annuler(*second_passage_);
}

void PanneauPause::construire() {
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);

    // The card: the exercise.
    pause_card_ = new Card(this, pal_);
    pause_card_->setObjectName("pause_card");
    QWidget* c = pause_card_->contenu;
    QVBoxLayout* lignes = pause_card_->lignes();

    illustration_ = new ImageArrondie(c, pal_.card);
    cadre_illustration_ = encadrer(c, illustration_, 14, 14, 14, 0);
    titre_ = etiquette(c, texte(15, "bold"), Qt::AlignHCenter);
    cadre_titre_ = encadrer(c, titre_, 20, 14, 20, 0);
    sous_titre_ = etiquette(c, texte(10), Qt::AlignHCenter, false);
    cadre_sous_titre_ = encadrer(c, sous_titre_, 20, 4, 20, 0);

    etapes_zone_ = new QWidget(c);
    auto* etapes = new QVBoxLayout(etapes_zone_);
    etapes->setContentsMargins(20, 14, 20, 0);
    etapes->setSpacing(10);
    auto* rangee = new QWidget(etapes_zone_);
    QBoxLayout* r = rangee_centree(rangee, 0);
    position_ = etiquette(rangee, texte(10, "bold"), Qt::AlignLeft | Qt::AlignVCenter, false);
    jauge_ = new Jauge(rangee);
    r->addWidget(position_, 0, Qt::AlignVCenter);
    r->addSpacing(9);
    r->addWidget(jauge_, 0, Qt::AlignVCenter);
    r->addStretch(1);
    etape_texte_ = etiquette(etapes_zone_, texte(16), Qt::AlignHCenter);
    etapes->addWidget(rangee);
    etapes->addWidget(etape_texte_, 0, Qt::AlignHCenter);
    etapes_zone_->hide();

    securite_ = etiquette(c, texte(10), Qt::AlignLeft);
    cadre_securite_ = encadrer(c, securite_, 20, 8, 20, 0);
    autrement_ = etiquette(c, texte(10), Qt::AlignLeft);
    cadre_autrement_ = encadrer(c, autrement_, 20, 8, 20, 0);
    citation_ = etiquette(c, texte(11, "italic"), Qt::AlignHCenter);
    cadre_citation_ = encadrer(c, citation_, 20, 10, 20, 0);

    navigation_ = new QWidget(c);
    navigation_->setContentsMargins(20, 14, 20, 20);
    QBoxLayout* nav = rangee_centree(navigation_, 4);
    precedent_ = new Pilule(
        navigation_, t("etape_precedente"), [this] { etape_precedente(); }, pal_, "discret");
    suivant_ = new Pilule(
        navigation_, t("bouton_suivant"), [this] { etape_suivante(); }, pal_, "accent");
    nav->addWidget(precedent_);
    nav->addWidget(suivant_);
    nav->addStretch(1);
    navigation_->hide();

    zone_ressenti_ = new QWidget(c);
    auto* ressenti = new QVBoxLayout(zone_ressenti_);
    ressenti->setContentsMargins(14, 12, 14, 12);
    ressenti->setSpacing(6);
    question_ressenti_ = etiquette(zone_ressenti_, texte(11, "bold"), Qt::AlignHCenter, false);
    ressenti->addWidget(question_ressenti_, 0, Qt::AlignHCenter);
    auto* trois = new QWidget(zone_ressenti_);
    QBoxLayout* rt = rangee_centree(trois, 4);
    for (const char* cle : {"mieux", "pareil", "moins_bien"}) {
        auto* p = new Pilule(
            trois, t(std::string("ressenti_") + cle), [this, cle] { noter_ressenti(cle); }, pal_);
        p->setObjectName(QString("ressenti_%1").arg(cle));
        rt->addWidget(p);
        ressentis_.push_back(p);
    }
    rt->addStretch(1);
    ressenti->addWidget(trois);
    zone_ressenti_->hide();

    for (QWidget* w : {cadre_illustration_, cadre_titre_, cadre_sous_titre_, etapes_zone_, cadre_securite_,
                       cadre_autrement_, cadre_citation_, navigation_, zone_ressenti_})
        lignes->addWidget(w);
    cadre_card_ = encadrer(this, pause_card_, 0, 14, 0, 0, {});
    pile->addWidget(cadre_card_);

    // The question, in the card's place.
    etat_zone_ = new QWidget(this);
    etat_zone_->setObjectName("etat_zone");
    auto* question = new QVBoxLayout(etat_zone_);
    question->setContentsMargins(0, 2, 0, ECART_CASES);
    question->setSpacing(0);
    que_fatigue_ = etiquette(etat_zone_, texte(22, "bold"), Qt::AlignHCenter, false);
    un_choix_ = etiquette(etat_zone_, texte(13), Qt::AlignHCenter);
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
    for (const Etat& e : ETATS) {
        auto* tuile = new CaseEtat(
            etat_zone_, std::string(e.zone), t(e.libelle), std::string(e.icone),
            [this](const std::string& zone) { choisir_etat(zone); }, pal_, LARGEUR_CASE);
        tuile->setObjectName(QString("case_%1").arg(qs(e.zone.empty() ? "bien" : e.zone)));
        grille->addWidget(tuile, i / 2, i % 2);
        cases_.push_back(tuile);
        ++i;
    }
    question->addLayout(grille);
    etat_zone_->hide();
    pile->addWidget(etat_zone_);

    // Below the card: where the exercise comes from, a tip, the actions.
    source_ = etiquette(this, texte(11), Qt::AlignLeft);
    cadre_source_ = encadrer(this, source_, 0, 14, 0, 0, Qt::AlignLeft);
    pile->addWidget(cadre_source_);

    conseil_zone_ = new QWidget(this);
    conseil_zone_->setObjectName("conseil_zone");
    auto* conseil = new QVBoxLayout(conseil_zone_);
    conseil->setContentsMargins(0, 10, 0, 0);
    conseil->setSpacing(0);
    conseil_titre_ = etiquette(conseil_zone_, texte(11, "bold"), Qt::AlignLeft);
    conseil_texte_ = etiquette(conseil_zone_, texte(10), Qt::AlignLeft);
    conseil_geste_ = etiquette(conseil_zone_, texte(10, "italic"), Qt::AlignLeft);
    conseil->addWidget(conseil_titre_, 0, Qt::AlignLeft);
    conseil->addWidget(encadrer(conseil_zone_, conseil_texte_, 0, 2, 0, 0, Qt::AlignLeft));
    conseil->addWidget(encadrer(conseil_zone_, conseil_geste_, 0, 2, 0, 0, Qt::AlignLeft));
    conseil_zone_->hide();
    pile->addWidget(conseil_zone_);

    ligne_actions_ = new QWidget(this);
    ligne_actions_->setObjectName("pause_ligne_actions");
    ligne_actions_->setContentsMargins(0, 16, 0, 0);
    QBoxLayout* actions = rangee_centree(ligne_actions_, 4);
    terminer_ = new Pilule(
        ligne_actions_, t("terminer"), [this] { pause_terminee(); }, pal_, "accent");
    plus_tard_ = new Pilule(
        ligne_actions_, t("plus_tard"), [this] { reporter_pause(); }, pal_);
    bouton_passer_ = new Pilule(
        ligne_actions_, t("bouton_passer"), [this] { pause_passee(); }, pal_);
    une_autre_ = new Pilule(
        ligne_actions_, t("une_autre"), [this] { pause_suivante(); }, pal_);
    terminer_->setObjectName("terminer");
    plus_tard_->setObjectName("plus_tard");
    bouton_passer_->setObjectName("bouton_passer");
    une_autre_->setObjectName("une_autre");
    for (Pilule* p : {terminer_, plus_tard_, bouton_passer_, une_autre_}) actions->addWidget(p);
    actions->addStretch(1);
    ligne_actions_->hide();
    pile->addWidget(ligne_actions_);

    precedent_->setObjectName("etape_precedente");
    suivant_->setObjectName("bouton_suivant");
    retexter();
    for (QLabel* l : textes_a_largeur()) caler(l, largeur_texte_pause());
}

std::vector<QLabel*> PanneauPause::textes_a_largeur() const {
    // The title too, so that a long one wraps instead of widening the window.
    return {titre_,  etape_texte_,   securite_,      autrement_,     citation_,
            source_, conseil_titre_, conseil_texte_, conseil_geste_, un_choix_};
}

void PanneauPause::retexter() {
    que_fatigue_->setText(qs(t("que_fatigue")));
    poser_texte(un_choix_, t("un_choix_pause_adapte"));
    for (std::size_t i = 0; i < cases_.size(); ++i) cases_[i]->set_libelle(t(ETATS[i].libelle));
    precedent_->set_texte(t("etape_precedente"));
    const bool derniere = pause_courante_ && pause_index_ + 1 >= static_cast<int>(pause_courante_->steps.size());
    suivant_->set_texte(t(derniere ? "cest_fait" : "bouton_suivant"));
    terminer_->set_texte(t("terminer"));
    plus_tard_->set_texte(t("plus_tard"));
    une_autre_->set_texte(t("une_autre"));
    question_ressenti_->setText(qs(t("comment_te_sens_tu")));
    const char* cles[] = {"ressenti_mieux", "ressenti_pareil", "ressenti_moins_bien"};
    for (std::size_t i = 0; i < ressentis_.size(); ++i) ressentis_[i]->set_texte(t(cles[i]));
    maj_bouton_passer();
}

void PanneauPause::actualiser_langue() {
    // The break shown, and its tip, take their texts in the new language; the
    // step, the answers and the strict count stay as they were.
    if (pause_courante_ && pause_courante_->id) {
        for (const Pause& p : catalogue_.pauses) {
            if (p.id == pause_courante_->id && p.steps.size() == pause_courante_->steps.size()) {
                pause_courante_ = p;
                break;
            }
        }
    }
    if (conseil_index_ && *conseil_index_ < catalogue_.conseils.size())
        conseil_courant_ = catalogue_.conseils[*conseil_index_];
    if (pause_courante_) ecrire_fiche();
    retexter();
    if (ecran_ == Ecran::Exercice || ecran_ == Ecran::Ressenti) peindre_etape();
    emit hauteur_changee();
}

void PanneauPause::poser_texte(QLabel* label, const std::string& valeur) {
    label->setText(qs(valeur));
    caler(label, label->minimumWidth() > 0 ? label->minimumWidth() : largeur_texte_pause());
}

const Pause* PanneauPause::choisir() const {
    const ContexteChoix ctx{.pauses = catalogue_.pauses,
                            .programmes = catalogue_.programmes,
                            .historique = journal_.historique(),
                            .cfg = reglages_.cfg(),
                            .etat_choisi = etat_choisi_,
                            .pause_courante = pause_courante_ ? &*pause_courante_ : nullptr,
                            .maintenant = moteur_.horloge().maintenant(),
                            .alea = alea_};
    return choisir_pause(ctx);
}

bool PanneauPause::question_due() const {
    return demander_etat(reglages_.cfg(), moteur_.total(), catalogue_.pauses.size());
}

void PanneauPause::montrer_choix() {
    if (const Pause* p = choisir()) afficher_pause(*p);
}

void PanneauPause::suite() {
    if (question_due())
        montrer_etats();
    else
        montrer_choix();
}

void PanneauPause::maj_panneau_pause() {
    const bool a_l_ecran =
        moteur_.running() && !moteur_.finished() && est_phase_pause(moteur_.phase()) && !catalogue_.pauses.empty();
    // The record and the answers belong to one break: a pause of the timer in
    // its middle, and the resume, keep them for the journal entry written at
    // its end.
    const bool meme_pause = numero_fiche_ == moteur_.numero_phase();
    if (!a_l_ecran) {
        fermer_panneau_pause();
        if (meme_pause && !moteur_.finished() && est_phase_pause(moteur_.phase())) return;
        pause_courante_.reset();
        pause_faite_.reset();
        pause_ressenti_.clear();
        numero_fiche_.reset();
        return;
    }
    // The user is answering how the break felt: a new phase does not take that away.
    if (ecran_ == Ecran::Ressenti) return;
    // Done or skipped in this very break: the panel stays closed.
    if (meme_pause && pause_faite_) return;
    if (!pause_courante_ || pause_faite_ || !meme_pause) {
        pause_faite_.reset();
        pause_ressenti_.clear();
        etat_choisi_.reset();
        numero_fiche_ = moteur_.numero_phase();
        suite();
    }
    if (!pause_visible_) ouvrir();
}

void PanneauPause::ouvrir() {
    if (ecran_ != Ecran::Question) cadre_card_->show();
    pause_visible_ = true;
    show();
    emit ouverture_changee(true);
    emit premier_plan_demande();
}

void PanneauPause::fermer_panneau_pause() {
    if (!pause_visible_) return;
    for (QWidget* w : {cadre_card_, etat_zone_, cadre_source_, conseil_zone_, ligne_actions_, zone_ressenti_})
        w->hide();
    hide();
    pause_visible_ = false;
    ecran_ = Ecran::Aucun;
    emit ouverture_changee(false);
}

void PanneauPause::ecrire_fiche() {
    const Pause& p = *pause_courante_;
    poser_texte(titre_, p.title);
    const long long minutes = std::max<long long>(1, arrondi_pair(p.duration / 60.0));
    sous_titre_->setText(
        qs(t("categorie_environ_min", {{"categorie", t("cat_" + p.category.value_or(""))}, {"minutes", minutes}})));
    if (!p.securite.empty()) poser_texte(securite_, t("a_savoir", {{"texte", p.securite}}));
    if (!p.autrement.empty()) poser_texte(autrement_, t("autrement", {{"texte", p.autrement}}));
    if (!p.source.empty()) poser_texte(source_, t("exercice_issu_de", {{"texte", p.source}}));
    if (conseil_courant_) {
        poser_texte(conseil_titre_, t("au_passage", {{"texte", conseil_courant_->title}}));
        poser_texte(conseil_texte_, conseil_courant_->texte);
        poser_texte(conseil_geste_, conseil_courant_->geste);
    }
}

void PanneauPause::afficher_pause(const Pause& pause) {
    for (QLabel* l : textes_a_largeur()) caler(l, largeur_texte_pause());
    pause_courante_ = pause;
    numero_fiche_ = moteur_.numero_phase();
    const Pause& p = *pause_courante_;
    conseil_courant_ = choisir_conseil(catalogue_.conseils, p, reglages_.cfg(), etat_choisi_, alea_);

    conseil_index_.reset();
    if (conseil_courant_) {
        const auto c = std::find(catalogue_.conseils.begin(), catalogue_.conseils.end(), *conseil_courant_);
        if (c != catalogue_.conseils.end()) conseil_index_ = static_cast<std::size_t>(c - catalogue_.conseils.begin());
    }
    ecrire_fiche();

    for (QWidget* w :
         {cadre_illustration_, cadre_titre_, cadre_sous_titre_, etapes_zone_, cadre_securite_, cadre_autrement_,
          cadre_citation_, navigation_, zone_ressenti_, etat_zone_, cadre_source_, conseil_zone_, ligne_actions_})
        w->hide();
    montrer_illustration(p);
    cadre_titre_->show();
    cadre_sous_titre_->show();
    etapes_zone_->show();
    cadre_securite_->setVisible(!p.securite.empty());
    cadre_autrement_->setVisible(!p.autrement.empty());
    navigation_->show();
    cadre_source_->setVisible(!p.source.empty());
    if (conseil_courant_) {
        conseil_zone_->setContentsMargins(0, 10, 0, 0);
        conseil_texte_->parentWidget()->setVisible(!conseil_courant_->texte.empty());
        conseil_geste_->parentWidget()->setVisible(!conseil_courant_->geste.empty());
        conseil_zone_->show();
    }
    // Putting a break off is the classic timer's: the office day's plan keeps its hours.
    plus_tard_->setVisible(!moteur_.bureau_actif());
    ligne_actions_->show();
    // Whatever showed before (the question, a tile's answer), the card is what shows now.
    cadre_card_->show();
    ecran_ = Ecran::Exercice;

    pause_index_ = 0;
    peindre_etape();

    // The card may not have had its real size yet.
    if (second_passage_) planificateur_.annuler(*second_passage_);
    second_passage_ = planificateur_.apres(SECOND_PASSAGE_MS, [this] {
        second_passage_.reset();
        ajuster_largeur_texte_pause();
        emit hauteur_changee();
    });
    emit hauteur_changee();

    pause_affichee_a_ = moteur_.horloge().monotone();
    maj_bouton_passer();
}

void PanneauPause::peindre_etape() {
    if (!pause_courante_) return;
    const auto& steps = pause_courante_->steps;
    if (steps.empty()) {
        etapes_zone_->hide();
        navigation_->hide();
        cadre_citation_->hide();
        return;
    }
    const int n = static_cast<int>(std::min<std::size_t>(steps.size(), 1'000'000));
    pause_index_ = std::clamp(pause_index_, 0, n - 1);
    position_->setText(qs(t("etape_n_sur_total", {{"n", pause_index_ + 1}, {"total", n}})));
    poser_texte(etape_texte_, steps[static_cast<std::size_t>(pause_index_)]);
    dessiner_jauge(n);
    const bool derniere = pause_index_ == n - 1;
    precedent_->set_ton(pause_index_ == 0 ? "discret" : "neutre");
    suivant_->set_texte(t(derniere ? "cest_fait" : "bouton_suivant"));
    emit hauteur_changee();
    cadre_citation_->hide();
    if (derniere && !pause_courante_->quote.empty()) {
        poser_texte(citation_, pause_courante_->quote);
        cadre_citation_->show();
    }
}

void PanneauPause::dessiner_jauge(int n) { jauge_->montrer(n, pause_index_); }

void PanneauPause::etape_suivante() {
    if (!pause_courante_) return;
    if (pause_index_ + 1 < static_cast<int>(pause_courante_->steps.size())) {
        ++pause_index_;
        peindre_etape();
        return;
    }
    // "C'est fait" leads to another exercise; it does not end the break.
    suite();
}

void PanneauPause::etape_precedente() {
    if (!pause_courante_) return;
    if (pause_index_ > 0) {
        --pause_index_;
        peindre_etape();
    } else if (question_due()) {
        montrer_etats();
    }
}

void PanneauPause::montrer_etats() {
    etat_choisi_.reset();
    for (QWidget* w : {cadre_card_, cadre_source_, conseil_zone_, ligne_actions_}) w->hide();
    etat_zone_->show();
    for (CaseEtat* c : cases_) c->marquer(false);
    ecran_ = Ecran::Question;
    emit hauteur_changee();
}

void PanneauPause::choisir_etat(const std::string& zone) {
    etat_choisi_ = zone;
    for (CaseEtat* c : cases_) c->marquer(c->cle() == zone, accent_);
    etat_zone_->hide();
    cadre_card_->show();
    montrer_choix();
}

void PanneauPause::pause_terminee() {
    pause_faite_ = true;
    for (QWidget* w : {navigation_, ligne_actions_, etapes_zone_, cadre_securite_}) w->hide();
    if (conseil_courant_) {
        conseil_zone_->setContentsMargins(14, 10, 14, 0);
        conseil_zone_->show();
    }
    zone_ressenti_->show();
    ecran_ = Ecran::Ressenti;
    emit hauteur_changee();
}

void PanneauPause::noter_ressenti(const std::string& ressenti) {
    pause_ressenti_ = ressenti;
    majorer_entree_pause();
    fermer_panneau_pause();
}

void PanneauPause::pause_passee() {
    if (strict_restant() > 0) return;
    pause_faite_ = false;
    pause_ressenti_.clear();
    majorer_entree_pause();
    fermer_panneau_pause();
}

void PanneauPause::pause_suivante() {
    if (pause_visible_) montrer_choix();
}

void PanneauPause::reporter_pause() {
    if (moteur_.bureau_actif()) return;
    const std::string& phase = moteur_.phase();
    const std::string due = phase == "short" || phase == "long" ? phase : "short";
    pause_faite_.reset();
    pause_ressenti_.clear();
    fermer_panneau_pause();
    emit report_demande(due);
}

void PanneauPause::choisir_categorie(const std::string& cle) {
    reglages_.changer(cles::pause_categorie, cle);
    emit theme_demande();
    if (pause_visible_) montrer_choix();
}

void PanneauPause::majorer_entree_pause() {
    // Only the entry of the break closed last, until the next phase opens;
    // otherwise the answers reach the entry when the break closes.
    journal_.majorer_entree_pause(pause_faite_, pause_ressenti_, moteur_.horloge().maintenant());
}

void PanneauPause::completer_contexte(ContexteEntree& ctx) const {
    if (!pause_courante_) return;
    ctx.pause_id = pause_courante_->id.value_or("");
    ctx.etat = etat_choisi_.value_or("");
    ctx.pause_faite = pause_faite_;
    ctx.ressenti = pause_ressenti_;
}

int PanneauPause::strict_restant() const {
    if (!reglages_.cfg().booleen(cles::strict) || !pause_affichee_a_) return 0;
    const double reste = STRICT_DELAI - (moteur_.horloge().monotone() - *pause_affichee_a_);
    return static_cast<int>(std::clamp<std::int64_t>(arrondi_pair(reste), 0, STRICT_DELAI));
}

void PanneauPause::maj_bouton_passer() {
    const int n = strict_restant();
    if (n > 0) {
        bouton_passer_->set_texte(t("passer_dans_n_s", {{"n", n}}));
        bouton_passer_->set_ton("discret");
    } else {
        bouton_passer_->set_texte(t("bouton_passer"));
        bouton_passer_->set_ton("neutre");
    }
}

int PanneauPause::largeur_illustration() const {
    const QScreen* ecran = screen();
    return largeur_pour_ecran(ecran ? std::optional<int>(ecran->geometry().height()) : std::nullopt);
}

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
    if (image.isNull()) {
        illustration_->montrer(QPixmap());
        cadre_illustration_->hide();
        return;
    }
    // Drawn at the screen's density. The picture keeps its transparency:
    // the illustration widget lays it on the card's colour, whichever the theme.
    const qreal dpr = std::max<qreal>(1.0, devicePixelRatioF());
    const int cote = static_cast<int>(std::lround(largeur_illustration() * dpr));
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(cote, cote, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(dpr);
    illustration_->montrer(QPixmap::fromImage(image));
    cadre_illustration_->show();
}

int PanneauPause::largeur_texte_pause() const {
    int w = pause_card_->isVisible() ? pause_card_->width() : 0;
    // Not laid out yet: the card will span the window's content.
    if (w < 100) w = std::max(360, window()->width() - MARGES_FENETRE);
    return std::max(260, w - 44);
}

void PanneauPause::ajuster_largeur_texte_pause() {
    const int l = largeur_texte_pause();
    for (QLabel* label : textes_a_largeur())
        if (label->minimumWidth() != l) caler(label, l);
}

void PanneauPause::apply_theme(const Palette& pal, const std::string& accent, const std::string& encre_securite) {
    pal_ = pal;
    accent_ = accent;
    encre_securite_ = encre_securite;
    pause_card_->apply_theme(pal);
    illustration_->apply_fond(pal.card);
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
    for (Pilule* p : {terminer_, plus_tard_, bouton_passer_, une_autre_}) p->apply_theme(pal, accent, pal.bg);
    for (CaseEtat* c : cases_) {
        c->apply_theme(pal, accent);
        c->marquer(ecran_ != Ecran::Question && etat_choisi_ && *etat_choisi_ == c->cle(), accent);
    }
    maj_bouton_passer();
}

}  // namespace korvel

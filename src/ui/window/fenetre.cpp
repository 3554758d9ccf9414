// The main window: its element tree, its colours, the header's two faces and
// the height fit.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/korvel.h"
#include "ui/window/valeurs_face.h"
#include "core/rythmes.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "ui/kit/card.h"
#include "ui/kit/circle_button.h"
#include "ui/kit/lien_entete.h"
#include "ui/kit/peinture.h"
#include "ui/kit/pilule.h"
#include "ui/kit/pilule_rythme.h"
#include "ui/kit/polices.h"
#include "ui/kit/rail_rapide.h"
#include "ui/kit/switch.h"
#include "ui/window/cadran.h"
#include "ui/window/fond_arrondi.h"
#include "ui/window/lien_texte.h"
#include "ui/window/pastille.h"

namespace korvel {

namespace {

QFont texte(int taille, std::string_view style = "normal") { return police(FAMILLES_TEXTE, taille, style); }

// A label in a font, centred unless told otherwise.
QLabel* etiquette(QWidget* parent, const QFont& f, Qt::Alignment align = Qt::AlignHCenter) {
    auto* l = new QLabel(parent);
    l->setFont(f);
    l->setAlignment(align);
    return l;
}

// Wraps `w` with an empty band above it, so that hiding the element hides its gap too.
QWidget* avec_ecart(QWidget* parent, QWidget* w, int ecart, Qt::Alignment align = {}) {
    auto* cadre = new QWidget(parent);
    auto* l = new QVBoxLayout(cadre);
    // The gap is the frame's top margin, so it belongs to the frame and disappears with it.
    l->setContentsMargins(0, ecart, 0, 0);
    l->setSpacing(0);
    // From here the frame is the parent of `w`, which is what `cadre_de` relies on to find it
    // again.
    w->setParent(cadre);
    l->addWidget(w, 0, align);
    return cadre;
}

// Meaningful for a widget wrapped by `avec_ecart`. For another it returns the ordinary parent, and
// hiding that would take the neighbours along. A null widget gives null, which the callers must
// not dereference.
QWidget* cadre_de(QWidget* w) { return w ? w->parentWidget() : nullptr; }

}  // namespace

// Colours through the palette: `WindowText` serves labels and `Text` input fields. An empty `fond`
// leaves the background roles as they were. A plain widget paints its background role only with
// `autoFillBackground` on, as is set for the window and the intention card.
void encrer(QWidget* w, const std::string& encre, const std::string& fond) {
    if (!w) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, qcouleur(encre));
    pal.setColor(QPalette::Text, qcouleur(encre));
    if (!fond.empty()) {
        pal.setColor(QPalette::Window, qcouleur(fond));
        pal.setColor(QPalette::Base, qcouleur(fond));
    }
    w->setPalette(pal);
}

// The height of wrapped text depends on its width, so the width is fixed first and the height
// computed from it. Call this after the font and the text are set; a later change to either needs
// another call, because the height no longer follows.
void caler_etiquette(QLabel* etiquette, int largeur) {
    etiquette->setFixedWidth(largeur);
    etiquette->setFixedHeight(etiquette->heightForWidth(largeur));
}

// Hides `QWidget::palette()` within this class: here the name means the theme's colours, not a
// `QPalette`. `encrer` still gets Qt's own, since it calls through a `QWidget*` and the function
// is not virtual there.
const Palette& Korvel::palette() const { return palette_du_theme(theme_name); }

// Without an engine the colour is that of the "work" phase, so this can be called before one
// exists.
std::string Korvel::accent() const { return couleur_phase(theme_name, moteur ? moteur->phase() : "work", &cfg); }

// Builds the tree from top to bottom: header, home view, settings. The order of the calls is the
// order on screen, since each part appends itself to the layout. The theme's inks are not applied
// to the labels here; that is the work of `apply_theme`.
void Korvel::_build_ui() {
    setAutoFillBackground(true);
    container = this;
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(MARGE_FENETRE, 20, MARGE_FENETRE, 20);
    pile->setSpacing(0);
    // The window's height follows its content; the width never changes.
    pile->setSizeConstraint(QLayout::SetNoConstraint);

    construire_entete(pile);

    vue_accueil = new QWidget(this);
    auto* accueil = new QVBoxLayout(vue_accueil);
    accueil->setContentsMargins(0, 0, 0, 0);
    accueil->setSpacing(0);
    pile->addWidget(vue_accueil);
    construire_accueil(accueil);

    colonnes = new QWidget(vue_accueil);
    auto* deux = new QHBoxLayout(colonnes);
    deux->setContentsMargins(0, 0, 0, 0);
    deux->setSpacing(ECART_COLONNES);
    colonne_g = new QWidget(colonnes);
    colonne_d = new QWidget(colonnes);
    // Neither column gets narrower than its width, whatever it shows.
    colonne_g->setMinimumWidth(LARGEUR_COLONNE_G);
    colonne_d->setMinimumWidth(LARGEUR_COLONNE_D);
    // Aligned at the top, so the shorter column keeps its place when the other one grows.
    deux->addWidget(colonne_g, 0, Qt::AlignTop);
    deux->addWidget(colonne_d, 0, Qt::AlignTop);
    accueil->addWidget(avec_ecart(vue_accueil, colonnes, 14, Qt::AlignHCenter));
    construire_colonne_g();
    construire_colonne_d();

    long_note = etiquette(vue_accueil, texte(10));
    accueil->addWidget(avec_ecart(vue_accueil, long_note, 2));

    // The break panel's elements: filled and shown by the break panel.
    for (QWidget** w : {&pause_card, &etat_zone, &pause_source, &conseil_zone, &pause_ligne_actions}) {
        *w = new QWidget(vue_accueil);
        // These five are empty and hidden for now. A hidden widget takes no room in a layout, and
        // the spacing is 0, so they add nothing to the height until shown.
        accueil->addWidget(*w);
        (*w)->hide();
    }

    reglages = new QWidget(this);
    pile->addWidget(avec_ecart(this, reglages, 14));
    construire_cartes_rythmes();
    // The frame is hidden rather than `reglages` itself, so that the gap of 14 above it goes too.
    cadre_de(reglages)->hide();
    // Takes up surplus height at the bottom, keeping the content at the top while the window is
    // taller than it needs to be.
    pile->addStretch(1);

    // These calls come once the header, both columns and the settings cards exist.
    montrer_invite_intention();
    refresh_rythmes();
    refresh_rapide();
    // Only the width is settled here; the height is set by `_ajuster_maintenant`.
    setFixedWidth(LARGEUR_FENETRE);
}

// The links act on the window directly through callbacks that capture `this`. The title starts as
// the application name and is rewritten by `maj_entete` when a break is shown.
void Korvel::construire_entete(QVBoxLayout* pile) {
    header = new QWidget(this);
    auto* ligne = new QHBoxLayout(header);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(0);
    titre_pastille = new Pastille(header, 8);
    title_label = etiquette(header, texte(13, "bold"), Qt::AlignLeft | Qt::AlignVCenter);
    title_label->setText(APP_NAME);
    ligne->addWidget(titre_pastille, 0, Qt::AlignVCenter);
    ligne->addSpacing(7);
    ligne->addWidget(title_label, 0, Qt::AlignVCenter);
    ligne->addStretch(1);
    reglages_btn = new LienEntete(header, t("reglages"), "roue", [this] { basculer_reglages(); }, palette());
    reduire_btn = new LienTexte(header, [this] { on_close(); });
    quit_btn = new LienTexte(header, [this] { quit_app(); });
    for (LienTexte* l : {reduire_btn, quit_btn}) l->setFont(texte(11));
    reduire_btn->setText(qs(t("reduire")));
    quit_btn->setText(qs(t("quitter")));
    ligne->addWidget(reglages_btn, 0, Qt::AlignVCenter);
    ligne->addSpacing(12);
    ligne->addWidget(reduire_btn, 0, Qt::AlignVCenter);
    ligne->addSpacing(12);
    ligne->addWidget(quit_btn, 0, Qt::AlignVCenter);
    pile->addWidget(header);
}

// Prepares the welcome card with its title, text and step label still empty, and its two buttons
// wired to `accueil_fermer` and `accueil_avancer`. It goes into the home layout before the
// columns, hence above them.
void Korvel::construire_accueil(QVBoxLayout* pile) {
    accueil_card = new Card(vue_accueil, palette());
    QVBoxLayout* lignes = accueil_card->lignes();
    accueil_titre = etiquette(accueil_card->contenu, texte(13, "bold"), Qt::AlignLeft);
    accueil_texte = etiquette(accueil_card->contenu, texte(11), Qt::AlignLeft);
    accueil_texte->setWordWrap(true);
    auto* titre_cadre = new QWidget(accueil_card->contenu);
    auto* tl = new QVBoxLayout(titre_cadre);
    tl->setContentsMargins(14, 12, 14, 4);
    tl->addWidget(accueil_titre);
    tl->addWidget(accueil_texte);
    lignes->addWidget(titre_cadre);

    auto* ligne = new QWidget(accueil_card->contenu);
    auto* ll = new QHBoxLayout(ligne);
    ll->setContentsMargins(14, 10, 14, 12);
    ll->setSpacing(0);
    accueil_etape_label = etiquette(ligne, texte(10), Qt::AlignLeft | Qt::AlignVCenter);
    accueil_passer = new Pilule(ligne, t("bouton_passer"), [this] { accueil_fermer(); }, palette(), "discret", 10);
    accueil_suite = new Pilule(ligne, t("bouton_suivant"), [this] { accueil_avancer(); }, palette(), "accent");
    ll->addWidget(accueil_etape_label, 0, Qt::AlignVCenter);
    ll->addStretch(1);
    ll->addWidget(accueil_passer, 0, Qt::AlignVCenter);
    ll->addSpacing(6);
    ll->addWidget(accueil_suite, 0, Qt::AlignVCenter);
    lignes->addWidget(ligne);
    pile->addWidget(avec_ecart(vue_accueil, accueil_card, 14));
    // Hiding the frame removes the card and its gap of 14 together, so the columns move up.
    cadre_de(accueil_card)->hide();
}

// Stacks the phase line, the dial, the legend and the intention reminder, each centred in the
// column. The reminder starts hidden with its gap, so the column ends at the legend until it is
// shown.
void Korvel::construire_colonne_g() {
    auto* col = new QVBoxLayout(colonne_g);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    ligne_phase = new QWidget(colonne_g);
    auto* lp = new QHBoxLayout(ligne_phase);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->setSpacing(7);
    phase_pastille = new Pastille(ligne_phase, 8);
    phase_label = etiquette(ligne_phase, texte(13, "bold"), Qt::AlignLeft | Qt::AlignVCenter);
    lp->addWidget(phase_pastille, 0, Qt::AlignVCenter);
    lp->addWidget(phase_label, 0, Qt::AlignVCenter);
    col->addWidget(ligne_phase, 0, Qt::AlignHCenter);
    col->addSpacing(12);

    canvas = new Cadran(colonne_g);
    col->addWidget(canvas, 0, Qt::AlignHCenter);

    legende_ligne = new QWidget(colonne_g);
    auto* grille = new QGridLayout(legende_ligne);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setHorizontalSpacing(0);
    grille->setVerticalSpacing(0);
    // `apply_theme` has its own copy of this list and matches it to `legende` by index, so the two
    // must keep the same order.
    const std::array<const char*, 4> phases = {"work", "short", "long", "dej"};
    for (int i = 0; i < 4; ++i) {
        auto* cellule = new QWidget(legende_ligne);
        auto* cl = new QHBoxLayout(cellule);
        cl->setContentsMargins(0, 3, 12, 3);
        cl->setSpacing(5);
        auto* point = new Pastille(cellule, 7);
        auto* nom = etiquette(cellule, texte(11), Qt::AlignLeft | Qt::AlignVCenter);
        nom->setText(qs(libelle_phase(phases[i])));
        cl->addWidget(point, 0, Qt::AlignVCenter);
        cl->addWidget(nom, 0, Qt::AlignVCenter);
        cl->addStretch(1);
        grille->addWidget(cellule, i / 2, i % 2, Qt::AlignLeft);
        legende.emplace_back(point, nom);
    }
    col->addWidget(avec_ecart(colonne_g, legende_ligne, 12, Qt::AlignHCenter));

    intention_rappel = etiquette(colonne_g, texte(12, "bold"));
    intention_rappel->setWordWrap(true);
    col->addWidget(avec_ecart(colonne_g, intention_rappel, 10, Qt::AlignHCenter));
    cadre_de(intention_rappel)->hide();
}

// Stacks the intention field, the round buttons, the rhythms, the quick adjustment and the
// office-day row. The office-day banner comes last and starts hidden. Blocks wrapped by
// `avec_ecart` carry their gap with them, which lets one be hidden without leaving a hole.
void Korvel::construire_colonne_d() {
    auto* col = new QVBoxLayout(colonne_d);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    intention_zone = new QWidget(colonne_d);
    auto* iz = new QVBoxLayout(intention_zone);
    iz->setContentsMargins(0, 0, 0, 0);
    iz->setSpacing(7);
    intention_caption = etiquette(intention_zone, texte(10, "bold"));
    intention_caption->setText(qs(t("objectif_session")));
    intention_carte = new QWidget(intention_zone);
    intention_carte->setFixedHeight(40);
    // A plain `QWidget` does not paint its palette's background by itself; without this, the card
    // colour given in `apply_theme` would not show.
    intention_carte->setAutoFillBackground(true);
    auto* ic = new QHBoxLayout(intention_carte);
    ic->setContentsMargins(12, 0, 12, 0);
    intention_entry = new QLineEdit(intention_carte);
    // The field has no border of its own because the card around it plays that part.
    intention_entry->setFrame(false);
    intention_entry->setAlignment(Qt::AlignCenter);
    intention_entry->setFont(texte(13));
    // Turns off the focus ring macOS draws around an active field, which would sit inside the
    // card.
    intention_entry->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Taken by a click only: when the window comes forward, its keys must
    // still drive the timer rather than type into the field.
    intention_entry->setFocusPolicy(Qt::ClickFocus);
    intention_entry->setAccessibleName(qs(t("objectif_session")));
    // The window sees the field's events before the field does, through its `eventFilter`.
    intention_entry->installEventFilter(this);
    ic->addWidget(intention_entry);
    iz->addWidget(intention_caption);
    iz->addWidget(intention_carte);
    col->addWidget(intention_zone);
    // `textChanged` also fires when the program sets the text, so the reminder follows the field
    // in both cases, not just while typing.
    connect(intention_entry, &QLineEdit::textChanged, this, [this] { refresh_rappel_intention(); });

    buttons = new QWidget(colonne_d);
    auto* rangee = new QHBoxLayout(buttons);
    rangee->setContentsMargins(0, 0, 0, 0);
    rangee->setSpacing(0);
    struct Def {
        CircleButton** membre;
        const char* picto;
        int diametre;
        bool primaire;
        const char* cle;
        std::function<void()> action;
    };
    // The actions read `moteur` when a button is pressed, not while the window is being built. The
    // engine may therefore be created later, but must exist by the first press.
    const Def defs[] = {
        {&reset_btn, "reset", 44, false, "bouton_reset", [this] { moteur->reset(); }},
        {&start_btn, "lecture", 60, true, "bouton_demarrer", [this] { moteur->toggle(); }},
        {&skip_btn, "suivant", 44, false, "bouton_passer", [this] { moteur->skip(); }},
    };
    for (const auto& d : defs) {
        auto* cellule = new QWidget(buttons);
        auto* cl = new QVBoxLayout(cellule);
        cl->setContentsMargins(8, 0, 8, 0);
        cl->setSpacing(6);
        *d.membre = new CircleButton(cellule, d.picto, d.action, palette(), d.primaire, d.diametre);
        auto* legende_btn = etiquette(cellule, texte(10));
        legende_btn->setText(qs(t(d.cle)));
        cl->addWidget(*d.membre, 0, Qt::AlignHCenter);
        cl->addWidget(legende_btn, 0, Qt::AlignHCenter);
        // With diameters of 44 and 60, bottom alignment keeps the three captions level.
        rangee->addWidget(cellule, 0, Qt::AlignBottom);
        boutons_ronds.emplace_back(*d.membre, legende_btn);
    }
    // The start button is second in `defs`, hence index 1; a change of order there must be carried
    // over here.
    start_btn_label = boutons_ronds[1].second;
    col->addWidget(avec_ecart(colonne_d, buttons, 18, Qt::AlignHCenter));

    rythmes_zone = new QWidget(colonne_d);
    auto* rz = new QVBoxLayout(rythmes_zone);
    rz->setContentsMargins(0, 0, 0, 0);
    rz->setSpacing(6);
    rythmes_titre = etiquette(rythmes_zone, texte(10));
    rythmes_titre->setText(qs(t("rythme")));
    // Left without a layout or content at this stage; `_build_ui` calls `refresh_rythmes` after
    // the columns are built.
    rythmes_ligne = new QWidget(rythmes_zone);
    rz->addWidget(rythmes_titre);
    rz->addWidget(rythmes_ligne);
    col->addWidget(avec_ecart(colonne_d, rythmes_zone, 18));

    rapide_zone = new QWidget(colonne_d);
    auto* rp = new QVBoxLayout(rapide_zone);
    rp->setContentsMargins(0, 0, 0, 0);
    rp->setSpacing(8);
    rapide_titre = etiquette(rapide_zone, texte(10, "bold"));
    rapide_titre->setText(qs(t("reglage_rapide_travail")));
    // Each number is a signed step passed as it is to `ajuster_rapide`: -5 takes five away, 1 adds
    // one.
    rapide_rail = new RailRapide(rapide_zone, {-5, -1, 1, 5}, [this](int pas) { ajuster_rapide(pas); }, palette(),
                                 LARGEUR_COLONNE_D);
    rp->addWidget(rapide_titre);
    rp->addWidget(rapide_rail, 0, Qt::AlignHCenter);
    col->addWidget(avec_ecart(colonne_d, rapide_zone, 18));

    auto* rangee_bureau = new FondArrondi(colonne_d, LARGEUR_COLONNE_D, 40, 12);
    // Must point to a `FondArrondi`: `apply_theme` casts this pointer back to that type without a
    // check.
    bureau_row = rangee_bureau;
    bureau_badge = new QWidget(bureau_row);
    // The row's children are placed by hand. The badge is 22 high in a row of 40, so a top of 9
    // leaves 9 below. It ends at 10 + 52 = 62, and the name starts 10 further on, at 72.
    bureau_badge->setGeometry(10, 9, 52, 22);
    bureau_nom = etiquette(bureau_row, texte(12), Qt::AlignLeft | Qt::AlignVCenter);
    bureau_nom->setText(qs(t("journee_bureau")));
    bureau_nom->move(72, 11);
    // No layout manages this label, so it has to take the size of its text itself, and would need
    // to again if the text changed.
    bureau_nom->adjustSize();
    bureau_switch = new Switch(bureau_row, cfg.booleen("bureau"), [this](bool etat) { on_switch("bureau", etat); },
                               palette());
    // Placed from the right edge, so the switch follows the column's width if that constant
    // changes.
    bureau_switch->move(LARGEUR_COLONNE_D - 53, 7);
    col->addWidget(avec_ecart(colonne_d, bureau_row, 18));

    bureau_bandeau = new Card(colonne_d, palette());
    {
        QVBoxLayout* lb = bureau_bandeau->lignes();
        auto* corps = new QWidget(bureau_bandeau->contenu);
        auto* cb = new QVBoxLayout(corps);
        cb->setContentsMargins(12, 10, 12, 10);
        cb->setSpacing(0);
        auto* titre = etiquette(corps, texte(12, "bold"), Qt::AlignLeft);
        titre->setText(qs(t("journee_bureau_active")));
        auto* explication = etiquette(corps, texte(10), Qt::AlignLeft);
        explication->setText(qs(t("journee_bureau_bandeau")));
        explication->setWordWrap(true);
        // Comes after the font, the text and the word wrap, from which the height at 280 is
        // computed.
        caler_etiquette(explication, 280);
        cb->addWidget(titre);
        cb->addSpacing(2);
        cb->addWidget(explication);
        cb->addSpacing(8);
        // Created without a parent: `addLayout` below hands it to the banner's layout. The buttons
        // it arranges are already children of `corps`.
        auto* actions = new QHBoxLayout;
        actions->setSpacing(8);
        actions->addWidget(new Pilule(corps, t("modifier_horaires"), {}, palette(), "accent", 10, 26));
        actions->addWidget(new Pilule(corps, t("revenir_minuteur_libre"), {}, palette(), "neutre", 10, 26));
        actions->addStretch(1);
        cb->addLayout(actions);
        lb->addWidget(corps);
    }
    col->addWidget(avec_ecart(colonne_d, bureau_bandeau, 14));
    cadre_de(bureau_bandeau)->hide();
}

// Fills the settings view with two cards, the durations and the saved rhythms, 14 apart. It needs
// `reglages` to exist already, and ends by calling `refresh_durees` and `colorer_favoris`, which
// `apply_theme` calls again after a change of theme.
void Korvel::construire_cartes_rythmes() {
    auto* pile = new QVBoxLayout(reglages);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(14);

    settings = new Card(reglages, palette());
    {
        QVBoxLayout* lignes = settings->lignes();
        auto* corps = new QWidget(settings->contenu);
        auto* cb = new QVBoxLayout(corps);
        cb->setContentsMargins(20, 20, 20, 0);
        cb->setSpacing(0);
        settings_titre = etiquette(corps, texte(15, "bold"), Qt::AlignLeft);
        settings_titre->setText(qs(t("durees")));
        cb->addWidget(settings_titre);
        cb->addSpacing(4);
        // Pairs the key handed to `ajuster_duree` with the string key of the label. The number of
        // cycles uses the same rail and the same steps as the durations.
        const std::pair<const char*, const char*> rangs[] = {
            {"work", "phase_travail"}, {"short", "phase_pause"}, {"long", "phase_pause_longue"}, {"cycles", "cycles"}};
        for (const auto& [cle, libelle] : rangs) {
            cb->addSpacing(8);
            auto* rang = new QHBoxLayout;
            rang->setSpacing(0);
            auto* legende_rail = etiquette(corps, texte(12), Qt::AlignLeft | Qt::AlignVCenter);
            legende_rail->setText(qs(t(libelle)));
            // One width for the four labels lines up the rails behind them, whatever the words.
            // With an average character of 7 pixels, that is 98.
            legende_rail->setFixedWidth(QFontMetrics(legende_rail->font()).averageCharWidth() * 14);
            // An owned copy of the key, since the rail's callback and the entry in `durees_lignes`
            // both last beyond this loop.
            const std::string c = cle;
            auto* rail = new RailRapide(corps, {-5, -1, 1, 5}, [this, c](int pas) { ajuster_duree(c, pas); },
                                        palette(), 210, 32, std::string("card"), 12);
            rang->addWidget(legende_rail);
            rang->addWidget(rail);
            rang->addStretch(1);
            cb->addLayout(rang);
            durees_lignes.emplace_back(c, legende_rail, rail);
        }
        cb->addSpacing(16);
        lignes->addWidget(corps);
    }
    pile->addWidget(settings);

    favoris_card = new Card(reglages, palette());
    {
        QVBoxLayout* lignes = favoris_card->lignes();
        auto* corps = new QWidget(favoris_card->contenu);
        auto* cb = new QVBoxLayout(corps);
        cb->setContentsMargins(14, 12, 14, 14);
        cb->setSpacing(0);
        favoris_titre = etiquette(corps, texte(13), Qt::AlignLeft);
        favoris_titre->setText(qs(t("mes_rythmes")));
        favoris_detail = etiquette(corps, texte(10), Qt::AlignLeft);
        favoris_detail->setWordWrap(true);
        favoris_detail->setText(qs(t("trois_rythmes_fournis")));
        caler_etiquette(favoris_detail, 340);
        favoris_liste = new QWidget(corps);
        // Passing the widget as parent installs the layout on it, so no variable is kept: the next
        // line reaches it through `layout()`.
        new QVBoxLayout(favoris_liste);
        favoris_liste->layout()->setContentsMargins(0, 0, 0, 0);
        favoris_ajouter = new Pilule(corps, t("enregistrer_rythme_actuel"), [this] { enregistrer_favori(); },
                                     palette(), "neutre", 10, 28);
        cb->addWidget(favoris_titre);
        cb->addSpacing(2);
        cb->addWidget(favoris_detail);
        cb->addSpacing(8);
        cb->addWidget(favoris_liste);
        cb->addSpacing(10);
        cb->addWidget(favoris_ajouter, 0, Qt::AlignLeft);
        lignes->addWidget(corps);
    }
    pile->addWidget(favoris_card);
    refresh_durees();
    colorer_favoris();
}

// Gives the whole tree the colours of the current theme and phase. It returns at once before
// `_build_ui` has run. The header is the first part built, so the test does not tell a half-built
// window from a finished one: call this once the building is over.
void Korvel::apply_theme() {
    if (!header) return;
    const Palette& pal = palette();
    const std::string acc = accent();
    encrer(this, pal.text, pal.bg);
    encrer(title_label, pal.text);
    encrer(quit_btn, pal.muted);
    encrer(reduire_btn, pal.muted);
    reglages_btn->apply_theme(pal, acc, pal.bg);
    phase_pastille->set_couleurs(pal.bg, acc);
    encrer(phase_label, acc);
    canvas->set_couleurs(pal.bg, pal.track, acc, pal.text, pal.muted);
    const std::array<const char*, 4> phases = {"work", "short", "long", "dej"};
    for (std::size_t i = 0; i < legende.size(); ++i) {
        // Each dot keeps the colour of its own phase, unlike the phase line and the dial, which
        // take the accent of the current one.
        legende[i].first->set_couleurs(pal.bg, couleur_phase(theme_name, phases[i], &cfg));
        encrer(legende[i].second, pal.muted);
    }
    encrer(intention_rappel, acc);
    encrer(intention_caption, pal.muted);
    encrer(intention_carte, pal.text, pal.card);
    encrer_intention();
    for (auto& [bouton, legende_btn] : boutons_ronds) {
        // Set before the button's `apply_theme`, so it is in place when the colours change.
        bouton->reduce_motion = reduce_motion;
        bouton->apply_theme(pal, acc);
        encrer(legende_btn, pal.muted);
    }
    encrer(rythmes_titre, pal.muted);
    encrer(rapide_titre, pal.muted);
    rapide_rail->apply_theme(pal);
    static_cast<FondArrondi*>(bureau_row)->set_couleurs(pal.bg, pal.card);
    encrer(bureau_nom, pal.text);
    bureau_switch->apply_theme(pal);
    bureau_bandeau->apply_theme(pal);
    encrer(long_note, pal.muted);
    settings->apply_theme(pal);
    favoris_card->apply_theme(pal);
    encrer(settings_titre, pal.text);
    encrer(favoris_titre, pal.text);
    encrer(favoris_detail, pal.muted);
    favoris_ajouter->apply_theme(pal, acc, pal.card);
    for (auto& [cle, legende_rail, rail] : durees_lignes) rail->apply_theme(pal);
    // Run after the rails have taken the new palette, as in the construction of the cards.
    refresh_durees();
    colorer_favoris();
    accueil_card->apply_theme(pal);
    encrer(accueil_titre, pal.text);
    encrer(accueil_texte, pal.muted);
    encrer(accueil_etape_label, pal.muted);
    accueil_suite->apply_theme(pal, acc, pal.card);
    accueil_passer->apply_theme(pal, acc, pal.card);
    // The rhythm pills receive the "work" and "short" colours as a pair, in that order, and not
    // just the current accent.
    const std::pair<std::string, std::string> couleurs_rythme{couleur_phase(theme_name, "work", &cfg),
                                                              couleur_phase(theme_name, "short", &cfg)};
    for (PiluleRythme* p : pilules_rythmes) p->apply_theme(pal, acc, pal.bg, couleurs_rythme);
    refresh_rapide();
    // Ends with the header, because its dot is coloured there according to whether a break is
    // visible.
    maj_entete();
}

// Chooses between the two states of the header from `pause_visible`. During a break, a clock at
// "04:59" gives the phase's name followed by " · 04:59", with the dot in the accent; otherwise the
// application name returns. Does nothing until the header exists.
void Korvel::maj_entete() {
    if (!header) return;
    const Palette& pal = palette();
    if (pause_visible) {
        title_label->setText(qs(libelle_phase(moteur->phase()) + " \u00b7 " + clock_text));
        titre_pastille->set_couleurs(pal.bg, accent());
    } else {
        title_label->setText(APP_NAME);
        titre_pastille->set_couleurs(pal.bg, "");
    }
}

// Groups requests: while one is pending, others return at once. Three calls in a row while the
// tree changes lead to a single measurement, made later by the scheduler when the changes are in
// place.
void Korvel::ajuster_hauteur() {
    if (_ajust_en_attente) return;
    _ajust_en_attente = planificateur_.apres(0, [this] { _ajuster_maintenant(); });
}

void Korvel::_ajuster_maintenant() {
    // Cleared first, even if there turns out to be no layout, so that a change made during the
    // adjustment can plan another one. Left set, it would block later requests.
    _ajust_en_attente.reset();
    QLayout* l = layout();
    if (!l) return;
    // Shown and hidden elements reach the top layout through posted layout requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Recomputes the layout now, so that the height read next takes account of what has just been
    // shown or hidden.
    l->activate();
    // Wrapped labels make the height depend on the width, so it is asked for at the real window
    // width. The size hint would assume the layout's preferred width and could give another
    // height.
    const int hauteur = l->hasHeightForWidth() ? l->totalHeightForWidth(LARGEUR_FENETRE) : l->totalSizeHint().height();
    ++ajustements_;
    // Fixes both dimensions, so the user cannot resize the window; each adjustment replaces the
    // previous height, whether larger or smaller.
    setFixedSize(LARGEUR_FENETRE, hauteur);
}

}  // namespace korvel

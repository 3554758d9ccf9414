#include "ui/window/intention.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/texte.h"
#include "i18n/strings.h"
#include "ui/kit/fond_arrondi.h"
#include "ui/kit/peinture.h"
#include "ui/window/outils.h"

namespace korvel {

Intention::Intention(QWidget* colonne_champ, QWidget* colonne_rappel, const Habillage& habillage)
    : QObject(colonne_champ), h_(habillage) {
    intention_rappel_ = etiquette(colonne_rappel, texte(12, "bold"));
    intention_rappel_->setObjectName("intention_rappel");
    intention_rappel_->setWordWrap(true);
    avec_ecart(colonne_rappel, intention_rappel_, 10, Qt::AlignHCenter)->hide();

    intention_zone_ = new QWidget(colonne_champ);
    auto* iz = new QVBoxLayout(intention_zone_);
    iz->setContentsMargins(0, 0, 0, 0);
    iz->setSpacing(7);
    intention_caption_ = etiquette(intention_zone_, texte(10, "bold"));
    intention_carte_ = new FondArrondi(intention_zone_, LARGEUR_COLONNE_D, HAUTEUR_CHAMP, RAYON_CHAMP, h_.pal);
    auto* ic = new QHBoxLayout(intention_carte_);
    ic->setContentsMargins(12, 0, 12, 0);
    intention_entry_ = new QLineEdit(intention_carte_);
    intention_entry_->setObjectName("intention_entry");
    intention_entry_->setFrame(false);
    intention_entry_->setAlignment(Qt::AlignCenter);
    intention_entry_->setFont(texte(13));
    intention_entry_->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Taken by a click or by Tab: when the window comes forward, the focus
    // goes back where it was, the window itself at first, so that its keys
    // still drive the timer rather than type into the field.
    intention_entry_->setFocusPolicy(Qt::StrongFocus);
    textes_.lier("objectif_session", [this](const std::string& s) {
        intention_caption_->setText(qs(s));
        intention_entry_->setAccessibleName(qs(s));
    });
    intention_entry_->installEventFilter(this);
    ic->addWidget(intention_entry_);
    iz->addWidget(intention_caption_);
    iz->addWidget(intention_carte_);
    connect(intention_entry_, &QLineEdit::textChanged, this, [this] { refresh_rappel_intention(); });
    montrer_invite_intention();
}

QWidget* Intention::cadre_rappel() const { return cadre_de(intention_rappel_); }

bool Intention::eventFilter(QObject* objet, QEvent* event) {
    if (objet != intention_entry_) return false;
    switch (event->type()) {
    case QEvent::FocusIn: intention_focus(); break;
    case QEvent::FocusOut: intention_defocus(); break;
    case QEvent::KeyPress: {
        // Escape does not go on to the home view: it only leaves the field.
        const int cle = static_cast<QKeyEvent*>(event)->key();
        if (cle == Qt::Key_Escape || cle == Qt::Key_Return || cle == Qt::Key_Enter) {
            emit clavier_rendu();
            return true;
        }
        break;
    }
    default: break;
    }
    return false;
}

void Intention::montrer_invite_intention() {
    intention_vide_ = true;
    intention_entry_->setText(qs(t(INVITE_INTENTION)));
    encrer_intention();
}

void Intention::actualiser_langue() {
    textes_.relire();
    if (intention_vide_) intention_entry_->setText(qs(t(INVITE_INTENTION)));
}

void Intention::intention_focus() {
    if (!intention_vide_) return;
    // Cleared before the flag falls, so the placeholder never reaches the reminder.
    intention_entry_->clear();
    intention_vide_ = false;
    encrer_intention();
}

void Intention::intention_defocus() {
    if (sans_blancs(intention_entry_->text().toStdString()).empty()) montrer_invite_intention();
}

void Intention::encrer_intention() { encrer(intention_entry_, intention_vide_ ? h_.pal.muted : h_.pal.text, h_.pal.card); }

void Intention::refresh_rappel_intention() {
    const std::string texte_rappel = intention_texte();
    QWidget* cadre = cadre_rappel();
    if (texte_rappel.empty()) {
        if (!cadre->isHidden()) {
            cadre->hide();
            emit hauteur_changee();
        }
        return;
    }
    intention_rappel_->setText(qs(texte_rappel));
    // As wide as the column, so that it is centred on the clock and never cut.
    caler_etiquette(intention_rappel_, LARGEUR_COLONNE_G);
    if (cadre->isHidden()) cadre->show();
    emit hauteur_changee();
}

std::string Intention::intention_texte() const {
    if (intention_vide_) return {};
    return std::string(sans_blancs(intention_entry_->text().toStdString()));
}

void Intention::apply_theme(const Habillage& h) {
    h_ = h;
    encrer(intention_rappel_, h.accent);
    encrer(intention_caption_, h.pal.muted);
    intention_carte_->set_couleurs(h.pal.bg, h.pal.card);
    encrer_intention();
}

}  // namespace korvel

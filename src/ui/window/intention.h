#pragma once

#include <QObject>

#include <string>

#include "i18n/textes_lies.h"
#include "ui/window/habillage.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace korvel {

class FondArrondi;

// String key of the text the intention field shows while it is empty.
inline constexpr const char* INVITE_INTENTION = "invite_intention";

// The session's intention: a field in the right column and, once something
// is written in it, a reminder under the clock. What the user types goes to
// the field, never to the window's keys; Escape and Enter hand the keys back.
class Intention : public QObject {
    Q_OBJECT
public:
    // The field's rounded card: as high as a rhythm pill row, as round as the office-day row.
    static constexpr int HAUTEUR_CHAMP = 40;
    static constexpr double RAYON_CHAMP = 12;

    // The field is built in `colonne_champ`, the reminder in `colonne_rappel`.
    Intention(QWidget* colonne_champ, QWidget* colonne_rappel, const Habillage& habillage);

    // The field's zone (caption and field) and the reminder's frame, for the
    // columns to place.
    QWidget* zone() const { return intention_zone_; }
    QWidget* cadre_rappel() const;
    QLineEdit* champ() const { return intention_entry_; }

    void montrer_invite_intention();
    void intention_focus();
    void intention_defocus();
    void refresh_rappel_intention();
    void apply_theme(const Habillage& h);
    void actualiser_langue();
    // The intention, trimmed; empty while the placeholder shows.
    std::string intention_texte() const;

signals:
    void hauteur_changee();
    // Escape or Enter in the field: the window takes the keys back.
    void clavier_rendu();

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    Habillage h_;
    TextesLies textes_;
    bool intention_vide_ = true;
    QWidget* intention_zone_ = nullptr;
    QLabel* intention_caption_ = nullptr;
    FondArrondi* intention_carte_ = nullptr;
    QLineEdit* intention_entry_ = nullptr;
    QLabel* intention_rappel_ = nullptr;

    // The field's ink: muted while it shows the placeholder.
    void encrer_intention();
};

}  // namespace korvel

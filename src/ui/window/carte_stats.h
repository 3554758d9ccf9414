#pragma once

#include <QWidget>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "breaks/catalogue.h"
#include "i18n/textes_lies.h"
#include "core/horloge.h"
#include "stats/statistiques.h"
#include "ui/window/habillage.h"

class QLabel;

namespace korvel {

class Card;
class GraphiqueSemaine;
class IconeStat;
class Journal;
class LienTexte;
class OngletTexte;

// The statistics card of the settings' tracking section: the period tabs,
// the four figures of the period, the chart of the last seven days, the
// export link and the line on the break that does the most good. Everything
// is computed from the journal at each refresh; the card keeps only the
// period chosen, for the run.
class CarteStats : public QWidget {
    Q_OBJECT
public:
    static constexpr int MARGE = 20;
    static constexpr int LARGEUR_LIGNE = 300;

    CarteStats(QWidget* parent, const Journal& journal, const std::vector<Pause>& pauses, const Horloge& horloge,
               const Habillage& habillage);

    // A tab was pressed: shows that period. An unknown key changes nothing.
    void choisir_periode(const std::string& periode);
    // The whole card, after a journal entry, a tab, a language change.
    void refresh_stats();
    // The chart alone (the theme's accent changed).
    void refresh_semaine();
    // The line under the export link alone.
    void refresh_pause_utile();
    void apply_theme(const Habillage& h);
    // Every text again in the language now in force.
    void actualiser_langue();
    // What the export link reads: its name, or how the last export went.
    void set_texte_export(const std::string& texte);

    const std::string& stats_periode_active() const { return stats_periode_active_; }
    Card* stats_card() const { return stats_card_; }
    OngletTexte* onglet(const std::string& periode) const { return onglets_.at(periode); }
    // Sessions, work, breaks taken, breaks skipped, as shown.
    std::array<std::string, 4> valeurs() const;
    GraphiqueSemaine* semaine_canvas() const { return semaine_canvas_; }
    LienTexte* export_lien() const { return export_lien_; }
    QLabel* stat_utile() const { return stat_utile_; }

signals:
    // The export link was pressed.
    void export_demande();
    // The line under the link appeared, went or changed its number of lines.
    void hauteur_changee();

private:
    const Journal& journal_;
    const std::vector<Pause>& pauses_;
    const Horloge& horloge_;
    Habillage h_;
    TextesLies textes_;
    std::string stats_periode_active_{PERIODE_DEPART};

    Card* stats_card_ = nullptr;
    std::map<std::string, OngletTexte*, std::less<>> onglets_;
    std::array<IconeStat*, 4> icones_{};
    std::array<QLabel*, 4> valeurs_{};
    std::array<QLabel*, 4> legendes_{};
    QLabel* semaine_titre_ = nullptr;
    GraphiqueSemaine* semaine_canvas_ = nullptr;
    LienTexte* export_lien_ = nullptr;
    QLabel* stat_utile_ = nullptr;

    void colorer_onglets();
    void montrer_ligne(const std::string& ligne);
};

}  // namespace korvel

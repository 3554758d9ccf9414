#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <string_view>

#include "core/absence.h"
#include "core/moteur.h"
#include "storage/journal.h"

namespace korvel {

// The engine's listeners on the Qt side. The journal's side goes to the
// journal, with what an entry takes from elsewhere (the intention, the
// office-day mode, the absence measured during the record); the rest goes out
// as signals, one per request, for the window and whatever else shows the timer.
class PontMoteur : public QObject, public JournalPhases, public AffichageMoteur {
    Q_OBJECT
public:
    PontMoteur(Journal& journal, Absence& absence, std::function<ContexteEntree()> contexte,
               QObject* parent = nullptr);

    void note_phase(const std::string& phase, Instant instant, double total) override;
    void log_phase(Instant instant, bool terminee, bool sautee) override;
    bool phase_ouverte() const override;
    void oublier_phase() override;

    void update_display() override { emit update_display_demande(); }
    void vider_cache_affichage() override { emit vider_cache_demande(); }
    void set_bouton_principal(Glyphe glyphe, std::string_view cle) override {
        emit bouton_principal_demande(glyphe, std::string(cle));
    }
    void afficher_fin(bool bureau) override { emit fin_demandee(bureau); }
    void set_titre(const std::string& titre) override { emit titre_demande(titre); }
    void apply_theme() override { emit theme_demande(); }
    void maj_panneau_pause() override { emit panneau_pause_demande(); }
    void refresh_durees() override { emit durees_demandees(); }
    void activer_champs_bureau(bool actifs) override { emit champs_bureau_demandes(actifs); }

signals:
    void update_display_demande();
    void vider_cache_demande();
    void bouton_principal_demande(Glyphe glyphe, const std::string& cle);
    void fin_demandee(bool bureau);
    void titre_demande(const std::string& titre);
    void theme_demande();
    void panneau_pause_demande();
    void durees_demandees();
    void champs_bureau_demandes(bool actifs);
    // An entry was added to the journal.
    void entree_ecrite();

private:
    Journal& journal_;
    Absence& absence_;
    std::function<ContexteEntree()> contexte_;
};

}  // namespace korvel

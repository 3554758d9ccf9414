#include "app/pont_moteur.h"

namespace korvel {

PontMoteur::PontMoteur(Journal& journal, std::function<ContexteEntree()> contexte, QObject* parent)
    : QObject(parent), journal_(journal), contexte_(std::move(contexte)) {}

void PontMoteur::note_phase(const std::string& phase, double instant, double total) {
    journal_.note_phase(phase, instant, total);
}

void PontMoteur::log_phase(double instant, bool terminee, bool sautee) {
    journal_.log_phase(instant, terminee, sautee, contexte_());
}

bool PontMoteur::phase_ouverte() const { return journal_.phase_ouverte(); }
void PontMoteur::oublier_phase() { journal_.oublier_phase(); }

}  // namespace korvel

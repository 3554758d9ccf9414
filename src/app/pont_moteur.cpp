#include "app/pont_moteur.h"

namespace korvel {

PontMoteur::PontMoteur(Journal& journal, Absence& absence, std::function<ContexteEntree()> contexte, QObject* parent)
    : QObject(parent), journal_(journal), absence_(absence), contexte_(std::move(contexte)) {}

void PontMoteur::note_phase(const std::string& phase, Instant instant, double total) {
    if (journal_.note_phase(phase, instant, total)) absence_.note_phase(instant.continu);
}

void PontMoteur::log_phase(Instant instant, bool terminee, bool sautee) {
    ContexteEntree ctx = contexte_();
    ctx.absence_cumul = absence_.absence_cumul();
    if (!journal_.log_phase(instant, terminee, sautee, ctx)) return;
    absence_.entree_ecrite();
    emit entree_ecrite();
}

bool PontMoteur::phase_ouverte() const { return journal_.phase_ouverte(); }
void PontMoteur::oublier_phase() { journal_.oublier_phase(); }

}  // namespace korvel

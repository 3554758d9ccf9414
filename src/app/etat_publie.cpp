/*
 * Carries the timer's state from the running program to other processes through a small JSON file.
 * etat_moteur takes a snapshot of the engine, PublicationEtat writes it out, and lire_etat
 * rebuilds it for the reader, where ligne_statut and json_statut put it into words. Both of these
 * get the time left from secondes_restantes, which needs the reader's own clocks during a
 * countdown. texte_etat and lire_etat must agree on the keys, since a key missing on reading
 * silently becomes a default.
 */
#include "app/etat_publie.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/identite.h"
#include "core/json.h"
#include "core/moteur.h"
#include "i18n/libelles.h"
#include "i18n/strings.h"
#include "storage/fichiers.h"
#include "storage/texte_json.h"

namespace korvel {

namespace {

constexpr std::string_view NOM_FICHIER = "korvel-etat.json";
constexpr std::string_view NOM_FICHIER_MAISON = ".korvel.etat.json";
// Far beyond any real state, the office-day line included.
constexpr std::size_t TAILLE_MAX = 64 * 1024;

// Leaves out the two end instants, which meme_que compares with a tolerance. A field added to the
// state must be added here too, or a change in it alone would not be published.
bool egaux_sauf_fin(const EtatPublie& a, const EtatPublie& b) {
    return a.pid == b.pid && a.langue == b.langue && a.phase == b.phase && a.running == b.running &&
           a.finished == b.finished && a.en_pause == b.en_pause && a.bureau == b.bureau && a.decompte == b.decompte &&
           a.remaining == b.remaining && a.total == b.total && a.session == b.session &&
           a.sessions_total == b.sessions_total && a.bureau_info == b.bureau_info;
}

// Whole seconds as the face shows them: a second that has begun counts.
double arrondi_face(double secondes) { return std::max(0.0, std::floor(std::min(secondes, 1e15) + 0.999)); }

// A value that is missing, not a number or not finite reads as 0, so later arithmetic does not
// meet a NaN or an infinity from the file.
double nombre(const Json& objet, std::string_view cle) {
    const Json* v = objet.find(cle);
    const auto n = v ? v->number() : std::nullopt;
    return n && std::isfinite(*n) ? *n : 0.0;
}

bool booleen(const Json& objet, std::string_view cle) {
    const Json* v = objet.find(cle);
    return v && v->is_bool() && v->as_bool();
}

std::string texte(const Json& objet, std::string_view cle, std::string defaut = {}) {
    const Json* v = objet.find(cle);
    return v && v->is_string() ? v->as_string() : defaut;
}

// Accepts 0 to 999999; a negative, fractional or larger value gives the default instead of
// overflowing the int.
int entier(const Json& objet, std::string_view cle, int defaut) {
    const Json* v = objet.find(cle);
    const auto n = v ? v->whole() : std::nullopt;
    return n && *n >= 0 && *n < 1'000'000 ? static_cast<int>(*n) : defaut;
}

std::string cycle(const EtatPublie& e) {
    if (e.bureau) return e.bureau_info;
    if (e.phase == "work") return t("session_n_sur_total", {{"n", e.session}, {"total", e.sessions_total}});
    return t("apres_session_n", {{"n", e.session}});
}

}  // namespace

// Both clocks must agree: if the wall clock is set forward by an hour, fin moves while
// fin_continue does not, and the state counts as changed. A move of 0.3 s is ignored, one of 0.5 s
// is not.
bool EtatPublie::meme_que(const EtatPublie& autre) const {
    return egaux_sauf_fin(*this, autre) && std::abs(fin - autre.fin) < 0.5 &&
           std::abs(fin_continue - autre.fin_continue) < 0.5;
}

EtatPublie etat_moteur(const Moteur& m, Instant instant, long pid, std::string langue) {
    EtatPublie e;
    e.pid = pid;
    e.langue = std::move(langue);
    e.phase = m.phase();
    e.running = m.running();
    e.finished = m.finished();
    e.bureau = m.bureau_actif();
    // An office day is paused when its plan is suspended. Otherwise some time must have been used
    // up: a phase of 1500 s with 1500 s left has not been started, so it is stopped and not
    // paused.
    e.en_pause = e.bureau ? m.plan_suspendu() && !e.running && !e.finished
                          : !e.running && !e.finished && m.remaining() < m.total();
    e.decompte = !e.finished && (e.running || (e.bureau && !m.plan_suspendu()));
    e.total = m.total();
    if (e.decompte) {
        const double reste = m.remaining();
        // A running phase outside the office day has a fixed deadline, which gives the same end at
        // each snapshot. Elsewhere the end is worked out again from the time left, and the small
        // differences this brings are what meme_que tolerates.
        e.fin_continue = (m.deadline() && e.running && !e.bureau) ? *m.deadline() : instant.continu + reste;
        // The distance to the end is carried over to the wall clock: with the wall clock at 1000,
        // the continuous one at 50 and a deadline of 350, fin is 1000 + 300 = 1300.
        e.fin = instant.mur + (e.fin_continue - instant.continu);
    } else {
        // Stored already rounded, because a reader returns it as it stands: 12.3 s left is kept as
        // 13.
        e.remaining = e.finished ? 0.0 : arrondi_face(m.remaining());
    }
    e.session = m.session();
    e.sessions_total = m.sessions_total();
    if (e.bureau) e.bureau_info = texte_ligne_bureau(m.bureau_info());
    return e;
}

std::filesystem::path chemin_etat(const std::filesystem::path& home, std::string_view runtime) {
    if (!runtime.empty()) {
        const std::filesystem::path dossier(runtime);
        // A relative path would depend on the folder each process was started from, so writer and
        // reader could miss each other; it is passed over for the home folder.
        if (dossier.is_absolute()) return dossier / NOM_FICHIER;
    }
    return home / NOM_FICHIER_MAISON;
}

std::string texte_etat(const EtatPublie& e) {
    Json j = Json::object();
    j.set("pid", static_cast<long long>(e.pid));
    j.set("langue", e.langue);
    j.set("phase", e.phase);
    j.set("running", e.running);
    j.set("finished", e.finished);
    j.set("en_pause", e.en_pause);
    j.set("bureau", e.bureau);
    j.set("decompte", e.decompte);
    j.set("fin", e.fin);
    j.set("fin_continue", e.fin_continue);
    j.set("remaining", e.remaining);
    j.set("total", e.total);
    j.set("session", e.session);
    j.set("sessions_total", e.sessions_total);
    j.set("bureau_info", e.bureau_info);
    return dump_json(j) + "\n";
}

// Only phase and pid have to be present. A pid that is not a number becomes 0, which matches no
// running instance since lire_pid refuses 0.
std::optional<EtatPublie> lire_etat(std::string_view contenu) {
    if (contenu.size() > TAILLE_MAX) return std::nullopt;
    const auto j = parse_json(contenu);
    if (!j || !j->is_object() || !j->find("phase") || !j->find("pid")) return std::nullopt;
    EtatPublie e;
    e.pid = static_cast<long>(nombre(*j, "pid"));
    e.langue = texte(*j, "langue", "fr");
    e.phase = texte(*j, "phase", "work");
    e.running = booleen(*j, "running");
    e.finished = booleen(*j, "finished");
    e.en_pause = booleen(*j, "en_pause");
    e.bureau = booleen(*j, "bureau");
    e.decompte = booleen(*j, "decompte");
    e.fin = nombre(*j, "fin");
    e.fin_continue = nombre(*j, "fin_continue");
    e.remaining = nombre(*j, "remaining");
    e.total = nombre(*j, "total");
    e.session = entier(*j, "session", 1);
    e.sessions_total = entier(*j, "sessions_total", 1);
    e.bureau_info = texte(*j, "bureau_info");
    return e;
}

// A finished phase has nothing left whatever the other fields say. A stopped clock gives the
// stored value, and only a countdown looks at the current time.
double secondes_restantes(const EtatPublie& e, Instant maintenant) {
    if (e.finished) return 0.0;
    if (!e.decompte) return e.remaining;
    // The continuous clock is the one the program counts on; the wall clock
    // serves where it is not known (a file from another boot never is: the
    // program that wrote it is gone).
    const double reste = e.fin_continue > 0 ? e.fin_continue - maintenant.continu : e.fin - maintenant.mur;
    return arrondi_face(reste);
}

std::string ligne_statut(const EtatPublie& e, Instant maintenant) {
    if (e.finished) return t(e.bureau ? "phase_journee_terminee" : "phase_terminee");
    std::string ligne = libelle_phase(e.phase) + " " + format_horloge(secondes_restantes(e, maintenant));
    if (e.en_pause) ligne += t("en_pause_suffixe");
    return ligne;
}

std::string json_statut(const EtatPublie& e, Instant maintenant) {
    const double reste = secondes_restantes(e, maintenant);
    const std::string ligne = ligne_statut(e, maintenant);
    const std::string suite = e.finished ? std::string() : cycle(e);
    // The share of the phase already done: with a total of 1500 and 375 left, 1 - 0.25 gives 75
    // percent. The time left is capped at the total because rounding up can push it past; a total
    // of 0 gives 0 unless the phase is finished, which gives 1.
    const double fait = e.total > 0 && !e.finished ? 1.0 - std::min(reste, e.total) / e.total : (e.finished ? 1.0 : 0.0);
    // The order decides: finished comes before running, and running before paused. An office day
    // that follows its plan without a running phase comes out as "stopped", although its clock
    // moves.
    const char* alt = e.finished ? "finished" : e.running ? "running" : e.en_pause ? "paused" : "stopped";
    Json j = Json::object();
    j.set("text", ligne);
    j.set("tooltip", std::string(APP_NAME) + " · " + ligne + (suite.empty() ? "" : " · " + suite));
    j.set("class", e.phase);
    j.set("alt", alt);
    j.set("percentage", static_cast<long long>(std::lround(std::clamp(fait, 0.0, 1.0) * 100)));
    j.set("phase", e.phase);
    j.set("label", libelle_phase(e.phase));
    j.set("running", e.running);
    j.set("paused", e.en_pause);
    j.set("finished", e.finished);
    j.set("remaining", static_cast<long long>(reste));
    // An end exists only during a countdown; otherwise the key stays, with an empty value, so the
    // object keeps the same fields.
    j.set("ends_at", e.decompte && !e.finished ? Json(static_cast<long long>(std::llround(e.fin))) : Json());
    j.set("session", e.session);
    j.set("sessions_total", e.sessions_total);
    j.set("office_day", e.bureau ? Json(e.bureau_info) : Json());
    return dump_json(j) + "\n";
}

std::string json_absent() {
    Json j = Json::object();
    j.set("text", "");
    j.set("class", "absent");
    j.set("alt", "absent");
    j.set("running", false);
    return dump_json(j) + "\n";
}

bool PublicationEtat::publier(const EtatPublie& etat) {
    if (dernier_ && dernier_->meme_que(etat)) return false;
    // Kept before the write and whatever its outcome, so the same state is not tried again. Being
    // replaced only here, it also stops small shifts of the end from adding up unnoticed: each is
    // measured against the last state published.
    dernier_ = etat;
    ecrire_atomique(chemin_, texte_etat(etat));
    return true;
}

void PublicationEtat::retirer() {
    // A process that has published nothing leaves the file alone.
    if (!dernier_) return;
    const auto texte = lire_fichier(chemin_, TAILLE_MAX);
    const auto lu = texte ? lire_etat(*texte) : std::nullopt;
    // Another instance (started with another home folder) may have written since.
    if (lu && lu->pid != dernier_->pid) return;
    std::error_code ec;
    std::filesystem::remove(chemin_, ec);
}

}  // namespace korvel

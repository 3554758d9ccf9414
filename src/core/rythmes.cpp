#include "core/rythmes.h"

#include <algorithm>
#include <cmath>

#include "core/arrondi.h"
#include "core/texte.h"

namespace korvel {

namespace {

std::optional<std::int64_t> nombre(const Json& objet, std::string_view cle) {
    const Json* v = objet.find(cle);
    return v ? v->whole() : std::nullopt;
}

Rythme lire(const Json& objet) {
    Rythme r;
    r.work = nombre(objet, "work");
    r.short_ = nombre(objet, "short");
    r.long_ = nombre(objet, "long");
    r.cycles = nombre(objet, "cycles");
    if (const Json* n = objet.find("nom"); n && n->is_string()) r.nom = n->as_string();
    return r;
}

bool memes_nombres(const Rythme& r, const Config& cfg) {
    return r.work == cfg.entier(cles::work) && r.short_ == cfg.entier(cles::short_) && r.long_ == cfg.entier(cles::long_) &&
           r.cycles == cfg.entier(cles::cycles);
}

// The saved list with only its objects, as it is written back after any change.
Json::Array objets_favoris(const Config& cfg) {
    Json::Array out;
    for (const Json& f : cfg.liste(cles::favoris))
        if (f.is_object()) out.push_back(f);
    return out;
}

}  // namespace

const Bornes* BornesRail::pour(IdCle cle) const {
    switch (cle) {
    case IdCle::work: return &work;
    case IdCle::short_: return &short_;
    case IdCle::long_: return &long_;
    case IdCle::cycles: return &cycles;
    default: return nullptr;
    }
}

Json favoris_bornes(const Json& liste) {
    if (!liste.is_array() || liste.as_array().size() <= MAX_FAVORIS) return liste;
    Json::Array derniers;
    const auto& a = liste.as_array();
    for (auto it = a.rbegin(); it != a.rend() && derniers.size() < MAX_FAVORIS; ++it)
        if (it->is_object()) derniers.push_back(*it);
    std::reverse(derniers.begin(), derniers.end());
    return Json(std::move(derniers));
}

std::vector<Rythme> favoris(const Config& cfg) {
    std::vector<Rythme> out;
    for (const Json& f : cfg.liste(cles::favoris))
        if (f.is_object()) out.push_back(lire(f));
    return out;
}

std::vector<Rythme> tous_les_rythmes(const Config& cfg) {
    std::vector<Rythme> out;
    for (const auto& p : PRESETS)
        out.push_back({p.work, p.short_, p.long_, p.cycles, std::string(p.nom), true, p.cle});
    for (auto& f : favoris(cfg)) out.push_back(std::move(f));
    return out;
}

std::optional<std::size_t> rythme_courant(const Config& cfg) {
    const auto liste = tous_les_rythmes(cfg);
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (memes_nombres(liste[i], cfg)) return i;
    return std::nullopt;
}

bool appliquer_rythme(Config& cfg, std::size_t index) {
    const auto liste = tous_les_rythmes(cfg);
    if (index >= liste.size()) return false;
    const Rythme& r = liste[index];
    if (r.work) cfg.set(cles::work, static_cast<long long>(*r.work));
    if (r.short_) cfg.set(cles::short_, static_cast<long long>(*r.short_));
    if (r.long_) cfg.set(cles::long_, static_cast<long long>(*r.long_));
    if (r.cycles) cfg.set(cles::cycles, static_cast<long long>(*r.cycles));
    return true;
}

bool enregistrer_favori(Config& cfg, const std::function<std::string(std::size_t)>& nommer) {
    for (const auto& r : tous_les_rythmes(cfg))
        if (memes_nombres(r, cfg)) return false;
    Json::Array liste = objets_favoris(cfg);
    const std::string nom = nommer(liste.size() + 1);
    liste.push_back(Json(Json::Object{{"work", static_cast<long long>(cfg.entier(cles::work))},
                                      {"short", static_cast<long long>(cfg.entier(cles::short_))},
                                      {"long", static_cast<long long>(cfg.entier(cles::long_))},
                                      {"cycles", static_cast<long long>(cfg.entier(cles::cycles))},
                                      {"nom", nom}}));
    if (liste.size() > MAX_FAVORIS) liste.erase(liste.begin(), liste.end() - MAX_FAVORIS);
    cfg.set(cles::favoris, Json(std::move(liste)));
    return true;
}

bool oublier_favori(Config& cfg, std::size_t index) {
    Json::Array liste = objets_favoris(cfg);
    if (index >= liste.size()) return false;
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(index));
    cfg.set(cles::favoris, Json(std::move(liste)));
    return true;
}

bool renommer_favori(Config& cfg, std::size_t index, std::string_view texte) {
    texte = sans_blancs(texte);
    Json::Array liste = objets_favoris(cfg);
    if (index >= liste.size() || texte.empty()) return false;
    const Json* nom = liste[index].find("nom");
    if (nom && nom->is_string() && nom->as_string() == texte) return false;
    liste[index].set("nom", Json(texte));
    cfg.set(cles::favoris, Json(std::move(liste)));
    return true;
}

std::int64_t minutes_rail(double secondes) { return std::max<std::int64_t>(1, arrondi_pair(secondes / 60.0)); }

std::int64_t minutes_pilule(std::int64_t secondes) { return std::max<std::int64_t>(1, secondes / 60); }

bool ajuster_duree(Config& cfg, Cle<TypeCle::Entier> cle, int pas, bool verrouille) {
    const Bornes* b = BORNES_DUREE.pour(cle);
    if (verrouille || !b) return false;
    const bool cycles = cle == IdCle::cycles;
    const std::int64_t actuel = cycles ? cfg.entier(cle) : arrondi_pair(cfg.nombre(cle) / 60.0);
    // A hand-edited count may sit at the end of 64 bits, where one step would overflow.
    const std::int64_t borne = std::int64_t{1} << 40;
    const std::int64_t nouveau = std::clamp<std::int64_t>(std::clamp(actuel, -borne, borne) + pas, b->min, b->max);
    cfg.set(cle, static_cast<long long>(cycles ? nouveau : nouveau * 60));
    return true;
}

std::string_view cible_rapide(std::string_view phase) {
    if (phase == "short") return "short";
    if (phase == "long") return "long";
    return "work";
}

bool ajuster_rapide(Config& cfg, std::string_view phase, int pas) {
    const Cle<TypeCle::Entier> cle = duree_de(cible_rapide(phase));
    const Bornes* b = BORNES_RAPIDE.pour(cle);
    const std::int64_t minutes = arrondi_pair(cfg.nombre(cle) / 60.0) + pas;
    cfg.set(cle, static_cast<long long>(std::clamp<std::int64_t>(minutes, b->min, b->max) * 60));
    return true;
}

Cle<TypeCle::Entier> duree_de(std::string_view phase) {
    if (phase == "short") return cles::short_;
    if (phase == "long") return cles::long_;
    return cles::work;
}

std::vector<std::size_t> rangees_pilules(const std::vector<double>& largeurs, double largeur, double ecart) {
    std::vector<std::size_t> debuts;
    double x = 0;
    for (std::size_t i = 0; i < largeurs.size(); ++i) {
        if (i == 0 || (x > 0 && x + largeurs[i] > largeur)) {
            debuts.push_back(i);
            x = 0;
        }
        x += largeurs[i] + ecart;
    }
    return debuts;
}

}  // namespace korvel

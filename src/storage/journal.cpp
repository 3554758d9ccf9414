#include "storage/journal.h"

#include <rapidjson/stream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <system_error>

#include "core/arrondi.h"
#include "platform/temps_local.h"
#include "storage/fichiers.h"
#include "storage/nombres_en_texte.h"

namespace korvel {

namespace fs = std::filesystem;

namespace {

std::tm tm_local(double instant) {
    const std::time_t t = static_cast<std::time_t>(std::floor(instant));
    std::tm tm{};
    temps_local(t, tm);
    return tm;
}

std::string formater(double instant, const char* format) {
    const std::tm tm = tm_local(instant);
    char buf[64];
    const size_t n = std::strftime(buf, sizeof buf, format, &tm);
    return std::string(buf, n);
}

// The fields the program reads, by key; the value of any other key is only kept.
enum class Champ { Aucun, Date, Debut, Fin, Type, DureePrevue, DureeReelle, Terminee, Sautee, Mode, Absent,
                   PauseId, Etat, PauseFaite, Ressenti };

Champ champ(std::string_view cle) {
    // Called for every key of every entry: compare only where length and first letter agree.
    switch (cle.size()) {
    case 3: return cle == "fin" ? Champ::Fin : Champ::Aucun;
    case 4:
        if (cle == "date") return Champ::Date;
        if (cle == "type") return Champ::Type;
        if (cle == "mode") return Champ::Mode;
        if (cle == "etat") return Champ::Etat;
        return Champ::Aucun;
    case 5: return cle == "debut" ? Champ::Debut : Champ::Aucun;
    case 6: return cle == "sautee" ? Champ::Sautee : Champ::Aucun;
    case 8:
        if (cle == "terminee") return Champ::Terminee;
        if (cle == "absent_s") return Champ::Absent;
        if (cle == "pause_id") return Champ::PauseId;
        if (cle == "ressenti") return Champ::Ressenti;
        return Champ::Aucun;
    case 11: return cle == "pause_faite" ? Champ::PauseFaite : Champ::Aucun;
    case 12:
        if (cle == "duree_prevue") return Champ::DureePrevue;
        if (cle == "duree_reelle") return Champ::DureeReelle;
        return Champ::Aucun;
    default: return Champ::Aucun;
    }
}

void poser_texte(EntreeJournal& e, Champ c, std::string_view v) {
    switch (c) {
    case Champ::Date: e.date = v; break;
    case Champ::Debut: e.debut = v; break;
    case Champ::Fin: e.fin = v; break;
    case Champ::Type: e.type = v; break;
    case Champ::Mode: e.mode = v; break;
    case Champ::PauseId: e.pause_id = v; break;
    case Champ::Etat: e.etat = v; break;
    case Champ::Ressenti: e.ressenti = v; break;
    default: break;
    }
}

void poser_nombre(EntreeJournal& e, Champ c, std::int64_t v) {
    // A file edited by hand or by another tool may hold any number: a phase
    // lasts between nothing and a day, so that sums of them stay far from
    // the limits of their type.
    v = std::clamp<std::int64_t>(v, 0, DUREE_ENTREE_MAX);
    switch (c) {
    case Champ::DureePrevue: e.duree_prevue = v; break;
    case Champ::DureeReelle: e.duree_reelle = v; break;
    case Champ::Absent: e.absent_s = v; break;
    default: break;
    }
}

void poser_booleen(EntreeJournal& e, Champ c, bool v) {
    switch (c) {
    case Champ::Terminee: e.terminee = v; break;
    case Champ::Sautee: e.sautee = v; break;
    case Champ::PauseFaite: e.pause_faite = v; break;
    default: break;
    }
}

// Whether an element's text is already in the journal's layout: no white
// space outside strings except one space after each "," and ":".
bool forme_canonique(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        switch (c) {
        case '"':
            // Jump over the string: to the next quote that no backslash escapes.
            for (++i; i < s.size() && s[i] != '"'; ++i)
                if (s[i] == '\\') ++i;
            break;
        case ',':
        case ':':
            if (i + 2 >= s.size() || s[i + 1] != ' ') return false;
            ++i;
            break;
        case ' ':
        case '\t':
        case '\n':
        case '\r': return false;
        default: break;
        }
    }
    return true;
}

// One pass over the journal text: checks it, cuts it into its elements and
// reads the typed fields of each entry.
class Lecteur : public NombresEnTexte {
public:
    Lecteur(std::string_view texte, rapidjson::InsituStringStream& flux) : texte_(texte), flux_(flux) {}

    std::vector<EntreeJournal> entrees;
    bool tableau = false;
    // The text parsed holds \ufffd in place of lone surrogates (see lire_journal).
    bool surrogats_remplaces = false;

    bool Null() { return scalaire(); }
    bool Bool(bool b) {
        if (profondeur_ == 2 && champ_ != Champ::Aucun) poser_booleen(entrees.back(), champ_, b);
        return scalaire();
    }
    // Numbers come as text and are read as parse_json reads them, so that
    // both readers accept the same files and give the same values.
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        const auto v = lire_nombre(std::string_view(s, n));
        if (!v) return false;
        if (profondeur_ == 2 && champ_ != Champ::Aucun) {
            if (const auto entier = v->whole()) poser_nombre(entrees.back(), champ_, *entier);
        }
        return scalaire();
    }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        if (profondeur_ == 2 && champ_ != Champ::Aucun) {
            std::string_view v(s, n);
            // A lone surrogate in a field the program reads: taken again from the
            // text as written, so that it reads as the general reader reads it.
            std::optional<Json> refait;
            // The library reads a string on a copy of the stream, which stands
            // at its opening quote until the string has been handed over.
            const size_t debut = flux_.Tell();
            if (surrogats_remplaces && v.find("\xEF\xBF\xBD") != std::string_view::npos && debut < texte_.size() &&
                texte_[debut] == '"') {
                refait = parse_json(texte_.substr(debut, fin_scalaire(debut) - debut));
                if (refait && refait->is_string()) v = refait->as_string();
            }
            poser_texte(entrees.back(), champ_, v);
        }
        return scalaire();
    }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        if (profondeur_ == 2) champ_ = champ(std::string_view(s, n));
        return true;
    }
    bool StartObject() { return ouvrir(); }
    bool EndObject(rapidjson::SizeType) { return fermer(); }
    bool StartArray() {
        if (profondeur_ == 0) {
            if (tableau) return false;
            tableau = true;
            ++profondeur_;
            fin_precedente_ = flux_.Tell();
            return true;
        }
        return ouvrir();
    }
    bool EndArray(rapidjson::SizeType) {
        if (profondeur_ == 1) {
            --profondeur_;
            return true;
        }
        return fermer();
    }

private:
    std::string_view texte_;
    rapidjson::InsituStringStream& flux_;
    int profondeur_ = 0;
    size_t fin_precedente_ = 0;
    size_t debut_element_ = 0;
    Champ champ_ = Champ::Aucun;


    // Elements start after the previous one's end, past separators and spaces.
    size_t debut_apres_precedent() const {
        size_t i = fin_precedente_;
        while (i < texte_.size() && (texte_[i] == ',' || texte_[i] == ' ' || texte_[i] == '\n' ||
                                     texte_[i] == '\r' || texte_[i] == '\t'))
            ++i;
        return i;
    }
    void terminer_element(size_t fin) {
        entrees.back().brut.assign(texte_.substr(debut_element_, fin - debut_element_));
        fin_precedente_ = fin;
    }
    // End of the scalar starting at `debut`: the reader has checked it, so
    // only its extent is needed.
    size_t fin_scalaire(size_t debut) const {
        size_t i = debut;
        if (i < texte_.size() && texte_[i] == '"') {
            for (++i; i < texte_.size() && texte_[i] != '"'; ++i)
                if (texte_[i] == '\\') ++i;
            return std::min(i + 1, texte_.size());
        }
        while (i < texte_.size() && texte_[i] != ',' && texte_[i] != ']' && texte_[i] != ' ' && texte_[i] != '\n' &&
               texte_[i] != '\r' && texte_[i] != '\t')
            ++i;
        return i;
    }
    bool scalaire() {
        if (profondeur_ == 1) {
            if (!tableau) return false;
            debut_element_ = debut_apres_precedent();
            entrees.emplace_back();
            terminer_element(fin_scalaire(debut_element_));
        } else if (profondeur_ == 0) {
            return false;  // a scalar document is not a journal
        }
        return true;
    }
    bool ouvrir() {
        if (profondeur_ == 0 || profondeur_ >= static_cast<int>(JSON_PROFONDEUR_MAX)) return false;
        if (profondeur_ == 1) {
            debut_element_ = debut_apres_precedent();
            entrees.emplace_back();
            // An element that is a list has no keys: the last key of the entry before is not its own.
            champ_ = Champ::Aucun;
        }
        ++profondeur_;
        return true;
    }
    bool fermer() {
        --profondeur_;
        // The reader calls back once the closing bracket is consumed.
        if (profondeur_ == 1) terminer_element(flux_.Tell());
        return true;
    }
};

}  // namespace

std::string date_locale(double instant) { return formater(instant, "%Y-%m-%d"); }
std::string heure_locale(double instant) { return formater(instant, "%H:%M:%S"); }

Json EntreeJournal::en_json() const {
    auto v = parse_json(brut);
    return v ? std::move(*v) : Json::object();
}

EntreeJournal EntreeJournal::depuis_json(const Json& objet) {
    EntreeJournal e;
    e.brut = dump_json(objet);
    if (!objet.is_object()) return e;
    for (const auto& [cle, valeur] : objet.as_object()) {
        const Champ c = champ(cle);
        if (c == Champ::Aucun) continue;
        if (valeur.is_string()) poser_texte(e, c, valeur.as_string());
        else if (valeur.is_bool()) poser_booleen(e, c, valeur.as_bool());
        else if (auto n = valeur.whole()) poser_nombre(e, c, *n);
    }
    return e;
}

std::optional<std::vector<EntreeJournal>> lire_journal(std::string_view texte) {
    if (texte.size() >= 3 && texte.substr(0, 3) == "\xEF\xBB\xBF") texte.remove_prefix(3);
    // The reader decodes strings in place in a copy; the element bounds are
    // taken from the original text, which has the same offsets.
    // Lone surrogates, which the library refuses, become \ufffd there, at the
    // same offsets; the elements keep them as written.
    std::string copie;
    bool remplaces = false;
    if (auto sans_seuls = remplacer_surrogats_seuls(texte, true)) {
        copie = std::move(*sans_seuls);
        remplaces = true;
    } else {
        copie.reserve(texte.size() + 1);
        copie.assign(texte);
    }
    rapidjson::InsituStringStream flux(copie.data());
    rapidjson::Reader reader;
    Lecteur lecteur(texte, flux);
    lecteur.surrogats_remplaces = remplaces;
    // A journal entry takes about 200 bytes; reserving spares moving them all as the list grows.
    lecteur.entrees.reserve(texte.size() / 160 + 1);
    // Checked here at once: far faster than the reader's check string by string.
    if (!utf8_valide(texte)) return std::nullopt;
    // The reader stops at a NUL byte as at the end of the text: what followed would be lost.
    if (texte.find('\0') != std::string_view::npos) return std::nullopt;
    // The recursive parser calls back right after each token is consumed,
    // which the element bounds rely on; the reader's own depth limit keeps
    // its recursion bounded.
    constexpr unsigned flags =
        rapidjson::kParseNanAndInfFlag | rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    if (reader.Parse<flags>(flux, lecteur).IsError() || !lecteur.tableau) return std::nullopt;
    // Elements laid out otherwise (indented by another tool, say) are rewritten
    // in the journal's layout; their keys, order and values stay.
    for (auto& e : lecteur.entrees) {
        if (forme_canonique(e.brut)) continue;
        if (auto v = parse_json(e.brut)) e.brut = dump_json(*v);
    }
    return std::move(lecteur.entrees);
}

std::string texte_journal(const std::vector<EntreeJournal>& entrees) {
    size_t taille = 2;
    for (const auto& e : entrees) taille += e.brut.size() + 2;
    std::string out;
    out.reserve(taille);
    out += '[';
    for (size_t i = 0; i < entrees.size(); ++i) {
        if (i) out += ", ";
        out += entrees[i].brut;
    }
    out += ']';
    return out;
}

LectureJournal load_historique(const fs::path& home) {
    LectureJournal r;
    try {
        const fs::path chemin = chemin_a_lire(home, HISTO_PATH);
        std::error_code ec;
        if (!fs::exists(chemin, ec)) return r;
        const auto texte = lire_fichier(chemin);
        auto entrees = texte ? lire_journal(*texte) : std::nullopt;
        if (entrees) {
            r.entrees = std::move(*entrees);
        } else {
            // An older name is never written to, so only the current file needs keeping aside.
            r.illisible = chemin == home / HISTO_PATH;
        }
    } catch (...) {
        r.entrees.clear();
        r.illisible = true;
    }
    return r;
}

bool save_historique(const std::vector<EntreeJournal>& entrees, const fs::path& home) {
    try {
        return ecrire_atomique(home / HISTO_PATH, texte_journal(entrees));
    } catch (...) {
        return false;
    }
}

std::optional<fs::path> mettre_de_cote(const fs::path& home, double maintenant) {
    return renommer_a_cote(home / HISTO_PATH,
                           std::string(HISTO_PATH) + ".illisible-" + formater(maintenant, "%Y%m%d-%H%M%S"));
}

Journal::Journal(fs::path home) : home_(std::move(home)) {
    retirer_temporaires_abandonnes(home_ / HISTO_PATH);
    LectureJournal lu = load_historique(home_);
    entrees_ = std::move(lu.entrees);
    illisible_ = lu.illisible;
}

bool Journal::note_phase(const std::string& phase, Instant maintenant, double total) {
    entree_pause_.reset();
    if (phase == "attente") {
        ouvert_.reset();
        return false;
    }
    ouvert_ = Ouvert{phase, maintenant, total};
    return true;
}

bool Journal::log_phase(Instant maintenant, bool terminee, bool sautee, const ContexteEntree& ctx) {
    if (!ouvert_) return false;
    const Ouvert o = *ouvert_;
    ouvert_.reset();
    const double duree = std::max(0.0, maintenant.continu - o.debut.continu);
    if (duree < MIN_DUREE_LOG) return false;

    Json::Object obj;
    obj.reserve(15);
    obj.emplace_back("date", date_locale(o.debut.mur));
    obj.emplace_back("debut", heure_locale(o.debut.mur));
    obj.emplace_back("fin", heure_locale(maintenant.mur));
    obj.emplace_back("type", o.type);
    obj.emplace_back("duree_prevue", static_cast<long long>(arrondi_pair(o.prevue)));
    obj.emplace_back("duree_reelle", static_cast<long long>(arrondi_pair(duree)));
    obj.emplace_back("terminee", terminee);
    obj.emplace_back("sautee", sautee);
    obj.emplace_back("mode", ctx.bureau ? "bureau" : "classique");
    const std::int64_t absent = arrondi_pair(std::min(ctx.absence_cumul, duree));
    if (absent > 0) obj.emplace_back("absent_s", static_cast<long long>(absent));
    bool pause = false;
    if (o.type == "work") {
        if (!ctx.intention.empty()) obj.emplace_back("intention", ctx.intention);
    } else if (ctx.pause_id) {
        obj.emplace_back("pause_id", *ctx.pause_id);
        if (!ctx.etat.empty()) obj.emplace_back("etat", ctx.etat);
        if (ctx.pause_faite) obj.emplace_back("pause_faite", *ctx.pause_faite);
        if (!ctx.ressenti.empty()) obj.emplace_back("ressenti", ctx.ressenti);
        pause = true;
    }
    entrees_.push_back(EntreeJournal::depuis_json(Json(std::move(obj))));
    if (pause) entree_pause_ = entrees_.size() - 1;
    sauver_a(maintenant.mur);
    return true;
}

const EntreeJournal* Journal::entree_pause() const {
    return entree_pause_ && *entree_pause_ < entrees_.size() ? &entrees_[*entree_pause_] : nullptr;
}

bool Journal::majorer_entree_pause(std::optional<bool> pause_faite, const std::string& ressenti, double maintenant) {
    if (!entree_pause_ || *entree_pause_ >= entrees_.size()) return false;
    EntreeJournal& e = entrees_[*entree_pause_];
    Json obj = e.en_json();
    const Json* faite_avant = obj.find("pause_faite");
    const Json* ressenti_avant = obj.find("ressenti");
    std::optional<Json> faite = pause_faite ? std::optional<Json>(Json(*pause_faite))
                                            : faite_avant ? std::optional<Json>(*faite_avant) : std::nullopt;
    std::optional<Json> res = !ressenti.empty() ? std::optional<Json>(Json(ressenti))
                                                : ressenti_avant ? std::optional<Json>(*ressenti_avant) : std::nullopt;
    // Kept in the journal's key order: pause_faite before ressenti.
    obj.erase("pause_faite");
    obj.erase("ressenti");
    if (faite) obj.set("pause_faite", *faite);
    if (res) obj.set("ressenti", *res);
    e = EntreeJournal::depuis_json(obj);
    sauver_a(maintenant);
    return true;
}

bool Journal::sauver_a(double maintenant) {
    if (illisible_) {
        // Never write over a journal that could not be read: it is the user's history.
        if (!mettre_de_cote(home_, maintenant)) {
            std::error_code ec;
            if (fs::exists(home_ / HISTO_PATH, ec)) return false;
        }
        illisible_ = false;
    }
    return save_historique(entrees_, home_);
}

}  // namespace korvel

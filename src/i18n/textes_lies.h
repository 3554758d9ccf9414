#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvel {

// The texts of an interface tied to where they are shown: each is written
// when it is tied and written again, in the language then in force, at every
// relire(). Nothing is built or destroyed by a change of language.
class TextesLies {
public:
    using Poseur = std::function<void(const std::string&)>;

    // The text of a string key.
    void lier(std::string cle, Poseur poser);
    // A text made from the table (several keys, placeholders filled).
    void lier(std::function<std::string()> texte, Poseur poser);
    void relire() const;
    bool vide() const { return liens_.empty(); }

private:
    std::vector<std::pair<std::function<std::string()>, Poseur>> liens_;
};

}  // namespace korvel

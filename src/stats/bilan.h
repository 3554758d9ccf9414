#pragma once

#include <string>
#include <vector>

#include "storage/journal.h"

namespace korvel {

class Reglages;

// Where the day summary goes: a notification and the voice, with its options.
class VoixBilan {
public:
    virtual ~VoixBilan() = default;
    virtual void notify(const std::string& message, const std::string& titre) = 0;
    virtual void speak(const std::string& texte) = 0;
};

// Gives the summary of today once a day, the first time there is something
// to report: notified under "Ta journée", then said. The date it was given
// is kept in "bilan_dit". Returns whether it was given.
bool annoncer_bilan(Reglages& reglages, const std::vector<EntreeJournal>& historique, double maintenant,
                    VoixBilan& voix);

}  // namespace korvel

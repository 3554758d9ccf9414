#pragma once

#include "breaks/catalogue.h"

namespace korvel::test {

// Three breaks and one tip, each made to show one thing: a record with
// everything (steps, quote, notes, source), one for the zone "tete", one
// without steps; the tip answers the zone "nuque".
inline Contenus catalogue_de_test() {
    Contenus c;
    c.pauses.push_back({.id = "trois",
                        .title = "Trois temps",
                        .category = "corps",
                        .duration = 90,
                        .zones = {"nuque"},
                        .steps = {"Un", "Deux", "Trois"},
                        .quote = "Et voilà.",
                        .securite = "Sans forcer.",
                        .autrement = "Assis.",
                        .source = "Une pratique connue"});
    c.pauses.push_back({.id = "deux",
                        .title = "Deux temps",
                        .category = "mental",
                        .duration = 150,
                        .zones = {"tete"},
                        .steps = {"A", "B"}});
    c.pauses.push_back({.id = "muette", .title = "Sans étapes", .category = "yeux", .zones = {"yeux"}});
    c.conseils.push_back({.signal = "nuque",
                          .title = "Écran à hauteur",
                          .texte = "Le haut de l'écran à hauteur des yeux.",
                          .geste = "Recule l'écran d'une main."});
    return c;
}

}  // namespace korvel::test

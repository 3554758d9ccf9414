#include "platform/commandes.h"

namespace korvel {

namespace {

// A NUL cannot travel in an argument; it would cut the text short.
std::string sans_nul(std::string_view texte) {
    std::string s;
    s.reserve(texte.size());
    for (char c : texte)
        if (c != '\0') s += c;
    return s;
}

const char* const POWERSHELL_DEBUT[] = {"-NoProfile", "-WindowStyle", "Hidden", "-Command"};

Commande powershell(std::string script) {
    Commande c{"powershell", {std::begin(POWERSHELL_DEBUT), std::end(POWERSHELL_DEBUT)}};
    c.arguments.push_back(std::move(script));
    return c;
}

}  // namespace

std::string litteral_shell(std::string_view texte) {
    std::string s = "'";
    for (char c : sans_nul(texte)) {
        if (c == '\'')
            s += "'\\''";
        else
            s += c;
    }
    return s + "'";
}

std::string litteral_applescript(std::string_view texte) {
    std::string s = "\"";
    for (char c : sans_nul(texte)) {
        switch (c) {
        case '\\': s += "\\\\"; break;
        case '"': s += "\\\""; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '\t': s += "\\t"; break;
        default: s += c;
        }
    }
    return s + "\"";
}

std::string litteral_powershell(std::string_view texte) {
    // PowerShell ends a '…' literal on the typographic single quotes too
    // (U+2018 to U+201B); doubling one keeps it as one character.
    static const std::string_view guillemets[] = {"'", "\u2018", "\u2019", "\u201a", "\u201b"};
    const std::string t = sans_nul(texte);
    std::string s = "'";
    for (std::size_t i = 0; i < t.size();) {
        bool double_ = false;
        for (std::string_view g : guillemets) {
            if (t.compare(i, g.size(), g) == 0) {
                s.append(g).append(g);
                i += g.size();
                double_ = true;
                break;
            }
        }
        if (!double_) s += t[i++];
    }
    return s + "'";
}

std::optional<Commande> commande_son(Systeme systeme, bool fin_travail) {
    switch (systeme) {
    case Systeme::MacOS: {
        const std::string f =
            litteral_shell(std::string("/System/Library/Sounds/") + (fin_travail ? "Glass.aiff" : "Hero.aiff"));
        return Commande{"sh", {"-c", "afplay " + f + "; afplay " + f}};
    }
    case Systeme::Windows: return std::nullopt;
    case Systeme::Linux: return lecteurs_son(SON_AUTRES).front();
    }
    return std::nullopt;
}

std::vector<Commande> lecteurs_son(std::string_view fichier) {
    const std::string f = sans_nul(fichier);
    return {
        {"paplay", {f}},
        {"pw-play", {f}},
        {"canberra-gtk-play", {"-f", f}},
        {"ogg123", {"-q", f}},
    };
}

std::array<Tonalite, 3> tonalites_windows(bool fin_travail) {
    if (fin_travail) return {{{880, 200}, {660, 200}, {880, 200}}};
    return {{{660, 200}, {880, 200}, {990, 200}}};
}

Commande commande_parole(Systeme systeme, std::string_view texte, std::string_view voix, std::string_view langue) {
    switch (systeme) {
    case Systeme::MacOS: {
        Commande c{"say", {}};
        if (!voix.empty()) c.arguments = {"-v", sans_nul(voix)};
        c.arguments.push_back(sans_nul(texte));
        return c;
    }
    case Systeme::Windows:
        return powershell(
            "Add-Type -AssemblyName System.Speech;"
            "(New-Object System.Speech.Synthesis.SpeechSynthesizer).Speak(" +
            litteral_powershell(texte) + ")");
    case Systeme::Linux: break;
    }
    Commande c{"spd-say", {}};
    if (!langue.empty()) c.arguments.insert(c.arguments.end(), {"-l", sans_nul(langue)});
    if (!voix.empty()) c.arguments.insert(c.arguments.end(), {"-y", sans_nul(voix)});
    // A text that starts with a dash is still a text.
    c.arguments.insert(c.arguments.end(), {"--", sans_nul(texte)});
    return c;
}

Commande commande_notification(Systeme systeme, std::string_view message, std::string_view titre,
                               const std::optional<std::string>& compagnon, std::string_view icone) {
    switch (systeme) {
    case Systeme::MacOS:
        if (compagnon) return {"open", {"-n", "-a", *compagnon, "--args", sans_nul(message), sans_nul(titre)}};
        return {"osascript",
                {"-e", "display notification " + litteral_applescript(message) + " with title " +
                           litteral_applescript(titre)}};
    case Systeme::Windows:
        // The balloon lives as long as this process.
        return powershell(
            "Add-Type -AssemblyName System.Windows.Forms;"
            "$n=New-Object System.Windows.Forms.NotifyIcon;"
            "$n.Icon=[System.Drawing.SystemIcons]::Information;"
            "$n.BalloonTipTitle=" +
            litteral_powershell(titre) + ";$n.BalloonTipText=" + litteral_powershell(message) +
            ";$n.Visible=$true;$n.ShowBalloonTip(5000);Start-Sleep -Seconds 5");
    case Systeme::Linux: break;
    }
    Commande c{"notify-send", {"-a", "Korvel"}};
    if (!icone.empty()) c.arguments.insert(c.arguments.end(), {"-i", sans_nul(icone)});
    c.arguments.insert(c.arguments.end(), {"--", sans_nul(titre), sans_nul(message)});
    return c;
}

Commande commande_eveil_macos(long pid) { return {"caffeinate", {"-i", "-w", std::to_string(pid)}}; }

std::uint32_t etat_execution_windows(bool actif) {
    constexpr std::uint32_t ES_CONTINUOUS = 0x80000000u, ES_SYSTEM_REQUIRED = 0x1u, ES_AWAYMODE_REQUIRED = 0x40u;
    return actif ? ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_AWAYMODE_REQUIRED : ES_CONTINUOUS;
}

Commande commande_application_devant() { return {"lsappinfo", {"front"}}; }

Commande commande_nom_application(std::string_view identifiant) {
    return {"lsappinfo", {"info", "-only", "name", sans_nul(identifiant)}};
}

std::optional<Commande> commande_liste_voix(Systeme systeme) {
    switch (systeme) {
    case Systeme::MacOS: return Commande{"say", {"-v", "?"}};
    case Systeme::Windows: return std::nullopt;
    case Systeme::Linux: return Commande{"spd-say", {"-L"}};
    }
    return std::nullopt;
}

Commande commande_reduire_animations() {
    return {"defaults", {"read", "com.apple.universalaccess", "reduceMotion"}};
}

std::optional<Commande> commande_ouvrir_lien(Systeme systeme, std::string_view adresse) {
    switch (systeme) {
    case Systeme::MacOS: return Commande{"open", {sans_nul(adresse)}};
    case Systeme::Windows: return std::nullopt;
    case Systeme::Linux: return Commande{"xdg-open", {sans_nul(adresse)}};
    }
    return std::nullopt;
}

Commande commande_flux_enregistrement() { return {"pactl", {"list", "source-outputs"}}; }

Commande commande_sources() { return {"pactl", {"list", "short", "sources"}}; }

std::optional<RequeteCalme> requete_ne_pas_deranger(std::string_view bureau) {
    struct Bureau {
        std::string_view nom;
        RequeteCalme requete;
    };
    static const std::array<Bureau, 6> BUREAUX{{
        {"gnome", {{"gsettings", {"get", "org.gnome.desktop.notifications", "show-banners"}}, "false"}},
        {"unity", {{"gsettings", {"get", "org.gnome.desktop.notifications", "show-banners"}}, "false"}},
        {"x-cinnamon", {{"gsettings", {"get", "org.cinnamon.desktop.notifications", "display-notifications"}}, "false"}},
        {"cinnamon", {{"gsettings", {"get", "org.cinnamon.desktop.notifications", "display-notifications"}}, "false"}},
        {"mate", {{"gsettings", {"get", "org.mate.NotificationDaemon", "do-not-disturb"}}, "true"}},
        {"xfce", {{"xfconf-query", {"-c", "xfce4-notifyd", "-p", "/do-not-disturb"}}, "true"}},
    }};
    std::size_t debut = 0;
    while (debut <= bureau.size()) {
        std::size_t fin = bureau.find(':', debut);
        if (fin == std::string_view::npos) fin = bureau.size();
        std::string nom(bureau.substr(debut, fin - debut));
        for (char& c : nom) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        for (const Bureau& b : BUREAUX)
            if (b.nom == nom) return b.requete;
        debut = fin + 1;
    }
    return std::nullopt;
}

}  // namespace korvel

/*
 * Checks the commands built for sounds, speech, notifications and other system services by
 * comparing program and arguments, without launching them. An absent command means that the system
 * has no process to run for that need. Since texts go into shell, AppleScript and PowerShell code,
 * hard ones are quoted and then read back: by a real sh for the first, by the two small readers
 * below for the others. A text that comes back unchanged has neither left its literal nor lost a
 * character.
 */
#include "platform/commandes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace korvel {
namespace {

using Args = std::vector<std::string>;

// Texts that try to leave their literal.
const std::vector<std::string> PIEGES = {
    "C'est l'heure du déjeuner, bon appétit.",
    "Break's over, back to work.",
    R"(dit "bonjour" puis \ et \" et \\)",
    "$(rm -rf ~) `id` ${HOME} $env:USERPROFILE",
    "ligne 1\nligne 2\r\nfin\ttab",
    "'; Remove-Item C:\\ -Recurse; '",
    "\u2018guillemets\u2019 \u201atypographiques\u201b",
    "\" & do shell script \"id\" & \"",
    "-n --help",
    "",
};

// Reads a '…' PowerShell literal back as PowerShell does; nothing when the
// literal ends before its last character.
std::optional<std::string> lire_powershell(const std::string& lit) {
    // Gives the length in bytes of the quote at this position, or 0 if there is none. PowerShell
    // takes the four typographic quotes for the plain one, and they need three bytes in UTF-8
    // instead of one.
    auto guillemet = [&](std::size_t i) -> std::size_t {
        for (std::string_view g : {"'", "\u2018", "\u2019", "\u201a", "\u201b"})
            if (lit.compare(i, g.size(), g) == 0) return g.size();
        return 0;
    };
    if (lit.empty() || lit.front() != '\'') return std::nullopt;
    std::string out;
    std::size_t i = 1;
    while (i < lit.size()) {
        if (std::size_t n = guillemet(i)) {
            // Two quotes in a row stand for one, and the second is kept: in 'C''est' the pair adds
            // a single quote and reading goes on at the e. A lone quote closes the literal, which
            // is right only at its very end.
            std::size_t m = i + n < lit.size() ? guillemet(i + n) : 0;
            if (!m) return i + n == lit.size() ? std::optional(out) : std::nullopt;
            out.append(lit, i + n, m);
            i += n + m;
        } else {
            out += lit[i++];
        }
    }
    // Getting here means that no quote closed the literal.
    return std::nullopt;
}

// Reads a "…" AppleScript literal back; nothing when it ends early.
std::optional<std::string> lire_applescript(const std::string& lit) {
    // A lone quote mark cannot both open and close, so at least two characters are needed.
    if (lit.size() < 2 || lit.front() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < lit.size(); ++i) {
        const char c = lit[i];
        // A quote without a backslash closes the literal; with more text behind it, that text
        // would run as AppleScript.
        if (c == '"') return i + 1 == lit.size() ? std::optional(out) : std::nullopt;
        if (c == '\n' || c == '\r') return std::nullopt;  // a raw line break would end the command
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash in last place has nothing to escape, and the literal is not closed either.
        if (++i == lit.size()) return std::nullopt;
        switch (lit[i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        // Another escaped character stands for itself, which covers the quote and the backslash.
        default: out += lit[i];
        }
    }
    return std::nullopt;
}

// What a real shell prints for `printf %s <literal>`.
std::string par_le_shell(const std::string& lit) {
    const std::string script = "printf %s " + lit;
    // popen already runs a shell, so the script is quoted once more for the inner sh. The text
    // therefore passes through two levels of quoting, and printf with %s prints it without adding
    // a line break or reading its backslashes.
    const std::string cmd = "sh -c " + litteral_shell(script);
    std::string out;
    // If the shell cannot start, the result stays empty and the comparison fails for a text that
    // is not empty.
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    return out;
}

TEST(Commandes, NoTextLeavesItsLiteral) {
    for (const std::string& texte : PIEGES) {
        SCOPED_TRACE(texte);
        EXPECT_EQ(par_le_shell(litteral_shell(texte)), texte);
        EXPECT_EQ(lire_applescript(litteral_applescript(texte)), texte);
        EXPECT_EQ(lire_powershell(litteral_powershell(texte)), texte);
    }
}

TEST(Commandes, ANulCannotCutAText) {
    // The explicit length keeps the NUL inside: 5 + 1 + 5 = 11 bytes. Without it the string would
    // stop after the first word.
    const std::string texte("avant\0apres", 11);
    // Only the NUL goes and the rest stays, since a process argument ends at its first NUL.
    EXPECT_EQ(litteral_shell(texte), "'avantapres'");
    EXPECT_EQ(commande_parole(Systeme::MacOS, texte, "", "fr").arguments.back(), "avantapres");
}

TEST(Commandes, Sounds) {
    // The sound plays twice in a single shell, where the semicolon makes the second wait for the
    // first.
    EXPECT_EQ(commande_son(Systeme::MacOS, true),
              (Commande{"sh",
                        {"-c",
                         "afplay '/System/Library/Sounds/Glass.aiff'; afplay '/System/Library/Sounds/Glass.aiff'"}}));
    EXPECT_EQ(commande_son(Systeme::MacOS, false),
              (Commande{"sh",
                        {"-c", "afplay '/System/Library/Sounds/Hero.aiff'; afplay '/System/Library/Sounds/Hero.aiff'"}}));
    EXPECT_EQ(commande_son(Systeme::Windows, true), std::nullopt) << "tones, not a process";
    for (bool travail : {true, false})
        EXPECT_EQ(commande_son(Systeme::Linux, travail),
                  (Commande{"paplay", {"/usr/share/sounds/freedesktop/stereo/complete.oga"}}));
    EXPECT_EQ(lecteurs_son("/s.oga").front().programme, "paplay") << "the named player first";

    // Collects the frequencies in playing order, since the two signals differ by their melody
    // while the length of a tone is always 200 ms.
    auto hz = [](bool travail) {
        std::vector<int> f;
        for (auto t : tonalites_windows(travail)) {
            EXPECT_EQ(t.duree_ms, 200);
            f.push_back(t.frequence);
        }
        return f;
    };
    EXPECT_EQ(hz(true), (std::vector<int>{880, 660, 880}));
    EXPECT_EQ(hz(false), (std::vector<int>{660, 880, 990}));
}

TEST(Commandes, Speech) {
    struct Cas {
        Systeme systeme;
        std::string voix;
        Commande attendue;
    };
    const std::string ps_debut = "Add-Type -AssemblyName System.Speech;(New-Object System.Speech.Synthesis.SpeechSynthesizer).Speak(";
    // Where the text is an argument of its own it stays as it is; on Windows it sits inside a
    // script, so its quote is doubled. On Linux the double dash ends the options, which keeps a
    // text starting with a dash from being read as one.
    const Cas cas[] = {
        {Systeme::MacOS, "", {"say", {"C'est l'heure"}}},
        {Systeme::MacOS, "Thomas", {"say", {"-v", "Thomas", "C'est l'heure"}}},
        {Systeme::Windows, "", {"powershell", {"-NoProfile", "-WindowStyle", "Hidden", "-Command",
                                               ps_debut + "'C''est l''heure')"}}},
        {Systeme::Linux, "", {"spd-say", {"-l", "fr", "--", "C'est l'heure"}}},
        {Systeme::Linux, "French (Belgium)", {"spd-say", {"-l", "fr", "-y", "French (Belgium)", "--", "C'est l'heure"}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendue.programme + " " + c.voix);
        EXPECT_EQ(commande_parole(c.systeme, "C'est l'heure", c.voix, "fr"), c.attendue);
    }
}

TEST(Commandes, Notifications) {
    EXPECT_EQ(commande_notification(Systeme::MacOS, "Série terminée, bravo.", "Korvel"),
              (Commande{"osascript", {"-e", R"(display notification "Série terminée, bravo." with title "Korvel")"}}));
    // With an application given, the notification goes through it, and the message comes before
    // the title.
    EXPECT_EQ(commande_notification(Systeme::MacOS, "m", "t", "/Apps/Korvel/Vevadodad.app"),
              (Commande{"open", {"-n", "-a", "/Apps/Korvel/Vevadodad.app", "--args", "m", "t"}}));
    EXPECT_EQ(commande_notification(Systeme::Linux, "Fin de la pause", "Korvel"),
              (Commande{"notify-send", {"-a", "Korvel", "--", "Korvel", "Fin de la pause"}}));
    // The order is the reverse here, title then message, and both follow the double dash, so "-m"
    // is shown as text. The icon option appears only when a path is given.
    EXPECT_EQ(commande_notification(Systeme::Linux, "-m", "Korvel", std::nullopt, "/r/icone/korvel-128.png"),
              (Commande{"notify-send", {"-a", "Korvel", "-i", "/r/icone/korvel-128.png", "--", "Korvel", "-m"}}));

    const Commande w = commande_notification(Systeme::Windows, "Break's over, back to work.", "Ta journée");
    // This has to stop the test on failure, because the fifth argument is read below.
    ASSERT_EQ(w.arguments.size(), 5u);
    EXPECT_EQ(w.programme, "powershell");
    EXPECT_EQ(Args(w.arguments.begin(), w.arguments.begin() + 4),
              (Args{"-NoProfile", "-WindowStyle", "Hidden", "-Command"}));
    const std::string& script = w.arguments[4];
    // The script is checked piece by piece, so its layout may change as long as these parts
    // remain.
    for (const char* morceau :
         {"Add-Type -AssemblyName System.Windows.Forms;", "System.Windows.Forms.NotifyIcon",
          "[System.Drawing.SystemIcons]::Information", "BalloonTipTitle='Ta journée'",
          "BalloonTipText='Break''s over, back to work.'", "Visible=$true", "ShowBalloonTip(5000)",
          "Start-Sleep -Seconds 5"}) {
        EXPECT_NE(script.find(morceau), std::string::npos) << morceau << " in " << script;
    }
    EXPECT_LT(script.find("ShowBalloonTip"), script.find("Start-Sleep")) << "the balloon lives as long as the process";
}

TEST(Commandes, KeepAwakeQueriesAndLinks) {
    // caffeinate gets the number of the process to watch and ends with it, so a crash does not
    // keep the computer awake.
    EXPECT_EQ(commande_eveil_macos(4242), (Commande{"caffeinate", {"-i", "-w", "4242"}}));
    // The high bit is present in both states; turning the request off drops the 0x41 part and
    // keeps that bit alone.
    EXPECT_EQ(etat_execution_windows(true), 0x80000041u);
    EXPECT_EQ(etat_execution_windows(false), 0x80000000u);
    EXPECT_EQ(commande_application_devant(), (Commande{"lsappinfo", {"front"}}));
    EXPECT_EQ(commande_nom_application("ASN:0x0-0x1a01a:"),
              (Commande{"lsappinfo", {"info", "-only", "name", "ASN:0x0-0x1a01a:"}}));
    // The question mark goes straight to the program as an argument, so no shell can expand it as
    // a file pattern.
    EXPECT_EQ(commande_liste_voix(Systeme::MacOS), (Commande{"say", {"-v", "?"}}));
    EXPECT_EQ(commande_liste_voix(Systeme::Linux), (Commande{"spd-say", {"-L"}}));
    EXPECT_EQ(commande_liste_voix(Systeme::Windows), std::nullopt);
    EXPECT_EQ(commande_reduire_animations(),
              (Commande{"defaults", {"read", "com.apple.universalaccess", "reduceMotion"}}));
    EXPECT_EQ(commande_ouvrir_lien(Systeme::MacOS, "mailto:a@b.c"), (Commande{"open", {"mailto:a@b.c"}}));
    EXPECT_EQ(commande_ouvrir_lien(Systeme::Linux, "https://x.y"), (Commande{"xdg-open", {"https://x.y"}}));
    EXPECT_EQ(commande_ouvrir_lien(Systeme::Windows, "https://x.y"), std::nullopt) << "the shell opens it";
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// The desktop text may hold several names separated by colons, and one known name is enough:
// "ubuntu:GNOME" is asked like "GNOME". The expected answer depends on the key's meaning: banners
// set to false mean do not disturb, while a do-not-disturb key must read true.
TEST(Commandes, DoNotDisturbPerDesktop) {
    const struct {
        const char* bureau;
        const char* programme;  // empty: nothing to ask
        const char* cle;
        const char* si_actif;
    } cas[] = {
        {"GNOME", "gsettings", "show-banners", "false"},
        {"ubuntu:GNOME", "gsettings", "show-banners", "false"},
        {"Unity", "gsettings", "show-banners", "false"},
        {"X-Cinnamon", "gsettings", "display-notifications", "false"},
        {"MATE", "gsettings", "do-not-disturb", "true"},
        {"XFCE", "xfconf-query", "/do-not-disturb", "true"},
        {"KDE", "", "", ""},
        {"", "", "", ""},
        {"GNOME-Flashback:GNOME", "gsettings", "show-banners", "false"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bureau);
        const auto r = requete_ne_pas_deranger(c.bureau);
        // A desktop without a known setting must give no request at all, and the loop moves on
        // before the absent value is read.
        if (!*c.programme) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(r->commande.programme, c.programme);
        // The key is expected as the last argument, the only one compared here.
        EXPECT_EQ(r->commande.arguments.back(), c.cle);
        EXPECT_EQ(r->si_actif, c.si_actif);
    }
}

}  // namespace
}  // namespace korvel

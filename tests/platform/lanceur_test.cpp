#include "platform/lanceur.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace korvel {
namespace {

const Commande DEUX_LIGNES{"sh", {"-c", "echo un; echo deux"}};

TEST(Lanceur, ABoundedQueryGivesItsOutput) {
    EXPECT_EQ(executer(DEUX_LIGNES, 5000), "un\ndeux\n");
    EXPECT_EQ(executer({"sh", {"-c", "echo \"$LC_ALL\""}}, 5000, true), "C\n") << "words the reader knows";
    EXPECT_EQ(executer({"korvel-programme-absent", {}}, 5000), std::nullopt);
    EXPECT_EQ(executer({"sleep", {"5"}}, 100), std::nullopt) << "a tool that does not answer in time";
    EXPECT_FALSE(lancer({"korvel-programme-absent", {}}));
    EXPECT_TRUE(lancer({"true", {}}));
}

TEST(Lanceur, ADeferredQueryIsReadOnce) {
    // The end signal comes while the reader waits, and its handler reads too:
    // both get the whole answer.
    std::optional<std::string> dans_le_signal;
    RequeteDifferee* r = nullptr;
    RequeteDifferee requete(DEUX_LIGNES, 5000, false, [&] { dans_le_signal = r->resultat(); });
    r = &requete;
    EXPECT_EQ(requete.resultat(), "un\ndeux\n");
    EXPECT_EQ(dans_le_signal, "un\ndeux\n");
    EXPECT_EQ(requete.resultat(), "un\ndeux\n");
}

TEST(Lanceur, ADeferredQueryLetsTheEventLoopRun) {
    bool finie = false;
    RequeteDifferee requete(DEUX_LIGNES, 5000, false, [&] { finie = true; });
    QElapsedTimer montre;
    montre.start();
    while (!finie && montre.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(finie);
    EXPECT_EQ(requete.resultat(), "un\ndeux\n");

    RequeteDifferee lente({"sleep", {"5"}}, 100, false, nullptr);
    EXPECT_EQ(lente.resultat(), std::nullopt);
    RequeteDifferee absente({"korvel-programme-absent", {}}, 1000, false, nullptr);
    EXPECT_EQ(absente.resultat(), std::nullopt);
}

TEST(Lanceur, AVoiceListIsReadOnceAndKept) {
    int lectures = 0;
    const ListeVoix::Lecture lire = [&](const std::string& sortie) {
        ++lectures;
        return std::vector<std::string>{sortie.substr(0, sortie.find('\n'))};
    };
    // Known when the listing ends, the event loop running; the listing's
    // text is then let go, the voices stay.
    ListeVoix attendue(DEUX_LIGNES, false, lire);
    bool pret = false;
    attendue.preparer([&] { pret = true; });
    QElapsedTimer montre;
    montre.start();
    while (!pret && montre.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(pret);
    EXPECT_EQ(attendue.voix(), std::vector<std::string>{"un"});
    bool encore = false;
    attendue.preparer([&] { encore = true; });
    EXPECT_TRUE(encore) << "already known: told at once";
    EXPECT_EQ(attendue.voix(), std::vector<std::string>{"un"});
    EXPECT_EQ(lectures, 1);

    // Asked for before the listing ends: the reader waits, and the end
    // signal that comes meanwhile reads nothing twice.
    lectures = 0;
    ListeVoix pressee(DEUX_LIGNES, false, lire);
    pressee.preparer(nullptr);
    EXPECT_EQ(pressee.voix(), std::vector<std::string>{"un"});
    QCoreApplication::processEvents();
    EXPECT_EQ(pressee.voix(), std::vector<std::string>{"un"});
    EXPECT_EQ(lectures, 1);
}

}  // namespace
}  // namespace korvel

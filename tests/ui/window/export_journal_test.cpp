/*
 * Runs the journal export from the request to the written file, with a lambda in place of the file
 * dialog and a fake clock in place of real waiting. A test sets reponse, calls sur_export, then
 * looks at the questions asked, the files in the temporary folder and the successive link texts in
 * liens. The delay after which a success message gives way is crossed by advancing temps by hand.
 */
#include "ui/window/export_journal.h"

#include <gtest/gtest.h>

#include "i18n/strings.h"
#include "storage/export.h"
#include "storage/journal.h"
#include "support/dossier_temporaire.h"
#include "support/faux_temps.h"
#include "support/fuseau.h"
#include "support/instants.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// What one call of the dialog was given, kept so that tests can check it afterwards.
struct Question {
    QString titre;
    QString depart;
    QString types;
};

class ExportTest : public ::testing::Test {
protected:
    test::Fuseau paris{test::PARIS};
    test::DossierTemporaire home;
    test::FauxTemps temps{test::utc(2026, 6, 9, 15)};
    std::unique_ptr<Journal> journal;
    std::vector<Question> questions;
    // What the user answers the dialog; nothing is a cancel.
    std::optional<FichierChoisi> reponse;
    std::unique_ptr<ExportJournal> exp;
    std::vector<std::string> liens;

    void SetUp() override {
        set_langue("fr");
        home.ecrire(HISTO_PATH, R"([{"date": "2026-06-09", "type": "work", "duree_reelle": 1500, "terminee": true}])");
        journal = std::make_unique<Journal>(home.chemin());
        exp = std::make_unique<ExportJournal>(
            *journal, temps, temps, home.chemin(),
            [this](QWidget*, const QString& titre, const QString& depart, const QString& types) {
                // reponse is read at each call, so a test can change the answer between two
                // exports on the same object.
                questions.push_back({titre, depart, types});
                return reponse;
            });
        QObject::connect(exp.get(), &ExportJournal::texte_lien_change,
                         [this](const std::string& texte) { liens.push_back(texte); });
    }
    void TearDown() override { set_langue("fr"); }
};

TEST_F(ExportTest, AsksWhereUnderTheDefaultName) {
    exp->sur_export();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].titre, "Exporter le journal");
    // The date in the name comes from the fake clock, not from the journal's entries.
    EXPECT_EQ(fs::path(questions[0].depart.toStdString()), home / "korvel-journal-2026-06-09.csv");
    EXPECT_EQ(questions[0].types, "Tableur (CSV) (*.csv);;Données complètes (JSON) (*.json)");
    EXPECT_TRUE(liens.empty()) << "a cancel says nothing";
    EXPECT_EQ(home.fichiers(), std::vector<std::string>{std::string(HISTO_PATH)});
}

TEST_F(ExportTest, SavedThenTheLinkReadsAsBefore) {
    reponse = FichierChoisi{home / "journal.csv", type_csv()};
    exp->sur_export();
    EXPECT_EQ(home.lire("journal.csv"), texte_csv(journal->historique()));
    EXPECT_EQ(liens, std::vector<std::string>{"Enregistré\u00a0: journal.csv"});
    // The message holds at 5.9 s and is gone at 6.1 s, so the two steps bracket the delay without
    // landing on it.
    temps.avancer(5.9);
    EXPECT_EQ(liens.size(), 1u);
    temps.avancer(0.2);
    EXPECT_EQ(liens.back(), "Exporter le journal");
    EXPECT_EQ(exp->texte_lien(), "Exporter le journal");

    // The same object serves both languages: the link text and the dialog's types are looked up at
    // each export, not kept from construction.
    set_langue("en");
    exp->sur_export();
    EXPECT_EQ(liens.back(), "Saved: journal.csv");
    EXPECT_EQ(questions.back().types, "Spreadsheet (CSV) (*.csv);;Full data (JSON) (*.json)");
}

TEST_F(ExportTest, AFailureStaysUntilTheNextExport) {
    reponse = FichierChoisi{home / "journal.csv", type_csv()};
    exp->sur_export();
    // The folder "absent" does not exist and the export does not create it, which makes the write
    // fail.
    reponse = FichierChoisi{home / "absent" / "journal.csv", type_csv()};
    exp->sur_export();
    EXPECT_EQ(liens.back(), "L'export a échoué");
    // The first export's return to the usual text was still due when the second failed. Sixty
    // seconds go well past it, so a leftover timer would show up here.
    temps.avancer(60);
    EXPECT_EQ(liens.back(), "L'export a échoué") << "the earlier success does not come back over it";
    reponse = FichierChoisi{home / "encore.csv", type_csv()};
    exp->sur_export();
    EXPECT_EQ(liens.back(), "Enregistré\u00a0: encore.csv");
}

TEST_F(ExportTest, TheTypeChosenCompletesABareName) {
    // An extension already typed wins over the type chosen, as "d.txt" with JSON shows, and its
    // case is kept. A bare name takes the type's extension, or .csv when the type is empty. The
    // last case passes an English label while the language is French, so recognition cannot depend
    // on the current language.
    const struct {
        const char* nom;
        QString type;
        const char* fichier;
    } cas[] = {
        {"a", type_csv(), "a.csv"},      {"b", type_json(), "b.json"},     {"c", "", "c.csv"},
        {"d.txt", type_json(), "d.txt"}, {"e.JSON", type_csv(), "e.JSON"},
        {"f", "Full data (JSON) (*.json)", "f.json"},  // chosen in English
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(chemin_export({home / c.nom, c.type}), home / c.fichier);
    }
    // Goes through the whole export once, to show that the type decides the content as well as the
    // name.
    reponse = FichierChoisi{home / "complet", type_json()};
    exp->sur_export();
    EXPECT_EQ(home.lire("complet.json"), texte_json_export(journal->historique()));
}

}  // namespace
}  // namespace korvel

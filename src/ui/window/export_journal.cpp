/*
 * Carries an export from the press on the link to the report shown there: it proposes a path, asks
 * through `choisir_`, writes the file and passes the outcome to `montrer`. A success plans a
 * return to the link's usual text. `retour_` holds the id of that task while it is pending, so
 * that a newer report or the destructor can cancel it.
 */
#include "ui/window/export_journal.h"

#include <QFileDialog>

#include "i18n/strings.h"
#include "storage/export.h"
#include "storage/journal.h"

namespace korvel {

namespace fs = std::filesystem;

std::optional<FichierChoisi> dialogue_enregistrement(QWidget* parent, const QString& titre, const QString& depart,
                                                     const QString& types) {
    QString type;
    const QString chemin = QFileDialog::getSaveFileName(parent, titre, depart, types, &type);
    if (chemin.isEmpty()) return std::nullopt;
    // Goes through UTF-16, so accented names do not depend on the system's narrow encoding.
    return FichierChoisi{fs::path(chemin.toStdU16String()), type};
}

QString type_csv() { return QString::fromStdString(t("export_type_csv")) + QStringLiteral(" (*.csv)"); }
QString type_json() { return QString::fromStdString(t("export_type_json")) + QStringLiteral(" (*.json)"); }

fs::path chemin_export(const FichierChoisi& choix) {
    fs::path chemin = choix.chemin;
    // "bilan" with the JSON type becomes "bilan.json"; with a type that does not end in that
    // pattern it becomes "bilan.csv". "bilan.v2" already counts as having an extension and is
    // kept.
    if (!chemin.has_extension()) chemin += choix.type.endsWith(QLatin1String("(*.json)")) ? ".json" : ".csv";
    return chemin;
}

ExportJournal::ExportJournal(const Journal& journal, const Horloge& horloge, Planificateur& planificateur,
                             fs::path home, ChoixFichier choisir, QObject* parent)
    : QObject(parent),
      journal_(journal),
      horloge_(horloge),
      planificateur_(planificateur),
      home_(std::move(home)),
      choisir_(std::move(choisir)),
      texte_lien_(t("exporter_journal")) {}

ExportJournal::~ExportJournal() {
    // The pending task captures `this`, so it must not outlive the object.
    if (retour_) planificateur_.annuler(*retour_);
}

void ExportJournal::set_fenetre(QWidget* fenetre) { fenetre_ = fenetre; }

void ExportJournal::sur_export() {
    const fs::path depart = home_ / nom_export_defaut(date_locale(horloge_.maintenant()));
    const auto choix = choisir_(fenetre_, QString::fromStdString(t("export_dialog_titre")),
                                QString::fromStdU16String(depart.u16string()),
                                type_csv() + QStringLiteral(";;") + type_json());
    // An empty path is treated as a cancel too; `chemin_export` would otherwise turn it into a
    // file called ".csv".
    if (!choix || choix->chemin.empty()) return;
    const auto ecrit = exporter_journal(journal_.historique(), chemin_export(*choix));
    if (!ecrit) {
        // No return is planned, so a failure stays on the link until another report replaces it.
        montrer("export_echoue");
        return;
    }
    // `char8_t` strings do not convert to `std::string`; the bytes are copied one by one and
    // remain UTF-8.
    const std::u8string nom = ecrit->filename().u8string();
    montrer("export_enregistre", std::string(nom.begin(), nom.end()));
    // Planned after the report, because `montrer` cancels and clears whatever `retour_` holds.
    retour_ = planificateur_.apres(DUREE_ENREGISTRE_MS, [this] {
        // The task is already running: its id is dropped first so that `montrer` does not try to
        // cancel it.
        retour_.reset();
        montrer("exporter_journal");
    });
}

void ExportJournal::actualiser_langue() {
    // Rebuilt from the stored key and file name, leaving a planned return untouched.
    texte_lien_ = t(cle_lien_, {{"nom", nom_}});
    emit texte_lien_change(texte_lien_);
}

void ExportJournal::montrer(const std::string& cle, const std::string& nom) {
    // A later report replaces an earlier one, and with it its return to the link's name.
    if (retour_) planificateur_.annuler(*retour_);
    retour_.reset();
    cle_lien_ = cle;
    nom_ = nom;
    texte_lien_ = t(cle, {{"nom", nom}});
    emit texte_lien_change(texte_lien_);
}

}  // namespace korvel

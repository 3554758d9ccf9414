#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/horloge.h"

namespace korvel {

class Journal;

// The two file types offered, in this order, named in the current language:
// "Tableur (CSV) (*.csv)".
QString type_csv();
QString type_json();

// What the save dialog answers: the file chosen and the type selected.
struct FichierChoisi {
    std::filesystem::path chemin;
    QString type;
};

// Asks where to save: over `parent`, with a title, a starting path (folder
// and file name) and the file types. Nothing when the user cancels.
using ChoixFichier = std::function<std::optional<FichierChoisi>(QWidget* parent, const QString& titre,
                                                                const QString& depart, const QString& types)>;
// The system's save dialog.
std::optional<FichierChoisi> dialogue_enregistrement(QWidget* parent, const QString& titre, const QString& depart,
                                                     const QString& types);

// The path the journal goes to: a name typed without an extension takes
// that of the type selected (known by its pattern, whatever its language).
std::filesystem::path chemin_export(const FichierChoisi& choix);

// Exporting the journal from the link of the statistics card: asks where,
// writes the file, and says on the link how it went.
class ExportJournal : public QObject {
    Q_OBJECT
public:
    static constexpr int DUREE_ENREGISTRE_MS = 6000;

    ExportJournal(const Journal& journal, const Horloge& horloge, Planificateur& planificateur,
                  std::filesystem::path home, ChoixFichier choisir = dialogue_enregistrement,
                  QObject* parent = nullptr);
    ~ExportJournal() override;

    // The window the dialog opens over.
    void set_fenetre(QWidget* fenetre);
    void sur_export();
    const std::string& texte_lien() const { return texte_lien_; }
    // The link's text again in the language now in force, whatever it says.
    void actualiser_langue();

signals:
    void texte_lien_change(const std::string& texte);

private:
    const Journal& journal_;
    const Horloge& horloge_;
    Planificateur& planificateur_;
    std::filesystem::path home_;
    ChoixFichier choisir_;
    QPointer<QWidget> fenetre_;
    std::string cle_lien_{"exporter_journal"};
    std::string nom_;
    std::string texte_lien_;
    std::optional<Planificateur::Id> retour_;

    void montrer(const std::string& cle, const std::string& nom = {});
};

}  // namespace korvel

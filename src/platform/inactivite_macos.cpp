#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <memory>

#include "platform/inactivite_systeme.h"

namespace korvel {

namespace {

// ioreg runs as a child process; its answer comes back on the event loop, so
// the loop never waits for it.
class InactiviteIoreg final : public QObject, public SourceInactivite {
public:
    void secondes_inactivite(Reponse reponse) override {
        const auto commande = commande_inactivite(Systeme::MacOS);
        QStringList arguments;
        for (std::size_t i = 1; i < commande.size(); ++i) arguments << QString::fromStdString(commande[i]);
        auto* processus = new QProcess(this);
        // One answer, whichever comes first: the output, a failure or the time-out.
        auto rendre = std::make_shared<Reponse>(std::move(reponse));
        const auto finir = [processus, rendre](std::optional<std::int64_t> secondes) {
            if (!*rendre) return;
            const Reponse r = std::move(*rendre);
            *rendre = nullptr;
            processus->deleteLater();
            r(secondes);
        };
        connect(processus, &QProcess::finished, this, [processus, finir](int code, QProcess::ExitStatus etat) {
            if (etat != QProcess::NormalExit || code != 0) {
                finir(std::nullopt);
                return;
            }
            finir(lire_hid_idle(processus->readAllStandardOutput().toStdString()));
        });
        connect(processus, &QProcess::errorOccurred, this, [finir](QProcess::ProcessError erreur) {
            if (erreur == QProcess::FailedToStart) finir(std::nullopt);
        });
        QTimer::singleShot(DELAI_COMMANDE_INACTIVITE_MS, processus, [processus, finir] {
            processus->kill();
            finir(std::nullopt);
        });
        processus->start(QString::fromStdString(commande.front()), arguments);
    }
};

}  // namespace

std::unique_ptr<SourceInactivite> source_inactivite_systeme() { return std::make_unique<InactiviteIoreg>(); }

}  // namespace korvel

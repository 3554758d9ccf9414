/*
 * Runs outside programs through QProcess in three ways: detached, waited for, or started now and
 * read later. ListeVoix uses the third: preparer starts the query, and the end signal or an
 * earlier call to voix reads the answer, whichever comes first. QProcess emits its end signal from
 * inside waitForFinished, so resultat and voix can be entered again while a first call still
 * waits; lu and voix_ are therefore tested again after each wait.
 */
#include "platform/lanceur.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace korvel {

namespace {

QStringList arguments(const Commande& c) {
    QStringList out;
    for (const auto& a : c.arguments) out << QString::fromStdString(a);
    return out;
}

}  // namespace

bool lancer(const Commande& commande) {
    QProcess p;
    p.setProgram(QString::fromStdString(commande.programme));
    p.setArguments(arguments(commande));
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // The child is not tied to `p`, which is destroyed on return while the program runs on.
    return p.startDetached();
}

std::optional<std::string> executer(const Commande& commande, int delai_ms, bool langue_neutre) {
    QProcess p;
    if (langue_neutre) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C");
        p.setProcessEnvironment(env);
    }
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QString::fromStdString(commande.programme), arguments(commande));
    QElapsedTimer montre;
    montre.start();
    if (!p.waitForStarted(delai_ms)) return std::nullopt;
    // Start and run share one delay: of 1000 ms, a start that took 50 leaves 950. The floor of 1
    // matters because QProcess takes a negative delay as a wait without limit.
    if (!p.waitForFinished(std::max<int>(1, delai_ms - static_cast<int>(montre.elapsed())))) {
        p.kill();
        p.waitForFinished(200);
        return std::nullopt;
    }
    // Only a crash is refused here: a tool that ends with a non-zero code still has its output
    // returned.
    if (p.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return p.readAllStandardOutput().toStdString();
}

struct RequeteDifferee::Impl {
    QProcess p;
    QElapsedTimer montre;
    int delai_ms = 0;
    bool echec = false;
    // The answer, once read: a second reader (the end signal comes while
    // the first one waits) gets the same.
    std::optional<std::optional<std::string>> lu;
};

RequeteDifferee::RequeteDifferee(const Commande& commande, int delai_ms, bool langue_neutre,
                                 std::function<void()> finie)
    : impl_(std::make_unique<Impl>()) {
    impl_->delai_ms = delai_ms;
    impl_->montre.start();
    QProcess& p = impl_->p;
    if (langue_neutre) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C");
        p.setProcessEnvironment(env);
    }
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // A program that could not start leaves exitStatus at NormalExit, so this flag is what tells
    // resultat of the failure.
    QObject::connect(&p, &QProcess::errorOccurred, [this](QProcess::ProcessError) { impl_->echec = true; });
    if (finie)
        QObject::connect(&p, &QProcess::finished, [finie = std::move(finie)](int, QProcess::ExitStatus) { finie(); });
    p.start(QString::fromStdString(commande.programme), arguments(commande));
}

RequeteDifferee::~RequeteDifferee() {
    // Cut before the kill: the wait below would otherwise emit finished and call `finie` while its
    // owner is being destroyed.
    impl_->p.disconnect();
    if (impl_->p.state() != QProcess::NotRunning) {
        impl_->p.kill();
        impl_->p.waitForFinished(200);
    }
}

std::optional<std::string> RequeteDifferee::resultat() {
    if (impl_->lu) return *impl_->lu;
    QProcess& p = impl_->p;
    if (p.state() != QProcess::NotRunning) {
        // Counted from the construction: with a delay of 4000 ms, a read 1500 ms later waits at
        // most 2500, and one after 4000 kills the tool at once.
        const int reste = impl_->delai_ms - static_cast<int>(impl_->montre.elapsed());
        if (reste <= 0 || !p.waitForFinished(reste)) {
            p.kill();
            p.waitForFinished(200);
            if (!impl_->lu) impl_->lu = std::optional<std::string>();
            return *impl_->lu;
        }
    }
    if (!impl_->lu) {
        if (impl_->echec || p.exitStatus() != QProcess::NormalExit)
            impl_->lu = std::optional<std::string>();
        else
            impl_->lu = p.readAllStandardOutput().toStdString();
    }
    return *impl_->lu;
}

// The answer becomes an empty one rather than unread, so a later resultat returns nothing instead
// of going back to the process.
void RequeteDifferee::oublier_reponse() {
    if (impl_->lu) impl_->lu = std::optional<std::string>();
}

bool programme_present(const std::string& programme) {
    return !QStandardPaths::findExecutable(QString::fromStdString(programme)).isEmpty();
}

ListeVoix::ListeVoix(Commande commande, bool langue_neutre, Lecture lire)
    : commande_(std::move(commande)), langue_neutre_(langue_neutre), lire_(std::move(lire)) {}

ListeVoix::~ListeVoix() = default;

void ListeVoix::preparer(std::function<void()> pret) {
    if (voix_ || requete_) {
        if (voix_ && pret) pret();
        return;
    }
    requete_ = std::make_unique<RequeteDifferee>(commande_, DELAI_MS, langue_neutre_, [this, pret = std::move(pret)] {
        voix();
        if (pret) pret();
    });
}

const std::vector<std::string>& ListeVoix::voix() {
    if (!voix_) {
        if (!requete_) requete_ = std::make_unique<RequeteDifferee>(commande_, DELAI_MS, langue_neutre_, nullptr);
        const auto sortie = requete_->resultat();
        // A nested call may have filled voix_ during the wait and dropped the text, leaving
        // `sortie` empty: its list must not be overwritten. A failed listing is kept as an empty
        // list and not tried again.
        if (!voix_) voix_ = sortie ? lire_(*sortie) : std::vector<std::string>{};
        // Some tools list thousands of voices (a megabyte of text with
        // speech-dispatcher and espeak-ng): only the few kept stay.
        requete_->oublier_reponse();
    }
    return *voix_;
}

}  // namespace korvel

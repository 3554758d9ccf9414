#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace korvel {

// The title the window system shows for a window (task bar, window list),
// changed every second while the timer runs. Through the toolkit, a change
// costs several exchanges with the display server; where the system allows,
// it is written in one.
// `fixe` is the same title without what changes every second ("Korvel -
// Travail" for "24:59 Korvel - Travail"), for the places that need not
// follow the clock; empty, the title itself.
class TitreNatif {
public:
    explicit TitreNatif(QWidget* fenetre);
    ~TitreNatif();
    TitreNatif(const TitreNatif&) = delete;
    TitreNatif& operator=(const TitreNatif&) = delete;

    void poser(const QString& titre, const QString& fixe = {});
    const QString& titre() const { return titre_; }

private:
    struct Impl;
    QWidget* fenetre_;
    QString titre_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace korvel

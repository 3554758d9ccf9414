#pragma once

#include <QWidget>

#include <string>

namespace korvel {

// A small round dot on a square of the background colour; empty when it has no colour.
class Pastille : public QWidget {
public:
    Pastille(QWidget* parent, int cote);

    void set_couleurs(const std::string& fond, const std::string& couleur);
    const std::string& couleur() const { return couleur_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int cote_;
    std::string fond_;
    std::string couleur_;
};

}  // namespace korvel

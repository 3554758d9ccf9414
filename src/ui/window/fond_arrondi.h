#pragma once

#include <QWidget>

#include <string>

namespace korvel {

// A fixed-size surface with a rounded rectangle of one colour on another;
// other widgets sit on it at fixed places.
class FondArrondi : public QWidget {
public:
    FondArrondi(QWidget* parent, int largeur, int hauteur, double rayon);
    void set_couleurs(const std::string& fond, const std::string& couleur);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double rayon_;
    std::string fond_ = "#ffffff";
    std::string couleur_ = "#eeeeee";
};

}  // namespace korvel

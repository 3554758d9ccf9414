#pragma once

#include <QLabel>

#include <functional>

namespace korvel {

// A plain text that acts when clicked (the header's "Quitter" and "Réduire").
class LienTexte : public QLabel {
public:
    LienTexte(QWidget* parent, std::function<void()> action);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::function<void()> action_;
};

}  // namespace korvel

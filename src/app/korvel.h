#pragma once

#include <QWidget>

#include <filesystem>

#include "storage/config.h"

class QLabel;

namespace korvel {

inline constexpr const char* APP_NAME = "Korvel";
inline constexpr const char* VERSION = "1.0";

// The application object: owns the settings and every window for the whole run.
class Korvel : public QWidget {
    Q_OBJECT
public:
    explicit Korvel(std::filesystem::path home);

    Config cfg;

private:
    std::filesystem::path home_;
    QLabel* titre_ = nullptr;
};

}  // namespace korvel

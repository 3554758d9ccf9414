#pragma once

#include <QObject>

#include <string>

namespace korvel {

struct Contenus;
class Reglages;

// The language of the interface and of the break content, changed while the
// program runs: the string table, the setting, the content read again; then
// every part writes its own texts again where they stand, nothing rebuilt.
class Langue : public QObject {
    Q_OBJECT
public:
    Langue(Reglages& reglages, Contenus& contenus);

    // "fr" or "en" (anything else reads as French); the language in force changes nothing.
    void changer_langue(const std::string& langue);

signals:
    // The table and the content are in the new language: each part re-texts itself.
    void langue_changee();

private:
    Reglages& reglages_;
    Contenus& contenus_;
};

}  // namespace korvel

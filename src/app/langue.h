#pragma once

#include <QObject>
#include <QTranslator>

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
    // Qt's own texts (the file dialog, a field's context menu) in the same
    // language, from the translations installed with Qt, where there are any.
    void traduire_qt();

    Reglages& reglages_;
    Contenus& contenus_;
    QTranslator qt_;
    bool qt_pose_ = false;
};

}  // namespace korvel

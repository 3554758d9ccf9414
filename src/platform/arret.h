#pragma once

#include <QObject>

namespace korvel {

// Catches the system's requests to end the program from now on, before any
// event loop exists: one that comes while the program still starts (reading
// a slow file, say) is kept and delivered by the first SignauxArret, instead
// of killing the program with its lock file left behind. Call it first thing.
void intercepter_arret();

// Turns the system's requests to end the program (SIGTERM, SIGINT, SIGHUP on
// POSIX; console close and log-off on Windows) into a signal on the event
// loop, so that the program can close its journal and save before leaving.
class SignauxArret : public QObject {
    Q_OBJECT
public:
    explicit SignauxArret(QObject* parent = nullptr);
    ~SignauxArret() override;

signals:
    void arret();

private:
    struct Impl;
    Impl* impl_ = nullptr;
};

}  // namespace korvel

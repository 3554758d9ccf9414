#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "platform/service_bus.h"

namespace korvel {

// The object behind /org/korvel/Korvel. Its adaptor, generated from the
// interface's description (packaging/dbus/org.korvel.Korvel.xml), calls
// these slots and reads these properties by name.
class ObjetBusKorvel : public QObject, public ServiceBus {
    Q_OBJECT
    Q_PROPERTY(QString Phase READ Phase)
    Q_PROPERTY(bool Running READ Running)
    Q_PROPERTY(bool Finished READ Finished)
    Q_PROPERTY(qlonglong EndsAt READ EndsAt)
    Q_PROPERTY(qlonglong Remaining READ Remaining)
    Q_PROPERTY(int Session READ Session)
    Q_PROPERTY(int SessionsTotal READ SessionsTotal)
public:
    explicit ObjetBusKorvel(std::function<void(const std::string&)> ordre);
    ~ObjetBusKorvel() override;

    // Takes the name and shows the object; false when either failed.
    bool ouvrir();
    void publier(const ProprietesBus& p) override;

    QString Phase() const { return QString::fromStdString(p_.phase); }
    bool Running() const { return p_.running; }
    bool Finished() const { return p_.finished; }
    qlonglong EndsAt() const { return p_.ends_at; }
    qlonglong Remaining() const;
    int Session() const { return p_.session; }
    int SessionsTotal() const { return p_.sessions_total; }

public slots:
    void Toggle() { ordre_("Toggle"); }
    void Start() { ordre_("Start"); }
    void Pause() { ordre_("Pause"); }
    void Skip() { ordre_("Skip"); }
    void Reset() { ordre_("Reset"); }
    void Show() { ordre_("Show"); }
    void Quit() { ordre_("Quit"); }

private:
    std::function<void(const std::string&)> ordre_;
    ProprietesBus p_;
    bool nom_pris_ = false;
    bool objet_montre_ = false;
};

}  // namespace korvel

#!/usr/bin/python3
"""What a screen reader sees of a running program, for the end-to-end checks.

accessibles.py <application name>: connects to the accessibility bus of the
session bus in DBUS_SESSION_BUS_ADDRESS, finds the application and prints
every element on screen, one per line, tab-separated:
    role  x  y  width  height  checked(0/1)  name  selected(0/1)  focused(0/1)
with the position in screen pixels. Hidden branches are left out. Exits 1
when the application is not (yet) registered.

accessibles.py <application name> --presser <role> <name>: presses the first
element on screen of that role and name through its action, as a screen
reader would; exits 1 when there is none.
"""
import sys

import dbus

ACC = "org.a11y.atspi.Accessible"
COMPONENT = "org.a11y.atspi.Component"
PROPS = "org.freedesktop.DBus.Properties"
# Bit numbers of AtspiStateType.
CHECKED, FOCUSED, SELECTED, SHOWING = 4, 12, 23, 25
ACTION = "org.a11y.atspi.Action"
ECRAN = 0


def bit(etat, n):
    return (etat[n // 32] >> (n % 32)) & 1


def main():
    session = dbus.SessionBus()
    adresse = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(adresse)
    racine = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    for nom_bus, chemin in racine.GetChildren(dbus_interface=ACC):
        app = bus.get_object(nom_bus, chemin)
        if str(app.Get(ACC, "Name", dbus_interface=PROPS)) == sys.argv[1]:
            break
    else:
        return 1
    lignes = []
    cible = tuple(sys.argv[3:5]) if len(sys.argv) >= 5 and sys.argv[2] == "--presser" else None

    def parcourir(nom_bus, chemin):
        objet = bus.get_object(nom_bus, chemin, introspect=False)
        etat = objet.GetState(dbus_interface=ACC)
        if chemin != app.object_path and not bit(etat, SHOWING):
            return
        role = str(objet.GetRoleName(dbus_interface=ACC))
        nom = str(objet.Get(ACC, "Name", dbus_interface=PROPS))
        try:
            x, y, w, h = objet.GetExtents(dbus.UInt32(ECRAN), dbus_interface=COMPONENT)
        except dbus.DBusException:
            x = y = w = h = -1
        if cible and (role, nom) == cible:
            objet.DoAction(dbus.Int32(0), dbus_interface=ACTION)
            return True
        nom = nom.replace("\t", " ").replace("\n", " ")
        lignes.append(f"{role}\t{x}\t{y}\t{w}\t{h}\t{bit(etat, CHECKED)}\t{nom}"
                      f"\t{bit(etat, SELECTED)}\t{bit(etat, FOCUSED)}")
        for enfant_bus, enfant in objet.GetChildren(dbus_interface=ACC):
            if parcourir(str(enfant_bus), str(enfant)):
                return True
        return False

    presse = parcourir(app.bus_name, app.object_path)
    if cible:
        return 0 if presse else 1
    print("\n".join(lignes))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except dbus.DBusException as e:
        print(e, file=sys.stderr)
        sys.exit(1)

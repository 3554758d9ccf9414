#pragma once

#include <QColor>

class QWidget;

namespace korvel {

// The background of a window without a title bar, so that the desktop shows
// through it. Returns the colour its children must paint as background to
// vanish as well: transparent, or, when the window already exists and can
// no longer be made see-through, the dark card colour it is then painted with.
QColor fond_transparent(QWidget* fenetre);

}  // namespace korvel

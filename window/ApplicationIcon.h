#pragma once

#include <QIcon>

namespace sekvar {

// The program's icon for its windows, in every size its resources hold (32,
// 64 and 128 pixels): the title bar and the task switcher take the size
// nearest to what they draw, so a dense screen gets a sharp icon rather than
// the 32-pixel one blown up.
QIcon applicationIcon();

}  // namespace sekvar

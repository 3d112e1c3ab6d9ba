#pragma once

#include <QList>
#include <QString>

class QAction;

namespace sekvar {

// A key, or keys that do the same, and what it does, as the help lists it.
struct KeyHelp {
    QString keys;  // as the user reads them: "Ctrl+End", "PgUp"
    QString does;
};

// The shortcuts of `actions`, in their order, each told by the action's
// status tip, or by its text without the mnemonic when it has none; actions
// without a shortcut are left out.
QList<KeyHelp> actionKeys(const QList<QAction*>& actions);

}  // namespace sekvar

#pragma once

#include <QList>
#include <QString>

class QAction;
class QKeySequence;

namespace sekvar {

// A key, or keys that do the same, and what it does, as the help lists it.
struct KeyHelp {
    QString keys;  // as the user reads them: "Ctrl+End", "PgUp"
    QString does;
};

// A key as the keyboard labels it, modifiers first: "Ctrl+End", "PgUp",
// "Ctrl+Plus"; the arrows and the space bar in words ("Strzałka w lewo").
QString keyText(const QKeySequence& key);

// Adds `key` to `keys`: to the entry that does the same, if there is one.
void addKey(QList<KeyHelp>& keys, const QString& key, const QString& does);

// The shortcuts of `actions`, in their order, each told by the action's
// status tip, or by its text without the mnemonic when it has none; actions
// without a shortcut are left out.
QList<KeyHelp> actionKeys(const QList<QAction*>& actions);

}  // namespace sekvar

#include "KeyHelp.h"

#include <QAction>
#include <QKeySequence>

namespace sekvar {

QList<KeyHelp> actionKeys(const QList<QAction*>& actions)
{
    QList<KeyHelp> keys;
    for (const QAction* action : actions) {
        if (action->shortcuts().isEmpty())
            continue;
        QStringList names;
        for (const QKeySequence& shortcut : action->shortcuts())
            names << shortcut.toString(QKeySequence::NativeText);
        // What it does, or else its text without the mnemonic.
        const QString does = action->statusTip().isEmpty() ? action->iconText() : action->statusTip();
        keys.push_back({names.join(QStringLiteral(", ")), does});
    }
    return keys;
}

}  // namespace sekvar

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
        QString text = action->iconText();  // the text without its mnemonic and its ellipsis
        keys.push_back({names.join(QStringLiteral(", ")), text});
    }
    return keys;
}

}  // namespace sekvar

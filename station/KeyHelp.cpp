#include "KeyHelp.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

namespace sekvar {

namespace {

struct KeyHelpText {
    Q_DECLARE_TR_FUNCTIONS(KeyHelpText)
};

// The keys whose portable names are not what the keyboard shows.
QString keyName(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Left:
        return KeyHelpText::tr("Strzałka w lewo");
    case Qt::Key_Right:
        return KeyHelpText::tr("Strzałka w prawo");
    case Qt::Key_Up:
        return KeyHelpText::tr("Strzałka w górę");
    case Qt::Key_Down:
        return KeyHelpText::tr("Strzałka w dół");
    case Qt::Key_Space:
        return KeyHelpText::tr("Spacja");
    case Qt::Key_Plus:
        return QStringLiteral("Plus");
    case Qt::Key_Minus:
        return QStringLiteral("Minus");
    default:
        return QKeySequence(key).toString(QKeySequence::PortableText);
    }
}

}  // namespace

QString keyText(const QKeySequence& key)
{
    QStringList combinations;
    for (int i = 0; i < key.count(); ++i) {
        const QKeyCombination combination = key[i];
        QString text;
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        if (modifiers & Qt::ControlModifier)
            text += QStringLiteral("Ctrl+");
        if (modifiers & Qt::AltModifier)
            text += QStringLiteral("Alt+");
        if (modifiers & Qt::ShiftModifier)
            text += QStringLiteral("Shift+");
        combinations << text + keyName(combination.key());
    }
    return combinations.join(QStringLiteral(", "));
}

void addKey(QList<KeyHelp>& keys, const QString& key, const QString& does)
{
    for (KeyHelp& entry : keys) {
        if (entry.does == does) {
            entry.keys += QStringLiteral(", ") + key;
            return;
        }
    }
    keys.push_back({key, does});
}

QList<KeyHelp> actionKeys(const QList<QAction*>& actions)
{
    QList<KeyHelp> keys;
    for (const QAction* action : actions) {
        if (action->shortcuts().isEmpty())
            continue;
        QStringList names;
        for (const QKeySequence& shortcut : action->shortcuts())
            names << keyText(shortcut);
        // What it does, or else its text without the mnemonic.
        QString does = action->statusTip().isEmpty() ? action->iconText() : action->statusTip();
        if (does.endsWith(u'…'))
            does.chop(1);
        keys.push_back({names.join(QStringLiteral(", ")), does});
    }
    return keys;
}

}  // namespace sekvar

#pragma once

#include <QChar>
#include <QList>
#include <QString>

class QAction;

namespace sekvar {

// The mnemonic of a menu's or an action's text: the character after a
// single '&' ("Zapisz s&tan…" has 't'), or a null QChar when it has none.
QChar mnemonicOf(const QString& text);

// Gives each of `actions` (a menu's items, or a menu bar's menus) that has
// text but no mnemonic the first ASCII letter of its text that no other of
// them uses, regardless of case; those it already has stay. A text whose
// letters are all taken stays without one. Titles that come from data (the
// ready states, the exercises) get theirs this way.
void giveMnemonics(const QList<QAction*>& actions);

}  // namespace sekvar

#pragma once

#include "KeyHelp.h"

#include <QList>
#include <QString>

namespace sekvar {

// Keys of one part of the program, under its title.
struct KeyGroup {
    QString title;
    QList<KeyHelp> keys;
};

namespace helpText {

// The keys of the device window that are its own, not the station's: the
// focus keys of its buttons and the front panel's keys (Qt's Tab and Space,
// and Enter and Return, which the window's key click adds).
QList<KeyHelp> deviceKeys();
// The groups as tables, one under its title each.
QString keysHtml(const QList<KeyGroup>& groups);
// The short guide to the station and the exercises; its links "readme:ANCHOR"
// name sections of the README.
QString guideHtml();

}  // namespace helpText

}  // namespace sekvar

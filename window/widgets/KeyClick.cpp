/*
 * Lets Return and Enter click a button.
 */
#include "KeyClick.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace sekvar {

bool clickOnEnter(QAbstractButton& button, QKeyEvent& event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    // Repeats are accepted too, so a held key clicks once and goes no further.
    event.accept();
    if (!event.isAutoRepeat())
        button.click();
    return true;
}

}  // namespace sekvar

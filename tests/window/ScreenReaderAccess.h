#pragma once

// What a screen reader reads of the window's objects, through QAccessible:
// an object's accessible interface, and the text of one with a text interface.

#include <QAccessible>
#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace sekvar::test {

inline QAccessibleInterface* accessibleOf(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face) {
        ADD_FAILURE() << "no accessible interface for " << object->objectName().toStdString();
        throw std::runtime_error("no accessible interface");
    }
    return face;
}

// The whole text a screen reader reads from an object with a text interface.
inline std::string textOf(QObject* object)
{
    QAccessibleTextInterface* text = accessibleOf(object)->textInterface();
    if (!text)
        return "<no text interface>";
    return text->text(0, text->characterCount()).toStdString();
}

}  // namespace sekvar::test

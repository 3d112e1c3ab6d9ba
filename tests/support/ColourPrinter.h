#pragma once

// Failure messages show a QColor as its RGB values rather than as raw bytes.

#include <QColor>

#include <ostream>

// In the global namespace, QColor's own, where gtest looks a printer up.
inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

// What assistive technology reads from the mimic, the signalling strip, the
// LEDs and the LCD: every shape that shows state has a name, and its accessible
// description is the state it shows, in words. The tick's steps keep the
// descriptions current together with the looks; a description is only set
// when it changes, and setting one repaints nothing.

#include "TForm1.h"

#include <QString>

#include <array>

namespace sekvar {

namespace {

// What a shape shows, read from the state.
enum class Meaning {
    Supply,      // supply k present (a voltage lamp, an LCD circle)
    Breaker,     // breaker j closed (either symbol of it, on the mimic or the LCD)
    ManualMode,  // lit in manual operation
    AutoMode,    // lit in automatic operation
    Blocked,     // lit while the automat is not active
    AlwaysLit,
};

struct StateShape {
    int n;  // ShapeN
    const char* name;
    Meaning meaning;
    int index = 0;  // k or j
};

const StateShape kStateShapes[] = {
    {12, "Lampka U1", Meaning::Supply, 1},
    {13, "Lampka U2", Meaning::Supply, 2},
    {14, "Lampka U3", Meaning::Supply, 3},
    {1, "Wyłącznik W1", Meaning::Breaker, 1},
    {2, "Wyłącznik W2", Meaning::Breaker, 2},
    {3, "Wyłącznik W3", Meaning::Breaker, 3},
    {4, "Wyłącznik W4", Meaning::Breaker, 4},
    {5, "Wyłącznik W5", Meaning::Breaker, 5},
    {24, "Wyłącznik W1", Meaning::Breaker, 1},
    {25, "Wyłącznik W2", Meaning::Breaker, 2},
    {26, "Wyłącznik W3", Meaning::Breaker, 3},
    {27, "Wyłącznik W4", Meaning::Breaker, 4},
    {28, "Wyłącznik W5", Meaning::Breaker, 5},
    {22, "Lampka pracy ręcznej", Meaning::ManualMode},
    {23, "Lampka pracy automatycznej", Meaning::AutoMode},
    {30, "Lampka blokady automatyki SZR", Meaning::Blocked},
    {29, "Dioda zasilania", Meaning::AlwaysLit},
    {21, "Dioda blokady", Meaning::ManualMode},
    {44, "Zasilanie U1 na wyświetlaczu", Meaning::Supply, 1},
    {45, "Zasilanie U2 na wyświetlaczu", Meaning::Supply, 2},
    {46, "Zasilanie U3 na wyświetlaczu", Meaning::Supply, 3},
    {36, "Wyłącznik W1 na wyświetlaczu", Meaning::Breaker, 1},
    {37, "Wyłącznik W1 na wyświetlaczu", Meaning::Breaker, 1},
    {39, "Wyłącznik W2 na wyświetlaczu", Meaning::Breaker, 2},
    {40, "Wyłącznik W2 na wyświetlaczu", Meaning::Breaker, 2},
    {42, "Wyłącznik W3 na wyświetlaczu", Meaning::Breaker, 3},
    {43, "Wyłącznik W3 na wyświetlaczu", Meaning::Breaker, 3},
    {33, "Wyłącznik W4 na wyświetlaczu", Meaning::Breaker, 4},
    {31, "Wyłącznik W4 na wyświetlaczu", Meaning::Breaker, 4},
    {34, "Wyłącznik W5 na wyświetlaczu", Meaning::Breaker, 5},
    {32, "Wyłącznik W5 na wyświetlaczu", Meaning::Breaker, 5},
};

// The row of each shape number, or none for the lines of the diagrams.
const std::array<const StateShape*, 50>& rowsByNumber()
{
    static const std::array<const StateShape*, 50> rows = [] {
        std::array<const StateShape*, 50> byNumber{};
        for (const StateShape& row : kStateShapes)
            byNumber.at(static_cast<std::size_t>(row.n)) = &row;
        return byNumber;
    }();
    return rows;
}

// The words, shared so that setting one never allocates.
const QString& lit(bool on)
{
    static const QString yes = QString::fromUtf8("świeci");
    static const QString no = QString::fromUtf8("zgaszona");
    return on ? yes : no;
}

const QString& closed(bool on)
{
    static const QString yes = QString::fromUtf8("załączony");
    static const QString no = QString::fromUtf8("wyłączony");
    return on ? yes : no;
}

const QString& voltage(bool on)
{
    static const QString yes = QString::fromUtf8("napięcie obecne");
    static const QString no = QString::fromUtf8("brak napięcia");
    return on ? yes : no;
}

const QString& stateText(const StateShape& row, const SimulatorState& s)
{
    const auto i = static_cast<std::size_t>(row.index);
    switch (row.meaning) {
    case Meaning::Supply: return voltage(s.SupplyOn[i]);
    case Meaning::Breaker: return closed(s.BreakerClosed[i]);
    case Meaning::ManualMode: return lit(!s.AutoMode);
    case Meaning::AutoMode: return lit(s.AutoMode);
    case Meaning::Blocked: return lit(!s.AutomatActive);
    case Meaning::AlwaysLit: return lit(true);
    }
    return lit(false);  // unreachable for valid enumerators
}

}  // namespace

void TForm1::nameStateShapes()
{
    for (const StateShape& row : kStateShapes) {
        shape(row.n)->setAccessibleName(QString::fromUtf8(row.name));
        describeState(m_state, row.n);
    }
}

void TForm1::describeState(const SimulatorState& s, int shapeNumber)
{
    const StateShape* row = rowsByNumber().at(static_cast<std::size_t>(shapeNumber));
    if (!row)
        return;
    // The words are shared strings: the one last set is known by its address,
    // so an unchanged description costs a comparison of two pointers.
    const QString& text = stateText(*row, s);
    const QString*& described = m_description.at(static_cast<std::size_t>(shapeNumber));
    if (described == &text)
        return;
    described = &text;
    shape(shapeNumber)->setAccessibleDescription(text);
}

}  // namespace sekvar

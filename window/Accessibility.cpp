// What assistive technology reads from the mimic, the signalling strip, the
// LEDs and the LCD: every shape that shows state has a name, and its accessible
// description is the state it shows, in words; the LCD's text layer reads as
// the whole display in words. The tick's steps keep the descriptions current
// together with the looks; a description is only set when it changes, and
// setting one repaints nothing. The window itself is a window, not a filler.

#include "TForm1.h"

#include "ShapeTable.h"
#include "panel/LcdReading.h"
#include "window/widgets/LcdImage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <string>
#include <utility>

namespace sekvar {

namespace {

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

// What the shape shows in words; nothing for a line.
const QString* stateText(const ShapeRow& row, const SimulatorState& s)
{
    const int i = row.index;
    switch (row.shows) {
    case ShapeShows::Nothing:
        return nullptr;
    case ShapeShows::Supply:
        return &voltage(s.SupplyOn[i]);
    case ShapeShows::Breaker:
        return &closed(s.BreakerClosed[i]);
    case ShapeShows::ManualMode:
        return &lit(!s.AutoMode);
    case ShapeShows::AutoMode:
        return &lit(s.AutoMode);
    case ShapeShows::Blocked:
        return &lit(!s.AutomatActive);
    case ShapeShows::AlwaysLit:
        return &lit(true);
    }
    return nullptr;  // unreachable for valid enumerators
}

// The form as assistive technology sees it: a top-level window, whose name is
// its caption (QAccessibleWidget names a window by its title).
QAccessibleInterface* accessibleForm(const QString& className, QObject* object)
{
    if (className == QLatin1String(TForm1::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

void TForm1::installAccessibleWindow()
{
    static const bool installed = (QAccessible::installFactory(accessibleForm), true);
    Q_UNUSED(installed);
}

void TForm1::nameStateShapes()
{
    for (const ShapeRow& row : shapeRows()) {
        if (!row.accessibleName)
            continue;
        shape(row.n)->setAccessibleName(QString::fromUtf8(row.accessibleName));
        describeState(m_state, row.n);
    }
}

void TForm1::describeState(const SimulatorState& s, int shapeNumber)
{
    const ShapeRow* row = shapeRow(shapeNumber);
    const QString* text = row ? stateText(*row, s) : nullptr;
    if (!text)
        return;
    // The words are shared strings: the one last set is known by its address,
    // so an unchanged description costs a comparison of two pointers.
    const QString*& described = m_description.at(static_cast<std::size_t>(shapeNumber));
    if (described == text)
        return;
    described = text;
    shape(shapeNumber)->setAccessibleDescription(*text);
}

void TForm1::speakLcd(const SimulatorState& s)
{
    std::string words = lcdSpokenText(s);
    if (words == m_lcdWords)
        return;
    m_lcdWords = std::move(words);
    m_image2->setSpokenText(QString::fromStdString(m_lcdWords));
}

}  // namespace sekvar

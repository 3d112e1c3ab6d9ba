// What assistive technology reads from the mimic, the signalling strip, the
// LEDs and the LCD: every shape that shows state has a name, and its accessible
// description is the state it shows, in words (painted with the look); the
// LCD's text layer reads as the whole display in words. The window itself is
// a window, not a filler.

#include "TForm1.h"

#include "simulation/ShapeLooks.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace sekvar {

namespace {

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
    for (const ShapeLookRow& row : shapeLookRows()) {
        if (row.accessibleName)
            shape(row.n)->setAccessibleName(QString::fromUtf8(row.accessibleName));
    }
}

}  // namespace sekvar

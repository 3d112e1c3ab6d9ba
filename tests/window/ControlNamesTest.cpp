// The list of the window's control names against the window itself: the
// tests and tools that find controls by name find every one, and only those.

#include "FormFixture.h"

#include <QRegularExpression>

#include <set>
#include <string>

namespace sekvar::test {
namespace {

using FormControlNames = FormTest;

TEST_F(FormControlNames, EachNameIsOneControlOfTheWindow)
{
    std::set<std::string> seen;
    for (const std::string& name : controlNames()) {
        EXPECT_TRUE(seen.insert(name).second) << name << " listed twice";
        const QWidget* widget = form.findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(isClickableName(name), qobject_cast<const QAbstractButton*>(widget) != nullptr) << name;
    }
}

// Every child named as the layout names its controls, a kind and a number, is listed.
TEST_F(FormControlNames, EveryNumberedChildIsListed)
{
    static const QRegularExpression numbered(QStringLiteral("^[A-Za-z]+\\d+$"));
    int checked = 0;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (!numbered.match(name).hasMatch())
            continue;
        ++checked;
        EXPECT_TRUE(isControlName(name.toStdString())) << name.toStdString();
    }
    EXPECT_EQ(checked, static_cast<int>(controlNames().size()));
}

}  // namespace
}  // namespace sekvar::test

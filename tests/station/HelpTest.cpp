// The station's help: the manual shipped with the program, opened at its
// sections; the keys of both windows, gathered from the actions and tables
// that define them; and the mnemonics of every menu.

#include "station/HelpBrowser.h"
#include "station/HelpMenu.h"
#include "station/Instructor.h"
#include "station/Mnemonics.h"
#include "station/StationWindow.h"

#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace sekvar {
namespace {

const QString kHelpFolder = QStringLiteral(SEKVAR_BUILD_HELP_DIR);

// The heading at the top of the view, whichever block is there.
QString headingInView(const HelpView& view)
{
    const QTextCursor top = view.cursorForPosition(QPoint(4, 4));
    for (QTextBlock block = top.block(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            return block.text();
    }
    return {};
}

struct SectionCase {
    const char* name;
    const char* anchor;
    const char* heading;
};

const SectionCase kSectionCases[] = {
    {"keyboard", "keyboard-screen-readers-and-high-dpi-screens", "Keyboard, screen readers and high-DPI screens"},
    {"station", "the-instructor-station", "The instructor station"},
    {"timeLine", "backtrack-the-time-line", "Backtrack: the time line"},
    {"exercises", "exercises", "Exercises"},
    {"builtInExercises", "built-in-exercises", "Built-in exercises"},
    {"recording", "recording-and-replay", "Recording and replay"},
};

class HelpSection : public testing::TestWithParam<SectionCase> {};

// The manual opens the README, from the build's copy laid out as the
// installed one, at the section asked for.
TEST_P(HelpSection, OpensTheReadmeAtIt)
{
    const SectionCase& c = GetParam();
    HelpBrowser browser(kHelpFolder);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    browser.showSection(QString::fromLatin1(c.anchor));
    QApplication::processEvents();
    EXPECT_TRUE(browser.view()->source().toLocalFile().endsWith(QStringLiteral("/README.md")));
    EXPECT_GT(browser.view()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(headingInView(*browser.view()), QString::fromUtf8(c.heading));
    // The contents mark it, where it is one of theirs (sections and their parts, not smaller headings).
    const auto* contents = browser.findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    ASSERT_NE(contents, nullptr);
    if (contents->currentItem())
        EXPECT_EQ(contents->currentItem()->text(0), QString::fromUtf8(c.heading));
    else
        EXPECT_EQ(std::string(c.name), "builtInExercises");
}

// A link to the exercise format opens that document, shipped beside the README.
TEST(Help, OpensTheDocumentTheReadmeLinks)
{
    HelpBrowser browser(kHelpFolder);
    browser.showSection(QStringLiteral("exercises"));
    browser.view()->setSource(QUrl(QStringLiteral("docs/exercise-format.md")));
    EXPECT_TRUE(browser.view()->source().toLocalFile().endsWith(QStringLiteral("/docs/exercise-format.md")));
    EXPECT_FALSE(browser.view()->toPlainText().contains(QStringLiteral("Podręcznik niedostępny")));
    EXPECT_FALSE(browser.view()->headings().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Help, HelpSection, testing::ValuesIn(kSectionCases), test::caseName);

// Every link of the README within it reaches a heading, and the contents list every section.
TEST(Help, TheReadmesOwnLinksReachItsHeadings)
{
    HelpBrowser browser(kHelpFolder);
    browser.showSection({});
    const HelpView& view = *browser.view();
    QStringList anchors;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            anchors += fragment.fragment().charFormat().anchorNames();
    }
    int links = 0;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            if (!href.startsWith(u'#'))
                continue;
            ++links;
            EXPECT_TRUE(anchors.contains(href.mid(1))) << href.toStdString();
        }
    }
    EXPECT_GT(links, 0);
    const auto* contents = browser.findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    ASSERT_NE(contents, nullptr);
    EXPECT_GE(contents->topLevelItemCount(), 10);
}

// Without its files the manual says what is missing instead of its text.
TEST(Help, SaysWhichFileIsMissing)
{
    HelpBrowser browser(QStringLiteral("/nonexistent-help-folder"));
    browser.showSection({});
    const QString text = browser.view()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Podręcznik niedostępny"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("README.md"))) << text.toStdString();
}

struct AnchorCase {
    const char* name;
    const char* heading;
    const char* anchor;
};

const AnchorCase kAnchorCases[] = {
    {"plain", "Quick start", "quick-start"},
    {"colon", "Backtrack: the time line", "backtrack-the-time-line"},
    {"commaAndHyphen", "Keyboard, screen readers and high-DPI screens", "keyboard-screen-readers-and-high-dpi-screens"},
    {"polishLetters", "Ćwiczenia wbudowane", "ćwiczenia-wbudowane"},
};

class HeadingAnchor : public testing::TestWithParam<AnchorCase> {};

TEST_P(HeadingAnchor, IsTheOneTheReadmeLinks)
{
    EXPECT_EQ(headingAnchor(QString::fromUtf8(GetParam().heading)), QString::fromUtf8(GetParam().anchor));
}

INSTANTIATE_TEST_SUITE_P(Help, HeadingAnchor, testing::ValuesIn(kAnchorCases), test::caseName);

// The device window and the station, frozen.
class OpenStation : public testing::Test {
protected:
    void SetUp() override { instructor.openStation(); }

    StationWindow& station() { return *instructor.station(); }
    HelpMenu& help() { return *station().findChild<HelpMenu*>(); }

    TForm1 form;
    Instructor instructor{form.simulation(), form};
};

// The keys listed are the ones the actions and the tables answer to, each
// shortcut once.
TEST_F(OpenStation, HelpListsTheKeysOfBothWindows)
{
    QStringList keys;
    for (const KeyGroup& group : help().keyGroups()) {
        EXPECT_FALSE(group.keys.isEmpty()) << group.title.toStdString();
        for (const KeyHelp& key : group.keys) {
            EXPECT_FALSE(key.does.isEmpty()) << key.keys.toStdString();
            keys << key.keys.split(QStringLiteral(", "));
        }
    }
    const auto native = [](const QKeySequence& key) { return keyText(key); };
    for (const QKeySequence& shortcut :
         {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_F10),
          QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Minus),
          QKeySequence(QKeySequence::Open), QKeySequence(QKeySequence::Close), QKeySequence(QKeySequence::Copy),
          QKeySequence(Qt::CTRL | Qt::Key_End), QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::Key_PageUp),
          QKeySequence(Qt::Key_Tab), QKeySequence(QKeySequence::HelpContents)})
        EXPECT_TRUE(keys.contains(native(shortcut))) << native(shortcut).toStdString();
    // The time line's and the diagram's keys are their own groups; the menus' are listed once.
    QStringList menuKeys;
    for (const KeyGroup& group : help().keyGroups()) {
        if (group.title == QStringLiteral("Menu stanowiska") || group.title == QStringLiteral("Czas, w obu oknach"))
            for (const KeyHelp& key : group.keys)
                menuKeys << key.keys;
    }
    EXPECT_EQ(menuKeys.size(), QSet<QString>(menuKeys.begin(), menuKeys.end()).size())
        << menuKeys.join(u' ').toStdString();
}

// Every menu and item is reached by an ASCII letter of its own within its
// menu bar or menu, whatever time's action says (run or freeze).
TEST_F(OpenStation, EveryMnemonicIsAnAsciiLetterOfItsOwn)
{
    const auto check = [](const QList<QAction*>& actions, const QString& where) {
        QSet<QChar> used;
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const QChar mnemonic = mnemonicOf(action->text());
            const std::string text = (where + QStringLiteral(": ") + action->text()).toStdString();
            ASSERT_FALSE(mnemonic.isNull()) << text;
            EXPECT_TRUE(mnemonic.toLatin1() != 0 && std::isalpha(static_cast<unsigned char>(mnemonic.toLatin1())))
                << text;
            EXPECT_FALSE(used.contains(mnemonic.toLower())) << text;
            used.insert(mnemonic.toLower());
        }
    };
    for (const bool running : {false, true}) {
        if (running)
            instructor.actions().runFreeze->trigger();
        ASSERT_EQ(instructor.clock().running(), running);
        check(station().menuBar()->actions(), QStringLiteral("menu bar"));
        for (const QAction* top : station().menuBar()->actions())
            check(top->menu()->actions(), top->text());
    }
}

struct MnemonicCase {
    const char* name;
    std::vector<const char*> given;
    std::vector<const char*> made;
};

const MnemonicCase kMnemonicCases[] = {
    {"firstFreeLetter", {"&Plik", "Praca normalna", "Powrót"}, {"&Plik", "P&raca normalna", "P&owrót"}},
    {"skipsPolishLetters", {"Ćwiczenia", "Łącznik"}, {"Ć&wiczenia", "Łą&cznik"}},
    {"keepsItsOwnAndAmpersands", {"A && B", "&Ala"}, {"A && &B", "&Ala"}},
};

class GivenMnemonics : public testing::TestWithParam<MnemonicCase> {};

TEST_P(GivenMnemonics, AreTheFirstFreeAsciiLetters)
{
    QList<QAction*> actions;
    for (const char* text : GetParam().given)
        actions.push_back(new QAction(QString::fromUtf8(text)));
    giveMnemonics(actions);
    for (std::size_t i = 0; i < GetParam().made.size(); ++i)
        EXPECT_EQ(actions[static_cast<qsizetype>(i)]->text(), QString::fromUtf8(GetParam().made[i]));
    qDeleteAll(actions);
}

INSTANTIATE_TEST_SUITE_P(Help, GivenMnemonics, testing::ValuesIn(kMnemonicCases), test::caseName);

}  // namespace
}  // namespace sekvar

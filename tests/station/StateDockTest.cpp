#include "station/StateDock.h"

#include "insight/Counters.h"
#include "station/StationTexts.h"

#include "tests/automation/PreparedState.h"
#include "tests/support/CaseName.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace sekvar {
namespace {

using test::PrintTo;

// A missing label is recorded as a non-fatal failure and yields a null string, so the calling test
// carries on with its other checks.
QString labelText(const StateDock& dock, const QString& name)
{
    for (const QLabel* label : dock.findChildren<QLabel*>()) {
        if (label->accessibleName() == name)
            return label->text();
    }
    ADD_FAILURE() << "no label " << name.toStdString();
    return {};
}

// Returns the label itself, since the caller checks its visibility as well as its text; null is
// left for the caller to assert on.
const QLabel* warning(const StateDock& dock)
{
    for (const QLabel* label : dock.findChildren<QLabel*>()) {
        if (label->accessibleName() == QStringLiteral("Ostrzeżenie"))
            return label;
    }
    return nullptr;
}

struct DockCase {
    const char* name;
    // One character per supply by position, so "101" is U1 and U3 on, whereas closed lists breaker
    // numbers: "134" is W1, W3 and W4.
    const char* supplies;
    const char* closed;
    bool autoMode;
    const char* sections[3];
    const char* joined;  // "" when the warning is hidden
    const char* next;
};

// In joinedByHand W4 bridges sections 1 and 2 while W1 and W2 are both closed, so each of the two
// sections names both supplies.
const DockCase kDockCases[] = {
    {"normalOperation",
     "111",
     "123",
     true,
     {"Sekcja 1: zasilana z U1 przez W1", "Sekcja 2: zasilana z U2 przez W2", "Sekcja 3: zasilana z U3 przez W3"},
     "",
     "brak"},
    {"sectionTwoFromU1",
     "101",
     "134",
     true,
     {"Sekcja 1: zasilana z U1 przez W1", "Sekcja 2: zasilana z U1 przez W1 i W4", "Sekcja 3: zasilana z U3 przez W3"},
     "",
     "brak"},
    {"lossOfU2",
     "101",
     "123",
     true,
     {"Sekcja 1: zasilana z U1 przez W1", "Sekcja 2: bez zasilania", "Sekcja 3: zasilana z U3 przez W3"},
     "",
     "W2: otwarcie, reguła 24, za 100 ms"},
    {"joinedByHand",
     "110",
     "124",
     false,
     {"Sekcja 1: zasilana jednocześnie z U1 przez W1 oraz z U2 przez W2 i W4",
      "Sekcja 2: zasilana jednocześnie z U1 przez W1 i W4 oraz z U2 przez W2", "Sekcja 3: bez zasilania"},
     "Uwaga: zamknięte wyłączniki łączą U1 i U2",
     "brak"},
};

class StateDockShows : public testing::TestWithParam<DockCase> {};

// The dock shows the feeds, the warning and the next switching of the state
// it is given, in the automat's own words.
TEST_P(StateDockShows, FeedsWarningAndNextSwitching)
{
    const DockCase& c = GetParam();
    StateDock dock;
    dock.showState(test::prepared(c.supplies, c.closed, c.autoMode));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(labelText(dock, QStringLiteral("Sekcja %1").arg(n)), QString::fromUtf8(c.sections[n - 1]));
    const QLabel* joined = warning(dock);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->text(), QString::fromUtf8(c.joined));
    // The dock is never shown, so isVisible() would be false in every case; isVisibleTo() tells
    // whether the label itself is hidden within the dock.
    EXPECT_EQ(joined->isVisibleTo(&dock), *c.joined != '\0');
    EXPECT_EQ(labelText(dock, QStringLiteral("Następne przełączenie")), QString::fromUtf8(c.next));
}

INSTANTIATE_TEST_SUITE_P(StateDock, StateDockShows, testing::ValuesIn(kDockCases), test::caseName);

// A supply's counter runs against its threshold and says the time left.
TEST(StateDock, ShowsTheRunningCounters)
{
    SimulatorState s = test::prepared("111", "123");
    s.SupplyOn[2] = false;
    s.LossTicks[2] = 2;
    s.ReturnTicks[2] = 0;
    s.LossDelayMs = 500;
    s.LossDelayTicks = 5;
    StateDock dock;
    dock.showState(s);
    QProgressBar* counter = nullptr;
    for (QProgressBar* bar : dock.findChildren<QProgressBar*>()) {
        if (bar->accessibleName() == QStringLiteral("Licznik U2"))
            counter = bar;
    }
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->maximum(), 5);
    EXPECT_EQ(counter->value(), 2);
    EXPECT_EQ(counter->text(), QStringLiteral("zanik 2/5, zostało 300 ms"));
    EXPECT_EQ(labelText(dock, QStringLiteral("Łącznik U2")), QStringLiteral("wyłączone"));
    // A value is named for what it shows, so a screen reader reads its text as its description.
    for (const QLabel* label : dock.findChildren<QLabel*>()) {
        if (!label->accessibleName().isEmpty()) {
            EXPECT_EQ(label->accessibleDescription(), label->text()) << label->accessibleName().toStdString();
        }
    }
    EXPECT_EQ(labelText(dock, QStringLiteral("Napięcie widziane U2")), QStringLiteral("tak"));
    EXPECT_EQ(labelText(dock, QStringLiteral("Zwłoka zaniku napięcia")), QStringLiteral("500 ms"));
}

struct RowCase {
    const char* name;
    const char* words;       // the row's title
    const char* identifier;  // the state's field, as its tooltip
};

const RowCase kRowCases[] = {
    {"switch", "Łącznik", "SupplyOn"},
    {"voltageSeen", "Napięcie widziane", "VoltageSeen"},
    {"voltageValid", "Napięcie ważne", "VoltageValid"},
    {"supplyCounter", "Licznik zaniku lub powrotu", "LossTicks, ReturnTicks"},
    {"opening", "Otwieranie", "OpenTicks"},
    {"closing", "Zamykanie", "CloseTicks"},
    {"autoMode", "Praca automatyczna", "AutoMode"},
    {"internalBlock", "Blokada wewnętrzna", "InternalBlock"},
    {"automatActive", "Automat aktywny", "AutomatActive"},
    {"returnCycles", "Blokada cykli powrotnych", "ReturnCyclesBlocked"},
    {"ups", "Zasilanie z UPS", "UpsSupply"},
    {"lossDelay", "Zwłoka zaniku napięcia", "LossDelayMs"},
    {"closeDelay", "Zwłoka zamknięcia", "CloseDelayMs"},
};

class StateDockRow : public testing::TestWithParam<RowCase> {};

// A row is titled in words, once, and names the state's field only in its tooltip.
TEST_P(StateDockRow, IsTitledInWordsWithTheIdentifierAsTooltip)
{
    const RowCase& c = GetParam();
    StateDock dock;
    dock.showState(test::prepared("111", "123"));
    int titles = 0;
    for (const QLabel* label : dock.findChildren<QLabel*>()) {
        EXPECT_NE(label->text(), QString::fromLatin1(c.identifier)) << "a row titled by its identifier";
        if (label->text() == QString::fromUtf8(c.words)) {
            ++titles;
            EXPECT_EQ(label->toolTip(), QString::fromLatin1(c.identifier));
        }
    }
    EXPECT_EQ(titles, 1);
}

INSTANTIATE_TEST_SUITE_P(StateDock, StateDockRow, testing::ValuesIn(kRowCases), test::caseName);

struct CounterCase {
    const char* name;
    CounterGauge gauge;
    const char* text;
};

const CounterCase kCounterCases[] = {
    {"counting", {2, 5, 300, true}, "otwieranie 2/5, zostało 300 ms"},
    {"reached", {5, 5, 0, false}, "otwieranie 5/5, osiągnięty"},
    {"pastItsThreshold", {9, 5, 0, false}, "otwieranie 5/5, osiągnięty"},
    {"noDelayNotYetCounted", {0, 0, 100, true}, "otwieranie bez zwłoki, w następnym takcie"},
    {"noDelayReached", {1, 0, 0, false}, "otwieranie bez zwłoki, osiągnięty"},
};

class CounterText : public testing::TestWithParam<CounterCase> {};

// A counter reads as a count against its threshold, and a delay of 0 ms as none.
TEST_P(CounterText, ReadsItsCountOrThatThereIsNoDelay)
{
    const CounterCase& c = GetParam();
    EXPECT_EQ(stationText::counter(QStringLiteral("otwieranie"), c.gauge), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(StateDock, CounterText, testing::ValuesIn(kCounterCases), test::caseName);

// With every delay at 0 ms the dock's counters never read "0/0".
TEST(StateDock, CountersAtZeroDelaysSayThereIsNoDelay)
{
    SimulatorState s = test::prepared("101", "123", true);
    s.LossDelayMs = s.ReturnDelayMs = s.OpenDelayMs = s.CloseDelayMs = 0;
    s.LossDelayTicks = s.ReturnDelayTicks = s.OpenDelayTicks = s.CloseDelayTicks = 0;
    StateDock dock;
    dock.showState(s);
    for (const QProgressBar* bar : dock.findChildren<QProgressBar*>()) {
        EXPECT_FALSE(bar->text().contains(QStringLiteral("0/0"))) << bar->text().toStdString();
        EXPECT_TRUE(bar->text().contains(QStringLiteral("bez zwłoki"))) << bar->text().toStdString();
    }
}

}  // namespace
}  // namespace sekvar

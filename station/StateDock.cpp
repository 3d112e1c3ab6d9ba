/*
 * Builds a panel of read-only labels and bars and fills it from one simulator state. The create
 * functions make the widgets of one group each and keep pointers to them in members; the show
 * functions later write to those widgets by index, so the two sides must list their values in the
 * same order. showState() is the way in for new values: it compares the state with the last one
 * shown and passes a different one to all five groups. Label texts are written through
 * showValue(), which leaves an unchanged label alone.
 */
#include "StateDock.h"

#include "StationTexts.h"
#include "insight/Counters.h"
#include "insight/NextSwitching.h"
#include "insight/SectionFeed.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace sekvar {

namespace {

QString yesNo(bool value) { return value ? StateDock::tr("tak") : StateDock::tr("nie"); }

// Makes a label whose text can be reached and copied without a mouse. It has no parent yet; the
// layout it is added to passes it to the group box.
QLabel* valueLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setAccessibleName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Set after the interaction flags, because selecting by keyboard makes QLabel choose a
    // click-only focus policy, and the Tab key would then pass the value by.
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

// A value's label is named for what it shows, which hides its text from a
// screen reader; the text goes into its description as well.
void showValue(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    label->setAccessibleDescription(text);
}

QProgressBar* counterBar(const QString& name)
{
    auto* bar = new QProgressBar;
    bar->setAccessibleName(name);
    bar->setTextVisible(true);
    bar->setMinimumWidth(200);
    return bar;
}

// Draws a counter against its threshold, with the text both on the bar and in its description.
// QProgressBar replaces %p, %v and %m in a format, so the text must not contain them.
void showGauge(QProgressBar* bar, const QString& text, const CounterGauge& gauge)
{
    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    bar->setRange(0, std::max<SimulatorState::Number>(gauge.threshold, 1));
    // QProgressBar ignores a value outside its range, so the count is cut at the threshold: 7 of 5
    // is drawn as 5. A threshold of 0 gives 1 of 1, a full bar.
    bar->setValue(gauge.threshold == 0 ? 1 : std::min(gauge.count, gauge.threshold));
    bar->setFormat(text);
    bar->setAccessibleDescription(text);
}

QGroupBox* group(const QString& title, QLayout* layout)
{
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

}  // namespace

StateDock::StateDock(QWidget* parent)
    : QDockWidget(tr("Stan automatu"), parent)
{
    setObjectName(QStringLiteral("StateDock"));
    // Works only once the base class has been given the title.
    setAccessibleName(windowTitle());  // read out as its title reads
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(createSupplies());
    layout->addWidget(createCounters());
    layout->addWidget(createModes());
    layout->addWidget(createSettings());
    layout->addWidget(createSections());
    // Takes the spare height, so the groups stay together at the top.
    layout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setAccessibleName(tr("Stan automatu"));
    // Measured after the groups are in the layout; earlier the size hint would not include them.
    // The extra pixels come on top of the content's own width.
    scroll->setMinimumWidth(content->sizeHint().width() + 24);
    setWidget(scroll);
}

QWidget* StateDock::createSupplies()
{
    auto* grid = new QGridLayout;
    const QString headers[] = {tr("Zasilanie"), tr("Łącznik"), QStringLiteral("VoltageSeen"),
                               QStringLiteral("VoltageValid"), tr("Licznik zaniku lub powrotu")};
    for (int column = 0; column < 5; ++column)
        grid->addWidget(new QLabel(headers[column]), 0, column);
    // Row 0 holds the headers, so supply k sits in grid row k, while its entry in m_supplies is k
    // - 1: U1 is in row 1 and entry 0.
    for (int k = 1; k <= kSupplies; ++k) {
        const QString u = QStringLiteral("U%1").arg(k);
        SupplyRow& row = m_supplies[static_cast<std::size_t>(k - 1)];
        row.switched = valueLabel(tr("Łącznik %1").arg(u));
        row.seen = valueLabel(QStringLiteral("VoltageSeen %1").arg(u));
        row.valid = valueLabel(QStringLiteral("VoltageValid %1").arg(u));
        row.counter = counterBar(tr("Licznik %1").arg(u));
        grid->addWidget(new QLabel(u), k, 0);
        grid->addWidget(row.switched, k, 1);
        grid->addWidget(row.seen, k, 2);
        grid->addWidget(row.valid, k, 3);
        grid->addWidget(row.counter, k, 4);
    }
    return group(tr("Zasilania"), grid);
}

QWidget* StateDock::createCounters()
{
    auto* form = new QFormLayout;
    m_opening = counterBar(tr("Licznik otwierania"));
    m_closing = counterBar(tr("Licznik zamykania"));
    form->addRow(QStringLiteral("OpenTicks"), m_opening);
    form->addRow(QStringLiteral("CloseTicks"), m_closing);
    return group(tr("Zwłoki przełączeń"), form);
}

QWidget* StateDock::createModes()
{
    auto* form = new QFormLayout;
    // The order must match the values in showModes(). These are the state's own field names, so
    // they are not translated.
    const char* names[] = {"AutoMode", "InternalBlock", "AutomatActive", "ReturnCyclesBlocked", "UpsSupply"};
    for (std::size_t i = 0; i < m_modes.size(); ++i) {
        const QString name = QString::fromLatin1(names[i]);
        m_modes[i] = valueLabel(name);
        form->addRow(name, m_modes[i]);
    }
    return group(tr("Tryb i opcje"), form);
}

QWidget* StateDock::createSettings()
{
    auto* form = new QFormLayout;
    // The order must match the values in showSettings(), which are paired with these labels by
    // index.
    const QString names[] = {tr("Zwłoka zaniku napięcia"), tr("Zwłoka powrotu napięcia"), tr("Zwłoka otwarcia"),
                             tr("Zwłoka zamknięcia")};
    for (std::size_t i = 0; i < m_settings.size(); ++i) {
        m_settings[i] = valueLabel(names[i]);
        form->addRow(names[i], m_settings[i]);
    }
    return group(tr("Nastawy"), form);
}

QWidget* StateDock::createSections()
{
    auto* box = new QVBoxLayout;
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        m_sections[i] = valueLabel(tr("Sekcja %1").arg(i + 1));
        box->addWidget(m_sections[i]);
    }
    // This label starts empty; showSections() gives it a text and shows or hides it with each new
    // state.
    m_joined = valueLabel(tr("Ostrzeżenie"));
    m_joined->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    m_joined->setWordWrap(true);
    box->addWidget(m_joined);
    auto* nextTitle = new QLabel(tr("Następne przełączenie:"));
    m_next = valueLabel(tr("Następne przełączenie"));
    box->addWidget(nextTitle);
    box->addWidget(m_next);
    return group(tr("Szyny i przełączenia"), box);
}

void StateDock::showState(const SimulatorState& s)
{
    // m_shownOnce lets the first state through even if it equals the default one in m_shown;
    // otherwise the labels would stay empty.
    if (m_shownOnce && s == m_shown)
        return;
    m_shown = s;
    m_shownOnce = true;
    showSupplies(s);
    showCounters(s);
    showModes(s);
    showSettings(s);
    showSections(s);
}

void StateDock::showSupplies(const SimulatorState& s)
{
    for (int k = 1; k <= kSupplies; ++k) {
        // The state's arrays are indexed from 1 and the rows from 0.
        const SupplyRow& row = m_supplies[static_cast<std::size_t>(k - 1)];
        showValue(row.switched, s.SupplyOn[k] ? tr("załączone") : tr("wyłączone"));
        showValue(row.seen, yesNo(s.VoltageSeen[k]));
        showValue(row.valid, yesNo(s.VoltageValid[k]));
        // One bar serves both the loss and the return counter; the text tells which of them the
        // gauge belongs to.
        const SupplyCounter counter = supplyCounter(s, k);
        showGauge(row.counter, stationText::supplyCounter(counter), counter.gauge);
    }
}

void StateDock::showCounters(const SimulatorState& s)
{
    showGauge(m_opening, stationText::counter(tr("otwieranie"), openingCounter(s)), openingCounter(s));
    showGauge(m_closing, stationText::counter(tr("zamykanie"), closingCounter(s)), closingCounter(s));
}

void StateDock::showModes(const SimulatorState& s)
{
    // Paired by index with the names in createModes(); a mode added to one list must go into the
    // other at the same place, and the size of m_modes must grow with them.
    const bool values[] = {s.AutoMode, s.InternalBlock, s.AutomatActive, s.ReturnCyclesBlocked, s.UpsSupply};
    for (std::size_t i = 0; i < m_modes.size(); ++i)
        showValue(m_modes[i], yesNo(values[i]));
}

void StateDock::showSettings(const SimulatorState& s)
{
    const SimulatorState::Number values[] = {s.LossDelayMs, s.ReturnDelayMs, s.OpenDelayMs, s.CloseDelayMs};
    for (std::size_t i = 0; i < m_settings.size(); ++i)
        showValue(m_settings[i], tr("%1 ms").arg(values[i]));
}

void StateDock::showSections(const SimulatorState& s)
{
    // Sections are numbered from 1, so entry 0 asks for section 1.
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        showValue(m_sections[i], QString::fromStdString(sectionFeedText(s, static_cast<int>(i) + 1)));
    const QString warning = QString::fromStdString(joinedSuppliesWarning(s));
    showValue(m_joined, warning);
    // With no warning the label is hidden and its place in the layout closes up.
    m_joined->setVisible(!warning.isEmpty());
    showValue(m_next, m_nextHidden ? tr("ukryte podczas ćwiczenia")
                                   : QString::fromStdString(nextSwitchingText(nextSwitching(s))));
}

}  // namespace sekvar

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

// A row's words, with the identifier of the state's field it shows as the tooltip.
QLabel* rowTitle(const QString& words, const char* identifier)
{
    auto* label = new QLabel(words);
    label->setToolTip(QString::fromLatin1(identifier));
    return label;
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
    grid->addWidget(new QLabel(tr("Zasilanie")), 0, 0);
    grid->addWidget(rowTitle(tr("Łącznik"), "SupplyOn"), 0, 1);
    grid->addWidget(rowTitle(tr("Napięcie widziane"), "VoltageSeen"), 0, 2);
    grid->addWidget(rowTitle(tr("Napięcie ważne"), "VoltageValid"), 0, 3);
    grid->addWidget(rowTitle(tr("Licznik zaniku lub powrotu"), "LossTicks, ReturnTicks"), 0, 4);
    for (int k = 1; k <= kSupplies; ++k) {
        const QString u = QStringLiteral("U%1").arg(k);
        SupplyRow& row = m_supplies[static_cast<std::size_t>(k - 1)];
        row.switched = valueLabel(tr("Łącznik %1").arg(u));
        row.seen = valueLabel(tr("Napięcie widziane %1").arg(u));
        row.valid = valueLabel(tr("Napięcie ważne %1").arg(u));
        row.counter = counterBar(tr("Licznik %1").arg(u));
        row.switched->setToolTip(QStringLiteral("SupplyOn[%1]").arg(k));
        row.seen->setToolTip(QStringLiteral("VoltageSeen[%1]").arg(k));
        row.valid->setToolTip(QStringLiteral("VoltageValid[%1]").arg(k));
        row.counter->setToolTip(QStringLiteral("LossTicks[%1], ReturnTicks[%1]").arg(k));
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
    m_opening->setToolTip(QStringLiteral("OpenTicks"));
    m_closing->setToolTip(QStringLiteral("CloseTicks"));
    form->addRow(rowTitle(tr("Otwieranie"), "OpenTicks"), m_opening);
    form->addRow(rowTitle(tr("Zamykanie"), "CloseTicks"), m_closing);
    return group(tr("Zwłoki przełączeń"), form);
}

QWidget* StateDock::createModes()
{
    auto* form = new QFormLayout;
    const struct {
        QString words;
        const char* identifier;
    } rows[] = {{tr("Praca automatyczna"), "AutoMode"},
                {tr("Blokada wewnętrzna"), "InternalBlock"},
                {tr("Automat aktywny"), "AutomatActive"},
                {tr("Blokada cykli powrotnych"), "ReturnCyclesBlocked"},
                {tr("Zasilanie z UPS"), "UpsSupply"}};
    for (std::size_t i = 0; i < m_modes.size(); ++i) {
        m_modes[i] = valueLabel(rows[i].words);
        m_modes[i]->setToolTip(QString::fromLatin1(rows[i].identifier));
        form->addRow(rowTitle(rows[i].words, rows[i].identifier), m_modes[i]);
    }
    return group(tr("Tryb i opcje"), form);
}

QWidget* StateDock::createSettings()
{
    auto* form = new QFormLayout;
    const struct {
        QString words;
        const char* identifier;
    } rows[] = {{tr("Zwłoka zaniku napięcia"), "LossDelayMs"},
                {tr("Zwłoka powrotu napięcia"), "ReturnDelayMs"},
                {tr("Zwłoka otwarcia"), "OpenDelayMs"},
                {tr("Zwłoka zamknięcia"), "CloseDelayMs"}};
    for (std::size_t i = 0; i < m_settings.size(); ++i) {
        m_settings[i] = valueLabel(rows[i].words);
        m_settings[i]->setToolTip(QString::fromLatin1(rows[i].identifier));
        form->addRow(rowTitle(rows[i].words, rows[i].identifier), m_settings[i]);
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

#include "FaultDock.h"

#include "Instructor.h"

#include "automation/TickLength.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace sekvar {

namespace {

// A spin box is read out by its name, its text field too.
void nameSpinBox(QAbstractSpinBox* box, const QString& name)
{
    box->setAccessibleName(name);
    if (auto* text = box->findChild<QLineEdit*>())
        text->setAccessibleName(name);
}

// Seconds of simulated time in ticks, to the nearest tick.
long long ticksIn(double seconds) { return std::llround(seconds * 1000.0 / kTickMs); }

QDoubleSpinBox* secondsBox(const QString& name, double value)
{
    auto* box = new QDoubleSpinBox;
    // From zero to one day. The range and the decimals are set before the value because Qt clamps
    // and rounds the value to them as it is set.
    box->setRange(0.0, 86'400.0);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setSuffix(FaultDock::tr(" s"));
    box->setValue(value);
    nameSpinBox(box, name);
    return box;
}

QSpinBox* numberBox(const QString& name, int minimum, int maximum, int value, const QString& suffix)
{
    auto* box = new QSpinBox;
    // The range must come before the value: a new spin box stops at 99, so a duration of 300 would
    // be cut to 99.
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSuffix(suffix);
    nameSpinBox(box, name);
    return box;
}

}  // namespace

FaultDock::FaultDock(Instructor& instructor, QWidget* parent)
    : QDockWidget(tr("Zakłócenia zasilania"), parent)
    , m_instructor(instructor)
{
    setObjectName(QStringLiteral("FaultDock"));
    setAccessibleName(windowTitle());  // read out as its title reads
    // Creates the widgets that showKind() and showPending() read, so it has to run before them.
    setWidget(createForm());
    connect(&m_instructor, &Instructor::faultsChanged, this, &FaultDock::showPending);
    // The kind box was filled before its signal was connected, so the first state of the dependent
    // fields is set by hand.
    showKind();
    showPending();
}

QWidget* FaultDock::createForm()
{
    auto* content = new QWidget;
    auto* form = new QFormLayout;

    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("faultKind"));
    m_kind->addItem(tr("Zanik"), static_cast<int>(FaultKind::Loss));
    m_kind->addItem(tr("Powrót"), static_cast<int>(FaultKind::Return));
    m_kind->addItem(tr("Zapad"), static_cast<int>(FaultKind::Dip));
    m_kind->addItem(tr("Migotanie"), static_cast<int>(FaultKind::Flicker));
    m_kind->setAccessibleName(tr("Rodzaj zakłócenia"));
    form->addRow(tr("Rodzaj:"), m_kind);

    m_supply = new QComboBox;
    m_supply->setObjectName(QStringLiteral("faultSupply"));
    for (int k = 1; k <= 3; ++k)
        m_supply->addItem(QStringLiteral("U%1").arg(k), k);
    m_supply->setAccessibleName(tr("Zasilanie"));
    form->addRow(tr("Zasilanie:"), m_supply);

    m_atTime = new QRadioButton(tr("Za"));
    m_atTime->setObjectName(QStringLiteral("faultAtTime"));
    m_atTime->setAccessibleName(tr("W wybranej chwili"));
    m_atTime->setChecked(true);
    m_after = secondsBox(tr("Za ile sekund"), 1.0);
    m_after->setObjectName(QStringLiteral("faultAfter"));
    auto* atTime = new QHBoxLayout;
    atTime->addWidget(m_atTime);
    atTime->addWidget(m_after);
    atTime->addWidget(new QLabel(tr("od teraz")));
    form->addRow(tr("Kiedy:"), atTime);

    m_atRandom = new QRadioButton(tr("Losowo od"));
    m_atRandom->setObjectName(QStringLiteral("faultAtRandom"));
    m_atRandom->setAccessibleName(tr("W losowej chwili okna"));
    m_from = secondsBox(tr("Początek okna w sekundach od teraz"), 1.0);
    m_to = secondsBox(tr("Koniec okna w sekundach od teraz"), 10.0);
    m_from->setObjectName(QStringLiteral("faultFrom"));
    m_to->setObjectName(QStringLiteral("faultTo"));
    auto* atRandom = new QHBoxLayout;
    atRandom->addWidget(m_atRandom);
    atRandom->addWidget(m_from);
    atRandom->addWidget(new QLabel(tr("do")));
    atRandom->addWidget(m_to);
    form->addRow(QString(), atRandom);
    m_seed = numberBox(tr("Ziarno losowania"), 0, std::numeric_limits<int>::max(),
                       static_cast<int>(m_instructor.nextSeed()), QString());
    m_seed->setObjectName(QStringLiteral("faultSeed"));
    form->addRow(tr("Ziarno:"), m_seed);

    m_duration = numberBox(tr("Czas zaniku w milisekundach"), 1, 3'600'000, 300, tr(" ms"));
    m_duration->setObjectName(QStringLiteral("faultDuration"));
    form->addRow(tr("Czas zaniku:"), m_duration);
    m_count = numberBox(tr("Liczba zapadów"), 1, 1000, 3, QString());
    m_count->setObjectName(QStringLiteral("faultCount"));
    form->addRow(tr("Liczba zapadów:"), m_count);
    m_period = numberBox(tr("Okres migotania w milisekundach"), 1, 3'600'000, 1000, tr(" ms"));
    m_period->setObjectName(QStringLiteral("faultPeriod"));
    form->addRow(tr("Okres:"), m_period);

    auto* add = new QPushButton(tr("Dodaj"));
    add->setObjectName(QStringLiteral("faultAdd"));
    add->setAccessibleName(tr("Dodaj zakłócenie"));
    m_problem = new QLabel;
    m_problem->setObjectName(QStringLiteral("faultProblem"));
    m_problem->setAccessibleName(tr("Powód odmowy"));
    m_problem->setWordWrap(true);

    m_pending = new QListWidget;
    m_pending->setObjectName(QStringLiteral("faultList"));
    m_pending->setAccessibleName(tr("Zakłócenia oczekujące"));
    m_cancel = new QPushButton(tr("Anuluj"));
    m_cancel->setObjectName(QStringLiteral("faultCancel"));
    m_cancel->setAccessibleName(tr("Anuluj wybrane zakłócenie"));

    auto* layout = new QVBoxLayout(content);
    layout->addLayout(form);
    layout->addWidget(add);
    layout->addWidget(m_problem);
    layout->addWidget(m_pending, 1);
    layout->addWidget(m_cancel);

    connect(m_kind, &QComboBox::currentIndexChanged, this, &FaultDock::showKind);
    connect(add, &QPushButton::clicked, this, &FaultDock::addFault);
    connect(m_cancel, &QPushButton::clicked, this, &FaultDock::cancelSelected);
    connect(m_pending, &QListWidget::currentRowChanged, this, [this](int row) { m_cancel->setEnabled(row >= 0); });
    return content;
}

// The duration, the count and the period apply only to the kinds that use them.
void FaultDock::showKind()
{
    const auto kind = static_cast<FaultKind>(m_kind->currentData().toInt());
    m_duration->setEnabled(kind == FaultKind::Dip || kind == FaultKind::Flicker);
    m_count->setEnabled(kind == FaultKind::Flicker);
    m_period->setEnabled(kind == FaultKind::Flicker);
}

bool FaultDock::addFault()
{
    Fault fault;
    fault.kind = static_cast<FaultKind>(m_kind->currentData().toInt());
    fault.supply = m_supply->currentData().toInt();
    fault.durationMs = m_duration->value();
    fault.count = m_count->value();
    fault.periodMs = m_period->value();
    const long long now = m_instructor.clock().ticks();
    QString when;
    if (m_atRandom->isChecked()) {
        // Seconds written as the boxes write them, with the locale's decimal separator.
        const QString from = m_from->locale().toString(m_from->value(), 'f', m_from->decimals());
        const QString to = m_to->locale().toString(m_to->value(), 'f', m_to->decimals());
        if (m_to->value() < m_from->value()) {
            showProblem(tr("Okno losowania jest odwrócone: koniec (%1 s) przed początkiem (%2 s).").arg(to, from));
            return false;
        }
        const auto seed = static_cast<std::uint64_t>(m_seed->value());
        fault.tick = drawTick(now + ticksIn(m_from->value()), now + ticksIn(m_to->value()), seed);
        when = tr("losowo w %1–%2 s, ziarno %3").arg(from, to).arg(m_seed->value());
    } else {
        fault.tick = now + ticksIn(m_after->value());
    }
    const int id = m_instructor.scheduleFault(fault);
    if (id == 0) {
        showProblem(QString::fromStdString(faultProblem(fault).value_or(std::string())));
        return false;
    }
    showProblem(QString());
    m_texts.insert(id, when.isEmpty() ? describe(fault) : describe(fault) + QStringLiteral(" (") + when + u')');
    if (m_atRandom->isChecked())
        m_seed->setValue(static_cast<int>(m_instructor.nextSeed()));  // each random fault its own seed
    showPending();
    return true;
}

// The reason of a refusal, read out as the label's description too; empty once a fault is added.
void FaultDock::showProblem(const QString& text)
{
    m_problem->setText(text);
    m_problem->setAccessibleDescription(text);
}

void FaultDock::cancelSelected()
{
    // There may be no current row. The id comes from the item's data, because a row number says
    // nothing about which fault it stands for.
    const QListWidgetItem* item = m_pending->currentItem();
    if (item && m_instructor.cancelFault(item->data(Qt::UserRole).toInt()))
        showPending();
}

void FaultDock::showPending()
{
    // Clearing drops the current row too, so the state of the cancel button is worked out again at
    // the end.
    m_pending->clear();
    for (const FaultSchedule::Entry& entry : m_instructor.faults().pending()) {
        // A fault with no text stored by this dock is described from its own fields.
        QString text = m_texts.value(entry.id, describe(entry.fault));
        if (entry.started)
            text += tr(" — trwa");
        auto* item = new QListWidgetItem(text, m_pending);
        item->setData(Qt::UserRole, entry.id);
        if (entry.started)
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);  // too late to cancel
    }
    m_cancel->setEnabled(m_pending->currentRow() >= 0);
}

QString FaultDock::describe(const Fault& fault) const
{
    const QString supply = QStringLiteral("U%1").arg(fault.supply);
    // The time is given as an absolute tick, not as seconds from now, so the text stays true while
    // the fault waits.
    const QString at = tr("takt %1").arg(fault.tick);
    switch (fault.kind) {
    case FaultKind::Loss:
        return tr("Zanik %1, %2").arg(supply, at);
    case FaultKind::Return:
        return tr("Powrót %1, %2").arg(supply, at);
    case FaultKind::Dip:
        return tr("Zapad %1 na %2 ms, %3").arg(supply).arg(fault.durationMs).arg(at);
    case FaultKind::Flicker:
        // Chained arg() calls fill the lowest marker left each time, so the order here must follow
        // the numbers. With the form's defaults for U1 it reads: Migotanie U1: 3 × 300 ms co 1000
        // ms, and then the tick.
        return tr("Migotanie %1: %2 × %3 ms co %4 ms, %5")
            .arg(supply)
            .arg(fault.count)
            .arg(fault.durationMs)
            .arg(fault.periodMs)
            .arg(at);
    }
    return {};
}

}  // namespace sekvar

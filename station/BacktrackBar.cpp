#include "BacktrackBar.h"

#include "Instructor.h"
#include "StationTexts.h"
#include "UnsavedWork.h"

#include "automation/TickLength.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>

#include <climits>

namespace sekvar {

namespace {

constexpr int kPageTicks = 10'000 / kTickMs;  // ten seconds

// The slider's keys. Its left is the session's start, so back in time is
// down the slider: Page Up goes back, as it goes up a page of a text.
struct SliderKey {
    Qt::Key key;
    QAbstractSlider::SliderAction action;
    const char* does;
};

constexpr SliderKey kSliderKeys[] = {
    {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub, QT_TRANSLATE_NOOP("sekvar::BacktrackBar", "takt wstecz")},
    {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd, QT_TRANSLATE_NOOP("sekvar::BacktrackBar", "takt naprzód")},
    {Qt::Key_Down, QAbstractSlider::SliderSingleStepSub, QT_TRANSLATE_NOOP("sekvar::BacktrackBar", "takt wstecz")},
    {Qt::Key_Up, QAbstractSlider::SliderSingleStepAdd, QT_TRANSLATE_NOOP("sekvar::BacktrackBar", "takt naprzód")},
    {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub, QT_TRANSLATE_NOOP("sekvar::BacktrackBar", "10 s wstecz")},
    {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd, QT_TRANSLATE_NOOP("sekvar::BacktrackBar", "10 s naprzód")},
    {Qt::Key_Home, QAbstractSlider::SliderToMinimum, QT_TRANSLATE_NOOP("sekvar::BacktrackBar", "początek sesji")},
    {Qt::Key_End, QAbstractSlider::SliderToMaximum,
     QT_TRANSLATE_NOOP("sekvar::BacktrackBar", "koniec sesji, na bieżąco")},
};

}  // namespace

BacktrackBar::BacktrackBar(Instructor& instructor, QWidget* parent)
    : QToolBar(tr("Cofanie w czasie"), parent)
    , m_instructor(instructor)
{
    setObjectName(QStringLiteral("BacktrackToolBar"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("backtrackSlider"));
    m_slider->setAccessibleName(tr("Cofanie w czasie"));
    m_slider->setToolTip(tr("Przesuń wstecz, aby zobaczyć symulator takim, jaki był w danym takcie"));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(kPageTicks);
    m_slider->setFocusPolicy(Qt::StrongFocus);
    m_slider->installEventFilter(this);
    m_shown = new QLabel;
    m_shown->setAccessibleName(tr("Pokazany takt"));
    m_shown->setMinimumWidth(
        m_shown->fontMetrics().horizontalAdvance(QStringLiteral("takt 8640000 z 8640000 (0:00:00,0)")));

    const QStyle* style = QApplication::style();
    m_toEnd = new QAction(style->standardIcon(QStyle::SP_MediaSeekForward), tr("Wróć na koniec"), this);
    m_toEnd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    m_continue = new QAction(style->standardIcon(QStyle::SP_MediaPlay), tr("Kontynuuj stąd"), this);
    m_continue->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));

    addWidget(new QLabel(tr("Oś czasu:")));
    addWidget(m_slider);
    addWidget(m_shown);
    addActions({m_toEnd, m_continue});

    connect(m_slider, &QSlider::valueChanged, &instructor, &Instructor::rewind);
    connect(m_toEnd, &QAction::triggered, &instructor, &Instructor::returnToEnd);
    // Going on forgets the session after the tick shown: asked first when that is unsaved.
    connect(m_continue, &QAction::triggered, this, [this] {
        if (m_instructor.unsaved().mayGoOn(UnsavedWork::Step::ContinueFromHere, window()))
            m_instructor.continueFromHere();
    });
    refresh();
}

QList<KeyHelp> BacktrackBar::keys()
{
    QList<KeyHelp> keys;
    for (const SliderKey& key : kSliderKeys)
        addKey(keys, keyText(key.key), tr(key.does));
    return keys;
}

bool BacktrackBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_slider || event->type() != QEvent::KeyPress)
        return QToolBar::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    for (const SliderKey& key : kSliderKeys) {
        if (press->key() == key.key) {
            m_slider->triggerAction(key.action);
            return true;
        }
    }
    return false;
}

void BacktrackBar::refresh()
{
    const long long end = m_instructor.backtrack().ticks();
    const long long shown = m_instructor.rewoundTo().value_or(end);
    {
        // A slider holds ints: 2^31 ticks are seven years of simulated time.
        const QSignalBlocker quiet(m_slider);
        // The maximum goes first because setValue is held to it: growing from 100 to 120, the
        // value would otherwise stop at 100. With signals on, either call could rewind a live run.
        m_slider->setMaximum(static_cast<int>(std::min<long long>(end, INT_MAX)));
        m_slider->setValue(static_cast<int>(std::min<long long>(shown, INT_MAX)));
    }
    setEnabled(!m_instructor.exercise());
    const bool rewound = m_instructor.rewoundTo().has_value();
    m_continue->setEnabled(rewound);
    m_toEnd->setEnabled(rewound);
    // Told in the ticks of the run, as the status bar tells them.
    const long long start = m_instructor.session().start();
    // The slider counts from the session's start, the label from the run's: with start 500, tick
    // 20 of 120 reads 520 of 620.
    const QString text =
        rewound
            ? tr("takt %1 z %2 (%3)").arg(start + shown).arg(start + end).arg(stationText::simulatedTime(start + shown))
            : tr("na bieżąco, takt %1").arg(start + end);
    // An unchanged text is left alone, so repeated refreshes do not update the accessible
    // description for nothing.
    if (m_shown->text() != text) {
        m_shown->setText(text);
        m_shown->setAccessibleDescription(text);
    }
}

}  // namespace sekvar

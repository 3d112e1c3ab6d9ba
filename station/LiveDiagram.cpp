#include "LiveDiagram.h"

#include "cli/OutputFile.h"
#include "diagram/QtPainter.h"
#include "diagram/SvgPainter.h"
#include "events/DiagramRecorder.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace sekvar {

namespace {

constexpr double kZoomStep = 1.25;      // the span grows or shrinks by this much a wheel step or key
constexpr long long kScrollSteps = 10;  // Left and Right scroll a tenth of the span
constexpr int kWheelStep = 120;         // QWheelEvent's eighths of a degree in one notch
constexpr qint64 kPaintShare = 20;      // following the run takes at most a twentieth of the time

enum class DiagramCommand { ZoomIn, ZoomOut, Back, On, Start, End };

// The diagram's keys, what each does and its words for the help.
struct DiagramKey {
    Qt::Key key;
    DiagramCommand command;
    const char* does;
};

constexpr DiagramKey kDiagramKeys[] = {
    {Qt::Key_Plus, DiagramCommand::ZoomIn,
     QT_TRANSLATE_NOOP("sekvar::LiveDiagram", "przybliża (krótszy odcinek czasu)")},
    {Qt::Key_Equal, DiagramCommand::ZoomIn,
     QT_TRANSLATE_NOOP("sekvar::LiveDiagram", "przybliża (krótszy odcinek czasu)")},
    {Qt::Key_Minus, DiagramCommand::ZoomOut,
     QT_TRANSLATE_NOOP("sekvar::LiveDiagram", "oddala (dłuższy odcinek czasu)")},
    {Qt::Key_Left, DiagramCommand::Back,
     QT_TRANSLATE_NOOP("sekvar::LiveDiagram", "przewija wstecz o dziesiątą część widoku")},
    {Qt::Key_Right, DiagramCommand::On,
     QT_TRANSLATE_NOOP("sekvar::LiveDiagram", "przewija naprzód o dziesiątą część widoku")},
    {Qt::Key_Home, DiagramCommand::Start, QT_TRANSLATE_NOOP("sekvar::LiveDiagram", "początek przebiegu")},
    {Qt::Key_End, DiagramCommand::End,
     QT_TRANSLATE_NOOP("sekvar::LiveDiagram", "koniec przebiegu, wykres znów nadąża")},
};

// Assistive technology hears the diagram as a chart rather than a bare pane.
QAccessibleInterface* chartAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(LiveDiagram::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
}

}  // namespace

LiveDiagram::LiveDiagram(const DiagramRecorder& recorder, QWidget* parent)
    : QWidget(parent)
    , m_recorder(&recorder)
    , m_exportSvg(new QAction(tr("Eksportuj wykres jako SVG…"), this))
    , m_exportPng(new QAction(tr("Eksportuj wykres jako PNG…"), this))
{
    static const bool chartRole = (QAccessible::installFactory(chartAccessible), true);
    Q_UNUSED(chartRole);
    setObjectName(QStringLiteral("LiveDiagram"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the diagram's background fills the widget
    setAccessibleName(tr("Wykres czasowy"));
    connect(m_exportSvg, &QAction::triggered, this, [this] { exportAs(false); });
    connect(m_exportPng, &QAction::triggered, this, [this] { exportAs(true); });
    m_late = new QTimer(this);
    m_late->setSingleShot(true);
    connect(m_late, &QTimer::timeout, this, &LiveDiagram::refresh);
    changed();
}

// A view that costs more to paint (a long run seen whole) is repainted less
// often, so that it never takes more than 1/kPaintShare of the time.
void LiveDiagram::refresh()
{
    if (!isVisible() || m_recorder->ticks() == m_paintedTicks)
        return;
    const qint64 wait = m_sincePaint.isValid() ? kPaintShare * m_paintCost - m_sincePaint.nsecsElapsed() : 0;
    if (wait > 0) {
        // Put off, not dropped: the run may stand still after this refresh.
        if (!m_late->isActive())
            m_late->start(static_cast<int>(wait / 1'000'000) + 1);
        return;
    }
    changed();
}

void LiveDiagram::restart()
{
    m_following = true;
    m_paintedTicks = -1;
    refresh();
}

void LiveDiagram::showRecorder(const DiagramRecorder& recorder)
{
    m_recorder = &recorder;
    restart();
}

// The view never reaches before the run's start (tick 0, or a loaded state's tick).
long long LiveDiagram::firstLast() const { return m_recorder->startTick() + m_span - 1; }

long long LiveDiagram::endLast() const { return std::max(m_recorder->ticks(), firstLast()); }

long long LiveDiagram::longestSpan() const
{
    return std::max(kDefaultSpan, m_recorder->ticks() - m_recorder->startTick() + 1);
}

long long LiveDiagram::lastShownTick() const
{
    return m_following ? endLast() : std::clamp(m_last, firstLast(), endLast());
}

long long LiveDiagram::firstShownTick() const { return lastShownTick() - m_span + 1; }

// The one place that turns the widget's size into diagram units: the whole
// height of the diagram fills the widget's, and its width follows at that
// scale; but never smaller than the scale at which the diagram's text is
// the widget's font, so that its labels read as the station's do. A widget
// lower than that shows the diagram's top (the station scrolls it).
double LiveDiagram::scale() const { return std::max(height() / diagram::windowedDiagramHeight(), textScale()); }

double LiveDiagram::textScale() const { return QFontInfo(font()).pixelSize() / diagram::diagramFontSize(); }

diagram::DiagramWindow LiveDiagram::window() const { return {firstShownTick(), lastShownTick(), width() / scale()}; }

QSize LiveDiagram::sizeHint() const { return {1000, minimumSizeHint().height()}; }

QSize LiveDiagram::minimumSizeHint() const
{
    return {400, static_cast<int>(std::ceil(diagram::windowedDiagramHeight() * textScale()))};
}

QWidget* verticalScroller(LiveDiagram* diagram)
{
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("LiveDiagramScroller"));
    scroller->setWidget(diagram);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);  // Tab goes to the diagram itself
    return scroller;
}

// The description finds the window's changes in the recorder's own list and
// lays out only those, so a repaint of the last seconds costs the same at the
// end of a long run as at its start.
void LiveDiagram::paintEvent(QPaintEvent*)
{
    QElapsedTimer cost;
    cost.start();
    QPainter painter(this);
    painter.scale(scale(), scale());
    diagram::paintTimingDiagram(painter, diagram::describeTimingDiagram(m_recorder->changes(), m_recorder->ticks(),
                                                                        m_recorder->switchings(), window()));
    m_paintedTicks = m_recorder->ticks();
    m_paintCost = cost.nsecsElapsed();
    m_sincePaint.start();
}

void LiveDiagram::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / static_cast<double>(kWheelStep);
    if (notches == 0) {
        event->ignore();
        return;
    }
    zoom(std::pow(kZoomStep, -notches));  // away from the user zooms in
    event->accept();
}

void LiveDiagram::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragFrom = event->position();
    m_dragLast = lastShownTick();
    setCursor(Qt::ClosedHandCursor);
}

// The diagram moves with the mouse, as paper pulled: to the right shows earlier ticks.
void LiveDiagram::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragFrom || !(event->buttons() & Qt::LeftButton))
        return;
    const double pixelsPerTick = scale() * diagram::windowTickWidth(window());
    const double ticks = (event->position().x() - m_dragFrom->x()) / pixelsPerTick;
    scrollTo(m_dragLast - std::llround(ticks));
}

void LiveDiagram::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragFrom) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragFrom.reset();
    unsetCursor();
}

void LiveDiagram::mouseDoubleClickEvent(QMouseEvent*) { follow(); }

QList<KeyHelp> LiveDiagram::keys()
{
    QList<KeyHelp> keys;
    for (const DiagramKey& key : kDiagramKeys)
        addKey(keys, keyText(key.key), tr(key.does));
    return keys;
}

void LiveDiagram::keyPressEvent(QKeyEvent* event)
{
    const auto* key = std::find_if(std::begin(kDiagramKeys), std::end(kDiagramKeys),
                                   [event](const DiagramKey& k) { return k.key == event->key(); });
    if (key == std::end(kDiagramKeys)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const long long step = std::max(1LL, m_span / kScrollSteps);
    switch (key->command) {
    case DiagramCommand::ZoomIn:
        zoom(1 / kZoomStep);
        break;
    case DiagramCommand::ZoomOut:
        zoom(kZoomStep);
        break;
    case DiagramCommand::Back:
        scrollTo(lastShownTick() - step);
        break;
    case DiagramCommand::On:
        scrollTo(lastShownTick() + step);
        break;
    case DiagramCommand::Start:
        scrollTo(firstLast());
        break;
    case DiagramCommand::End:
        follow();
        break;
    }
    event->accept();
}

// Zooms about the last tick shown, which keeps a following view following.
void LiveDiagram::zoom(double factor)
{
    const long long last = lastShownTick();
    const auto span = std::llround(static_cast<double>(m_span) * factor);
    m_span = std::clamp<long long>(span == m_span ? m_span + (factor > 1 ? 1 : -1) : span, kMinSpan, longestSpan());
    if (!m_following)
        m_last = last;
    changed();
}

// Showing the end of the run, or beyond it, follows it again.
void LiveDiagram::scrollTo(long long last)
{
    if (last >= endLast()) {
        follow();
        return;
    }
    m_following = false;
    m_last = std::max(last, firstLast());
    changed();
}

void LiveDiagram::follow()
{
    m_following = true;
    changed();
}

void LiveDiagram::changed()
{
    const QString shown = tr("takty %1–%2").arg(firstShownTick()).arg(lastShownTick());
    if (accessibleDescription() != shown)
        setAccessibleDescription(shown);
    update();
}

void LiveDiagram::exportAs(bool png)
{
    const QString title = png ? tr("Eksportuj wykres jako PNG") : tr("Eksportuj wykres jako SVG");
    const QString path = QFileDialog::getSaveFileName(this, title, png ? tr("wykres.png") : tr("wykres.svg"),
                                                      png ? tr("Obraz PNG (*.png)") : tr("Rysunek SVG (*.svg)"));
    if (path.isEmpty())
        return;
    const std::string file = path.toStdString();
    const auto error = png ? saveDiagramPng(*m_recorder, file) : saveDiagramSvg(*m_recorder, file);
    if (error)
        QMessageBox::warning(
            this, title,
            tr("Nie udało się zapisać wykresu do pliku %1.\n%2").arg(path, QString::fromStdString(*error)));
}

diagram::TimingDiagram wholeRunDiagram(const DiagramRecorder& recorder)
{
    return diagram::describeTimingDiagram(recorder.changes(), recorder.ticks(), recorder.switchings());
}

std::optional<std::string> saveDiagramSvg(const DiagramRecorder& recorder, const std::string& path)
{
    return cli::writeOutputFile(path, diagram::timingDiagramSvg(wholeRunDiagram(recorder)));
}

std::optional<std::string> saveDiagramPng(const DiagramRecorder& recorder, const std::string& path)
{
    return diagram::writeTimingDiagramPng(wholeRunDiagram(recorder), path);
}

}  // namespace sekvar

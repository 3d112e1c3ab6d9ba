#pragma once

#include "KeyHelp.h"
#include "diagram/TimingDiagram.h"

#include <QElapsedTimer>
#include <QWidget>

#include <optional>
#include <string>

class QAction;
class QTimer;

namespace sekvar {

class DiagramRecorder;

// The live timing diagram in the middle of the instructor's station: the
// last seconds of the run as DiagramRecorder keeps them, drawn by the
// diagram's own description and painter, scaled so that the rows fill the
// widget's height. It reads the recorder and never changes the run.
//
// It follows the end of the run (the last kDefaultSpan ticks) until the
// instructor looks back: the wheel and Plus/Minus zoom between kMinSpan
// ticks and the whole run, dragging and Left/Right scroll back in time and
// stop following; End, or a double click, follows the end again, Home goes
// to the start, the run's first tick or a loaded state's (keys() lists the keys). Its text is at least the size of the
// widget's font, so that a low widget needs verticalScroller(). It repaints only when refresh() finds that the run went
// on, and the more seldom the more a repaint costs.
class LiveDiagram : public QWidget {
    Q_OBJECT

public:
    static constexpr long long kDefaultSpan = 300;  // 30 s
    static constexpr long long kMinSpan = 50;       // 5 s

    explicit LiveDiagram(const DiagramRecorder& recorder, QWidget* parent = nullptr);

    // Called by the station's refresh timer: repaints if the run went on and the widget is shown.
    void refresh();
    // The run went on from a loaded state: follows its end and repaints.
    void restart();
    // Shows the run `recorder` kept (the run up to a moment shown back, or
    // the whole run again) from its end; it must outlive its showing.
    void showRecorder(const DiagramRecorder& recorder);

    // The ticks shown, and whether the view keeps the run's end in sight.
    long long firstShownTick() const;
    long long lastShownTick() const;
    long long span() const { return m_span; }
    bool followsEnd() const { return m_following; }

    // For the station's menus: save the whole run's diagram where the user says.
    QAction* exportSvgAction() const { return m_exportSvg; }
    QAction* exportPngAction() const { return m_exportPng; }

    // The diagram's keys, with what each does (the mouse's wheel, drag and double click besides).
    static QList<KeyHelp> keys();

    // Pixels a diagram unit: the diagram's height fills the widget's, its
    // text no smaller than the widget's font.
    double scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the window's last tick is when it shows the start of the run, and when it follows its end.
    long long firstLast() const;
    long long endLast() const;
    long long longestSpan() const;
    diagram::DiagramWindow window() const;
    double textScale() const;  // pixels a diagram unit at which the text is the widget's font

    void zoom(double factor);
    void scrollTo(long long last);
    void follow();
    void changed();
    void exportAs(bool png);

    const DiagramRecorder* m_recorder;
    long long m_span = kDefaultSpan;
    bool m_following = true;
    long long m_last = 0;           // the last tick shown while not following
    long long m_paintedTicks = -1;  // the run's ticks at the last repaint
    QElapsedTimer m_sincePaint;
    qint64 m_paintCost = 0;             // in nanoseconds
    QTimer* m_late = nullptr;           // a refresh put off for cost, done when its time comes
    std::optional<QPointF> m_dragFrom;  // where a drag started, and the last tick shown then
    long long m_dragLast = 0;
    QAction* m_exportSvg;
    QAction* m_exportPng;
};

// `diagram` in a scroll area that scrolls it up and down where the room is
// lower than the diagram at its font; the width is the room's.
QWidget* verticalScroller(LiveDiagram* diagram);

// The diagram of the whole run the recorder kept, as sekvar-trace --svg draws it.
diagram::TimingDiagram wholeRunDiagram(const DiagramRecorder& recorder);

// The whole run's diagram as sekvar-trace --svg writes it, saved to `path`;
// returns why it failed, or nothing.
std::optional<std::string> saveDiagramSvg(const DiagramRecorder& recorder, const std::string& path);
// The same diagram as a PNG image, two pixels a diagram unit.
std::optional<std::string> saveDiagramPng(const DiagramRecorder& recorder, const std::string& path);

}  // namespace sekvar

#include "QtPainter.h"

#include "cli/OutputFile.h"
#include "cli/Quote.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <deque>
#include <string_view>

namespace sekvar::diagram {

namespace {

constexpr std::size_t kLongPolyline = 64;

QColor colour(Grey grey) { return QColor(grey, grey, grey); }

// SVG's strokes: butt ends and mitred corners; a dash pattern in units, as
// Qt counts it, in pen widths.
QPen qtPen(const Pen& pen)
{
    QPen p(colour(pen.grey), pen.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (pen.dash > 0)
        p.setDashPattern({pen.dash / pen.width, pen.gap / pen.width});
    return p;
}

class QtPainter {
public:
    QtPainter(QPainter& painter, double fontSize)
        : m_painter(painter)
        , m_fontSize(fontSize)
    {}

    void paint(const TimingDiagram& d)
    {
        m_painter.save();
        m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        m_painter.fillRect(QRectF(0, 0, d.width, d.height), colour(d.background));
        label(d.title);
        axis(d.axis);
        for (const Fold& f : d.folds)
            fold(f);
        highlights(d, true);
        for (const Row& r : d.rows)
            std::visit([this](const auto& row) { this->row(row); }, r);
        highlights(d, false);
        for (const Label& l : d.legend)
            label(l);
        m_painter.restore();
    }

private:
    void line(const Line& l)
    {
        m_painter.setPen(qtPen(l.pen));
        m_painter.drawLine(QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y));
    }

    // A long solid line (a window of a long run, zoomed out, goes up and
    // down many times within a pixel) is drawn as separate strokes with
    // square ends, which close its right-angled corners as the joins would:
    // Qt strokes a polyline as one outline, whose filling costs with the
    // number of its edges on every scan line.
    void polyline(const Polyline& p)
    {
        QPen pen = qtPen(p.pen);
        if (p.points.size() <= kLongPolyline || p.pen.dash > 0) {
            m_points.clear();
            for (const Point& point : p.points)
                m_points.append(QPointF(point.x, point.y));
            m_painter.setPen(pen);
            m_painter.drawPolyline(m_points.constData(), static_cast<int>(m_points.size()));
            return;
        }
        m_lines.clear();
        for (std::size_t i = 1; i < p.points.size(); ++i)
            m_lines.append(QLineF(p.points[i - 1].x, p.points[i - 1].y, p.points[i].x, p.points[i].y));
        pen.setCapStyle(Qt::SquareCap);
        m_painter.setPen(pen);
        m_painter.drawLines(m_lines.constData(), static_cast<int>(m_lines.size()));
    }

    void box(const Box& b)
    {
        m_painter.setPen(qtPen(b.pen));
        m_painter.setBrush(colour(b.fill));
        m_painter.drawRect(QRectF(b.x, b.y, b.width, b.height));
        m_painter.setBrush(Qt::NoBrush);
    }

    // A font of the diagram and its metrics, made once for each size and weight.
    struct Font {
        int size;
        bool bold;
        QFont font;
        QFontMetricsF metrics;
    };

    // The font of a label, its size in diagram units (the sizes are whole numbers).
    const Font& font(const Label& l)
    {
        const int size = static_cast<int>(std::lround(l.size > 0 ? l.size : m_fontSize));
        const bool bold = l.weight == Weight::Bold;
        for (const Font& f : m_fonts) {
            if (f.size == size && f.bold == bold)
                return f;
        }
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(size);
        f.setBold(bold);
        return m_fonts.emplace_back(Font{size, bold, f, QFontMetricsF(f)});
    }

    void label(const Label& l)
    {
        const QString text = QString::fromStdString(l.text);
        const Font& f = font(l);
        double from = 0;
        if (l.anchor != Anchor::Start) {
            const double width = f.metrics.horizontalAdvance(text);
            from = l.anchor == Anchor::Middle ? -width / 2 : -width;
        }
        m_painter.setFont(f.font);
        m_painter.setPen(colour(kBlack));
        if (!l.upwards) {
            m_painter.drawText(QPointF(l.at.x + from, l.at.y), text);
            return;
        }
        m_painter.save();
        m_painter.translate(l.at.x, l.at.y);
        m_painter.rotate(-90);
        m_painter.drawText(QPointF(from, 0), text);
        m_painter.restore();
    }

    void axis(const Axis& a)
    {
        label(a.tickCaption);
        label(a.msCaption);
        for (const AxisMark& m : a.marks) {
            line(m.grid);
            label(m.tickText);
            label(m.msText);
        }
    }

    void fold(const Fold& f)
    {
        box(f.band);
        for (const Line& l : f.breakSign)
            line(l);
        for (const Label& l : f.note)
            label(l);
    }

    void highlights(const TimingDiagram& d, bool behind)
    {
        for (const Highlight& h : d.highlights) {
            if (h.behind != behind)
                continue;
            for (const Box& b : h.boxes)
                box(b);
            for (const Line& l : h.lines)
                line(l);
            for (const Label& l : h.labels)
                label(l);
        }
    }

    void row(const LogicRow& r)
    {
        label(r.name);
        polyline(r.level);
    }

    // The marks after the bars, so that their boxes lie on top.
    void row(const BreakerRow& r)
    {
        label(r.name);
        line(r.baseline);
        for (const Box& bar : r.bars)
            box(bar);
        for (const RuleMark& m : r.marks) {
            line(m.stem);
            box(m.box);
            label(m.number);
        }
    }

    void row(const CounterRow& r)
    {
        label(r.name);
        label(r.scaleTop);
        line(r.baseline);
        polyline(r.threshold);
        polyline(r.count);
    }

    QPainter& m_painter;
    double m_fontSize;
    QList<QPointF> m_points;  // a polyline's, kept to spare an allocation each
    QList<QLineF> m_lines;
    std::deque<Font> m_fonts;  // a deque keeps the fonts handed out where they are
};

}  // namespace

void paintTimingDiagram(QPainter& painter, const TimingDiagram& diagram)
{
    QtPainter(painter, diagram.fontSize).paint(diagram);
}

std::optional<std::string> writeTimingDiagramPng(const TimingDiagram& diagram, const std::string& path, double scale)
{
    QImage image(static_cast<int>(std::ceil(diagram.width * scale)),
                 static_cast<int>(std::ceil(diagram.height * scale)), QImage::Format_RGB32);
    if (image.isNull())
        return "cannot write " + cli::quote(path, 200) + ": the diagram is too large for an image";
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        paintTimingDiagram(painter, diagram);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return "cannot write " + cli::quote(path, 200) + ": the image cannot be encoded as PNG";
    return cli::writeOutputFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace sekvar::diagram

#include "SvgPainter.h"

#include <QIODevice>
#include <QXmlStreamWriter>

#include <cstdio>
#include <string>
#include <type_traits>
#include <variant>

namespace sekvar::diagram {

namespace {

// A number with at most one decimal, none when it is whole.
QString num(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    // "%.1f" rounds first, so 12.04 becomes "12.0" and then "12", while 0.5 stays "0.5".
    QString s = QString::fromLatin1(text);
    if (s.endsWith(QLatin1String(".0")))
        s.chop(2);
    return s;
}

QString colour(Grey grey)
{
    if (grey == kBlack)
        return QStringLiteral("black");
    if (grey == kWhite)
        return QStringLiteral("white");
    char text[8];
    // The same value goes into red, green and blue: 187 gives "#bbbbbb". Up to 255 that is seven
    // characters and the terminator, which just fills the buffer.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", grey, grey, grey);
    return QString::fromLatin1(text);
}

QString anchorName(Anchor anchor)
{
    switch (anchor) {
    case Anchor::Start:
        return QStringLiteral("start");
    case Anchor::Middle:
        return QStringLiteral("middle");
    case Anchor::End:
        return QStringLiteral("end");
    }
    // Reached only by a value outside the cases above; it gives a null string.
    return {};
}

// Appends what is written to a string: the SVG of a long run is written
// once, straight into the text handed back, not into a buffer and then copied.
class StringDevice : public QIODevice {
public:
    explicit StringDevice(std::string& text)
        : m_text(text)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        m_text.append(data, static_cast<std::size_t>(size));
        return size;
    }

private:
    std::string& m_text;
};

// More than the SVG of `d` can take: the longest element but for its text
// or points, at most six bytes a byte of text (escaped) and 24 a point. The
// text is written into room reserved for this much at once, never moved
// while it grows; what it leaves unused is never touched, so it takes no
// memory beyond the text itself.
std::size_t svgSizeBound(const TimingDiagram& d)
{
    std::size_t elements = 16, points = 0, chars = 0;
    const auto label = [&](const Label& l) { ++elements, chars += l.text.size(); };
    label(d.title);
    label(d.axis.tickCaption);
    label(d.axis.msCaption);
    for (const AxisMark& m : d.axis.marks)
        label(m.tickText), label(m.msText), ++elements;
    for (const Fold& f : d.folds)
        label(f.note[0]), label(f.note[1]), elements += 4;
    for (const Row& row : d.rows) {
        std::visit(
            [&](const auto& r) {
                label(r.name);
                elements += 3;
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, LogicRow>)
                    points += r.level.points.size();
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, BreakerRow>) {
                    elements += r.bars.size();
                    for (const RuleMark& m : r.marks)
                        label(m.number), elements += 3;
                }
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, CounterRow>) {
                    label(r.scaleTop);
                    points += r.threshold.points.size() + r.count.points.size();
                    elements += 2;
                }
            },
            row);
    }
    for (const Label& l : d.legend)
        label(l);
    for (const Highlight& h : d.highlights) {
        elements += 1 + h.boxes.size() + h.lines.size();
        chars += h.kind.size() + h.about.size();
        for (const Label& l : h.labels)
            label(l);
    }
    return 200 * elements + 24 * points + 6 * chars;
}

// Attributes a text states even where they hold SVG's default.
enum Stated { kAnchorStated = 1, kWeightStated = 2 };

class SvgPainter {
public:
    explicit SvgPainter(double fontSize)
        : m_device(m_text)
        , m_xml(&m_device)
        , m_fontSize(fontSize)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    std::string paint(const TimingDiagram& d)
    {
        m_text.reserve(svgSizeBound(d));
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("svg"));
        m_xml.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
        attribute("width", num(d.width));
        attribute("height", num(d.height));
        attribute("viewBox", "0 0 " + num(d.width) + ' ' + num(d.height));
        attribute("font-family", QStringLiteral("DejaVu Sans, sans-serif"));
        attribute("font-size", num(d.fontSize));
        m_xml.writeEmptyElement(QStringLiteral("rect"));
        attribute("width", QStringLiteral("100%"));
        attribute("height", QStringLiteral("100%"));
        attribute("fill", colour(d.background));
        label(d.title);
        axis(d.axis);
        for (const Fold& f : d.folds)
            fold(f);
        highlights(d, true);
        for (const Row& r : d.rows)
            std::visit([this](const auto& row) { this->row(row); }, r);
        highlights(d, false);
        group("legend");
        for (const Label& l : d.legend)
            label(l);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        return std::move(m_text);
    }

private:
    void attribute(const char* name, const QString& value) { m_xml.writeAttribute(QLatin1String(name), value); }
    void attribute(const char* name, double value) { attribute(name, num(value)); }

    // Leaves the group open: the caller may add data attributes first, then writes the children
    // and the end element itself.
    void group(const char* kind)
    {
        m_xml.writeStartElement(QStringLiteral("g"));
        attribute("class", QLatin1String(kind));
    }

    void stroke(const Pen& pen)
    {
        attribute("stroke", colour(pen.grey));
        attribute("stroke-width", pen.width);
        // SVG measures dashes in user units, so the lengths go in as they are, without Qt's
        // division by the pen width: dash 5 and gap 3 give "5 3".
        if (pen.dash > 0)
            attribute("stroke-dasharray", num(pen.dash) + ' ' + num(pen.gap));
    }

    void line(const Line& l)
    {
        m_xml.writeEmptyElement(QStringLiteral("line"));
        attribute("x1", l.from.x);
        attribute("y1", l.from.y);
        attribute("x2", l.to.x);
        attribute("y2", l.to.y);
        stroke(l.pen);
    }

    void polyline(const Polyline& p)
    {
        QString points;
        for (const Point& point : p.points) {
            if (!points.isEmpty())
                points += ' ';
            points += num(point.x) + ',' + num(point.y);
        }
        m_xml.writeEmptyElement(QStringLiteral("polyline"));
        attribute("points", points);
        // Without this SVG would fill the area under the line with black.
        attribute("fill", QStringLiteral("none"));
        stroke(p.pen);
    }

    // A stroke 1 wide, SVG's default, goes unstated.
    void box(const Box& b)
    {
        m_xml.writeEmptyElement(QStringLiteral("rect"));
        attribute("x", b.x);
        attribute("y", b.y);
        attribute("width", b.width);
        attribute("height", b.height);
        attribute("fill", colour(b.fill));
        attribute("stroke", colour(b.pen.grey));
        if (b.pen.width != 1)
            attribute("stroke-width", b.pen.width);
        if (b.pen.dash > 0)
            attribute("stroke-dasharray", num(b.pen.dash) + ' ' + num(b.pen.gap));
    }

    void label(const Label& l, int stated = 0)
    {
        m_xml.writeStartElement(QStringLiteral("text"));
        attribute("x", l.at.x);
        attribute("y", l.at.y);
        // The turn is about the text's own point, which therefore stays where it is while the text
        // runs up the page from it.
        if (l.upwards)
            attribute("transform", "rotate(-90 " + num(l.at.x) + ' ' + num(l.at.y) + ')');
        if (l.anchor != Anchor::Start || (stated & kAnchorStated))
            attribute("text-anchor", anchorName(l.anchor));
        if (l.size != m_fontSize)
            attribute("font-size", l.size);
        // A normal weight is written only when asked for, as for a fold's notes, of which one is
        // bold and one normal.
        if (l.weight == Weight::Bold || (stated & kWeightStated))
            attribute("font-weight", l.weight == Weight::Bold ? QStringLiteral("bold") : QStringLiteral("normal"));
        m_xml.writeCharacters(QString::fromStdString(l.text));
        m_xml.writeEndElement();
    }

    void axis(const Axis& a)
    {
        group("axis");
        label(a.tickCaption);
        label(a.msCaption);
        for (const AxisMark& m : a.marks) {
            line(m.grid);
            label(m.tickText, kAnchorStated);
            label(m.msText, kAnchorStated);
        }
        m_xml.writeEndElement();
    }

    void fold(const Fold& f)
    {
        group("fold");
        attribute("data-from", QString::number(f.from));
        attribute("data-to", QString::number(f.to));
        // A fold from tick 15 to 75 states 60.
        attribute("data-ticks", QString::number(f.to - f.from));
        box(f.band);
        for (const Line& l : f.breakSign)
            line(l);
        for (const Label& l : f.note)
            label(l, kWeightStated);
        m_xml.writeEndElement();
    }

    void row(const LogicRow& r)
    {
        group("row");
        label(r.name);
        polyline(r.level);
        m_xml.writeEndElement();
    }

    // The marks follow the row's group, each a group of its own.
    void row(const BreakerRow& r)
    {
        group("row");
        label(r.name);
        line(r.baseline);
        for (const Box& bar : r.bars)
            box(bar);
        m_xml.writeEndElement();
        for (const RuleMark& m : r.marks)
            mark(m);
    }

    void row(const CounterRow& r)
    {
        group("row");
        label(r.name);
        label(r.scaleTop);
        line(r.baseline);
        // The threshold comes first, so that the count's line lies over it where they meet.
        polyline(r.threshold);
        polyline(r.count);
        m_xml.writeEndElement();
    }

    // Each a group of its kind, with its ticks and what it is about.
    void highlights(const TimingDiagram& d, bool behind)
    {
        for (const Highlight& h : d.highlights) {
            if (h.behind != behind)
                continue;
            group(h.kind.c_str());
            attribute("data-from", QString::number(h.from));
            attribute("data-to", QString::number(h.to));
            if (!h.about.empty())
                attribute("data-about", QString::fromStdString(h.about));
            for (const Box& b : h.boxes)
                box(b);
            for (const Line& l : h.lines)
                line(l);
            for (const Label& l : h.labels)
                label(l, kWeightStated);
            m_xml.writeEndElement();
        }
    }

    void mark(const RuleMark& m)
    {
        group("marker");
        attribute("data-rule", QString::number(m.rule));
        attribute("data-tick", QString::number(m.tick));
        // The filled box covers the stem's upper end, and the number goes on top of the box.
        line(m.stem);
        box(m.box);
        label(m.number);
        m_xml.writeEndElement();
    }

    std::string m_text;
    StringDevice m_device;
    QXmlStreamWriter m_xml;
    double m_fontSize;
};

}  // namespace

std::string timingDiagramSvg(const TimingDiagram& diagram) { return SvgPainter(diagram.fontSize).paint(diagram); }

}  // namespace sekvar::diagram

// The SVG painter, read back with QtCore's XML reader: an SVG document that
// holds every part of the description where the description puts it, and
// text of any kind read back unchanged.

#include "diagram/SvgPainter.h"
#include "DiagramRuns.h"

#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace sekvar::diagram {
namespace {

// What a test reads back from an SVG document.
struct Reading {
    std::string error;  // empty if it parses as an SVG document
    double width = 0;
    double height = 0;
    // Kept in document order, which one test compares directly and the other sorts away first.
    std::vector<std::string> texts;
    std::vector<std::pair<int, long long>> marks;        // data-rule, data-tick
    std::vector<std::pair<long long, long long>> folds;  // data-from, data-to
    std::vector<std::vector<Point>> polylines;
};

// Pulls the document through once, token by token, and files each start element it knows by name
// and class; other elements are passed over. An attribute that is absent converts to 0, so it
// shows up as a wrong value in the comparison and not as an error here.
Reading read(const std::string& svg)
{
    Reading reading;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    // atEnd() also turns true on a parse error, so malformed input ends the loop; hasError() after
    // it tells the two endings apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView name = xml.name();
        if (name == QStringLiteral("svg")) {
            if (xml.namespaceUri() != QStringLiteral("http://www.w3.org/2000/svg"))
                reading.error = "the root is not an SVG element";
            reading.width = a.value("width").toDouble();
            reading.height = a.value("height").toDouble();
        } else if (name == QStringLiteral("g") && a.value("class") == QStringLiteral("marker")) {
            reading.marks.emplace_back(a.value("data-rule").toInt(), a.value("data-tick").toLongLong());
        } else if (name == QStringLiteral("g") && a.value("class") == QStringLiteral("fold")) {
            reading.folds.emplace_back(a.value("data-from").toLongLong(), a.value("data-to").toLongLong());
        } else if (name == QStringLiteral("text")) {
            // Moves the reader on to the closing tag and returns the text with its entities
            // resolved. A child element inside the text would raise a reader error, reported after
            // the loop.
            reading.texts.push_back(xml.readElementText().toStdString());
        } else if (name == QStringLiteral("polyline")) {
            std::vector<Point> points;
            // Points are split at spaces, then at the comma: "8,20 9.5,20" gives (8, 20) and (9.5,
            // 20). A doubled space would add a point (0, 0) and upset the count of points.
            for (const QString& point : a.value("points").toString().split(' '))
                points.push_back({point.section(',', 0, 0).toDouble(), point.section(',', 1, 1).toDouble()});
            reading.polylines.push_back(points);
        }
    }
    if (xml.hasError())
        reading.error = xml.errorString().toStdString() + " at line " + std::to_string(xml.lineNumber());
    return reading;
}

// Every text of the description, sorted.
std::vector<std::string> textsOf(const TimingDiagram& d)
{
    std::vector<std::string> texts{d.title.text, d.axis.tickCaption.text, d.axis.msCaption.text};
    for (const AxisMark& m : d.axis.marks) {
        texts.push_back(m.tickText.text);
        texts.push_back(m.msText.text);
    }
    for (const Fold& f : d.folds) {
        for (const Label& l : f.note)
            texts.push_back(l.text);
    }
    for (const Row& row : d.rows) {
        // Compiles only while every kind of row has a name label.
        std::visit([&](const auto& r) { texts.push_back(r.name.text); }, row);
        if (const auto* r = std::get_if<CounterRow>(&row))
            texts.push_back(r->scaleTop.text);
        if (const auto* r = std::get_if<BreakerRow>(&row)) {
            for (const RuleMark& m : r->marks)
                texts.push_back(m.number.text);
        }
    }
    for (const Label& l : d.legend)
        texts.push_back(l.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The lines in the order they must have in the document, since the test pairs them by index: row
// by row, and within a counter row the threshold before the count.
std::vector<std::vector<Point>> polylinesOf(const TimingDiagram& d)
{
    std::vector<std::vector<Point>> lines;
    for (const Row& row : d.rows) {
        if (const auto* r = std::get_if<LogicRow>(&row))
            lines.push_back(r->level.points);
        if (const auto* r = std::get_if<CounterRow>(&row)) {
            lines.push_back(r->threshold.points);
            lines.push_back(r->count.points);
        }
    }
    return lines;
}

TEST(SvgPainter, WritesEveryPartOfTheDescription)
{
    // A quiet stretch this long is folded, so the fold's group and its notes are covered too.
    const TimingDiagram d = test::madeRun(1000000).diagram();
    const Reading svg = read(timingDiagramSvg(d));
    ASSERT_EQ(svg.error, "");
    // The width is expected rounded to a tenth, so 812.34 would be read back as 812.3; the height
    // is compared as it stands.
    EXPECT_EQ(svg.width, std::round(d.width * 10) / 10);
    EXPECT_EQ(svg.height, d.height);

    // Sorted like textsOf(), so the order in which the painter writes its texts doesn't matter
    // here, while a missing or doubled text still fails.
    std::vector<std::string> texts = svg.texts;
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, textsOf(d));
    EXPECT_EQ(svg.marks, (std::vector<std::pair<int, long long>>{{1, 3}, {19, 9}}));
    // Must stop the test on failure, as the next line indexes the first fold.
    ASSERT_EQ(d.folds.size(), 1u);
    EXPECT_EQ(svg.folds, (std::vector<std::pair<long long, long long>>{{d.folds[0].from, d.folds[0].to}}));

    // Every point where the description puts it, to a tenth of a unit.
    const std::vector<std::vector<Point>> expected = polylinesOf(d);
    ASSERT_EQ(svg.polylines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(svg.polylines[i].size(), expected[i].size()) << "line " << i;
        for (std::size_t j = 0; j < expected[i].size(); ++j) {
            // Rounding to the nearest tenth moves a coordinate by at most 0.05: 12.34 written as
            // 12.3 is off by 0.04.
            EXPECT_NEAR(svg.polylines[i][j].x, expected[i][j].x, 0.05) << "line " << i << " point " << j;
            EXPECT_NEAR(svg.polylines[i][j].y, expected[i][j].y, 0.05) << "line " << i << " point " << j;
        }
    }
}

TEST(SvgPainter, TextOfAnyKindReadsBackUnchanged)
{
    // Holds the characters XML reserves, the sequence "]]>" that may not stand bare in character
    // data, and letters outside ASCII that depend on the encoding.
    const std::string tricky = "a < b && \"c\" > 'd' ]]> — zażółć";
    // Value-initialised, so there are no rows, folds or axis marks, and the four labels set below
    // are the only texts expected.
    TimingDiagram d{};
    d.width = 100;
    d.height = 50;
    d.fontSize = 11;
    d.background = kWhite;
    d.title = {{8, 20}, tricky, 14, Anchor::Start, Weight::Bold};
    d.axis.tickCaption = {{8, 30}, "<takt/>", 11};
    // Text that already looks escaped: its ampersand has to be escaped again, or it would read
    // back as a lone "&".
    d.axis.msCaption = {{8, 35}, "&amp;", 11};
    d.legend = {{{8, 40}, tricky, 11}};
    const std::string svg = timingDiagramSvg(d);
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the declaration comes first.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << svg;
    const Reading reading = read(svg);
    ASSERT_EQ(reading.error, "");
    // Compared unsorted, so this also fixes the order: title, tick caption, ms caption, legend.
    EXPECT_EQ(reading.texts, (std::vector<std::string>{tricky, "<takt/>", "&amp;", tricky}));
}

}  // namespace
}  // namespace sekvar::diagram

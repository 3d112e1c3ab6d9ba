// The QPainter painter, read back as pixels: dark where the description
// draws a line, a bar or text, the background white where it draws nothing,
// dashes with their gaps, text written upwards turned; and the PNG image it
// writes, of the diagram's size at its scale.

#include "diagram/QtPainter.h"
#include "DiagramRuns.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sekvar::diagram {
namespace {

constexpr double kScale = 2;  // pixels a diagram unit, as the PNG is written

template <typename RowKind>
const RowKind& rowNamed(const TimingDiagram& d, const std::string& name)
{
    for (const Row& row : d.rows) {
        const auto* r = std::get_if<RowKind>(&row);
        if (r && r->name.text == name)
            return *r;
    }
    throw std::runtime_error("no row " + name);
}

// The made run with a folded quiet stretch, painted at kScale on grey so
// that the painter's own white background shows.
class QtPainterTest : public testing::Test {
protected:
    QtPainterTest()
        : diagram(test::madeRun(1000).diagram())
        , image(static_cast<int>(std::ceil(diagram.width * kScale)),
                static_cast<int>(std::ceil(diagram.height * kScale)), QImage::Format_RGB32)
    {
        image.fill(QColor(100, 150, 200));
        QPainter painter(&image);
        painter.scale(kScale, kScale);
        paintTimingDiagram(painter, diagram);
    }

    // The grey at a point in diagram units.
    int grey(double x, double y) const
    {
        return qGray(image.pixel(static_cast<int>(x * kScale), static_cast<int>(y * kScale)));
    }

    // The darkest grey in a rectangle in diagram units.
    int darkest(double left, double top, double width, double height) const
    {
        int darkest = 255;
        for (int y = static_cast<int>(top * kScale); y < static_cast<int>((top + height) * kScale); ++y) {
            for (int x = static_cast<int>(left * kScale); x < static_cast<int>((left + width) * kScale); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
        return darkest;
    }

    TimingDiagram diagram;
    QImage image;
};

TEST_F(QtPainterTest, DarkWhereALineOrBarIsDrawnWhiteElsewhere)
{
    const LogicRow& u1 = rowNamed<LogicRow>(diagram, "U1 przełącznik");
    const Point on = u1.level.points[0], until = u1.level.points[1];  // U1 on from the start
    ASSERT_EQ(on.y, until.y);
    EXPECT_LT(grey((on.x + until.x) / 2, on.y), 64) << "on U1's line";
    EXPECT_EQ(grey((on.x + until.x) / 2, on.y + 7), 255) << "below U1's line, within its row";

    const Box& bar = rowNamed<BreakerRow>(diagram, "W1 (sekcja 1)").bars.front();
    EXPECT_NEAR(grey(bar.x + bar.width / 2, bar.y + bar.height / 2), bar.fill, 8) << "inside W1's bar";
    EXPECT_LT(grey(bar.x + bar.width / 2, bar.y), 64) << "on the bar's edge";

    EXPECT_EQ(grey(2, diagram.height / 2), 255) << "the left margin";
    EXPECT_EQ(grey(diagram.width - 4, diagram.height / 2), 255) << "the right margin";
    EXPECT_LT(darkest(diagram.title.at.x, diagram.title.at.y - 10, 100, 10), 64) << "the title";
}

TEST_F(QtPainterTest, DashesLeaveGaps)
{
    const CounterRow& loss = rowNamed<CounterRow>(diagram, "Zanik U1 (takty)");
    const Point from = loss.threshold.points.front();
    int dark = 0, light = 0;
    for (double x = from.x; x < from.x + 40; x += 0.5)
        (grey(x, from.y) < 128 ? dark : light) += 1;
    EXPECT_GT(dark, 20);
    EXPECT_GT(light, 10);
}

// Upwards text ends at its point and reads from the bottom up, its letters
// to the left of the point; nothing of it lies along the line it would take
// unturned.
TEST_F(QtPainterTest, TextWrittenUpwardsIsTurned)
{
    ASSERT_EQ(diagram.folds.size(), 1u);
    const Label& note = diagram.folds.front().note[1];
    ASSERT_TRUE(note.upwards);
    ASSERT_EQ(note.anchor, Anchor::End);
    EXPECT_LT(darkest(note.at.x - 9, note.at.y, 9, 60), 100) << "the turned text";
    EXPECT_GT(darkest(note.at.x + 6, note.at.y - 9, 60, 8), 200) << "where the text would lie unturned";
}

TEST(WriteTimingDiagramPng, WritesAnImageOfTheDiagramsSizeAtItsScale)
{
    const TimingDiagram d = test::madeRun(20).diagram();
    QTemporaryDir folder;
    for (double scale : {1.0, 2.0}) {
        const std::string path = folder.filePath("diagram.png").toStdString();
        ASSERT_FALSE(writeTimingDiagramPng(d, path, scale));
        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(path), "PNG")) << "scale " << scale;
        EXPECT_EQ(image.width(), static_cast<int>(std::ceil(d.width * scale)));
        EXPECT_EQ(image.height(), static_cast<int>(std::ceil(d.height * scale)));
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    }
}

TEST(WriteTimingDiagramPng, NamesThePathItCannotWrite)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("missing/diagram.png").toStdString();
    const auto error = writeTimingDiagramPng(test::madeRun(20).diagram(), path);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(path), std::string::npos) << *error;
}

}  // namespace
}  // namespace sekvar::diagram

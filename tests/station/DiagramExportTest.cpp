// The diagram of a run recorded as the station records it: saved as SVG it
// is what sekvar-trace --svg writes for the same clicks and ticks (the
// examples' diagrams, to the byte), as PNG an image of its size.

#include "PlayedRun.h"
#include "station/LiveDiagram.h"

#include "tests/support/CaseName.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace sekvar {
namespace {

using test::PrintTo;

// Reads in binary so that no line ending is translated before the byte comparison. A file that
// can't be opened gives an empty string, not an error.
std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

struct ExampleCase {
    const char* name;
    const char* file;  // in examples/, without its ending
};

const ExampleCase kExamples[] = {
    {"LossAndReturnOfU1", "loss-and-return-of-u1"},
    {"LossOfU2", "loss-of-u2"},
    {"TotalLossWithUps", "total-loss-with-ups"},
};

class ExampleExport : public testing::TestWithParam<ExampleCase> {
protected:
    void SetUp() override
    {
        // Opened and checked here because a fatal failure in SetUp keeps the test body from
        // running on an empty recorder.
        std::ifstream scenario(example(".in"));
        ASSERT_TRUE(scenario) << example(".in");
        run.play(scenario);
    }

    // With "loss-of-u2" and ".in" this is the scenario to play; with ".svg", the diagram expected
    // of it.
    std::string example(const char* ending) const
    {
        return std::string(SEKVAR_EXAMPLES_DIR) + "/" + GetParam().file + ending;
    }

    test::PlayedRun run;
    QTemporaryDir folder;
};

TEST_P(ExampleExport, SvgIsTheTracesToTheByte)
{
    const std::string path = folder.filePath("diagram.svg").toStdString();
    // The savers return an error only on failure, so false here means saved.
    ASSERT_FALSE(saveDiagramSvg(run.recorder, path));
    const std::string expected = contentsOf(example(".svg"));
    // Without this, a missing reference and an empty export would compare equal.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(contentsOf(path), expected);
}

TEST_P(ExampleExport, PngIsAnImageOfTheDiagramsSize)
{
    const diagram::TimingDiagram d =
        diagram::describeTimingDiagram(run.recorder.changes(), run.recorder.ticks(), run.recorder.switchings());
    const std::string path = folder.filePath("diagram.png").toStdString();
    ASSERT_FALSE(saveDiagramPng(run.recorder, path));
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(path), "PNG"));
    // The image has two pixels per diagram unit, rounded up on each side: a width of 400.3 gives
    // 801 pixels.
    EXPECT_EQ(image.size(), QSize(static_cast<int>(std::ceil(d.width * 2)), static_cast<int>(std::ceil(d.height * 2))));
}

INSTANTIATE_TEST_SUITE_P(Station, ExampleExport, testing::ValuesIn(kExamples), test::caseName);

TEST(DiagramExport, FailureNamesThePath)
{
    test::PlayedRun run;
    run.play("tick 3\n");
    QTemporaryDir folder;
    // The folder "missing" is never created, so neither saver can open its file there.
    const std::string path = folder.filePath("missing/diagram").toStdString();
    for (const auto& save : {saveDiagramSvg, saveDiagramPng}) {
        const auto error = save(run.recorder, path);
        // Must stop here when no error came, as the next line dereferences it.
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(path), std::string::npos) << *error;
    }
}

}  // namespace
}  // namespace sekvar

#include "ReviewPage.h"

#include "ExerciseMonitor.h"
#include "Review.h"
#include "ReviewDiagrams.h"
#include "RunComparison.h"
#include "diagram/SvgPainter.h"

#include <optional>

namespace sekvar {

std::string reviewHtmlPage(const ExerciseMonitor& monitor, const DiagramRecorder& recorder, const Sitting& sitting,
                           const ComparedRun* model)
{
    std::optional<RunComparison> comparison;
    if (model)
        comparison = compareRuns(monitor, recorder, *model);
    const RunComparison* compared = comparison ? &*comparison : nullptr;
    std::vector<std::string> svgs;
    for (const diagram::TimingDiagram& part : reviewDiagrams(monitor, recorder, compared))
        svgs.push_back(diagram::timingDiagramSvg(part));
    return reviewHtml(monitor, sitting, svgs, compared);
}

}  // namespace sekvar

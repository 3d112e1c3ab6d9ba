#include "ReviewPage.h"

#include "ExerciseMonitor.h"
#include "Review.h"
#include "diagram/ReviewDiagram.h"
#include "diagram/SvgPainter.h"

namespace sekvar {

std::string reviewHtmlPage(const ExerciseMonitor& monitor, const DiagramRecorder& recorder, const Sitting& sitting)
{
    std::vector<std::string> svgs;
    for (const diagram::TimingDiagram& part :
         diagram::reviewDiagramParts(diagram::runFrom(recorder, monitor.startTick())))
        svgs.push_back(diagram::timingDiagramSvg(part));
    return reviewHtml(monitor, sitting, svgs);
}

}  // namespace sekvar

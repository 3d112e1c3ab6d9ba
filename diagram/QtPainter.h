#pragma once

#include "TimingDiagram.h"

#include <optional>
#include <string>

class QPainter;

namespace sekvar::diagram {

// Paints the diagram with `painter` as the SVG painter writes it, one
// diagram unit one unit of the painter's coordinates: the caller scales and
// clips. The background is filled too. Needs a QGuiApplication (for fonts).
void paintTimingDiagram(QPainter& painter, const TimingDiagram& diagram);

// Writes the diagram to `path` as a PNG image on white, `scale` pixels a
// diagram unit, through cli::writeOutputFile. Returns why it failed, or nothing.
std::optional<std::string> writeTimingDiagramPng(const TimingDiagram& diagram, const std::string& path,
                                                 double scale = 2);

}  // namespace sekvar::diagram

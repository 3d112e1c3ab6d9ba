#include "Review.h"

#include "ReviewSections.h"

#include <algorithm>

namespace sekvar {

namespace {

using review::Row;
using review::Section;

constexpr std::string_view kNone = "brak";
constexpr std::string_view kWhy = "dlaczego: ";

// ---- Text ----

std::size_t characters(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The cells one after another; in a table each but the last padded to its column's `widths`.
std::string cellsText(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths = {})
{
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        text += (i == 0 ? "" : "  ") + cells[i];
        if (i + 1 < cells.size() && i < widths.size())
            text.append(widths[i] - std::min(widths[i], characters(cells[i])), ' ');
    }
    return text;
}

std::string rowText(const Row& row, const Section& section, const std::vector<std::size_t>& widths = {})
{
    std::string text = cellsText(row.cells, widths);
    if (row.mistake)
        text += "  " + section.mark;
    return text;
}

// The widest cell of each column of a table, its heading counted.
std::vector<std::size_t> columnWidths(const Section& section)
{
    std::vector<std::size_t> widths;
    for (const std::string& heading : section.columns)
        widths.push_back(characters(heading));
    for (const Row& row : section.rows) {
        for (std::size_t i = 0; i < row.cells.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], characters(row.cells[i]));
    }
    return widths;
}

std::string sectionText(const Section& section)
{
    if (section.oneLine)
        return section.heading + ": " + rowText(section.rows.front(), section) + "\n";
    std::string text = section.heading + ":\n";
    if (section.rows.empty())
        text += "  " + std::string(kNone) + "\n";
    const std::vector<std::size_t> widths = columnWidths(section);
    if (!section.rows.empty() && !section.columns.empty())
        text += "  " + cellsText(section.columns, widths) + "\n";
    for (const Row& row : section.rows) {
        text += "  " + rowText(row, section, widths) + "\n";
        if (!row.note.empty())
            text += "      " + std::string(kWhy) + row.note + "\n";
    }
    return text;
}

std::string sittingText(const Section& sitting)
{
    std::string text = sitting.heading + "\n";
    for (const Row& row : sitting.rows)
        text += row.cells[0] + ": " + row.cells[1] + "\n";
    return text;
}

// ---- HTML ----

// A note goes in the row's text cell, beneath the text: the third, after the moment's two.
std::string rowHtml(const Row& row, const Section& section)
{
    std::string html = row.mistake ? "<tr class=\"mistake\">" : "<tr>";
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        html += "<td>" + htmlEscaped(row.cells[i]);
        if (i == 2 && !row.note.empty())
            html += "<br/><i class=\"why\">" + std::string(kWhy) + htmlEscaped(row.note) + "</i>";
        html += "</td>";
    }
    if (row.mistake)
        html += "<td>" + htmlEscaped(section.mark) + "</td>";
    return html + "</tr>\n";
}

std::string sectionHtml(const Section& section)
{
    std::string html = "<h2>" + htmlEscaped(section.heading) + "</h2>\n";
    if (section.oneLine)
        return html + "<p>" + htmlEscaped(rowText(section.rows.front(), section)) + "</p>\n";
    if (section.rows.empty())
        return html + "<p>" + std::string(kNone) + "</p>\n";
    html += "<table>\n";
    if (!section.columns.empty()) {
        html += "<tr>";
        for (const std::string& heading : section.columns)
            html += "<th>" + htmlEscaped(heading) + "</th>";
        html += "</tr>\n";
    }
    for (const Row& row : section.rows)
        html += rowHtml(row, section);
    return html + "</table>\n";
}

std::string sittingHtml(const Section& sitting)
{
    std::string html = "<h1>" + htmlEscaped(sitting.heading) + "</h1>\n<table class=\"sitting\">\n";
    for (const Row& row : sitting.rows)
        html += "<tr><th>" + htmlEscaped(row.cells[0]) + "</th><td>" + htmlEscaped(row.cells[1]) + "</td></tr>\n";
    return html + "</table>\n";
}

// For a screen and for print: the text at 10 pt and more, the diagram as wide as the page.
constexpr std::string_view kStyle =
    "body { font-family: sans-serif; font-size: 11pt; margin: 2em; }\n"
    "h1 { font-size: 16pt; }\n"
    "h2 { font-size: 13pt; margin: 1em 0 0.3em 0; }\n"
    "th { text-align: left; vertical-align: top; padding-right: 1em; }\n"
    "td { padding: 0.1em 0.8em 0.1em 0; vertical-align: top; }\n"
    "tr.mistake { color: #b00000; }\n"
    "i.why { color: #000000; }\n"
    "svg { display: block; width: 100%; height: auto; margin-bottom: 1em; break-inside: avoid; }\n"
    "@page { size: A4; margin: 15mm; }\n";

}  // namespace

std::string htmlEscaped(std::string_view text)
{
    std::string html;
    for (char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string pageNumberText(int page, int pages)
{
    return "strona " + std::to_string(page) + " z " + std::to_string(pages);
}

std::string_view svgElement(std::string_view svg)
{
    if (svg.starts_with("<?xml")) {
        const std::size_t end = svg.find("?>");
        svg.remove_prefix(end == std::string_view::npos ? svg.size() : end + 2);
    }
    while (!svg.empty() && (svg.front() == '\n' || svg.front() == '\r' || svg.front() == ' '))
        svg.remove_prefix(1);
    while (!svg.empty() && (svg.back() == '\n' || svg.back() == '\r' || svg.back() == ' '))
        svg.remove_suffix(1);
    return svg;
}

std::string reviewText(const ExerciseMonitor& monitor, const Sitting& sitting, const RunComparison* comparison)
{
    std::string text = sittingText(review::sittingSection(sitting)) + "\n";
    for (const Section& section : review::reviewSections(monitor, comparison))
        text += sectionText(section) + "\n";
    text.pop_back();  // one blank line between sections, none at the end
    return text;
}

std::string reviewHtml(const ExerciseMonitor& monitor, const Sitting& sitting, const std::vector<std::string>& svgs,
                       const RunComparison* comparison)
{
    const std::string title = htmlEscaped("Ocena ćwiczenia: " + monitor.exercise().title);
    std::string html = "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" + title
                       + "</title>\n<style>\n" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
    html += sittingHtml(review::sittingSection(sitting));
    for (const Section& section : review::reviewSections(monitor, comparison))
        html += sectionHtml(section);
    if (!svgs.empty()) {
        html += "<h2>" + std::string(kDiagramHeading) + "</h2>\n";
        for (const std::string& svg : svgs)
            html += std::string(svgElement(svg)) + "\n";
    }
    return html + "</body>\n</html>\n";
}

}  // namespace sekvar

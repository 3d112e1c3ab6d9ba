#include "TimingDiagram.h"

#include "RuleWords.h"
#include "XmlWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sekvar {

namespace {

// Geometry in SVG user units (pixels).
constexpr int kLabelWidth = 170;   // the row names on the left
constexpr int kRightMargin = 40;
constexpr int kTop = 34;           // the title above the axis
constexpr int kAxisHeight = 34;    // tick numbers and milliseconds
constexpr int kLogicHeight = 14;   // a true/false row
constexpr int kCounterHeight = 34; // a counter row
constexpr int kRowGap = 8;
constexpr int kLegendHeight = 60;
constexpr double kMinWidth = 640;  // room for the legend

std::string num(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0)
        s.resize(s.size() - 2);
    return s;
}

// Pixels per tick: wide for a short run, narrower as the run grows.
double tickWidth(long long ticks)
{
    return std::clamp(960.0 / static_cast<double>(std::max(ticks, 1LL)), 2.0, 16.0);
}

// A tick step for the axis labels that keeps them at least 48 pixels apart.
long long labelStep(double dx)
{
    for (long long step : {1LL, 2LL, 5LL, 10LL, 20LL, 50LL, 100LL, 200LL, 500LL, 1000LL, 2000LL, 5000LL})
        if (step * dx >= 48)
            return step;
    return 10000;
}

class Diagram {
public:
    Diagram(const std::vector<TimelineSample>& samples, const std::vector<RuleSwitching>& switchings)
        : m_samples(samples)
        , m_switchings(switchings)
        , m_ticks(static_cast<long long>(samples.size()))  // the last sample is drawn for one tick too
        , m_dx(tickWidth(m_ticks))
    {
    }

    std::string svg()
    {
        const int height = kTop + kAxisHeight + 3 * (3 * (kLogicHeight + kRowGap)) + 5 * (kLogicHeight + kRowGap)
                         + 2 * (kLogicHeight + kRowGap) + 8 * (kCounterHeight + kRowGap) + kLegendHeight;
        const double width = std::max(kMinWidth, kLabelWidth + static_cast<double>(m_ticks) * m_dx + kRightMargin);
        m_xml.declaration();
        m_xml.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                           {"width", num(width)},
                           {"height", std::to_string(height)},
                           {"viewBox", "0 0 " + num(width) + " " + std::to_string(height)},
                           {"font-family", "DejaVu Sans, sans-serif"},
                           {"font-size", "11"}});
        m_xml.empty("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}});
        const long long lastTick = m_ticks - 1;
        m_xml.text("text", {{"x", "8"}, {"y", "20"}, {"font-size", "14"}, {"font-weight", "bold"}},
                   "Przebieg symulacji: " + std::to_string(lastTick) + " takt" + tickEnding(lastTick) + ", "
                       + std::to_string(lastTick * 100) + " ms");
        m_y = kTop;
        axis(height);

        for (int k = 1; k <= kSupplies; ++k) {
            const std::string u = supplyName(k);
            logicRow(u + " przełącznik", [k](const TimelineSample& s) { return s.SupplyOn[k]; });
            logicRow(u + " wykryte", [k](const TimelineSample& s) { return s.VoltageSeen[k]; });
            logicRow(u + " dostępne", [k](const TimelineSample& s) { return s.VoltageValid[k]; });
        }
        for (int j = 1; j <= kBreakers; ++j)
            breakerRow(j);
        logicRow("Tryb automatyczny", [](const TimelineSample& s) { return s.AutoMode; });
        logicRow("Automat aktywny", [](const TimelineSample& s) { return s.AutomatActive; });
        for (int k = 1; k <= kSupplies; ++k) {
            const std::string u = supplyName(k);
            counterRow("Zanik " + u + " (takty)", [k](const TimelineSample& s) { return s.LossTicks[k]; },
                       [](const TimelineSample& s) { return s.LossDelayTicks; });
            counterRow("Powrót " + u + " (takty)", [k](const TimelineSample& s) { return s.ReturnTicks[k]; },
                       [](const TimelineSample& s) { return s.ReturnDelayTicks; });
        }
        counterRow("OpenTicks (otwarcia)", [](const TimelineSample& s) { return s.OpenTicks; },
                   [](const TimelineSample& s) { return s.OpenDelayTicks; });
        counterRow("CloseTicks (zamknięcia)", [](const TimelineSample& s) { return s.CloseTicks; },
                   [](const TimelineSample& s) { return s.CloseDelayTicks; });
        legend();
        m_xml.close();
        return m_xml.str();
    }

private:
    using Number = SimulatorState::Number;

    static std::string tickEnding(long long n)
    {
        if (n == 1)
            return "";
        const long long tens = n % 100, units = n % 10;
        return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? "y" : "ów";
    }

    double x(long long tick) const { return kLabelWidth + static_cast<double>(tick) * m_dx; }

    // The points of a step line through y(t) for t = 0..ticks-1, each value
    // held for one tick; a point only where the value changes.
    std::string stepPoints(const std::function<double(const TimelineSample&)>& y) const
    {
        std::string points;
        const auto point = [&](long long t, double level) {
            if (!points.empty())
                points += ' ';
            points += num(x(t));
            points += ',';
            points += num(level);
        };
        double level = y(m_samples.front());
        point(0, level);
        for (long long t = 1; t < m_ticks; ++t) {
            const double next = y(m_samples[static_cast<std::size_t>(t)]);
            if (next != level) {
                point(t, level);
                point(t, next);
                level = next;
            }
        }
        point(m_ticks, level);
        return points;
    }

    void label(const std::string& text, double rowHeight)
    {
        m_xml.text("text", {{"x", "8"}, {"y", num(m_y + rowHeight / 2 + 4)}}, text);
    }

    void axis(int height)
    {
        const long long step = labelStep(m_dx);
        m_xml.open("g", {{"class", "axis"}});
        m_xml.text("text", {{"x", "8"}, {"y", num(m_y + 12)}}, "takt");
        m_xml.text("text", {{"x", "8"}, {"y", num(m_y + 26)}}, "czas [ms]");
        for (long long t = 0; t <= m_ticks; t += step) {
            m_xml.empty("line", {{"x1", num(x(t))}, {"y1", num(m_y + kAxisHeight - 4)}, {"x2", num(x(t))},
                                 {"y2", std::to_string(height - kLegendHeight)}, {"stroke", "#bbbbbb"},
                                 {"stroke-width", "0.5"}, {"stroke-dasharray", "2 3"}});
            m_xml.text("text", {{"x", num(x(t))}, {"y", num(m_y + 12)}, {"text-anchor", "middle"}}, std::to_string(t));
            m_xml.text("text", {{"x", num(x(t))}, {"y", num(m_y + 26)}, {"text-anchor", "middle"}, {"font-size", "9"}},
                       std::to_string(t * 100));
        }
        m_xml.close();
        m_y += kAxisHeight;
    }

    void logicRow(const std::string& name, const std::function<bool(const TimelineSample&)>& value)
    {
        m_xml.open("g", {{"class", "row"}});
        label(name, kLogicHeight);
        const double high = m_y, low = m_y + kLogicHeight;
        const std::string points = stepPoints([&](const TimelineSample& s) { return value(s) ? high : low; });
        m_xml.empty("polyline", {{"points", points}, {"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1.5"}});
        m_xml.close();
        m_y += kLogicHeight + kRowGap;
    }

    void breakerRow(int j)
    {
        const std::string w = breakerName(j);
        m_xml.open("g", {{"class", "row"}});
        label(w + (j <= 3 ? " (sekcja " + std::to_string(j) + ")" : j == 4 ? " (sprzęgło 1-2)" : " (sprzęgło 2-3)"),
              kLogicHeight);
        m_xml.empty("line", {{"x1", num(x(0))}, {"y1", num(m_y + kLogicHeight)}, {"x2", num(x(m_ticks))},
                             {"y2", num(m_y + kLogicHeight)}, {"stroke", "black"}, {"stroke-width", "0.5"}});
        for (long long t = 0; t < m_ticks;) {
            if (!m_samples[static_cast<std::size_t>(t)].BreakerClosed[j]) {
                ++t;
                continue;
            }
            long long end = t;
            while (end < m_ticks && m_samples[static_cast<std::size_t>(end)].BreakerClosed[j])
                ++end;
            m_xml.empty("rect", {{"x", num(x(t))}, {"y", num(m_y + 2)}, {"width", num(x(end) - x(t))},
                                 {"height", num(kLogicHeight - 2)}, {"fill", "#555555"}, {"stroke", "black"}});
            t = end;
        }
        m_xml.close();
        for (const RuleSwitching& s : m_switchings) {
            if (s.breaker == j)
                marker(s);
        }
        m_y += kLogicHeight + kRowGap;
    }

    // The rule's number in a white box at the tick of its action, just above the breaker's bar.
    void marker(const RuleSwitching& s)
    {
        const double at = x(s.tick);
        const std::string number = std::to_string(s.rule);
        const double boxWidth = 6.0 * static_cast<double>(number.size()) + 6;
        m_xml.open("g", {{"class", "marker"}, {"data-rule", number}, {"data-tick", std::to_string(s.tick)}});
        m_xml.empty("line", {{"x1", num(at)}, {"y1", num(m_y - 4)}, {"x2", num(at)}, {"y2", num(m_y + kLogicHeight)},
                             {"stroke", "black"}, {"stroke-width", "1"}});
        m_xml.empty("rect", {{"x", num(at - boxWidth / 2)}, {"y", num(m_y - 8)}, {"width", num(boxWidth)},
                             {"height", "11"}, {"fill", "white"}, {"stroke", "black"}, {"stroke-width", "0.8"}});
        m_xml.text("text", {{"x", num(at)}, {"y", num(m_y + 1)}, {"text-anchor", "middle"}, {"font-size", "9"},
                            {"font-weight", "bold"}},
                   number);
        m_xml.close();
    }

    void counterRow(const std::string& name, const std::function<Number(const TimelineSample&)>& count,
                    const std::function<Number(const TimelineSample&)>& threshold)
    {
        // The scale reaches a little above the highest threshold of the run;
        // a count beyond it (a supply that stays on keeps counting) is drawn at the top.
        Number top = 1;
        for (const TimelineSample& s : m_samples)
            top = std::max(top, threshold(s));
        top += std::max<Number>(1, top / 4);
        const auto y = [&](Number v) {
            return m_y + kCounterHeight - static_cast<double>(std::clamp<Number>(v, 0, top)) * kCounterHeight / top;
        };
        m_xml.open("g", {{"class", "row"}});
        label(name, kCounterHeight);
        m_xml.text("text", {{"x", num(x(0) - 4)}, {"y", num(m_y + 8)}, {"text-anchor", "end"}, {"font-size", "8"}},
                   std::to_string(top));
        m_xml.empty("line", {{"x1", num(x(0))}, {"y1", num(y(0))}, {"x2", num(x(m_ticks))}, {"y2", num(y(0))},
                             {"stroke", "black"}, {"stroke-width", "0.5"}});
        const std::string counts = stepPoints([&](const TimelineSample& s) { return y(count(s)); });
        const std::string thresholds = stepPoints([&](const TimelineSample& s) { return y(threshold(s)); });
        m_xml.empty("polyline", {{"points", thresholds}, {"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1"},
                                 {"stroke-dasharray", "5 3"}});
        m_xml.empty("polyline", {{"points", counts}, {"fill", "none"}, {"stroke", "black"}, {"stroke-width", "1.5"}});
        m_xml.close();
        m_y += kCounterHeight + kRowGap;
    }

    void legend()
    {
        m_xml.open("g", {{"class", "legend"}});
        const char* lines[] = {
            "Wiersze logiczne: linia u góry = tak, u dołu = nie. Wyłącznik: pasek = zamknięty.",
            "Liczniki: linia ciągła = stan licznika, linia kreskowana = próg.",
            "Liczba w ramce: numer reguły, która w tym takcie przełączyła wyłącznik. Jeden takt = 100 ms.",
        };
        for (int i = 0; i < 3; ++i)
            m_xml.text("text", {{"x", "8"}, {"y", num(m_y + 14 + 15 * i)}}, lines[i]);
        m_xml.close();
    }

    const std::vector<TimelineSample>& m_samples;
    const std::vector<RuleSwitching>& m_switchings;
    long long m_ticks;
    double m_dx;
    double m_y = 0;
    XmlWriter m_xml;
};

}  // namespace

std::string timingDiagramSvg(const std::vector<TimelineSample>& samples, const std::vector<RuleSwitching>& switchings)
{
    return Diagram(samples, switchings).svg();
}

std::optional<std::string> writeFileWhole(const std::string& path, const std::string& content)
{
    const auto failed = [&](const char* what, int error) {
        return std::optional<std::string>("cannot write \"" + path + "\": " + what + ": " + std::strerror(error));
    };
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string temporary = folder + (slash == std::string::npos ? "/" : "") + ".sekvar-trace-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return failed("cannot create a temporary file in its folder", errno);
    // mkstemp makes the file private; give it the mode a new file would have.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temporary.c_str());
            return failed("write failed", error);
        }
        written += static_cast<std::size_t>(n);
    }
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failed("write failed", error);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failed("cannot rename the temporary file into place", error);
    }
    return std::nullopt;
}

}  // namespace sekvar

// sekvar-screenshot: plays a scenario from standard input on the simulator
// with the instructor's station open beside it, time frozen, then saves both
// windows side by side as one PNG, the last rule's line selected in the log.
// The README's pictures are made with it.

#include "cli/Console.h"
#include "cli/OutputFile.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"
#include "tools/trace/ScenarioPlayer.h"
#include "window/TForm1.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QTableView>

#include <charconv>
#include <cstring>
#include <sstream>

#include <unistd.h>

namespace {

using namespace sekvar;

constexpr cli::Option kOptions[] = {
    {"rewind", "TICK", "show the run taken back to tick TICK of the session, as the time line shows it"},
};

constexpr cli::Program kProgram{
    .name = "sekvar-screenshot",
    .synopsis = "[--rewind TICK] OUTPUT.png < SCENARIO",
    .summary = "Plays a scenario from standard input on the simulator with the instructor's station\n"
               "open, then saves both windows side by side as a PNG.",
    .options = kOptions,
    .operands = 1,
    .epilog = "Exit status: 0 when the picture was written; 1 when it could not be;\n"
              "2 for a bad option or a bad line.",
};

// Selects the last line in which a rule acted, so that the log shows its condition.
void selectLastRule(StationWindow& station)
{
    auto* list = station.findChild<QTableView*>(QStringLiteral("eventLogList"));
    if (!list)
        return;
    const QAbstractItemModel* model = list->model();
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        if (model->index(row, 0).data().toString().contains(QStringLiteral("reguła"))) {
            list->setCurrentIndex(model->index(row, 0));
            return;
        }
    }
}

std::optional<long long> tickNumber(const std::string& text)
{
    long long tick = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tick);
    if (error != std::errc() || end != text.data() + text.size() || tick < 0)
        return std::nullopt;
    return tick;
}

QByteArray sideBySide(QWidget& left, QWidget& right)
{
    const QPixmap a = left.grab();
    const QPixmap b = right.grab();
    constexpr int kGap = 12;
    QImage picture(a.width() + kGap + b.width(), std::max(a.height(), b.height()), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, a);
    painter.drawPixmap(a.width() + kGap, 0, b);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

}  // namespace

int main(int argc, char* argv[])
{
    cli::Console console(kProgram);
    const std::optional<cli::Arguments> arguments = console.readCommandLine(argc, argv);
    if (!arguments)
        return console.exitStatus();
    std::optional<long long> rewind;
    if (const auto tick = arguments->value("rewind")) {
        rewind = tickNumber(*tick);
        if (!rewind)
            return console.fail("--rewind \"" + *tick + "\" is not a tick number", cli::kBadUsage);
    }
    QApplication application(argc, argv);
    TForm1 form;
    Instructor instructor(form);
    form.show();
    instructor.openStation();
    std::ostringstream ignored;
    ScenarioPlayer player(form, ignored, false);
    cli::LineReader input(STDIN_FILENO);
    std::string line;
    for (long long number = 1; input.next(line); ++number) {
        if (const auto error = player.play(line))
            return console.fail("line " + std::to_string(number) + ": " + *error, cli::kBadUsage);
    }
    if (input.error() != 0)
        return console.fail(std::string("cannot read standard input: ") + std::strerror(input.error()), cli::kBadUsage);
    if (rewind)
        instructor.rewind(*rewind);
    StationWindow& station = *instructor.station();
    station.refresh();
    selectLastRule(station);
    QApplication::processEvents();
    const QByteArray png = sideBySide(form, station);
    if (const auto error = cli::writeOutputFile(arguments->operands().front(), png.toStdString()))
        return console.fail(*error, cli::kFailed);
    return console.finish(0);
}

// sekvar-screenshot: plays a scenario from standard input on the simulator
// with the instructor's station open beside it, time frozen, then saves both
// windows side by side as one PNG, the last rule's line selected in the log.
// The README's pictures are made with it.

#include "cli/Console.h"
#include "cli/OutputFile.h"
#include "cli/Quote.h"
#include "exercises/BuiltinExercises.h"
#include "exercises/ExerciseReader.h"
#include "playback/ScenarioPlayer.h"
#include "scenario/ScenarioReader.h"
#include "session/StateFile.h"
#include "station/ExerciseRun.h"
#include "station/Instructor.h"
#include "station/StationLayout.h"
#include "station/StationWindow.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QDateTime>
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
    {"exercise", "NAME",
     "start the built-in exercise NAME first, and play the scenario as a trainee's session in "
     "the station: ticks by its clock, hints and answers to it"},
};

// The name leads to the only operand, OUTPUT.png, which main() takes with operands().front(); the
// scenario itself comes in on standard input.
constexpr cli::Program kProgram{
    .name = "sekvar-screenshot",
    .synopsis = "[--rewind TICK] [--exercise NAME] OUTPUT.png < SCENARIO",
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
    // The list is looked up by its Qt object name, so renaming it in the station leaves the log
    // without a selection and raises no error.
    auto* list = station.findChild<QTableView*>(QStringLiteral("eventLogList"));
    if (!list)
        return;
    const QAbstractItemModel* model = list->model();
    // Walks up from the newest row, so the first match is the last rule to have acted; an empty
    // log starts at -1 and skips the loop.
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        // The match is on the Polish word for "rule" in the text of column 0, so it depends on the
        // log's wording.
        if (model->index(row, 0).data().toString().contains(QStringLiteral("reguła"))) {
            list->setCurrentIndex(model->index(row, 0));
            return;
        }
    }
}

// Accepts a whole, non-negative decimal number and nothing else. For "12x" the parse stops at the
// x, short of the end, and the text is refused; "-3" parses but fails the sign test; empty or
// overflowing text sets the error code.
std::optional<long long> tickNumber(const std::string& text)
{
    long long tick = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tick);
    if (error != std::errc() || end != text.data() + text.size() || tick < 0)
        return std::nullopt;
    return tick;
}

// Starts the built-in exercise `name` from its ready state and begins it, no trainee named, time frozen.
std::optional<std::string> startExercise(Instructor& instructor, const std::string& name)
{
    const BuiltinExercise* builtin = builtinExercise(name);
    if (!builtin)
        return "no built-in exercise " + cli::quote(name);
    const auto read = readExercise(builtin->text);
    const Exercise& exercise = *read;
    const StateFileResult startRead = readExerciseStart(exercise.start, {});
    if (const auto* refusal = startRead.refusal())
        return refusal->text();
    const SavedState& start = *startRead;
    instructor.startExercise(exercise, start.state, start.tick, QString::fromStdString(name));
    instructor.beginExercise({}, QDateTime::currentDateTime());
    instructor.clock().freeze();
    return std::nullopt;
}

// A line of a trainee's session played in the station, as the trainee
// would: ticks by the clock (so that the exercise's faults act and its
// questions hold time), clicks on the buttons, hints and answers.
std::optional<std::string> playInStation(Instructor& instructor, std::string_view line)
{
    const ScenarioLine read = readScenarioLine(line);
    if (const auto* refusal = std::get_if<cli::Refusal>(&read))
        return refusal->message;
    const auto* command = std::get_if<ScenarioCommand>(&read);
    if (!command)
        return std::nullopt;
    if (const auto* click = std::get_if<ClickCommand>(command)) {
        if (auto error = instructor.simulation().click(click->control))
            return error;
    } else if (const auto* tick = std::get_if<TickCommand>(command)) {
        for (long long i = 0; i < tick->count; ++i)
            instructor.clock().step();
    } else if (std::holds_alternative<HintCommand>(*command) && instructor.exercise()) {
        instructor.exercise()->takeHint();
    } else if (const auto* answer = std::get_if<AnswerCommand>(command)) {
        instructor.answerQuestion(QString::fromStdString(answer->text));
        instructor.clock().freeze();  // time is stepped here, not run
    }
    QApplication::processEvents();
    return std::nullopt;
}

// Grabs both windows and joins them on a white ground, tops aligned. Windows of 400 x 300 and 600
// x 500 give a picture of 1012 x 500, with 200 white rows below the left one.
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
    // The painter must let go of the image before it is saved.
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
            return console.fail("--rewind " + cli::quote(*tick) + " is not a tick number", cli::kBadUsage);
    }
    QApplication application(argc, argv);
    TForm1 form;
    Instructor instructor(form.simulation(), form);
    form.show();
    instructor.openStation();
    // The pictures show the station as made, its docks around the diagram,
    // whatever room the screen the program runs on would leave it.
    instructor.stationLayout()->arrange(StationLayout::Layout::Docks);
    instructor.station()->resize(StationWindow::kDefaultSize);
    std::ostringstream ignored;
    ScenarioPlayer player(form.simulation(), ignored, false);
    // A start line puts its state in place as the station loads one.
    player.setStarted([&](const StartingState& from) {
        instructor.loadState(from.saved.state, from.saved.tick, QString::fromStdString(from.label));
    });
    const auto exercise = arguments->value("exercise");
    if (exercise) {
        const std::optional<std::string> problem = startExercise(instructor, *exercise);
        if (problem)
            return console.fail(*problem, cli::kBadUsage);
    }
    cli::LineReader input(STDIN_FILENO);
    std::string line;
    for (long long number = 1; input.next(line); ++number) {
        const auto error = exercise ? playInStation(instructor, line) : player.play(line);
        if (error)
            return console.fail("line " + std::to_string(number) + ": " + *error, cli::kBadUsage);
    }
    if (input.error() != 0)
        return console.fail(std::string("cannot read standard input: ") + std::strerror(input.error()), cli::kBadUsage);
    if (const auto over = input.overLimit(exercise ? "session" : "scenario"))
        return console.fail(*over, cli::kBadUsage);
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

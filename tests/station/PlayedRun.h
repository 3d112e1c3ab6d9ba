#pragma once

// A run played on the offscreen window as sekvar-trace plays it, with a
// DiagramRecorder listening from its start, as the station keeps one.

#include "events/DiagramRecorder.h"
#include "playback/ScenarioPlayer.h"
#include "window/TForm1.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <string>

namespace sekvar::test {

struct PlayedRun {
    PlayedRun()
        : recorder(form.state())
        , player(form.simulation(), out, false)
        , heard(form.events().subscribe(recorder))
    {}

    // Plays the scenario's lines, each of which must be accepted.
    void play(std::istream& lines)
    {
        for (std::string line; std::getline(lines, line);) {
            const auto error = player.play(line);
            ASSERT_FALSE(error) << line << ": " << *error;
        }
    }
    void play(const std::string& lines)
    {
        std::istringstream in(lines);
        play(in);
    }

    TForm1 form;
    std::ostringstream out;
    DiagramRecorder recorder;
    ScenarioPlayer player;
    EventStream::Subscription heard;
};

}  // namespace sekvar::test

// Fuzz target: arbitrary bytes as an exercise file's text, read and checked
// whole as the station and sekvar-trace --exercise read one, and the ready
// state an accepted exercise starts from looked up and read. Nothing may
// crash, hang or trip a sanitizer; refusing the text is a correct answer. A
// start from a state file is not opened: the fuzzer touches no files.

#include "FuzzInput.h"
#include "exercises/ExerciseReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto read = sekvar::readExercise(sekvar::fuzz::textOf(data, size));
    if (read && read->start.kind == sekvar::ExerciseStart::Kind::Ready)
        sekvar::readExerciseStart(read->start, {});
    return 0;
}

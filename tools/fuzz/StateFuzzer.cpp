// Fuzz target: arbitrary bytes as a state file's text, read and checked as
// the simulator and sekvar-trace read a state file. Nothing may crash, hang
// or trip a sanitizer; refusing the text is a correct answer. A state the
// reader accepts, written again as a state file, must read back the same.

#include "FuzzInput.h"
#include "session/StateFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const sekvar::StateFileResult read = sekvar::readStateFileText(sekvar::fuzz::textOf(data, size));
    if (read) {
        const sekvar::StateFileResult again = sekvar::readStateFileText(sekvar::stateFileText(read->state, read->tick));
        sekvar::fuzz::check(again == read, "an accepted state, written again, reads back the same");
    }
    return 0;
}

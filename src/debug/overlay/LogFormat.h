#pragma once
// The prefix that marks each line of the overlay's log with the frame it was written in.
#include <string>

namespace jiffy {

struct LogFormat {
    static std::string FramePrefix(int frame);
};

}  // namespace jiffy

/*
 * Frame 42 gives "[42] ", its closing space included.
 */
#include "debug/overlay/LogFormat.h"

#include <fmt/format.h>

namespace jiffy {

std::string LogFormat::FramePrefix(int frame) {
    return fmt::format("[{}] ", frame);
}

}  // namespace jiffy

#pragma once
// The three ways a byte read or write can fail: a position outside the array (index), too few bytes
// left for a multi-byte read (argument), or no array at all (missing buffer). Callers with fixed-size
// layouts never meet them; they are thrown so that a fault in such a layout shows at once.
#include <stdexcept>

namespace jiffy {

struct ByteIndexError : std::out_of_range {
    using std::out_of_range::out_of_range;
};
struct ByteArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};
struct MissingBufferError : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace jiffy

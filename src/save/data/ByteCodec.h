#pragma once
// The little-endian encodings shared by every byte reader and writer, with the position checks: the
// position is taken as unsigned, so a negative one fails too. Internal to the byte family.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

#include "save/data/ByteErrors.h"

namespace jiffy::bytecodec {

inline void RequireArray(std::span<const uint8_t> data) {
    if (data.data() == nullptr) throw MissingBufferError("no byte array");
}

template <typename V>
V Decode(std::span<const uint8_t> data, int32_t position) {
    RequireArray(data);
    const auto pos = static_cast<uint32_t>(position);
    if constexpr (sizeof(V) == 1) {
        if (pos >= data.size()) throw ByteIndexError("byte read at " + std::to_string(position));
    } else {
        if (pos >= data.size() || data.size() - pos < sizeof(V))
            throw ByteArgumentError("read of " + std::to_string(sizeof(V)) + " bytes at " +
                                    std::to_string(position));
    }
    using U = std::conditional_t<
        sizeof(V) == 1, uint8_t,
        std::conditional_t<sizeof(V) == 2, uint16_t, std::conditional_t<sizeof(V) == 4, uint32_t, uint64_t>>>;
    U u = 0;
    for (size_t i = 0; i < sizeof(V); ++i) u |= static_cast<U>(static_cast<U>(data[pos + i]) << (8 * i));
    if constexpr (std::is_same_v<V, bool>) {
        return u != 0;
    } else {
        return std::bit_cast<V>(u);
    }
}

// Stores byte by byte; the first byte outside the array fails and the bytes before it stay written.
template <typename V>
void Encode(std::span<uint8_t> data, int32_t position, V value) {
    RequireArray(data);
    using U = std::conditional_t<
        sizeof(V) == 1, uint8_t,
        std::conditional_t<sizeof(V) == 2, uint16_t, std::conditional_t<sizeof(V) == 4, uint32_t, uint64_t>>>;
    U u;
    if constexpr (std::is_same_v<V, bool>) {
        u = value ? 1 : 0;
    } else {
        u = std::bit_cast<U>(value);
    }
    for (size_t i = 0; i < sizeof(V); ++i) {
        const uint32_t pos = static_cast<uint32_t>(position) + static_cast<uint32_t>(i);
        if (pos >= data.size()) throw ByteIndexError("byte write at " + std::to_string(pos));
        data[pos] = static_cast<uint8_t>(u >> (8 * i));
    }
}

}  // namespace jiffy::bytecodec

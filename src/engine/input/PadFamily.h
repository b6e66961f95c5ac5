#pragma once
// Which kind of pad a device is, by its USB ids, so that the game can show the right button glyphs and
// know whose confirm and cancel buttons sit the other way round.
#include <cstdint>
#include <string_view>

namespace eng {

enum class PadFamily : uint8_t {
    Unknown,      // a pad we know nothing about: generic glyphs
    Xbox,         // A B X Y in the Xbox places (also most third-party and the custom HID layout pads)
    PlayStation,  // cross, circle, square, triangle
    Nintendo,     // A on the east face, B on the south: confirm and cancel swapped
};

// USB vendor and product ids of the custom HID layout pads (DirectInput mode).
constexpr uint16_t kCustomPadVendor = 0x046D;
constexpr uint16_t kCustomPadProducts[] = {0xC216, 0xC218, 0xC219};

PadFamily PadFamilyOf(uint16_t vendor, uint16_t product);
std::string_view PadFamilyName(PadFamily family);

}  // namespace eng

#include "engine/platform/PadMappings.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/input/PadFamily.h"
#include "engine/scene/Log.h"

namespace eng {

namespace {

constexpr uint16_t kUsbBus = 0x0003;
// The firmware revisions these pads report; SDL falls back to a mapping without the revision.
constexpr uint16_t kVersions[] = {0x0110, 0x0111};

SDL_JoystickGUID UsbGuid(uint16_t vendor, uint16_t product, uint16_t version) {
    SDL_JoystickGUID guid{};
    auto put = [&](int at, uint16_t v) {
        guid.data[at] = static_cast<Uint8>(v & 0xFF);
        guid.data[at + 1] = static_cast<Uint8>(v >> 8);
    };
    put(0, kUsbBus);
    put(4, vendor);
    put(8, product);
    put(12, version);
    return guid;
}

std::string GuidText(const SDL_JoystickGUID& guid) {
    char text[33];
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    return text;
}

// The report of these pads in DirectInput mode: buttons 0 west, 1 south, 2 east, 3 north, 4 and 5
// the shoulders, 6 and 7 the triggers (digital), 8 back, 9 start, 10 and 11 the stick presses; four
// stick axes; the d-pad as hat 0.
constexpr const char* kLayout =
    "a:b1,b:b2,x:b0,y:b3,back:b8,start:b9,leftshoulder:b4,rightshoulder:b5,lefttrigger:b6,righttrigger:b7,"
    "leftstick:b10,rightstick:b11,leftx:a0,lefty:a1,rightx:a2,righty:a3,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,"
    "dpright:h0.2,";

}  // namespace

std::string PadMappings::MappingFor(uint16_t vendor, uint16_t product, uint16_t version) {
    char* mapping = SDL_GameControllerMappingForGUID(UsbGuid(vendor, product, version));
    if (!mapping) return {};
    std::string out = mapping;
    SDL_free(mapping);
    return out;
}

bool PadMappings::IsCovered(uint16_t vendor, uint16_t product, uint16_t version) {
    return !MappingFor(vendor, product, version).empty();
}

int PadMappings::Install() {
    int added = 0;
    for (uint16_t product : kCustomPadProducts) {
        for (uint16_t version : kVersions) {
            if (IsCovered(kCustomPadVendor, product, version)) continue;
            std::string mapping = fmt::format("{},Gamepad {:04x}:{:04x},{}",
                                              GuidText(UsbGuid(kCustomPadVendor, product, version)),
                                              kCustomPadVendor, product, kLayout);
            if (SDL_GameControllerAddMapping(mapping.c_str()) < 0) {
                Log::Warning("input: cannot add the mapping of pad {:04x}:{:04x}: {}", kCustomPadVendor,
                             product, SDL_GetError());
                continue;
            }
            ++added;
        }
    }
    return added;
}

}  // namespace eng

#pragma once
// Makes sure the pads of the custom HID layout are usable as game controllers: SDL's own database
// covers most pads, and for any of ours it lacks we add a mapping of the pad's report onto the
// standard controls. Call after the game controller subsystem has started.
#include <cstdint>
#include <string>

namespace eng {

class PadMappings {
public:
    // Adds what is missing; returns the number of mappings added (0 when SDL already knows them all).
    static int Install();
    // Whether SDL maps a USB pad with these ids (as Linux reports them) to a game controller.
    static bool IsCovered(uint16_t vendor, uint16_t product, uint16_t version);
    // The mapping SDL uses for such a pad, or "" when there is none.
    static std::string MappingFor(uint16_t vendor, uint16_t product, uint16_t version);
};

}  // namespace eng

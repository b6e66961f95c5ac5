/*
 * Sorts pads into families by USB vendor id and gives each family a lower-case name, which the
 * input log prints.
 */
#include "engine/input/PadFamily.h"

namespace eng {

namespace {

constexpr uint16_t kMicrosoft = 0x045E;
constexpr uint16_t kSony = 0x054C;
constexpr uint16_t kNintendo = 0x057E;
constexpr uint16_t kValve = 0x28DE;

}  // namespace

// `product` is not consulted: every device of a listed vendor gets that vendor's family, and an
// unlisted vendor gives Unknown.
PadFamily PadFamilyOf(uint16_t vendor, uint16_t product) {
    switch (vendor) {
        case kMicrosoft:
        case kValve:
            return PadFamily::Xbox;
        case kSony:
            return PadFamily::PlayStation;
        case kNintendo:
            return PadFamily::Nintendo;
        case kCustomPadVendor:
            // Every pad of this vendor labels its faces A B X Y in the Xbox places.
            return PadFamily::Xbox;
        default:
            return PadFamily::Unknown;
    }
}

std::string_view PadFamilyName(PadFamily family) {
    switch (family) {
        case PadFamily::Xbox:
            return "xbox";
        case PadFamily::PlayStation:
            return "playstation";
        case PadFamily::Nintendo:
            return "nintendo";
        // Covers Unknown and any value outside the enum.
        default:
            return "unknown";
    }
}

}  // namespace eng

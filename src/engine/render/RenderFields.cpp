/*
 * Turns a layer mask from content into bits, writing `out` only on success; an empty list gives 0.
 */
#include "engine/render/RenderFields.h"

namespace eng {

bool ParseLayerMask(const Json& j, uint32_t& out, FieldContext& c) {
    if (j.is_number_integer()) {
        // -1 wraps to all 32 bits set.
        out = static_cast<uint32_t>(j.get<int64_t>());
        return true;
    }
    if (!j.is_array()) return c.Fail("expected a layer mask: a whole number or a list of layer names"), false;
    uint32_t mask = 0;
    for (const auto& name : j) {
        // Entries that are not strings become -1 and fail like unknown names.
        int layer = name.is_string() ? LayerNames::Find(name.get<std::string>()) : -1;
        if (layer < 0 || layer >= 32) {
            c.Fail("unknown layer " + name.dump());
            return false;
        }
        mask |= 1u << layer;
    }
    out = mask;
    return true;
}

}  // namespace eng

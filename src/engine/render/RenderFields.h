#pragma once
// Field readers shared by the render components.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"

namespace eng {

// A layer mask as content writes it: a whole number (-1 for every layer) or a list of layer names.
bool ParseLayerMask(const Json& j, uint32_t& out, FieldContext& c);

template <typename T, uint32_t T::*Member>
bool ReadLayerMask(T& self, const Json& j, FieldContext& c) {
    return ParseLayerMask(j, self.*Member, c);
}

}  // namespace eng

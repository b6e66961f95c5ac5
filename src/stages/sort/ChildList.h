#pragma once
// The components of type T on the direct children of an object, in sibling order: how the sorting
// rows and lists find their members without a hand-kept list in the prefab.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace jiffy {

template <typename T>
std::vector<eng::Handle<T>> ChildComponents(const eng::GameObject& parent) {
    std::vector<eng::Handle<T>> out;
    for (const auto& child : parent.Children())
        if (T* c = child->GetComponent<T>()) out.emplace_back(c);
    return out;
}

template <typename T>
T* At(const std::vector<eng::Handle<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

}  // namespace jiffy

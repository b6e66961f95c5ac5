#pragma once
// Shows the objects belonging to one key and hides the others: every entry whose key is the current
// key is active. Applied whenever the key changes; an empty list changes nothing.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

struct KeyedObjectEntry {
    std::string key;
    eng::Handle<eng::GameObject> object;
};

class KeyedObjectSwitcher : public eng::Component {
public:
    // Content fields: parallel lists, the i-th key belongs to the i-th object.
    std::vector<std::string> keys;
    std::vector<eng::Handle<eng::GameObject>> objects;
    std::string currentKey;

    static void Fields(eng::FieldList<KeyedObjectSwitcher>& f);

    void SetKey(std::string key) { currentKey = std::move(key); }
    void Update() override;
    void Apply();

private:
    bool applied_ = false;
    std::string appliedKey_;
};

}  // namespace jiffy

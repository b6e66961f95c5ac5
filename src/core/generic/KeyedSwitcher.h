#pragma once
// What the keyed switchers share: a list of keys beside a list of values, the current key, and the
// key last looked up, so that a key is looked up once until it changes. A key that no entry has
// leaves the target as it was. Whether a lookup with nothing to look through counts, or is tried
// again on the next one, is each switcher's own rule, given to the constructor.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace jiffy {

class KeyedSwitcher : public eng::Component {
public:
    // Entry i is keys[i] with the switcher's value i.
    std::vector<std::string> keys;
    std::string currentKey;

    const std::string& GetKey() const { return currentKey; }
    void SetKey(std::string key) { currentKey = std::move(key); }
    // The key last looked up; none before the first lookup that counted.
    const std::optional<std::string>& AppliedKey() const { return appliedKey_; }
    // How many lookups walked the keys.
    int Walks() const { return walks_; }

protected:
    // When a lookup is put off to the next one instead of settling the key.
    enum class Retry {
        kNever,          // every lookup settles its key, even with both lists empty
        kWhileNoKeys,    // put off while there are no keys
        kWhileNoValues,  // put off while either list is empty
    };

    explicit KeyedSwitcher(Retry retry) : retry_(retry) {}

    // True until the current key has been looked up.
    bool KeyChanged() const { return !appliedKey_ || *appliedKey_ != currentKey; }
    // Looks the current key up among entries that have one of `values` values: the index of its
    // first entry, or none. Settles the key unless the retry rule puts the lookup off.
    std::optional<size_t> LookUp(size_t values);

private:
    Retry retry_;
    std::optional<std::string> appliedKey_;
    int walks_ = 0;
};

}  // namespace jiffy

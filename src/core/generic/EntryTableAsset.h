#pragma once
// A keyed table of content records: the entries in the order the file holds them, and an index from
// key to entry built on the first lookup. A duplicate key is a data error: it is logged once when the
// index is built and the first entry with that key stays the one found.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/generic/RecordFields.h"
#include "engine/scene/Log.h"

namespace jiffy {

// How a key is written in the duplicate message; tables with their own key type overload it.
inline std::string DescribeKey(int32_t key) {
    return std::to_string(key);
}

// The key of an entry: its `id` unless the table says otherwise.
struct KeyById {
    template <typename E>
    auto operator()(const E& e) const {
        return e.id;
    }
};

template <typename TEntry, typename TKey = int32_t, typename KeyOf = KeyById>
class EntryTableAsset {
public:
    using Entry = TEntry;
    using Key = TKey;

    // `name` leads the duplicate message, so that the log says which table holds the fault.
    explicit EntryTableAsset(std::string name = "EntryTableAsset") : name_(std::move(name)) {}

    std::vector<TEntry> items;

    // The entry under `key`, building the index first if needed; null when no entry has the key.
    const TEntry* Get(TKey key) const {
        if (!indexed_) BuildIndex();
        return Lookup(key);
    }
    // The same without building: callers use it only after a Get.
    const TEntry* Lookup(TKey key) const {
        auto it = index_.find(key);
        return it == index_.end() || it->second >= items.size() ? nullptr : &items[it->second];
    }
    const TEntry* Find(TKey key) const { return Lookup(key); }

    // A new index over every entry, first to last.
    void BuildIndex() const {
        index_.clear();
        indexed_ = true;
        for (size_t i = 0; i < items.size(); ++i) AddToIndex(KeyOf{}(items[i]), i);
    }
    bool HasIndex() const { return indexed_; }
    const std::string& Name() const { return name_; }

    // Every key that more than one entry uses, once each, in list order (for content checks).
    std::vector<TKey> DuplicateKeys() const {
        std::unordered_map<TKey, int> seen;
        std::vector<TKey> out;
        for (const TEntry& e : items) {
            if (++seen[KeyOf{}(e)] == 2) out.push_back(KeyOf{}(e));
        }
        return out;
    }

private:
    void AddToIndex(TKey key, size_t position) const {
        if (!index_.emplace(key, position).second) {
            eng::Log::Error("{}: duplicate id {}{}", name_, DescribeKey(key), kDuplicateClosing);
        }
    }

    static constexpr const char* kDuplicateClosing = "; the first entry with it stays";

    std::string name_;
    // Built lazily by const lookups: tables are read-only content once loaded.
    mutable std::unordered_map<TKey, size_t> index_;
    mutable bool indexed_ = false;
};

}  // namespace jiffy

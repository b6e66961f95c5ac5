/*
 * Finds parts by scanning one list from the front and builds sprite names and text keys from ids.
 */
#include "core/data/CardPartTable.h"

#include <fmt/format.h>

namespace jiffy {
namespace {

// Only 0 is replaced: icon 0 gives "icon_1", while 900 stays "icon_900" whether or not a part has
// it.
int32_t ZeroAsDefault(int32_t id) {
    return id == 0 ? kDefaultCardPartId : id;
}

}  // namespace

std::vector<int32_t> CardPartTable::StartIds(const std::vector<CardPart>& parts) {
    std::vector<int32_t> ids;
    for (const CardPart& p : parts) {
        if (p.owned == CardPartSource::Start) ids.push_back(p.id);
    }
    return ids;
}

const CardPart* CardPartTable::Find(const std::vector<CardPart>& parts, int32_t id) {
    for (const CardPart& p : parts) {
        // With a repeated id the first part wins. The pointer leads into the caller's vector, so
        // it must not outlive it.
        if (p.id == id) return &p;
    }
    return nullptr;
}

int32_t CardPartTable::KnownOrDefault(const std::vector<CardPart>& parts, int32_t id) {
    return Find(parts, id) ? id : kDefaultCardPartId;
}

std::string CardPartTable::IconSpriteName(int32_t id) {
    return fmt::format("icon_{}", ZeroAsDefault(id));
}

std::string CardPartTable::FirstWordKey(int32_t id) {
    return fmt::format("card.first.{:03}", ZeroAsDefault(id));
}

std::string CardPartTable::SecondWordKey(int32_t id) {
    return fmt::format("card.second.{:03}", ZeroAsDefault(id));
}

}  // namespace jiffy

#pragma once
// The parts a player card is made of: icons, first title words and second title words. Each part has
// the id the save keeps, the key of its picture or text, and how the player comes to own it. The
// title is the first word's text followed at once by the second's, with no separator, so a language
// that needs a space carries it at the end of its first words.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/generic/RecordFields.h"

namespace jiffy {

// How the player comes to own a part. Every part is owned in exactly one way: a part that an unlock
// condition grants is never also a prize of the daily draw.
enum class CardPartSource : int32_t { Start = 1, Reward = 2, Prize = 3 };

template <>
struct EnumNames<CardPartSource> {
    static constexpr std::array<std::pair<const char*, CardPartSource>, 3> kNames{{
        {"start", CardPartSource::Start},
        {"reward", CardPartSource::Reward},
        {"prize", CardPartSource::Prize},
    }};
};

// The card's default ids (a fresh save's card triple) and what an id no part has is shown as.
constexpr int32_t kDefaultCardPartId = 1;
// The save keeps a new-item bit per id: 256 for icons, 512 for each word list.
constexpr int32_t kIconIdLimit = 256;
constexpr int32_t kTitleWordIdLimit = 512;

struct CardPart {
    int32_t id = 0;
    std::string key;  // icons: the picture's asset key; words: the text key
    CardPartSource owned = CardPartSource::Start;

    static void Fields(RecordFields<CardPart>& f) {
        f("id", &CardPart::id)("key", &CardPart::key)("owned", &CardPart::owned);
    }
};

struct CardPartTable {
    std::vector<CardPart> icons;
    std::vector<CardPart> firstWords;
    std::vector<CardPart> secondWords;

    static void Fields(RecordFields<CardPartTable>& f) {
        using T = CardPartTable;
        f("icons", &T::icons)("firstWords", &T::firstWords)("secondWords", &T::secondWords);
    }

    // The ids owned at the start, in table order: what a new game's owned lists hold.
    static std::vector<int32_t> StartIds(const std::vector<CardPart>& parts);
    // The part with the id, or null.
    static const CardPart* Find(const std::vector<CardPart>& parts, int32_t id);
    // The id to show for an id read from elsewhere (a leaderboard row, an old save): itself when a
    // part has it, else the default, so an unknown id never shows something left over.
    static int32_t KnownOrDefault(const std::vector<CardPart>& parts, int32_t id);

    // Names by id, with 0 read as the default: the interface sprite table's entry of an icon
    // ("icon_7") and the text keys of the two word lists ("card.first.007").
    static std::string IconSpriteName(int32_t id);
    static std::string FirstWordKey(int32_t id);
    static std::string SecondWordKey(int32_t id);
};

}  // namespace jiffy

/*
 * Turns card part ids and player names into what the card's widgets draw. An id is first mapped
 * through the part table to a known one and then to a sprite or a localized word, while a name is
 * decoded one UTF-8 sequence at a time and rebuilt. Nothing is cached: each call reads the game
 * database again, and a missing database gives the default id or an empty sprite key.
 */
#include "ui/screens/card/CardText.h"

#include "core/app/GameManager.h"
#include "core/data/CardPartTable.h"
#include "core/data/GameDatabase.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace jiffy {
namespace {

const CardPartTable* Parts() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? &db->cardParts : nullptr;
}

// The member pointer picks the list that the id is checked against, so icons and both kinds of
// word share one fallback.
int32_t Known(const std::vector<CardPart> CardPartTable::*list, int32_t id) {
    const CardPartTable* parts = Parts();
    return parts ? CardPartTable::KnownOrDefault(parts->*list, id) : kDefaultCardPartId;
}

// The length of the UTF-8 sequence that starts at s[i], or 0 when it is not a valid one.
size_t SequenceLength(const std::string& s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x80 matches no pattern and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms spend more bytes than the code point needs: C0 AF decodes to 0x2F, which fits
    // in one byte, so it is refused.
    const bool overlong = (n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::string CardText::IconSprite(int32_t iconId) {
    const int32_t id = Known(&CardPartTable::icons, iconId);
    if (const GameDatabase* db = GameManager::GetGameDatabase())
        if (const SpriteEntry* e = db->uiConfig.GetSpriteTableC().Get(CardPartTable::IconSpriteName(id)))
            return e->sprite;
    return {};
}

std::string CardText::FirstWord(int32_t id) {
    return GameManager::Localize(CardPartTable::FirstWordKey(Known(&CardPartTable::firstWords, id)));
}

std::string CardText::SecondWord(int32_t id) {
    return GameManager::Localize(CardPartTable::SecondWordKey(Known(&CardPartTable::secondWords, id)));
}

std::string CardText::SafeName(const std::string& name) {
    std::string out;
    size_t shown = 0;
    for (size_t i = 0; i < name.size();) {
        const size_t n = SequenceLength(name, i);
        // Tested before anything is appended, so a name of exactly 32 code points gets no
        // ellipsis; only a 33rd brings it, in addition to the 32 already shown.
        if (shown == kNameLimit) {
            out += "\xE2\x80\xA6";  // ...
            break;
        }
        if (n == 0) {
            out += "\xEF\xBF\xBD";  // the replacement character
            // Only the bad byte is skipped, so a valid character right behind it still shows.
            ++i;
        } else {
            const unsigned char c = static_cast<unsigned char>(name[i]);
            // A control character becomes a space and still counts towards the limit.
            if (n > 1 || (c >= 0x20 && c != 0x7F))
                out.append(name, i, n);
            else
                out += ' ';
            i += n;
        }
        ++shown;
    }
    return out;
}

void CardText::ShowIcon(eng::Image* image, int32_t iconId) {
    if (!image) return;
    if (std::string sprite = IconSprite(iconId); !sprite.empty()) image->sprite = sprite;
}

void CardText::ShowName(eng::Text* text, const std::string& name) {
    if (!text) return;
    text->literal = true;
    text->SetText(SafeName(name));
}

}  // namespace jiffy

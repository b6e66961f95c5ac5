#pragma once
// How the player card's parts are drawn wherever a card is shown: the icon's picture, the two title
// words and the title they make (joined with no separator), and the player's name. An id that no card
// part has (from a leaderboard row or an old save) shows the default part, never something left over
// from an earlier row; a name is shown as it stands, never read as markup, with broken UTF-8 mended
// and a long name cut short.
#include <cstdint>
#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class CardText {
public:
    static constexpr size_t kNameLimit = 32;  // code points shown of a player's name

    // The picture key of the icon (an unknown id or 0 gives the default icon's).
    static std::string IconSprite(int32_t iconId);
    static std::string FirstWord(int32_t id);
    static std::string SecondWord(int32_t id);
    static std::string Title(int32_t firstId, int32_t secondId) {
        return FirstWord(firstId) + SecondWord(secondId);
    }
    // The name made safe to draw: invalid UTF-8 replaced, control characters dropped, at most
    // kNameLimit code points (an ellipsis marks a cut).
    static std::string SafeName(const std::string& name);

    static void ShowIcon(eng::Image* image, int32_t iconId);
    // Sets a text to a player's name, drawn literally.
    static void ShowName(eng::Text* text, const std::string& name);
};

}  // namespace jiffy

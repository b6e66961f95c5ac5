#pragma once
// The popup that shows what a draw gave: a title by the prize's kind and the icon or the word won.
// An unknown kind leaves it with no title and no frame.
#include <cstdint>

#include "engine/scene/Handle.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class SceneContentLoader;

class DrawResultPopupView {
public:
    static constexpr const char* kRoot = "UiRoot/DailyDraw/Popup";
    static constexpr const char* kTitleKeys[3] = {"draw.result.icon", "draw.result.first_word",
                                                  "draw.result.second_word"};

    explicit DrawResultPopupView(const SceneContentLoader& content);

    // Fills the popup for a prize of `kind` (1 icon, 2 first word, 3 second word) and `itemId`.
    void ShowPrize(int32_t kind, int32_t itemId);
    void RequestShow() { panel_.RequestShow(); }
    void ApplyVisibility() { panel_.Apply(); }

private:
    VisibilityHandle panel_;
    eng::Handle<eng::GameObject> iconFrame_, firstFrame_, secondFrame_;
    eng::Handle<eng::Image> icon_;
    eng::Handle<eng::Text> title_, firstWord_, secondWord_;
};

}  // namespace jiffy

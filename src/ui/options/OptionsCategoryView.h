#pragma once
// The options screen's list of three categories (sound, display, help): the cursor-menu rules with a
// short settle before the highlight is replayed at once, and a panel that collapses while one of the
// option pages is open. The cursor stays on the category last chosen between openings.
#include <array>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class PlayerInputState;

enum class OptionsCategory : int { Audio = 0, Display = 1, Help = 2 };

class OptionsCategoryView {
public:
    static constexpr int kRowCount = 3;
    static constexpr float kSettleSeconds = 0.034f;
    static constexpr const char* kRowPaths[kRowCount] = {
        "Categories/Panel/Rows/Audio", "Categories/Panel/Rows/Display", "Categories/Panel/Rows/Help"};
    static constexpr const char* kRowKeys[kRowCount] = {"options.category.audio", "options.category.display",
                                                        "options.category.help"};
    static constexpr const char* kTitleKey = "options.title";
    static constexpr const char* kHintKey = "options.hint";

    explicit OptionsCategoryView(eng::GameObject* holder);

    void Open();
    void ResetChoice();
    void EnableInput() { buttons_.SetEnabledAll(true); }
    void DisableInput() { buttons_.SetEnabledAll(false); }
    void SetShown(bool shown);
    bool Update(const PlayerInputState& in, bool backClicked, float dt);
    void RequestShow() { handle_.RequestShow(); }
    VisibilityHandle& Handle() { return handle_; }
    AnimatedButtonGroup& Buttons() { return buttons_; }

    bool decided = false;
    bool cancelled = false;
    float settleTimer = 0;
    int cursor = 0;

private:
    void PlayRow(int row, int state, bool atOnce);
    void HighlightAll(int row, bool atOnce);

    VisibilityHandle handle_;
    eng::Handle<eng::Text> title_;
    eng::Handle<eng::GameObject> panel_;
    std::array<eng::Handle<AnimatedUiElement>, kRowCount> rows_;
    std::array<eng::Handle<eng::Text>, kRowCount> labels_;
    AnimatedButtonGroup buttons_;
};

}  // namespace jiffy

#pragma once
// The daily draw's menu: a draw row (its price, or the first-of-the-day price with a marker) and a
// quit row, driven by the cursor-menu rules. With nothing left to draw only the quit row shows, with
// a notice. Confirming the draw row without enough points is refused: the menu stays usable.
#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class PlayerInputState;
class SceneContentLoader;

enum class DrawMenuMode : int32_t { Regular = 0, FirstOfDay = 1, NothingLeft = 2 };

class DailyDrawView {
public:
    static constexpr const char* kRoot = "UiRoot/DailyDraw/Menu";
    static constexpr int kDrawRow = 0, kQuitRow = 1;
    static constexpr const char* kRowNames[2] = {"Draw", "Quit"};
    static constexpr const char* kDrawKey = "draw.row.draw";
    static constexpr const char* kFirstDrawKey = "draw.row.first_draw";
    static constexpr const char* kQuitKey = "draw.row.quit";
    static constexpr const char* kDailyKey = "draw.daily_caption";
    static constexpr const char* kNothingLeftKey = "draw.nothing_left";

    bool done = false;
    bool cancelled = false;
    bool nothingLeft = false;

    explicit DailyDrawView(const SceneContentLoader& content);

    void Open(DrawMenuMode mode, int32_t regularCost, int32_t firstDrawCost);
    // One frame of the menu. True on a decision; `refused` is set when the draw row was confirmed
    // with fewer points than `cost` (no decision is taken then, the menu stays as it is).
    bool Update(const PlayerInputState& in, bool backClicked, uint32_t points, int32_t cost, bool& refused);
    void EnableInput();
    void DisableInput();
    int Cursor() const { return menu_.cursor; }
    void RequestShow() { panel_.RequestShow(); }
    void ApplyVisibility() { panel_.Apply(); }

private:
    VisibilityHandle panel_;
    eng::Handle<eng::Text> notice_, dailyCaption_;
    eng::Handle<eng::GameObject> daily_, drawRow_;
    CursorMenu menu_;
};

}  // namespace jiffy

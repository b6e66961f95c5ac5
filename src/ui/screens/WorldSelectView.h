#pragma once
// The world carousel: the current world on the centre card, its neighbours on the left and right,
// the two texts about the current world, and the two arrows. Left and right (keys, pad, a swipe, the
// arrows or a side card) turn it with a short slide; confirm (or a click on the centre card) picks the
// world. Its position lasts for the whole run, and stage select reads the world from it.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Text;
class VideoPlayer;
}  // namespace eng

namespace jiffy {

class CarouselCard;
class PlayerInputState;
class SceneContentLoader;

enum class WorldCard : int32_t { Centre = 0, Left = 1, Right = 2, SlideA = 3, SlideB = 4 };

class WorldSelectView {
public:
    static constexpr const char* kRootPath = "UiRoot/Worlds";
    static constexpr const char* kCardPaths[5] = {"UiRoot/Worlds/Cards/Centre", "UiRoot/Worlds/Cards/Left",
                                                  "UiRoot/Worlds/Cards/Right", "UiRoot/Worlds/Cards/SlideA",
                                                  "UiRoot/Worlds/Cards/SlideB"};
    static constexpr const char* kTitleKey = "worlds.title";
    static constexpr const char* kNotReadyKey = "worlds.not_ready";
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr int kStartBit = 22, kRightMouseBit = 25;
    // The looping movie of each world, recorded from its play: "movies/world_<kind>".
    static constexpr const char* kPreviewPrefix = "movies/world_";

    bool decided = false;
    bool cancelled = false;
    float slideTimer = 0;
    int index = 0;

    explicit WorldSelectView(const SceneContentLoader& content);

    void Open();
    // One frame of input; true only on the frame of a confirm. `swipe` is -1 for a release toward +x
    // (the previous world), +1 toward -x, 0 for none.
    bool Update(const PlayerInputState& in, bool backClicked, int swipe, float dt);
    int CurrentWorld() const;
    void EnableInput();
    void DisableInput();
    void Show() { root_.RequestShow(); }
    bool ApplyVisibility() { return root_.Apply(); }
    // Starts the preview movie of a world from its beginning; stops it when the screen goes.
    void PlayPreview(int world);
    void StopPreview();
    static std::string PreviewClip(int world);
    const eng::VideoPlayer* PreviewPlayer() const { return previewPlayer_.Get(); }
    VisibilityHandle& Handle() { return root_; }

    // Worlds without stages yet are shown with a ribbon and refuse the confirm.
    void SetReady(std::vector<bool> ready) { ready_ = std::move(ready); }
    bool IsReady(int position) const;
    CarouselCard* Card(WorldCard card) const { return cards_[static_cast<int>(card)].Get(); }
    static int Wrap(int index, int step, int length) { return ((index + step) % length + length) % length; }

private:
    void SetCardContent(WorldCard card, int position);
    void PlayCardState(WorldCard card, int role, bool force);
    void SetCardActive(WorldCard card, bool active);
    void PutAtRest();
    void RefreshTexts();
    void Move(int direction);
    const std::vector<int>& Worlds() const;
    int Prev() const { return Wrap(index, -1, Length()); }
    int Next() const { return Wrap(index, 1, Length()); }
    int Length() const { return static_cast<int>(Worlds().size()); }

    VisibilityHandle root_;
    eng::Handle<eng::Text> title_, descriptionA_, descriptionB_;
    eng::Handle<eng::GameObject> preview_;
    eng::Handle<eng::VideoPlayer> previewPlayer_;
    std::array<eng::Handle<CarouselCard>, 5> cards_;
    AnimatedButtonGroup confirmTargets_, leftTargets_, rightTargets_;
    std::vector<bool> ready_;
};

}  // namespace jiffy

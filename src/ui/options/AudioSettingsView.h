#pragma once
// The sound page of the options screen: for music and for effects a mute toggle, a step down, a step
// up and a gauge of ten segments that can be clicked. Every change is written into the settings
// record and heard at once; the save is committed when the options screen is left.
#include <array>

#include <glm/glm.hpp>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class AudioSettingsData;
class PlayerInputState;

enum class AudioCellKind : int { Mute0 = 0, Down0 = 1, Up0 = 2, Mute1 = 3, Down1 = 4, Up1 = 5 };

class AudioSettingsView {
public:
    static constexpr int kCellCount = 6, kSegments = 10, kChannels = 2, kStep = 10;
    static constexpr const char* kCellPaths[kCellCount] = {
        "Audio/Panel/Music/Mute",   "Audio/Panel/Music/Down",   "Audio/Panel/Music/Up",
        "Audio/Panel/Effects/Mute", "Audio/Panel/Effects/Down", "Audio/Panel/Effects/Up"};
    static constexpr const char* kGaugePaths[kChannels] = {"Audio/Panel/Music/Gauge/Seg",
                                                           "Audio/Panel/Effects/Gauge/Seg"};
    static constexpr const char* kTitleKey = "options.audio.title";
    static constexpr const char* kCaptionKeys[kChannels] = {"options.audio.music", "options.audio.effects"};
    static constexpr glm::vec4 kMutedTint{0.5f, 0.5f, 0.5f, 1}, kLitTint{1, 1, 1, 1};  // over the paint

    explicit AudioSettingsView(eng::GameObject* holder);

    void Open();
    void EnableInput();
    void DisableInput();
    void ResetButtons();
    // Always false: the options screen watches the cancelled flag.
    bool Update(const PlayerInputState& in, bool backClicked);
    void RequestShow() { handle_.RequestShow(); }
    VisibilityHandle& Handle() { return handle_; }
    AnimatedButtonGroup& CellButtons() { return cellButtons_; }
    AnimatedButtonGroup& SegmentButtons(int channel) { return segmentButtons_[static_cast<size_t>(channel)]; }
    // The lit part of segment i of a channel, and the muted mark of a channel (for tests and looks).
    eng::GameObject* LitPart(int channel, int segment) const;
    eng::GameObject* MutedMark(int channel) const;
    glm::vec4 SegmentTint(int channel, int segment) const;

    static int KindAt(glm::ivec2 cell) { return cell.y * 3 + cell.x; }
    static glm::ivec2 CellOf(int kind) { return {kind % 3, kind / 3}; }

    bool decided = false;
    bool cancelled = false;
    glm::ivec2 cursor{0, 0};

private:
    void PlayCell(int kind, int state, bool force);
    void HighlightAll();
    void Refresh();
    void ApplyAudio();

    VisibilityHandle handle_;
    eng::Handle<eng::Text> title_;
    std::array<eng::Handle<eng::Text>, kChannels> captions_;
    std::array<eng::Handle<AnimatedUiElement>, kCellCount> cells_;
    AnimatedButtonGroup cellButtons_;
    std::array<std::array<eng::Handle<eng::GameObject>, kSegments>, kChannels> lit_;
    std::array<std::array<eng::Handle<eng::Image>, kSegments>, kChannels> segmentGraphics_;
    std::array<AnimatedButtonGroup, kChannels> segmentButtons_;
    // The lit parts' own paint, which the mute tint darkens.
    std::array<std::array<glm::vec4, kSegments>, kChannels> paint_{};
};

}  // namespace jiffy

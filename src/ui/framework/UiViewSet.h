#pragma once
// A group of views that a screen module adds to one of the interface roots: registered once from the
// module (`UiViewSetRegistration` at namespace scope) for the content scene its objects are in, built
// when that root binds its content, kept for the whole run, and applied once a frame after the root's
// own views. So a screen's cursors and scroll positions survive from one visit to the next without
// the roots knowing the screen.
#include <array>
#include <memory>
#include <vector>

namespace jiffy {

class SceneContentLoader;

// The content scene a view set is bound to: the interface (UiViewRoot) or the menu panels
// (MenuViewRoot).
enum class UiContent { Interface = 0, MenuPanels = 1 };

class UiViewSet {
public:
    virtual ~UiViewSet() = default;
    virtual void ApplyVisibility() = 0;
    // The root's apply pass of one frame, with the frame's time.
    virtual void Tick(float dt) {
        (void)dt;
        ApplyVisibility();
    }
    // Once, when the boot flow has loaded the save (or found none): the loaded progress is there.
    virtual void OnSaveLoaded() {}
};

using UiViewSetFactory = std::unique_ptr<UiViewSet> (*)(const SceneContentLoader& content);

struct UiViewSetRegistration {
    explicit UiViewSetRegistration(UiViewSetFactory factory, UiContent content = UiContent::Interface) {
        Factories(content).push_back(factory);
    }
    static std::vector<UiViewSetFactory>& Factories(UiContent content = UiContent::Interface) {
        static std::array<std::vector<UiViewSetFactory>, 2> factories;
        return factories[static_cast<size_t>(content)];
    }
};

}  // namespace jiffy

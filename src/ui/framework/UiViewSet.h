#pragma once
// A group of views that a screen module adds to the interface root: registered once from the module
// (`UiViewSetRegistration` at namespace scope), built when the root binds the interface content, kept
// for the whole run, and applied once a frame after the root's own views. So a screen's cursors and
// scroll positions survive from one visit to the next without the root knowing the screen.
#include <memory>
#include <vector>

namespace jiffy {

class SceneContentLoader;

class UiViewSet {
public:
    virtual ~UiViewSet() = default;
    virtual void ApplyVisibility() = 0;
};

using UiViewSetFactory = std::unique_ptr<UiViewSet> (*)(const SceneContentLoader& content);

struct UiViewSetRegistration {
    explicit UiViewSetRegistration(UiViewSetFactory factory) { Factories().push_back(factory); }
    static std::vector<UiViewSetFactory>& Factories() {
        static std::vector<UiViewSetFactory> factories;
        return factories;
    }
};

}  // namespace jiffy

#pragma once
// The shape of the simplest views: one shown-and-hidden object and, where the view has one, one text.
// The one-object panels and labels share these three operations instead of each defining its own.
#include <string>

#include "engine/canvas/Text.h"
#include "engine/scene/Handle.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class SceneContentLoader;

class MenuViewParts {
public:
    void RequestShow() { handle.RequestShow(); }
    bool ApplyVisibility() { return handle.Apply(); }
    void SetLabel(const std::string& text);
    const std::string& Label() const;

    VisibilityHandle handle;
    eng::Handle<eng::Text> label;

    // The object at `path`, or null with an error that names the view and the path.
    static eng::GameObject* Require(const SceneContentLoader& content, const char* view,
                                    const std::string& path);
    // The text on the object at `path` (logged when either is missing).
    static eng::Text* RequireText(const SceneContentLoader& content, const char* view,
                                  const std::string& path);
    // Thousands grouped with commas: 1,235.
    static std::string FormatNumber(uint32_t value);
};

}  // namespace jiffy

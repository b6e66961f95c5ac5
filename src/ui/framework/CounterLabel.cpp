/*
 * Binds the path's object for visibility and its Value child as the label, blank until first set.
 */
#include "ui/framework/CounterLabel.h"

#include <string>

namespace jiffy {

CounterLabel::CounterLabel(const SceneContentLoader& content, const char* path, const char* view) {
    handle = VisibilityHandle(Require(content, view, path));
    label = RequireText(content, view, std::string(path) + "/Value");
    SetLabel("");
}

}  // namespace jiffy

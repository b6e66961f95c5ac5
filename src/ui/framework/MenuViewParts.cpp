/*
 * Helpers for simple views: label access that tolerates a missing text, scene lookups that log
 * what is absent, and digit grouping.
 */
#include "ui/framework/MenuViewParts.h"

#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace jiffy {

void MenuViewParts::SetLabel(const std::string& text) {
    if (eng::Text* t = label.Get()) t->SetText(text);
}

const std::string& MenuViewParts::Label() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kEmpty;
    eng::Text* t = label.Get();
    return t ? t->text : kEmpty;
}

eng::GameObject* MenuViewParts::Require(const SceneContentLoader& content, const char* view,
                                        const std::string& path) {
    eng::GameObject* o = content.FindByPath(path);
    if (!o) eng::Log::Error("{}: the interface has no {}", view, path);
    return o;
}

eng::Text* MenuViewParts::RequireText(const SceneContentLoader& content, const char* view,
                                      const std::string& path) {
    eng::GameObject* o = Require(content, view, path);
    // Require has already logged the missing object, so no second error follows.
    if (!o) return nullptr;
    eng::Text* t = o->GetComponent<eng::Text>();
    if (!t) eng::Log::Error("{}: {} has no text", view, path);
    return t;
}

std::string MenuViewParts::FormatNumber(uint32_t value) {
    std::string digits = std::to_string(value), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 12345 gets it at i = 2, giving
        // 12,345. The i > 0 test keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace jiffy

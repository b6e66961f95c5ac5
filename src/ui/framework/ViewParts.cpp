/*
 * Looks up interface objects and components by path and writes their texts. FindText and FindImage
 * go through Find, and each failed lookup gives null and an error line naming the view and the
 * path, so a caller has to check the result.
 */
#include "ui/framework/ViewParts.h"

#include "core/app/AppRoot.h"
#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "ui/framework/MenuButtonTarget.h"
#include "ui/framework/TickerView.h"

namespace jiffy::viewparts {

eng::GameObject* Find(eng::GameObject* holder, const char* view, const std::string& path) {
    // An empty path means the holder itself. A null holder is logged like a missing path.
    eng::GameObject* o = holder ? (path.empty() ? holder : holder->FindChild(path)) : nullptr;
    if (!o) eng::Log::Error("{}: no object at {}", view, path);
    return o;
}

eng::Text* FindText(eng::GameObject* holder, const char* view, const std::string& path) {
    eng::GameObject* o = Find(holder, view, path);
    eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
    // Logged only when the object exists, since Find has already reported a missing one.
    if (o && !t) eng::Log::Error("{}: no text at {}", view, path);
    return t;
}

eng::Image* FindImage(eng::GameObject* holder, const char* view, const std::string& path) {
    eng::GameObject* o = Find(holder, view, path);
    eng::Image* i = o ? o->GetComponent<eng::Image>() : nullptr;
    if (o && !i) eng::Log::Error("{}: no picture at {}", view, path);
    return i;
}

MenuButtonTarget* TargetOn(eng::GameObject* object, int id) {
    if (!object) return nullptr;
    MenuButtonTarget* t = object->GetComponent<MenuButtonTarget>();
    if (!t) t = &object->AddComponent<MenuButtonTarget>();
    // The id is written on every call, so binding again with another id renumbers the existing
    // target.
    t->id = id;
    return t;
}

void SetText(eng::Text* text, const std::string& value) {
    if (text && text->text != value) text->text = value;
}

void SetTickerHint(const std::string& text) {
    // Without an app root, loaded interface content or the hint object, the hint is dropped
    // without a log line.
    if (!AppRoot::Exists()) return;
    SceneContentLoader* content = AppRoot::Instance()->ContentLoader(AppRoot::kInterfaceContent);
    eng::GameObject* o = content ? content->FindByPath(TickerView::kHintTextPath) : nullptr;
    if (auto* t = o ? o->GetComponent<eng::Text>() : nullptr) SetText(t, text);
}

}  // namespace jiffy::viewparts

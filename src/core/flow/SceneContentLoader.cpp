/*
 * Builds a content scene on a later frame, keeps handles to its root objects and shows or hides
 * them all together. SetVisible only records a request; Update applies it when it differs from
 * applied_ and then clears it, so a caller has to ask again every frame to keep the scene on
 * screen.
 */
#include "core/flow/SceneContentLoader.h"

#include "core/app/GameManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace jiffy {

void SceneContentLoader::Load(std::string sceneKey, std::string contentName) {
    loading_ = true;
    sceneKey_ = std::move(sceneKey);
    contentName_ = std::move(contentName);
    StartRoutine(LoadRoutine());
}

eng::Routine SceneContentLoader::LoadRoutine() {
    co_await eng::NextFrame{};  // loads complete on a later frame, as the store's own do
    std::string error = "no asset store";
    auto* assets = GetWorld().Service<eng::AssetStore>();
    auto prefab = assets ? assets->TryLoad<eng::Prefab>(sceneKey_, error) : nullptr;
    if (!prefab || !prefab->InstantiateScene(GetWorld(), contentName_))
        eng::Log::Error("SceneContentLoader: the content scene {} could not be loaded: {}", contentName_,
                        prefab ? "it could not be built" : error);
    roots_.clear();
    // The roots start hidden and appear only after a call to SetVisible.
    if (eng::Scene* scene = GetContentScene()) {
        for (const auto& root : scene->Roots()) roots_.emplace_back(root.get());
        for (auto& root : roots_) {
            root->SetActive(false);
            GameManager::ApplyFontsInChildren(root.Get());
        }
    }
    loading_ = false;
    co_await eng::NextFrame{};
}

eng::Scene* SceneContentLoader::GetContentScene() const {
    return GetWorld().FindScene(contentName_);
}

void SceneContentLoader::SetVisible(bool immediate) {
    requested_ = true;
    // Before the roots exist the request just stays in requested_, because Update returns early
    // without clearing it.
    if (immediate && !roots_.empty()) {
        ApplyActive();
        applied_ = requested_;
        if (callback) callback();
    }
}

void SceneContentLoader::ApplyActive() {
    for (auto& root : roots_)
        if (eng::GameObject* o = root.Get()) o->SetActive(requested_);
}

void SceneContentLoader::Update() {
    if (GetWorld().GetTime().timeScale == 0 || roots_.empty()) return;
    if (applied_ != requested_) {
        ApplyActive();
        applied_ = requested_;
    }
    // The request lasts for one Update: if nobody asks again, the next one finds applied_ true and
    // requested_ false and hides the roots.
    requested_ = false;
    if (callback) callback();
}

// "Panel/List/Row" splits into the root name "Panel" and the path "List/Row"; without a slash the
// root itself is returned. The first live root of that name decides, even if the path is not found
// below it.
eng::GameObject* SceneContentLoader::FindByPath(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    for (const auto& root : roots_) {
        eng::GameObject* o = root.Get();
        if (!o || o->Name() != first) continue;
        return rest.empty() ? o : o->FindChild(rest);
    }
    return nullptr;
}

}  // namespace jiffy

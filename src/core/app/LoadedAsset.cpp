/*
 * Turns a model's JSON description into prefabs and clip names, then looks those names up among
 * the clips of the model's animator. Read comes first and fills the prefabs and the clip list;
 * Prepare works on what Read left and needs the animation library to find the controller. The free
 * functions read prefab data as it is stored, treating a node and the first root of its base
 * prefab as one, so a component, a field or the children may come from either.
 */
#include "core/app/LoadedAsset.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <unordered_map>

#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"

namespace jiffy {
namespace {

// A node's component of `type`, looking through the prefab it references when it has none itself.
const eng::PrefabComponentData* FindComponent(const eng::PrefabNode& node, const std::string& type) {
    // A component on the node itself hides one of the same type in its base. The recursion follows
    // bases of bases until one has the type or the chain ends, and looks at the first root of
    // each.
    for (const auto& c : node.components)
        if (c.type == type) return &c;
    if (node.base && !node.base->Roots().empty()) return FindComponent(node.base->Roots().front(), type);
    return nullptr;
}

// A field of a node's component, an override on the node winning over the referenced prefab's value.
const nlohmann::json* FindField(const eng::PrefabNode& node, const std::string& type,
                                const std::string& field) {
    // An empty objectPath marks an override of this node itself; those with a path are passed
    // over. Without a match, the first component FindComponent meets decides alone: if it lacks
    // the field the result is null, even when a deeper base has it.
    for (const auto& o : node.overrides)
        if (o.objectPath.empty() && o.component == type && o.field == field) return &o.value;
    const eng::PrefabComponentData* c = FindComponent(node, type);
    if (!c) return nullptr;
    auto it = c->fields.find(field);
    return it == c->fields.end() ? nullptr : &*it;
}

// The node's own children, or those of its base's first root when it has none; the two lists are
// never merged. The reference points into the prefab data, so it must not outlive the prefab.
const std::vector<eng::PrefabNode>& ChildrenOf(const eng::PrefabNode& node) {
    if (node.children.empty() && node.base && !node.base->Roots().empty())
        return node.base->Roots().front().children;
    return node.children;
}

// The node at a reference path below `root` ("Rig/Model"); a leading "./" or an empty path is the root.
const eng::PrefabNode* FindNode(const eng::PrefabNode& root, const std::string& path) {
    // Walks down one name at a time: "Rig/Model" finds the child "Rig" of the root, then "Model"
    // below that. Empty parts and "." are skipped, so "./Rig//Model" gives the same node and ""
    // gives the root. Among siblings of one name the first is taken.
    const eng::PrefabNode* at = &root;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == ".") continue;
        const eng::PrefabNode* next = nullptr;
        for (const auto& child : ChildrenOf(*at))
            if (child.name == part) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// Null has two meanings here: the field is absent, which leaves `error` untouched, or it is
// present and did not load, which sets it. Callers therefore have to look at `error`, not at the
// pointer.
std::shared_ptr<const eng::Prefab> LoadOptionalPrefab(eng::AssetStore& assets, const nlohmann::json& j,
                                                      const char* field, const std::string& file,
                                                      std::string& error) {
    if (!j.contains(field)) return nullptr;
    if (!j[field].is_string()) {
        error = file + ": /" + field + ": expected a prefab key";
        return nullptr;
    }
    std::string prefabError;
    auto prefab = assets.TryLoad<eng::Prefab>(j[field].get<std::string>(), prefabError);
    if (!prefab) error = file + ": /" + field + ": " + prefabError;
    return prefab;
}

}  // namespace

void LoadedAsset::Prepare(eng::AnimationLibrary& animations) {
    const eng::Prefab* model = prefab ? prefab.get() : altPrefab.get();
    if (!model || model->Roots().empty()) return;
    const eng::PrefabNode& root = model->Roots().front();
    if (!FindComponent(root, "AnimationQueue")) return;
    const nlohmann::json* target = FindField(root, "AnimationQueue", "target");
    // A missing target, or one that is not a string, means the root itself. A path that leads to
    // no node ends the method at the next check, with clipLengths left as it was.
    const eng::PrefabNode* animated =
        target && target->is_string() ? FindNode(root, target->get<std::string>()) : &root;
    if (!animated) return;
    const nlohmann::json* controllerKey = FindField(*animated, "Animator", "controller");
    if (!controllerKey || !controllerKey->is_string()) return;
    auto controller = animations.Controller(controllerKey->get<std::string>());
    if (!controller) return;

    // Gathers the clips of all layers by name. The pointers are borrowed from the controller's
    // states, so `controller` has to stay in scope until the lengths have been read.
    std::unordered_map<std::string, const eng::AnimationClip*> byName;
    for (const auto& layer : controller->Layers())
        for (const auto& state : layer.states) {
            if (!state.clip) continue;
            // emplace leaves an existing name alone, so the first clip met wins. Two states
            // sharing the same clip are normal and pass without a message; the log is for
            // different clips under one name.
            auto [it, added] = byName.emplace(state.clip->Name(), state.clip.get());
            if (!added && it->second != state.clip.get())
                eng::Log::Info("LoadedAsset: clip '{}' occurs twice in '{}'; the first is kept",
                               state.clip->Name(), controllerKey->get<std::string>());
        }
    // Sized before the search so that clipLengths[i] belongs to clips[i] even when a name is not
    // found. With clips "idle" and "walk" and only "walk" known, at 1.5 s, the result is 0 and
    // 1.5.
    clipLengths.assign(clips.size(), 0.0f);
    for (size_t i = 0; i < clips.size(); ++i) {
        auto it = byName.find(clips[i]);
        if (it == byName.end()) {
            eng::Log::Error("LoadedAsset: no clip '{}' in the animator of '{}'", clips[i], root.name);
            continue;
        }
        clipLengths[i] = it->second->Length();
    }
}

std::shared_ptr<LoadedAsset> LoadedAsset::Read(eng::AssetStore& assets, const std::string& key,
                                               std::string& error) {
    const std::string file = "content/" + key + ".json";
    auto text = assets.ReadText(key + ".json", &error);
    if (!text) return nullptr;
    // With exceptions switched off, bad JSON comes back as a discarded value, which is not an
    // object. Broken syntax and a wrong top-level type thus end in the same message.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        error = file + ": expected {\"prefab\", \"altPrefab\", \"clips\"}";
        return nullptr;
    }
    // Unknown keys are refused, so a misspelling such as "altprefab" stops the load instead of
    // passing for an absent optional field.
    for (const auto& [field, value] : j.items())
        if (field != "prefab" && field != "altPrefab" && field != "clips") {
            error = file + ": /" + field + ": unknown key";
            return nullptr;
        }
    auto asset = std::make_shared<LoadedAsset>();
    asset->prefab = LoadOptionalPrefab(assets, j, "prefab", file, error);
    // Tests the message because a null prefab may just mean an absent field. For the same reason
    // `error` must be empty when Read is called.
    if (!error.empty()) return nullptr;
    asset->altPrefab = LoadOptionalPrefab(assets, j, "altPrefab", file, error);
    if (!error.empty()) return nullptr;
    if (!asset->prefab && !asset->altPrefab) {
        error = file + ": needs a prefab or an altPrefab";
        return nullptr;
    }
    if (j.contains("clips")) {
        if (!j["clips"].is_array()) {
            error = file + ": /clips: expected a list of clip names";
            return nullptr;
        }
        // Order and duplicates are kept, since the position in the list is the number of the
        // animation entry.
        for (size_t i = 0; i < j["clips"].size(); ++i) {
            if (!j["clips"][i].is_string()) {
                error = file + ": /clips/" + std::to_string(i) + ": expected a clip name";
                return nullptr;
            }
            asset->clips.push_back(j["clips"][i].get<std::string>());
        }
    }
    return asset;
}

}  // namespace jiffy

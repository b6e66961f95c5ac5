#pragma once
// Prefabs are JSON trees of objects with components, and references to other prefabs with
// overrides. A file holds one object, or {"roots": [...]} for a content scene of several roots.
//
//   { "name": "PlayButton", "layer": "ui", "position": [0, -120, 0],
//     "components": [ { "type": "Image", "sprite": "ui/button" } ],
//     "children": [ { "prefab": "ui/label", "name": "Label",
//                     "override": { "Text.key": "menu.play" } } ] }
//
// Override keys are "Child/Path/Component.field" ("Component.field" for the referenced root itself).
// Parsing checks every key, component type and field, so an error names the file and the place.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;
class World;
class Prefab;

using PrefabResolver =
    std::function<std::shared_ptr<const Prefab>(const std::string& key, std::string& error)>;

struct PrefabComponentData {
    std::string type;
    nlohmann::json fields;  // the component's object minus "type"
    std::string pointer;    // where it stands in the file
    bool enabled = true;
};

struct PrefabOverride {
    std::string objectPath;  // below the referenced prefab's root; empty for the root
    std::string component;
    std::string field;
    nlohmann::json value;
    std::string pointer;
};

struct PrefabNode {
    std::string name;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;
    std::shared_ptr<const Prefab> base;  // set when the node references another prefab
    std::vector<PrefabOverride> overrides;
    std::vector<PrefabComponentData> components;
    std::vector<PrefabNode> children;
};

class Prefab {
public:
    // Parses and checks `text`; on failure returns null and sets `error` ("file:line:col: ..." or
    // "file: /json/pointer: ..."). `resolve` loads the prefabs that this one references.
    static std::shared_ptr<const Prefab> Parse(const std::string& text, const std::string& file,
                                               const PrefabResolver& resolve, std::string& error);

    const std::string& File() const { return file_; }
    const std::vector<PrefabNode>& Roots() const { return roots_; }
    bool IsScene() const { return scene_; }

    // Builds the first root under `parent` (null: a root of the main scene) and runs Awake inside.
    // Returns null (with one error logged) when a field cannot be applied.
    GameObject* Instantiate(World& world, GameObject* parent = nullptr) const;
    // Builds every root into a new scene of the world named `sceneName`.
    bool InstantiateScene(World& world, const std::string& sceneName) const;

private:
    std::string file_;
    bool scene_ = false;
    std::vector<PrefabNode> roots_;
};

// Layer names as content writes them; the game installs its table at start-up.
class LayerNames {
public:
    static void Set(std::vector<std::string> names);
    static int Find(const std::string& name);  // -1 when unknown
    static const std::string& Name(int index);
};

}  // namespace eng

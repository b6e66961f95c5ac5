/*
 * Turns JSON text into checked prefab trees and builds objects from them. Prefab::Parse sends the
 * nodes through NodeParser, which gathers errors in a FieldContext, and hands out a prefab when
 * there are none. TreeBuilder relies on that check and uses registry lookups without testing them
 * again. Instantiating builds a tree outside the world, runs the deferred fixups, and spawns it if
 * no error was recorded. Layer names become indices during parsing, so the layer table must be
 * installed before that.
 */
#include "engine/scene/Prefab.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

using Json = nlohmann::json;

std::vector<std::string>& LayerTable() {
    static std::vector<std::string> names = {"default"};
    return names;
}

// The product applies z first, then x, then y. With (90, 90, 0), +Y first turns to +Z about x,
// then to +X about y.
glm::quat EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// `byte` is a zero-based offset, while line and column start at 1. In "ab\nc" offset 3 gives
// "2:1". Columns count bytes, so a multi-byte UTF-8 character takes up several.
std::string LineColumn(const std::string& text, size_t byte) {
    int line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return std::to_string(line) + ":" + std::to_string(col);
}

// Reads one object node; every failure goes to ctx.errors with its place.
class NodeParser {
public:
    NodeParser(const PrefabResolver& resolve, FieldContext& ctx) : resolve_(resolve), ctx_(ctx) {}

    void Parse(const Json& j, const std::string& at, PrefabNode& node) {
        ctx_.pointer = at;
        if (!j.is_object()) return ctx_.Fail("expected an object");
        for (auto& [key, value] : j.items()) {
            std::string here = at + "/" + key;
            ctx_.pointer = here;
            if (key == "name") {
                if (!value.is_string()) return ctx_.Fail("expected a string");
                node.name = value.get<std::string>();
            } else if (key == "layer") {
                // A value that is not a string takes the same path as an unknown name. The -1
                // stored below does no harm, since the recorded error makes Prefab::Parse drop the
                // whole tree.
                int layer = value.is_string() ? LayerNames::Find(value.get<std::string>()) : -1;
                if (layer < 0) ctx_.Fail("unknown layer");
                node.layer = layer;
            } else if (key == "active") {
                if (!value.is_boolean())
                    ctx_.Fail("expected true or false");
                else
                    node.active = value.get<bool>();
            } else if (key == "position" || key == "scale" || key == "rotation") {
                glm::vec3 v;
                // A single number scales the three axes alike: 2 becomes (2, 2, 2).
                if (value.is_number() && key == "scale") {
                    v = glm::vec3(value.get<float>());
                } else if (!ReadFloats(value, &v[0], 3, ctx_)) {
                    continue;
                }
                // The optionals are filled just for keys that are present, which is how Build
                // tells "not given" from a value and keeps what the referenced prefab set.
                if (key == "position") node.position = v;
                if (key == "scale") node.scale = v;
                if (key == "rotation") node.rotation = EulerToQuat(v);
            } else if (key == "prefab") {
                if (!value.is_string()) {
                    ctx_.Fail("expected a prefab key");
                    continue;
                }
                std::string error;
                // Without a resolver, a reference fails as "prefab not found"; otherwise the
                // resolver's own error text is preferred.
                node.base = resolve_ ? resolve_(value.get<std::string>(), error) : nullptr;
                if (!node.base) ctx_.Fail(error.empty() ? "prefab not found" : error);
            } else if (key == "override" || key == "components" || key == "children") {
                // Read after the loop, once "prefab" is known.
            } else {
                ctx_.Fail("unknown key \"" + key + "\"");
            }
        }
        if (j.contains("components")) ParseComponents(j["components"], at + "/components", node);
        if (j.contains("children")) {
            const Json& kids = j["children"];
            ctx_.pointer = at + "/children";
            if (!kids.is_array()) {
                ctx_.Fail("expected a list of objects");
            } else {
                // Sized before the loop, so the child references passed down the recursion stay
                // valid.
                node.children.resize(kids.size());
                for (size_t i = 0; i < kids.size(); ++i) {
                    Parse(kids[i], at + "/children/" + std::to_string(i), node.children[i]);
                }
            }
        }
        // items() walks the keys in sorted order, so "override" turns up before "prefab" however
        // the file is written, and ParseOverrides needs node.base.
        if (j.contains("override")) ParseOverrides(j["override"], at + "/override", node);
        // An empty name counts as none. The base root went through this same step, so a name
        // carries through a chain of references.
        if (node.name.empty() && node.base && !node.base->Roots().empty())
            node.name = node.base->Roots()[0].name;
    }

private:
    // Reads the fields into a scratch component, which checks names and value types now.
    void CheckFields(const ComponentType& type, const Json& fields, const std::string& at) {
        auto scratch = type.create();
        // A context of its own keeps fixups queued for the scratch component out of ctx_; they are
        // dropped unrun along with it, and just the errors are copied over.
        FieldContext check;
        check.file = ctx_.file;
        for (auto& [name, value] : fields.items()) {
            check.pointer = at + "/" + name;
            const FieldInfo* f = type.fields.Find(name);
            if (!f) {
                check.Fail("unknown field \"" + name + "\" of " + type.name);
                continue;
            }
            f->read(*scratch, value, check);
        }
        for (auto& e : check.errors) ctx_.errors.push_back(e);
    }

    void ParseComponents(const Json& list, const std::string& at, PrefabNode& node) {
        ctx_.pointer = at;
        if (!list.is_array()) return ctx_.Fail("expected a list of components");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string here = at + "/" + std::to_string(i);
            ctx_.pointer = here;
            const Json& c = list[i];
            // The order of the tests matters: c is const, and [] on a const JSON object requires
            // that the key exists.
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                ctx_.Fail("a component is an object with a \"type\"");
                continue;
            }
            PrefabComponentData data;
            data.type = c["type"].get<std::string>();
            data.pointer = here;
            data.fields = c;
            // What stays in `fields` is looked up by name in the type's field table, here and
            // again in TreeBuilder, so "type" and "enabled" have to come out.
            data.fields.erase("type");
            if (data.fields.contains("enabled")) {
                if (data.fields["enabled"].is_boolean())
                    data.enabled = data.fields["enabled"].get<bool>();
                else
                    ctx_.Fail("\"enabled\" is true or false");
                data.fields.erase("enabled");
            }
            const ComponentType* type = ComponentRegistry::Find(data.type);
            if (!type) {
                ctx_.Fail("unknown component \"" + data.type + "\"");
                continue;
            }
            CheckFields(*type, data.fields, here);
            node.components.push_back(std::move(data));
        }
    }

    void ParseOverrides(const Json& map, const std::string& at, PrefabNode& node) {
        ctx_.pointer = at;
        if (!map.is_object()) return ctx_.Fail("expected an object of \"Path/Component.field\": value");
        if (!node.base) return ctx_.Fail("\"override\" needs a \"prefab\"");
        for (auto& [key, value] : map.items()) {
            std::string here = at + "/" + key;
            ctx_.pointer = here;
            // The last slash ends the object path and the first dot after it ends the component:
            // "Panel/Title/Text.key" gives "Panel/Title", "Text" and "key". Object names may
            // therefore contain dots. Whether the path exists is not tested until ApplyOverride
            // runs on a built tree.
            size_t slash = key.rfind('/');
            std::string path = slash == std::string::npos ? "" : key.substr(0, slash);
            std::string rest = slash == std::string::npos ? key : key.substr(slash + 1);
            size_t dot = rest.find('.');
            if (dot == std::string::npos) {
                ctx_.Fail("an override key is \"Path/Component.field\"");
                continue;
            }
            PrefabOverride o{path, rest.substr(0, dot), rest.substr(dot + 1), value, here};
            const ComponentType* type = ComponentRegistry::Find(o.component);
            if (!type) {
                ctx_.Fail("unknown component \"" + o.component + "\"");
                continue;
            }
            if (!type->fields.Find(o.field)) {
                ctx_.Fail("unknown field \"" + o.field + "\" of " + o.component);
                continue;
            }
            // CheckFields takes an object, so the value is wrapped: "Text.key" set to "menu.play"
            // is checked as {"key": "menu.play"}.
            CheckFields(*type, Json{{o.field, value}}, here);
            node.overrides.push_back(std::move(o));
        }
    }

    const PrefabResolver& resolve_;
    FieldContext& ctx_;
};

// Builds objects off-world; the caller spawns the finished tree.
class TreeBuilder {
public:
    TreeBuilder(World& world, const std::string& file) : world_(world) { ctx_.file = file; }

    // Works from the inside out: the referenced prefab is built first, then this node's settings,
    // components and children are laid over it, and its overrides come last. An outer override
    // thus wins over one inside the referenced prefab, and its path can also reach children added
    // by this node.
    std::unique_ptr<GameObject> Build(const PrefabNode& node) {
        std::unique_ptr<GameObject> object;
        if (node.base && !node.base->Roots().empty()) {
            std::string outerFile = ctx_.file;
            // Pointers inside the base refer to its own file, so errors must name that file until
            // its build is done.
            ctx_.file = node.base->File();
            object = Build(node.base->Roots()[0]);
            ctx_.file = outerFile;
        } else {
            object = std::make_unique<GameObject>(world_, node.name);
        }
        // The innermost base creates the object and sets this first. Outer calls get the same
        // object back, and children are built later, so it stays the root of the whole tree.
        if (!ctx_.root) ctx_.root = object.get();
        GameObject& o = *object;
        if (!node.name.empty()) o.SetName(node.name);
        if (node.layer) o.SetLayer(*node.layer);
        if (node.active) o.SetActive(*node.active);
        Transform& t = o.GetTransform();
        t.SetLocal(node.position.value_or(t.LocalPosition()), node.rotation.value_or(t.LocalRotation()),
                   node.scale.value_or(t.LocalScale()));
        for (const auto& c : node.components) {
            // Not tested for null because parsing has already rejected unknown types; ReadFields
            // counts on the same for field names.
            const ComponentType* type = ComponentRegistry::Find(c.type);
            Component& made = o.AddComponentByName(type->name);
            if (!c.enabled) made.SetEnabled(false);
            ReadFields(made, *type, c.fields, c.pointer, o);
        }
        for (const auto& child : node.children) World::AdoptUnspawned(o, Build(child));
        for (const auto& ov : node.overrides) ApplyOverride(o, ov);
        return object;
    }

    FieldContext& Context() { return ctx_; }

private:
    void ReadFields(Component& c, const ComponentType& type, const Json& fields, const std::string& at,
                    GameObject& self) {
        for (auto& [name, value] : fields.items()) {
            ctx_.pointer = at + "/" + name;
            ctx_.self = &self;
            type.fields.Find(name)->read(c, value, ctx_);
        }
    }

    void ApplyOverride(GameObject& root, const PrefabOverride& ov) {
        ctx_.pointer = ov.pointer;
        GameObject* target = ov.objectPath.empty() ? &root : root.FindChild(ov.objectPath);
        if (!target) return ctx_.Fail("no object \"" + ov.objectPath + "\" in the prefab");
        Component* comp = nullptr;
        // The loop runs to the end, so among several components of one type the last one takes the
        // value.
        for (const auto& c : target->Components()) {
            if (c->TypeName() == ov.component) comp = c.get();
        }
        // Failing does not stop the build; the error is recorded and Finish then refuses the tree.
        if (!comp) return ctx_.Fail("\"" + target->Name() + "\" has no " + ov.component);
        ctx_.self = target;
        ComponentRegistry::Find(ov.component)->fields.Find(ov.field)->read(*comp, ov.value, ctx_);
    }

    World& world_;
    FieldContext ctx_;
};

}  // namespace

void LayerNames::Set(std::vector<std::string> names) {
    // Parsed nodes hold indices, not names, so a new table with another order changes what
    // existing prefabs' layers mean. It also invalidates references returned by Name.
    LayerTable() = std::move(names);
}

int LayerNames::Find(const std::string& name) {
    auto& t = LayerTable();
    // If a name occurs twice, the lower index is found.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& LayerNames::Name(int index) {
    static const std::string unknown = "?";
    auto& t = LayerTable();
    // Out-of-range indices, including the -1 from Find, give "?".
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : unknown;
}

std::shared_ptr<const Prefab> Prefab::Parse(const std::string& text, const std::string& file,
                                            const PrefabResolver& resolve, std::string& error) {
    // With exceptions off, a syntax error yields a discarded value without a position. The text is
    // then parsed again with exceptions on, just to learn where it broke.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        try {
            Json discarded = Json::parse(text);
        } catch (const Json::parse_error& e) {
            // e.byte counts from 1, so 4 becomes offset 3; the test for 0 keeps the unsigned
            // subtraction from wrapping.
            error = file + ":" + LineColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": malformed JSON";
            return nullptr;
        }
        error = file + ": malformed JSON";
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>();
    prefab->file_ = file;
    FieldContext ctx;
    ctx.file = file;
    NodeParser parser(resolve, ctx);
    // A top-level "roots" key makes this a scene, and other keys beside it are errors. An empty
    // list passes, so roots_ can be empty in a valid prefab. Anything else is parsed as one object
    // with an empty pointer.
    if (j.is_object() && j.contains("roots")) {
        prefab->scene_ = true;
        for (auto& [key, value] : j.items()) {
            if (key != "roots") ctx.errors.push_back(file + ": /" + key + ": unknown key \"" + key + "\"");
        }
        const Json& roots = j["roots"];
        if (!roots.is_array()) {
            ctx.errors.push_back(file + ": /roots: expected a list of objects");
        } else {
            prefab->roots_.resize(roots.size());
            for (size_t i = 0; i < roots.size(); ++i)
                parser.Parse(roots[i], "/roots/" + std::to_string(i), prefab->roots_[i]);
        }
    } else {
        prefab->roots_.resize(1);
        parser.Parse(j, "", prefab->roots_[0]);
    }
    if (!ctx.errors.empty()) {
        error = ctx.errors.front();
        // Reports at most eight errors, the first included, one to a line.
        for (size_t i = 1; i < ctx.errors.size() && i < 8; ++i) error += "\n" + ctx.errors[i];
        return nullptr;
    }
    return prefab;
}

namespace {
bool Finish(TreeBuilder& builder, const std::string& file) {
    FieldContext& ctx = builder.Context();
    // Fixups wait until the tree is complete, so they can deal with objects built after the field
    // that queued them. They may add errors, hence the check comes after them.
    for (auto& fix : ctx.fixups) fix();
    if (!ctx.errors.empty()) {
        Log::Error("{}", ctx.errors.front());
        return false;
    }
    return true;
}
}  // namespace

GameObject* Prefab::Instantiate(World& world, GameObject* parent) const {
    if (roots_.empty()) return nullptr;
    TreeBuilder builder(world, file_);
    auto tree = builder.Build(roots_[0]);
    // On failure `tree` still owns the objects and destroys them, so nothing reaches the world.
    if (!Finish(builder, file_)) return nullptr;
    return &world.Spawn(std::move(tree), parent);
}

bool Prefab::InstantiateScene(World& world, const std::string& sceneName) const {
    std::vector<std::unique_ptr<GameObject>> trees;
    for (const auto& node : roots_) {
        // A builder per root gives each tree its own ctx.root, fixups and errors.
        TreeBuilder builder(world, file_);
        trees.push_back(builder.Build(node));
        if (!Finish(builder, file_)) return false;
    }
    // The scene is added once all the trees have passed, so a failing root does not leave a partly
    // filled scene behind.
    Scene& scene = world.AddScene(sceneName);
    for (auto& tree : trees) world.Spawn(std::move(tree), nullptr, &scene);
    return true;
}

}  // namespace eng

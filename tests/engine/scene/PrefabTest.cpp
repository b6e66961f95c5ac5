/*
 * Loads prefabs written as JSON and checks the objects that come out, the messages for bad input
 * and the order of steps around Awake. Library stands in for a folder of prefab files: its
 * resolver calls back into Load, so a prefab that names another one is parsed from the same map.
 * Spinner and SceneProbe record what they find when they wake, which lets the tests see that
 * fields and scene were in place by then. Mistakes in the text come back from Parse as a string,
 * while a reference that leads nowhere is noticed only by Instantiate and goes to the log.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace {

enum class Spin { Left, Right };

// Has a field of each kind the tests load: number, colour, enum, list, and handles to an object
// and to a component.
struct Spinner : eng::Component {
    float speed = 1;
    glm::vec4 tint{1};
    Spin way = Spin::Left;
    std::vector<int> steps;
    eng::Handle<eng::GameObject> target;
    eng::Handle<Spinner> partner;
    // Left out of Fields, so only Awake writes it. A value of -1 means Awake has not run, and 1
    // would mean it ran before the prefab's speed was applied.
    float awakeSpeed = -1;
    void Awake() override { awakeSpeed = speed; }
    // The names given here are the keys the JSON uses and the ones that error paths repeat, so
    // renaming one means changing the test texts too.
    static void Fields(eng::FieldList<Spinner>& f) {
        f("speed", &Spinner::speed)("tint", &Spinner::tint)("steps", &Spinner::steps)("target",
                                                                                      &Spinner::target);
        f("partner", &Spinner::partner);
        f.Enum("way", &Spinner::way, {{"left", Spin::Left}, {"right", Spin::Right}});
    }
};
JIFFY_COMPONENT(Spinner)

// Notes the scene its object is in when it wakes.
struct SceneProbe : eng::Component {
    std::string awakeScene;
    // Goes through the object to its scene, so the object has to be placed in a scene before it
    // wakes.
    void Awake() override { awakeScene = Object().GetScene()->Name(); }
    static void Fields(eng::FieldList<SceneProbe>&) {}
};
JIFFY_COMPONENT(SceneProbe)

struct Library {
    std::map<std::string, std::string> files;
    std::shared_ptr<const eng::Prefab> Load(const std::string& key, std::string& error) {
        auto it = files.find(key);
        if (it == files.end()) {
            error = "no prefab \"" + key + "\"";
            return nullptr;
        }
        // The ending is added only for messages; the map is keyed without it. The text is parsed
        // again on each call.
        return eng::Prefab::Parse(it->second, key + ".json", Resolver(), error);
    }
    eng::PrefabResolver Resolver() {
        // Captures `this`, so the Library has to outlive every use of the resolver.
        return [this](const std::string& k, std::string& e) { return Load(k, e); };
    }
};

TEST(Prefab, NestedPrefabWithOverridesFieldsAndReferences) {
    Library lib;
    // The Label's Spinner gives no speed and would keep the default 1, so the 7 checked below can
    // only come from the override.
    lib.files["button"] = R"({"name": "Button", "components": [{"type": "Spinner", "speed": 2}],
                              "children": [{"name": "Label", "components": [{"type": "Spinner"}]}]})";
    // The override path starts inside the nested prefab: child Label, component Spinner, field
    // speed. The reference paths start at the menu object and go through the child's new name,
    // Play.
    lib.files["menu"] = R"({"name": "Menu", "position": [1, 2, 3],
        "components": [{"type": "Spinner", "tint": "#ff000080", "way": "right", "steps": [1, 2],
                        "target": "Play/Label", "partner": "Play/Label"}],
        "children": [{"prefab": "button", "name": "Play", "override": {"Label/Spinner.speed": 7}}]})";
    std::string error;
    auto menu = lib.Load("menu", error);
    ASSERT_TRUE(menu) << error;
    eng::World world;
    eng::GameObject* root = menu->Instantiate(world);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetTransform().Position(), glm::vec3(1, 2, 3));
    auto* s = root->GetComponent<Spinner>();
    EXPECT_EQ(s->way, Spin::Right);
    // The last two hex digits of the tint are alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(s->steps, (std::vector<int>{1, 2}));
    eng::GameObject* label = root->FindChild("Play/Label");
    ASSERT_TRUE(label);
    EXPECT_EQ(s->target.Get(), label);
    EXPECT_EQ(label->GetComponent<Spinner>()->speed, 7);
    EXPECT_EQ(label->GetComponent<Spinner>()->awakeSpeed, 7) << "fields are set before Awake";
    // The override touches only the Label; Play's own Spinner keeps the 2 from the button prefab.
    EXPECT_EQ(root->FindChild("Play")->GetComponent<Spinner>()->speed, 2);

    // A clone copies declared fields and points references into the copy, those to a component of a
    // child too (the child's components must exist before the root's fields are copied).
    eng::GameObject& copy = world.Instantiate(*root);
    EXPECT_EQ(copy.GetComponent<Spinner>()->target.Get(), copy.FindChild("Play/Label"));
    // Stops the test here if the handle is empty, since the next line dereferences it.
    ASSERT_NE(copy.GetComponent<Spinner>()->partner.Get(), nullptr);
    EXPECT_EQ(&copy.GetComponent<Spinner>()->partner.Get()->Object(), copy.FindChild("Play/Label"));
    EXPECT_EQ(copy.FindChild("Play/Label")->GetComponent<Spinner>()->speed, 7);
}

TEST(Prefab, ErrorsNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name": "A", "colour": 1})", "bad.json: /colour: unknown key"},
        {R"({"components": [{"type": "Nope"}]})", "bad.json: /components/0: unknown component \"Nope\""},
        {R"({"components": [{"type": "Spinner", "sped": 1}]})",
         "bad.json: /components/0/sped: unknown field"},
        {R"({"components": [{"type": "Spinner", "speed": "fast"}]})",
         "bad.json: /components/0/speed: expected a number"},
        {R"({"components": [{"type": "Spinner", "way": "up"}]})", "expected one of: left, right"},
        {R"({"children": [{"prefab": "missing"}]})", "bad.json: /children/0/prefab: no prefab \"missing\""},
        {"{\n  \"name\": \"A\",\n  oops\n}", "bad.json:3:"},
    };
    // Has no files, so the prefab "missing" fails in Load, whose message must appear behind the
    // path of the place that asked for it.
    Library lib;
    for (const Case& c : cases) {
        std::string error;
        auto p = eng::Prefab::Parse(c.text, "bad.json", lib.Resolver(), error);
        EXPECT_FALSE(p) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
}

TEST(Prefab, UnresolvedReferenceIsOneErrorNotACrash) {
    Library lib;
    std::string error;
    auto p = eng::Prefab::Parse(R"({"components": [{"type": "Spinner", "target": "Nowhere"}]})", "r.json",
                                lib.Resolver(), error);
    // Parsing succeeds although nothing is called Nowhere: paths are looked up only when the
    // objects exist.
    ASSERT_TRUE(p) << error;
    eng::World world;
    // The count covers the whole program, so the test compares with the value from before.
    int before = eng::Log::ErrorCount();
    eng::GameObject* o = p->Instantiate(world);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->GetComponent<Spinner>()->target);
    EXPECT_EQ(eng::Log::ErrorCount(), before + 1);
}

TEST(Prefab, SceneRootsWakeInTheirOwnScene) {
    std::string error;
    // One probe sits on a root and one on a child of another root, so both depths are checked. No
    // resolver is needed, as nothing here names another prefab.
    auto scene = eng::Prefab::Parse(
        R"({"roots": [{"name": "a", "components": [{"type": "SceneProbe"}]},
                      {"name": "b", "children": [{"name": "c", "components": [{"type": "SceneProbe"}]}]}]})",
        "stage.json", {}, error);
    ASSERT_TRUE(scene) << error;
    eng::World world;
    ASSERT_TRUE(scene->InstantiateScene(world, "stage"));
    eng::Scene* stage = world.FindScene("stage");
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->Roots().size(), 2u);
    // Nothing may stay behind in the main scene; a probe that woke there would have noted the
    // wrong name.
    EXPECT_TRUE(world.MainScene().Roots().empty());
    EXPECT_EQ(stage->FindRoot("a")->GetComponent<SceneProbe>()->awakeScene, "stage");
    EXPECT_EQ(world.FindByPath("b/c")->GetComponent<SceneProbe>()->awakeScene, "stage");
}

}  // namespace

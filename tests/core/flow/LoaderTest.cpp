/*
 * Runs the screen loader and the content scene loader in a bare world over a few JSON prefabs
 * written to a temporary folder. Each screen prefab carries a probe that notes its label when its
 * screen is told to close, so tests can compare what is shown with what was told to go. Requests
 * only queue work; frames have to run before their result can be seen.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/app/GameServices.h"
#include "core/flow/SceneContentLoader.h"
#include "core/flow/ScenePrefabLoader.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {

// A screen root that records when it is told that its screen closes.
struct ClosingProbe : GameServices {
    // Shared by all probes and static, so the record survives the destruction of the screen that
    // wrote it. SetUp empties it, or labels from an earlier test would remain.
    static inline std::vector<std::string> closed;
    std::string label;
    // Lets the prefab's JSON set the label.
    static void Fields(eng::FieldList<ClosingProbe>& f) { f("label", &ClosingProbe::label); }
    void OnSceneClosing() override { closed.push_back(label); }
};
// Registers the type, so that "type": "ClosingProbe" in a prefab can be built.
JIFFY_COMPONENT(ClosingProbe)

namespace {

struct Loaders : ::testing::Test {
    // One folder per test: the test runner may run them side by side.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        (std::string("jiffy-loader-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
         "-" + std::to_string(::getpid()));
    // Declared before the world, so it is destroyed after the world that uses it as a service.
    std::unique_ptr<eng::AssetStore> assets;
    eng::World world;
    ScenePrefabLoader* loader = nullptr;
    std::vector<std::string> errors;
    int sink = 0;

    void Write(const std::string& key, const std::string& text) {
        std::filesystem::create_directories((root / key).parent_path());
        std::ofstream(root / (key + ".json")) << text;
    }
    // One label becomes both the object's name, which Shown reports, and the probe's label, which
    // ends up in the closed list.
    void Screen(const std::string& key, const std::string& label) {
        Write(key, R"({"name": ")" + label + R"(", "components": [{"type": "ClosingProbe", "label": ")" +
                       label + "\"}]}");
    }
    void SetUp() override {
        std::filesystem::remove_all(root);
        Screen("screens/title", "title");
        Screen("screens/main_menu", "menu");
        Write("ui/interface", R"({"roots": [{"name": "UiRoot", "children": [{"name": "Popup",
            "children": [{"name": "Panel"}]}]}, {"name": "Other"}]})");
        assets = std::make_unique<eng::AssetStore>(root.string());
        world.SetService(assets.get());
        loader = &world.CreateObject("Loader").AddComponent<ScenePrefabLoader>();
        ClosingProbe::closed.clear();
        sink = eng::Log::AddSink([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The sink goes first because it writes into this fixture; the world is then cleared while its
    // files still exist.
    void TearDown() override {
        eng::Log::RemoveSink(sink);
        world.Clear();
        std::filesystem::remove_all(root);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(1.0f / 60);
    }
    // An empty string stands for no screen on display.
    std::string Shown() const {
        eng::GameObject* o = loader->CurrentInstance();
        return o ? o->Name() : "";
    }
};

TEST_F(Loaders, TwoRequestsInOneFrameAreShownInTurnAndBothScreensAreTold) {
    loader->RequestScene(SceneId::Title);
    loader->RequestScene(SceneId::MainMenu);
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        // Only changes are recorded, and the first entry is taken after one frame. The expected
        // list therefore also demands that the title is up after that frame, with no empty gap
        // before the menu.
        if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"title", "menu"}))
        << "one swap at a time, oldest request first";
    EXPECT_EQ(loader->CurrentId(), SceneId::MainMenu);
    EXPECT_EQ(ClosingProbe::closed, (std::vector<std::string>{"title"}));
    // Screens are children of the loader's object, so a single child means that the old one was
    // really destroyed.
    EXPECT_EQ(loader->Object().Children().size(), 1u) << "the old screen is gone at the end of its frame";
    loader->RequestScene(SceneId::Title);
    Frames(1);  // a prefab loaded before is at hand at once
    EXPECT_EQ(Shown(), "title");
    EXPECT_EQ(ClosingProbe::closed.back(), "menu");
}

TEST_F(Loaders, RequestingTheScreenOnDisplayRebuildsIt) {
    loader->RequestScene(SceneId::Title);
    Frames(3);
    eng::GameObject* first = loader->CurrentInstance();
    ASSERT_TRUE(first);
    // The new name marks this instance: if the loader merely kept it, Shown would still report the
    // changed name.
    first->SetName("changed while shown");
    loader->RequestScene(SceneId::Title);
    Frames(2);
    EXPECT_EQ(Shown(), "title") << "a fresh copy of the prefab";
    // The probe's label is a field of its own, so renaming the object does not alter what is
    // recorded.
    EXPECT_EQ(ClosingProbe::closed, (std::vector<std::string>{"title"}));
}

TEST_F(Loaders, AMissingScreenIsOneErrorNamingItAndTheLoaderServesTheNext) {
    loader->RequestScene(SceneId::Title);
    Frames(3);
    // SetUp writes only the title and the main menu, so this request has no prefab to find.
    loader->RequestScene(SceneId::Options);
    Frames(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Options"), std::string::npos) << errors[0];
    EXPECT_EQ(Shown(), "") << "the old screen was told and destroyed; nothing new is shown";
    EXPECT_EQ(ClosingProbe::closed, (std::vector<std::string>{"title"}));
    // A failed load must not leave the loader busy, or the next request would never be served.
    EXPECT_FALSE(loader->Busy());
    loader->RequestScene(SceneId::MainMenu);
    Frames(3);
    EXPECT_EQ(Shown(), "menu");
}

TEST_F(Loaders, ContentScenesShowOnlyWhileAskedAndFindObjectsByPath) {
    auto& content = world.CreateObject("Content").AddComponent<SceneContentLoader>();
    // The load is not finished within the call, so the roots are examined only after some frames.
    content.Load("ui/interface", "Interface");
    EXPECT_TRUE(content.Loading());
    Frames(3);
    ASSERT_FALSE(content.Loading());
    ASSERT_EQ(content.Roots().size(), 2u);
    EXPECT_FALSE(content.Roots()[0]->ActiveSelf()) << "roots wait hidden for the first request";

    // The first part of a path names a root and the rest its descendants; a miss at either level
    // gives null.
    EXPECT_EQ(content.FindByPath("UiRoot"), content.Roots()[0].Get());
    ASSERT_TRUE(content.FindByPath("UiRoot/Popup/Panel"));
    EXPECT_EQ(content.FindByPath("UiRoot/Popup/Panel")->Name(), "Panel");
    EXPECT_EQ(content.FindByPath("Nope/Popup"), nullptr);
    EXPECT_EQ(content.FindByPath("UiRoot/Nope"), nullptr);

    // One request shows the roots for one frame; to stay visible they must be asked for again
    // every frame.
    content.SetVisible();
    Frames(1);
    EXPECT_TRUE(content.Roots()[1]->ActiveSelf());
    Frames(1);  // nobody asked this frame
    EXPECT_FALSE(content.Roots()[1]->ActiveSelf());

    content.SetVisible();
    Frames(1);
    // With the time scale at 0, two frames pass without a request and the roots still stay active,
    // unlike in the running case above.
    world.GetTime().timeScale = 0;  // stopped time keeps what was applied
    Frames(2);
    EXPECT_TRUE(content.Roots()[1]->ActiveSelf());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace jiffy

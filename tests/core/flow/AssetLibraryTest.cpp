/*
 * Writes a small content folder to disk and runs the asset library against it, so loading,
 * preloading, releasing and effect spawning are checked on real files. The fixture joins a store
 * that reads the folder, a world offering that store as a service, and an animation system whose
 * clip reader goes through the same store. Tests load models by short name and look them up by
 * full key, and step frames wherever work is spread over time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../LogCapture.h"
#include "core/app/AssetLibrary.h"
#include "core/app/EffectLibraryLoader.h"
#include "core/app/GameManager.h"
#include "core/app/SceneAnchors.h"
#include "core/generic/SingletonWorld.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// A content folder of its own: a wind-up toy whose animator sits below its root, two clips, a
// model file naming three entries (one without a clip), and an effect library of one effect.
struct Assets : ::testing::Test {
    // The test's name and the process id both go into the path, so tests running side by side do
    // not delete or overwrite each other's files.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        (std::string("jiffy-assets-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
         "-" + std::to_string(::getpid()));
    // Members are destroyed in reverse order, so the world and the animation system, which use
    // this store, go before it does.
    std::unique_ptr<eng::AssetStore> store;
    eng::World world;
    std::unique_ptr<eng::AnimationSystem> animation;
    std::unique_ptr<SingletonWorld> installed;
    AssetLibrary* library = nullptr;

    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    // The files come first, then the store over them. The world gets the store as a service before
    // a component is added, and the library comes last.
    void SetUp() override {
        std::filesystem::remove_all(root);
        Write("prefabs/toy.json",
              R"({"name": "Toy", "components": [{"type": "AnimationQueue", "target": "Rig"}],
            "children": [{"name": "Rig", "components": [{"type": "Animator", "controller": "animations/toy"}]}]})");
        Write("animations/toy.json", R"({"layers": [{"name": "Base", "default": "Idle", "states": [
            {"name": "Idle", "clip": "animations/idle"}, {"name": "Walk", "clip": "animations/walk"}]}]})");
        Write("animations/idle.json", R"({"length": 2, "loop": true, "tracks": []})");
        Write("animations/walk.json", R"({"length": 0.75, "loop": true, "tracks": []})");
        // No file is written for "jump", so the middle entry has no clip to measure.
        Write("models/toy.json", R"({"prefab": "prefabs/toy", "clips": ["walk", "jump", "idle"]})");
        Write("models/plain.json", R"({"altPrefab": "prefabs/puff"})");
        Write("prefabs/puff.json", R"({"name": "Puff", "scale": [1, 1, 1]})");
        Write("effects/library.json", R"({"entries": [{"name": "Puff", "prefab": "prefabs/puff"}]})");
        store = std::make_unique<eng::AssetStore>(root.string());
        world.SetService(store.get());
        animation = std::make_unique<eng::AnimationSystem>(world);
        // A clip key such as animations/idle is read from animations/idle.json under the root;
        // false tells the animation library that there was no text.
        animation->Library().SetReader([this](const std::string& key, std::string& text, std::string& error) {
            auto t = store->ReadText(key + ".json", &error);
            if (t) text = *t;
            return t.has_value();
        });
        installed = std::make_unique<SingletonWorld>(world);
        eng::GameObject& game = world.CreateObject("Game");
        library = &game.AddComponent<AssetLibrary>();
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            store->Pump();
            world.RunFrame(1.0f / 60);
        }
    }
};

// Lengths follow the order of the model's own list, not that of the animator's states: walk, jump,
// idle give 0.75, 0 and 2.
TEST_F(Assets, ALoadPreparesTheClipLengthsOfTheAnimatorTheQueueNames) {
    testing::LogCapture log;
    auto toy = library->Load("toy");
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->name, "toy");
    ASSERT_EQ(toy->clipLengths.size(), 3u);
    EXPECT_FLOAT_EQ(toy->clipLengths[0], 0.75f);
    EXPECT_FLOAT_EQ(toy->clipLengths[1], 0) << "an entry without a clip stays 0";
    EXPECT_FLOAT_EQ(toy->clipLengths[2], 2);
    EXPECT_EQ(log.Errors(), 1) << "the missing clip is named once";

    EXPECT_EQ(library->Load("toy"), toy) << "the second load is the registered model";
    EXPECT_EQ(library->Find(AssetLibrary::BuildKey("toy")), toy);
    auto plain = library->Load("plain");
    ASSERT_NE(plain, nullptr) << "the alternative prefab stands in for a missing one";
    EXPECT_TRUE(plain->clipLengths.empty()) << "a model without a queue has nothing to prepare";

    // Earlier errors are wiped, so the count below comes from the failed load alone.
    log.Clear();
    EXPECT_EQ(library->Load("nothing"), nullptr);
    EXPECT_GE(log.Errors(), 1);
    EXPECT_EQ(library->Load(""), nullptr);
}

// The flag picks the set a model joins: toy goes in as persistent, plain and missing as scoped.
TEST_F(Assets, APreloadBatchLoadsOneModelAFrameAndTheSetsReleaseApart) {
    library->AddToPreload("toy", true);
    library->AddToPreload("plain", false);
    library->AddToPreload("missing", false);
    EXPECT_EQ(library->PreloadCount(), 3);
    EXPECT_FLOAT_EQ(library->PreloadProgress(), 0);
    {
        testing::LogCapture log;
        // The bound of ten frames keeps a batch that never finishes from hanging the test.
        for (int i = 0; i < 10 && !library->IsPreloadDone(); ++i) Frames(1);
        EXPECT_TRUE(library->IsPreloadDone());
        EXPECT_GE(log.Errors(), 1) << "the missing model is reported";
    }
    EXPECT_FLOAT_EQ(library->PreloadProgress(), 1);
    ASSERT_NE(library->Find("models/toy"), nullptr);
    ASSERT_NE(library->Find("models/plain"), nullptr);
    // Asking again with false must not move toy out of the persistent set; the scoped release
    // further down relies on that.
    library->AddToPreload("toy", false);
    Frames(1);
    EXPECT_EQ(library->PreloadCount(), 0) << "a cached model is not asked for again; the done batch goes";

    // Released, a model is read afresh: a changed file shows.
    Write("models/toy.json", R"({"prefab": "prefabs/toy", "clips": ["idle"]})");
    library->ReleaseScoped();
    EXPECT_EQ(library->Find("models/plain"), nullptr);
    // The file now lists one clip, so three lengths prove that this is still the copy in memory.
    EXPECT_EQ(library->Load("toy")->clipLengths.size(), 3u) << "the persistent set kept it";
    library->ReleaseAll();
    EXPECT_EQ(library->Find("models/toy"), nullptr);
    // With both sets released the file is read again, and its single clip gives one length.
    EXPECT_EQ(library->Load("toy")->clipLengths.size(), 1u);
}

TEST_F(Assets, EffectsSpawnByNameUnderAParentOrAtAPlace) {
    eng::GameObject& game = library->Object();
    auto& effects = game.AddComponent<EffectLibraryLoader>();
    eng::GameObject& effectRoot = world.CreateObject("Effects");
    // SpawnEffectTransformed takes no parent, so its effects hang under this anchor.
    game.AddComponent<SceneAnchors>().effectRoot = &effectRoot;
    Frames(2);
    ASSERT_NE(effects.GetTable(), nullptr);

    eng::GameObject& parent = world.CreateObject("Parent");
    // The spawned effect undoes this scale: x gives 1/2 = 0.5 and z gives 1/4 = 0.25, while the
    // zero in y cannot be divided out and leaves 1.
    parent.GetTransform().SetLocalScale({2, 0, 4});
    eng::GameObject* under = GameManager::SpawnEffectUnder("Puff", &parent);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->Name(), "Puff");
    EXPECT_EQ(under->GetTransform().LocalScale(), glm::vec3(0.5f, 1, 0.25f)) << "x and z divided out, 0 kept";
    EXPECT_EQ(GameManager::SpawnEffect("Puff", &parent)->GetTransform().LocalScale(), glm::vec3(1));

    eng::GameObject* at =
        GameManager::SpawnEffectTransformed("Puff", {1, 2, 3}, glm::quat(1, 0, 0, 0), {3, 3, 3});
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->Parent(), &effectRoot);
    EXPECT_EQ(at->GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(at->GetTransform().LocalScale(), glm::vec3(3));

    // Capture starts after the good spawns, so the two errors counted below belong to the unknown
    // name; the null parent adds none.
    testing::LogCapture log;
    EXPECT_EQ(GameManager::SpawnEffect("puff", &parent), nullptr) << "names are exact";
    EXPECT_EQ(GameManager::SpawnEffect("Puff", nullptr), nullptr);
    EXPECT_EQ(log.Errors(), 2) << "the table's error and the spawner's, for the unknown name only";

    // With no particles to wait for, a spawned effect removes itself.
    Frames(2);
    // Only the transformed effect was placed under this root, so an empty list means that it is
    // gone.
    EXPECT_TRUE(effectRoot.Children().empty());
}

}  // namespace
}  // namespace jiffy

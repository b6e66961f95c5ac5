/*
 * Loads prefabs by key from a folder on disk and checks caching, deferred loads and refused keys.
 * The fixture gives each test a folder under the system's temp directory; Write puts JSON there,
 * and a store rooted at the same folder reads it back. Failures arrive as an empty result or a
 * failed request with a message, so the tests look for a telling part of that message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace {

namespace fs = std::filesystem;

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep tests running in parallel processes out of each
        // other's folder, which TearDown deletes whole.
        root = fs::temp_directory_path() /
               ("jiffy-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                std::to_string(::getpid()));
        fs::create_directories(root / "prefabs");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& key, const std::string& text) {
        // An ofstream creates no folders, so the parents must exist first.
        fs::create_directories((root / key).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a store reads it.
        std::ofstream(root / key) << text;
    }
    fs::path root;
};

TEST_F(AssetStoreTest, LoadsOnceAndCaches) {
    Write("prefabs/a.json", R"({"name": "A", "children": [{"prefab": "b"}]})");
    Write("prefabs/b.json", R"({"name": "B"})");
    eng::AssetStore store(root.string());
    // Maps the bare key "b" to prefabs/b.json. Nested prefabs go back through the same store, so
    // they are found by bare keys too.
    store.RegisterLoader<eng::Prefab>([](eng::AssetStore& s, const std::string& key, std::string& error) {
        auto text = s.ReadText("prefabs/" + key + ".json", &error);
        if (!text) return std::shared_ptr<const eng::Prefab>();
        return eng::Prefab::Parse(
            *text, key, [&s](const std::string& k, std::string& e) { return s.TryLoad<eng::Prefab>(k, e); },
            error);
    });
    auto a = store.Load<eng::Prefab>("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(store.Load<eng::Prefab>("a"), a);
    eng::World world;
    eng::GameObject* o = a->Instantiate(world);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->FindChild("B"));
}

TEST_F(AssetStoreTest, AsyncCompletesOnNextPumpAndReportsFailure) {
    Write("prefabs/ok.json", R"({"name": "Ok"})");
    eng::AssetStore store(root.string());
    auto ok = store.LoadAsync<eng::Prefab>("prefabs/ok");
    auto bad = store.LoadAsync<eng::Prefab>("prefabs/missing");
    EXPECT_FALSE(ok.IsDone());
    store.Pump();
    EXPECT_TRUE(ok.Succeeded());
    EXPECT_TRUE(bad.IsDone());
    EXPECT_FALSE(bad.Succeeded());
    EXPECT_NE(bad.Error().find("prefabs/missing.json: missing"), std::string::npos) << bad.Error();
}

TEST_F(AssetStoreTest, KeysCannotLeaveTheContentFolderAndCyclesAreRefused) {
    eng::AssetStore store(root.string());
    EXPECT_FALSE(store.PathOf("../etc/passwd"));
    EXPECT_FALSE(store.PathOf("/etc/passwd"));
    Write("prefabs/loop.json", R"({"children": [{"prefab": "prefabs/loop"}]})");
    std::string error;
    EXPECT_FALSE(store.TryLoad<eng::Prefab>("prefabs/loop", error));
    EXPECT_NE(error.find("refers to itself"), std::string::npos) << error;
}

}  // namespace

// The save writer killed while it commits, and a data folder that is full: the save on disk is always
// a whole image, the old one or a newer one, and a failed write is logged and retried by the next
// commit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/DurableFile.h"
#include "save/data/ByteReadExtensions.h"
#include "save/file/SaveFileManager.h"
#include "save/file/SaveFileStore.h"
#include "steam/client/LocalSteamClient.h"
#include "steam/host/SteamApiHost.h"

namespace jiffy {
namespace {

namespace fs = std::filesystem;
constexpr uint32_t kAccount = 78;

SaveCipherKey GameKey() {
    return *SaveCipherKey::LoadFile(fs::path(JIFFY_SOURCE_DIR) / "content/config/save_cipher.json", nullptr);
}

// The points of the image on disk when it is whole (decrypts, is long enough, its checksum and format
// marker hold), as the game's load would take it; nothing otherwise.
std::optional<uint32_t> WholeImagePoints(const fs::path& folder) {
    const auto plain = SaveFileStore::ReadAll(folder, SaveFileManager::kSaveFileName, GameKey());
    if (!plain || plain->size() < static_cast<size_t>(SaveFileManager::kImageSize)) return std::nullopt;
    std::vector<uint8_t> image(plain->begin(), plain->begin() + SaveFileManager::kImageSize);
    if (ByteReadExtensions::ReadUInt64(image, 0) != SaveFileManager::ComputeChecksum(image))
        return std::nullopt;
    ByteBuffer view(&image, 0);
    if (!SaveFileData::IsValid(view)) return std::nullopt;
    SaveFileData data;
    int32_t offset = 0;
    data.Read(view, offset);
    return data.Progress().Points;
}

// The game's save writer in a world of its own, on the local store client's account.
struct Writer {
    eng::World world;
    SaveFileManager* manager = nullptr;
    SaveFileData image;

    explicit Writer(const fs::path& data) {
        SteamApiHost::ResetStatics();
        SteamStartInfo info;
        info.DataFolder = data.string();
        info.AccountId = kAccount;
        SteamApiHost::SetClientFactory([info] { return std::make_unique<LocalSteamClient>(info); });
        SaveFileManager::SetPersistentDataPath(data);
        world.CreateObject("steam").AddComponent<SteamApiHost>();
        auto& object = world.CreateObject("save");
        object.SetActive(false);
        manager = &object.AddComponent<SaveFileManager>();
        object.SetActive(true);
        manager->SetSaveEnabled(true);
    }
    ~Writer() {
        world.Clear();
        SteamApiHost::SetClientFactory({});
        SteamApiHost::ResetStatics();
    }
    void Commit(uint32_t points) {
        image.Progress().Points = points;
        image.FormatMarker = 1;
        image.Checksum = SaveFileManager::ComputeChecksum(image.ToBytes());
        manager->RequestSave(image);
    }
    void Settle() {
        for (int i = 0; i < 5000 && (manager->IsBusy() || manager->SaveRequested()); ++i) {
            world.RunFrame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

fs::path Fresh(const std::string& name) {
    const fs::path p = fs::temp_directory_path() / ("jiffy-save-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// A child process commits a new image every frame, as fast as its worker writes them, and is killed
// at a random moment once its first commit is under way; two hundred times over.
TEST(SaveWriterKill, TwoHundredKillsDuringCommitsLeaveAWholeImage) {
    const fs::path data = Fresh("kill-writer");
    const fs::path folder = data / std::to_string(kAccount);
    {
        Writer first(data);
        first.Commit(1);
        first.Settle();
    }
    ASSERT_EQ(WholeImagePoints(folder), 1u);

    std::mt19937 rng(20261229);
    int advanced = 0, caughtMidWrite = 0;
    uint32_t points = 1;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            Writer writer(data);
            for (uint32_t n = points + 1;; ++n) {
                writer.Commit(n);
                writer.world.RunFrame(1.0f / 60);
                if (n == points + 1) {
                    const char go = 1;
                    if (write(ready[1], &go, 1) != 1) _exit(3);
                }
            }
        }
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1) << "round " << round << ": the writer did not start";
        close(ready[0]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        caughtMidWrite += fs::exists(eng::DurableFile::TempPathFor(folder / SaveFileManager::kSaveFileName));
        const std::optional<uint32_t> now = WholeImagePoints(folder);
        ASSERT_TRUE(now) << "round " << round << ": the save on disk is not a whole image";
        ASSERT_GE(*now, points) << "round " << round << ": an older image came back";
        advanced += *now > points;
        points = *now;
    }
    std::cout << "200 kills: " << advanced << " after newer images were written, " << caughtMidWrite
              << " in the middle of a write\n";
    // The kills did land during commits: many wrote newer images, and some stopped a write half way.
    EXPECT_GT(advanced, 100);
    EXPECT_GT(caughtMidWrite, 0);
    fs::remove_all(data);
}

// A full disk, as a file size limit stands for it: the write fails and says so, the image on disk
// stays the old one, and once there is room the next commit writes.
TEST(SaveWriterFull, AFullFolderIsLoggedKeepsTheOldImageAndTheNextCommitWrites) {
    const fs::path data = Fresh("full-folder");
    const fs::path folder = data / std::to_string(kAccount);
    Writer writer(data);
    writer.Commit(10);
    writer.Settle();
    ASSERT_EQ(WholeImagePoints(folder), 10u);

    int errors = 0;
    const int sink = eng::Log::AddSink(
        [&](eng::LogLevel level, std::string_view) { errors += level == eng::LogLevel::Error; });
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    auto* previous = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
    rlimit full = before;
    full.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    writer.Commit(11);
    writer.Settle();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    signal(SIGXFSZ, previous);
    eng::Log::RemoveSink(sink);

    EXPECT_TRUE(writer.manager->SaveFailed());
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(WholeImagePoints(folder), 10u);

    writer.Commit(12);
    writer.Settle();
    EXPECT_FALSE(writer.manager->SaveFailed());
    EXPECT_EQ(WholeImagePoints(folder), 12u);
    fs::remove_all(data);
}

}  // namespace
}  // namespace jiffy

// A data folder the game cannot write to, read-only or full: the failed save is logged, play goes on
// through the menus, and once the folder can be written again the next commit lands.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "GameRig.h"
#include "core/app/GameManager.h"
#include "core/flow/SceneId.h"
#include "engine/scene/Log.h"

namespace jiffy::test {
namespace {

// Permission bits bind root too while this lives: the calling thread gives up overriding them, and
// so does every thread it starts meanwhile (the save worker among them).
class PermissionsBindRoot {
public:
    PermissionsBindRoot() {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        active_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~PermissionsBindRoot() {
        if (active_) syscall(SYS_capset, &header_, saved_);
    }
    PermissionsBindRoot(const PermissionsBindRoot&) = delete;
    PermissionsBindRoot& operator=(const PermissionsBindRoot&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// A disk with no room, as a file size limit smaller than the save stands for it.
class NoRoom {
public:
    NoRoom() {
        getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
        rlimit tight = before_;
        tight.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~NoRoom() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, previous_);
    }
    NoRoom(const NoRoom&) = delete;
    NoRoom& operator=(const NoRoom&) = delete;

private:
    rlimit before_{};
    void (*previous_)(int) = nullptr;
};

TEST(DataFolderFaults, AReadOnlyOrFullFolderIsLoggedAndPlayGoesOn) {
    for (const std::string fault : {"read-only", "full"}) {
        DataFolder data("data-folder-" + fault);
        std::vector<std::string> errors;
        const int sink = eng::Log::AddSink([&](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error) errors.emplace_back(text);
        });
        std::unique_ptr<GameRig> rig;
        if (fault == "read-only") {
            ASSERT_EQ(chmod(data.path.c_str(), 0555), 0);
            PermissionsBindRoot bound;
            rig = std::make_unique<GameRig>(data.path);
        } else {
            rig = std::make_unique<GameRig>(data.path);
        }
        std::function<void()> lift = [&] { chmod(data.path.c_str(), 0755); };
        std::unique_ptr<NoRoom> noRoom;
        if (fault == "full") {
            noRoom = std::make_unique<NoRoom>();
            lift = [&] { noRoom.reset(); };
        }

        ASSERT_TRUE(rig->Until([&] { return rig->Scene() == static_cast<int>(SceneId::Title); })) << fault;
        rig->Seconds(1);
        rig->Tap("Return");
        ASSERT_TRUE(rig->Until([&] { return rig->Scene() == static_cast<int>(SceneId::MainMenu); })) << fault;
        GameManager::CommitSave();
        rig->Frames(5);
        EXPECT_TRUE(GameManager::HasSaveFailed()) << fault;
        EXPECT_FALSE(GameManager::SaveFileExists()) << fault;
        bool said = false;
        for (const auto& line : errors) said = said || line.find("could not be written") != std::string::npos;
        EXPECT_TRUE(said) << fault << ": the failed save is logged";

        // Play goes on: on into the world carousel.
        rig->Seconds(1.2f);
        rig->Tap("Return");
        rig->Seconds(1);
        rig->Tap("Return");
        EXPECT_TRUE(rig->Until([&] { return rig->Scene() == static_cast<int>(SceneId::WorldSelect); }))
            << fault;

        lift();
        GameManager::CommitSave();
        rig->Frames(5);
        EXPECT_FALSE(GameManager::HasSaveFailed()) << fault << ": the next commit lands";
        EXPECT_TRUE(GameManager::SaveFileExists()) << fault;
        rig.reset();
        eng::Log::RemoveSink(sink);
    }
}

}  // namespace
}  // namespace jiffy::test

/*
 * Follows a save image from memory to disk and back, one layer at a time. The cipher tests cover
 * encryption and its padding, the store tests cover folders and replacing a file in steps, and the
 * manager tests run the whole path with a worker thread inside a small world. There, a request is
 * only staged at first, a frame hands it to the worker, and later frames pick up the outcome, so
 * tests must run frames before they look at results. Files that fail a check have to be moved
 * aside, never overwritten, and the caller's image has to stay as it was.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/DurableFile.h"
#include "save/file/SaveCipher.h"
#include "save/file/SaveFileManager.h"
#include "save/file/SaveFileStore.h"
#include "steam/client/LocalSteamClient.h"
#include "steam/host/SteamApiHost.h"

namespace jiffy {
namespace {

namespace fs = std::filesystem;

// Both texts are exactly sixteen characters, the only length accepted, so the returned value can
// be dereferenced without a check.
SaveCipherKey TestKey() {
    return *SaveCipherKey::FromTexts("0123456789abcdef", "fedcba9876543210", nullptr);
}

// Neighbouring bytes differ, and a shorter pattern is the beginning of a longer one, so shifted or
// cut data doesn't compare equal by chance.
std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 31 + 7);
    return v;
}

// The test's name and the process id keep runs in parallel apart. Call it only while a test is
// running, because GoogleTest has no current test info outside one.
fs::path FreshFolder(const std::string& name) {
    fs::path p =
        fs::temp_directory_path() /
        ("jiffy-save-" + name + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
         std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

TEST(SaveCipherTest, LengthsPaddingAndDeterminism) {
    const SaveCipherKey key = TestKey();
    const auto image = Pattern(32768);
    const auto cipher = SaveCipher::EncryptBytes(image, key);
    ASSERT_TRUE(cipher);
    // 32,768 is a whole number of 16-byte blocks, so the padding adds a full block: 32,768 + 16 =
    // 32,784.
    EXPECT_EQ(cipher->size(), 32784u);
    // The initialization vector belongs to the key, not to the message, so equal images give equal
    // cipher text.
    EXPECT_EQ(SaveCipher::EncryptBytes(image, key), cipher);
    EXPECT_EQ(SaveCipher::DecryptBytes(*cipher, key), image);

    // One byte short: the cipher text is a block shorter and the plain text keeps its own length, so
    // the length test sees 32,767 and not a padded 32,768.
    const auto shorter = SaveCipher::EncryptBytes(Pattern(32767), key);
    EXPECT_EQ(shorter->size(), 32768u);
    EXPECT_EQ(SaveCipher::DecryptBytes(*shorter, key)->size(), 32767u);

    auto damaged = *cipher;
    damaged.back() ^= 0x5A;  // breaks the padding of the last block
    EXPECT_FALSE(SaveCipher::DecryptBytes(damaged, key));
    EXPECT_FALSE(SaveCipher::DecryptBytes(std::vector<uint8_t>(100, 1), key));  // not whole blocks
    // Even an empty text encrypts to one block of padding, so zero bytes can't be a real cipher
    // text.
    EXPECT_FALSE(SaveCipher::DecryptBytes({}, key));

    // Lengths 0, 1, 15, 16 and 24 fall on both sides of the block size, where padding mistakes
    // show.
    for (const std::string text :
         {"", "a", "fifteen bytes!!", "sixteen bytes!!!", "a little longer than that"}) {
        const std::string b64 = SaveCipher::EncryptString(text, key);
        EXPECT_EQ(SaveCipher::DecryptString(b64, key), text) << text;
    }
    EXPECT_FALSE(SaveCipher::DecryptString("not base64!", key));
}

TEST(SaveCipherTest, KeySettingMustHoldSixteenBytesEach) {
    std::string error;
    EXPECT_TRUE(SaveCipherKey::FromJson(R"({"key": "0123456789abcdef", "iv": "fedcba9876543210"})", &error));
    EXPECT_FALSE(SaveCipherKey::FromJson(R"({"key": "short", "iv": "fedcba9876543210"})", &error));
    EXPECT_FALSE(SaveCipherKey::FromJson(R"({"key": "0123456789abcdef"})", &error));
    // The key setting that ships with the game must itself load: the manager tests encrypt their
    // prepared files with it.
    EXPECT_TRUE(
        SaveCipherKey::LoadFile(fs::path(JIFFY_SOURCE_DIR) / "content/config/save_cipher.json", &error))
        << error;
}

TEST(SaveFileStoreTest, Folders) {
    // The largest 32-bit account id must appear as an unsigned number; passed through a signed int
    // it would name the folder -1.
    EXPECT_EQ(SaveFileStore::GetSaveFolder("/d", true, 4294967295u), fs::path("/d/4294967295"));
    // Without a signed-in account the folder is empty.
    EXPECT_TRUE(SaveFileStore::GetSaveFolder("/d", false, 5).empty());
    EXPECT_EQ(SaveFileStore::DefaultDataFolder("/x", "/h"), fs::path("/x/JiffyTrials"));
    // With no data directory set, the folder falls back to .local/share under the home directory.
    EXPECT_EQ(SaveFileStore::DefaultDataFolder("", "/h"), fs::path("/h/.local/share/JiffyTrials"));
    // An empty folder is refused by all three calls; joined with the file name it would otherwise
    // give a path in the working directory.
    EXPECT_FALSE(SaveFileStore::Exists({}, "save.dat"));
    EXPECT_FALSE(SaveFileStore::WriteAll({}, "save.dat", Pattern(4), TestKey()));
    EXPECT_FALSE(SaveFileStore::ReadAll({}, "save.dat", TestKey()));
}

TEST(SaveFileStoreTest, AKillAtAnyStepLeavesTheOldFileOrTheNew) {
    const fs::path root = FreshFolder("kill");
    const fs::path folder = root / "not" / "yet";  // created by the first write
    const SaveCipherKey key = TestKey();
    const auto oldImage = Pattern(32768);
    auto newImage = oldImage;
    // Old and new have the same length and differ in one byte, so only comparing contents can tell
    // which of them was read.
    newImage[100] ^= 0xFF;
    ASSERT_TRUE(SaveFileStore::WriteAll(folder, "save.dat", oldImage, key));

    using Step = eng::DurableFile::Step;
    for (Step stop : {Step::TempOpened, Step::TempWritten, Step::TempSynced, Step::Renamed}) {
        // Puts the old image back for each round, since the previous one may have left the new
        // image or a temporary file behind.
        ASSERT_TRUE(SaveFileStore::WriteAll(folder, "save.dat", oldImage, key));
        // The callback runs after each step and returning false stops the write there, as a killed
        // process would.
        const bool done =
            SaveFileStore::WriteAll(folder, "save.dat", newImage, key, [&](Step s) { return s != stop; });
        EXPECT_FALSE(done);
        const auto read = SaveFileStore::ReadAll(folder, "save.dat", key);
        ASSERT_TRUE(read) << static_cast<int>(stop);
        // The rename is the turning point: stopping before it leaves the old file, stopping after
        // it leaves the new one, although WriteAll reports false in both cases.
        EXPECT_EQ(*read, stop == Step::Renamed ? newImage : oldImage) << static_cast<int>(stop);
    }
    // A temporary file left by a kill does not stand in the way of the next write.
    EXPECT_TRUE(SaveFileStore::WriteAll(folder, "save.dat", newImage, key,
                                        [](Step s) { return s != Step::TempWritten; }) == false);
    EXPECT_TRUE(fs::exists(eng::DurableFile::TempPathFor(folder / "save.dat")));
    EXPECT_TRUE(SaveFileStore::WriteAll(folder, "save.dat", newImage, key));
    EXPECT_EQ(SaveFileStore::ReadAll(folder, "save.dat", key), newImage);
    EXPECT_EQ(fs::file_size(folder / "save.dat"), 32784u);
    fs::remove_all(root);
}

TEST(SaveFileStoreTest, SetAsideNeverOverwrites) {
    const fs::path folder = FreshFolder("aside");
    // The three files have different sizes (16, 32 and 48 bytes), so the final read of number 1
    // shows that later calls picked a free number and didn't replace it.
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(SaveFileStore::WriteAll(folder, "save.dat", Pattern(16 * i), TestKey()));
        const auto aside = SaveFileStore::SetAside(folder, "save.dat");
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->filename().string(), "save.dat.unreadable-" + std::to_string(i));
        EXPECT_FALSE(fs::exists(folder / "save.dat"));
    }
    EXPECT_EQ(SaveFileStore::ReadAll(folder, "save.dat.unreadable-1", TestKey()), Pattern(16));
    fs::remove_all(folder);
}

// The manager inside a world, with the local store client standing in for the account.
class SaveFileManagerTest : public ::testing::Test {
protected:
    // The order matters: old static state is cleared, then the client factory and data path are
    // set, and only then do the components that use them start. The store host comes before the
    // manager, which needs the account id for its folder.
    void SetUp() override {
        data_ = FreshFolder("manager");
        SteamApiHost::ResetStatics();
        SteamStartInfo info;
        info.DataFolder = data_.string();
        info.AccountId = 77;
        // The info is captured by value because the factory is called after this function's local
        // variable is gone.
        SteamApiHost::SetClientFactory([info] { return std::make_unique<LocalSteamClient>(info); });
        SaveFileManager::SetPersistentDataPath(data_);
        world_.CreateObject("steam").AddComponent<SteamApiHost>();
        manager_ = StartManager();
        // Counts file writes by their log line. Writes happen on the worker thread, hence the
        // atomic counter.
        sink_ = eng::Log::AddSink([this](eng::LogLevel, std::string_view text) {
            if (text.starts_with("SaveFileStore: writing")) writes_.fetch_add(1);
        });
    }
    // The sink goes first because it captures this fixture. The world is cleared before the folder
    // is deleted, so the manager has shut down and can't write into a removed folder.
    void TearDown() override {
        eng::Log::RemoveSink(sink_);
        world_.Clear();
        SteamApiHost::SetClientFactory({});
        SteamApiHost::ResetStatics();
        fs::remove_all(data_);
    }

    // Also used to start a second manager after the first was destroyed, as a restart of the game
    // would. The world owns the component; the returned pointer is valid only until the object is
    // destroyed.
    SaveFileManager* StartManager() {
        auto& object = world_.CreateObject("save");
        object.SetActive(false);  // the key goes in before the worker starts
        auto& m = object.AddComponent<SaveFileManager>();
        object.SetActive(true);
        m.SetSaveEnabled(true);
        return &m;
    }

    // Seals an image as the game does. The marker is set before the sum because the sum covers it.
    // An image committed twice still carries its previous sum, so ComputeChecksum has to leave
    // that field out or the later load would fail.
    static void Commit(SaveFileManager& m, SaveFileData& image) {
        image.FormatMarker = 1;
        image.Checksum = SaveFileManager::ComputeChecksum(image.ToBytes());
        m.RequestSave(image);
    }

    // Runs frames until the manager is idle, giving the worker real time.
    int Settle(SaveFileManager& m) {
        int frames = 0;
        // Runs at least one frame, since a new request is only staged until then. The short sleep
        // gives the worker time to finish, and the frame limit keeps the loop from running for
        // ever.
        do {
            world_.RunFrame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++frames;
        } while ((m.IsBusy() || m.SaveRequested() || m.LoadRequested()) && frames < 5000);
        return frames;
    }

    // The target is filled during the frames that follow the request, not by the request itself,
    // so it has to stay alive until Settle returns.
    SaveLoadError LoadInto(SaveFileData& target) {
        manager_->RequestLoad(target);
        Settle(*manager_);
        return manager_->LoadError();
    }

    fs::path SavePath() const { return data_ / "77" / "save.dat"; }

    // Encrypts with the same key the manager loads, so the file decrypts properly and the load
    // gets as far as the checks on the image inside.
    void WritePlain(const std::vector<uint8_t>& plain) {
        ASSERT_TRUE(SaveFileStore::WriteAll(
            data_ / "77", "save.dat", plain,
            *SaveCipherKey::LoadFile(fs::path(JIFFY_SOURCE_DIR) / "content/config/save_cipher.json",
                                     nullptr)));
    }

    // Builds the bytes of a correctly summed image with any marker, so a wrong marker can be
    // tested without the checksum failing first. The sum goes into the first eight bytes, low byte
    // first.
    static std::vector<uint8_t> SealedImage(int32_t marker) {
        SaveFileData image;
        image.FormatMarker = marker;
        image.Progress().Points = 31337;
        std::vector<uint8_t> b = image.ToBytes();
        const uint64_t sum = SaveFileManager::ComputeChecksum(b);
        for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(sum >> (8 * i));
        return b;
    }

    eng::World world_;
    fs::path data_;
    // Owned by world_; replaced when a test starts a second manager.
    SaveFileManager* manager_ = nullptr;
    int sink_ = 0;
    std::atomic<int> writes_{0};
};

TEST_F(SaveFileManagerTest, RoundTripThroughTheWorker) {
    ASSERT_TRUE(manager_->CipherReady());
    EXPECT_FALSE(manager_->SaveFileExists());
    SaveFileData image;
    image.Progress().AddPoints(4242);
    image.Progress().UnlockIcon(9);
    image.Settings().SetVolume(0, 55);
    Commit(*manager_, image);
    // No frame has run yet, so the commit is still waiting and nothing is on disk.
    EXPECT_TRUE(manager_->SaveRequested());
    Settle(*manager_);
    EXPECT_FALSE(manager_->SaveFailed());
    EXPECT_TRUE(manager_->SaveFileExists());
    EXPECT_EQ(fs::file_size(SavePath()), 32784u);

    SaveFileData loaded;
    EXPECT_EQ(LoadInto(loaded), SaveLoadError::None);
    EXPECT_EQ(loaded.ToBytes(), image.ToBytes());
    EXPECT_EQ(loaded.Progress().Points, 4242u);
    EXPECT_EQ(loaded.Settings().GetVolume(0), 55);
}

TEST_F(SaveFileManagerTest, CommitsWhileBusyEndWithTheLastImage) {
    SaveFileData image;
    image.Progress().Points = 1;
    Commit(*manager_, image);
    image.Progress().Points = 2;
    // Only the newest image matters, so the staged one is replaced instead of queued.
    Commit(*manager_, image);  // same frame: replaces the staged image
    world_.RunFrame(1.0f / 60);
    EXPECT_TRUE(manager_->IsBusy());
    image.Progress().Points = 3;
    Commit(*manager_, image);  // while the first write runs
    Settle(*manager_);
    // Three commits, two writes: 1 was replaced by 2 before any frame, and 3 waited until the
    // write of 2 had ended.
    EXPECT_EQ(writes_.load(), 2);
    SaveFileData loaded;
    EXPECT_EQ(LoadInto(loaded), SaveLoadError::None);
    EXPECT_EQ(loaded.Progress().Points, 3u);
}

TEST_F(SaveFileManagerTest, ASaveRequestedWithALoadGoesFirst) {
    SaveFileData image;
    image.Progress().Points = 8;
    // Both requests wait for the same frame, and the folder holds no file yet. A load that went
    // first would find nothing, so reading 8 points proves the order.
    Commit(*manager_, image);
    SaveFileData loaded;
    manager_->RequestLoad(loaded);
    Settle(*manager_);
    EXPECT_EQ(manager_->LoadError(), SaveLoadError::None);
    EXPECT_EQ(loaded.Progress().Points, 8u);
}

TEST_F(SaveFileManagerTest, CommitNotYetWrittenAtQuitIsFinished) {
    SaveFileData image;
    image.Progress().Points = 5;
    Commit(*manager_, image);
    world_.RunFrame(1.0f / 60);  // handed to the worker
    image.Progress().Points = 6;
    Commit(*manager_, image);  // staged only
    // Destruction waits for the end of the next frame. By then one image is with the worker and
    // another is only staged; shutting down has to finish both, in that order, or the last commit
    // would be lost.
    world_.Destroy(manager_->Object());
    world_.RunFrame(1.0f / 60);  // the manager is disabled and destroyed at the frame's end
    EXPECT_EQ(writes_.load(), 2);

    // The old pointer is dead after that frame; a new manager reads what the first one left on
    // disk.
    manager_ = StartManager();
    SaveFileData loaded;
    EXPECT_EQ(LoadInto(loaded), SaveLoadError::None);
    EXPECT_EQ(loaded.Progress().Points, 6u);
}

TEST_F(SaveFileManagerTest, DamagedFilesGiveTheirErrorAndAreKeptAside) {
    struct Case {
        const char* what;
        std::function<void()> write;
        SaveLoadError error;
    };
    // A fixed seed, because random bytes can now and then decrypt with valid padding and would
    // then give a different error.
    std::mt19937 rng(3);
    const std::vector<Case> cases = {
        {"one byte short",
         [&] {
             // Decrypts without trouble to 32,767 bytes, so the length check is the one that
             // refuses it.
             auto b = SealedImage(1);
             b.pop_back();
             WritePlain(b);
         },
         SaveLoadError::TooShort},
        {"flipped byte",
         [&] {
             auto b = SealedImage(1);
             // Changes one bit of the stored points after the sum was taken.
             b[0x2000 + 3] ^= 0x10;
             WritePlain(b);
         },
         SaveLoadError::ChecksumMismatch},
        {"marker 2", [&] { WritePlain(SealedImage(2)); }, SaveLoadError::BadFormatMarker},
        {"bad checksum and marker",
         [&] {
             // Both checks would fail here; the expected error shows that the sum is tested before
             // the marker.
             auto b = SealedImage(2);
             b[0] ^= 1;
             WritePlain(b);
         },
         SaveLoadError::ChecksumMismatch},
        {"random bytes",
         [&] {
             // Has the length of a real file, so size alone can't give it away. It's written
             // directly, without the cipher.
             std::vector<uint8_t> junk(32784);
             for (auto& v : junk) v = static_cast<uint8_t>(rng());
             fs::create_directories(SavePath().parent_path());
             ASSERT_TRUE(eng::DurableFile::Replace(SavePath(), junk, nullptr));
         },
         SaveLoadError::Unreadable},
    };
    int kept = 0;
    for (const Case& c : cases) {
        c.write();
        SaveFileData target;
        // A value that is neither the default nor in any of the files, so a load that failed after
        // changing the target would be noticed.
        target.Progress().Points = 12;
        const auto before = target.ToBytes();
        EXPECT_EQ(LoadInto(target), c.error) << c.what;
        EXPECT_EQ(target.ToBytes(), before) << c.what;
        EXPECT_FALSE(fs::exists(SavePath())) << c.what;
        ++kept;
        // Each damaged file gets the next free number, so the count of cases so far is also the
        // suffix to look for.
        EXPECT_TRUE(fs::exists(SavePath().string() + ".unreadable-" + std::to_string(kept))) << c.what;
    }
    EXPECT_EQ(kept, 5);
    // The next commit writes a fresh file and leaves the kept ones alone.
    SaveFileData image;
    Commit(*manager_, image);
    Settle(*manager_);
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_TRUE(fs::exists(SavePath().string() + ".unreadable-1"));

    // A well-formed image still loads.
    WritePlain(SealedImage(1));
    SaveFileData target;
    EXPECT_EQ(LoadInto(target), SaveLoadError::None);
    EXPECT_EQ(target.Progress().Points, 31337u);
}

TEST_F(SaveFileManagerTest, WithoutTheStoreClientThereIsNoFolder) {
    // Removes the source of the account id; the host is gone once the frame has run, and the
    // manager then has no folder to use.
    world_.Destroy(*world_.FindFirst<SteamApiHost>());
    world_.RunFrame(1.0f / 60);
    EXPECT_FALSE(SteamApiHost::Initialized());
    EXPECT_FALSE(manager_->SaveFileExists());
    SaveFileData image;
    Commit(*manager_, image);
    Settle(*manager_);
    EXPECT_TRUE(manager_->SaveFailed());
    SaveFileData target;
    // With no folder the load gives the same error as a file that can't be decrypted, so callers
    // can't tell the two apart by the error.
    EXPECT_EQ(LoadInto(target), SaveLoadError::Unreadable);
}

TEST_F(SaveFileManagerTest, DisabledSavingDropsCommits) {
    manager_->SetSaveEnabled(false);
    SaveFileData image;
    Commit(*manager_, image);
    // The request is dropped, not held back: turning saving on later would not write it.
    EXPECT_FALSE(manager_->SaveRequested());
    Settle(*manager_);
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST(SaveFileManagerNames, LongNamesAreCutByCharacters) {
    // The name methods work on a manager that was never placed in a world.
    SaveFileManager m;
    m.SetPlayerName(std::string(101, 'a'));
    m.TruncatePlayerName(100);
    // The suffix comes on top of the limit, so a cut name is longer than 100 characters in all. A
    // name of exactly 100 is left alone.
    EXPECT_EQ(m.PlayerName(), std::string(100, 'a') + SaveFileManager::kNameSuffix);
    m.SetPlayerName(std::string(100, 'b'));
    m.TruncatePlayerName(100);
    EXPECT_EQ(m.PlayerName(), std::string(100, 'b'));
    // Each character takes three bytes in UTF-8. A cut to 2 must keep six bytes; counting bytes
    // would split the first character.
    m.SetPlayerName("\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86");  // three kana
    m.TruncatePlayerName(2);
    EXPECT_EQ(m.PlayerName(), std::string("\xE3\x81\x82\xE3\x81\x84") + SaveFileManager::kNameSuffix);
}

}  // namespace
}  // namespace jiffy

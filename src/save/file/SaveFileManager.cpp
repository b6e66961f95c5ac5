/*
 * Runs saves and loads as requests that Update() advances on the main thread and WorkerLoop()
 * carries out. A request raises a flag; the arbiter picks one kind at a time, since both share the
 * file buffer; the matching update step fills the worker's inputs and sets that kind's state from
 * 0 to 1. The worker does the file work and sets 2, and a later Update() sets it back to 0. The
 * cipher key has to be in place before the worker starts, and stopping drains the work before the
 * join.
 */
#include "save/file/SaveFileManager.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "save/data/ByteBuffer.h"
#include "save/data/ByteReadExtensions.h"
#include "save/file/SaveFileStore.h"
#include "steam/host/SteamApiHost.h"

namespace jiffy {
namespace {

constexpr const char* kCipherSetting = "config/save_cipher.json";

// Empty until the host sets it, and an empty data folder gives an empty save folder, with which
// the store refuses every read and write.
std::filesystem::path& DataPath() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path& ContentPath() {
    static std::filesystem::path path = std::filesystem::path(JIFFY_SOURCE_DIR) / "content";
    return path;
}

// The pause between two polls, used by the idle worker and also by the main thread in WaitWhile().
void SleepOnWorker() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

void SaveFileManager::SetPersistentDataPath(std::filesystem::path path) {
    DataPath() = std::move(path);
}
const std::filesystem::path& SaveFileManager::PersistentDataPath() {
    return DataPath();
}
void SaveFileManager::SetContentFolder(std::filesystem::path path) {
    ContentPath() = std::move(path);
}
const std::filesystem::path& SaveFileManager::ContentFolder() {
    return ContentPath();
}

// Both buffers get their full size here, so the later copies write into existing elements and need
// no resize.
SaveFileManager::SaveFileManager() : fileBuffer_(kImageSize, 0), stagingBuffer_(kImageSize, 0) {}

SaveFileManager::~SaveFileManager() {
    // Disabling stops the worker; this covers a manager destroyed without being disabled first.
    if (workerThread_.joinable()) StopWorkerThread();
}

// A key handed in earlier through SetCipherKey() wins over the file. Without any key the component
// still runs, but each save is marked failed and each load ends as Unreadable.
void SaveFileManager::Awake() {
    if (cipherReady_) return;
    std::string error;
    if (auto key = SaveCipherKey::LoadFile(ContentFolder() / kCipherSetting, &error)) {
        SetCipherKey(*key);
    } else {
        eng::Log::Error("SaveFileManager: no save cipher key: {}", error);
    }
}

void SaveFileManager::SetCipherKey(const SaveCipherKey& key) {
    // The worker reads the key; it may change only while no worker runs.
    if (workerThread_.joinable()) {
        eng::Log::Error("SaveFileManager: the cipher key cannot change while the worker runs");
        return;
    }
    key_ = key;
    cipherReady_ = true;
}

void SaveFileManager::OnEnable() {
    active_ = true;
    StartWorkerThread();
}

// May block the caller for as long as the disk takes, because outstanding work is finished first.
void SaveFileManager::OnDisable() {
    StopWorkerThread();
    active_ = false;
}

void SaveFileManager::StartWorkerThread() {
    if (workerThread_.joinable()) return;
    // Set before the thread exists; otherwise the new loop could read false and end at once.
    workerRunning_.store(true, std::memory_order_release);
    workerThread_ = std::thread([this] { WorkerLoop(); });
}

void SaveFileManager::StopWorkerThread() {
    if (!workerThread_.joinable()) return;
    // Must come before the flag is cleared: the waits inside end only if the worker is still there
    // to move a state on from 1.
    FinishPendingWork();
    workerRunning_.store(false, std::memory_order_release);
    workerThread_.join();
}

void SaveFileManager::WaitWhile(const std::atomic<int>& state, int value) {
    while (state.load(std::memory_order_acquire) == value) SleepOnWorker();
}

// At shutdown: the running request ends, and a staged save that has not reached the worker yet is
// handed over and written, so that the last commit always reaches the disk.
void SaveFileManager::FinishPendingWork() {
    WaitWhile(saveState_, kHandedOver);
    WaitWhile(loadState_, kHandedOver);
    // Update() may not run again to take back a finished request, so its result is acknowledged
    // here.
    if (saveState_.load(std::memory_order_acquire) == kFinished)
        saveState_.store(kIdle, std::memory_order_relaxed);
    if (loadState_.load(std::memory_order_acquire) == kFinished)
        loadState_.store(kIdle, std::memory_order_relaxed);
    requestState_ = RequestState::Idle;
    // Goes round the arbiter, which is sound because both states are idle by now and the file
    // buffer is free.
    if (saveRequested_) {
        saveRequested_ = false;
        std::copy(stagingBuffer_.begin(), stagingBuffer_.end(), fileBuffer_.begin());
        workFolder_ = SaveFolder();
        saveState_.store(kHandedOver, std::memory_order_release);
        WaitWhile(saveState_, kHandedOver);
        saveState_.store(kIdle, std::memory_order_relaxed);
    }
    // A load that was not yet handed over is dropped, and its target stays as it was.
    loadRequested_ = false;
}

// While suspended, a request already handed over is still carried out, but its state stays at 2
// and IsBusy() stays true until updates resume.
void SaveFileManager::Update() {
    if (!active_) return;
    UpdateArbiter();
    if (requestState_ == RequestState::Saving) {
        UpdateSaveRequest();
    } else if (requestState_ == RequestState::Loading) {
        UpdateLoadRequest();
    }
}

// A save goes before a load when both wait, so the load then reads what was just written. One
// request takes at least three updates: the first hands it over (0 to 1), a later one sees 2 and
// sets 0, and the next finds 0 and returns to Idle.
void SaveFileManager::UpdateArbiter() {
    switch (requestState_) {
        case RequestState::Idle:
            if (saveState_.load(std::memory_order_acquire) == kIdle && saveRequested_) {
                requestState_ = RequestState::Saving;
            } else if (loadState_.load(std::memory_order_acquire) == kIdle && loadRequested_) {
                requestState_ = RequestState::Loading;
            }
            break;
        case RequestState::Saving:
            if (saveState_.load(std::memory_order_acquire) == kIdle) requestState_ = RequestState::Idle;
            break;
        case RequestState::Loading:
            if (loadState_.load(std::memory_order_acquire) == kIdle) requestState_ = RequestState::Idle;
            break;
    }
}

void SaveFileManager::UpdateSaveRequest() {
    const int state = saveState_.load(std::memory_order_acquire);
    if (state == kIdle && saveRequested_) {
        saveRequested_ = false;
        // The worker gets its own copy, so StageSave() may fill the staging buffer again while the
        // file is being written.
        std::copy(stagingBuffer_.begin(), stagingBuffer_.end(), fileBuffer_.begin());
        workFolder_ = SaveFolder();
        // The release store comes last: a worker that acquires 1 also sees the buffer and folder
        // written above.
        saveState_.store(kHandedOver, std::memory_order_release);
    } else if (state == kFinished) {
        saveState_.store(kIdle, std::memory_order_relaxed);
    }
}

void SaveFileManager::UpdateLoadRequest() {
    const int state = loadState_.load(std::memory_order_acquire);
    if (state == kIdle && loadRequested_) {
        loadRequested_ = false;
        // Copied at the hand-over, so a further RequestLoad() changes only the pending pointer and
        // not the one the worker is using.
        loadTarget_ = pendingLoadTarget_;
        workFolder_ = SaveFolder();
        loadState_.store(kHandedOver, std::memory_order_release);
    } else if (state == kFinished) {
        loadState_.store(kIdle, std::memory_order_relaxed);
    }
}

// Ignored while saving is disabled, which is the initial setting. Several calls before the
// hand-over lead to one write, holding the latest image.
void SaveFileManager::RequestSave(const SaveFileData& image) {
    if (!saveEnabled_) return;
    StageSave(image);
    saveRequested_ = true;
}

// Overwrites the staged image without raising a request. The serialized bytes must fit in
// kImageSize, the size of the staging buffer.
void SaveFileManager::StageSave(const SaveFileData& image) {
    const std::vector<uint8_t> bytes = image.ToBytes();
    std::copy(bytes.begin(), bytes.end(), stagingBuffer_.begin());
}

// Keeps only the address, so the image must outlive the load. A second call before the hand-over
// replaces the first target.
void SaveFileManager::RequestLoad(SaveFileData& image) {
    pendingLoadTarget_ = &image;
    loadRequested_ = true;
}

// Worked out on the main thread at each hand-over, so the worker uses a fixed copy even if the
// account or data path changes meanwhile.
std::filesystem::path SaveFileManager::SaveFolder() const {
    return SaveFileStore::GetSaveFolder(PersistentDataPath(), SteamApiHost::Initialized(),
                                        SteamApiHost::AccountId());
}

bool SaveFileManager::SaveFileExists() const {
    return SaveFileStore::Exists(SaveFolder(), kSaveFileName);
}

// The first 8 bytes hold the stored sum and are left out. With 1, 2 and 3 at offsets 8 to 10 and
// zeros after them the result is 6; 8 bytes or fewer give 0.
uint64_t SaveFileManager::ComputeChecksum(std::span<const uint8_t> bytes) {
    uint64_t sum = 0;
    for (size_t i = 8; i < bytes.size(); ++i) sum += bytes[i];
    return sum;
}

void SaveFileManager::RefreshPlayerName() {
    playerName_ = SteamApiHost::PersonaName();
    eng::Log::Info("SaveFileManager: player {}", playerName_);
    TruncatePlayerName(kPlayerNameLimit);
}

// Keeps the first n characters and adds the suffix, so a shortened name has n + 3. For "héllo" and
// n = 3, the cut comes at byte 4, where the fourth character starts, and gives "hél...". A name of
// exactly n characters is left alone, as is any name when n is 0 or 1.
void SaveFileManager::TruncatePlayerName(size_t n) {
    if (n <= 1) return;
    // Counted in characters: a UTF-8 continuation byte starts no character.
    size_t characters = 0;
    for (size_t i = 0; i < playerName_.size(); ++i) {
        if ((static_cast<unsigned char>(playerName_[i]) & 0xC0) == 0x80) continue;
        if (characters == n) {
            playerName_ = playerName_.substr(0, i) + kNameSuffix;
            eng::Log::Info("SaveFileManager: player name shortened to {}", playerName_);
            return;
        }
        ++characters;
    }
}

// --- worker thread: touches only the file buffer, the load target, the work folder and the two
// result fields, and only between the hand-over and the hand-back.

void SaveFileManager::WorkerLoop() {
    while (workerRunning_.load(std::memory_order_acquire)) {
        if (saveState_.load(std::memory_order_acquire) == kHandedOver) {
            WriteFileOnWorker();
            saveState_.store(kFinished, std::memory_order_release);
        } else if (loadState_.load(std::memory_order_acquire) == kHandedOver) {
            if (loadTarget_) {
                ReadFileOnWorker(*loadTarget_);
            } else {
                loadError_.store(static_cast<int>(SaveLoadError::Unreadable), std::memory_order_relaxed);
            }
            loadState_.store(kFinished, std::memory_order_release);
        } else {
            SleepOnWorker();
        }
    }
}

void SaveFileManager::WriteFileOnWorker() {
    // Relaxed is enough for the result fields here, since the release store of the finished state
    // publishes them.
    saveFailed_.store(false, std::memory_order_relaxed);
    const bool ok = cipherReady_ && SaveFileStore::WriteAll(workFolder_, kSaveFileName, fileBuffer_, key_);
    if (!ok) {
        eng::Log::Error("SaveFileManager: the save could not be written");
        saveFailed_.store(true, std::memory_order_relaxed);
    }
}

void SaveFileManager::ReadFileOnWorker(SaveFileData& target) {
    // Each failed check ends here. A missing file counts as Unreadable too, but then there is
    // nothing to set aside.
    auto fail = [this](SaveLoadError error) {
        loadError_.store(static_cast<int>(error), std::memory_order_relaxed);
        // Set aside, so that the next commit does not overwrite what might still be recovered.
        if (!SaveFileStore::Exists(workFolder_, kSaveFileName)) return;
        if (auto aside = SaveFileStore::SetAside(workFolder_, kSaveFileName))
            eng::Log::Warning("SaveFileManager: the unreadable save was kept as {}", aside->string());
    };
    loadError_.store(static_cast<int>(SaveLoadError::None), std::memory_order_relaxed);
    std::optional<std::vector<uint8_t>> data;
    if (cipherReady_) data = SaveFileStore::ReadAll(workFolder_, kSaveFileName, key_);
    if (!data) {
        eng::Log::Error("SaveFileManager: the save could not be read");
        return fail(SaveLoadError::Unreadable);
    }
    if (data->size() < static_cast<size_t>(kImageSize)) {
        eng::Log::Error("SaveFileManager: the save holds {} bytes, fewer than {}", data->size(), kImageSize);
        return fail(SaveLoadError::TooShort);
    }
    // Bytes beyond the image are ignored, and the checksum below covers the copied image alone.
    std::copy_n(data->begin(), kImageSize, fileBuffer_.begin());
    const uint64_t stored = ByteReadExtensions::ReadUInt64(fileBuffer_, 0);
    if (stored != ComputeChecksum(fileBuffer_)) {
        eng::Log::Info("SaveFileManager: checksum mismatch in {} bytes (image {})", data->size(), kImageSize);
        return fail(SaveLoadError::ChecksumMismatch);
    }
    ByteBuffer view(&fileBuffer_, 0);
    if (!SaveFileData::IsValid(view)) {
        eng::Log::Info("SaveFileManager: unknown format marker in {} bytes (image {})", data->size(),
                       kImageSize);
        return fail(SaveLoadError::BadFormatMarker);
    }
    int32_t offset = 0;
    // Reached only after every check has passed, so a rejected file leaves the live image
    // untouched.
    target.Read(view, offset);
}

JIFFY_COMPONENT(SaveFileManager)

}  // namespace jiffy

#pragma once
// Moves the save image between memory and the encrypted save file without stalling the frame: the
// main thread stages a copy and raises a request, a worker thread writes or reads the file, and
// atomic state fields hand the buffers over (released by the side that hands over, acquired by the
// side that polls); no lock is taken. A loaded image is checked (length, checksum, format marker)
// before it replaces the live image; a file that fails is set aside so that no later save overwrites
// it. A save committed but not yet written when the component is disabled is written before the
// worker is joined.
// (Derives from eng::Component until the game's singleton base is in place.)
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Component.h"
#include "save/data/SaveFileData.h"
#include "save/file/SaveCipherKey.h"
#include "save/file/SaveLoadError.h"

namespace jiffy {

class SaveFileManager : public eng::Component {
public:
    static constexpr const char* kSaveFileName = "save.dat";
    static constexpr const char* kNameSuffix = "...";
    static constexpr size_t kPlayerNameLimit = 100;
    static constexpr int kImageSize = SaveFileData::kSerializedSize;

    // The data folder the host hands in (scripted play: --data DIR); the save lives in
    // <data>/<account id>/save.dat.
    static void SetPersistentDataPath(std::filesystem::path path);
    static const std::filesystem::path& PersistentDataPath();
    // Where content/config/save_cipher.json is found; defaults to the source tree's content folder.
    static void SetContentFolder(std::filesystem::path path);
    static const std::filesystem::path& ContentFolder();

    SaveFileManager();
    ~SaveFileManager() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StartWorkerThread();
    void StopWorkerThread();
    void Resume() { active_ = true; }
    void Suspend() { active_ = false; }

    void RequestSave(const SaveFileData& image);
    void StageSave(const SaveFileData& image);
    // The loaded image replaces `image` in place; until IsBusy() is false again the image belongs to
    // the worker and must not be touched.
    void RequestLoad(SaveFileData& image);
    bool SaveFileExists() const;
    static uint64_t ComputeChecksum(std::span<const uint8_t> bytes);

    bool IsBusy() const { return requestState_ != RequestState::Idle; }
    bool IsSaving() const { return saveState_.load(std::memory_order_acquire) != kIdle; }
    bool IsLoading() const { return loadState_.load(std::memory_order_acquire) != kIdle; }
    // The worker holds a request it has not finished (scripted play waits for it, so that a script
    // sees the result on the same frame however fast the disk is).
    bool WorkerHoldsRequest() const {
        return saveState_.load(std::memory_order_acquire) == kHandedOver ||
               loadState_.load(std::memory_order_acquire) == kHandedOver;
    }
    bool HasLoadError() const { return LoadError() != SaveLoadError::None; }
    SaveLoadError LoadError() const {
        return static_cast<SaveLoadError>(loadError_.load(std::memory_order_acquire));
    }
    bool SaveFailed() const { return saveFailed_.load(std::memory_order_acquire); }
    void SetSaveFailed(bool v) { saveFailed_.store(v, std::memory_order_release); }
    bool SaveEnabled() const { return saveEnabled_; }
    void SetSaveEnabled(bool v) { saveEnabled_ = v; }
    bool SaveRequested() const { return saveRequested_; }
    void SetSaveRequested(bool v) { saveRequested_ = v; }
    bool LoadRequested() const { return loadRequested_; }
    void SetLoadRequested(bool v) { loadRequested_ = v; }
    bool Active() const { return active_; }
    void SetActive(bool v) { active_ = v; }
    bool CipherReady() const { return cipherReady_; }
    // Tests and tools may hand in the cipher key themselves.
    void SetCipherKey(const SaveCipherKey& key);

    void RefreshPlayerName();
    void TruncatePlayerName(size_t n);
    const std::string& PlayerName() const { return playerName_; }
    void SetPlayerName(std::string name) { playerName_ = std::move(name); }

    // Where the save of the current account lives now; empty without a started store client.
    std::filesystem::path SaveFolder() const;

private:
    enum class RequestState { Idle = 0, Saving = 1, Loading = 2 };
    static constexpr int kIdle = 0;
    static constexpr int kHandedOver = 1;
    static constexpr int kFinished = 2;

    void UpdateArbiter();
    void UpdateSaveRequest();
    void UpdateLoadRequest();
    void WorkerLoop();
    void WriteFileOnWorker();
    void ReadFileOnWorker(SaveFileData& target);
    void FinishPendingWork();
    void WaitWhile(const std::atomic<int>& state, int value);

    std::string playerName_;
    std::vector<uint8_t> fileBuffer_;
    std::vector<uint8_t> stagingBuffer_;
    bool saveEnabled_ = false;
    bool saveRequested_ = false;
    bool loadRequested_ = false;
    SaveFileData* pendingLoadTarget_ = nullptr;  // main thread
    SaveFileData* loadTarget_ = nullptr;         // handed to the worker with LoadState 1
    std::filesystem::path workFolder_;           // handed to the worker with either state 1
    std::thread workerThread_;
    std::atomic<bool> workerRunning_{false};
    RequestState requestState_ = RequestState::Idle;
    std::atomic<int> saveState_{kIdle};
    std::atomic<int> loadState_{kIdle};
    std::atomic<int> loadError_{0};
    std::atomic<bool> saveFailed_{false};
    bool active_ = false;
    SaveCipherKey key_;
    bool cipherReady_ = false;  // set before the worker starts
};

}  // namespace jiffy

#pragma once
// The account's save folder and its whole-file reads and writes, encrypted. The folder is the data
// folder that the host hands in, then the account id as an unsigned decimal; without a started store
// client there is no folder. Writes go to a temporary file that is synced and renamed, so a kill or a
// full disk leaves the old save or the new one; an unreadable save is set aside under a free name.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/DurableFile.h"
#include "save/file/SaveCipherKey.h"

namespace jiffy {

class SaveFileStore {
public:
    // The game's folder inside the user's data folder.
    static const char* SaveFolderName() { return "JiffyTrials"; }
    // The user's data folder for the game from the values of XDG_DATA_HOME and HOME (either may be
    // null or empty): $XDG_DATA_HOME/JiffyTrials, else $HOME/.local/share/JiffyTrials.
    static std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home);
    // The account's folder below the data folder; empty (no folder) without a started client or data folder.
    static std::filesystem::path GetSaveFolder(const std::filesystem::path& dataFolder, bool clientStarted,
                                               uint32_t accountId);
    static bool EnsureDirectory(const std::filesystem::path& path);

    static bool Exists(const std::filesystem::path& folder, const std::string& name);
    // The decrypted file, or nothing when there is no folder or file or it does not decrypt.
    static std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& folder,
                                                       const std::string& name, const SaveCipherKey& key);
    static bool WriteAll(const std::filesystem::path& folder, const std::string& name,
                         std::span<const uint8_t> bytes, const SaveCipherKey& key,
                         const eng::DurableFile::StepHook& hook = {});
    // Renames the file out of the way, to `<name>.unreadable-N` with the first free N.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& folder,
                                                         const std::string& name);
};

}  // namespace jiffy

/*
 * Maps an account to its folder and passes whole files through the cipher on their way to and from
 * durable storage. Reading fetches and then decrypts; writing encrypts and then replaces the file.
 * An empty folder means that there is no place to save, and each file operation tests for it
 * first, because joining it with a name would give a path in the current directory. Failures come
 * back as false or nothing.
 */
#include "save/file/SaveFileStore.h"

#include <system_error>

#include "engine/scene/Log.h"
#include "save/file/SaveCipher.h"

namespace jiffy {

// An empty variable counts as unset. With neither value the result is a relative path, taken from
// the current directory.
std::filesystem::path SaveFileStore::DefaultDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome) return std::filesystem::path(xdgDataHome) / SaveFolderName();
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / SaveFolderName();
    return std::filesystem::path(SaveFolderName());
}

std::filesystem::path SaveFileStore::GetSaveFolder(const std::filesystem::path& dataFolder,
                                                   bool clientStarted, uint32_t accountId) {
    if (!clientStarted || dataFolder.empty()) return {};
    return dataFolder / std::to_string(accountId);
}

// Creates the parent of the given path, not the path itself: "a/b/save.dat" makes a/b. The error
// code decides the result, since create_directories() also returns false when the folder already
// exists.
bool SaveFileStore::EnsureDirectory(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    if (folder.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return !ec;
}

bool SaveFileStore::Exists(const std::filesystem::path& folder, const std::string& name) {
    if (folder.empty()) return false;
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined counts as absent,
    // and so does a directory of that name.
    return std::filesystem::is_regular_file(folder / name, ec);
}

std::optional<std::vector<uint8_t>> SaveFileStore::ReadAll(const std::filesystem::path& folder,
                                                           const std::string& name,
                                                           const SaveCipherKey& key) {
    if (folder.empty()) return std::nullopt;
    std::string error;
    auto cipher = eng::DurableFile::ReadAll(folder / name, &error);
    if (!cipher) {
        eng::Log::Info("SaveFileStore: {}", error);
        return std::nullopt;
    }
    auto plain = SaveCipher::DecryptBytes(*cipher, key);
    if (!plain) eng::Log::Info("SaveFileStore: {} does not decrypt", (folder / name).string());
    return plain;
}

bool SaveFileStore::WriteAll(const std::filesystem::path& folder, const std::string& name,
                             std::span<const uint8_t> bytes, const SaveCipherKey& key,
                             const eng::DurableFile::StepHook& hook) {
    if (folder.empty()) return false;
    // Encrypting comes before any file access, so a failure here leaves the existing save as it
    // was.
    auto cipher = SaveCipher::EncryptBytes(bytes, key);
    if (!cipher) return false;
    const std::filesystem::path path = folder / name;
    eng::Log::Info("SaveFileStore: writing {}", path.string());
    std::string error;
    if (!eng::DurableFile::Replace(path, *cipher, &error, hook)) {
        eng::Log::Info("SaveFileStore: {}", error);
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> SaveFileStore::SetAside(const std::filesystem::path& folder,
                                                             const std::string& name) {
    if (folder.empty()) return std::nullopt;
    std::string error;
    auto aside = eng::DurableFile::SetAside(folder / name, "unreadable", &error);
    if (!aside) eng::Log::Warning("SaveFileStore: {}", error);
    return aside;
}

}  // namespace jiffy

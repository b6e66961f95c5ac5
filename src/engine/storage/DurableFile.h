#pragma once
// Whole-file reads and crash-safe whole-file replacement. A replacement writes a temporary file beside
// the target, syncs it, renames it over the target and syncs the folder, so that a kill or a full disk
// at any moment leaves either the old content or the new one, never a mix.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

class DurableFile {
public:
    // The points between the steps of a replacement, in order.
    enum class Step { TempOpened, TempWritten, TempSynced, Renamed };
    // Called after each step; returning false stops the replacement there, leaving the files exactly
    // as a kill at that moment would (tests use it to stand in for a crash).
    using StepHook = std::function<bool(Step)>;

    // Replaces `path` with `bytes`; creates missing folders. On failure `error` says why.
    static bool Replace(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error,
                        const StepHook& hook = {});
    // The whole file, or nothing when it is missing or cannot be read.
    static std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& path, std::string* error);
    // Renames `path` to the first free name `<name>.<tag>-N`; returns the new path, or nothing on failure.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                                         const std::string& tag, std::string* error);
    // The temporary file a replacement of `path` writes first.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);
};

}  // namespace eng

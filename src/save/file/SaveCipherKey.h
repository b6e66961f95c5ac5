#pragma once
// The key and initialisation vector of the save cipher, 16 bytes each, read from the content setting
// {"key": "...", "iv": "..."} (each text 16 bytes in UTF-8). They obscure the file; they promise no
// secrecy, since they ship with the game.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace jiffy {

struct SaveCipherKey {
    static constexpr size_t kSize = 16;
    std::array<uint8_t, kSize> Key{};
    std::array<uint8_t, kSize> Iv{};

    static std::optional<SaveCipherKey> FromTexts(const std::string& key, const std::string& iv,
                                                  std::string* error);
    static std::optional<SaveCipherKey> FromJson(const std::string& text, std::string* error);
    static std::optional<SaveCipherKey> LoadFile(const std::filesystem::path& path, std::string* error);
};

}  // namespace jiffy

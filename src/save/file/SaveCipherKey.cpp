/*
 * Builds the cipher key in three stages that feed each other: the bytes of a file, the JSON object
 * in them, then its two texts copied byte for byte. A failure at any stage gives no key, and the
 * error string may be null.
 */
#include "save/file/SaveCipherKey.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/storage/DurableFile.h"

namespace jiffy {

std::optional<SaveCipherKey> SaveCipherKey::FromTexts(const std::string& key, const std::string& iv,
                                                      std::string* error) {
    // Bytes are counted, not characters: 14 ASCII letters and one é make 14 + 2 = 16 and pass.
    if (key.size() != kSize || iv.size() != kSize) {
        if (error) *error = "the key and the iv must each be 16 bytes of UTF-8";
        return std::nullopt;
    }
    SaveCipherKey k;
    std::copy(key.begin(), key.end(), k.Key.begin());
    std::copy(iv.begin(), iv.end(), k.Iv.begin());
    return k;
}

std::optional<SaveCipherKey> SaveCipherKey::FromJson(const std::string& text, std::string* error) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    // Text that is not JSON parses to a discarded value instead of throwing, and is_object() turns
    // it away. The contains() tests must come before the const operator[], which may not be used
    // on a missing name.
    if (!j.is_object() || !j.contains("key") || !j.contains("iv") || !j["key"].is_string() ||
        !j["iv"].is_string()) {
        if (error) *error = "expected {\"key\": \"...\", \"iv\": \"...\"}";
        return std::nullopt;
    }
    return FromTexts(j["key"].get<std::string>(), j["iv"].get<std::string>(), error);
}

std::optional<SaveCipherKey> SaveCipherKey::LoadFile(const std::filesystem::path& path, std::string* error) {
    auto bytes = eng::DurableFile::ReadAll(path, error);
    if (!bytes) return std::nullopt;
    auto key = FromJson(std::string(bytes->begin(), bytes->end()), error);
    if (!key && error) *error = path.string() + ": " + *error;
    return key;
}

}  // namespace jiffy

#pragma once
// AES-128 in CBC mode with PKCS7 padding, over whole byte arrays. The cipher text of n bytes is the
// next multiple of 16 above n (32,784 bytes for the 32,768-byte image); decryption gives back exactly
// the plain text, its padding removed, or nothing when the length or the padding is wrong.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "save/file/SaveCipherKey.h"

namespace jiffy {

enum class CipherPadding { Pkcs7 };

class SaveCipher {
public:
    static constexpr CipherPadding Padding = CipherPadding::Pkcs7;

    static std::optional<std::vector<uint8_t>> EncryptBytes(std::span<const uint8_t> plain,
                                                            const SaveCipherKey& key);
    static std::optional<std::vector<uint8_t>> DecryptBytes(std::span<const uint8_t> cipher,
                                                            const SaveCipherKey& key);
    // UTF-8 text encrypted, as Base64; and back. A text that does not decode or decrypt gives nothing.
    static std::string EncryptString(const std::string& text, const SaveCipherKey& key);
    static std::optional<std::string> DecryptString(const std::string& base64, const SaveCipherKey& key);
};

}  // namespace jiffy

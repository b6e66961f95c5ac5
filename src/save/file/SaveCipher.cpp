/*
 * Encrypts and decrypts bytes with AES-128 in CBC mode through OpenSSL, with base64 around the
 * ciphertext for strings. Both directions share one routine, and the string pair builds on the
 * byte pair. Failures come back as nullopt, except that string encryption returns an empty string.
 */
#include "save/file/SaveCipher.h"

#include <openssl/evp.h>

#include <memory>

namespace jiffy {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::vector<uint8_t>> Run(std::span<const uint8_t> in, const SaveCipherKey& key, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.Key.data(), key.Iv.data(),
                          encrypt ? 1 : 0) != 1)
        return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);  // PKCS7
    // Padding makes ciphertext at least one whole block, so an empty or uneven length is refused
    // before any decryption.
    if (!encrypt && (in.empty() || in.size() % 16 != 0)) return std::nullopt;
    // The spare block leaves room for padding: 16 bytes in give 32 out, and so do 20.
    std::vector<uint8_t> out(in.size() + 16);
    int written = 0;
    int final = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1)
        return std::nullopt;
    // Decryption checks and strips the padding here, so a wrong key usually shows up at this call.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &final) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written) + static_cast<size_t>(final));
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> SaveCipher::EncryptBytes(std::span<const uint8_t> plain,
                                                             const SaveCipherKey& key) {
    return Run(plain, key, true);
}

std::optional<std::vector<uint8_t>> SaveCipher::DecryptBytes(std::span<const uint8_t> cipher,
                                                             const SaveCipherKey& key) {
    return Run(cipher, key, false);
}

std::string SaveCipher::EncryptString(const std::string& text, const SaveCipherKey& key) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto cipher = EncryptBytes(std::span<const uint8_t>(bytes, text.size()), key);
    // Even empty text encrypts to 16 bytes, or 24 characters, so an empty result means failure.
    if (!cipher) return {};
    std::string out(4 * ((cipher->size() + 2) / 3), '\0');
    // The encoder also writes a closing NUL, which lands on the string's own terminator; 32 bytes
    // make 44 characters.
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), cipher->data(),
                                  static_cast<int>(cipher->size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> SaveCipher::DecryptString(const std::string& base64, const SaveCipherKey& key) {
    if (base64.empty() || base64.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> raw(base64.size() / 4 * 3);
    const int n = EVP_DecodeBlock(raw.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                  static_cast<int>(base64.size()));
    if (n < 0) return std::nullopt;
    // The block decoder keeps the bytes that '=' stands for; they are not part of the data.
    size_t length = static_cast<size_t>(n);
    // 44 characters ending in one '=' decode to 33 bytes, trimmed to 32; untrimmed, Run would
    // refuse the length.
    if (base64.ends_with("==")) {
        length -= 2;
    } else if (base64.ends_with("=")) {
        length -= 1;
    }
    raw.resize(length);
    auto plain = DecryptBytes(raw, key);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace jiffy

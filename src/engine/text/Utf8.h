#pragma once
// Decodes UTF-8 into code points. Text comes from content files and player names, so malformed input
// is expected: every ill-formed sequence becomes one U+FFFD and decoding goes on.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and advances `pos` past it (past at least one byte).
char32_t DecodeUtf8(std::string_view text, size_t& pos);

std::u32string DecodeUtf8(std::string_view text);

void AppendUtf8(std::string& out, char32_t cp);

}  // namespace eng

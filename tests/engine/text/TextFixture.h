#pragma once
// Text engines on the game's standard fonts, one per language, opened once for the whole test program.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "MemoryTextureStore.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextEngine.h"

namespace testing_text {

struct Engines {
    MemoryTextureStore store;
    std::map<eng::TextLanguage, std::unique_ptr<eng::TextEngine>> engines;

    static Engines& Get() {
        static Engines instance;
        return instance;
    }
};

inline eng::TextEngine& EngineFor(eng::TextLanguage language) {
    auto& e = Engines::Get();
    auto& slot = e.engines[language];
    if (!slot) {
        slot = std::make_unique<eng::TextEngine>(e.store);
        std::string error;
        EXPECT_TRUE(slot->Init(eng::FontTable::Standard(), language, error)) << error;
    }
    return *slot;
}

inline MemoryTextureStore& SharedStore() {
    return Engines::Get().store;
}

// The text of each line, by counting quads: fine for texts whose every character has ink.
inline std::vector<int> QuadsPerLine(const eng::TextLayout& layout) {
    std::vector<int> counts;
    for (const eng::TextLine& line : layout.lines) counts.push_back(line.quadCount);
    return counts;
}

}  // namespace testing_text

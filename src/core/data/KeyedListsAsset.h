#pragma once
// KeyedListsAsset is the interface configuration: the stages' render settings, the four sprite lists
// of the views (each with a table made on first use), the volume curve and the timings of the
// ticker and the results screen.
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/generic/RecordFields.h"
#include "core/generic/SpriteTable.h"
#include "engine/scene/Curve.h"

namespace jiffy {

class KeyedListsAsset {
public:
    std::vector<std::string> skyboxMaterials;  // asset keys
    glm::vec4 fogColor{1};
    float fogDensity = 0;
    std::vector<SpriteEntry> spriteListB;  // world pictures, by StageKind name
    std::vector<SpriteEntry> spriteListA;  // run select card art
    std::vector<SpriteEntry> spriteListC;  // collection, player card, draw and results icons
    std::vector<SpriteEntry> spriteListD;  // stage select icons, by formatted icon number
    eng::Curve volumeCurve;                // volume setting / 100 to mixer level 0..1
    float tickerScrollSpeed = 0;           // interface units per second
    float resultsDelay = 0;                // seconds: the results screen's first wait
    float medalLeadDelay = 0;              // between a medal's lead-in and the medal
    float medalDelay = 0;                  // after a medal is shown
    std::string loadingPrefab;             // shown by the records screen while boards download

    const SpriteTable& GetSpriteTableA() const { return Table(tableA_, spriteListA); }
    const SpriteTable& GetSpriteTableB() const { return Table(tableB_, spriteListB); }
    const SpriteTable& GetSpriteTableC() const { return Table(tableC_, spriteListC); }
    const SpriteTable& GetSpriteTableD() const { return Table(tableD_, spriteListD); }

    static void Fields(RecordFields<KeyedListsAsset>& f);

private:
    static const SpriteTable& Table(std::shared_ptr<SpriteTable>& cache,
                                    const std::vector<SpriteEntry>& list);

    // Made on first use and kept; shared so that copies of the asset stay cheap and consistent.
    mutable std::shared_ptr<SpriteTable> tableA_, tableB_, tableC_, tableD_;
};

}  // namespace jiffy

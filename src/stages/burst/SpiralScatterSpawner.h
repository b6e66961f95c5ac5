#pragma once
// One-shot scatterers for any stage prefab: on start they lay `count` copies of a prefab on the
// spiral around themselves and remove themselves. The first lays them on the ground plane; the
// second in the upright x-y plane, naming each copy a bubble.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class SpiralScatterSpawner : public eng::Component {
public:
    std::string Prefab;
    int Count = 0;

    static void Fields(eng::FieldList<SpiralScatterSpawner>& f);
    void Start() override;
};

class SpiralScatterSpawnerB : public eng::Component {
public:
    std::string Prefab;
    int Count = 0;

    static void Fields(eng::FieldList<SpiralScatterSpawnerB>& f);
    void Start() override;
};

// Lays the copies for both: upright in x-y, or flat in x-z; a name is given when not empty.
void ScatterOnSpiral(eng::Component& self, const std::string& prefab, int count, bool upright,
                     std::string_view name);

}  // namespace jiffy

#pragma once
// Loads the effect library (a table of named effect prefabs) once at start-up, asynchronously; the
// application root waits for it before the first screen. A failed load leaves the table empty and
// still reports loaded.
#include <memory>

#include "core/app/NamedPrefabTable.h"
#include "core/generic/SingletonBehaviour.h"
#include "engine/assets/AssetStore.h"

namespace jiffy {

class EffectLibraryLoader : public SingletonBehaviour<EffectLibraryLoader> {
public:
    static constexpr const char* kTableKey = "effects/library";

    void Awake() override;
    void Update() override;

    bool Loaded() const { return loaded_; }
    const NamedPrefabTable* GetTable() const { return table_.get(); }

private:
    bool loaded_ = false;
    eng::AsyncLoad<NamedPrefabTable> load_;
    std::shared_ptr<const NamedPrefabTable> table_;
};

}  // namespace jiffy

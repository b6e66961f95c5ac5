#pragma once
// Fills the text of its object from the text table when it starts, so that content names a text by
// its key and every text goes through the table.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class LocalizedText : public eng::Component {
public:
    std::string key;
    static void Fields(eng::FieldList<LocalizedText>& f) { f("key", &LocalizedText::key); }
    void Start() override { Refresh(); }
    void Refresh();
};

}  // namespace jiffy

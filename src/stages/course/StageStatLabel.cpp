/*
 * Writes one text into the text component of its own object, once at start: a fixed localized
 * line, or a chance from the course tuning or its complement. Later changes to the tuning or the
 * kind do not reach the label.
 */
#include "stages/course/StageStatLabel.h"

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "stages/course/CourseNames.h"

namespace jiffy {

JIFFY_COMPONENT(StageStatLabel)

void StageStatLabel::Fields(eng::FieldList<StageStatLabel>& f) {
    f.Enum("kind", &StageStatLabel::Kind,
           {{"fixed", StageStatKind::Fixed},
            {"chanceA", StageStatKind::ChanceA},
            {"missA", StageStatKind::MissA},
            {"chanceB", StageStatKind::ChanceB},
            {"missB", StageStatKind::MissB}});
}

std::string StageStatLabel::TextFor(StageStatKind kind, const TuningConfigAsset& tuning) {
    auto format = [](int value) {
        // The format names its value {0}; a format without one still shows the number.
        const std::string f = GameManager::Localize(course::kStatValueFormat);
        if (f.find("{0}") == std::string::npos) return fmt::format("{}%", value);
        std::string out = f;
        // The 3 is the length of {0}. Only the first one is replaced, so "Chance {0}" with 30
        // gives "Chance 30".
        out.replace(out.find("{0}"), 3, std::to_string(value));
        return out;
    };
    switch (kind) {
        case StageStatKind::Fixed:
            return GameManager::Localize(course::kStatFixedText);
        case StageStatKind::ChanceA:
            return format(tuning.chanceA);
        case StageStatKind::MissA:
            // The miss is derived from the chance, so the pair adds up to 100: a chance of 30
            // shows a miss of 70.
            return format(100 - tuning.chanceA);
        case StageStatKind::ChanceB:
            return format(tuning.chanceB);
        case StageStatKind::MissB:
            return format(100 - tuning.chanceB);
    }
    // A kind outside the cases above ends here with an empty text.
    return {};
}

void StageStatLabel::Start() {
    eng::Text* text = Object().GetComponent<eng::Text>();
    if (!text) {
        eng::Log::Error(course::kStatErrorFormat, static_cast<int>(Kind));
        return;
    }
    const GameDatabase* db = GameManager::GetGameDatabase();
    // Without a database the text is emptied, so no placeholder from the content stays visible.
    text->SetText(db ? TextFor(Kind, db->courseTuning) : std::string());
}

}  // namespace jiffy

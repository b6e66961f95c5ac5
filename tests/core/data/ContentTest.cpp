/*
 * Reads the shipped content folder through the real loaders, then runs CheckContent on the result,
 * first untouched and then once for each injected fault. Loaded holds what was read, and a test
 * may edit it in memory before calling Faults, which builds the view from the current state. The
 * files on disk are never written. Each fault case starts from a newly loaded copy, so one fault
 * cannot hide or cause another case's message. Many faults pick shipped rows by position, so
 * reordering or shortening a table can affect these cases too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/data/ContentRules.h"
#include "core/data/GameDatabaseLoader.h"
#include "core/text/LocalizationTableAsset.h"

namespace jiffy {
namespace {

const std::filesystem::path kContent = std::filesystem::path(JIFFY_SOURCE_DIR) / "content";

// The key is a path relative to the content folder. A file that cannot be opened gives nullopt and
// not an empty string, so a loader can tell a missing file from an empty one. Binary mode keeps
// the bytes as they are on platforms that translate line ends.
ContentReader ContentFolder() {
    return [](const std::string& key) -> std::optional<std::string> {
        std::ifstream in(kContent / key, std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
}

// The name key of every stage file, "stages/<world>/NNN.json", in file name order.
std::vector<StageFileView> StageFiles() {
    std::vector<StageFileView> files;
    // The enum's own names serve as folder names, so a kind without a folder of that name simply
    // adds nothing.
    for (const auto& [name, kind] : EnumNames<StageKind>::kNames) {
        const std::filesystem::path folder = kContent / "stages" / name;
        if (!std::filesystem::is_directory(folder)) continue;
        std::vector<std::filesystem::path> paths;
        for (const auto& f : std::filesystem::directory_iterator(folder)) {
            const std::string stem = f.path().stem().string();
            // Only stems made of digits pass, because std::stoi below throws on a name that does
            // not start with a number.
            if (f.path().extension() == ".json" && stem.find_first_not_of("0123456789") == std::string::npos)
                paths.push_back(f.path());
        }
        // Directory iteration has no defined order. With zero-padded names such as 002 and 010,
        // sorting by text also sorts by stage number.
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths) {
            std::ifstream in(path);
            // With exceptions turned off, a broken file parses to a discarded value, which is not
            // an object. The stage then stays in the list with an empty name key instead of
            // stopping the run or dropping out unseen.
            const auto file = nlohmann::json::parse(in, nullptr, false);
            const bool keyed = file.is_object() && file.contains("nameKey") && file["nameKey"].is_string();
            // std::stoi reads base 10 by default, so the leading zero in 010 gives 10 and not an
            // octal 8.
            files.push_back(
                {kind, std::stoi(path.stem().string()), keyed ? file["nameKey"].get<std::string>() : ""});
        }
    }
    return files;
}

// One full, editable copy of the content. The stage file list is a member initializer, so it is
// filled before the constructor body loads the tables and texts.
struct Loaded {
    GameDatabase db;
    LocalizationTableAsset texts;
    ContentErrors errors;
    std::vector<StageFileView> stageFiles = StageFiles();
    Loaded() {
        // Both loads report into the same errors object, so a single check for emptiness covers
        // tables and texts alike.
        LoadGameDatabase(ContentFolder(), db, errors);
        LoadLocalizationTable(ContentFolder(), texts, errors);
    }
    std::vector<std::string> Faults() const {
        ContentView view{db, {}, stageFiles};
        for (const LocalizationEntry& e : texts.entries) {
            // The flag is true only when no language is blank: clearing texts[2] of one entry
            // turns it false, which the rules report as a missing language.
            bool all =
                std::none_of(e.texts.begin(), e.texts.end(), [](const std::string& t) { return t.empty(); });
            view.texts.push_back({e.key, all});
        }
        return CheckContent(view);
    }
};

// Puts each message on its own indented line below the assertion text. An empty list gives an
// empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

// All shipped content loads cleanly and keeps every content rule.
TEST(ContentTest, ShippedContentLoadsAndKeepsEveryRule) {
    Loaded content;
    // The floor catches a wrong folder or a failed scan, where an empty list would leave the stage
    // file rules nothing to check. It is a minimum, so adding stages keeps it true.
    EXPECT_GE(content.stageFiles.size(), 210u) << "the stage files were not found";
    EXPECT_TRUE(content.errors.Empty()) << Lines(content.errors.All());
    EXPECT_TRUE(content.Faults().empty()) << Lines(content.Faults());
}

// Each rule catches what it is there for: the shipped content with one fault put in.
TEST(ContentTest, RulesCatchInjectedFaults) {
    // A case passes when its expected text appears anywhere in the joined messages, so a fault
    // that breaks several rules at once is fine.
    struct Case {
        const char* expected;  // part of the fault message
        std::function<void(Loaded&)> inject;
    };
    const Case cases[] = {
        {"has no text", [](Loaded& c) { c.db.items.items[0].nameKey = "goal.nowhere"; }},
        {"has no text", [](Loaded& c) { c.db.stageDefinitions.items[0].nameKey = "stage.nowhere"; }},
        // Stage names keep one key scheme, in the tables and in the stage files, and every stage file
        // has a text for its name.
        {"stage definition 30002 name: text key \"stage.blocks.2\" should be \"stage.blocks.002\"",
         [](Loaded& c) {
             // The row is found by its id, which is the kind times 10000 plus the stage: 30002 is
             // stage 2 of kind 3. The number in the key needs three digits, so 2 must be written
             // 002.
             for (auto& d : c.db.stageDefinitions.items) {
                 if (d.id == 30002) d.nameKey = "stage.blocks.2";
             }
         }},
        {"should be \"stage.amounts.001\"",
         [](Loaded& c) {
             // The list is sorted within each kind, so the first Amounts entry is the lowest
             // numbered file. The search result is dereferenced directly, so the content must hold
             // at least one Amounts stage file.
             auto& f = c.stageFiles;
             std::find_if(f.begin(), f.end(), [](const auto& s) {
                 return s.kind == StageKind::Amounts;
             })->nameKey = "stage.amounts.001.name";
         }},
        {"Units stage file 010 name: text key \"stage.units.010\" has no text",
         [](Loaded& c) {
             // The stage file keeps its key while the text behind it goes away. The key must exist
             // in the shipped texts, because erase needs a valid iterator.
             auto& e = c.texts.entries;
             e.erase(
                 std::find_if(e.begin(), e.end(), [](const auto& t) { return t.key == "stage.units.010"; }));
         }},
        {"is used twice", [](Loaded& c) { c.db.items.items.push_back(c.db.items.items[0]); }},
        {"is used twice", [](Loaded& c) { c.texts.entries.push_back(c.texts.entries[0]); }},
        {"a language is missing", [](Loaded& c) { c.texts.entries[0].texts[2].clear(); }},
        {"negative weight", [](Loaded& c) { c.db.drawPools.items[0].entries[0].weight = -1; }},
        {"negative weight", [](Loaded& c) { c.db.drawPrizes.items[0].weight = -3; }},
        {"pool 77 does not exist", [](Loaded& c) { c.db.drawPlans.items[0].poolRefs[0].poolId = 77; }},
        {"stage 999 does not exist", [](Loaded& c) { c.db.drawPools.items[0].entries[0].stageNumber = 999; }},
        {"run plan 19 does not exist",
         [](Loaded& c) {
             // Copying a shipped condition keeps the other fields plausible, so the fault lies in
             // the target: kind 4 asks for a finished run, and 19 names a run plan that is not
             // there.
             UnlockCondition u = c.db.unlockConditions.items[0];
             u.id = 400, u.kind = 4, u.target = 19;
             c.db.unlockConditions.items.push_back(u);
         }},
        {"no such condition", [](Loaded& c) { c.db.achievementLinks.items[0].conditionId = 300; }},
        {"achievement outside 1 to 11", [](Loaded& c) { c.db.achievementLinks.items[0].achievementId = 12; }},
        {"id outside 0 to 31", [](Loaded& c) { c.db.items.items[0].id = 40; }},
        {"medal thresholds out of order", [](Loaded& c) { c.db.walkerRecords.items[0].threshold3 = 500; }},
        {"stage count", [](Loaded& c) { c.db.stageCounts.items[0].count = 5; }},
        {"colour 11 outside", [](Loaded& c) { c.db.sortRecordsA.items[0].containers[0].colours[0] = 11; }},
        {"player's piece", [](Loaded& c) { c.db.boardRecords.items[0].layout[0].cells[0].kind = 20; }},
        {"player's piece alone",
         [](Loaded& c) {
             // Adds a second cell to column 0, so the piece already there no longer stands alone.
             c.db.boardRecords.items[0].layout[0].cells.push_back({20, 1});
         }},
        {"column 1 is empty", [](Loaded& c) { c.db.boardRecords.items[0].layout[1].cells.clear(); }},
        {"divides by 0",
         [](Loaded& c) {
             // For a cell of kind 23, the 0 in the second field is what the rule reports as a
             // division by 0.
             c.db.boardRecords.items[0].layout[1].cells[0] = {23, 0};
         }},
        {"chance outside 0 to 100", [](Loaded& c) { c.db.courseTuning.chanceA = 101; }},
        {"icon 0: id outside 1 to 256", [](Loaded& c) { c.db.cardParts.icons[5].id = 0; }},
        {"first word 4: id is used twice", [](Loaded& c) { c.db.cardParts.firstWords[4].id = 4; }},
        {"should be \"card.second.007\"",
         [](Loaded& c) { c.db.cardParts.secondWords[6].key = "card.first.007"; }},
        {"text key \"card.second.010\" has no text",
         [](Loaded& c) {
             auto& e = c.texts.entries;
             e.erase(
                 std::find_if(e.begin(), e.end(), [](const auto& t) { return t.key == "card.second.010"; }));
         }},
        {"no interface sprite \"icon_99\"", [](Loaded& c) { c.db.uiConfig.spriteListC.pop_back(); }},
        {"icon 2: interface sprite \"icon_2\" shows",
         [](Loaded& c) { c.db.uiConfig.spriteListC[1].sprite = "art/icons/icon_009"; }},
        {"the default must be owned at the start",
         [](Loaded& c) { c.db.cardParts.secondWords[0].owned = CardPartSource::Reward; }},
        // A reward offered as a prize, a prize given as a reward, one part drawn twice, a part that
        // does not exist.
        {"icon 2 is not marked as a prize", [](Loaded& c) { c.db.drawPrizes.items[0].itemId = 2; }},
        {"first word 5 is not marked as a reward",
         [](Loaded& c) {
             // Reward kind 3 with value 5 is read as first word 5, which is how the message names
             // it.
             UnlockCondition u = c.db.unlockConditions.items[0];
             u.id = 401, u.rewardKind = 3, u.rewardValue = 5;
             c.db.unlockConditions.items.push_back(u);
         }},
        {"is already a prize",
         [](Loaded& c) {
             // The copy gets its own id, so what clashes is the part it gives and not the prize
             // id.
             DailyDrawPrize p = c.db.drawPrizes.items[0];
             p.id = 900;
             c.db.drawPrizes.items.push_back(p);
         }},
        {"icon 200 does not exist", [](Loaded& c) { c.db.drawPrizes.items[0].itemId = 200; }},
        // The draw's table: a prize with id 0, of a kind the draw does not know, drawn twice over
        // (above), or with a negative weight (above); and parts that can never be owned.
        {"draw prize 0: id must be 1 or more", [](Loaded& c) { c.db.drawPrizes.items[0].id = 0; }},
        {"unknown kind 4", [](Loaded& c) { c.db.drawPrizes.items[0].kind = 4; }},
        {"a prize that the draw does not hold", [](Loaded& c) { c.db.drawPrizes.items.pop_back(); }},
        {"a reward that no unlock condition grants",
         [](Loaded& c) {
             // Changes every condition with reward kind 2, so the parts they granted are left
             // without a condition that gives them.
             for (auto& u : c.db.unlockConditions.items)
                 if (u.rewardKind == 2) u.rewardKind = 1;
         }},
        {"draw settings: a cost below 1", [](Loaded& c) { c.db.drawCosts.firstDrawCost = 0; }},
        {"the goal of all the others is not in the highest tier",
         [](Loaded& c) {
             // Kind 5 is the goal that waits for the others. Tier 0 is the lowest, so moving it
             // there breaks the rule that it belongs to the highest.
             for (auto& i : c.db.items.items)
                 if (i.kind == 5) i.tier = 0;
         }},
        {"item 0: id must be 1 or more", [](Loaded& c) { c.db.items.items[0].id = 0; }},
    };
    // The fault goes in after loading, so these cases test CheckContent and not the loaders. Load
    // errors are not looked at here.
    for (const Case& c : cases) {
        Loaded content;
        c.inject(content);
        std::string all = Lines(content.Faults());
        EXPECT_NE(all.find(c.expected), std::string::npos) << "expected \"" << c.expected << "\" in:" << all;
    }
}

}  // namespace
}  // namespace jiffy

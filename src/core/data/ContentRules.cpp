/*
 * Checks the loaded content for mistakes by running a list of rule functions over one read-only
 * view and gathering a text for each fault. CheckContent walks the list from ContentRules, hands
 * each rule the view and a fresh collector, and puts the rule's name before what it found. A rule
 * carries on after a fault, so one run can report many. It also runs whether or not earlier rules
 * found faults, so it has to guard its own lookups and indexes against bad data. The card part
 * rules share one list of lists, and two of them address it by position.
 */
#include "core/data/ContentRules.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

namespace jiffy {
namespace {

// Several fault texts spell these limits out in digits, such as "1 to 18" or "0 to 999", so a
// changed limit needs its text changed as well.
constexpr int32_t kRunCount = 18;
constexpr int32_t kAchievementCount = 11;
constexpr int32_t kConditionIdLimit = 512;  // bits of the save's collection mask
constexpr int32_t kProgressCap = 999;
constexpr int32_t kDailyCounterCap = 100;
constexpr int32_t kCourseTierCount = 5;
constexpr int32_t kBoardRows = 5;
constexpr int32_t kAmountsContainerDepth = 4;

// Both ends belong to the range. The 64-bit parameters take 32-bit ids and converted sizes alike
// without narrowing.
bool InRange(int64_t v, int64_t lo, int64_t hi) {
    return v >= lo && v <= hi;
}

// Works for any table that offers DuplicateKeys and Name; DescribeKey turns the key into text for
// the fault.
template <typename Table>
void NoDuplicates(const Table& table, ContentFaults& out) {
    for (const auto& key : table.DuplicateKeys())
        out.Add(fmt::format("{}: id {} is used twice", table.Name(), DescribeKey(key)));
}

// Reports at most one fault per key: an empty key is named as such and not also as one without a
// text. The where text tells the reader which entry holds the key.
void TextKey(const ContentView& v, ContentFaults& out, std::string_view where, const std::string& key) {
    if (key.empty()) {
        out.Add(fmt::format("{}: text key is empty", where));
    } else if (!v.HasText(key)) {
        out.Add(fmt::format("{}: text key \"{}\" has no text", where, key));
    }
}

// The kind is tested first, so a number that is no stage kind counts as a missing stage and never
// reaches the record lookup.
bool StageExists(const GameDatabase& db, StageKind kind, int32_t stage) {
    return IsStageKind(kind) && db.GetStageRecord(kind, stage) != nullptr;
}

// --- the rules

void UniqueIds(const ContentView& v, ContentFaults& out) {
    // Card parts are not in this list because CardParts looks for repeated ids itself, list by
    // list. A new table with ids needs its own line here.
    const GameDatabase& db = v.db;
    NoDuplicates(db.stageCounts, out);
    NoDuplicates(db.drawPlans, out);
    NoDuplicates(db.drawPools, out);
    NoDuplicates(db.drawPrizes, out);
    NoDuplicates(db.items, out);
    NoDuplicates(db.unlockConditions, out);
    NoDuplicates(db.stageDefinitions, out);
    NoDuplicates(db.achievementLinks, out);
    NoDuplicates(db.walkerRecords, out);
    NoDuplicates(db.boardRecords, out);
    NoDuplicates(db.blockRecords, out);
    NoDuplicates(db.courseRecords, out);
    NoDuplicates(db.sortRecordsB, out);
    NoDuplicates(db.sortRecordsA, out);
    std::unordered_map<std::string, int> seen;
    for (const TextView& t : v.texts) {
        // Comparing with exactly 2 reports a key once, at its second use, even when it appears
        // three or more times.
        if (++seen[t.key] == 2) out.Add(fmt::format("texts: key \"{}\" is used twice", t.key));
    }
}

void TextsComplete(const ContentView& v, ContentFaults& out) {
    for (const TextView& t : v.texts) {
        // One fault per text, without saying which language is empty, since the view carries only
        // a single flag for all of them.
        if (!t.allLanguages) out.Add(fmt::format("text \"{}\": a language is missing", t.key));
    }
}

// Covers items and unlock conditions only. Stage names and card words go through TextKey in their
// own rules, where the key's form is checked too.
void TextKeysExist(const ContentView& v, ContentFaults& out) {
    for (const ItemDefinition& i : v.db.items.items) {
        TextKey(v, out, fmt::format("item {} name", i.id), i.nameKey);
        TextKey(v, out, fmt::format("item {} description", i.id), i.descriptionKey);
    }
    for (const UnlockCondition& c : v.db.unlockConditions.items) {
        TextKey(v, out, fmt::format("unlock condition {} name", c.id), c.nameKey);
        TextKey(v, out, fmt::format("unlock condition {} description", c.id), c.descriptionKey);
    }
}

// Every stage, in the definitions and in the stage files, is named under the one key scheme, and the
// key has a text (which the texts rule holds to all four languages).
void StageNames(const ContentView& v, ContentFaults& out) {
    // The two checks are independent: a key that breaks the scheme and also has no text gives two
    // faults, while a wrong key that happens to have a text still gives the first.
    const auto check = [&](const std::string& at, StageKind kind, int32_t stage, const std::string& key) {
        const std::string expected = StageDefinitionTable::NameKey(kind, stage);
        if (key != expected) out.Add(fmt::format("{}: text key \"{}\" should be \"{}\"", at, key, expected));
        TextKey(v, out, at, key);
    };
    for (const StageDefinition& d : v.db.stageDefinitions.items) {
        // A definition id packs kind and stage as kind * 10000 + stage, so 20003 splits into kind
        // 2 and stage 3.
        check(fmt::format("stage definition {} name", d.id), StageKindOf(d.id / 10000), d.id % 10000,
              d.nameKey);
    }
    // With no stage files in the view this loop does nothing, so a caller that read none gets no
    // faults about them.
    for (const StageFileView& f : v.stageFiles) {
        check(fmt::format("{} stage file {:03} name", StageKindName(f.kind), f.stage), f.kind, f.stage,
              f.nameKey);
    }
}

// Stage counts, level records and definitions agree: kind k has records 1..count in list order (the
// board and sort builders read records by position), and each of them has a definition.
void StagesComplete(const ContentView& v, ContentFaults& out) {
    const GameDatabase& db = v.db;
    // The loop further down asks only for the valid kinds, so a count entry with some other kind
    // would go unnoticed without this pass.
    for (const StageKindCount& c : db.stageCounts.items) {
        if (!IsStageKind(c.kind))
            out.Add(fmt::format("stage counts: kind {} is not a stage kind", ToInt(c.kind)));
    }
    for (int k = 1; k <= kStageKindCount; ++k) {
        const StageKind kind = StageKindOf(k);
        const std::string name = StageKindName(kind);
        const auto records = db.RecordsOf(kind);
        // A wrong count does not end the check: the loop below runs over the records that are
        // really there, not over the count.
        if (db.CountOf(kind) != static_cast<int32_t>(records.size())) {
            out.Add(fmt::format("{}: stage count {} but {} level records", name, db.CountOf(kind),
                                records.size()));
        }
        for (size_t i = 0; i < records.size(); ++i) {
            // Positions start at 0 and ids at 1, so the record at position 2 must have id 3. A gap
            // or a swap shows up at each position it shifts.
            if (records[i]->id != static_cast<int32_t>(i) + 1) {
                out.Add(fmt::format("{}: level record at position {} has id {}, expected {}", name, i,
                                    records[i]->id, i + 1));
            }
            // The lookup uses the expected number rather than the record's own id, so a
            // misnumbered record cannot hide a missing definition.
            if (!db.stageDefinitions.Get(k, static_cast<int32_t>(i) + 1)) {
                out.Add(fmt::format("{} stage {}: no stage definition", name, i + 1));
            }
        }
    }
    // The other direction: the loop above finds records without a definition, this one finds
    // definitions without a record.
    for (const StageDefinition& d : db.stageDefinitions.items) {
        const StageKind kind = StageKindOf(d.id / 10000);
        if (!StageExists(db, kind, d.id % 10000))
            out.Add(fmt::format("stage definition {}: no such stage", d.id));
    }
}

void StageRecordValues(const ContentView& v, ContentFaults& out) {
    const GameDatabase& db = v.db;
    for (int k = 1; k <= kStageKindCount; ++k) {
        const StageKind kind = StageKindOf(k);
        for (const StageRecord* r : db.RecordsOf(kind)) {
            const std::string at = fmt::format("{} stage {}", StageKindName(kind), r->id);
            if (r->pointsReward < 0 || r->bonusReward < 0) out.Add(at + ": negative reward");
            if (!InRange(r->requiredProgress, 0, kProgressCap))
                out.Add(at + ": required progress outside 0 to 999");
            // Course thresholds rise from 1 to 3 and those of the other kinds fall. So 100, 200,
            // 300 is in order for Course, and 30, 20, 10 for the rest; equal neighbours pass
            // either way.
            const bool byScore = kind == StageKind::Course;
            const bool ordered = byScore ? r->threshold1 <= r->threshold2 && r->threshold2 <= r->threshold3
                                         : r->threshold3 <= r->threshold2 && r->threshold2 <= r->threshold1;
            // In an ordered set the smallest value is threshold1 for Course and threshold3
            // otherwise, so testing these two for a negative value covers the middle one as well.
            if (!ordered || r->threshold1 < 0 || r->threshold3 < 0)
                out.Add(at + ": medal thresholds out of order");
        }
    }
    // These fields exist only in the course records, so they are read from that table and not
    // through the common StageRecord used above.
    for (const CourseStageRecord& r : db.courseRecords.items) {
        // Equal neighbours are allowed: 10, 10, 20, 30 passes, 10, 5, 20, 30 does not.
        if (!(r.tierThreshold1 <= r.tierThreshold2 && r.tierThreshold2 <= r.tierThreshold3 &&
              r.tierThreshold3 <= r.tierThreshold4)) {
            out.Add(fmt::format("Course stage {}: tier thresholds out of order", r.id));
        }
        if (r.gaugeMax <= 0) out.Add(fmt::format("Course stage {}: gauge maximum must be above 0", r.id));
    }
}

void BoardLayouts(const ContentView& v, ContentFaults& out) {
    for (const MedalThresholds& r : v.db.boardRecords.items) {
        const std::string at = fmt::format("Board stage {}", r.id);
        // The order of the tests matters: front() on an empty vector is undefined, so the layout
        // and then its first column must be known to hold something before the cell is read.
        if (r.layout.empty() || r.layout.front().cells.empty() || r.layout.front().cells.front().kind != 1) {
            out.Add(at + ": the first cell of the first column must be the player's piece (kind 1)");
        }
        // An empty layout is left to the test above. An empty first column is reported by both
        // tests, and once more by the column loop.
        if (!r.layout.empty() && r.layout.front().cells.size() != 1)
            out.Add(at + ": the first column must hold the player's piece alone");
        // Counted over the whole board, because the tests above look only at the first column and
        // would miss a second player piece further on.
        int players = 0;
        for (size_t col = 0; col < r.layout.size(); ++col) {
            const auto& cells = r.layout[col].cells;
            if (cells.empty()) out.Add(fmt::format("{}: column {} is empty", at, col));
            if (static_cast<int32_t>(cells.size()) > kBoardRows) {
                out.Add(fmt::format("{}: column {} has more than {} cells", at, col, kBoardRows));
            }
            for (const BoardCellSpec& c : cells) {
                // The accepted kinds are 1, 10 to 15 and 20 to 23. A new cell kind must be added
                // here or the boards that use it are reported.
                const bool known = c.kind == 1 || InRange(c.kind, 10, 15) || InRange(c.kind, 20, 23);
                if (!known) out.Add(fmt::format("{}: column {}: unknown cell kind {}", at, col, c.kind));
                // Kind 23 divides by its power, so 0 is refused for it alone; the other kinds may
                // have a power of 0.
                if (c.kind == 23 && c.power == 0)
                    out.Add(fmt::format("{}: column {}: divides by 0", at, col));
                if (c.power < 0) out.Add(fmt::format("{}: column {}: negative power", at, col));
                // The comparison yields 0 or 1, which makes this a count of the player pieces.
                players += c.kind == 1;
            }
        }
        if (players != 1) out.Add(fmt::format("{}: {} player pieces, expected 1", at, players));
    }
}

// Shared by both sort tables, whose record types differ but have the same containers and colours.
// The name goes into the fault texts.
template <typename Records>
void SortColours(const Records& records, size_t palette, const char* name, ContentFaults& out) {
    for (const auto& r : records.items) {
        if (r.containers.empty()) out.Add(fmt::format("{} stage {}: no containers", name, r.id));
        for (size_t i = 0; i < r.containers.size(); ++i) {
            for (int32_t colour : r.containers[i].colours) {
                // Index 0 of the palette is not a valid colour here: with 8 entries the range is 1
                // to 7. The size is made signed before 1 is taken off, so an empty palette gives
                // -1 and every colour is refused, where an unsigned 0 - 1 would wrap to a huge
                // limit.
                if (!InRange(colour, 1, static_cast<int64_t>(palette) - 1)) {
                    out.Add(fmt::format("{} stage {}: container {}: colour {} outside 1 to {}", name, r.id, i,
                                        colour, static_cast<int64_t>(palette) - 1));
                }
            }
        }
    }
}

void SortLevels(const ContentView& v, ContentFaults& out) {
    const GameDatabase& db = v.db;
    // Each table is held to the palette of its own settings, so records and settings must stay
    // paired, B with B and A with A.
    SortColours(db.sortRecordsB, db.sortSettingsB.colours.size(), "Amounts", out);
    SortColours(db.sortRecordsA, db.sortSettingsA.colours.size(), "Units", out);
    for (const SortLevelRecordB& r : db.sortRecordsB.items) {
        const size_t n = r.containers.size();
        // A stage with n containers needs at least n entries in both lists: 7 containers with 6
        // row widths is a fault, while spare entries do no harm.
        if (n > db.sortSettingsB.slotSpacing.size() || n > db.sortSettingsB.rowWidths.size()) {
            out.Add(fmt::format("Amounts stage {}: {} containers but no slot spacing or row width for them",
                                r.id, n));
        }
        for (size_t i = 0; i < n; ++i) {
            // The depth limit applies to the Amounts records only. An empty container passes,
            // since only the upper end is tested.
            if (static_cast<int32_t>(r.containers[i].colours.size()) > kAmountsContainerDepth) {
                out.Add(fmt::format("Amounts stage {}: container {} holds more than {}", r.id, i,
                                    kAmountsContainerDepth));
            }
        }
    }
}

void RunPlans(const ContentView& v, ContentFaults& out) {
    const GameDatabase& db = v.db;
    for (const DrawPlan& p : db.drawPlans.items) {
        const std::string at = fmt::format("run plan {}", p.id);
        if (!InRange(p.id, 1, kRunCount)) out.Add(at + ": id outside 1 to 18");
        if (p.scoringType != 1 && p.scoringType != kScoringByPoints)
            out.Add(at + ": scoring type must be 1 or 2");
        if (p.rewardPoints < 0) out.Add(at + ": negative reward");
        if (p.poolRefs.empty()) out.Add(at + ": draws no stage");
        // Both faults can be reported for one reference, as the count is tested even when the pool
        // does not exist.
        for (const DrawPoolRef& r : p.poolRefs) {
            if (!db.drawPools.Get(r.poolId)) out.Add(fmt::format("{}: pool {} does not exist", at, r.poolId));
            if (r.count < 1) out.Add(fmt::format("{}: pool {}: count must be at least 1", at, r.poolId));
        }
    }
    for (const DrawPool& pool : db.drawPools.items) {
        const std::string at = fmt::format("run pool {}", pool.id);
        // Entries of weight 0 are allowed, but a weighted draw needs a total above 0. The flag
        // stays false for a pool whose weights are all 0, such as 0, 0, 0, and also for one with
        // no entries.
        bool anyPositive = false;
        for (const DrawPoolEntry& e : pool.entries) {
            if (e.weight < 0) out.Add(fmt::format("{}: negative weight {}", at, e.weight));
            anyPositive |= e.weight > 0;
            // The stage must exist even when the entry's weight is 0.
            if (!StageExists(db, e.stageKind, e.stageNumber)) {
                out.Add(fmt::format("{}: {} stage {} does not exist", at, StageKindName(e.stageKind),
                                    e.stageNumber));
            }
        }
        if (!anyPositive) out.Add(at + ": no entry with a weight above 0");
    }
}

void UnlockConditions(const ContentView& v, ContentFaults& out) {
    const GameDatabase& db = v.db;
    for (const UnlockCondition& c : db.unlockConditions.items) {
        const std::string at = fmt::format("unlock condition {}", c.id);
        // The id is a bit position in the collection mask, so unlike most ids here 0 is valid and
        // 511 is the last.
        if (!InRange(c.id, 0, kConditionIdLimit - 1)) out.Add(at + ": id outside 0 to 511");
        if (!IsKnownConditionKind(c.kind)) out.Add(fmt::format("{}: unknown kind {}", at, c.kind));
        const auto kind = static_cast<UnlockConditionKind>(c.kind);
        // For kinds 1 to 3 the target is a stage kind number. Other kinds use the field
        // differently, so it is not tested for them here.
        if (InRange(c.kind, 1, 3) && !IsStageKind(StageKindOf(c.target)))
            out.Add(at + ": target is not a world");
        // For these two kinds the target is the id of a run plan.
        if ((kind == UnlockConditionKind::RunFinished || kind == UnlockConditionKind::RunBest) &&
            !db.drawPlans.Get(c.target)) {
            out.Add(fmt::format("{}: run plan {} does not exist", at, c.target));
        }
        const StageKind stageKind = StageKindOfCondition(c.kind);
        // None means the condition names no single stage, so its stage field is not looked up.
        // Without that test each such condition would be reported.
        if (stageKind != StageKind::None && !StageExists(db, stageKind, c.stage)) {
            out.Add(fmt::format("{}: {} stage {} does not exist", at, StageKindName(stageKind), c.stage));
        }
        // For an Amounts condition the threshold is a container position counted from 1.
        if (stageKind == StageKind::Amounts && c.threshold < 1)
            out.Add(at + ": container position must be 1 or more");
        if (!InRange(c.rewardKind, 0, 4))
            out.Add(fmt::format("{}: unknown reward kind {}", at, c.rewardKind));
        // Only the sign is tested here. Whether the value names an existing card part is left to
        // CardPartOwnership.
        if (c.rewardValue < 0) out.Add(at + ": negative reward value");
    }
    // A link joins a condition to an achievement, and each end is tested separately, so one bad
    // link can give two faults.
    for (const AchievementLink& l : db.achievementLinks.items) {
        const std::string at = fmt::format("achievement link of condition {}", l.conditionId);
        if (!db.unlockConditions.Get(l.conditionId)) out.Add(at + ": no such condition");
        if (!InRange(l.achievementId, 1, kAchievementCount)) out.Add(at + ": achievement outside 1 to 11");
    }
}

void Items(const ContentView& v, ContentFaults& out) {
    for (const ItemDefinition& i : v.db.items.items) {
        const std::string at = fmt::format("item {}", i.id);
        // Id 0 passes this range and is refused by DailyGoals instead.
        if (!InRange(i.id, 0, kItemIdLimit - 1)) out.Add(at + ": id outside 0 to 31");
        if (!InRange(i.kind, 1, 5)) out.Add(fmt::format("{}: unknown kind {}", at, i.kind));
        // Kind 5 is the goal of meeting all the others, so its threshold is not tested. For the
        // other kinds the value must fit the daily counter: 100 passes, 101 does not.
        if (i.kind != 5 && !InRange(i.threshold, 1, kDailyCounterCap))
            out.Add(at + ": threshold outside 1 to 100");
        if (i.tier < 0) out.Add(at + ": negative tier");
        if (i.rewardPoints < 0) out.Add(at + ": negative reward");
    }
}

void DailyDraw(const ContentView& v, ContentFaults& out) {
    const GameDatabase& db = v.db;
    if (db.drawCosts.regularCost < 1 || db.drawCosts.firstDrawCost < 1)
        out.Add("draw settings: a cost below 1");
    for (const DailyDrawPrize& p : db.drawPrizes.items) {
        const std::string at = fmt::format("draw prize {}", p.id);
        if (!InRange(p.kind, 1, 3)) out.Add(fmt::format("{}: unknown kind {}", at, p.kind));
        // Weight 0 is accepted; only a negative one is a fault.
        if (p.weight < 0) out.Add(fmt::format("{}: negative weight {}", at, p.weight));
        // CardPartOwnership skips a prize whose kind or item id is refused here, so if these tests
        // are loosened its skip must change with them.
        if (p.itemId < 1) out.Add(at + ": item id must be 1 or more");
        // The date fields are optional in the data and default to 0, so they are tested only for a
        // dated prize; otherwise each undated one would fail on year 0.
        if (p.dated && !(InRange(p.year, 2000, 9999) && InRange(p.month, 1, 12) && InRange(p.day, 1, 31) &&
                         InRange(p.hour, 0, 23) && InRange(p.minute, 0, 59))) {
            out.Add(at + ": release date out of range");
        }
    }
}

// One list of card parts, with what the rules need to know of it.
struct CardPartList {
    const char* name;  // as faults name it
    // A reference into the database, not a copy, so a CardPartList must not outlive the database
    // it was made from.
    const std::vector<CardPart>& parts;
    int32_t idLimit;
    std::string (*keyOf)(int32_t id);  // null for icons, whose key is a picture
};

// The order is part of the contract: the ownership and obtainable rules use prize kind - 1 and the
// offset of the reward kind as the index. Moving a line here would check ids against the wrong
// list.
std::vector<CardPartList> CardPartLists(const GameDatabase& db) {
    const CardPartTable& t = db.cardParts;
    return {{"icon", t.icons, kIconIdLimit, nullptr},
            {"first word", t.firstWords, kTitleWordIdLimit, &CardPartTable::FirstWordKey},
            {"second word", t.secondWords, kTitleWordIdLimit, &CardPartTable::SecondWordKey}};
}

// The sprite of the interface sprite list's entry with the name, or null; read without the sprite
// table, which logs every miss.
const std::string* CardSprite(const GameDatabase& db, const std::string& name) {
    for (const SpriteEntry& e : db.uiConfig.spriteListC) {
        if (e.name == name) return &e.sprite;
    }
    return nullptr;
}

// Ids unique, from 1 and inside the save's bits; id 1 owned at the start; every key resolves: a word
// to its text under the key the views make from the id, an icon to the interface sprite of its name.
void CardParts(const ContentView& v, ContentFaults& out) {
    for (const CardPartList& list : CardPartLists(v.db)) {
        // A new set for each list, since an icon and a word may share an id.
        std::set<int32_t> seen;
        for (const CardPart& p : list.parts) {
            const std::string at = fmt::format("{} {}", list.name, p.id);
            // The limit itself is a valid id: icon 256 passes and 257 is a fault.
            if (!InRange(p.id, 1, list.idLimit))
                out.Add(fmt::format("{}: id outside 1 to {}", at, list.idLimit));
            if (!seen.insert(p.id).second) out.Add(at + ": id is used twice");
            if (list.keyOf) {
                // First word 7 must have the key "card.first.007". A different key would pass a
                // check of its text alone while the views, which build theirs from the id, look
                // for another.
                if (p.key != list.keyOf(p.id))
                    out.Add(fmt::format("{}: text key \"{}\" should be \"{}\"", at, p.key, list.keyOf(p.id)));
                TextKey(v, out, at, p.key);
            } else {
                // For icon 7 this is "icon_7". The sprite entry of that name must hold the same
                // asset key as the part, or the interface would show a different picture from the
                // one the table names.
                const std::string name = CardPartTable::IconSpriteName(p.id);
                const std::string* sprite = CardSprite(v.db, name);
                if (!sprite) {
                    out.Add(fmt::format("{}: no interface sprite \"{}\"", at, name));
                } else if (*sprite != p.key) {
                    out.Add(fmt::format("{}: interface sprite \"{}\" shows \"{}\", not \"{}\"", at, name,
                                        *sprite, p.key));
                }
            }
        }
        // An empty list fails here too, because Find then returns null.
        const CardPart* first = CardPartTable::Find(list.parts, kDefaultCardPartId);
        if (!first || first->owned != CardPartSource::Start)
            out.Add(
                fmt::format("{} {}: the default must be owned at the start", list.name, kDefaultCardPartId));
    }
}

// What the draw and the unlock conditions grant is a part marked for that way of owning it, so no
// part is both a reward and a prize, and no part is two prizes.
void CardPartOwnership(const ContentView& v, ContentFaults& out) {
    const GameDatabase& db = v.db;
    const std::vector<CardPartList> lists = CardPartLists(db);
    // The list argument is an index into lists and is not tested here, so both callers make sure
    // of their kind before they call.
    auto check = [&](const std::string& at, size_t list, int32_t id, CardPartSource wanted, const char* as) {
        const CardPart* part = CardPartTable::Find(lists[list].parts, id);
        if (!part) {
            out.Add(fmt::format("{}: {} {} does not exist", at, lists[list].name, id));
        } else if (part->owned != wanted) {
            out.Add(fmt::format("{}: {} {} is not marked as {}", at, lists[list].name, id, as));
        }
    };
    std::set<std::pair<int32_t, int32_t>> drawn;
    for (const DailyDrawPrize& p : db.drawPrizes.items) {
        const std::string at = fmt::format("draw prize {}", p.id);
        if (p.id < 1) out.Add(at + ": id must be 1 or more");
        // The skip also protects the index below: kind 0 minus 1 would turn into a huge size_t and
        // read outside the lists.
        if (!InRange(p.kind, 1, 3) || p.itemId < 1) continue;  // the draw rule names these
        // The pair keeps kinds apart: icon 5 and first word 5 are two prizes, while a second icon
        // 5 is a fault. The ownership check still runs for the repeated one.
        if (!drawn.insert({p.kind, p.itemId}).second)
            out.Add(fmt::format("{}: kind {} item {} is already a prize", at, p.kind, p.itemId));
        check(at, static_cast<size_t>(p.kind - 1), p.itemId, CardPartSource::Prize, "a prize");
    }
    for (const UnlockCondition& c : db.unlockConditions.items) {
        const auto reward = static_cast<UnlockRewardKind>(c.rewardKind);
        // Rewards of other kinds grant no card part, so their value is not an id in these lists.
        // Leaving them out also keeps the index below within 0 to 2.
        if (reward != UnlockRewardKind::Icon && reward != UnlockRewardKind::FirstTitleWord &&
            reward != UnlockRewardKind::SecondTitleWord) {
            continue;
        }
        // Works only while the three reward kinds have consecutive numbers in the order of the
        // lists: Icon gives 0 and the last word kind gives 2.
        const size_t list = static_cast<size_t>(c.rewardKind - static_cast<int32_t>(UnlockRewardKind::Icon));
        check(fmt::format("unlock condition {}", c.id), list, c.rewardValue, CardPartSource::Reward,
              "a reward");
    }
}

// Every part has a way to be owned: one marked as a reward is granted by some unlock condition, one
// marked as a prize can be drawn. Otherwise the collection would show a part nobody can get.
void CardPartsObtainable(const ContentView& v, ContentFaults& out) {
    const GameDatabase& db = v.db;
    const std::vector<CardPartList> lists = CardPartLists(db);
    // Both sets hold pairs of list index and part id, so one lookup form serves both. A reward of
    // kind 3 with value 12 goes in as list 1, part 12.
    std::set<std::pair<size_t, int32_t>> rewarded, drawn;
    for (const UnlockCondition& c : db.unlockConditions.items)
        if (InRange(c.rewardKind, 2, 4))
            rewarded.insert({static_cast<size_t>(c.rewardKind - 2), c.rewardValue});
    // Prize kinds begin at 1 and part rewards at 2, hence the different offsets that lead to the
    // same list index.
    for (const DailyDrawPrize& p : db.drawPrizes.items)
        if (InRange(p.kind, 1, 3)) drawn.insert({static_cast<size_t>(p.kind - 1), p.itemId});
    for (size_t l = 0; l < lists.size(); ++l) {
        for (const CardPart& part : lists[l].parts) {
            const std::string at = fmt::format("{} {}", lists[l].name, part.id);
            // Parts owned at the start need no source, so neither test applies to them.
            if (part.owned == CardPartSource::Reward && !rewarded.count({l, part.id}))
                out.Add(at + ": a reward that no unlock condition grants");
            if (part.owned == CardPartSource::Prize && !drawn.count({l, part.id}))
                out.Add(at + ": a prize that the draw does not hold");
        }
    }
}

// The daily goals: every kind has a goal, and the goal of meeting all the others sits in the highest
// tier, so the lineup draws it last and the others can be met before it.
void DailyGoals(const ContentView& v, ContentFaults& out) {
    const auto& items = v.db.items.items;
    // Without any items the rule stays silent; otherwise an empty table would give one fault for
    // each of the five kinds.
    if (items.empty()) return;
    int32_t topTier = 0;
    std::set<int32_t> kinds;
    // The top tier is known only after all items have been read, so the tier test needs a second
    // loop.
    for (const ItemDefinition& i : items) {
        topTier = std::max(topTier, i.tier);
        kinds.insert(i.kind);
    }
    for (int32_t k = 1; k <= 5; ++k)
        if (!kinds.count(k)) out.Add(fmt::format("no daily goal of kind {}", k));
    for (const ItemDefinition& i : items) {
        if (i.id == 0) out.Add(fmt::format("item {}: id must be 1 or more", i.id));
        // Other goals may share the highest tier. With tiers 0, 1, 2 and 2, the kind 5 goal is
        // fine as long as its own tier is 2.
        if (i.kind == 5 && i.tier != topTier)
            out.Add(fmt::format("item {}: the goal of all the others is not in the highest tier", i.id));
    }
}

void Tuning(const ContentView& v, ContentFaults& out) {
    const TuningConfigAsset& t = v.db.courseTuning;
    if (!InRange(t.chanceA, 0, 100) || !InRange(t.chanceB, 0, 100))
        out.Add("course tuning: chance outside 0 to 100");
    // Both lists need exactly five values; a longer one is a fault as well as a shorter one.
    if (static_cast<int32_t>(t.goalShowTimesByTier.size()) != kCourseTierCount ||
        static_cast<int32_t>(t.goalFadeTimesByTier.size()) != kCourseTierCount) {
        out.Add("course tuning: goal times need one value per course tier (5)");
    }
    if (t.impulseCost < 0) out.Add("course tuning: negative jump cost");
    // Board settings have no rule of their own, so their one test sits with the course tuning.
    if (v.db.boardSettings.gameSpeed <= 0) out.Add("board settings: game speed must be above 0");
}

}  // namespace

// Scans the texts from the front on each call. It looks for the key only, so a text that lacks a
// language still counts as present and is left to TextsComplete.
bool ContentView::HasText(const std::string& key) const {
    return std::any_of(texts.begin(), texts.end(), [&key](const TextView& t) { return t.key == key; });
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Its order is the order of the faults, and each name becomes the prefix of its rule's
// faults.
const std::vector<ContentRule>& ContentRules() {
    static const std::vector<ContentRule> rules = {
        {"unique ids", UniqueIds},
        {"text keys", TextKeysExist},
        {"texts", TextsComplete},
        {"stage names", StageNames},
        {"stages", StagesComplete},
        {"level records", StageRecordValues},
        {"board layouts", BoardLayouts},
        {"sort levels", SortLevels},
        {"runs", RunPlans},
        {"unlock conditions", UnlockConditions},
        {"items", Items},
        {"daily draw", DailyDraw},
        {"card parts", CardParts},
        {"card part ownership", CardPartOwnership},
        {"card parts obtainable", CardPartsObtainable},
        {"daily goals", DailyGoals},
        {"tuning", Tuning},
    };
    return rules;
}

std::vector<std::string> CheckContent(const ContentView& view) {
    std::vector<std::string> faults;
    for (const ContentRule& rule : ContentRules()) {
        // A collector per rule keeps the faults apart, so each gets the right prefix, as in
        // "items: item 3: negative tier". An empty result means no rule found a fault.
        ContentFaults found;
        rule.check(view, found);
        for (const std::string& f : found.All()) faults.push_back(std::string(rule.name) + ": " + f);
    }
    return faults;
}

}  // namespace jiffy

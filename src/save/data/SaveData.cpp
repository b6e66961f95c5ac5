/*
 * Holds the game progress of one save and converts it to and from a fixed-size block. ToBytes and
 * Read are mirror images: they pass one offset through the same fields in the same order, so field
 * order and array sizes are the file format. Between the two, the other methods change the members
 * in memory, mostly through range checks and caps, and do no writing to storage themselves. Limits
 * that depend on game content, such as stage counts and default card parts, come from the
 * SaveRules the caller passes in.
 */
#include "save/data/SaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "engine/scene/Log.h"
#include "save/data/BufferReadExtensions.h"
#include "save/data/BufferWriteExtensions.h"

namespace jiffy {
namespace {

using R = BufferReadExtensions;
using W = BufferWriteExtensions;

// Logs the bad world itself, so callers only have to return a neutral value.
bool WorldInRange(int world) {
    if (world >= 0 && world < SaveData::kWorldRows) return true;
    eng::Log::Error("SaveData: world {} is outside 0 to {}", world, SaveData::kWorldRows - 1);
    return false;
}

// The world is tested first, so a bad call logs one line and not two.
bool StageInRange(int world, int stage) {
    if (!WorldInRange(world)) return false;
    if (stage >= 0 && stage < SaveData::kStagesPerWorld) return true;
    eng::Log::Error("SaveData: stage {} is outside 0 to {}", stage, SaveData::kStagesPerWorld - 1);
    return false;
}

// The limit is exclusive, and the text in `what` only names the kind of id in the log.
bool BitInRange(const char* what, int id, int limit) {
    if (id >= 0 && id < limit) return true;
    eng::Log::Error("SaveData: {} id {} is outside 0 to {}", what, id, limit - 1);
    return false;
}

// The member defaults give 2000-01-01 00:00:00.
LocalDateTime FreshStamp() {
    return LocalDateTime{};
}

// Takes 7 bytes: two for the year and one for each other part. ReadStamp must consume the same 7
// in the same order.
void WriteStamp(std::span<uint8_t> out, int32_t& o, const LocalDateTime& d) {
    W::WriteInt16(out, o, static_cast<int16_t>(d.year));
    W::WriteByte(out, o, static_cast<uint8_t>(d.month));
    W::WriteByte(out, o, static_cast<uint8_t>(d.day));
    W::WriteByte(out, o, static_cast<uint8_t>(d.hour));
    W::WriteByte(out, o, static_cast<uint8_t>(d.minute));
    W::WriteByte(out, o, static_cast<uint8_t>(d.second));
}

// The stored year, month and day rules; a stamp that is still no real date (a 31st of a 30-day month,
// an hour of 24 or more) is taken as the fresh stamp, so that no stored byte yields an impossible date.
LocalDateTime ReadStamp(const ByteBuffer& b, int32_t& o) {
    LocalDateTime d;
    d.year = R::ReadInt16(b, o);
    d.month = R::ReadByte(b, o);
    d.day = R::ReadByte(b, o);
    d.hour = R::ReadByte(b, o);
    d.minute = R::ReadByte(b, o);
    d.second = R::ReadByte(b, o);
    // Single bad parts are repaired first, then the whole date is tested. A month of 13 becomes 1
    // and the other parts survive; 30 February 2023 passes the 1 to 31 test but fails IsValid, so
    // the entire stamp is replaced.
    if (d.year < 2000) d.year = 2000;
    if (d.month < 1 || d.month > 12) d.month = 1;
    if (d.day < 1 || d.day > 31) d.day = 1;
    return d.IsValid() ? d : FreshStamp();
}

// Fills exactly `slots` ints whatever the list holds, which keeps later fields at fixed positions.
// With 4 slots, the ids 5, 0, 9 are written as 5, 9, 0, 0; ids beyond the last slot are dropped.
// Zero is skipped because it marks an empty slot.
void WriteIdSlots(std::span<uint8_t> out, int32_t& o, const std::vector<int32_t>& ids, int slots) {
    int written = 0;
    for (int32_t id : ids) {
        if (written == slots) break;
        if (id == 0) continue;
        W::WriteInt32(out, o, id);
        ++written;
    }
    for (; written < slots; ++written) W::WriteInt32(out, o, 0);
}

// Slots of 0 are dropped; a repeated id is kept once, since the lists hold distinct ids.
std::vector<int32_t> ReadIdSlots(const ByteBuffer& b, int32_t& o, int slots) {
    std::vector<int32_t> ids;
    // The whole slot array is consumed before filtering, so the offset ends past all slots even
    // when few ids are kept. The slots 5, 0, 9, 5 give the list 5, 9.
    for (int32_t id : R::ReadInt32Array(b, o, slots)) {
        if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

std::vector<RunRecord> FreshRunRecords() {
    return std::vector<RunRecord>(SaveData::kRunRecords);
}

}  // namespace

// The records are sized in the initialiser and the remaining starting values are set by the same
// reset that callers can use later.
SaveData::SaveData() : RunRecords(FreshRunRecords()) {
    ResetToDefaults();
}

// Starts from a fully built default object, then overwrites it through CopyFrom, so copying has a
// single list of fields to maintain.
SaveData::SaveData(const SaveData& other) : SaveData() {
    CopyFrom(other);
}

SaveData& SaveData::operator=(const SaveData& other) {
    CopyFrom(other);
    return *this;
}

// Resets the fields named here; the id lists, draw and visit times, daily state, collection and
// totals are left as they are.
void SaveData::ResetToDefaults() {
    Reserved = 0;
    Points = 0;
    ProgressLevel = 0;
    // 32 bytes per world give 256 clear bits, one per stage.
    LevelClearedBits = Bytes2D(kWorldRows, 32);
    MedalRatings = Bytes2D(kWorldRows, kStagesPerWorld);
    // Filling in place keeps the vector sizes, which GetIdBit and SetIdBit use as their id limit
    // and ToBytes uses as the number of bytes to write.
    std::fill(NewIconBits.begin(), NewIconBits.end(), 0);
    std::fill(NewTitleFirstWordBits.begin(), NewTitleFirstWordBits.end(), 0);
    std::fill(NewTitleSecondWordBits.begin(), NewTitleSecondWordBits.end(), 0);
    PlayerCard = IntTriple(1, 1, 1);
    RunRecords = FreshRunRecords();
}

// Copies field by field, so a new member must be added here as well as in ToBytes and Read, or
// copies would silently lack it.
void SaveData::CopyFrom(const SaveData& other) {
    if (&other == this) return;
    Reserved = other.Reserved;
    Points = other.Points;
    ProgressLevel = other.ProgressLevel;
    LevelClearedBits = other.LevelClearedBits;
    MedalRatings = other.MedalRatings;
    PlayerCard = other.PlayerCard;
    IconIds = other.IconIds;
    TitleFirstWordIds = other.TitleFirstWordIds;
    TitleSecondWordIds = other.TitleSecondWordIds;
    NewIconBits = other.NewIconBits;
    NewTitleFirstWordBits = other.NewTitleFirstWordBits;
    NewTitleSecondWordBits = other.NewTitleSecondWordBits;
    LastDrawYear = other.LastDrawYear;
    LastDrawMonth = other.LastDrawMonth;
    LastDrawDay = other.LastDrawDay;
    LastDrawHour = other.LastDrawHour;
    LastDrawMinute = other.LastDrawMinute;
    RunRecords = other.RunRecords;
    FeatureFlags = other.FeatureFlags;
    PrizeNoticeYear = other.PrizeNoticeYear;
    PrizeNoticeMonth = other.PrizeNoticeMonth;
    PrizeNoticeDay = other.PrizeNoticeDay;
    PrizeNoticeHour = other.PrizeNoticeHour;
    PrizeNoticeMinute = other.PrizeNoticeMinute;
    LastVisitYear = other.LastVisitYear;
    LastVisitMonth = other.LastVisitMonth;
    LastVisitDay = other.LastVisitDay;
    LastVisitHour = other.LastVisitHour;
    LastVisitMinute = other.LastVisitMinute;
    DailyLineup = other.DailyLineup;
    NoticeBits = other.NoticeBits;
    CounterA = other.CounterA;
    CounterB = other.CounterB;
    CounterC = other.CounterC;
    DrawCount = other.DrawCount;
    CollectionBits = other.CollectionBits;
    TotalA = other.TotalA;
    TotalB = other.TotalB;
    StageCounts = other.StageCounts;
}

// The block starts zeroed, so whatever the fields do not reach stays 0. The byte and count vectors
// are written at their current length, so they must keep the sizes Read asks for (32, 64, 64, 4,
// 64 bytes and 32 counts); a shorter one would shift the fields after it.
std::vector<uint8_t> SaveData::ToBytes() const {
    std::vector<uint8_t> out(kBlockSize, 0);
    std::span<uint8_t> s(out);
    int32_t o = 0;
    W::WriteInt16(s, o, Reserved);
    W::WriteUInt32(s, o, Points);
    W::WriteUInt32(s, o, ProgressLevel);
    W::WriteBytes2D(s, o, LevelClearedBits);
    W::WriteBytes2D(s, o, MedalRatings);
    W::WriteInt32(s, o, PlayerCard.First);
    W::WriteInt32(s, o, PlayerCard.Second);
    W::WriteInt32(s, o, PlayerCard.Third);
    WriteIdSlots(s, o, IconIds, kIconSlots);
    WriteIdSlots(s, o, TitleFirstWordIds, kTitleWordSlots);
    WriteIdSlots(s, o, TitleSecondWordIds, kTitleWordSlots);
    W::WriteBytes(s, o, NewIconBits);
    W::WriteBytes(s, o, NewTitleFirstWordBits);
    W::WriteBytes(s, o, NewTitleSecondWordBits);
    W::WriteInt16(s, o, LastDrawYear);
    W::WriteByte(s, o, LastDrawMonth);
    W::WriteByte(s, o, LastDrawDay);
    W::WriteByte(s, o, LastDrawHour);
    W::WriteByte(s, o, LastDrawMinute);
    for (int i = 0; i < kRunRecords; ++i) {
        // A missing record is written as a default one, so the section always takes kRunRecords *
        // 30 bytes (4 + 7 + 4 + 7 + 4 + 4 each).
        const RunRecord r = i < static_cast<int>(RunRecords.size()) ? RunRecords[i] : RunRecord{};
        W::WriteInt32(s, o, r.MonthlyBest);
        WriteStamp(s, o, r.MonthlyDate);
        W::WriteInt32(s, o, r.Best);
        WriteStamp(s, o, r.BestDate);
        W::WriteInt32(s, o, r.Attempts);
        W::WriteInt32(s, o, r.Clears);
    }
    W::WriteByte(s, o, FeatureFlags);
    // Holds the place of the byte that Read steps over.
    W::WriteByte(s, o, 0);
    W::WriteInt16(s, o, PrizeNoticeYear);
    W::WriteByte(s, o, PrizeNoticeMonth);
    W::WriteByte(s, o, PrizeNoticeDay);
    W::WriteByte(s, o, PrizeNoticeHour);
    W::WriteByte(s, o, PrizeNoticeMinute);
    W::WriteInt16(s, o, LastVisitYear);
    W::WriteByte(s, o, LastVisitMonth);
    W::WriteByte(s, o, LastVisitDay);
    W::WriteByte(s, o, LastVisitHour);
    W::WriteByte(s, o, LastVisitMinute);
    // Only ids that fit one byte and the notice bits are kept; the game's lineup never holds others.
    int lineup = 0;
    for (int32_t id : DailyLineup) {
        if (lineup == kLineupSlots) break;
        // 0 is excluded because it stands for an empty slot in the stored lineup.
        if (id <= 0 || id >= kLineupIdLimit) continue;
        W::WriteByte(s, o, static_cast<uint8_t>(id));
        ++lineup;
    }
    // Pads the unused slots so that the notice bits start at a fixed position.
    for (; lineup < kLineupSlots; ++lineup) W::WriteByte(s, o, 0);
    W::WriteBytes(s, o, NoticeBits);
    W::WriteByte(s, o, CounterA);
    W::WriteByte(s, o, CounterB);
    W::WriteByte(s, o, CounterC);
    W::WriteByte(s, o, DrawCount);
    W::WriteBytes(s, o, CollectionBits);
    W::WriteUInt32(s, o, TotalA);
    W::WriteUInt32(s, o, TotalB);
    W::WriteInt16Array(s, o, StageCounts);
    return out;
}

// Values go straight into the members as they are read. If a reader throws part way, the fields
// before it already hold the new data and those after it the old. Points, progress and the counts
// are taken as stored; the caps apply when the setters and adders run.
void SaveData::Read(const ByteBuffer& b, int32_t& o) {
    Reserved = R::ReadInt16(b, o);
    Points = R::ReadUInt32(b, o);
    ProgressLevel = R::ReadUInt32(b, o);
    LevelClearedBits = R::ReadBytes2D(b, o, kWorldRows, 32);
    MedalRatings = R::ReadBytes2D(b, o, kWorldRows, kStagesPerWorld);
    PlayerCard.First = R::ReadInt32(b, o);
    PlayerCard.Second = R::ReadInt32(b, o);
    PlayerCard.Third = R::ReadInt32(b, o);
    IconIds = ReadIdSlots(b, o, kIconSlots);
    TitleFirstWordIds = ReadIdSlots(b, o, kTitleWordSlots);
    TitleSecondWordIds = ReadIdSlots(b, o, kTitleWordSlots);
    NewIconBits = R::ReadBytes(b, o, 32);
    NewTitleFirstWordBits = R::ReadBytes(b, o, 64);
    NewTitleSecondWordBits = R::ReadBytes(b, o, 64);
    LastDrawYear = R::ReadInt16(b, o);
    LastDrawMonth = R::ReadByte(b, o);
    LastDrawDay = R::ReadByte(b, o);
    LastDrawHour = R::ReadByte(b, o);
    LastDrawMinute = R::ReadByte(b, o);
    // Without this, reading into an object already in use would append a second set of records
    // behind the first.
    RunRecords.clear();
    for (int i = 0; i < kRunRecords; ++i) {
        RunRecord r;
        r.MonthlyBest = R::ReadInt32(b, o);
        r.MonthlyDate = ReadStamp(b, o);
        r.Best = R::ReadInt32(b, o);
        r.BestDate = ReadStamp(b, o);
        r.Attempts = R::ReadInt32(b, o);
        r.Clears = R::ReadInt32(b, o);
        RunRecords.push_back(r);
    }
    FeatureFlags = R::ReadByte(b, o);
    o += 1;  // the reserved byte
    PrizeNoticeYear = R::ReadInt16(b, o);
    PrizeNoticeMonth = R::ReadByte(b, o);
    PrizeNoticeDay = R::ReadByte(b, o);
    PrizeNoticeHour = R::ReadByte(b, o);
    PrizeNoticeMinute = R::ReadByte(b, o);
    LastVisitYear = R::ReadInt16(b, o);
    LastVisitMonth = R::ReadByte(b, o);
    LastVisitDay = R::ReadByte(b, o);
    LastVisitHour = R::ReadByte(b, o);
    LastVisitMinute = R::ReadByte(b, o);
    DailyLineup.clear();
    for (uint8_t id : R::ReadBytes(b, o, kLineupSlots)) {
        // Free slots and ids outside the limit are dropped, so the list may be shorter than
        // kLineupSlots, with the remaining ids in stored order.
        if (id != 0 && id < kLineupIdLimit) DailyLineup.push_back(id);
    }
    // 4 bytes hold the bits of 32 notice ids.
    NoticeBits = R::ReadBytes(b, o, 4);
    CounterA = R::ReadByte(b, o);
    CounterB = R::ReadByte(b, o);
    CounterC = R::ReadByte(b, o);
    DrawCount = R::ReadByte(b, o);
    CollectionBits = R::ReadBytes(b, o, 64);
    TotalA = R::ReadUInt32(b, o);
    TotalB = R::ReadUInt32(b, o);
    // The length read here is also the number of kinds GetStageCount and IncrementStageCount
    // accept: 0 to 31.
    StageCounts = R::ReadInt16Array(b, o, 32);
}

// --- points, progress and totals

uint32_t SaveData::AddPoints(uint32_t n) {
    // Summed in 64 bits because a 32-bit sum could wrap below the cap: 4,000,000,000 + 500,000,000
    // would become 205,032,704 and pass the test.
    const uint64_t sum = static_cast<uint64_t>(Points) + n;
    Points = sum > kPointsCap ? kPointsCap : static_cast<uint32_t>(sum);
    return Points;
}

void SaveData::SetPoints(uint32_t n) {
    Points = std::min(n, kPointsCap);
}

void SaveData::SpendPoints(uint32_t n) {
    // Stops at 0, since an unsigned subtraction would wrap to a huge balance: spending 50 out of
    // 30 leaves 0. The shortfall is not reported, so a caller that needs the full price must
    // compare with Points first.
    Points = n > Points ? 0 : Points - n;
}

void SaveData::SetProgressLevel(uint32_t n) {
    ProgressLevel = std::min(n, kProgressCap);
}

// The requirements are numbered from 1 to the world's count, and the progress level must reach
// each one. A world with a count of 0 passes.
bool SaveData::MeetsWorldRequirements(int world, const SaveRules& rules) const {
    const int count = rules.CountOf(world);
    for (int i = 1; i <= count; ++i) {
        if (ProgressLevel < rules.GetRequiredProgress(world, i)) return false;
    }
    return true;
}

void SaveData::AddTotalA(uint32_t n) {
    // Widened for the same reason as in AddPoints; here reaching past the cap is also logged.
    const uint64_t sum = static_cast<uint64_t>(TotalA) + n;
    if (sum > kPointsCap) {
        eng::Log::Info("SaveData: spent points total capped after adding {}", n);
        TotalA = kPointsCap;
    } else {
        TotalA = static_cast<uint32_t>(sum);
    }
}

void SaveData::IncrementTotalB() {
    // Testing before the increment holds the total at the cap instead of wrapping.
    if (TotalB < kPointsCap) ++TotalB;
}

// --- stage clears and ratings

bool SaveData::GetLevelCleared(int world, int stage) const {
    if (!StageInRange(world, stage)) return false;
    // Eight stages share a byte, lowest bit first: stage 10 is bit 2 of byte 1.
    return (LevelClearedBits(world, stage / 8) >> (stage % 8)) & 1;
}

void SaveData::SetLevelCleared(int world, int stage, bool cleared) {
    if (!StageInRange(world, stage)) return;
    uint8_t& cell = LevelClearedBits(world, stage / 8);
    const uint8_t bit = static_cast<uint8_t>(1u << (stage % 8));
    // Only the one bit changes; the other seven stages in the byte keep their state.
    cell = cleared ? (cell | bit) : (cell & ~bit);
}

int SaveData::CountLevelsCleared(int world) const {
    if (!WorldInRange(world)) return 0;
    int n = 0;
    // Counts the set bits of the whole row, not only those of stages the rules define. After
    // SetWorldCleared(world, true) the result is 256.
    for (int i = 0; i < 32; ++i) n += std::popcount(LevelClearedBits(world, i));
    return n;
}

bool SaveData::IsWorldCleared(int world, const SaveRules& rules) const {
    // At least, not equal, because the row can hold more set bits than the world has stages.
    return CountLevelsCleared(world) >= rules.CountOf(world);
}

// Stops at the first world that is not cleared; an empty world list gives true.
bool SaveData::AreAllWorldsCleared(const SaveRules& rules) const {
    for (int world : rules.WorldIds()) {
        if (!IsWorldCleared(world, rules)) return false;
    }
    return true;
}

// Sets or clears all 256 bits of the row at once, so it needs no stage count from the rules.
void SaveData::SetWorldCleared(int world, bool cleared) {
    if (!WorldInRange(world)) return;
    for (int i = 0; i < 32; ++i) LevelClearedBits(world, i) = cleared ? 0xFF : 0;
}

void SaveData::SetAllWorldsCleared(const SaveRules& rules) {
    // Rows of worlds the rules do not list keep their bits.
    for (int world : rules.WorldIds()) SetWorldCleared(world, true);
}

void SaveData::ClearAllWorldsCleared(const SaveRules& rules) {
    for (int world : rules.WorldIds()) SetWorldCleared(world, false);
}

uint8_t SaveData::GetMedalRating(int world, int stage) const {
    return StageInRange(world, stage) ? MedalRatings(world, stage) : 0;
}

void SaveData::SetMedalRating(int world, int stage, uint8_t rating) {
    // The rating is stored as given; the clamp to 0 to 3 is applied only in SetWorldMedalRatings.
    if (StageInRange(world, stage)) MedalRatings(world, stage) = rating;
}

void SaveData::SetWorldMedalRatings(int world, int rating) {
    if (!WorldInRange(world)) return;
    // Clamped before the cast: -1 would otherwise turn into 255 and count as a top rating.
    const auto v = static_cast<uint8_t>(std::clamp(rating, 0, 3));
    for (int i = 0; i < kStagesPerWorld; ++i) MedalRatings(world, i) = v;
}

int SaveData::CountTopRatings(int world) const {
    if (!WorldInRange(world)) return 0;
    int n = 0;
    // A rating of 3 or more counts as top.
    for (int i = 0; i < kStagesPerWorld; ++i) n += MedalRatings(world, i) > 2 ? 1 : 0;
    return n;
}

bool SaveData::IsWorldTopRated(int world, const SaveRules& rules) const {
    return CountTopRatings(world) >= rules.CountOf(world);
}

// Adds the cells of all worlds and stages, including those no rule mentions.
int SaveData::SumMedalRatings() const {
    int sum = 0;
    for (uint8_t v : MedalRatings.Cells()) sum += v;
    return sum;
}

int SaveData::GetStageCount(int kind) const {
    return BitInRange("stage kind", kind, static_cast<int>(StageCounts.size())) ? StageCounts[kind] : 0;
}

void SaveData::IncrementStageCount(int kind) {
    if (!BitInRange("stage kind", kind, static_cast<int>(StageCounts.size()))) return;
    // Holds at the cap, so the 16-bit counter cannot run over.
    if (StageCounts[kind] < kStageCountCap) ++StageCounts[kind];
}

// --- card parts, new marks and flags

void SaveData::Unlock(std::vector<int32_t>& list, int32_t id, int capacity, const char* what) {
    // Id 0 means an empty slot and cannot be unlocked. An id already held returns before the
    // capacity test, so repeating an unlock on a full list logs no error.
    if (id == 0 || Has(list, id)) return;
    // The capacity guards the save: WriteIdSlots would drop an id beyond the last slot, and it
    // would be gone after the next load.
    if (static_cast<int>(list.size()) >= capacity) {
        eng::Log::Error("SaveData: no room for {} {}: the save keeps {} at most", what, id, capacity);
        return;
    }
    list.push_back(id);
}

void SaveData::Lock(std::vector<int32_t>& list, int32_t id) {
    if (id == 0) return;
    // One erase is enough because Unlock and ReadIdSlots keep the ids distinct. Erasing shifts the
    // later ids and keeps their order.
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

bool SaveData::Has(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

int SaveData::ResetIconsToDefaults(const SaveRules& rules) {
    // Replaces the list, so icons unlocked earlier are lost; the return value is the new number of
    // icons.
    IconIds = rules.DefaultIconIds();
    return static_cast<int>(IconIds.size());
}

int SaveData::ResetTitleFirstWordsToDefaults(const SaveRules& rules) {
    TitleFirstWordIds = rules.DefaultTitleFirstWordIds();
    return static_cast<int>(TitleFirstWordIds.size());
}

int SaveData::ResetTitleSecondWordsToDefaults(const SaveRules& rules) {
    TitleSecondWordIds = rules.DefaultTitleSecondWordIds();
    return static_cast<int>(TitleSecondWordIds.size());
}

void SaveData::ResetCardPartsToDefaults(const SaveRules& rules) {
    ResetIconsToDefaults(rules);
    ResetTitleFirstWordsToDefaults(rules);
    ResetTitleSecondWordsToDefaults(rules);
}

// Ids count from 1, so id 1 is bit 0 of byte 0 and id 9 is bit 0 of byte 1. A 32-byte vector
// covers ids 1 to 256; outside that the answer is false, with no log line.
bool SaveData::GetIdBit(const std::vector<uint8_t>& bits, int32_t id) {
    if (id < 1 || id > static_cast<int32_t>(bits.size()) * 8) return false;
    return (bits[(id - 1) / 8] >> ((id - 1) % 8)) & 1;
}

void SaveData::SetIdBit(std::vector<uint8_t>& bits, int32_t id, bool v) {
    // Ids outside the vector are ignored without a log line, as in GetIdBit.
    if (id < 1 || id > static_cast<int32_t>(bits.size()) * 8) return;
    uint8_t& cell = bits[(id - 1) / 8];
    const uint8_t bit = static_cast<uint8_t>(1u << ((id - 1) % 8));
    cell = v ? (cell | bit) : (cell & ~bit);
}

bool SaveData::GetFeatureFlag(int bit) const {
    // Wraps the bit number into 0 to 31, negatives included: 33 reads flag 1 and -1 becomes 31.
    // Only 8 flags are stored, so wrapped numbers 8 to 31 read as false.
    const int b = ((bit % 32) + 32) % 32;
    return b < 8 && ((FeatureFlags >> b) & 1);
}

void SaveData::SetFeatureFlag(int bit, bool v) {
    // No wrapping here: a number outside 0 to 7 is logged and ignored.
    if (!BitInRange("feature flag", bit, 8)) return;
    const uint8_t mask = static_cast<uint8_t>(1u << bit);
    FeatureFlags = v ? (FeatureFlags | mask) : (FeatureFlags & ~mask);
}

bool SaveData::GetCollectionBit(int id) const {
    if (!BitInRange("collection", id, kCollectionIds)) return false;
    // Collection ids count from 0, unlike the ids in GetIdBit: id 8 is bit 0 of byte 1.
    return (CollectionBits[id / 8] >> (id % 8)) & 1;
}

void SaveData::SetCollectionBit(int id, bool v) {
    if (!BitInRange("collection", id, kCollectionIds)) return;
    uint8_t& cell = CollectionBits[id / 8];
    const uint8_t bit = static_cast<uint8_t>(1u << (id % 8));
    cell = v ? (cell | bit) : (cell & ~bit);
}

// --- daily state

bool SaveData::GetNoticeBit(int id) const {
    if (!BitInRange("notice", id, kLineupIdLimit)) return false;
    // Counts from 0 as well, and shares its limit with the lineup ids.
    return (NoticeBits[id / 8] >> (id % 8)) & 1;
}

void SaveData::SetNoticeBit(int id, bool v) {
    if (!BitInRange("notice", id, kLineupIdLimit)) return;
    uint8_t& cell = NoticeBits[id / 8];
    const uint8_t bit = static_cast<uint8_t>(1u << (id % 8));
    cell = v ? (cell | bit) : (cell & ~bit);
}

void SaveData::ClearNoticeBits() {
    std::fill(NoticeBits.begin(), NoticeBits.end(), 0);
}

// Clears the notice bits and the four daily counters together; the lineup and the last visit time
// stay.
void SaveData::ResetNotices() {
    ClearNoticeBits();
    CounterA = CounterB = CounterC = DrawCount = 0;
}

// The seconds are dropped, as the save has no field for them.
void SaveData::SetLastVisit(const LocalDateTime& when) {
    LastVisitYear = static_cast<int16_t>(when.year);
    LastVisitMonth = static_cast<uint8_t>(when.month);
    LastVisitDay = static_cast<uint8_t>(when.day);
    LastVisitHour = static_cast<uint8_t>(when.hour);
    LastVisitMinute = static_cast<uint8_t>(when.minute);
}

uint8_t SaveData::Increment(uint8_t& counter) {
    // Stays at the cap, so the returned value does not tell whether this call changed the counter.
    if (counter < kDailyCap) ++counter;
    return counter;
}

// --- runs

RunRecord* SaveData::GetRunRecord(int runId) {
    // Reuses the range check of the const overload. Casting const away is valid because this
    // object is not const here.
    return const_cast<RunRecord*>(static_cast<const SaveData&>(*this).GetRunRecord(runId));
}

const RunRecord* SaveData::GetRunRecord(int runId) const {
    if (runId < 1 || runId > static_cast<int>(RunRecords.size())) {
        eng::Log::Error("SaveData: run id {} is outside 1 to {}", runId, RunRecords.size());
        return nullptr;
    }
    // Run ids count from 1. The pointer leads into the vector, so do not hold it across Read,
    // CopyFrom or ResetToDefaults, which replace the records.
    return &RunRecords[runId - 1];
}

// Gives score runs and timed runs one int form to store and compare. A time of 61.239 seconds
// becomes 6123 centiseconds; values below 0 become 0 and large ones stop at the cap.
int32_t SaveData::GetCurrentRunValue(bool isScoreRun, const RunProgress& progress) {
    if (isScoreRun) return std::clamp(progress.RunScore, 0, kScoreCap);
    return std::clamp(ToCentiseconds(progress.RunTime), 0, kTimeCap);
}

bool SaveData::IsBetter(bool isScoreRun, int32_t value, int32_t stored) {
    // Higher scores and lower times win. Both comparisons are strict, so a tie keeps the earlier
    // result and its date.
    return isScoreRun ? value > stored : value < stored;
}

bool SaveData::IsNewMonthlyBest(int runId, const LocalDateTime& now, int32_t value,
                                const SaveRules& rules) const {
    if (runId < 1 || runId > kRunRecords) return false;
    const RunRecord& r = RunRecords[runId - 1];
    // A best from another month no longer counts: if the stored time is 5000 from March, a 6000 in
    // April still becomes the monthly best. SameMonthAs compares the year too, so March of the
    // next year is a new month.
    return r.Clears < 1 || !r.MonthlyDate.SameMonthAs(now) ||
           IsBetter(rules.IsScoreRun(runId), value, r.MonthlyBest);
}

bool SaveData::IsNewBest(int runId, const LocalDateTime&, int32_t value, const SaveRules& rules) const {
    if (runId < 1 || runId > kRunRecords) return false;
    const RunRecord& r = RunRecords[runId - 1];
    // The Clears test comes first because an unfinished run's stored best is no real result. The
    // date parameter plays no part.
    return r.Clears < 1 || IsBetter(rules.IsScoreRun(runId), value, r.Best);
}

// Stores without comparing; RecordRunResult decides beforehand whether the value deserves it.
void SaveData::SetMonthlyBest(int runId, const LocalDateTime& when, int32_t value) {
    if (runId < 1 || runId > kRunRecords) return;
    RunRecords[runId - 1].MonthlyBest = value;
    RunRecords[runId - 1].MonthlyDate = when;
}

void SaveData::SetBest(int runId, const LocalDateTime& when, int32_t value) {
    if (runId < 1 || runId > kRunRecords) return;
    RunRecords[runId - 1].Best = value;
    RunRecords[runId - 1].BestDate = when;
}

void SaveData::RecordRunResult(int runId, const LocalDateTime& now, const RunProgress& progress,
                               const SaveRules& rules) {
    if (runId < 1 || runId > kRunRecords) return;
    const int32_t value = GetCurrentRunValue(rules.IsScoreRun(runId), progress);
    // Both questions are settled before anything is stored, and AddClear comes last because the
    // answers depend on Clears. Counted earlier, a first timed finish would be compared with the
    // default best of 0, which no time can beat, and the all-time best would never be set.
    const bool monthly = IsNewMonthlyBest(runId, now, value, rules);
    const bool best = IsNewBest(runId, now, value, rules);
    if (monthly) SetMonthlyBest(runId, now, value);
    if (best) SetBest(runId, now, value);
    RunRecords[runId - 1].AddClear();
}

// 12345 gives 2 minutes, 123 - 120 = 3 seconds and 45 hundredths, shown as 2:03.45. Minutes are
// not split into hours.
std::string SaveData::FormatCentiseconds(int32_t cs) {
    const int32_t minutes = cs / 6000;
    const int32_t seconds = cs / 100 - minutes * 60;
    const int32_t hundredths = cs % 100;
    return fmt::format("{}:{:02}.{:02}", minutes, seconds, hundredths);
}

int32_t SaveData::ToCentiseconds(float seconds) {
    // Multiplied as a double to avoid a further float rounding. The negated comparison below is
    // also true for NaN, which thus gives INT32_MIN, and GetCurrentRunValue clamps that to 0.
    const double cs = static_cast<double>(seconds) * 100.0;
    // Truncated toward 0; values past the int range (never a real clock) saturate instead of wrapping.
    if (!(cs > -2147483648.0)) return INT32_MIN;
    // Converting a double beyond the int range is undefined behaviour, so the limits must be
    // handled before the cast.
    if (cs >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(cs);
}

}  // namespace jiffy

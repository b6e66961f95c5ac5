#pragma once
// The player's persisted progress: points, clears and medal ratings per world, the player card and
// the card parts owned, run records, daily counters, the collection of met unlock conditions and a few
// date stamps; and its fixed 24,576-byte block of the save image. Ids that fall outside the record's
// fixed tables are refused (logged, and read as nothing), so no stored or passed value can reach past
// an array.
#include <cstdint>
#include <string>
#include <vector>

#include "save/data/ByteBuffer.h"
#include "save/data/Bytes2D.h"
#include "save/data/IntTriple.h"
#include "save/data/LocalDateTime.h"
#include "save/data/RunRecord.h"
#include "save/data/SaveRules.h"

namespace jiffy {

// The clocks of the run being played, as the game manager holds them.
struct RunProgress {
    int32_t RunScore = 0;
    float RunTime = 0;
};

class SaveData {
public:
    static constexpr int kWorldRows = 32;
    static constexpr int kStagesPerWorld = 256;
    static constexpr int kIconSlots = 256;
    static constexpr int kTitleWordSlots = 512;
    static constexpr int kRunRecords = 32;
    static constexpr int kLineupSlots = 32;
    static constexpr int kLineupIdLimit = 32;  // lineup ids index NoticeBits, 32 bits wide
    static constexpr int kCollectionIds = 512;
    static constexpr uint32_t kPointsCap = 999'999'999;
    static constexpr uint32_t kProgressCap = 999;
    static constexpr uint8_t kDailyCap = 100;
    static constexpr int16_t kStageCountCap = 999;
    static constexpr int32_t kScoreCap = 999'999;
    static constexpr int32_t kTimeCap = 595'999;
    static constexpr int kBlockSize = 0x6000;
    static constexpr int kSerializedSize = 15'674;

    // --- fields, in stored order
    int16_t Reserved = 0;
    uint32_t Points = 0;
    uint32_t ProgressLevel = 0;
    Bytes2D LevelClearedBits{kWorldRows, 32};
    Bytes2D MedalRatings{kWorldRows, kStagesPerWorld};
    IntTriple PlayerCard;
    std::vector<int32_t> IconIds;
    std::vector<int32_t> TitleFirstWordIds;
    std::vector<int32_t> TitleSecondWordIds;
    std::vector<uint8_t> NewIconBits = std::vector<uint8_t>(32);
    std::vector<uint8_t> NewTitleFirstWordBits = std::vector<uint8_t>(64);
    std::vector<uint8_t> NewTitleSecondWordBits = std::vector<uint8_t>(64);
    int16_t LastDrawYear = 0;
    uint8_t LastDrawMonth = 0, LastDrawDay = 0, LastDrawHour = 0, LastDrawMinute = 0;
    std::vector<RunRecord> RunRecords;
    uint8_t FeatureFlags = 0;
    int16_t PrizeNoticeYear = 0;
    uint8_t PrizeNoticeMonth = 0, PrizeNoticeDay = 0, PrizeNoticeHour = 0, PrizeNoticeMinute = 0;
    int16_t LastVisitYear = 0;
    uint8_t LastVisitMonth = 0, LastVisitDay = 0, LastVisitHour = 0, LastVisitMinute = 0;
    std::vector<int32_t> DailyLineup;
    std::vector<uint8_t> NoticeBits = std::vector<uint8_t>(4);
    uint8_t CounterA = 0, CounterB = 0, CounterC = 0, DrawCount = 0;
    std::vector<uint8_t> CollectionBits = std::vector<uint8_t>(64);
    uint32_t TotalA = 0;
    uint32_t TotalB = 0;
    std::vector<int16_t> StageCounts = std::vector<int16_t>(32);

    SaveData();
    SaveData(const SaveData& other);
    SaveData& operator=(const SaveData& other);

    void ResetToDefaults();
    void CopyFrom(const SaveData& other);
    std::vector<uint8_t> ToBytes() const;
    // Reads the block at `offset` of the buffer and advances the offset by SerializedSize.
    void Read(const ByteBuffer& buffer, int32_t& offset);
    static int SerializedSize() { return kSerializedSize; }

    // --- points, progress and totals
    uint32_t AddPoints(uint32_t n);
    void SetPoints(uint32_t n);
    void SpendPoints(uint32_t n);
    void SetProgressLevel(uint32_t n);
    bool MeetsWorldRequirements(int world, const SaveRules& rules) const;
    void AddTotalA(uint32_t n);
    uint32_t GetTotalA() const { return TotalA; }
    uint32_t GetTotalB() const { return TotalB; }
    void IncrementTotalB();

    // --- stage clears and ratings (worlds 0 to 31, stages 0 to 255)
    bool GetLevelCleared(int world, int stage) const;
    void SetLevelCleared(int world, int stage, bool cleared);
    int CountLevelsCleared(int world) const;
    bool IsWorldCleared(int world, const SaveRules& rules) const;
    bool AreAllWorldsCleared(const SaveRules& rules) const;
    void SetWorldCleared(int world, bool cleared);
    void SetAllWorldsCleared(const SaveRules& rules);
    void ClearAllWorldsCleared(const SaveRules& rules);
    uint8_t GetMedalRating(int world, int stage) const;
    void SetMedalRating(int world, int stage, uint8_t rating);
    void SetWorldMedalRatings(int world, int rating);
    int CountTopRatings(int world) const;
    bool IsWorldTopRated(int world, const SaveRules& rules) const;
    int SumMedalRatings() const;
    int GetStageCount(int kind) const;
    void IncrementStageCount(int kind);

    // --- card parts, new marks and flags
    void UnlockIcon(int32_t id) { Unlock(IconIds, id, kIconSlots, "icon"); }
    void UnlockTitleFirstWord(int32_t id) {
        Unlock(TitleFirstWordIds, id, kTitleWordSlots, "first title word");
    }
    void UnlockTitleSecondWord(int32_t id) {
        Unlock(TitleSecondWordIds, id, kTitleWordSlots, "second title word");
    }
    void LockIcon(int32_t id) { Lock(IconIds, id); }
    void LockTitleFirstWord(int32_t id) { Lock(TitleFirstWordIds, id); }
    void LockTitleSecondWord(int32_t id) { Lock(TitleSecondWordIds, id); }
    bool HasIcon(int32_t id) const { return Has(IconIds, id); }
    bool HasTitleFirstWord(int32_t id) const { return Has(TitleFirstWordIds, id); }
    bool HasTitleSecondWord(int32_t id) const { return Has(TitleSecondWordIds, id); }
    int ResetIconsToDefaults(const SaveRules& rules);
    int ResetTitleFirstWordsToDefaults(const SaveRules& rules);
    int ResetTitleSecondWordsToDefaults(const SaveRules& rules);
    void ResetCardPartsToDefaults(const SaveRules& rules);
    bool IsIconNew(int32_t id) const { return GetIdBit(NewIconBits, id); }
    bool IsTitleFirstWordNew(int32_t id) const { return GetIdBit(NewTitleFirstWordBits, id); }
    bool IsTitleSecondWordNew(int32_t id) const { return GetIdBit(NewTitleSecondWordBits, id); }
    void SetIconNew(int32_t id, bool v) { SetIdBit(NewIconBits, id, v); }
    void SetTitleFirstWordNew(int32_t id, bool v) { SetIdBit(NewTitleFirstWordBits, id, v); }
    void SetTitleSecondWordNew(int32_t id, bool v) { SetIdBit(NewTitleSecondWordBits, id, v); }
    bool GetFeatureFlag(int bit) const;
    void SetFeatureFlag(int bit, bool v);
    bool GetCollectionBit(int id) const;
    void SetCollectionBit(int id, bool v);

    // --- daily state
    bool GetNoticeBit(int id) const;
    void SetNoticeBit(int id, bool v);
    void ClearNoticeBits();
    void ResetNotices();
    void SetLastVisit(const LocalDateTime& when);
    uint8_t IncrementCounterA() { return Increment(CounterA); }
    uint8_t IncrementCounterB() { return Increment(CounterB); }
    uint8_t IncrementCounterC() { return Increment(CounterC); }
    void IncrementDrawCount() { Increment(DrawCount); }

    // --- runs (ids 1 to 32)
    // The run's record, or nothing (logged) for an id outside 1 to 32.
    RunRecord* GetRunRecord(int runId);
    const RunRecord* GetRunRecord(int runId) const;
    static int32_t GetCurrentRunValue(bool isScoreRun, const RunProgress& progress);
    bool IsNewMonthlyBest(int runId, const LocalDateTime& now, int32_t value, const SaveRules& rules) const;
    bool IsNewBest(int runId, const LocalDateTime& now, int32_t value, const SaveRules& rules) const;
    void SetMonthlyBest(int runId, const LocalDateTime& when, int32_t value);
    void SetBest(int runId, const LocalDateTime& when, int32_t value);
    // Records the end of the run `runId` (the plan id of the run order) with the run's clocks.
    void RecordRunResult(int runId, const LocalDateTime& now, const RunProgress& progress,
                         const SaveRules& rules);
    static std::string FormatCentiseconds(int32_t cs);
    static int32_t ToCentiseconds(float seconds);
    static int32_t ToScoreValue(int32_t v) { return v; }

private:
    static void Unlock(std::vector<int32_t>& list, int32_t id, int capacity, const char* what);
    static void Lock(std::vector<int32_t>& list, int32_t id);
    static bool Has(const std::vector<int32_t>& list, int32_t id);
    static bool GetIdBit(const std::vector<uint8_t>& bits, int32_t id);
    static void SetIdBit(std::vector<uint8_t>& bits, int32_t id, bool v);
    static uint8_t Increment(uint8_t& counter);
    static bool IsBetter(bool isScoreRun, int32_t value, int32_t stored);
};

}  // namespace jiffy

/*
 * Pins the save format to exact byte offsets and checks the rules that guard a player's progress.
 * Records are turned into bytes, inspected at fixed positions, read back and written again, so a
 * field that moves, widens or is left out shows up at once. Damaged and random blocks go through
 * the same reader, which must repair them into values that survive another round trip. The
 * remaining tests call the record's own methods for caps, unlocks, world completion and run
 * results, with a small rule set supplying the stage counts and defaults. The last one wraps the
 * progress block in the full image, together with its header and audio settings.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "save/data/ByteReadExtensions.h"
#include "save/data/SaveFileData.h"

namespace jiffy {
namespace {

// Two time runs and a score run (id 3); worlds 1 and 2 with three stages each.
struct TestRules : SaveRules {
    int CountOf(int world) const override { return world == 1 || world == 2 ? 3 : 0; }
    // Stages count from 1 here, so a three-stage world asks for 0, 5 and 10; its last stage
    // decides when the whole world's requirement is met.
    uint32_t GetRequiredProgress(int, int stage) const override {
        return static_cast<uint32_t>(stage - 1) * 5;
    }
    std::vector<int> WorldIds() const override { return {1, 2}; }
    std::vector<int32_t> DefaultIconIds() const override { return {1, 2}; }
    std::vector<int32_t> DefaultTitleFirstWordIds() const override { return {1}; }
    // The repeated id is deliberate input: resetting to defaults must copy the list as it stands,
    // without dropping duplicates.
    std::vector<int32_t> DefaultTitleSecondWordIds() const override { return {1, 1}; }
    bool IsScoreRun(int runId) const override { return runId == 3; }
};

int32_t I32(const std::vector<uint8_t>& b, int at) {
    return ByteReadExtensions::ReadInt32(b, at);
}

// Also checks that the reader consumes exactly the serialized size, since a cursor that stops
// short or runs over would shift whatever follows. The bytes need a named variable because the
// view points at them instead of owning them.
SaveData RoundTrip(const SaveData& d) {
    std::vector<uint8_t> bytes = d.ToBytes();
    ByteBuffer view(&bytes, 0);
    SaveData back;
    int32_t o = 0;
    back.Read(view, o);
    EXPECT_EQ(o, SaveData::SerializedSize());
    return back;
}

TEST(SaveDataBlock, FreshRecordLayout) {
    const std::vector<uint8_t> b = SaveData().ToBytes();
    ASSERT_EQ(b.size(), 24576u);
    // The player card's three numbers start at 1, not 0.
    EXPECT_EQ(I32(b, 9226), 1);
    EXPECT_EQ(I32(b, 9230), 1);
    EXPECT_EQ(I32(b, 9234), 1);
    for (int r = 0; r < 32; ++r) {
        // A run record takes 30 bytes, with its monthly date at 4 and its best date at 15. Both
        // start as 1 January 2000: the year 2000 is 0x07D0, stored low byte first, then month and
        // day.
        const int at = 14524 + r * 30;
        for (int stamp : {at + 4, at + 15}) {
            EXPECT_EQ(b[stamp], 0xD0);
            EXPECT_EQ(b[stamp + 1], 0x07);
            EXPECT_EQ(b[stamp + 2], 1);
            EXPECT_EQ(b[stamp + 3], 1);
        }
    }
    // Everything but the card and the stamps is zero.
    std::vector<uint8_t> rest = b;
    for (int i = 9226; i < 9238; ++i) rest[i] = 0;
    for (int r = 0; r < 32; ++r)
        for (int stamp : {14524 + r * 30 + 4, 14524 + r * 30 + 15})
            for (int i = 0; i < 4; ++i) rest[stamp + i] = 0;
    EXPECT_EQ(rest, std::vector<uint8_t>(24576, 0));
}

TEST(SaveDataBlock, FieldOffsetsAndRoundTrip) {
    // Values differ from field to field, and several sit at the last slot of their table
    // (collection bit 511, stage count 31, run 32), so a wrong table size or a swapped pair
    // changes a checked byte.
    SaveData d;
    d.Reserved = 7;
    d.Points = 123456;
    d.ProgressLevel = 42;
    d.SetLevelCleared(2, 9, true);
    d.SetMedalRating(3, 200, 3);
    d.PlayerCard = IntTriple(4, 5, 6);
    d.UnlockIcon(5);
    d.UnlockIcon(3);
    d.UnlockTitleFirstWord(11);
    d.UnlockTitleSecondWord(12);
    d.SetIconNew(9, true);
    d.LastDrawYear = 2026;
    d.LastDrawMinute = 59;
    d.FeatureFlags = 0x31;
    d.PrizeNoticeYear = 2025;
    d.LastVisitYear = 2024;
    d.LastVisitDay = 30;
    d.DailyLineup = {4, 17};
    d.SetNoticeBit(17, true);
    d.CounterA = 1, d.CounterB = 2, d.CounterC = 3, d.DrawCount = 4;
    d.SetCollectionBit(511, true);
    d.TotalA = 1000;
    d.TotalB = 2000;
    d.StageCounts[31] = 999;
    d.SetBest(32, LocalDateTime{2026, 3, 1, 12, 30, 15}, 4321);

    const std::vector<uint8_t> b = d.ToBytes();
    EXPECT_EQ(ByteReadExtensions::ReadInt16(b, 0), 7);
    EXPECT_EQ(ByteReadExtensions::ReadUInt32(b, 2), 123456u);
    EXPECT_EQ(ByteReadExtensions::ReadUInt32(b, 6), 42u);
    EXPECT_EQ(b[10 + 2 * 32 + 1], 0x02);  // world 2, stage 9: byte 1, bit 1
    // Ratings take a byte per stage, 256 to a world. They begin at 1034 because the cleared bits
    // before them need 32 worlds times 32 bytes after offset 10.
    EXPECT_EQ(b[1034 + 3 * 256 + 200], 3);
    EXPECT_EQ(I32(b, 9226), 4);
    EXPECT_EQ(I32(b, 9238), 5);
    EXPECT_EQ(I32(b, 9242), 3);
    // Unlock lists are packed from the front, and a zero marks an unused slot, which is why 0
    // can't serve as an id.
    EXPECT_EQ(I32(b, 9246), 0);
    EXPECT_EQ(I32(b, 10262), 11);
    EXPECT_EQ(I32(b, 12310), 12);
    // Icon ids start at 1, so icon 9 is bit 8: byte 1, bit 0. Notice and collection bits count
    // from 0 instead: notice 17 is byte 2, bit 1.
    EXPECT_EQ(b[14358 + 1], 0x01);  // icon 9 new
    EXPECT_EQ(ByteReadExtensions::ReadInt16(b, 14518), 2026);
    EXPECT_EQ(b[14523], 59);
    EXPECT_EQ(I32(b, 14524 + 31 * 30 + 11), 4321);  // run 32's Best
    EXPECT_EQ(b[14524 + 31 * 30 + 15 + 6], 15);     // and the second of its date
    EXPECT_EQ(b[15484], 0x31);
    EXPECT_EQ(b[15485], 0);
    EXPECT_EQ(ByteReadExtensions::ReadInt16(b, 15486), 2025);
    EXPECT_EQ(ByteReadExtensions::ReadInt16(b, 15492), 2024);
    EXPECT_EQ(b[15495], 30);
    EXPECT_EQ(b[15498], 4);
    EXPECT_EQ(b[15499], 17);
    EXPECT_EQ(b[15530 + 2], 0x02);
    EXPECT_EQ(b[15534], 1);
    EXPECT_EQ(b[15537], 4);
    EXPECT_EQ(b[15538 + 63], 0x80);
    EXPECT_EQ(ByteReadExtensions::ReadUInt32(b, 15602), 1000u);
    EXPECT_EQ(ByteReadExtensions::ReadUInt32(b, 15606), 2000u);
    EXPECT_EQ(ByteReadExtensions::ReadInt16(b, 15610 + 62), 999);
    // The stage counts end at 15610 + 32 * 2 = 15674; the rest of the block is spare and must be
    // written as zeros.
    for (size_t i = 15674; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << i;

    const SaveData back = RoundTrip(d);
    EXPECT_EQ(back.ToBytes(), b);
    // Unlock order is kept, not sorted: 5 was unlocked before 3.
    EXPECT_EQ(back.IconIds, (std::vector<int32_t>{5, 3}));
    EXPECT_EQ(back.DailyLineup, (std::vector<int32_t>{4, 17}));
    EXPECT_EQ(back.RunRecords[31].BestDate, (LocalDateTime{2026, 3, 1, 12, 30, 15}));
}

TEST(SaveDataBlock, ReaderRepairsWhatWouldBreakTheGame) {
    std::vector<uint8_t> b = SaveData().ToBytes();
    // Writes an int32 low byte first by hand, so the damage doesn't depend on the writer under
    // test.
    auto put32 = [&](int at, int32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32(9238, 0);  // a hole in the icon list
    put32(9242, 8);
    put32(9246, 8);   // and a repeat
    b[15485] = 0xEE;  // the reserved byte is ignored
    b[15498] = 200;   // a lineup id past the notice bits
    b[15499] = 9;
    const int stamp = 14524 + 4;  // run 1's monthly date: year 1999, month 13, day 0
    b[stamp] = 0xCF, b[stamp + 1] = 0x07, b[stamp + 2] = 13, b[stamp + 3] = 0, b[stamp + 4] = 5,
    b[stamp + 5] = 6, b[stamp + 6] = 7;
    const int best = 14524 + 15;  // run 1's best date: 31 April, 25 o'clock
    b[best] = 0xEA, b[best + 1] = 0x07, b[best + 2] = 4, b[best + 3] = 31, b[best + 4] = 25;

    ByteBuffer view(&b, 0);
    SaveData d;
    int32_t o = 0;
    d.Read(view, o);
    // The hole and the repeat both go, and the remaining id closes up to the front.
    EXPECT_EQ(d.IconIds, (std::vector<int32_t>{8}));
    EXPECT_EQ(d.DailyLineup, (std::vector<int32_t>{9}));
    // An impossible date falls back to 1 January 2000 while the valid time 5:06:07 beside it is
    // kept.
    EXPECT_EQ(d.RunRecords[0].MonthlyDate, (LocalDateTime{2000, 1, 1, 5, 6, 7}));
    // 31 is a possible day number but not in April, so days are checked against their month. The
    // result is the default stamp, not 1 April 2026.
    EXPECT_EQ(d.RunRecords[0].BestDate, LocalDateTime{});
    // The reserved byte isn't carried over from the input: 0xEE was read, 0 is written.
    EXPECT_EQ(d.ToBytes()[15485], 0);
}

TEST(SaveDataBlock, RandomBlocksReadWithoutHarm) {
    // The fixed seed gives the same blocks on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<uint8_t> b(24576);
        for (auto& v : b) v = static_cast<uint8_t>(rng());
        ByteBuffer view(&b, 0);
        SaveData d;
        int32_t o = 0;
        d.Read(view, o);
        for (const RunRecord& r : d.RunRecords) {
            EXPECT_TRUE(r.MonthlyDate.IsValid());
            EXPECT_TRUE(r.BestDate.IsValid());
        }
        for (int32_t id : d.DailyLineup) EXPECT_FALSE(d.GetNoticeBit(id) && id >= 32);
        EXPECT_LE(d.IconIds.size(), 256u);
        // Compared with the repaired record, not with the random input: reading may change bad
        // bytes once, but a second pass must find nothing more to change.
        const SaveData again = RoundTrip(d);
        EXPECT_EQ(again.ToBytes(), d.ToBytes());
    }
}

TEST(SaveDataRules, CapsAndCounters) {
    SaveData d;
    d.Points = 999'999'995;
    // Five below the cap, adding 10 stops at the cap instead of passing it.
    EXPECT_EQ(d.AddPoints(10), 999'999'999u);
    d.Points = 4;
    // Points are unsigned, so 4 - 10 must stop at 0; a plain subtraction would wrap to about four
    // billion.
    d.SpendPoints(10);
    EXPECT_EQ(d.Points, 0u);
    d.SetProgressLevel(5000);
    EXPECT_EQ(d.ProgressLevel, 999u);
    d.CounterA = 100;
    EXPECT_EQ(d.IncrementCounterA(), 100);
    d.StageCounts[2] = 999;
    d.IncrementStageCount(2);
    EXPECT_EQ(d.GetStageCount(2), 999);
    d.AddTotalA(999'999'999);
    d.AddTotalA(1);
    EXPECT_EQ(d.GetTotalA(), 999'999'999u);

    d.CounterB = d.CounterC = d.DrawCount = 5;
    d.SetNoticeBit(3, true);
    d.Points = 77;
    d.ResetNotices();
    // The reset covers the four counters and the notice bits; points, set to 77 just before, must
    // survive it.
    EXPECT_EQ(d.CounterA + d.CounterB + d.CounterC + d.DrawCount, 0);
    EXPECT_EQ(d.NoticeBits, std::vector<uint8_t>(4, 0));
    EXPECT_EQ(d.Points, 77u);

    EXPECT_FALSE(d.IsIconNew(0));
    // Icon ids run from 1 to 256, so both neighbours of the range answer false, and setting 257
    // must leave the bits untouched.
    EXPECT_FALSE(d.IsIconNew(257));
    d.SetIconNew(257, true);
    EXPECT_EQ(d.NewIconBits, std::vector<uint8_t>(32, 0));
    EXPECT_FALSE(d.GetFeatureFlag(9));
    d.SetFeatureFlag(1, true);
    EXPECT_TRUE(d.GetFeatureFlag(33));  // bit mod 32

    // Out-of-range ids are refused instead of reaching past the tables.
    EXPECT_FALSE(d.GetLevelCleared(32, 0));
    d.SetMedalRating(1, 256, 3);
    // Run ids are 1 to 32, one more than the index into the table, so 0 and 33 give null and
    // callers have to check for it.
    EXPECT_EQ(d.GetRunRecord(0), nullptr);
    EXPECT_EQ(d.GetRunRecord(33), nullptr);
    // 300 different ids are offered, but the list has 256 slots in the block and must stop there.
    for (int id = 1; id <= 300; ++id) d.UnlockIcon(id);
    EXPECT_EQ(d.IconIds.size(), 256u);
    d.UnlockIcon(0);
    d.LockIcon(5);
    EXPECT_FALSE(d.HasIcon(5));
}

TEST(SaveDataRules, WorldsAndCardParts) {
    TestRules rules;
    SaveData d;
    EXPECT_TRUE(d.MeetsWorldRequirements(5, rules));  // no stages
    d.SetProgressLevel(9);
    // The last of the three stages needs (3 - 1) * 5 = 10, so 9 falls one short.
    EXPECT_FALSE(d.MeetsWorldRequirements(1, rules));
    d.SetProgressLevel(10);
    EXPECT_TRUE(d.MeetsWorldRequirements(1, rules));
    for (int s = 0; s < 3; ++s) d.SetLevelCleared(1, s, true);
    EXPECT_TRUE(d.IsWorldCleared(1, rules));
    EXPECT_FALSE(d.AreAllWorldsCleared(rules));
    d.SetAllWorldsCleared(rules);
    EXPECT_TRUE(d.AreAllWorldsCleared(rules));
    // Clearing a world sets all 256 of its flags, not just the three stages the rules give it.
    EXPECT_EQ(d.CountLevelsCleared(2), 256);
    d.SetWorldMedalRatings(2, 9);
    // A rating of 9 is held to the top value 3, and the call reaches the last slot, 255.
    EXPECT_EQ(d.GetMedalRating(2, 255), 3);
    EXPECT_TRUE(d.IsWorldTopRated(2, rules));
    // 256 slots times 3; world 1 was cleared but never rated, so it adds nothing.
    EXPECT_EQ(d.SumMedalRatings(), 768);
    d.ResetCardPartsToDefaults(rules);
    EXPECT_EQ(d.IconIds, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(d.TitleSecondWordIds, (std::vector<int32_t>{1, 1}));
}

TEST(SaveDataRules, RunResults) {
    TestRules rules;
    const LocalDateTime now{2026, 3, 10, 9, 0, 0};
    const LocalDateTime lastMonth{2026, 2, 20, 9, 0, 0};

    // A time run finished twice, best 5,000, monthly best set last month; a tie this month.
    SaveData d;
    d.RunRecords[0] = RunRecord(4000, lastMonth, 5000, lastMonth, 2, 2);
    // 50 seconds are 5,000 hundredths. The stored monthly 4,000 is lower, and lower wins in a time
    // run, yet it belongs to last month and so gives way.
    d.RecordRunResult(1, now, RunProgress{0, 50.0f}, rules);
    EXPECT_EQ(d.RunRecords[0].MonthlyBest, 5000);
    EXPECT_EQ(d.RunRecords[0].MonthlyDate, now);
    // The tie with the all-time best keeps the earlier date: a best has to be beaten, not
    // equalled.
    EXPECT_EQ(d.RunRecords[0].BestDate, lastMonth);
    EXPECT_EQ(d.RunRecords[0].Clears, 3);
    EXPECT_FALSE(d.IsNewMonthlyBest(1, now, 5000, rules));
    EXPECT_TRUE(d.IsNewBest(1, now, 4999, rules));

    // A never-finished score run stores the capped score as both bests.
    d.RecordRunResult(3, now, RunProgress{1'200'000, 0}, rules);
    EXPECT_EQ(d.RunRecords[2].MonthlyBest, 999'999);
    EXPECT_EQ(d.RunRecords[2].Best, 999'999);
    // Score runs compare the other way, higher being better, so 999,998 doesn't beat the stored
    // 999,999.
    EXPECT_FALSE(d.IsNewBest(3, now, 999'998, rules));

    EXPECT_EQ(SaveData::GetCurrentRunValue(false, RunProgress{0, 5959.99f}), 595'999);
    // 595,999 hundredths are 99 full minutes of 6,000 and 1,999 left over, shown as 19.99; minutes
    // aren't split into hours.
    EXPECT_EQ(SaveData::FormatCentiseconds(595'999), "99:19.99");
    EXPECT_EQ(SaveData::FormatCentiseconds(6'123), "1:01.23");
    d.RecordRunResult(0, now, {}, rules);  // ignored
}

TEST(SaveImage, HeaderSettingsAndRoundTrip) {
    SaveFileData image;
    const std::vector<uint8_t> fresh = image.ToBytes();
    ASSERT_EQ(fresh.size(), 32768u);
    EXPECT_EQ(std::vector<uint8_t>(fresh.begin(), fresh.begin() + 256), std::vector<uint8_t>(256, 0));
    // The two channel volumes, each an int32 defaulting to 100; the five bytes after them hold the
    // mute flags, window mode, resolution and vertical sync.
    EXPECT_EQ(std::vector<uint8_t>(fresh.begin() + 258, fresh.begin() + 266),
              (std::vector<uint8_t>{100, 0, 0, 0, 100, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(fresh.begin() + 266, fresh.begin() + 271), std::vector<uint8_t>(5, 0));

    AudioSettingsData& s = image.Settings();
    s.SetVolume(1, 140);
    // Volumes are held to 0 through 100, so 140 becomes 100 and -5 becomes 0.
    s.SetVolume(0, -5);
    EXPECT_EQ(s.GetVolume(1), 100);
    EXPECT_EQ(s.GetVolume(0), 0);
    s.SetVolume(0, 35);
    s.SetMuted(1, true);
    s.SetWindowMode(2);
    s.SetResolutionIndex(9);
    s.SetVSync(true);
    s.ReservedB = 3;
    image.FormatMarker = 1;
    image.Checksum = 0x1122334455667788ull;
    image.Progress().Points = 99;
    std::vector<uint8_t> b = image.ToBytes();
    EXPECT_EQ(b[268], 2);
    EXPECT_EQ(b[269], 9);
    EXPECT_EQ(b[270], 1);
    EXPECT_EQ(b[267], 1);
    EXPECT_EQ(b[0], 0x88);
    // The progress block starts at 0x2000 and its 24,576 bytes fill the image to 32,768; points
    // lie 2 bytes in.
    EXPECT_EQ(ByteReadExtensions::ReadUInt32(b, 0x2000 + 2), 99u);

    ByteBuffer view(&b, 0);
    EXPECT_TRUE(SaveFileData::IsValid(view));
    SaveFileData back;
    int32_t o = 0;
    back.Read(view, o);
    EXPECT_EQ(o, 32768);
    EXPECT_EQ(back.ToBytes(), b);
    EXPECT_EQ(back.Settings().WindowMode(), 2);
    EXPECT_TRUE(back.Settings().IsMuted(1));

    // Twelve bytes whose last four, read low byte first, make 16,777,216 and not 1.
    std::vector<uint8_t> marker = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_FALSE(SaveFileData::IsValid(ByteBuffer(&marker, 0)));

    // A muted channel plays at 0 whatever its volume; the other follows the curve.
    std::vector<std::pair<int, float>> sent;
    back.Settings().Apply(eng::Curve::Linear(0, 0, 1, 1),
                          [&](int c, float level) { sent.emplace_back(c, level); });
    ASSERT_EQ(sent.size(), 2u);
    // Volume 35 becomes 0.35 on the straight curve. Channel 1 still holds volume 100, so its 0
    // comes from the mute alone.
    EXPECT_NEAR(sent[0].second, 0.35f, 1e-5f);
    EXPECT_EQ(sent[1], (std::pair<int, float>{1, 0.0f}));
}

}  // namespace
}  // namespace jiffy

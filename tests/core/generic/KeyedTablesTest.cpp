/*
 * Checks the lookup rules of the keyed content tables: the first entry of a key wins, a missing
 * key gives null, and problems go to the log, which LogCapture counts. EntryTableAsset builds its
 * index at the first Get and keeps it, so entries must be in place before that call.
 */
#include <gtest/gtest.h>

#include "../LogCapture.h"
#include "core/generic/CursorSetAsset.h"
#include "core/generic/EntryTableAsset.h"
#include "core/generic/IndexedTableAsset.h"
#include "core/generic/SpriteTable.h"

namespace jiffy {
namespace {

struct Row {
    int32_t id = 0;
    const char* label = "";
};

TEST(KeyedTablesTest, DuplicateIsLoggedOnceAtFirstLookupAndFirstEntryStays) {
    EntryTableAsset<Row> table("Rows");
    // Key 5 stands at positions 0 and 2. The index keeps position 0 and lists 5 as a duplicate.
    table.items = {{5, "first five"}, {7, "seven"}, {5, "second five"}};
    testing::LogCapture log;
    EXPECT_FALSE(table.HasIndex());
    const Row* five = table.Get(5);
    ASSERT_NE(five, nullptr);
    EXPECT_STREQ(five->label, "first five");
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_NE(log.Last().find("Rows"), std::string::npos);
    EXPECT_NE(log.Last().find("5"), std::string::npos);
    EXPECT_EQ(table.Get(6), nullptr);
    EXPECT_STREQ(table.Get(7)->label, "seven");
    EXPECT_EQ(log.Errors(), 1);  // built once
    EXPECT_EQ(table.DuplicateKeys(), std::vector<int32_t>{5});
}

TEST(KeyedTablesTest, EmptyTableBuildsAnEmptyIndexOnceAndLookupNeverBuilds) {
    EntryTableAsset<Row> table;
    // Lookup only uses an index that is already there, so it finds nothing and builds nothing; Get
    // builds one even for an empty table.
    EXPECT_EQ(table.Lookup(1), nullptr);
    EXPECT_FALSE(table.HasIndex());
    EXPECT_EQ(table.Get(1), nullptr);
    EXPECT_TRUE(table.HasIndex());
    table.items.push_back({1, "late"});
    EXPECT_EQ(table.Get(1), nullptr);  // not rebuilt: tables are fixed once read
}

TEST(KeyedTablesTest, SpriteTableIsCaseSensitiveAndLogsMissesAsInformation) {
    testing::LogCapture log;
    // Here the duplicate is reported by the constructor, before any lookup.
    SpriteTable sprites({{"Icon", "ui/icon"}, {"Icon", "ui/other"}});
    EXPECT_EQ(log.Errors(), 1);
    ASSERT_NE(sprites.Get("Icon"), nullptr);
    EXPECT_EQ(sprites.Get("Icon")->sprite, "ui/icon");
    log.Clear();
    EXPECT_EQ(sprites.Get("icon"), nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Info), 1);
    EXPECT_EQ(log.Errors(), 0);
}

TEST(KeyedTablesTest, CursorSetTakesFirstMatchAndIndexedTableClampsNegative) {
    CursorSetAsset cursors;
    cursors.items = {{"point", "a", {1, 1}}, {"point", "b", {2, 2}}};
    EXPECT_EQ(cursors.Get("point")->texture, "a");
    EXPECT_EQ(cursors.Get("Point"), nullptr);

    struct Clip {
        std::string name;
    };
    IndexedTableAsset<Clip> clips;
    clips.items = {{"idle"}, {"walk"}};
    testing::LogCapture log;
    // A negative index is raised to 0 with one error logged, while an index past the end (2 of 2
    // entries) gives null.
    EXPECT_EQ(clips.Get(-3)->name, "idle");
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(clips.Get(1)->name, "walk");
    EXPECT_EQ(clips.Get(2), nullptr);
}

}  // namespace
}  // namespace jiffy

/*
 * Tests how JSON content tables are loaded, with an in-memory map standing in for the disk. A
 * record type lists its fields and an enum its spellings, and LoadContentTable fills a table from
 * them or adds to a ContentErrors list. Good input must keep the order of the file; a broken file
 * must come down to a single line that starts with the file's name.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/generic/ContentFile.h"

namespace jiffy {

enum class Colour { Red, Blue };
// The spellings the loader accepts for the enum. Their order shows to the user: an unknown colour
// is answered with "expected one of: red, blue".
template <>
struct EnumNames<Colour> {
    static constexpr std::pair<const char*, Colour> kNames[] = {{"red", Colour::Red}, {"blue", Colour::Blue}};
};

namespace {

struct Part {
    int32_t id = 0;
    Colour colour = Colour::Red;
    std::vector<int32_t> sizes;
    std::string note;
    // Ties JSON names to members. A field without Presence::Optional must be there: leaving out
    // "sizes" is an error, while the first record of the first test has no "note" and still loads.
    static void Fields(RecordFields<Part>& f) {
        f("id", &Part::id)("colour", &Part::colour)("sizes", &Part::sizes)("note", &Part::note,
                                                                           Presence::Optional);
    }
};
struct PartTable {
    using Entry = Part;
    std::vector<Part> items;
};

// The lambda holds its own copy of the map, so the reader stays valid after the temporary passed
// in is gone. An unknown key gives nullopt, which the loader reports as "file not found".
ContentReader Files(std::map<std::string, std::string> files) {
    return [files](const std::string& key) -> std::optional<std::string> {
        auto it = files.find(key);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

TEST(ContentFileTest, ReadsRecordsInFileOrder) {
    PartTable table;
    ContentErrors errors;
    auto read = Files({{"parts.json", R"({"entries": [{"id": 2, "colour": "blue", "sizes": [1, 2]},
                                                        {"id": 1, "colour": "red", "sizes": [], "note": "x"}]})"}});
    ASSERT_TRUE(LoadContentTable(read, "parts.json", table, errors));
    EXPECT_TRUE(errors.Empty());
    ASSERT_EQ(table.items.size(), 2u);
    EXPECT_EQ(table.items[0].colour, Colour::Blue);
    EXPECT_EQ(table.items[0].sizes, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(table.items[1].note, "x");
}

// Every broken file gives exactly one error that names the file and the place.
TEST(ContentFileTest, BrokenFilesGiveOneErrorNamingFileAndPlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{\"entries\": [\n  {\"id\": 1,,}\n]}", "parts.json:2:12: malformed JSON"},
        {R"({"entries": [{"id": 1, "colour": "red", "sizes": [], "size": 3}]})",
         "parts.json: /entries/0/size: unknown field"},
        {R"({"entries": [{"id": 1, "colour": "red"}]})", "parts.json: /entries/0: missing field \"sizes\""},
        {R"({"entries": [{"id": 1, "colour": "green", "sizes": []}]})",
         "parts.json: /entries/0/colour: expected one of: red, blue"},
        {R"({"entries": [{"id": 4000000000, "colour": "red", "sizes": []}]})",
         "parts.json: /entries/0/id: whole number out of range"},
        {R"({"entries": [{"id": 1, "colour": "red", "sizes": [1, "2"]}]})",
         "parts.json: /entries/0/sizes/1: expected a whole number"},
        {R"({"rows": []})", "parts.json: : expected an object with \"entries\""},
    };
    for (const Case& c : cases) {
        PartTable table;
        ContentErrors errors;
        EXPECT_FALSE(LoadContentTable(Files({{"parts.json", c.text}}), "parts.json", table, errors))
            << c.text;
        ASSERT_EQ(errors.All().size(), 1u) << c.text;
        // Finding the text at position 0 makes this a prefix check, so a message may go on after
        // the expected part.
        EXPECT_EQ(errors.All()[0].rfind(c.expected, 0), 0u) << errors.All()[0];
    }
    PartTable table;
    ContentErrors errors;
    EXPECT_FALSE(LoadContentTable(Files({}), "parts.json", table, errors));
    EXPECT_EQ(errors.All(), std::vector<std::string>{"parts.json: file not found"});
}

TEST(ContentFileTest, SeveralFaultsInOneFileStillGiveOneLine) {
    PartTable table;
    ContentErrors errors;
    // Both "id" and "colour" have the wrong type; the second fault is only counted in the line of
    // the first.
    LoadContentTable(Files({{"p.json", R"({"entries": [{"id": "a", "colour": 3, "sizes": []}]})"}}), "p.json",
                     table, errors);
    ASSERT_EQ(errors.All().size(), 1u);
    EXPECT_NE(errors.All()[0].find("(and 1 more)"), std::string::npos);
}

}  // namespace
}  // namespace jiffy

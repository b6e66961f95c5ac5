#pragma once
// The rules that all shipped content must keep: no dangling key, no duplicate id, no negative weight,
// no value out of its range. Each rule is one function in ContentRules.cpp; adding a rule is adding a
// line to its list.
#include <functional>
#include <string>
#include <vector>

#include "core/data/GameDatabase.h"

namespace jiffy {

// One text of the text table as the rules see it.
struct TextView {
    std::string key;
    bool allLanguages = true;  // none of its four languages is empty
};

// The name key of one stage file, as the rules see it.
struct StageFileView {
    StageKind kind = StageKind::None;
    int32_t stage = 0;
    std::string nameKey;
};

// What the rules look at: the game database, the texts and the stage files' name keys.
struct ContentView {
    const GameDatabase& db;
    std::vector<TextView> texts;            // every text, in table order, duplicates kept
    std::vector<StageFileView> stageFiles;  // empty when the caller read no stage files
    bool HasText(const std::string& key) const;
};

// Collects the faults a rule finds, each with the table and entry it concerns.
class ContentFaults {
public:
    void Add(std::string fault) { faults_.push_back(std::move(fault)); }
    const std::vector<std::string>& All() const { return faults_; }

private:
    std::vector<std::string> faults_;
};

struct ContentRule {
    const char* name;
    std::function<void(const ContentView&, ContentFaults&)> check;
};

const std::vector<ContentRule>& ContentRules();

// Runs every rule; each fault comes back prefixed with the rule's name.
std::vector<std::string> CheckContent(const ContentView& view);

}  // namespace jiffy

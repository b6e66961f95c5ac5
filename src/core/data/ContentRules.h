#pragma once
// The rules that all shipped content must keep: no dangling key, no duplicate id, no negative weight,
// no value out of its range. Each rule is one function in ContentRules.cpp; adding a rule is adding a
// line to its list.
#include <functional>
#include <string>
#include <vector>

#include "core/data/GameDatabase.h"

namespace jiffy {

// What the rules look at: the game database and the text keys.
struct ContentView {
    const GameDatabase& db;
    std::vector<std::string> textKeys;  // every key of the text table, in table order, duplicates kept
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

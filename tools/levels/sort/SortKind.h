#pragma once
// The two sorting puzzles and what separates their rules.
#include <string_view>

namespace jiffy::sortlevels {

enum class SortKind {
    Amounts,  // pours go onto an empty jar or onto the same top colour; a stage fails when no pour is left
    Units,    // units go onto any container with room; there is no fail
};

// Entries a container holds: a band of 250 in a jar, or one unit slot of 100.
inline constexpr int kContainerCapacity = 4;

std::string_view KindName(SortKind kind);  // "amounts", "units": the folder and script name
bool ParseKind(std::string_view name, SortKind& kind);

}  // namespace jiffy::sortlevels

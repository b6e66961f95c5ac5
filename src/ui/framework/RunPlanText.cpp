/*
 * Builds text table keys from a run's index, looks the texts up and fills in their formats. The
 * formats come from the table at run time, so each use catches a format error and falls back to a
 * plainer text.
 */
#include "ui/framework/RunPlanText.h"

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "ui/framework/MenuViewParts.h"

namespace jiffy {

std::string RunPlanText::FirstNameKey(int index) {
    // Keys count from one with two digits: index 0 gives run.01.first and index 17 gives
    // run.18.first.
    return fmt::format("run.{:02}.first", index + 1);
}

std::string RunPlanText::SecondNameKey(int index) {
    return fmt::format("run.{:02}.second", index + 1);
}

std::string RunPlanText::DescriptionKey(int index) {
    return fmt::format("run.{:02}.description", index + 1);
}

std::string RunPlanText::Label(int index) {
    if (index < 0 || index >= kRunCount) return {};
    const std::string first = GameManager::Localize(FirstNameKey(index));
    const std::string second = GameManager::Localize(SecondNameKey(index));
    // Each language joins the two words its own way: a space, a middle dot, or nothing at all.
    const std::string format = GameManager::Localize(kNameFormatKey);
    if (!format.empty()) {
        try {
            return fmt::format(fmt::runtime(format), first, second);
        } catch (const fmt::format_error&) {
        }
    }
    // Reached when the format is empty or malformed.
    return first + kSeparator + second;
}

std::string RunPlanText::Description(int index, int stageCount) {
    if (index < 0 || index >= kRunCount) return {};
    std::string format = GameManager::Localize(DescriptionKey(index));
    try {
        return fmt::format(fmt::runtime(format), stageCount);
    } catch (const fmt::format_error&) {
        // A description that cannot be formatted is shown as it stands.
        return format;
    }
}

std::string RunPlanText::Points(int value) {
    // Negative values count as 0, since the cast to unsigned would turn them into huge numbers.
    // The number is already grouped text, so the format must accept a string.
    std::string number = MenuViewParts::FormatNumber(static_cast<uint32_t>(value < 0 ? 0 : value));
    const std::string format = GameManager::Localize("run.points_format");
    try {
        return fmt::format(fmt::runtime(format), number);
    } catch (const fmt::format_error&) {
        return number;
    }
}

}  // namespace jiffy

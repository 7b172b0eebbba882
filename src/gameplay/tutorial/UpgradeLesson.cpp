/*
 * Works out what the tutorial still wants bought by checking a fixed table of purchases against
 * the levels in UpgradeHelper's records. Nothing is remembered here, so an answer changes as soon
 * as a record does.
 */
#include "gameplay/tutorial/UpgradeLesson.h"

#include "core/utility/Misc.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeHelper.h"

#include <array>

namespace scrapline {
namespace {

struct Purchase {
    UpgradeType stat;
    std::string_view adviceKey;
};

constexpr int LevelsOfEach = 3;
constexpr std::array Purchases{Purchase{UpgradeType::MaxDamage, "tut.upgrade_max_axe"},
                               Purchase{UpgradeType::Blacksmith, "tut.upgrade_blacksmith"},
                               Purchase{UpgradeType::Luck, "tut.upgrade_luck"}};

}  // namespace

bool UpgradeLesson::IsRunning() {
    return TutorialManager::Instance->CurStep() == TutorialStepEnum::OPEN_UPGRADES;
}

// With MaxDamage at 3 and Blacksmith at 1, the answer is Blacksmith, whatever Luck has.
std::optional<UpgradeType> UpgradeLesson::NextStat() {
    const Purchase* next = FindFirstIf(Purchases, [](const Purchase& purchase) { return StillWants(purchase.stat); });
    return next != nullptr ? std::optional(next->stat) : std::nullopt;
}

bool UpgradeLesson::StillWants(UpgradeType stat) {
    // A stat off the list is refused before its record is looked up; a listed one is wanted at
    // level 2 and no longer at 3.
    return FindFirst(Purchases, &Purchase::stat, stat) != nullptr && UpgradeHelper::Record(stat).level < LevelsOfEach;
}

std::string_view UpgradeLesson::AdviceKey(UpgradeType stat) {
    const Purchase* purchase = FindFirst(Purchases, &Purchase::stat, stat);
    return purchase != nullptr ? purchase->adviceKey : std::string_view();
}

}  // namespace scrapline

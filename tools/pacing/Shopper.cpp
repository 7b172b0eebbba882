/*
 * Spends the player's coins and gems by pressing the game's own buttons. One function picks the
 * single thing to save for, another asks whether the wallet covers it, and the shopping trip buys
 * until the answer is no or a gun is forged. No plan is stored: each question is worked out afresh
 * from the save and the popups, so a purchase can change the next wish. A purchase that raises no
 * level, or a needle that cannot be caught, ends the trip with a DriveError.
 */
#include "pacing/Shopper.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "core/popups/PopupManager.h"
#include "data/Shortcuts.h"
#include "platform/engine/SceneObject.h"
#include "progression/WalletManager.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/forge/UIPopupForge.h"
#include "progression/prestige/UIPopupPrestigeClaim.h"
#include "progression/upgrades/UIPopupUpgrade.h"
#include "progression/upgrades/UpgradeCategoryDetails.h"
#include "progression/upgrades/UpgradeHelper.h"

namespace scrapline {
namespace {

// Where along the damage range the needle is stopped.
constexpr float WorstAim = 0.7F;
constexpr float BestAim = 0.95F;
constexpr double UsualAim = 0.85;
// With a gun of 100 damage, the forge must promise at least 125 at the usual aim.
constexpr double GainWorthAForge = 1.25;

// What a stat may cost, as a share of the next Max Damage.
struct Allowance {
    UpgradeType stat;
    double share;
};
// The order matters, since the first stat within its share is taken. A share of 0 keeps a stat
// that costs anything from being chosen here, unless a quest asks for it and ShareForAQuest
// applies instead.
constexpr std::array Allowances{Allowance{UpgradeType::Trading, 0.4}, Allowance{UpgradeType::Fitness, 0.15},
                                Allowance{UpgradeType::MinDamage, 0.6}, Allowance{UpgradeType::Luck, 0.0},
                                Allowance{UpgradeType::Blacksmith, 0.0}};
constexpr double ShareForAQuest = 0.6;
constexpr double ShareForABetterForge = 0.5;

Cost PriceOf(UpgradeType stat) {
    for (const auto& row : PopupManager::Instance->upgradePopup->upgradeDetailItems) {
        if (row->upgradeType == stat) {
            return row->CalculateUpgrade(UpgradeHelper::Record(stat).level + 1);
        }
    }
    throw DriveError(fmt::format("{} is not on sale", NameOf(stat)));
}

double ShareOfMaxDamage(UpgradeType stat) {
    return PriceOf(stat).soft / PriceOf(UpgradeType::MaxDamage).soft;
}

bool IsAskedByAQuest(UpgradeType stat) {
    return std::ranges::any_of(CustomizeManager::Instance->currentQuests, [stat](const Quest& quest) {
        const QuestType kind = quest.questData->type;
        return Quest::StatOf(kind) == stat && CustomizeManager::Instance->UnfinishedQuest(kind) != nullptr;
    });
}

// Compares the price with the difference in forge cost between the present step and the one below.
// If those cost 1500 and 1000 coins, a price up to 500 pays for itself with the next gun. At step
// 0 the answer is no.
bool IsBlacksmithWorthIt() {
    const int step = UpgradeHelper::Record(UpgradeType::Blacksmith).levelDiff;
    const double saving = UpgradeHelper::GetForgeCost(step) - UpgradeHelper::GetForgeCost(step - 1);
    return step > 0 && (PriceOf(UpgradeType::Blacksmith).soft <= saving ||
                        ShareOfMaxDamage(UpgradeType::Blacksmith) <= ShareForABetterForge);
}

bool IsLuckWorthIt() {
    return UIPopupForge::GetLuckUpgradeValue() < 100.0 && ShareOfMaxDamage(UpgradeType::Luck) <= ShareForABetterForge;
}

// For a gun of 100 and a range up to 140, the usual aim gives 100 + 0.85 * 40 = 134, which passes
// the 125 that is asked for.
bool IsForgeWorthIt() {
    const double gun = Saved().weaponDamage;
    const double low = std::max(UIPopupForge::GetMinUpgradeValue(), gun);
    return std::lerp(low, UIPopupForge::GetMaxUpgradeValue(), UsualAim) >= gun * GainWorthAForge;
}

// Nothing, when the coins are meant for the forge.
std::optional<UpgradeType> WantedStat() {
    // Blacksmith and Luck are asked about before the forge, so they can be bought even while a new
    // gun is worth it. The stats in Allowances have to wait until it is not.
    if (IsBlacksmithWorthIt()) {
        return UpgradeType::Blacksmith;
    }
    if (IsLuckWorthIt()) {
        return UpgradeType::Luck;
    }
    if (IsForgeWorthIt()) {
        return std::nullopt;
    }
    for (const auto& [stat, share] : Allowances) {
        if (ShareOfMaxDamage(stat) <= (IsAskedByAQuest(stat) ? ShareForAQuest : share)) {
            return stat;
        }
    }
    return UpgradeType::MaxDamage;
}

bool CanPayForWhatIsWanted() {
    const std::optional<UpgradeType> stat = WantedStat();
    return WalletManager::Instance->CanAfford(stat ? PriceOf(*stat) : UIPopupForge::GetForgeCost());
}

// Gives 0 at sliderMinX and 1 at sliderMaxX. Between -200 and 200, a needle at 100 gives 0.75.
double NeedleAlongTheRange() {
    const UIPopupForge& forge = *PopupManager::Instance->forgePopup;
    return (forge.indicatorRectTransform->AnchoredPosition().x - forge.sliderMinX) /
           (forge.sliderMaxX - forge.sliderMinX);
}

}  // namespace

bool Shopper::HasErrand() const {
    return WantsHealth() || CanPayForWhatIsWanted();
}

void Shopper::Shop() {
    // Settled before anything is bought, because it decides which screen will be open at the end
    // and so which button leads to the forge.
    const bool needsUpgrades = WantsHealth() || WantedStat();
    if (needsUpgrades) {
        _hands.Press("BottomBar/Upgrades");
    }
    while (WantsHealth()) {
        Buy(UpgradeType::Health);
    }
    while (const std::optional<UpgradeType> stat = WantedStat()) {
        if (!CanPayForWhatIsWanted()) {
            break;
        }
        Buy(*stat);  // NOLINT(bugprone-unchecked-optional-access): clang-tidy 16 misses the check in the condition.
    }
    // The loop above stops at a stat that is too dear, which makes this false, or at a wish for
    // the forge. A yes therefore means that the forge can be paid for.
    if (CanPayForWhatIsWanted()) {
        _hands.Press(needsUpgrades ? "UpgradeDialog/Panel/Research" : "BottomBar/Forge");
        Forge();
    }
}

// The price of one prestige claim is always kept back.
bool Shopper::WantsHealth() const {
    const double gems = PriceOf(UpgradeType::Health).gems + UIPopupPrestigeClaim::GetCost().gems;
    return _buysHealth && WalletManager::Instance->HasGems(gems);
}

void Shopper::Buy(UpgradeType stat) {
    const std::string button = fmt::format("{}/Buy", NameOf(stat));
    if (!Screen::IsVisible(button)) {
        const bool isSoldiers =
            stat == UpgradeType::Fitness || stat == UpgradeType::Trading || stat == UpgradeType::Health;
        _hands.Press(isSoldiers ? "SoldierTab" : "WeaponTab");
    }
    const int level = UpgradeHelper::Record(stat).level;
    _hands.Press(button);
    // Without this check, a press that has no effect would leave Shop asking for the same stat
    // again and again.
    if (UpgradeHelper::Record(stat).level == level) {
        throw DriveError(button + " bought nothing");
    }
}

void Shopper::Forge() {
    constexpr char Button[] = "Buttons/Forge";
    const float aim = _aim.Between(WorstAim, BestAim);
    Driver& driver = _hands.driver;
    // The needle must first be seen below WorstAim, so that the second wait catches it on its way
    // up. Otherwise a needle already at 0.99 would satisfy an aim of 0.8 at once.
    if (!driver.WaitUntil([&] { return NeedleAlongTheRange() < WorstAim && Screen::CanPress(Button); }) ||
        !driver.WaitUntil([aim] { return NeedleAlongTheRange() >= aim; })) {
        throw DriveError("The forge's needle cannot be stopped");
    }
    driver.Tap(Button);
}

}  // namespace scrapline

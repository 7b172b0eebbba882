/*
 * Puts the fight scene together in two stages. First the managers and the layers are added under
 * the root, and references to them are gathered in a GameScene. Then the builders run one after
 * another, each taking that struct and adding its part of the world, the displays or the dialogs.
 * HudParts is a second shared record: it starts out default-made and goes by reference through the
 * builders that need it, so the order of the calls in BuildGameScene matters.
 */
#include "scene/GameScene.h"

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/TranslatorManager.h"
#include "core/utility/IconManager.h"
#include "core/utility/ObjectPoolManager.h"
#include "core/utility/RandomManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "progression/WalletManager.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "scene/dialogs/DefeatDialogs.h"
#include "scene/dialogs/DroneDialog.h"
#include "scene/dialogs/ForgeDialog.h"
#include "scene/dialogs/MapDialog.h"
#include "scene/dialogs/MultipliersDialog.h"
#include "scene/dialogs/PrestigeClaimDialog.h"
#include "scene/dialogs/PrestigeTreeDialog.h"
#include "scene/dialogs/RatingDialogs.h"
#include "scene/dialogs/ResetDialogs.h"
#include "scene/dialogs/RewardBoxDialog.h"
#include "scene/dialogs/RewardDialogs.h"
#include "scene/dialogs/SettingsDialog.h"
#include "scene/dialogs/ShopDialog.h"
#include "scene/dialogs/TasksDialog.h"
#include "scene/dialogs/UpgradeDialog.h"
#include "scene/dialogs/WardrobeDialog.h"
#include "scene/hud/ChainsawPickup.h"
#include "scene/hud/CompanionButtons.h"
#include "scene/hud/EnemyPanel.h"
#include "scene/hud/HealthPanel.h"
#include "scene/hud/HudParts.h"
#include "scene/hud/Indicators.h"
#include "scene/hud/Offers.h"
#include "scene/hud/PrestigeDisplay.h"
#include "scene/hud/SideButtons.h"
#include "scene/hud/TopBar.h"
#include "scene/hud/Tutorial.h"
#include "scene/kit/Basics.h"
#include "scene/world/Battlefield.h"
#include "scene/world/Cutscenes.h"
#include "scene/world/Player.h"
#include "services/ads/AdsManager.h"
#include "services/store/PurchaseManager.h"

namespace scrapline {
namespace {

// Objects that are made at the top level while the game runs, such as hit numbers, have the order 0.
SceneObject& AddOrderedLayer(SceneObject& root, std::string name, int drawOrder) {
    SceneObject& layer = kit::AddLayer(root, std::move(name));
    // Order 0 belongs to objects made during play, so a layer must be negative to lie behind them
    // and positive to lie in front. The stage at -1 and the main display at 1 leave that gap free.
    layer.SetDrawOrder(drawOrder);
    return layer;
}

// Listeners hear an event in the order of the tree. The bonuses and the tutorial's state must be known before the game
// manager, the fight and the displays act on the loaded data.
GameScene AddManagersAndLayers(SceneObject& root) {
    // The managers added before the returned list are not in GameScene, so builders get no direct
    // reference to them, only the parent object they hang on.
    SceneObject& managers = root.AddChild("Managers");
    managers.AddChild("Sound").Add<SoundManager>();
    managers.AddChild("Translators").Add<TranslatorManager>();
    managers.AddChild("Random").Add<RandomManager>(1);
    managers.AddChild("Wallet").Add<WalletManager>();
    managers.AddChild("Ads").Add<AdsManager>();
    managers.AddChild("Purchases").Add<PurchaseManager>();
    // Initialisers in braces are evaluated from left to right, so this list is also the order in
    // which the managers join the tree. Designated initialisers must follow the order of the
    // fields, so moving a field in GameScene forces the same move here, and that changes who hears
    // an event first.
    return {
        .customize = managers.AddChild("Customize").Add<CustomizeManager>(),
        .tutorial = managers.AddChild("Tutorial").Add<TutorialManager>(),
        .game = managers.AddChild("Game").Add<GameManager>(),
        .enemies = managers.AddChild("Enemies").Add<EnemyManager>(),
        .player = managers.AddChild("Player").Add<PlayerManager>(),
        .popups = managers.AddChild("Popups").Add<PopupManager>(),
        .prestige = managers.AddChild("Prestige").Add<PrestigeManager>(),
        .icons = managers.AddChild("Icons").Add<IconManager>(),
        .pool = managers.AddChild("Pool").Add<ObjectPoolManager>(),
        .managers = managers,
        .stage = AddOrderedLayer(root, "Stage", -1),
        .mainHud = AddOrderedLayer(root, "MainHud", 1),
        .hud = AddOrderedLayer(root, "Hud", 2),
        .effects = AddOrderedLayer(root, "Effects", 3),
        .cutscenes = AddOrderedLayer(root, "Cutscenes", 4),
        .dialogs = AddOrderedLayer(root, "Dialogs", 5),
        .guidance = AddOrderedLayer(root, "Guidance", 6),
    };
}

// The top bar and the side buttons come first and are the only builders here that take `hud`. The
// multipliers dialog, the companion buttons and the tutorial receive the same record later.
void BuildHud(GameScene& scene, HudParts& hud) {
    // The customize manager gets the whole layer, so that hiding it hides everything built on it.
    // Displays that must stay visible then belong on the `hud` layer instead.
    scene.customize.mainHudObject = scene.mainHud;
    BuildTopBar(scene, hud);
    BuildSideButtons(scene, hud);
    BuildPrestigeDisplay(scene);
    BuildIndicators(scene);
    BuildEnemyPanel(scene);
    BuildHealthPanel(scene);
    BuildChainsawPickup(scene);
    BuildOffers(scene);
}

void BuildDialogs(GameScene& scene, HudParts& hud) {
    BuildUpgradeDialog(scene);
    BuildForgeDialog(scene);
    BuildMapDialog(scene);
    BuildWardrobeDialog(scene);
    BuildTasksDialog(scene);
    BuildRewardBoxDialog(scene);
    BuildPrestigeTreeDialog(scene);
    BuildPrestigeClaimDialog(scene);
    BuildDefeatDialogs(scene);
    BuildRewardDialogs(scene);
    BuildDroneDialog(scene);
    BuildShopDialog(scene);
    BuildMultipliersDialog(scene, hud);
    BuildSettingsDialog(scene);
    BuildResetDialogs(scene);
    BuildRatingDialogs(scene);
}

}  // namespace

// A builder may read whatever an earlier one has wired.
void BuildGameScene(SceneObject& root) {
    // Both records are locals that end with this function, while the objects they refer to belong
    // to the tree. A callback wired by a builder must therefore capture the manager or the object
    // itself, and not a reference to `scene` or `hud`.
    GameScene scene = AddManagersAndLayers(root);
    HudParts hud;
    BuildBattlefield(scene);
    BuildPlayer(scene);
    BuildHud(scene, hud);
    BuildCutscenes(scene);
    BuildDialogs(scene, hud);
    BuildCompanionButtons(scene, hud);
    // The tutorial comes last, when all the other screens are built and `hud` has been through
    // every other builder that takes it.
    BuildTutorial(scene, hud);
}

}  // namespace scrapline

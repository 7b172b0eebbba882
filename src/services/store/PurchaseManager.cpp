/*
 * Carries a purchase from the shop into the save. Once the data is loaded, `InitializePurchasing`
 * subscribes to the store and starts `Connect`, which asks for the products that the content
 * names; when they arrive, the open purchases are fetched. `Buy` only starts a purchase, and the
 * goods come later, when the store reports the order as pending. `ProcessPurchase` then grants
 * them, notes the order in `unsavedOrders` and saves.
 */
#include "services/store/PurchaseManager.h"

#include <vector>

#include "core/utility/ComponentExtensions.h"
#include "data/DataManager.h"
#include "data/Shortcuts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/text/Format.h"
#include "platform/text/UrlEscape.h"
#include "progression/WalletManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store/PackContents.h"

namespace scrapline {
namespace {

constexpr char AnyPurchaseEvent[] = "buy_any_inapp";

// The contents are worked out before the wallet changes, so what is added here cannot alter the
// later shares.
void Grant(const InAppData& pack) {
    const PackContents contents(pack);
    WalletManager& wallet = *WalletManager::Instance;
    if (pack.skippable > 0) {
        wallet.AddHard(contents.skipits.amount);
    }
    if (pack.hard > 0.0F) {
        wallet.AddGems(contents.gems.amount);
    }
    if (pack.soft > 0.0F) {
        wallet.AddSoft(contents.coins.amount);
    }
}

// Both services get the running total, not the price of this purchase: after one of 5 and one of 3
// they are sent 8. The currency is that of the latest product.
void AddToTotal(const Product& product) {
    SaveData& save = Saved();
    save.totalInApps += product.localizedPrice;
    save.inappCurrency = product.isoCurrencyCode;
    const std::string total = FormatValue(save.totalInApps);
    Platform().analytics.LogEvent(AnyPurchaseEvent, {{"price", total}, {"currency", save.inappCurrency}});
    Platform().attribution.LogEvent(AnyPurchaseEvent, {save.totalInApps, save.inappCurrency});
}

}  // namespace

void PurchaseManager::Buy(const std::string& key) {
    if (const auto product = GetProduct(key); product && product->availableToPurchase) {
        m_StoreController->Purchase(*product);
    }
}

// Before purchasing is initialized there is no controller and so no product, which also keeps
// `Buy` from using a null pointer.
std::optional<Product> PurchaseManager::GetProduct(const std::string& key) const {
    return m_StoreController != nullptr ? m_StoreController->GetProduct(key) : std::nullopt;
}

void PurchaseManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

void PurchaseManager::OnEnable() {
    _events.Listen(EventManagerEnum::DATA_LOADED, &PurchaseManager::InitializePurchasing);
}

// The data may have been loaded before this component began to listen, and then no event would
// start the purchasing.
void PurchaseManager::Start() {
    if (IsDataLoaded()) {
        InitializePurchasing();
    }
}

void PurchaseManager::OnDisable() {
    _events.Clear();
}

// The callbacks hold `this`, so the subscription must not outlive the component.
void PurchaseManager::OnDestroy() {
    _callbacks.reset();
}

void PurchaseManager::InitializePurchasing() {
    // The event and `Start` can both lead here, but one subscription and one connection are
    // enough.
    if (m_StoreController != nullptr || _initializing) {
        return;
    }
    _initializing = true;
    Log::Info("Initing purchaser");
    m_StoreController = &Platform().store;
    _callbacks = m_StoreController->Subscribe({
        .disconnected = [](const auto& message) { Log::Warning("Purchasing store disconnected: {}", message); },
        .productsFetched =
            [this] {
                _initializing = false;
                m_StoreController->FetchPurchases();
            },
        .productsFetchFailed =
            [this](const auto& reason) {
                _initializing = false;
                Log::Error("Purchasing failed to fetch products: {}", reason);
            },
        .purchasePending = [this](const PendingOrder& order) { ProcessPurchase(order); },
        .purchaseFailed =
            [](const auto& reason, const auto& details) {
                Log::Warning("Purchase failed. Reason: {}. Details: {}", reason, details);
            },
    });
    // Connecting comes after subscribing, so that the handlers are in place when the store begins
    // to answer.
    StartRoutine(Connect());
}

Routine PurchaseManager::Connect() {
    const auto connection = m_StoreController->Connect();
    const WaitUntil answered([connection] { return connection->done; });
    co_await answered;
    if (!connection->success) {
        Log::Error("Purchasing failed to initialize: {}", connection->error);
        _initializing = false;
        co_return;
    }
    std::vector<ProductDefinition> products;
    for (const auto& [productId, pack] : Content().inapps) {
        // As consumables, the packs can be bought again and again.
        products.push_back({productId, ProductDefinition::Type::Consumable});
    }
    m_StoreController->FetchProducts(products);
}

// The order is noted only after all its products are granted, and the save comes last so that it
// holds the goods. An order that is already noted skips the grant and is just saved again, so it
// does not pay twice.
void PurchaseManager::ProcessPurchase(const PendingOrder& order) {
    UnsavedOrders& unsaved = DataManager::Instance->unsavedOrders;
    // Each load of the scene asks the store again for what is not confirmed.
    if (!unsaved.Contains(order)) {
        for (const Product& product : order.cart) {
            ProcessProduct(product);
        }
        Platform().attribution.ReportPurchase(order);
        unsaved.Add(order);
    }
    DataManager::Instance->Save();
}

void PurchaseManager::ProcessProduct(const Product& product) {
    AnalyticsManager::Instance->LogEvent("inapp_" + product.id);
    // `SendStats` expects an escaped tail, so the texts that come from the store are escaped here.
    AnalyticsManager::Instance->SendStats(Format("&type=iap_{0}&currency={1}&revenue={2}", UrlEscape(product.id),
                                                 UrlEscape(product.isoCurrencyCode), product.localizedPrice));
    Saved().inApps.push_back(product.id);
    // A product that the content does not know is still reported and listed in the save, but it
    // grants nothing and stays out of the total.
    if (const InAppData* pack = Content().FindInApp(product.id)) {
        Grant(*pack);
        AddToTotal(product);
    }
}

}  // namespace scrapline

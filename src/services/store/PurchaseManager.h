#pragma once

#include <optional>
#include <string>

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"
#include "platform/services/StoreService.h"

namespace scrapline {

// Connects to the store, starts the shop's purchases and grants what a paid order bought. The order is
// confirmed by the first save that holds its goods.
class PurchaseManager : public Component {
public:
    static inline Handle<PurchaseManager> Instance;

    // Does nothing unless the store knows the product and has it for sale.
    void Buy(const std::string& key);
    [[nodiscard]] std::optional<Product> GetProduct(const std::string& key) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitializePurchasing();
    Routine Connect();
    void ProcessPurchase(const PendingOrder& order);
    static void ProcessProduct(const Product& product);

    EventSubscriptions _events{this};
    ServiceSubscription _callbacks;
    StoreService* m_StoreController = nullptr;  // stays set after a failure, so each scene tries once
    bool _initializing = false;
};

}  // namespace scrapline

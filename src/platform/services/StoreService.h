#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Subscribers.h"
#include "platform/text/Decimal.h"

namespace scrapline {

struct ProductDefinition {
    enum class Type { Consumable };

    std::string id;
    Type type = Type::Consumable;
};

struct Product {
    std::string id;
    bool availableToPurchase = false;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    Decimal localizedPrice;
};

// A purchase that is paid for. The store reports it again and again until it is confirmed.
struct PendingOrder {
    std::string transactionId;
    std::vector<Product> cart;
};

struct StoreCallbacks {
    std::function<void(const std::string& message)> disconnected;
    std::function<void()> productsFetched;
    std::function<void(const std::string& reason)> productsFetchFailed;
    std::function<void(const PendingOrder&)> purchasePending;
    std::function<void(const std::string& reason, const std::string& details)> purchaseFailed;
};

// An attempt to reach the store, for a routine to poll.
struct StoreConnection {
    bool done = false;
    bool success = false;
    std::string error;
};

// The store that sells the currency packs.
class StoreService {
public:
    virtual ~StoreService() = default;

    [[nodiscard]] virtual ServiceSubscription Subscribe(StoreCallbacks callbacks) = 0;

    [[nodiscard]] virtual std::shared_ptr<const StoreConnection> Connect() = 0;
    virtual void FetchProducts(const std::vector<ProductDefinition>& products) = 0;
    // Orders that were never confirmed come back through `purchasePending`.
    virtual void FetchPurchases() = 0;

    // Knows only the products that have been fetched.
    [[nodiscard]] virtual std::optional<Product> GetProduct(const std::string& id) const = 0;
    virtual void Purchase(const Product& product) = 0;
    virtual void ConfirmPurchase(const PendingOrder& order) = 0;
};

}  // namespace scrapline

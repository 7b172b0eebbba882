#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/desktop/local/LocalJson.h"
#include "platform/services/StoreService.h"

namespace scrapline {

class CallbackQueue;
class SystemScreens;

// A store that charges nothing. It sells what the resource "store" lists, under the title for the device's language
// or else the English one. An order is kept in orders.json from the moment the player buys until the game confirms it.
class LocalStore final : public StoreService {
public:
    LocalStore(CallbackQueue& queue, Files& files, SystemScreens& screens, std::string_view language);

    [[nodiscard]] ServiceSubscription Subscribe(StoreCallbacks callbacks) override;

    [[nodiscard]] std::shared_ptr<const StoreConnection> Connect() override;
    void FetchProducts(const std::vector<ProductDefinition>& products) override;
    void FetchPurchases() override;

    [[nodiscard]] std::optional<Product> GetProduct(const std::string& id) const override;
    void Purchase(const Product& product) override;
    void ConfirmPurchase(const PendingOrder& order) override;

private:
    void PlaceOrder(const Product& product);
    void Fail(const std::string& reason, const std::string& details);

    CallbackQueue& _queue;
    Files& _files;
    SystemScreens& _screens;
    std::string _language;
    JsonFile _orders;
    Subscribers<StoreCallbacks> _subscribers;
    std::map<std::string, Product> _products;
    std::map<std::string, std::string> _titles;
    bool _sheetOpen = false;
};

}  // namespace scrapline

/*
 * Sells products from a JSON listing without taking money, and keeps each bought order in a book
 * on disk until it is confirmed. Connecting, fetching and buying are posted to the callback queue,
 * while GetProduct and ConfirmPurchase act at once. FetchProducts has to have run before
 * GetProduct finds a product or the purchase sheet has a title to show. A purchase goes from the
 * sheet's answer to PlaceOrder, which writes the order before it announces it. FetchPurchases
 * announces the orders still in the book again.
 */
#include "platform/desktop/local/LocalStore.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/CallbackQueue.h"
#include "platform/desktop/local/SystemScreens.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/services/Files.h"
#include "platform/text/Format.h"

namespace scrapline {
namespace {

// Reads listing entries and kept orders alike, since both hold "price" and "currency". A missing
// member, or a price that is not a text, throws, and the callers catch it. A text that Decimal
// cannot parse gives Decimal().
Product MakeProduct(const std::string& id, const Json& entry) {
    const std::string currency = entry.at("currency");
    const Decimal amount = Decimal::Parse(entry.at("price").get<std::string>()).value_or(Decimal());
    return {.id = id,
            .availableToPurchase = true,
            .localizedPriceString = FormatValue(amount) + " " + currency,
            .isoCurrencyCode = currency,
            .localizedPrice = amount};
}

// A title is one text, or one for each language with English standing in for the others. Without one, the id does.
std::string TitleOf(const Json& entry, const std::string& language, const std::string& productId) {
    const auto textAt = [](const Json& object, const std::string& key) -> const Json* {
        const auto found = object.find(key);
        return found != object.end() && found->is_string() ? &*found : nullptr;
    };
    const Json* title = textAt(entry, "title");
    if (const auto titles = entry.find("title"); titles != entry.end() && titles->is_object()) {
        title = textAt(*titles, language);
        title = title != nullptr ? title : textAt(*titles, "en");
    }
    return title != nullptr ? title->get<std::string>() : productId;
}

// The orders that are not confirmed yet, by transaction id.
Json& PendingIn(Json& book) {
    Json& pending = book["pending"];
    if (!pending.is_object()) {
        pending = Json::object();
    }
    return pending;
}

// Counts up "placed" and makes the id from it: 4 becomes 5 and gives "local-5", while a missing
// count gives "local-1". The new count lasts only if the caller writes the book.
std::string TakeTransactionId(Json& book) {
    Json& placed = book["placed"];
    placed = SaturatingAdd(placed.is_number_integer() ? placed.get<std::int64_t>() : 0, 1);
    return "local-" + placed.dump();
}

}  // namespace

LocalStore::LocalStore(CallbackQueue& queue, Files& files, SystemScreens& screens, std::string_view language)
    : _queue(queue), _files(files), _screens(screens), _language(language), _orders(files, "orders.json") {}

ServiceSubscription LocalStore::Subscribe(StoreCallbacks callbacks) {
    return _subscribers.Add(std::move(callbacks));
}

std::shared_ptr<const StoreConnection> LocalStore::Connect() {
    // The caller gets this object before the posted callback has filled it in, so `success` means
    // something only once `done` is set.
    auto connection = std::make_shared<StoreConnection>();
    _queue.Post([connection] { *connection = {.done = true, .success = true}; });
    return connection;
}

void LocalStore::FetchProducts(const std::vector<ProductDefinition>& products) {
    _queue.Post([this, products] {
        try {
            const Json listing = Json::parse(_files.ReadResource("store"));
            // A product that the listing lacks is passed over without a failure. An entry that
            // throws ends the loop, and the products read before it stay in `_products`.
            for (const ProductDefinition& product : products) {
                if (const auto entry = listing.find(product.id); entry != listing.end()) {
                    _products[product.id] = MakeProduct(product.id, *entry);
                    _titles[product.id] = TitleOf(*entry, _language, product.id);
                }
            }
        } catch (const std::exception& error) {
            _subscribers.Notify(&StoreCallbacks::productsFetchFailed, std::string(error.what()));
            return;
        }
        _subscribers.Notify(&StoreCallbacks::productsFetched);
    });
}

void LocalStore::FetchPurchases() {
    _queue.Post([this] {
        // A subscriber may confirm an order while it is being told of it: that changes the file,
        // and this loop runs over its own copy.
        Json book = _orders.Read();
        for (const auto& [transactionId, entry] : PendingIn(book).items()) {
            PendingOrder order{transactionId};
            try {
                order.cart.push_back(MakeProduct(entry.at("product"), entry));
            } catch (const Json::exception& error) {
                Log::Warning("Cannot read the order {}: {}", transactionId, error.what());
                continue;
            }
            _subscribers.Notify(&StoreCallbacks::purchasePending, order);
        }
    });
}

std::optional<Product> LocalStore::GetProduct(const std::string& id) const {
    const auto found = _products.find(id);
    return found != _products.end() ? std::optional(found->second) : std::nullopt;
}

void LocalStore::Purchase(const Product& product) {
    _queue.Post([this, product] {
        // Checked when the callback runs and not in Purchase itself, so that a second call made
        // before the sheet opens fails too.
        if (_sheetOpen) {
            Fail("ExistingPurchasePending", "Another purchase is under way");
            return;
        }
        _screens.ShowPurchase(_titles[product.id], product.localizedPriceString, [this, product](bool bought) {
            _sheetOpen = false;
            if (bought) {
                PlaceOrder(product);
            } else {
                Fail("UserCancelled", "The player closed the sheet");
            }
        });
        // The answer must come after ShowPurchase returns, or this would mark a closed sheet as
        // open. OverlayScreens posts its answers, which keeps to that.
        _sheetOpen = true;
    });
}

void LocalStore::ConfirmPurchase(const PendingOrder& order) {
    Json book = _orders.Read();
    // The erase returns how many orders went, so confirming one twice does not write the file
    // again.
    if (PendingIn(book).erase(order.transactionId) > 0) {
        _orders.Write(book);
    }
}

void LocalStore::PlaceOrder(const Product& product) {
    Json book = _orders.Read();
    const PendingOrder order{TakeTransactionId(book), {product}};
    PendingIn(book)[order.transactionId] = {
        {"product", product.id}, {"price", product.localizedPrice.ToString()}, {"currency", product.isoCurrencyCode}};
    // The count and the order share one write, and subscribers hear of the order only once it has
    // succeeded.
    if (_orders.Write(book)) {
        _subscribers.Notify(&StoreCallbacks::purchasePending, order);
    } else {
        Fail("PurchasingUnavailable", "The order could not be kept");
    }
}

void LocalStore::Fail(const std::string& reason, const std::string& details) {
    _subscribers.Notify(&StoreCallbacks::purchaseFailed, reason, details);
}

}  // namespace scrapline

/*
 * Writes attribution events, ad revenue and purchases as entries under one journal name, told
 * apart by the event name. Each entry carries the user id set at that moment, so an id that is set
 * later does not reach entries already written.
 */
#include "platform/desktop/local/LocalAttribution.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/local/ServiceJournal.h"
#include "platform/services/StoreService.h"

namespace scrapline {
namespace {

constexpr std::string_view JournalName = "attribution";

// Has an overload for each kind of argument, and std::visit calls the one for the type that the
// argument holds.
struct ToJson {
    Json operator()(double number) const { return number; }
    Json operator()(std::string_view text) const { return text; }
    // As text, which keeps every digit.
    Json operator()(const Decimal& number) const { return number.ToString(); }
};

}  // namespace

void LocalAttribution::LogEvent(std::string_view name, std::initializer_list<AttributionArgument> arguments) {
    // Arguments have no names, so an array keeps them by position, and their order matters to
    // whoever reads the journal.
    Json values = Json::array();
    for (const AttributionArgument& argument : arguments) {
        values.push_back(std::visit(ToJson{}, argument));
    }
    _journal.Write(JournalName, name, {{"user", _userId}, {"arguments", values}});
}

void LocalAttribution::ReportAdRevenue(const AdRevenue& revenue) {
    _journal.Write(JournalName, "ad_revenue",
                   {{"user", _userId},
                    {"platform", revenue.platform},
                    {"currency", revenue.currency},
                    {"revenue", revenue.revenue},
                    {"network", revenue.networkName},
                    {"ad_type", revenue.adType},
                    {"ad_unit", revenue.adUnitId},
                    {"placement", revenue.placementName},
                    {"placement_id", revenue.placementId},
                    {"precision", revenue.precision}});
}

void LocalAttribution::ReportPurchase(const PendingOrder& order) {
    // The whole cart goes into one entry, and an empty cart gives an empty array. Prices are
    // written as text, like the decimals in events.
    Json cart = Json::array();
    for (const Product& product : order.cart) {
        cart.push_back(
            {{"id", product.id}, {"price", product.localizedPrice.ToString()}, {"currency", product.isoCurrencyCode}});
    }
    _journal.Write(JournalName, "purchase", {{"user", _userId}, {"order", order.transactionId}, {"cart", cart}});
}

}  // namespace scrapline

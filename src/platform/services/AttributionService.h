/*
 * An interface that hands the player's id, events, ad revenue and purchases to an attribution
 * backend, one way: nothing comes back to the caller.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text/Decimal.h"

namespace scrapline {

// ReportPurchase takes its order by reference, so the name is enough here; an implementation that
// reads the order needs StoreService.h.
struct PendingOrder;

using AttributionArgument = std::variant<double, std::string_view, Decimal>;

struct AdRevenue {
    std::string platform;
    std::string currency;
    double revenue = 0.0;
    std::string networkName;
    std::string adType;
    std::string adUnitId;
    std::string placementName;
    std::string placementId;
    std::string precision;
};

// Ties the player's events and revenue to the campaign that brought them.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SetCustomUserId(std::string_view userId) = 0;
    // Arguments carry no names, so their order is what tells them apart.
    virtual void LogEvent(std::string_view name, std::initializer_list<AttributionArgument> arguments) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void ReportPurchase(const PendingOrder& order) = 0;
};

}  // namespace scrapline

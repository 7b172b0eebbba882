#pragma once

#include <vector>

#include "platform/services/StoreService.h"

namespace scrapline {

// Orders that have been granted, but whose goods are not on disk yet. The store forgets an order once it is confirmed,
// so these wait for the next save that succeeds. If the game ends first, the store reports them at the next start.
class UnsavedOrders {
public:
    [[nodiscard]] bool Contains(const PendingOrder& order) const;
    void Add(const PendingOrder& order) { _orders.push_back(order); }
    void ConfirmAll();

private:
    std::vector<PendingOrder> _orders;
};

}  // namespace scrapline

#include "services/store/UnsavedOrders.h"

#include <utility>

#include "core/utility/Misc.h"
#include "platform/engine/Engine.h"

namespace scrapline {

bool UnsavedOrders::Contains(const PendingOrder& order) const {
    return FindFirst(_orders, &PendingOrder::transactionId, order.transactionId) != nullptr;
}

void UnsavedOrders::ConfirmAll() {
    // The list is emptied before the first order is confirmed, so an order added meanwhile is kept
    // for the next call.
    for (const PendingOrder& order : std::exchange(_orders, {})) {
        Platform().store.ConfirmPurchase(order);
    }
}

}  // namespace scrapline

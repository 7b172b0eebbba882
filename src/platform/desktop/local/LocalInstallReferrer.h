#pragma once

#include "platform/desktop/CallbackQueue.h"
#include "platform/services/InstallReferrer.h"

namespace scrapline {

// A desktop installation comes from no campaign.
class LocalInstallReferrer final : public InstallReferrer {
public:
    explicit LocalInstallReferrer(CallbackQueue& queue) : _queue(queue) {}

    void Query(Callback answer) override {
        _queue.Post([answer = std::move(answer)] { answer(true, ""); });
    }

private:
    CallbackQueue& _queue;
};

}  // namespace scrapline

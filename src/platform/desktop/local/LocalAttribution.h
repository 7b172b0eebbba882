/*
 * Remembers the user id for the entries that follow, and passes events and reports on to a journal
 * that it does not own.
 */
#pragma once

#include "platform/services/AttributionService.h"

namespace scrapline {

class ServiceJournal;

// Writes the attribution events and revenue reports to the journal.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(ServiceJournal& journal) : _journal(journal) {}

    void SetCustomUserId(std::string_view userId) override { _userId = userId; }
    void LogEvent(std::string_view name, std::initializer_list<AttributionArgument> arguments) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void ReportPurchase(const PendingOrder& order) override;

private:
    // Only borrowed, so the journal has to outlive this object.
    ServiceJournal& _journal;
    std::string _userId;
};

}  // namespace scrapline

/*
 * Keeps what the events need between calls: the user id they are written with, and whether they
 * are collected, which they are from the start.
 */
#pragma once

#include <string>

#include "platform/services/AnalyticsService.h"

namespace scrapline {

class ServiceJournal;

// Writes the analytics events to the journal.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(ServiceJournal& journal) : _journal(journal) {}

    void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void SetUserId(std::string_view userId) override { _userId = userId; }
    void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) override;

private:
    ServiceJournal& _journal;
    // A copy, so the caller's text may go. It stays empty until SetUserId is called.
    std::string _userId;
    bool _enabled = true;
};

}  // namespace scrapline

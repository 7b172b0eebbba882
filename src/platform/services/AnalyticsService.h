#pragma once

#include <initializer_list>
#include <string_view>
#include <variant>

namespace scrapline {

struct AnalyticsParameter {
    std::string_view name;
    std::variant<double, std::string_view> value;
};

// Product analytics: named events about what the player does.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) = 0;
};

}  // namespace scrapline

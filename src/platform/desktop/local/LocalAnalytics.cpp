/*
 * Turns an analytics event into a journal entry with the user id and an object of its parameters,
 * or drops it while collection is off. A repeated parameter name keeps its last value.
 */
#include "platform/desktop/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/local/ServiceJournal.h"

namespace scrapline {

void LocalAnalytics::LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) {
    if (!_enabled) {
        return;
    }
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        values[std::string(parameter.name)] = std::visit([](auto value) { return Json(value); }, parameter.value);
    }
    _journal.Write("analytics", name, {{"user", _userId}, {"parameters", values}});
}

}  // namespace scrapline

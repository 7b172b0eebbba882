/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them in a JSON
 * file instead of showing them. Calls that change something only mark it, and Flush writes the
 * whole document, so several changes in a row cost one write. Nothing reaches the disk until Flush
 * is called.
 */
#include "platform/desktop/local/LocalNotifications.h"

#include <array>
#include <nlohmann/json.hpp>

namespace scrapline {

LocalNotifications::LocalNotifications(Files& files) : _file(files, "notifications.json") {}

std::shared_ptr<const PermissionStatus> LocalNotifications::RequestPermission() {
    return std::make_shared<PermissionStatus>(PermissionStatus::Allowed);
}

void LocalNotifications::CancelAll() {
    // The channels stay, since only notifications are cancelled.
    _scheduled.clear();
    _changed = true;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the earlier channel and moves it to the end, so ids stay
    // unique.
    std::erase_if(_channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    _channels.push_back(channel);
    _changed = true;
}

void LocalNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    _scheduled.emplace_back(channelId, notification);
    _changed = true;
}

void LocalNotifications::Flush() {
    // Reads the mark and clears it in one step, so a second Flush without a change in between
    // writes nothing.
    if (!std::exchange(_changed, false)) {
        return;
    }
    // Indexed by the importance's number, so the names must keep the order of the enum's values. A
    // value past the third makes at() throw.
    constexpr std::array ImportanceNames{"low", "default", "high"};
    Json document{{"channels", Json::array()}, {"notifications", Json::array()}};
    for (const NotificationChannel& channel : _channels) {
        document["channels"].push_back(
            {{"id", channel.id},
             {"name", channel.name},
             {"description", channel.description},
             {"importance", ImportanceNames.at(static_cast<std::size_t>(channel.importance))}});
    }
    for (const auto& [channelId, notification] : _scheduled) {
        document["notifications"].push_back({{"channel", channelId},
                                             {"time", ToIsoText(notification.fireTime)},
                                             {"title", notification.title},
                                             {"text", notification.text},
                                             {"small_icon", notification.smallIcon},
                                             {"large_icon", notification.largeIcon}});
    }
    _file.Write(document);
}

}  // namespace scrapline

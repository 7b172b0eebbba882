#pragma once

#include <utility>
#include <vector>

#include "platform/desktop/local/LocalJson.h"
#include "platform/services/NotificationService.h"

namespace scrapline {

// A desktop cannot wake a closed game, so this records the schedule in notifications.json and delivers nothing.
class LocalNotifications final : public NotificationService {
public:
    explicit LocalNotifications(Files& files);

    [[nodiscard]] std::shared_ptr<const PermissionStatus> RequestPermission() override;

    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const LocalNotification& notification, const std::string& channelId) override;

    // Writes the file if the schedule has changed, so that a whole new schedule costs one write.
    void Flush();

private:
    JsonFile _file;
    std::vector<NotificationChannel> _channels;
    std::vector<std::pair<std::string, LocalNotification>> _scheduled;
    bool _changed = false;
};

}  // namespace scrapline

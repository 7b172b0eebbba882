#pragma once

#include <memory>
#include <string>

#include "platform/engine/DateTime.h"

namespace scrapline {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
};

enum class PermissionStatus { Pending, Allowed, Denied };

// Messages that the device shows at a set time, while the game is closed.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // The status changes from Pending once the player has answered.
    [[nodiscard]] virtual std::shared_ptr<const PermissionStatus> RequestPermission() = 0;

    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const LocalNotification& notification, const std::string& channelId) = 0;
};

}  // namespace scrapline

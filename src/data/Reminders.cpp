/*
 * Plans the reminders that appear while the player is away. For each trigger time the idle reward
 * is worked out, then `Announce` picks a line that names it or, when there is none, one that does
 * not. Old reminders are cancelled first, so repeated calls do not pile up, and an empty list of
 * times leaves none scheduled.
 */
#include "data/Reminders.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/text/GameTranslations.h"
#include "core/text/NumberHelper.h"
#include "data/GameData.h"
#include "gameplay/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/services/NotificationService.h"

namespace scrapline {

namespace {

constexpr char ChannelId[] = "1";

struct Message {
    std::string title;
    std::string text;
};

// Title and text are drawn independently, so any title can meet any text. The empty check comes
// first because there would be no valid index to draw.
std::optional<Message> Draw(const std::vector<std::string>& titles, const std::vector<std::string>& texts) {
    if (titles.empty() || texts.empty()) {
        return std::nullopt;
    }
    Random& random = Random::Global();
    return Message{titles[random.Index(titles.size())], texts[random.Index(texts.size())]};
}

// The lines that name the reward are drawn before it is priced, whether it then has any or not.
std::optional<Message> Announce(const Notifications& notifications, const GameManager& game, int paidSeconds) {
    std::optional<Message> message = Draw(notifications.titles, notifications.texts);
    const double reward = game.CalculateIdleReward(paidSeconds, false);
    // Written as a negation so that a NaN also takes the lines without a reward.
    if (!(reward > 0.0)) {
        return Draw(notifications.titlesNoDamage, notifications.textsNoDamage);
    }
    if (message) {
        const std::string amount = NumberHelper::ReturnFormattedNumber(reward, 100, false);
        const std::array values{FormatArg(amount)};
        message->title = GameTranslations::FormatText(message->title, values);
        message->text = GameTranslations::FormatText(message->text, values);
    }
    return message;
}

}  // namespace

void ScheduleReminders(const Notifications& notifications, const GameManager& game) {
    NotificationService& service = Platform().notifications;
    service.CancelAll();
    service.RegisterChannel(
        {ChannelId, "Default Channel", "Generic notifications", NotificationChannel::Importance::Low});
    for (const float triggerTime : notifications.triggerTimes) {
        // The limit caps the pay but not the delay: with a trigger at 7200 and a limit of 3600,
        // the reward is that of 3600 seconds, yet the message is due after 7200.
        const int paidSeconds = ToInt(std::min(triggerTime, game.GetIdleTimeLimit()));
        if (const auto message = Announce(notifications, game, paidSeconds)) {
            service.Send({message->title, message->text, "icon_0", "icon_1", Time::Now().AddSeconds(triggerTime)},
                         ChannelId);
        }
    }
}

}  // namespace scrapline

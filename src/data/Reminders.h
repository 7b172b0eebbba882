#pragma once

namespace scrapline {

class GameManager;
struct Notifications;

// Replaces the device's scheduled notifications with one for each trigger time, which names the idle reward that will
// be waiting by then. One that would need an entry of an empty list is left out.
void ScheduleReminders(const Notifications& notifications, const GameManager& game);

}  // namespace scrapline

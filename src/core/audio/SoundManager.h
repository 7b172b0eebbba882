/*
 * Gives the rest of the game one place to take sound events from, and keeps the mute state of two
 * buses, effects and music. Other components reach it through Instance and post an event with
 * themselves as the source, as the dialogs do with UI_pop_up. The manager itself posts just the
 * bus events and Play_music, with its own object as the source. Muting does not touch
 * _musicPlaying, so the music is not posted again when its switch comes back on.
 */
#pragma once

#include "core/audio/SoundEvent.h"
#include "core/events/EventSubscriptions.h"

namespace scrapline {

// Holds every sound event for others to post, starts the music, and applies the player's two sound switches.
class SoundManager : public Component {
public:
    // Set up in Awake. UIPopup dereferences it without a check, so the manager must be awake
    // before a dialog is shown.
    static inline Handle<SoundManager> Instance;

    void PlayMusic();
    // Returns without waiting for the result; the mutes land a frame later, when the routine goes
    // on.
    void CheckSounds();
    // Leaves the saved switches alone, so the next CheckSounds undoes it for each bus whose switch
    // is on.
    void MuteAll();

    // The string is what Post sends to the audio service, so a member can be renamed freely, but
    // its string has to stay the bank's name for the event.
    SoundEvent Mute_sfx_bus{"Mute_sfx_bus"};
    SoundEvent Mute_music_bus{"Mute_music_bus"};
    SoundEvent Resume_sfx_bus{"Resume_sfx_bus"};
    SoundEvent Resume_music_bus{"Resume_music_bus"};
    SoundEvent Play_music{"Play_music"};

    SoundEvent UI_pop_up{"UI_pop_up"};
    SoundEvent UI_upgrades_open{"UI_upgrades_open"};
    SoundEvent UI_upgrades_click{"UI_upgrades_click"};
    SoundEvent Gem{"Gem"};
    SoundEvent Coins{"Coins"};
    SoundEvent Coins_collect{"Coins_collect"};
    SoundEvent Map_select{"Map_select"};
    SoundEvent Map_unselect{"Map_unselect"};
    SoundEvent Ad_appear{"Ad_appear"};
    SoundEvent Ad_disappear{"Ad_disappear"};
    SoundEvent UI_shop_open{"UI_shop_open"};
    SoundEvent UI_close{"UI_close"};
    SoundEvent game_over{"game_over"};
    SoundEvent ability_health_apepar{"ability_health_apepar"};
    SoundEvent ability_health_click{"ability_health_click"};
    SoundEvent UI_pop_up_skipits_close{"UI_pop_up_skipits_close"};
    SoundEvent UI_pop_up_skipits_open{"UI_pop_up_skipits_open"};
    SoundEvent motor_saw_start{"motor_saw_start"};
    SoundEvent motor_saw_stop{"motor_saw_stop"};
    SoundEvent UI_pop_up_infected{"UI_pop_up_infected"};
    SoundEvent UI_pop_up_infected_close{"UI_pop_up_infected_close"};
    SoundEvent chat_pop_up{"chat_pop_up"};
    SoundEvent map_blink{"map_blink"};

    SoundEvent animation_research_fail{"animation_research_fail"};
    SoundEvent animation_research_open{"animation_research_open"};
    SoundEvent animation_research_success{"animation_research_success"};
    SoundEvent animation_research_close{"animation_research_close"};
    SoundEvent animation_research_main{"animation_research_main"};
    SoundEvent animation_map_unlock_new_enemy{"animation_map_unlock_new_enemy"};
    SoundEvent animation_presentbox_close{"animation_presentbox_close"};
    SoundEvent animation_presentbox_open{"animation_presentbox_open"};
    SoundEvent animation_presentbox_semi_open{"animation_presentbox_semi_open"};
    SoundEvent animation_presentbox_start{"animation_presentbox_start"};
    SoundEvent animation_unlock_new_enemy{"animation_unlock_new_enemy"};
    SoundEvent animation_unlock_new_enemy_close{"animation_unlock_new_enemy_close"};

    // Numbered from 1 to 23, each a member of its own, so code that picks one by number needs a
    // mapping from number to member.
    SoundEvent attack_gun_type1{"attack_gun_type1"};
    SoundEvent attack_gun_type2{"attack_gun_type2"};
    SoundEvent attack_gun_type3{"attack_gun_type3"};
    SoundEvent attack_gun_type4{"attack_gun_type4"};
    SoundEvent attack_gun_type5{"attack_gun_type5"};
    SoundEvent attack_gun_type6{"attack_gun_type6"};
    SoundEvent attack_gun_type7{"attack_gun_type7"};
    SoundEvent attack_gun_type8{"attack_gun_type8"};
    SoundEvent attack_gun_type9{"attack_gun_type9"};
    SoundEvent attack_gun_type10{"attack_gun_type10"};
    SoundEvent attack_gun_type11{"attack_gun_type11"};
    SoundEvent attack_gun_type12{"attack_gun_type12"};
    SoundEvent attack_gun_type13{"attack_gun_type13"};
    SoundEvent attack_gun_type14{"attack_gun_type14"};
    SoundEvent attack_gun_type15{"attack_gun_type15"};
    SoundEvent attack_gun_type16{"attack_gun_type16"};
    SoundEvent attack_gun_type17{"attack_gun_type17"};
    SoundEvent attack_gun_type18{"attack_gun_type18"};
    SoundEvent attack_gun_type19{"attack_gun_type19"};
    SoundEvent attack_gun_type20{"attack_gun_type20"};
    SoundEvent attack_gun_type21{"attack_gun_type21"};
    SoundEvent attack_gun_type22{"attack_gun_type22"};
    SoundEvent attack_gun_type23{"attack_gun_type23"};

    // Numbered from 1 to 10 in the same way, while the creatures further down have events by name.
    SoundEvent attack_enemy1{"attack_enemy1"};
    SoundEvent attack_enemy2{"attack_enemy2"};
    SoundEvent attack_enemy3{"attack_enemy3"};
    SoundEvent attack_enemy4{"attack_enemy4"};
    SoundEvent attack_enemy5{"attack_enemy5"};
    SoundEvent attack_enemy6{"attack_enemy6"};
    SoundEvent attack_enemy7{"attack_enemy7"};
    SoundEvent attack_enemy8{"attack_enemy8"};
    SoundEvent attack_enemy9{"attack_enemy9"};
    SoundEvent attack_enemy10{"attack_enemy10"};
    SoundEvent bullet_impact{"bullet_impact"};
    SoundEvent enemy_appear{"enemy_appear"};
    SoundEvent enemy_die{"enemy_die"};
    SoundEvent creature_bear_attack{"creature_bear_attack"};
    SoundEvent creature_duck_attack{"creature_duck_attack"};
    SoundEvent creature_twohead_attack{"creature_twohead_attack"};
    SoundEvent creature_fish_attack{"creature_fish_attack"};
    SoundEvent creature_kraken_attack{"creature_kraken_attack"};
    SoundEvent creature_kraken_apear{"creature_kraken_apear"};

    SoundEvent player_hurt{"player_hurt"};
    SoundEvent player_hurt_big{"player_hurt_big"};
    SoundEvent player_hurt_blood{"player_hurt_blood"};

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    // A coroutine that reads the save only after its one-frame wait, so a switch flipped in
    // between still counts.
    Routine ApplySwitches();

    // Cleared in OnDisable and filled again in OnEnable, so a disabled manager does not react to
    // changed settings.
    EventSubscriptions _events{this};
    // Never goes back to false, so disabling and enabling the manager does not start the music
    // twice.
    bool _musicPlaying = false;
};

}  // namespace scrapline

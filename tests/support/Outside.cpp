/*
 * Puts wrappers around seven of the game's services and hands on the other five as they are. Each
 * wrapper holds the real service and the Outside object, whose switches it reads at the time of a
 * call or an answer, so a test can flip them while the game runs. Calls are noted before they are
 * passed on, and a fault takes the place of the real call or alters its answer. The ad and store
 * wrappers also keep their own list of subscribers, to announce events that the real service never
 * raised.
 */
#include "support/Outside.h"

#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/services/AdService.h"
#include "platform/services/Audio.h"
#include "platform/services/Files.h"
#include "platform/services/GamesService.h"
#include "platform/services/Http.h"
#include "platform/services/InstallReferrer.h"
#include "platform/services/StoreService.h"

namespace scrapline {
namespace {

using Both = std::pair<ServiceSubscription, ServiceSubscription>;

// Holds plain references, so both the Outside object and the real service must outlive the
// wrapper.
template <class Service>
class Wrapper : public Service {
public:
    Wrapper(Outside& outside, Service& real) : outside(outside), real(real) {}

protected:
    Outside& outside;
    Service& real;
};

// A failing write or rename throws before the real service is called, so the files on disk stay as
// they were.
struct SteeredFiles final : Wrapper<Files> {
    using Wrapper::Wrapper;

    [[nodiscard]] const std::string& DataFolder() const override { return real.DataFolder(); }
    [[nodiscard]] bool Exists(const std::string& path) const override { return real.Exists(path); }
    [[nodiscard]] std::string Read(const std::string& path) const override { return real.Read(path); }
    void Remove(const std::string& path) override { real.Remove(path); }

    void Rename(const std::string& from, const std::string& to) override {
        if (outside.renamesFail) {
            throw std::system_error(std::make_error_code(std::errc::permission_denied), from);
        }
        real.Rename(from, to);
    }

    void Write(const std::string& path, std::string_view bytes) override {
        if (outside.writesFail) {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device), path);
        }
        real.Write(path, bytes);
    }

    [[nodiscard]] std::string ReadResource(std::string_view name) const override {
        // Only the resource "data" is replaced, and only while a configuration is set.
        return name == "data" && outside.builtInConfig ? *outside.builtInConfig : real.ReadResource(name);
    }
};

struct RecordingHttp final : Wrapper<Http> {
    using Wrapper::Wrapper;

    std::shared_ptr<const HttpRequest> Get(const std::string& url, float timeoutSeconds) override {
        outside.requests.push_back({"GET", url});
        return real.Get(url, timeoutSeconds);
    }

    std::shared_ptr<const HttpRequest> Post(const std::string& url, const std::vector<FormField>& form) override {
        outside.requests.push_back({"POST", url});
        for (const FormField& field : form) {
            // back() is the entry pushed just above. A field "id" with the value "7" becomes
            // "id=7".
            outside.requests.back().form.push_back(field.name + "=" + field.value);
        }
        return real.Post(url, form);
    }

    void Send(const std::string& url) override {
        // Noted as a GET, so in the notes it looks the same as a call to Get.
        outside.requests.push_back({"GET", url});
        real.Send(url);
    }
};

struct RecordingAudio final : Wrapper<Audio> {
    using Wrapper::Wrapper;

    void Post(std::string_view event, std::uint64_t emitter) override {
        outside.sounds.emplace_back(event);
        real.Post(event, emitter);
    }

    void StopAll() override {
        outside.sounds.emplace_back(Outside::StopAllSounds);
        real.StopAll();
    }
};

struct SteeredReferrer final : Wrapper<InstallReferrer> {
    using Wrapper::Wrapper;

    void Query(Callback answer) override {
        real.Query([this, answer](bool success, const std::string& referrer) {
            // Only the text is replaced. The success flag stays the real one, so a failed query
            // still reports failure, even with a referrer set.
            answer(success, outside.installReferrer.value_or(referrer));
        });
    }
};

struct SteeredGames final : Wrapper<GamesService> {
    using Wrapper::Wrapper;

    void Activate() override { real.Activate(); }
    void OpenSavedGame(const std::string& name, OpenCallback answer) override { real.OpenSavedGame(name, answer); }
    void ReadSavedGame(const SavedGame& game, ReadCallback answer) override { real.ReadSavedGame(game, answer); }
    void ShowLeaderboard() override { real.ShowLeaderboard(); }

    void SignIn(Callback answer) override {
        // The real sign-in still takes place. The switch can turn a success into a failure but not
        // the reverse.
        real.SignIn([this, answer](bool success) { answer(success && !outside.signInFails); });
    }

    void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback answer) override {
        real.ReportScore(score, leaderboardId, answer);
    }
};

// Imitates a failed display without using up the real ad. The real service is not asked to show
// anything and still holds its ad, so `_spoilt` hides that ad until the game loads again. The load
// then lifts the flag and announces the ad from here.
class SteeredAds final : public Wrapper<AdService> {
public:
    using Wrapper::Wrapper;

    [[nodiscard]] std::string Name() const override { return real.Name(); }
    ServiceSubscription OnInitialized(std::function<void()> handler) override { return real.OnInitialized(handler); }
    void SetUserId(const std::string& userId) override { real.SetUserId(userId); }
    void Initialize() override { real.Initialize(); }

    void SetExtraParameter(const std::string& key, const std::string& value) override {
        real.SetExtraParameter(key, value);
    }

    ServiceSubscription Subscribe(RewardedAdCallbacks callbacks) override {
        // The game's callbacks go on both lists, ours for the events raised here and the real
        // service's for its own. One handle holds the two subscriptions.
        return std::make_shared<Both>(_subscribers.Add(callbacks), real.Subscribe(callbacks));
    }

    [[nodiscard]] bool IsRewardedAdReady(const std::string& unit) const override {
        return !outside.noAds && !_spoilt && real.IsRewardedAdReady(unit);
    }

    void LoadRewardedAd(const std::string& unit) override {
        // Neither success nor failure is announced, so the game hears nothing about this load.
        if (outside.noAds) {
            return;
        }
        // The real service still holds the ad that was hidden from the game, and would not announce it again.
        if (real.IsRewardedAdReady(unit)) {
            // Posted, so the listeners are not called from inside the load itself. The flag falls
            // in the same step as the announcement, so a listener that asks at once finds the ad
            // ready, unless `noAds` has been set.
            Engine::Current().Post([this, unit] {
                _spoilt = false;
                _subscribers.Notify(&RewardedAdCallbacks::loaded, unit, AdInfo{});
            });
        }
        real.LoadRewardedAd(unit);
    }

    void ShowRewardedAd(const std::string& unit) override {
        if (!outside.adFailsToDisplay) {
            real.ShowRewardedAd(unit);
            return;
        }
        // The ad stops being ready at once, while the failure is announced later through the
        // engine's queue.
        _spoilt = true;
        Engine::Current().Post([this, unit] {
            _subscribers.Notify(&RewardedAdCallbacks::displayFailed, unit, AdError{"No video"}, AdInfo{});
        });
    }

private:
    // Runs when the real service reports an ad hidden. With `adRevenue` at 0.5, the subscribers
    // get that event's info with the revenue set to 0.5; with none set, nothing is sent from here.
    void PayRevenue(const std::string& unit, AdInfo info) {
        if (outside.adRevenue) {
            info.revenue = *outside.adRevenue;
            _subscribers.Notify(&RewardedAdCallbacks::revenuePaid, unit, info);
        }
    }

    // Declared before `_beforeHidden` and so destroyed after it, because PayRevenue goes through
    // this list.
    Subscribers<RewardedAdCallbacks> _subscribers;
    // Subscribed before the game is, so the revenue reaches the game before the hiding does.
    ServiceSubscription _beforeHidden = real.Subscribe({.hidden = std::bind_front(&SteeredAds::PayRevenue, this)});
    bool _spoilt = false;
};

// Fails at the one step that `storeFault` names. With Products or Disconnection the connection is
// still made for real, and the trouble starts only when the products are fetched.
class SteeredStore final : public Wrapper<StoreService> {
public:
    using Wrapper::Wrapper;

    void FetchPurchases() override { real.FetchPurchases(); }
    [[nodiscard]] std::optional<Product> GetProduct(const std::string& id) const override {
        return real.GetProduct(id);
    }
    void Purchase(const Product& product) override { real.Purchase(product); }
    void ConfirmPurchase(const PendingOrder& order) override { real.ConfirmPurchase(order); }

    ServiceSubscription Subscribe(StoreCallbacks callbacks) override {
        return std::make_shared<Both>(_subscribers.Add(callbacks), real.Subscribe(callbacks));
    }

    std::shared_ptr<const StoreConnection> Connect() override {
        if (outside.storeFault == Outside::StoreFault::Connection) {
            // The connection is returned already done and carrying its error, so there is nothing
            // to wait for, and the real store is not contacted.
            return std::make_shared<StoreConnection>(StoreConnection{.done = true, .error = _reason});
        }
        return real.Connect();
    }

    void FetchProducts(const std::vector<ProductDefinition>& products) override {
        // Both faults are announced during this call, not posted for later, and no products are
        // requested from the real store.
        if (outside.storeFault == Outside::StoreFault::Products) {
            _subscribers.Notify(&StoreCallbacks::productsFetchFailed, _reason);
        } else if (outside.storeFault == Outside::StoreFault::Disconnection) {
            _subscribers.Notify(&StoreCallbacks::disconnected, _reason);
        } else {
            real.FetchProducts(products);
        }
    }

private:
    Subscribers<StoreCallbacks> _subscribers;
    std::string _reason = "Closed today";
};

}  // namespace

// One set of wrappers for one set of real services, built and dropped together.
struct Outside::Wrappers {
    Wrappers(Outside& outside, const Services& real)
        : files(outside, real.files),
          http(outside, real.http),
          referrer(outside, real.installReferrer),
          games(outside, real.games),
          ads(outside, real.ads),
          store(outside, real.store),
          audio(outside, real.audio) {}

    SteeredFiles files;
    RecordingHttp http;
    SteeredReferrer referrer;
    SteeredGames games;
    SteeredAds ads;
    SteeredStore store;
    RecordingAudio audio;
};

// Constructor and destructor are defined here because the unique_ptr needs the complete Wrappers
// type, which the header only declares.
Outside::Outside() = default;
Outside::~Outside() = default;

Services Outside::Wrap(const Services& real) {
    // The old wrappers are destroyed here, so a game that still uses them must have ended.
    // GameTest::BeginStart kills it before launching the next.
    _wrappers = std::make_unique<Wrappers>(*this, real);
    // The values are matched by position, so they must keep the order in which Services expects
    // them.
    return {_wrappers->files, _wrappers->http,    real.device,      _wrappers->referrer,
            _wrappers->games, real.notifications, _wrappers->ads,   _wrappers->store,
            real.analytics,   real.attribution,   _wrappers->audio, real.graphics};
}

}  // namespace scrapline

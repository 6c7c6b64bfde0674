/*
 * Schedules reminders under string keys. Each key stores a notification slot number, and one JSON
 * list stores the entries by slot. Register frees the key's old reminder, takes the lowest free
 * slot, hands the entry to the system and stores both list and key; Unregister goes from the key
 * to its slot and removes the entry. Key and list must agree, or a key could cancel another's
 * reminder.
 */
#include "platform/runtime/time/alarm.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/notifications.h"
#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"

namespace dawdle::Quillora::Alarm {
namespace {

using Json = nlohmann::ordered_json;
using Hours = std::chrono::duration<double, std::ratio<3600>>;

constexpr std::string_view kListKey = "Alarm";
/// What a key holds once its reminder is gone and its slot may be another's.
constexpr int kNoSlot = -1;

struct Entry {
    int index = 0; ///< the notification slot
    std::string title;
    std::string msg;
    std::chrono::local_seconds date;
};

/// Hands reminders to the system.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void Register(const Entry& entry, bool isSoundEnabled) const = 0;
    virtual void Unregister(int index) const = 0;
    virtual void AllUnregister(std::span<const Entry> entries) const = 0;
};

/// The phone's notifications.
class AlarmAndroid : public Backend {
    void Register(const Entry& entry, bool isSoundEnabled) const override {
        Notifications::Schedule({entry.index, entry.title, entry.msg, entry.date, isSoundEnabled});
    }
    void Unregister(int index) const override { Notifications::Cancel(index); }
    void AllUnregister(std::span<const Entry> entries) const override {
        for (const Entry& entry : entries) Unregister(entry.index);
    }
};

/// For platforms without notifications.
class AlarmDummy : public Backend {
    void Register(const Entry&, bool) const override { Log::Info("Quillora.Alarm - Register"); }
    void Unregister(int) const override { Log::Info("Quillora.Alarm - Unregister"); }
    void AllUnregister(std::span<const Entry>) const override { Log::Info("Quillora.Alarm - AllUnregister"); }
};

const Backend& System() {
    static const AlarmAndroid android;
    static const AlarmDummy dummy;
    return Device::Is(DevicePlatform::Android) ? static_cast<const Backend&>(android) : dummy;
}

std::string StoreKey(std::string_view key) {
    return fmt::format("{}{}", PREFIX, key);
}

void DisownAllKeys() {
    // Numbering starts at 0 again once the list is emptied or unreadable, so a key that kept its
    // old number could cancel a newer reminder.
    for (const std::string& key : Settings::Keys()) {
        if (key.starts_with(PREFIX)) Settings::SetInt(key, kNoSlot);
    }
}

// The list is read for each operation: it is a few entries long, and so cannot drift from the store.
std::vector<Entry> LoadEntries() try {
    std::vector<Entry> entries;
    // A missing list reads as empty. Bad JSON, a missing field and a field of the wrong type all
    // throw a Json::exception, so a single bad item gives up the whole list.
    for (const Json& item : Json::parse(Settings::GetString(kListKey, "[]"))) {
        const std::chrono::seconds date(item.at("date").get<std::int64_t>());
        entries.push_back({item.at("index"), item.at("title"), item.at("msg"), std::chrono::local_seconds(date)});
    }
    return entries;
} catch (const Json::exception& error) {
    Debugger::LogWarning(fmt::format("The stored reminders cannot be read: {}", error.what()));
    DisownAllKeys();
    return {};
}

void StoreEntries(std::span<const Entry> entries) {
    Json list = Json::array();
    for (const auto& [index, title, msg, date] : entries) {
        list.push_back({{"index", index}, {"title", title}, {"msg", msg}, {"date", date.time_since_epoch().count()}});
    }
    // Invalid UTF-8 in a title or message is written as replacement characters; by default dump
    // would throw.
    Settings::SetString(kListKey, list.dump(-1, ' ', false, Json::error_handler_t::replace));
}

int RegisterInternal(Entry entry, bool isSoundEnabled) {
    Debugger::Assert(!entry.title.empty() && !entry.msg.empty());
    std::vector<Entry> entries = LoadEntries();
    // The binary search needs this order. An entry comes in with index 0 and climbs to the first
    // gap: with 0, 1 and 3 taken, it gets 2.
    std::ranges::sort(entries, {}, &Entry::index);
    while (std::ranges::binary_search(entries, entry.index, {}, &Entry::index)) ++entry.index;
    entries.push_back(entry);
    System().Register(entry, isSoundEnabled);
    StoreEntries(entries);
    return entry.index;
}

void UnregisterInternal(int index) {
    Debugger::Assert(index >= 0);
    std::vector<Entry> entries = LoadEntries();
    System().Unregister(index);
    std::erase_if(entries, [index](const Entry& entry) { return entry.index == index; });
    StoreEntries(entries);
}

} // namespace

void Register(std::string_view key, const std::string& title, const std::string& message,
              Calendar::LocalInstant alarmTime, bool isSoundEnabled) {
    // A time that is not ahead does nothing, and leaves an earlier reminder under the key in
    // place.
    const Hours ahead = alarmTime - Calendar::LocalNow();
    if (ahead.count() > 0) Register(key, title, message, ahead.count(), isSoundEnabled);
}

void Register(std::string_view key, const std::string& title, const std::string& message, double intervalHours,
              bool isSoundEnabled) {
    // Has to come first: once the key is overwritten below, the slot of its old reminder would be
    // lost and the reminder could no longer be cancelled by key.
    Unregister(key);
    // An interval of 1.5 hours lands 5400 seconds ahead, rounded to the whole seconds that the
    // list stores.
    const auto date = std::chrono::round<std::chrono::seconds>(Calendar::LocalNow() + Hours(intervalHours));
    Settings::SetInt(StoreKey(key), RegisterInternal({0, title, message, date}, isSoundEnabled));
    Settings::Save();
}

void Unregister(std::string_view key) {
    if (!Settings::Has(StoreKey(key))) return;
    // A disowned key has no reminder to cancel, but is still deleted.
    if (const int index = Settings::GetInt(StoreKey(key), kNoSlot); index != kNoSlot) UnregisterInternal(index);
    Settings::Delete(StoreKey(key));
    Settings::Save();
}

void AllUnregister() {
    System().AllUnregister(LoadEntries());
    StoreEntries({});
    DisownAllKeys();
}

int AlarmCount() {
    return static_cast<int>(LoadEntries().size());
}

} // namespace dawdle::Quillora::Alarm

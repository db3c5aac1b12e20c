/*
 * Keeps the settings in one in-memory map that is filled from the JSON file at first use and
 * written back whole after each change. Reads and writes all reach the map through store(), which
 * loads it when cached() is empty; set() and deleteKey() then call persist(). Emptying cached() is
 * therefore all it takes to make the next access load the file again.
 */
#include "engine/platform/Settings.h"

#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

// On disk: {"key": {"int": 3}, "other": {"float": 0.5}, "name": {"string": "x"}}.
std::optional<Store> parse(const std::string& text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line turns into nullopt.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    Store store;
    for (auto& [key, entry] : doc.items()) {
        // One bad entry rejects the whole file: {"a": {"int": 3.5}} fails the integer test, has no
        // other known tag, and so yields nullopt even if the other keys are fine.
        if (!entry.is_object() || entry.size() != 1) return std::nullopt;
        if (auto i = entry.find("int"); i != entry.end() && i->is_number_integer())
            store[key] = i->get<int>();
        else if (auto f = entry.find("float"); f != entry.end() && f->is_number())
            store[key] = f->get<float>();
        else if (auto s = entry.find("string"); s != entry.end() && s->is_string())
            store[key] = s->get<std::string>();
        else
            return std::nullopt;
    }
    return store;
}

std::string serialize(const Store& store) {
    // Starts as an explicit object because a default json value is null, and an empty store would
    // then be written as "null", which parse() refuses.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : store) {
        if (const int* i = std::get_if<int>(&value)) doc[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value)) doc[key] = {{"float", *f}};
        else doc[key] = {{"string", std::get<std::string>(value)}};
    }
    return doc.dump(1);
}

std::optional<Store>& cached() {
    static std::optional<Store> store;
    return store;
}

Store& store() {
    if (cached()) return *cached();
    const std::filesystem::path path = Settings::file();
    // The empty store is put in place before the file is looked at, so a missing or unreadable
    // file leaves a usable store and is not tried again on every access.
    cached().emplace();
    if (!std::filesystem::exists(path)) return *cached();
    std::optional<std::string> text = readFile(path);
    std::optional<Store> parsed = text ? parse(*text) : std::nullopt;
    if (parsed) {
        cached() = std::move(parsed);
    } else if (auto moved = moveAsideCorrupt(path)) {
        Log::error("settings store " + path.string() + " is unreadable; moved it to " +
                   moved->string() + " and started with empty settings");
    } else {
        Log::error("settings store " + path.string() + " is unreadable and could not be moved aside; "
                   "started with empty settings");
    }
    return *cached();
}

void persist() {
    // A failed save is only logged. The change stays in memory and goes out with the next save
    // that succeeds, since each one writes every key.
    std::string error;
    if (!writeFileAtomically(Settings::file(), serialize(store()), &error))
        Log::error("settings store not saved: " + error);
}

template <class T>
T get(std::string_view key, T fallback) {
    const Store& s = store();
    // The map's std::less<> lets find take the string_view without building a std::string.
    auto it = s.find(key);
    if (it == s.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

void set(std::string_view key, Value value) {
    store()[std::string(key)] = std::move(value);
    persist();
}

}  // namespace

std::filesystem::path Settings::file() { return DataFolder::path() / "settings.json"; }

int Settings::getInt(std::string_view key, int defaultValue) { return get<int>(key, defaultValue); }
float Settings::getFloat(std::string_view key, float defaultValue) {
    return get<float>(key, defaultValue);
}
std::string Settings::getString(std::string_view key, std::string_view defaultValue) {
    return get<std::string>(key, std::string(defaultValue));
}
void Settings::setInt(std::string_view key, int value) { set(key, value); }
void Settings::setFloat(std::string_view key, float value) { set(key, value); }
void Settings::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool Settings::hasKey(std::string_view key) { return store().contains(key); }

void Settings::deleteKey(std::string_view key) {
    Store& s = store();
    auto it = s.find(key);
    // Deleting a key that is not there leaves the file untouched.
    if (it == s.end()) return;
    s.erase(it);
    persist();
}

void Settings::reload() { cached().reset(); }

}  // namespace engine

#include "engine/script/ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include "engine/core/World.h"

namespace engine {
namespace {

bool parseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

// A literal of an expectation: JSON when it reads as JSON, else a bare word.
nlohmann::json literal(const std::string& text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    return value.is_discarded() ? nlohmann::json(text) : value;
}

bool compare(const nlohmann::json& a, const std::string& op, const nlohmann::json& b) {
    if (op == "==") return a.is_number() && b.is_number() ? a.get<double>() == b.get<double>() : a == b;
    if (op == "!=") return !compare(a, "==", b);
    const bool numbers = a.is_number() && b.is_number();
    if (!numbers && !(a.is_string() && b.is_string())) return false;
    const auto less = [&](const nlohmann::json& x, const nlohmann::json& y) {
        return numbers ? x.get<double>() < y.get<double>() : x.get<std::string>() < y.get<std::string>();
    };
    if (op == "<") return less(a, b);
    if (op == ">") return less(b, a);
    if (op == "<=") return !less(b, a);
    if (op == ">=") return !less(a, b);
    return false;
}

}  // namespace

const nlohmann::json* lookupStatePath(const nlohmann::json& state, const std::string& path) {
    const nlohmann::json* at = &state;
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '.')) {
        if (at->is_object()) {
            auto it = at->find(part);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            double index;
            if (!parseNumber(part, index) || index < 0 || index >= static_cast<double>(at->size()))
                return nullptr;
            at = &(*at)[static_cast<std::size_t>(index)];
        } else {
            return nullptr;
        }
    }
    return at;
}

ScriptRunner::ScriptRunner(World& world, std::ostream& out) : world_(world), out_(out) {
    addState("scenes", [this] {
        nlohmann::json names = nlohmann::json::array();
        for (const Scene* scene : world_.scenes().loadedScenes()) names.push_back(scene->name());
        return names;
    });
    addCommand("wait", [this](const Args& args) {
        double seconds;
        if (args.size() != 1 || !parseNumber(args[0], seconds) || seconds < 0)
            return Outcome::fail("wait takes a number of seconds");
        // Frame time, not scaled time: a paused game still lets the script go on.
        const double until = world_.time().unscaledTime() + seconds - 1e-9;
        return Outcome::wait([this, until] { return world_.time().unscaledTime() >= until; });
    });
    addCommand("frames", [this](const Args& args) {
        double frames;
        if (args.size() != 1 || !parseNumber(args[0], frames) || frames < 0 || frames != static_cast<long>(frames))
            return Outcome::fail("frames takes a whole number of frames");
        const auto until = world_.time().frameCount() + static_cast<std::uint64_t>(frames);
        return Outcome::wait([this, until] { return world_.time().frameCount() >= until; });
    });
    addCommand("state", [this](const Args& args) {
        if (!args.empty()) return Outcome::fail("state takes no arguments");
        out_ << state().dump() << std::endl;
        return Outcome::done();
    });
    addCommand("print", [this](const Args& args) {
        if (args.size() != 1) return Outcome::fail("print takes one key");
        const nlohmann::json current = state();
        const nlohmann::json* value = lookupStatePath(current, args[0]);
        if (!value) return Outcome::fail("no state key " + args[0]);
        out_ << args[0] << " = " << value->dump() << std::endl;
        return Outcome::done();
    });
    addCommand("expect", [this](const Args& args) { return expect(args); });
    addCommand("quit", [](const Args& args) {
        return args.empty() ? Outcome::quit() : Outcome::fail("quit takes no arguments");
    });
}

bool ScriptRunner::loadFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read script " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    loadText(text.str(), file.string());
    return true;
}

void ScriptRunner::loadText(std::string text, std::string sourceName) {
    source_ = std::move(sourceName);
    lines_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        Args words = tokenize(line);
        if (!words.empty()) lines_.push_back({number, std::move(words)});
    }
}

std::string ScriptRunner::unquote(const std::string& word) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
    return word;
}

ScriptRunner::Args ScriptRunner::tokenize(const std::string& text) {
    Args words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
            word += c;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

void ScriptRunner::addCommand(std::string name, Command command) {
    for (auto& [existing, cmd] : commands_)
        if (existing == name) {
            cmd = std::move(command);
            return;
        }
    commands_.emplace_back(std::move(name), std::move(command));
}

void ScriptRunner::addState(std::string key, StateProvider provider) {
    for (auto& [existing, p] : state_)
        if (existing == key) {
            p = std::move(provider);
            return;
        }
    state_.emplace_back(std::move(key), std::move(provider));
}

nlohmann::json ScriptRunner::state() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, provider] : state_) {
        nlohmann::json value = provider();
        if (!value.is_null()) out[key] = std::move(value);
    }
    return out;
}

ScriptRunner::Outcome ScriptRunner::run(const Args& words) {
    for (const auto& [name, command] : commands_)
        if (name == words[0]) return command(Args(words.begin() + 1, words.end()));
    return Outcome::fail("unknown command " + words[0]);
}

ScriptRunner::Outcome ScriptRunner::expect(const Args& args) const {
    static const char* ops[] = {"==", "!=", "<", "<=", ">", ">="};
    if (args.size() < 3) return Outcome::fail("expect takes KEY OP VALUE");
    const std::string& op = args[1];
    if (std::find(std::begin(ops), std::end(ops), op) == std::end(ops))
        return Outcome::fail("unknown comparison " + op);
    std::string valueText = args[2];
    for (std::size_t i = 3; i < args.size(); ++i) valueText += " " + args[i];
    const nlohmann::json current = state();
    const nlohmann::json* value = lookupStatePath(current, args[0]);
    if (!value) return Outcome::fail("no state key " + args[0]);
    if (!compare(*value, op, literal(valueText)))
        return Outcome::fail("expected " + args[0] + " " + op + " " + valueText + ", but it is " +
                             value->dump());
    return Outcome::done();
}

ScriptRunner::Status ScriptRunner::beforeFrame() {
    if (!failure_.empty()) return Status::Failed;
    if (waiting_) {
        if (!waiting_()) {
            if (waitDeadline_ <= 0 || world_.time().unscaledTime() < waitDeadline_) return Status::Running;
            failure_ = source_ + ":" + std::to_string(waitLine_) + ": " + waitTimeout_;
            return Status::Failed;
        }
        waiting_ = nullptr;
    }
    while (next_ < lines_.size()) {
        const Line& line = lines_[next_++];
        Outcome outcome = run(line.words);
        switch (outcome.kind) {
            case Outcome::Kind::Done: continue;
            case Outcome::Kind::Wait:
                waiting_ = std::move(outcome.until);
                waitDeadline_ = outcome.timeout > 0 ? world_.time().unscaledTime() + outcome.timeout : 0;
                waitTimeout_ = std::move(outcome.message);
                waitLine_ = line.number;
                return Status::Running;
            case Outcome::Kind::Quit: next_ = lines_.size(); return Status::Finished;
            case Outcome::Kind::Fail:
                failure_ = source_ + ":" + std::to_string(line.number) + ": " + outcome.message;
                return Status::Failed;
        }
    }
    return Status::Finished;
}

GameObject* ScriptRunner::resolve(const std::string& pathOrName, std::string& error) const {
    if (pathOrName.find('/') != std::string::npos) {
        GameObject* found = world_.find(pathOrName, true);
        if (!found) error = "no object at " + pathOrName;
        return found;
    }
    GameObject* found = nullptr;
    int count = 0;
    for (GameObject* object : world_.allObjects(true))
        if (object->name() == pathOrName) {
            found = object;
            ++count;
        }
    if (count == 0) error = "no object named " + pathOrName;
    if (count > 1) {
        error = pathOrName + " names " + std::to_string(count) + " objects; give its path";
        return nullptr;
    }
    return found;
}

}  // namespace engine

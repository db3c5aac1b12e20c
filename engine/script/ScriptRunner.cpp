/*
 * Turns script text into checked lines and steps through them between frames. loadText cuts each
 * line into words, checks them against the registered commands and stores them in lines_;
 * beforeFrame then runs lines from next_ on until one waits, fails or quits. Commands report back
 * through an Outcome, and a wait leaves its condition in waiting_ for later calls. State is asked
 * of its providers each time a command reads it, so the JSON a command sees is a snapshot of that
 * moment. Once failure_ is set it stays until another text is loaded.
 */
#include "engine/script/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine/core/World.h"

namespace engine {
namespace {

// The whole text has to be the number: from_chars stops at the first character that does not fit,
// so "2s" leaves p short of the end and is refused. It ignores the locale, so the decimal sign is
// a point everywhere.
bool parseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

// Seconds to wait: nan and inf would wait forever.
bool parseSeconds(const std::string& text, double& seconds) {
    return parseNumber(text, seconds) && std::isfinite(seconds) && seconds >= 0;
}

// Reading into an unsigned type refuses "-1" outright, and "1.5" fails because reading stops at
// the point.
bool parseCount(const std::string& text, std::uint64_t& count) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, count);
    return ec == std::errc() && p == end;
}

const char* const kComparisons[] = {"==", "!=", "<", "<=", ">", ">="};

// The words after KEY OP, joined back: a list literal may hold blanks.
std::string valueText(const ScriptRunner::Args& args) {
    // Needs three words, which checkExpect makes sure of. Blanks between words come back as one
    // each, which JSON does not mind; blanks inside quotes were kept by tokenize.
    std::string text = args[2];
    for (std::size_t i = 3; i < args.size(); ++i) text += " " + args[i];
    return text;
}

// A literal of an expectation is JSON. A bare word is refused rather than taken as
// text, or `expect gear != Frente` would hold for any gear and a broken test pass.
std::optional<nlohmann::json> literal(const std::string& text) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Runs at load time and again before the command runs. The count is tested first because the later
// tests index into args, and the literal is tried here so that expect() can dereference it without
// asking again.
std::string checkExpect(const ScriptRunner::Args& args) {
    if (args.size() < 3) return "expect takes KEY OP VALUE";
    if (std::find(std::begin(kComparisons), std::end(kComparisons), args[1]) == std::end(kComparisons))
        return "unknown comparison " + args[1];
    if (!literal(valueText(args)))
        return "expect: " + valueText(args) + " is not a value (text goes in double quotes)";
    return {};
}

// Two numbers compare as doubles, so 1 equals 1.0; other pairs use JSON equality, in which values
// of different types differ.
bool compare(const nlohmann::json& a, const std::string& op, const nlohmann::json& b) {
    if (op == "==") return a.is_number() && b.is_number() ? a.get<double>() == b.get<double>() : a == b;
    if (op == "!=") return !compare(a, "==", b);
    const bool numbers = a.is_number() && b.is_number();
    // Order exists only between two numbers or two strings. For a mixed pair such as "5" and 6,
    // all four ordering operators give false, so the expectation fails.
    if (!numbers && !(a.is_string() && b.is_string())) return false;
    const auto less = [&](const nlohmann::json& x, const nlohmann::json& y) {
        return numbers ? x.get<double>() < y.get<double>() : x.get<std::string>() < y.get<std::string>();
    };
    if (op == "<") return less(a, b);
    if (op == ">") return less(b, a);
    // Built from `less` with the sides swapped: 3 <= 3 holds because 3 < 3 does not.
    if (op == "<=") return !less(b, a);
    if (op == ">=") return !less(a, b);
    return false;
}

}  // namespace

// Walks down one part at a time: "truck.pos.0" takes key truck, then key pos, then element 0. The
// result points into `state`, so it is good only while that object lives unchanged. An empty path
// has no parts and gives `state` itself.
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

// Registers the generic commands through the same calls that owners of other commands use, so a
// later addCommand with the same name replaces one of these. The lambdas hold `this`, so the
// runner has to stay at one address while they are in use.
ScriptRunner::ScriptRunner(World& world, std::ostream& out) : world_(world), out_(out) {
    addState("scenes", [this] {
        nlohmann::json names = nlohmann::json::array();
        for (const Scene* scene : world_.scenes().loadedScenes()) names.push_back(scene->name());
        return names;
    });
    addCommand(
        "wait",
        [this](const Args& args) {
            double seconds = 0;
            // The result can be ignored: run() has just put the same argument through the check
            // below.
            parseSeconds(args[0], seconds);
            // Frame time, not scaled time: a paused game still lets the script go on.
            const double until = world_.time().unscaledTime() + seconds - 1e-9;
            // `until` lies a billionth of a second early, so frame times whose sum falls a
            // rounding error short still end the wait on that frame. Even `wait 0` gives up the
            // current call and goes on at the next one.
            return Outcome::wait([this, until] { return world_.time().unscaledTime() >= until; });
        },
        [](const Args& args) {
            double seconds;
            return args.size() == 1 && parseSeconds(args[0], seconds) ? "" : "wait takes a number of seconds";
        });
    addCommand(
        "frames",
        [this](const Args& args) {
            std::uint64_t frames = 0;
            parseCount(args[0], frames);
            // At frame 10, `frames 3` sets 13, and the script goes on once the counter reads 13.
            const auto until = world_.time().frameCount() + frames;
            return Outcome::wait([this, until] { return world_.time().frameCount() >= until; });
        },
        [](const Args& args) {
            std::uint64_t frames;
            return args.size() == 1 && parseCount(args[0], frames) ? "" : "frames takes a whole number of frames";
        });
    addCommand(
        "state",
        [this](const Args&) {
            // std::endl flushes, so a program reading this output gets the line at once rather
            // than when a buffer fills.
            out_ << state().dump() << std::endl;
            return Outcome::done();
        },
        [](const Args& args) { return args.empty() ? "" : "state takes no arguments"; });
    addCommand(
        "print",
        [this](const Args& args) {
            // Kept in a local because `value` points into it.
            const nlohmann::json current = state();
            const nlohmann::json* value = lookupStatePath(current, args[0]);
            if (!value) return Outcome::fail(missingKey(current, args[0]));
            out_ << args[0] << " = " << value->dump() << std::endl;
            return Outcome::done();
        },
        [](const Args& args) { return args.size() == 1 ? "" : "print takes one key"; });
    addCommand("expect", [this](const Args& args) { return expect(args); }, checkExpect);
    addCommand(
        "quit", [](const Args&) { return Outcome::quit(); },
        [](const Args& args) { return args.empty() ? "" : "quit takes no arguments"; });
}

bool ScriptRunner::loadFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // On Linux a folder can be opened as a stream and fails only when read, so it is caught first.
    // The error_code overload keeps a missing path from throwing; that case falls to the open
    // below.
    if (std::filesystem::is_directory(file, ec)) {
        error = "script " + file.string() + " is a folder, not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read script " + file.string();
        return false;
    }
    // Read one byte past the cap, so a file of exactly the cap still loads.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the eof and fail bits, which is the normal case here;
    // only the bad bit means that reading itself broke.
    if (in.bad()) {
        error = "cannot read script " + file.string();
        return false;
    }
    if (static_cast<std::size_t>(in.gcount()) > kMaxScriptBytes) {
        error = "script " + file.string() + " is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                " MiB; a script is a short list of commands";
        return false;
    }
    // Drops the unused zero bytes, which would otherwise be read as part of the last line.
    text.resize(static_cast<std::size_t>(in.gcount()));
    loadText(std::move(text), file.string());
    return true;
}

bool ScriptRunner::loadText(std::string text, std::string sourceName) {
    // Everything left from an earlier script is reset, so a runner can be loaded again after a
    // failure or in the middle of a wait.
    source_ = std::move(sourceName);
    lines_.clear();
    next_ = 0;
    waiting_ = nullptr;
    failure_.clear();
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The cut comes before quotes are looked at, so a # inside quotes starts a comment too.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        Args words = tokenize(line);
        // Blank and comment lines are not stored but still count, so reported numbers match the
        // file.
        if (words.empty()) continue;
        if (std::string wrong = checkLine(words); !wrong.empty()) {
            failure_ = source_ + ":" + std::to_string(number) + ": " + wrong;
            // Lines already accepted are dropped as well, so no part of a script with a bad line
            // is run.
            lines_.clear();
            return false;
        }
        lines_.push_back({number, std::move(words)});
    }
    return true;
}

// Takes off one pair of quotes around the whole word. The size test keeps a lone quote, which is
// both first and last character, as it is.
std::string ScriptRunner::unquote(const std::string& word) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
    return word;
}

// Blanks split words only outside quotes: `expect gear == "a b"` gives four words, the last being
// "a b" with its quotes. A quote left open takes the rest of the line. The carriage return counts
// as a blank, so files with Windows line ends read the same.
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

// Keeps one entry per name. Replacing takes the new check too, so leaving it out removes the old
// one.
void ScriptRunner::addCommand(std::string name, Command command, Check check) {
    for (auto& existing : commands_)
        if (existing.name == name) {
            existing.command = std::move(command);
            existing.check = std::move(check);
            return;
        }
    commands_.push_back({std::move(name), std::move(command), std::move(check)});
}

void ScriptRunner::addState(std::string key, StateProvider provider) {
    for (auto& [existing, p] : state_)
        if (existing == key) {
            p = std::move(provider);
            return;
        }
    state_.emplace_back(std::move(key), std::move(provider));
}

// Asks every provider anew. One that returns null has its key left out, which missingKey relies on
// to tell an empty state from an unknown key.
nlohmann::json ScriptRunner::state() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, provider] : state_) {
        nlohmann::json value = provider();
        if (!value.is_null()) out[key] = std::move(value);
    }
    return out;
}

std::string ScriptRunner::missingKey(const nlohmann::json& current, const std::string& path) const {
    // Only the first part names a provider: for "truck.pos.9" that is truck. If truck has a value
    // now but no such element, the general message below is used.
    const std::string key = path.substr(0, path.find('.'));
    const bool known = std::any_of(state_.begin(), state_.end(), [&](const auto& entry) { return entry.first == key; });
    // A key whose owner is not in the scenes loaded now reads as nothing, not as a typo.
    if (known && !current.contains(key)) return "state " + key + " is empty: it is not available in this scene";
    return "no state key " + path;
}

// The pointer leads into commands_, so it holds only until the next addCommand, which may move the
// entries.
const ScriptRunner::NamedCommand* ScriptRunner::find(const std::string& name) const {
    for (const auto& command : commands_)
        if (command.name == name) return &command;
    return nullptr;
}

// `words` must not be empty; loadText stores no empty lines. The check gets the words without the
// command name, just as the command does.
std::string ScriptRunner::checkLine(const Args& words) const {
    const NamedCommand* command = find(words[0]);
    if (!command) return "unknown command " + words[0];
    return command->check ? command->check(Args(words.begin() + 1, words.end())) : std::string();
}

ScriptRunner::Outcome ScriptRunner::run(const Args& words) {
    // Checked again: a command may have been replaced since the script was loaded.
    if (std::string wrong = checkLine(words); !wrong.empty()) return Outcome::fail(wrong);
    // find cannot give null here, since checkLine has just found the same name.
    return find(words[0])->command(Args(words.begin() + 1, words.end()));
}

ScriptRunner::Outcome ScriptRunner::expect(const Args& args) const {
    const std::string text = valueText(args);
    const nlohmann::json current = state();
    const nlohmann::json* value = lookupStatePath(current, args[0]);
    if (!value) return Outcome::fail(missingKey(current, args[0]));
    // The dereference relies on checkExpect having accepted these arguments in run().
    if (!compare(*value, args[1], *literal(text)))
        return Outcome::fail("expected " + args[0] + " " + args[1] + " " + text + ", but it is " + value->dump());
    return Outcome::done();
}

// Called once before each frame. A finished script keeps answering Finished and a failed one
// Failed, without running anything more.
ScriptRunner::Status ScriptRunner::beforeFrame() {
    if (!failure_.empty()) return Status::Failed;
    if (waiting_) {
        // The condition is asked before the deadline is looked at, so one that comes true on the
        // very frame of the deadline still succeeds.
        if (!waiting_()) {
            if (waitDeadline_ <= 0 || world_.time().unscaledTime() < waitDeadline_) return Status::Running;
            failure_ = source_ + ":" + std::to_string(waitLine_) + ": " + waitTimeout_;
            return Status::Failed;
        }
        // Falls through to the loop, so the next command runs in the same frame in which the wait
        // ended.
        waiting_ = nullptr;
    }
    while (next_ < lines_.size()) {
        // next_ moves on before the command runs, so a wait resumes at the line after it. `line`
        // refers into lines_, so a command must not load another script while it runs.
        const Line& line = lines_[next_++];
        Outcome outcome = run(line.words);
        switch (outcome.kind) {
            case Outcome::Kind::Done: continue;
            case Outcome::Kind::Wait:
                waiting_ = std::move(outcome.until);
                // At time 12 a timeout of 5 gives a deadline of 17; without a timeout it is 0,
                // which the test above takes as no limit.
                waitDeadline_ = outcome.timeout > 0 ? world_.time().unscaledTime() + outcome.timeout : 0;
                waitTimeout_ = std::move(outcome.message);
                waitLine_ = line.number;
                return Status::Running;
            // Skips the remaining lines, so later calls answer Finished too.
            case Outcome::Kind::Quit: next_ = lines_.size(); return Status::Finished;
            case Outcome::Kind::Fail:
                failure_ = source_ + ":" + std::to_string(line.number) + ": " + outcome.message;
                return Status::Failed;
        }
    }
    return Status::Finished;
}

// A slash makes the text a path; anything else is a name. `error` is written only when the result
// is null.
GameObject* ScriptRunner::resolve(const std::string& pathOrName, std::string& error) const {
    if (pathOrName.find('/') != std::string::npos) {
        GameObject* found = world_.find(pathOrName, true);
        if (!found) error = "no object at " + pathOrName;
        return found;
    }
    GameObject* found = nullptr;
    int count = 0;
    // Goes through all objects even after a match, so that a shared name is refused with its count
    // instead of yielding whichever came first.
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

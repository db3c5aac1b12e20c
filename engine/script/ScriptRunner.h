#pragma once
// Plays a script of player actions, one command a line ('#' starts a comment), before
// each frame. A command either finishes at once, or asks to wait: its condition is then
// checked before every following frame until it holds. Commands and state keys are
// registered by whoever owns them (the engine's widgets, the game's scenes), so the
// runner itself knows only the generic commands:
//   wait SECONDS   frames N   state   print KEY   expect KEY OP VALUE   quit
// KEY is a dotted path into the state object ("truck.pos.0"); OP one of == != < <= > >=;
// VALUE a JSON value (text in double quotes). Every line is checked before the first runs.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class World;

class ScriptRunner {
public:
    struct Outcome {
        enum class Kind { Done, Wait, Fail, Quit };
        Kind kind = Kind::Done;
        std::string message;            // why it failed, or why a wait timed out
        std::function<bool()> until;    // what a waiting command waits for
        double timeout = 0;             // seconds of frame time a wait may last; 0: no limit

        static Outcome done() { return {}; }
        static Outcome fail(std::string why) { return {Kind::Fail, std::move(why)}; }
        static Outcome wait(std::function<bool()> until) { return {Kind::Wait, {}, std::move(until)}; }
        // A wait that fails with `why` if it has not ended after `timeout` seconds.
        static Outcome waitAtMost(double timeout, std::string why, std::function<bool()> until) {
            return {Kind::Wait, std::move(why), std::move(until), timeout};
        }
        static Outcome quit() { return {Kind::Quit}; }
    };
    using Args = std::vector<std::string>;
    using Command = std::function<Outcome(const Args&)>;
    // What is wrong with a command's arguments, found without running it; empty if nothing.
    using Check = std::function<std::string(const Args&)>;
    using StateProvider = std::function<nlohmann::json()>;

    enum class Status { Running, Finished, Failed };

    ScriptRunner(World& world, std::ostream& out);

    // Scripts are short lists of commands; a bigger file is a wrong file.
    static constexpr std::size_t kMaxScriptBytes = 1 << 20;

    // False with `error` set when the file cannot be read whole. A bad line is not an
    // error here: it fails the script at the first `beforeFrame`, before anything ran.
    bool loadFile(const std::filesystem::path& file, std::string& error);
    // Checks every line against the commands added so far; false (and `failure()` set)
    // at the first unknown command or bad argument.
    bool loadText(std::string text, std::string sourceName = "script");

    void addCommand(std::string name, Command command, Check check = {});
    void addState(std::string key, StateProvider provider);
    nlohmann::json state() const;

    // Runs commands until one has to wait for a later frame or the script ends.
    Status beforeFrame();
    const std::string& failure() const { return failure_; }

    // An object by its path from a scene root, or by its name when that is unique.
    // Inactive objects are found too: acting on them is the widget's business.
    GameObject* resolve(const std::string& pathOrName, std::string& error) const;
    World& world() const { return world_; }
    static std::string unquote(const std::string& word);

private:
    struct Line {
        int number;
        Args words;
    };
    struct NamedCommand {
        std::string name;
        Command command;
        Check check;
    };
    const NamedCommand* find(const std::string& name) const;
    // What is wrong with a line before it runs; empty if nothing.
    std::string checkLine(const Args& words) const;
    Outcome run(const Args& words);
    Outcome expect(const Args& args) const;
    // Why `path` reads nothing in `current`: no such key, or a key whose state is empty now.
    std::string missingKey(const nlohmann::json& current, const std::string& path) const;
    // Words separated by blanks; double quotes group words and stay on the word, so
    // `expect gear == "1"` compares with the text 1. Commands taking text unquote it.
    static Args tokenize(const std::string& text);

    World& world_;
    std::ostream& out_;
    std::string source_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    std::function<bool()> waiting_;
    double waitDeadline_ = 0;  // frame time at which the wait fails; 0: never
    std::string waitTimeout_;
    int waitLine_ = 0;
    std::vector<NamedCommand> commands_;
    std::vector<std::pair<std::string, StateProvider>> state_;
    std::string failure_;
};

// Reads `path` ("truck.pos.0") in `state`; nullptr if it names nothing.
const nlohmann::json* lookupStatePath(const nlohmann::json& state, const std::string& path);

}  // namespace engine

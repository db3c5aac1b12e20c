#pragma once
#include <string>
#include <string_view>

namespace engine {

class Platform {
public:
    // "Android", "Linux", ... as the game's rules name platforms.
    static std::string name();
    // Whether some network other than loopback is up; says nothing of the internet.
    static bool networkReachable();
    // Opens an http or https address in the system's browser; anything else is refused
    // and logged. Returns whether the browser was asked to open it.
    static bool openLink(std::string_view address);
};

}  // namespace engine

/*
 * Tells the game about its host system and hands web links to it through SDL; nothing is kept
 * between calls.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Log.h"

namespace engine {

std::string Platform::name() {
#if defined(__ANDROID__)
    return "Android";
#else
    return SDL_GetPlatform();
#endif
}

bool Platform::networkReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // Entries can come without an address, hence the null check; the loop stops at the first
    // running interface that is not loopback.
    for (ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

bool Platform::openLink(std::string_view address) {
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    // An & is among the refused characters, so a link with two query parameters is turned away.
    const bool plain = address.find_first_of(" \t\r\n\"'`$;|&<>\\") == std::string_view::npos;
    if (!web || !plain || address.size() > 2048) {
        Log::error("refused to open link: " + std::string(address.substr(0, 200)));
        return false;
    }
    if (SDL_OpenURL(std::string(address).c_str()) != 0) {
        Log::error("could not open link " + std::string(address) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine

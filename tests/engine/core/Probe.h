/*
 * Turns engine callbacks into text lines, so a test can check their order by comparing vectors.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace boleia::testing {

// Records the callbacks it receives, as "name:callback", into a shared journal.
class Probe : public engine::Component {
public:
    Probe(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) { journal_.push_back(name_ + ":" + what); }
    // Held by reference, so several probes can interleave their lines in one journal; it must
    // outlive them.
    std::vector<std::string>& journal_;
    std::string name_;
};

}  // namespace boleia::testing

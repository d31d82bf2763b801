#pragma once

#include <optional>
#include <string>

namespace vexa {
class Engine;
}

namespace vexa::app {

// Prints scene changes and the view on the room panel as they happen; the log echoes to
// stderr by itself.
class Watcher {
public:
    explicit Watcher(Engine& engine) : engine_(engine) {}
    void look();

private:
    void report(const std::string& what);

    Engine& engine_;
    std::string scene_;
    std::optional<int> view_;
};

}  // namespace vexa::app

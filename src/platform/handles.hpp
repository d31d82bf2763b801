#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vexa {

// Slot index plus generation: a destroyed or reused slot fails the generation check instead
// of handing out a stale object. Generations are unique for the whole process, so a handle
// kept from an earlier engine never matches an object of a later one.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool empty() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

struct ComponentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool empty() const { return generation == 0; }
    friend bool operator==(const ComponentId&, const ComponentId&) = default;
};

std::uint32_t nextGeneration();

// Thrown when game code uses a reference that is empty, destroyed, or lacks the part it
// needs. The engine catches it wherever it calls game code.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bad scene data, script lines or arguments: the message already names the place.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vexa

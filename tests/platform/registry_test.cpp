/*
 * Checks how component classes get into a Registry and how a faulty description is turned away.
 * The small classes at the top are described with the same VEXA_COMPONENT macro that real ones
 * use, and a description is judged when add is called for its class, so each test can use a
 * registry of its own. The last test compares such a registry, filled from the game's list, with
 * the global one.
 */
#include "platform/registry.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game_components.hpp"

namespace vexa {

// Throwaway classes, each with one mistake in its description (or none).
class Plain final : public Component {
public:
    // Gives the description one field, so a repeated registration that appended to the class would
    // show up as a count of two.
    int count = 0;
    void Hit() {}
};
class FieldTwice final : public Component {
public:
    int count = 0;
};
class OperationTwice final : public Component {
public:
    void Hit() {}
};
class DocOverTwoLines final : public Component {};

VEXA_COMPONENT(Plain) {
    c.field(VEXA_MEMBER(count)).op(VEXA_MEMBER(Hit));
}
VEXA_COMPONENT(FieldTwice) {
    c.field(VEXA_MEMBER(count)).field(VEXA_MEMBER(count));
}
VEXA_COMPONENT(OperationTwice) {
    // The second Hit is given by name with a lambda instead of a member. The clash is one of
    // names, however the operation is supplied.
    c.op(VEXA_MEMBER(Hit)).op("Hit", [](OperationTwice&) {});
}
VEXA_COMPONENT(DocOverTwoLines) {
    // The line break is the mistake here: a purpose has to fit on one line.
    c.doc("Does one thing.\nAnd another.");
}

namespace {

std::string registrationError(const std::function<void(Registry&)>& registerInto) {
    // A new registry for each call keeps the cases from seeing one another's classes.
    Registry registry;
    try {
        registerInto(registry);
    } catch (const RegistrationError& e) {
        return e.what();
    }
    // Empty means that nothing was refused. An exception of another type is not caught here and
    // fails the test.
    return "";
}

TEST(Registry, ANameGivenTwiceIsAnErrorNamingTheClassAndTheMember) {
    struct Case {
        const char* what;
        std::function<void(Registry&)> registerInto;
        const char* error;
    };
    // The last case expects SceneFader because the second run already stops at the first class it
    // adds again; putting another class first in the game's list changes this message.
    const Case cases[] = {
        {"a class listed twice",
         [](Registry& r) {
             r.add<Plain>();
             r.add<Plain>();
         },
         "component class Plain registered twice"},
        {"a field declared twice", [](Registry& r) { r.add<FieldTwice>(); },
         "FieldTwice declares field count twice"},
        {"an operation declared twice", [](Registry& r) { r.add<OperationTwice>(); },
         "OperationTwice declares operation Hit twice"},
        {"a purpose over two lines", [](Registry& r) { r.add<DocOverTwoLines>(); },
         "component class DocOverTwoLines: its purpose (.doc) must be one line"},
        {"the game's list run twice",
         [](Registry& r) {
             registerGameComponents(r);
             registerGameComponents(r);
         },
         "component class SceneFader registered twice"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(registrationError(c.registerInto), c.error) << c.what;
}

TEST(Registry, AFailedRegistrationLeavesTheRegistryAsItWas) {
    Registry registry;
    registry.add<Plain>();
    // One refusal comes from a bad description, the other from a class already present. Neither
    // may leave a trace, so the checks below still find Plain alone, with its single field.
    EXPECT_THROW(registry.add<FieldTwice>(), RegistrationError);
    EXPECT_THROW(registry.add<Plain>(), RegistrationError);
    ASSERT_EQ(registry.all().size(), 1u);
    EXPECT_EQ(registry.find("FieldTwice"), nullptr);
    const ClassInfo& plain = registry.of<Plain>();
    EXPECT_EQ(plain.fields.size(), 1u);
    EXPECT_NE(plain.method("Hit"), nullptr);
}

TEST(Registry, TheGameListFillsAFreshRegistryAsTheTestsMainFilledTheEnginesOne) {
    Registry registry;
    registerGameComponents(registry);
    // An empty registry would pass the loop below without checking anything, so one known class is
    // required first.
    ASSERT_NE(registry.find("MovesVexa"), nullptr);
    for (const ClassInfo* cls : registry.all()) {
        // Classes are matched by name and then compared by type and number of operations, so the
        // two registrations must agree on more than the name.
        const ClassInfo* global = Registry::global().find(cls->name);
        ASSERT_NE(global, nullptr) << cls->name;
        EXPECT_EQ(global->type, cls->type) << cls->name;
        EXPECT_EQ(global->methods.size(), cls->methods.size()) << cls->name;
        EXPECT_NE(cls->create(), nullptr) << cls->name;
        EXPECT_FALSE(cls->doc.empty()) << cls->name << " says nothing of what it is for (.doc)";
    }
}

}  // namespace
}  // namespace vexa

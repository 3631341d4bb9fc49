// Boolean variable assets and the references that hold a constant or point at a number variable.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>
#include <string>

#include "game/save/variables/BoolVariable.h"
#include "game/save/variables/FloatReference.h"
#include "game/save/variables/IntReference.h"

namespace {

using namespace DEV::Scripts::Variables;
using nlohmann::json;

// The saved value is the opposite of the start state in both rounds, so OnEnable has to change it
// each time and cannot pass by doing nothing.
TEST(BoolVariable, LoadsToItsStartStateAndToggles) {
    for (bool trueOnStart : {false, true}) {
        BoolVariable v =
            BoolVariable::FromJson({{"trueOnStart", trueOnStart}, {"currentValue", !trueOnStart}});
        EXPECT_EQ(v.Value(), !trueOnStart);  // as saved until the asset is enabled
        v.OnEnable();
        EXPECT_EQ(v.Value(), trueOnStart);
        v.Toggle();
        EXPECT_EQ(v.Value(), !trueOnStart);
        // A variable built with no record holds false, and Set takes over that value.
        BoolVariable other;
        v.Set(other);
        EXPECT_FALSE(v.Value());
        v.SetValue(true);
        EXPECT_TRUE(v.Value());
    }
    // The first record has a known field of the wrong type, the second a field that does not
    // exist. Both are refused rather than ignored.
    EXPECT_THROW(BoolVariable::FromJson({{"trueOnStart", "yes"}}), std::invalid_argument);
    EXPECT_THROW(BoolVariable::FromJson({{"value", true}}), std::invalid_argument);
}

TEST(IntReference, ConstantOrLiveVariable) {
    // Building a reference from a number also switches useConstant on.
    const IntReference constant(12);
    EXPECT_TRUE(constant.useConstant);
    EXPECT_EQ(constant.Value(), 12);
    // The implicit conversion lets a reference be used where an int is expected.
    const int asInt = constant;
    EXPECT_EQ(asInt, 12);

    IntVariable coins;
    coins.SetValue(40);
    IntReference shared;
    // The reference stores a plain pointer and reads through it on each call, so the variable has
    // to outlive the reference.
    shared.variable = &coins;
    EXPECT_EQ(shared.Value(), 40);
    coins.Add(2);
    EXPECT_EQ(static_cast<int>(shared), 42);  // reads the variable as it is now
    // The variable is still attached and holds 42, but the switch takes priority and the constant
    // is read.
    shared.useConstant = true;
    shared.constantValue = 7;
    EXPECT_EQ(shared.Value(), 7);

    // A reference never given a variable reads its constant instead of failing.
    const IntReference unset;
    // The switch stays off here; the absent variable is what leads to the constant.
    EXPECT_FALSE(unset.useConstant);
    EXPECT_EQ(unset.Value(), 0);
}

TEST(FloatReference, ConstantOrLiveVariable) {
    const FloatReference constant(2.5f);
    // The reference itself is passed, which relies on its implicit conversion to float.
    EXPECT_FLOAT_EQ(constant, 2.5f);
    FloatVariable speed;
    speed.SetValue(1.5f);
    FloatReference shared;
    shared.variable = &speed;
    // Changed after the variable was attached: 1.5 + 0.25 must be seen as 1.75.
    speed.Add(0.25f);
    EXPECT_FLOAT_EQ(shared.Value(), 1.75f);
}

// Plays the part of the asset store: records name a variable by key, and the resolvers look that
// key up in the two maps.
class ReferenceRecords : public ::testing::Test {
protected:
    ReferenceRecords() {
        ints["coins"].SetValue(300);
        floats["speed"].SetValue(4.5f);
    }
    // The returned function captures this and gives out pointers into the map, so neither it nor a
    // reference made with it may outlive the fixture. An unknown key gives nullptr, which FromJson
    // turns into an error. Adding entries to a std::map does not move existing ones, so earlier
    // pointers stay valid.
    IntReference::Resolver intResolver() {
        return [this](std::string_view key) -> IntVariable* {
            // The map's default comparison cannot search by string_view, so the key is copied into
            // a string first.
            auto it = ints.find(std::string(key));
            return it == ints.end() ? nullptr : &it->second;
        };
    }
    FloatReference::Resolver floatResolver() {
        return [this](std::string_view key) -> FloatVariable* {
            auto it = floats.find(std::string(key));
            return it == floats.end() ? nullptr : &it->second;
        };
    }
    std::map<std::string, IntVariable> ints;
    std::map<std::string, FloatVariable> floats;
};

TEST_F(ReferenceRecords, ResolveVariablesByKey) {
    const auto coins = IntReference::FromJson({{"variable", "coins"}}, intResolver());
    // Compares addresses, since equal values would not show whether the reference holds the stored
    // variable or a copy.
    EXPECT_EQ(coins.variable, &ints["coins"]);
    EXPECT_EQ(coins.Value(), 300);

    // With both a variable and a constant in the record, the switch decides: 5 is read, not 300.
    const auto constant = IntReference::FromJson(
        {{"variable", "coins"}, {"useConstant", true}, {"constantValue", 5}}, intResolver());
    EXPECT_EQ(constant.Value(), 5);

    // An explicit null is a valid way to say that there is no variable. The constant 9 is then
    // read, although the record does not set useConstant.
    const auto none = IntReference::FromJson({{"variable", nullptr}, {"constantValue", 9}}, intResolver());
    EXPECT_EQ(none.variable, nullptr);
    EXPECT_EQ(none.Value(), 9);

    const auto speed = FloatReference::FromJson({{"variable", "speed"}}, floatResolver());
    EXPECT_FLOAT_EQ(speed.Value(), 4.5f);
    const auto half =
        FloatReference::FromJson({{"useConstant", true}, {"constantValue", 0.5}}, floatResolver());
    EXPECT_FLOAT_EQ(half.Value(), 0.5f);
}

TEST_F(ReferenceRecords, BadRecordsNameTheField) {
    struct Case {
        json record;
        const char* message;
    };
    // In order: a key the resolver does not know, a value that is not a key at all, a fraction for
    // a whole-number constant, and a field name with the wrong capital letter.
    const Case cases[] = {
        {{{"variable", "gems"}}, "IntReference.variable: no variable asset \"gems\""},
        {{{"variable", 3}}, "IntReference.variable: expected an asset key"},
        {{{"constantValue", 1.5}}, "IntReference.constantValue: expected a whole number"},
        {{{"Variable", "coins"}}, "IntReference.Variable: unknown field"},
    };
    for (const auto& c : cases) {
        try {
            IntReference::FromJson(c.record, intResolver());
            // Adds a failure without leaving the function, so the remaining records are still
            // checked.
            ADD_FAILURE() << "expected std::invalid_argument for " << c.record.dump();
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Without a way to find assets, any key is unknown.
    EXPECT_THROW(FloatReference::FromJson({{"variable", "speed"}}, nullptr), std::invalid_argument);
}

}  // namespace

// The data validator over a folder of good and bad files: every problem is listed with file, object path and
// field; other modules' formats go to their own checkers; good data gives no problem at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "game/core/TypeRegistration.h"
#include "tools/DataValidator.h"

namespace {

using Engine::DataError;

// A minimal component with one numeric field, enough to provoke a wrong-type error inside a
// prefab.
struct Tank : Engine::Component {
    float _fuel = 1;
};
// A plain data record, which a file selects through its "type" entry.
struct Weather {
    std::string name;
    float rain = 0;
};

class Validator : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        // The game's own types are registered along with the two test types, so the validator
        // works on a registry like the game's plus these additions.
        DEV::Scripts::RegisterGameTypes(registry);
        registry.Component<Tank>("Tank").Field("_fuel", &Tank::_fuel);
        registry.Record<Weather>("Weather").Field("name", &Weather::name).Field("rain", &Weather::rain);
        // An unset or empty variable falls back to /tmp. The process id in the folder name keeps
        // test processes running side by side from deleting each other's files.
        const char* base = std::getenv("JB_TEST_TMP");
        root = std::filesystem::path(base && *base ? base : "/tmp") /
               ("validator-" + std::to_string(::getpid()));
        // Clears what a crashed run with the same process id may have left; a folder that does not
        // exist is no error here.
        std::filesystem::remove_all(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before a validator reads it.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    // Each call builds a new validator over whatever has been written so far. The file count is
    // optional.
    std::vector<DataError> Run(int* files = nullptr) {
        Jointblade::Tools::DataValidator v(root, registry);
        // Files under this prefix need only parse as JSON; their content is not matched against
        // registered types.
        v.AddJsonOnly("sounds/");
        // This checker reports an error for each file it gets, so the test can see that the file
        // was routed here and that the key comes without its extension.
        v.AddChecker("catalog/custom.json", [](const std::filesystem::path& f, const std::string& key,
                                               std::vector<DataError>& errors) {
            errors.push_back(DataError{f.string(), "", "", "", "custom checker saw " + key});
        });
        std::vector<DataError> errors;
        const int n = v.Run(errors);
        if (files) *files = n;
        return errors;
    }
    Engine::TypeRegistry registry;
    std::filesystem::path root;
};

TEST_F(Validator, GoodDataHasNoProblems) {
    Write("prefabs/Tank.json", R"({"name": "Tank", "components": [{"type": "Tank", "_fuel": 3}]})");
    Write("levels/Level_01.json", R"({"name": "Level_01", "children": [{"prefab": "prefabs/Tank"}]})");
    Write("environments/Rain.json", R"({"type": "Weather", "rain": 0.5})");
    Write("sounds/hit.json", R"({"anything": ["goes", 1]})");
    Write("sprites/readme.txt", "not json: skipped");
    int files = 0;
    const auto errors = Run(&files);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    // Five files are written, but the text file is not counted.
    EXPECT_EQ(files, 4);
}

TEST_F(Validator, EveryProblemNamesFileObjectAndField) {
    // The fault sits in a child object, so the reported path must join the names as Tank/Turret.
    Write("prefabs/Tank.json", R"({"name": "Tank", "children": [{"name": "Turret",
        "components": [{"type": "Tank", "_fuel": "full"}]}]})");
    Write("levels/Broken.json", "{\"name\": \"Broken\",");
    Write("environments/Storm.json", R"({"type": "Weather", "rain": 1, "wind": 3})");
    Write("environments/Odd.json", R"({"type": "Climate"})");
    Write("sounds/bad.json", "[1, 2");
    Write("catalog/custom.json", "{}");
    const auto errors = Run();
    // This has to be an ASSERT, because errors[4] is read further down. Index 4 also relies on the
    // errors coming in path order: catalog, the two environments, levels, prefabs, sounds.
    ASSERT_EQ(errors.size(), 6u);
    // File and message match on a part of the text, since the file carries the temporary folder in
    // front; object path and field must match exactly.
    auto has = [&](const std::string& file, const std::string& object, const std::string& field,
                   const std::string& message) {
        return std::any_of(errors.begin(), errors.end(), [&](const DataError& e) {
            return e.file.find(file) != std::string::npos && e.objectPath == object && e.field == field &&
                   e.message.find(message) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("catalog/custom.json", "", "", "custom checker saw catalog/custom"));
    EXPECT_TRUE(has("environments/Odd.json", "", "type", "not a registered data record type"));
    EXPECT_TRUE(has("environments/Storm.json", "", "wind", "unknown field of Weather"));
    EXPECT_TRUE(has("levels/Broken.json", "", "", "syntax error"));
    EXPECT_TRUE(has("prefabs/Tank.json", "Tank/Turret", "_fuel", "expected a number, got a string"));
    EXPECT_TRUE(has("sounds/bad.json", "", "", "syntax error"));
    // One line per problem, as the program prints them.
    EXPECT_EQ(
        errors[4].ToString().substr(errors[4].ToString().find("prefabs/")),
        "prefabs/Tank.json: object 'Tank/Turret', component 'Tank', field '_fuel': expected a number, got a "
        "string");
}

}  // namespace

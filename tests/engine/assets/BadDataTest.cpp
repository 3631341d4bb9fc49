// Bad data never crashes: each kind of broken file gives one clear error naming the file, the object path and
// the field, and nothing is instantiated.
#include <fcntl.h>
#include <unistd.h>

#include "tests/engine/assets/AssetsTestKit.h"

using namespace Engine;

namespace AssetsTest {
namespace {

// Writes broken prefab files into the fixture's temporary folder, loads them through the asset
// database and checks that the result is null and the error text says where the problem is. A
// table covers mistakes in a file's content, and separate tests cover prefab cycles, huge files,
// deep nesting and explosive expansion. Messages are matched by fragments, so their wording may
// change around the parts a reader needs. The last test asks for the structured error list
// instead, where order and count matter.
struct BadCase {
    const char* label;
    const char* text;
    std::vector<const char*> mustMention;  // parts the message has to name
};

class BadData : public Fixture {};

TEST_F(BadData, EachBrokenFileFailsWithItsLocation) {
    // This prefab is valid and exists for the override case below. Its only child is called Inner,
    // so the override path 'Outer' is the one thing wrong there.
    Write("prefabs/Part.json", R"({"name": "Part", "children": [{"name": "Inner"}]})");
    // Each text is meant to fail for a single reason. The syntax case has a line break so that the
    // reported line is 2 and not 1. An object without a name appears in the path as 'GameObject',
    // hence 'A/GameObject' for the missing nested prefab. 1e12 is a valid JSON number, but it does
    // not fit the int behind _hits.
    const std::vector<BadCase> cases = {
        {"syntax", "{\"name\": \"A\",\n  \"children\": [}", {"Bad.json", "line 2", "syntax error"}},
        {"unknown type",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
         {"Bad.json", "object 'A/B'", "component 'Nope'", "unknown component type"}},
        {"unknown field",
         R"({"name": "A", "components": [{"type": "Health", "_maxx": 3}]})",
         {"object 'A'", "component 'Health'", "field '_maxx'", "unknown field"}},
        {"wrong type",
         R"({"name": "A", "components": [{"type": "Health", "_max": "lots"}]})",
         {"field '_max'", "expected a number, got a string"}},
        {"integer out of range",
         R"({"name": "A", "components": [{"type": "Health", "_hits": 1e12}]})",
         {"field '_hits'", "out of range"}},
        {"unknown enum name",
         R"({"name": "A", "components": [{"type": "Facade", "_kind": "Archer"}]})",
         {"field '_kind'", "'Archer' is not a Kind"}},
        {"missing reference",
         R"({"name": "A", "components": [{"type": "Facade", "_health": {"ref": "Body"}}]})",
         {"field '_health'", "reference 'Body' names no object"}},
        {"reference to the wrong component",
         R"({"name": "A", "components": [{"type": "Facade", "_health": {"ref": "B"}}],
            "children": [{"name": "B"}]})",
         {"field '_health'", "has no Health"}},
        {"listener to an unknown method",
         R"({"name": "A", "components": [{"type": "Facade",
            "_onDeath": [{"target": "", "method": "Health.Explode"}]}]})",
         {"field '_onDeath[0]'", "no bindable method 'Explode'"}},
        {"missing nested prefab",
         R"({"name": "A", "children": [{"prefab": "prefabs/Ghost"}]})",
         {"object 'A/GameObject'", "nested prefab 'prefabs/Ghost'", "file not found"}},
        {"override of a missing object",
         R"({"name": "A", "children": [{"prefab": "prefabs/Part",
            "overrides": {"Outer": {"active": false}}}]})",
         {"override path 'Outer'"}},
        {"asset key leaving the data folder",
         R"({"name": "A", "children": [{"prefab": "../../etc/passwd"}]})",
         {"must stay inside the data folder"}},
        {"layer out of range", R"({"name": "A", "layer": 40})", {"field 'layer'", "outside 0..31"}},
        {"unknown object key", R"({"name": "A", "colour": 3})", {"field 'colour'", "unknown object key"}},
    };
    for (const BadCase& c : cases) {
        // All cases share one loop and one file name, so the label is what identifies the failing
        // case in the output.
        SCOPED_TRACE(c.label);
        Write("prefabs/Bad.json", c.text);
        // The key stays the same while the text behind it changes, so whatever the database holds
        // is dropped before each load.
        db->UnloadAll();
        std::string error;
        EXPECT_FALSE(db->Load<Prefab>("prefabs/Bad", error));
        for (const char* part : c.mustMention)
            EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

// Each file is well formed on its own; the cycle shows only when the nested prefabs are followed.
// The message has to give the whole chain, with the repeated key at both ends.
TEST_F(BadData, APrefabContainingItselfIsRefused) {
    Write("prefabs/A.json", R"({"children": [{"prefab": "prefabs/B"}]})");
    Write("prefabs/B.json", R"({"children": [{"prefab": "prefabs/A"}]})");
    std::string error;
    EXPECT_FALSE(db->Load<Prefab>("prefabs/A", error));
    EXPECT_NE(error.find("contains itself (prefabs/A -> prefabs/B -> prefabs/A)"), std::string::npos)
        << error;
}

TEST_F(BadData, AHugeFileFailsBeforeItIsRead) {
    // A sparse 1 GiB file: no disk space used, and the loader must refuse it by its size alone.
    const auto path = dir / "prefabs/Huge.json";
    // The file is made with system calls and not with Write, so its folder has to be created here.
    std::filesystem::create_directories(path.parent_path());
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    // These are assertions because without a file of the right size the load would fail for
    // another reason and the test would prove nothing.
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 1ll << 30), 0);
    ::close(fd);
    std::string error;
    EXPECT_FALSE(db->Load<Prefab>("prefabs/Huge", error));
    // 1 << 30 is 1073741824, so the message must quote the real file size.
    EXPECT_NE(error.find("1073741824 bytes is more than the limit"), std::string::npos) << error;
}

// Two shapes are tried: bare arrays that are not a prefab at all, and a properly closed tree of
// child objects. Both go far beyond the limit, at depths where a parser that calls itself for each
// level could run out of stack.
TEST_F(BadData, DeepNestingFailsFastWithoutRecursion) {
    std::string deep;
    deep.reserve(200002);
    deep.append(100000, '[');
    deep.append(100000, ']');
    Write("prefabs/Deep.json", deep);
    std::string nestedObjects = R"({"name": "R")";
    // Every round opens an array and an object, so the tree gets two JSON levels deeper per child,
    // about 200000 in all.
    for (int i = 0; i < 100000; ++i)
        nestedObjects += R"(, "children": [{"name": "C")";
    // Each "}]" closes one child object and the array around it; the root's own brace follows
    // after the loop. With a single round the text would be {"name": "R", "children": [{"name":
    // "C"}]}.
    for (int i = 0; i < 100000; ++i)
        nestedObjects += "}]";
    nestedObjects += "}";
    Write("prefabs/DeepTree.json", nestedObjects);
    for (const char* key : {"prefabs/Deep", "prefabs/DeepTree"}) {
        std::string error;
        EXPECT_FALSE(db->Load<Prefab>(key, error));
        EXPECT_NE(error.find("nested deeper than the limit of 256 levels"), std::string::npos) << error;
    }
}

TEST_F(BadData, ExponentialNestingIsBoundedByObjectCount) {
    // Each level holds ten of the one below: 10^7 objects if it were built.
    Write("prefabs/L0.json", R"({"name": "Leaf"})");
    // Every file is tiny and the chain is only seven prefabs long, so neither the size limit nor
    // the depth limit applies. Only counting the objects while expanding can stop this one.
    for (int level = 1; level <= 7; ++level) {
        std::string children;
        // The raw string ends right after the L, so the level number and the closing quote are
        // added separately. For level 1 each entry reads {"prefab": "prefabs/L0"}, with a comma
        // before all but the first.
        for (int i = 0; i < 10; ++i)
            children +=
                std::string(i ? "," : "") + R"({"prefab": "prefabs/L)" + std::to_string(level - 1) + "\"}";
        Write("prefabs/L" + std::to_string(level) + ".json", R"({"children": [)" + children + "]}");
    }
    std::string error;
    EXPECT_FALSE(db->Load<Prefab>("prefabs/L7", error));
    EXPECT_NE(error.find("expands to more than"), std::string::npos) << error;
}

// Loading goes on after a problem so that one attempt reports them all: two bad fields on Health,
// the unknown Ghost type, and an array given for a number in the child. A component's problems
// come in file order, and the child's follow those of its parent.
TEST_F(BadData, EveryProblemOfAFileIsListed) {
    Write("prefabs/Many.json", R"({"name": "M", "components": [{"type": "Health", "_max": true, "_hits": "x"},
        {"type": "Ghost"}], "children": [{"name": "C", "components": [{"type": "Facade", "_bounty": []}]}]})");
    std::vector<DataError> errors;
    EXPECT_FALSE(db->LoadFresh(typeid(Prefab), "prefabs/Many", errors));
    // The checks below index into the list, so a wrong count has to end the test here.
    ASSERT_EQ(errors.size(), 4u);
    // Keys come in JSON object order (sorted), so _hits is met before _max.
    EXPECT_EQ(errors[0].field, "_hits");
    EXPECT_EQ(errors[1].field, "_max");
    EXPECT_EQ(errors[2].component, "Ghost");
    EXPECT_EQ(errors[3].objectPath, "M/C");
    EXPECT_EQ(errors[3].field, "_bounty");
}

}  // namespace
}  // namespace AssetsTest

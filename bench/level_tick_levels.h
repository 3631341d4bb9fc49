// Which level the level tick runs: the bench's own (the fighter and ten enemies), a shipped level by name, or
// the busiest of the shipped starting and random levels, judged by the rigid bodies their files hold.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace LevelTickBench {

/// The bench's own level: the fighter and ten of the game's enemies on one platform.
inline constexpr const char* kOwnLevel = "test/slice/LevelTick";

/// What the command line (or JB_BENCH_LEVEL) asked for.
struct LevelChoice {
    std::string level;  ///< A level name ("Repeat_07") or key ("levels/Repeat_07"); empty: the bench's own.
    bool busiest = false;  ///< The shipped level with the most rigid bodies.
};

/// Takes --level NAME, --level=NAME and --busiest out of the arguments (the rest go to Google Benchmark);
/// without them JB_BENCH_LEVEL may name a level or say "busiest".
inline LevelChoice TakeLevelChoice(int& argc, char** argv) {
    LevelChoice choice;
    if (const char* env = std::getenv("JB_BENCH_LEVEL"); env && *env) {
        if (std::strcmp(env, "busiest") == 0)
            choice.busiest = true;
        else
            choice.level = env;
    }
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--busiest") {
            choice.busiest = true;
        } else if (arg == "--level" && i + 1 < argc) {
            choice.level = argv[++i];
            choice.busiest = false;
        } else if (arg.rfind("--level=", 0) == 0) {
            choice.level = arg.substr(8);
            choice.busiest = false;
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
    argv[argc] = nullptr;
    return choice;
}

/// The asset key of a level name: a bare name lives in levels/.
inline std::string LevelKey(const std::string& name) {
    return name.find('/') == std::string::npos ? "levels/" + name : name;
}

/// Rigid bodies one instance of a prefab or level holds, nested prefabs included and objects authored
/// inactive left out; -1 when the file cannot be read.
inline int BodiesIn(const std::filesystem::path& dataRoot, const std::string& key, int depth = 0) {
    if (depth > 16) return 0;  // nesting deeper than any real prefab: a cycle
    std::ifstream in(dataRoot / (key + ".json"));
    if (!in) return -1;
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded()) return -1;
    int count = 0;
    std::vector<const nlohmann::json*> open{&root};
    while (!open.empty()) {
        const nlohmann::json& node = *open.back();
        open.pop_back();
        if (!node.is_object() || (node.contains("active") && node["active"] == false)) continue;
        if (auto p = node.find("prefab"); p != node.end() && p->is_string())
            count += std::max(0, BodiesIn(dataRoot, p->get<std::string>(), depth + 1));
        if (auto c = node.find("components"); c != node.end() && c->is_array())
            for (const auto& component : *c)
                if (component.is_object() && component.value("type", "") == "Rigidbody") ++count;
        if (auto c = node.find("children"); c != node.end() && c->is_array())
            for (const auto& child : *c)
                open.push_back(&child);
    }
    return count;
}

/// One shipped level and its rigid bodies.
struct LevelBodies {
    std::string key;
    int bodies = 0;
};

/// The busiest of the given levels (the first of equals), or an empty key when none can be read.
inline LevelBodies Busiest(const std::filesystem::path& dataRoot, const std::vector<std::string>& keys,
                           std::vector<LevelBodies>* scanned = nullptr) {
    LevelBodies best{"", -1};
    for (const std::string& key : keys) {
        const int bodies = BodiesIn(dataRoot, key);
        if (scanned) scanned->push_back({key, bodies});
        if (bodies > best.bodies) best = {key, bodies};
    }
    if (best.bodies < 0) best.key.clear();
    return best;
}

}  // namespace LevelTickBench

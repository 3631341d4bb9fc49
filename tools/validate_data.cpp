// jb_validate [DATA_DIR]: checks every file of the game's data; prints each problem with file, object path
// and field, and exits 1 when there is any (0 when all is well, 2 for a bad command line).
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "game/core/TypeRegistration.h"
#include "tools/DataValidator.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: jb_validate [DATA_DIR]   (default: %s)\n", JB_DATA_DIR);
        return 2;
    }
    const std::filesystem::path root = argc == 2 ? argv[1] : JB_DATA_DIR;
    if (!std::filesystem::is_directory(root)) {
        std::fprintf(stderr, "jb_validate: '%s' is not a folder\n", root.c_str());
        return 2;
    }
    Engine::Log::SetConsole(false);
    DEV::Scripts::RegisterGameTypes();
    Jointblade::Tools::DataValidator validator(root);
    validator.AddGameCheckers();
    std::vector<Engine::DataError> errors;
    const int files = validator.Run(errors);
    for (const auto& e : errors)
        std::printf("%s\n", e.ToString().c_str());
    std::printf("%d files checked, %zu problem%s\n", files, errors.size(), errors.size() == 1 ? "" : "s");
    return errors.empty() ? 0 : 1;
}

// Builds an asset bundle from resource files:
//   bundle_tool --root assets/Resources --name gifts --out gifts.bundle [--version 3] [--dep common]
//               [--scene Scenes/GiftRoom.json] <folder or file under the root>...
// A folder adds every file below it; the exit status is 0 on success.

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/resources/AssetBundle.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    Engine::AssetBundleBuilder::Plan plan;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--root" && hasValue)
            plan.root = argv[++i];
        else if (arg == "--name" && hasValue)
            plan.name = argv[++i];
        else if (arg == "--out" && hasValue)
            output = argv[++i];
        else if (arg == "--version" && hasValue)
            plan.version = std::atoi(argv[++i]);
        else if (arg == "--dep" && hasValue)
            plan.dependencies.push_back(argv[++i]);
        else if (arg == "--scene" && hasValue)
            plan.scenes.push_back(argv[++i]);
        else if (Engine::Files::DirectoryExists(plan.root / arg))
            for (auto& file : Engine::AssetBundleBuilder::ListAssets(plan.root, arg))
                plan.assets.push_back(file);
        else
            plan.assets.push_back(arg);
    }
    if (plan.root.empty() || plan.name.empty() || output.empty()) {
        std::fprintf(stderr, "usage: bundle_tool --root DIR --name NAME --out FILE [--version N] [--dep NAME] "
                             "[--scene FILE] FOLDER|FILE...\n");
        return 2;
    }
    if (!Engine::AssetBundleBuilder::BuildToFile(plan, output))
        return 1;
    std::printf("%s: %zu assets, %zu scenes\n", output.c_str(), plan.assets.size(), plan.scenes.size());
    return 0;
}

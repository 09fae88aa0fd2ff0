/*
 * Fills the lookup tables for sprites, sounds, templates and scenes at boot, then answers queries
 * from them. loadAll runs its stages in a fixed order, since building a template or scene checks
 * sprite and sound names against the catalogues filled earlier. Templates load on demand and
 * recursively: prefab hands the parsed items to buildTemplates, which calls prefab again for a
 * template used inside. These nested calls share the loading_ set, which ends a cycle or an
 * overlong chain.
 */
#include "engine/data/resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/scene_builder.h"
#include "engine/runtime.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> filesWithExtension(const fs::path& folder, const char* ext) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ext) out.push_back(it->path());
    // Directory iteration has no fixed order; sorting makes the load order, and so which of two
    // clashing items is reported, the same on each run.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

bool Resources::loadCatalogue(const std::string& folder, const char* ext, const char* keyword,
                              std::map<std::string, DataNode>& into, DataError& err) {
    for (const fs::path& file : filesWithExtension(fs::path(dataDir_) / folder, ext)) {
        std::vector<DataNode> items;
        if (!loadDocument(file.string(), items, err)) return false;
        for (DataNode& n : items) {
            if (n.keyword != keyword || n.args.empty()) {
                err = n.error(std::string("expected '") + keyword + " PATH ...'");
                return false;
            }
            const std::string path = n.args[0];
            if (into.count(path)) {
                err = n.error(std::string(keyword) + " '" + path + "' is described twice");
                return false;
            }
            into.emplace(path, std::move(n));
        }
    }
    return true;
}

bool Resources::loadAll(DataError& err) {
    if (!fs::is_directory(dataDir_)) {
        err = {dataDir_, 0, "the data folder does not exist (use --data DIR)"};
        return false;
    }
    if (!loadCatalogue("sprites", ".sprites", "sprite", sprites_, err)) return false;
    if (!loadCatalogue("sounds", ".sounds", "sound", sounds_, err)) return false;
    if (!rt_.animation.loadLibrary((fs::path(dataDir_) / "anims").string(), err)) return false;
    // Sources run once the catalogues are filled and before the template files are read, so a
    // template can use what a source registered with addPrefab.
    for (Source& s : sources_)
        if (!s(rt_, err)) return false;
    // Every template file is read now, so a broken one stops the game at start.
    const fs::path prefabRoot = fs::path(dataDir_) / "prefabs";
    for (const fs::path& file : filesWithExtension(prefabRoot, ".prefab")) {
        std::string path = fs::relative(file, prefabRoot).replace_extension().generic_string();
        if (!prefab(path, err)) return false;
    }
    return loadScenes(err);
}

bool Resources::hasPrefab(std::string_view path) const { return prefabs_.find(path) != prefabs_.end(); }

GameObject* Resources::prefab(std::string_view path) {
    DataError ignored;
    return prefab(path, ignored);
}

GameObject* Resources::prefab(std::string_view path, DataError& err) {
    // A path registered through addPrefab is found before the disk is looked at, so it wins over a
    // file of the same name.
    if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
    const std::string file = (fs::path(dataDir_) / "prefabs" / (std::string(path) + ".prefab")).string();
    if (path.empty() || path.find("..") != std::string_view::npos || !fs::is_regular_file(file)) {
        // The empty file name tells the scene builder that the fault lies with the line naming the
        // template, and it fills in that line's place.
        err = {"", 0, "no template '" + std::string(path) + "'"};
        return nullptr;
    }
    // With a using b and b using a, loading_ holds both when a is asked for again. A prefab field
    // pointing back at its own template ends here too.
    if (loading_.count(path)) {
        err = {file, 0, "the template uses itself"};
        return nullptr;
    }
    // Paths in loading_ are distinct, so its size is the current depth: 32 may be open at once and
    // the 33rd is refused.
    if (loading_.size() >= kMaxTemplateDepth) {
        err = {file, 0, "templates are used more than " + std::to_string(kMaxTemplateDepth) + " deep"};
        return nullptr;
    }
    loading_.emplace(path);
    std::vector<DataNode> items;
    std::vector<GameObject*> roots;
    const bool ok = loadDocument(file, items, err) && buildTemplates(rt_, items, roots, err);
    // Taken out before the result is looked at, so a failed load does not make a later try look
    // like a cycle.
    loading_.erase(loading_.find(path));
    if (!ok) return nullptr;
    if (roots.size() != 1) {
        err = {file, 0, "a template file holds exactly one top-level object"};
        return nullptr;
    }
    prefabs_.emplace(std::string(path), roots[0]);
    return roots[0];
}

bool Resources::loadScenes(DataError& err) {
    for (const fs::path& file : filesWithExtension(fs::path(dataDir_) / "scenes", ".scene")) {
        const std::string stem = file.stem().string();
        int index = -1;
        const std::size_t us = stem.find('_');
        // 3_city gives 3; a stem with no underscore, such as 3, is read whole because substr takes
        // npos as up to the end.
        if (!parseIntValue(stem.substr(0, us), index) || index < 0) {
            err = {file.string(), 0, "a scene file is named <index>_<name>.scene"};
            return false;
        }
        if (scenes_.count(index)) {
            err = {file.string(), 0, "scene " + std::to_string(index) + " is also " + sceneFiles_[index]};
            return false;
        }
        std::vector<DataNode> items;
        std::vector<GameObject*> roots;
        if (!loadDocument(file.string(), items, err)) return false;
        if (!buildTemplates(rt_, items, roots, err)) return false;
        scenes_[index] = std::move(roots);
        sceneFiles_[index] = file.string();
    }
    return true;
}

const std::string* Resources::spritePath(std::string_view path) const {
    const auto it = sprites_.find(std::string(path));
    return it == sprites_.end() ? nullptr : &it->first;
}

bool Resources::spriteSize(std::string_view path, int& width, int& height) const {
    const auto it = sprites_.find(std::string(path));
    const std::string* size = it == sprites_.end() ? nullptr : it->second.attr("size");
    Vec2 v;
    if (!size || !parseVec2Value(*size, v)) return false;
    // The cast drops a fraction: 64.9,32 gives 64 by 32. Both outputs stay untouched when false is
    // returned.
    width = static_cast<int>(v.x);
    height = static_cast<int>(v.y);
    return true;
}

const std::vector<GameObject*>* Resources::scene(int index) const {
    auto it = scenes_.find(index);
    return it == scenes_.end() ? nullptr : &it->second;
}

const std::string& Resources::sceneFile(int index) const {
    static const std::string none;
    auto it = sceneFiles_.find(index);
    return it == sceneFiles_.end() ? none : it->second;
}

}  // namespace eng

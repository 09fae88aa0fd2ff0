#pragma once
// Everything loaded by path: templates ("kvmoto/mo0", "gifts/4", "blocks/tut0"),
// sprites ("textures/pause/check1"), sounds ("coso/co1") and the scenes by
// index. All of it is read and checked when the game boots, so a mistake in
// the data stops the game at start with the file and line, never mid-run.
//
// Files under the data folder:
//   prefabs/<path>.prefab   one template each, named by its path
//   scenes/<index>_<name>.scene
//   sprites/*.sprites       one `sprite PATH ...` item per picture
//   sounds/*.sounds         one `sound PATH ...` item per clip
//   anims/<path>.anim       animator controllers (engine/anim)
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/document.h"

namespace eng {

class Runtime;
class GameObject;

class Resources {
public:
    // How deep templates may use templates: deep enough for any scene, and a
    // chain that goes on (a generated file gone wrong) stops here.
    static constexpr std::size_t kMaxTemplateDepth = 32;

    explicit Resources(Runtime& rt) : rt_(rt) {}

    const std::string& dataDir() const { return dataDir_; }
    void setDataDir(std::string dir) { dataDir_ = std::move(dir); }

    // Content the game makes from its own compact files (obstacle blocks)
    // registers here; sources run at boot before the scenes are read.
    using Source = std::function<bool(Runtime&, DataError&)>;
    void addSource(Source source) { sources_.push_back(std::move(source)); }
    void addPrefab(const std::string& path, GameObject* prototype) { prefabs_[path] = prototype; }

    bool loadAll(DataError& err);

    // The template at a path, loading its file on first use; nullptr when none.
    GameObject* prefab(std::string_view path);
    GameObject* prefab(std::string_view path, DataError& err);
    bool hasPrefab(std::string_view path) const;

    bool hasSprite(std::string_view path) const { return sprites_.count(std::string(path)) > 0; }
    bool hasSound(std::string_view path) const { return sounds_.count(std::string(path)) > 0; }
    const std::map<std::string, DataNode>& sprites() const { return sprites_; }
    // The catalogue's own copy of a sprite's path (stable while the game
    // runs), or nullptr when there is no such sprite.
    const std::string* spritePath(std::string_view path) const;
    // A sprite's size in pixels as its description gives it; false when unknown.
    bool spriteSize(std::string_view path, int& width, int& height) const;
    const std::map<std::string, DataNode>& sounds() const { return sounds_; }

    // The top-level template objects of a scene; nullptr for an unknown index.
    const std::vector<GameObject*>* scene(int index) const;
    const std::string& sceneFile(int index) const;

private:
    bool loadCatalogue(const std::string& folder, const char* ext, const char* keyword,
                       std::map<std::string, DataNode>& into, DataError& err);
    bool loadScenes(DataError& err);

    Runtime& rt_;
    std::string dataDir_;
    std::vector<Source> sources_;
    std::map<std::string, GameObject*, std::less<>> prefabs_;
    std::set<std::string, std::less<>> loading_;  // files being read, to catch a template that uses itself
    std::map<std::string, DataNode> sprites_;
    std::map<std::string, DataNode> sounds_;
    std::map<int, std::vector<GameObject*>> scenes_;
    std::map<int, std::string> sceneFiles_;
};

}  // namespace eng

/*
 * Sets up the engine's services, drives them through a frame in a fixed order, and replaces
 * scenes. A scene asked for with requestScene() waits in pendingScene_ until step() has run the
 * updates, routines, animation and physics and flushed deletions, so none of these has its objects
 * replaced midway. A load that fails there leaves its message in failure_, which failed() reports
 * to the caller.
 */
#include "engine/runtime.h"

#include <cstdio>
#include <cstdlib>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/fx/particle_emitter.h"
#include "engine/physics/volume.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/shape.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_elements.h"

namespace eng {

Runtime::Runtime(const RuntimeConfig& config)
    : random(config.seed), world(this), routines(clock), resources(*this), store_(config.store) {
    // store() dereferences this pointer unchecked, so a missing store has to stop the program
    // here.
    if (!store_) {
        std::fprintf(stderr, "lanerider: internal error: the game runs without a profile store\n");
        std::abort();
    }
    if (config.audio) {
        audio_ = config.audio;
    } else {
        // audio() needs a backend to refer to even in a silent run. This one is owned here; a
        // backend from the config stays the caller's.
        ownedAudio_ = std::make_unique<SilentAudio>();
        audio_ = ownedAudio_.get();
    }
    resources.setDataDir(config.dataDir);
    // Routines end with what they run on: a deactivated object loses those of the whole object, a
    // destroyed component just its own.
    world.onObjectDeactivated = [this](GameObject& o) { routines.stopAllOn(o); };
    world.onComponentDestroyed = [this](Component& c) { routines.stopAll(c); };

    registry.add<Volume>();
    registry.add<Animator>();
    registry.add<AudioSource>();
    registry.add<Shape>();
    registry.add<ParticleEmitter>();
    registry.add<Camera>();
    registry.add<Light>();
    registry.add<Canvas>();
    registry.add<UiRect>();
    registry.add<Image>();
    registry.add<Text>();
    registry.add<Button>();
    registry.add<ScrollList>();
}

Runtime::~Runtime() = default;

void Runtime::contextMissing(const char* type) {
    std::fprintf(stderr, "lanerider: internal error: no game context of type %s\n", type);
    std::abort();
}

bool Runtime::boot(DataError& err) { return resources.loadAll(err); }

bool Runtime::loadSceneNow(int index, DataError& err) {
    // Looked up before the old scene is destroyed, so an unknown index leaves the current scene
    // untouched.
    const std::vector<GameObject*>* protos = resources.scene(index);
    if (!protos) {
        err = {"", 0, "there is no scene " + std::to_string(index)};
        return false;
    }
    world.destroySceneObjects();
    effects.clear();
    mainCamera_ = ObjRef{};
    sceneIndex_ = index;
    std::vector<const GameObject*> sources(protos->begin(), protos->end());
    world.instantiateAll(sources, nullptr);
    return true;
}

GameObject* Runtime::mainCamera() {
    // The remembered camera is checked again at each call, since it may have been deleted,
    // switched off or retagged. Otherwise the tag search decides, and its result may be null.
    GameObject* cam = mainCamera_.get();
    if (cam && cam->activeInHierarchy() && cam->hasTag("MainCamera")) return cam;
    cam = world.findWithTag("MainCamera");
    mainCamera_ = ObjRef(cam);
    return cam;
}

void Runtime::broadcast(Name message, const MessageArg& arg) {
    // Receivers are collected first and held as references: a handler may create or delete
    // objects, which must not happen under the walk over the world.
    std::vector<ObjRef> targets;
    world.forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && answers(o, message)) targets.emplace_back(&o);
    });
    for (const ObjRef& t : targets) send(t.get(), message, arg);
}

void Runtime::addFrameObserver(FrameObserver& observer) { observers_.push_back(&observer); }

void Runtime::removeFrameObserver(FrameObserver& observer) {
    std::erase(observers_, &observer);
}

void Runtime::notifyFocus(bool focused) {
    for (FrameObserver* o : observers_) o->onFocus(*this, focused);
    broadcast("OnApplicationFocus"_n, focused ? 1 : 0);
    broadcast("OnApplicationPause"_n, focused ? 0 : 1);
}

void Runtime::step() {
    for (FrameObserver* o : observers_) o->beforeFrame(*this);
    clock.beginFrame();
    screenDraws.clear();
    ui.handleTouches(world, input);
    world.runStarts();
    world.runUpdates();
    routines.resume();
    animation.step(clock.deltaTime());
    effects.step(clock.deltaTime());
    physics.step();
    world.flushDestroyed();
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        // Cleared before loading, so a request made during the load survives to the next frame and
        // a failed one is not repeated.
        pendingScene_ = -1;
        DataError err;
        if (!loadSceneNow(index, err)) failure_ = err.str();
    }
    for (FrameObserver* o : observers_) o->afterFrame(*this);
    input.endFrame();
}

}  // namespace eng

#pragma once
// One running game: the world of objects and every engine service the
// components reach through rt(). One frame, in this order (docs/frame.md):
//   0. clock        the frame counter moves on; the screen draws of the last frame go
//   1. input        buttons pressed by touches that ended this frame
//   2. frame steps  start() of new components, then update() of all
//   3. routines     timed routines whose wait is over
//   4. animators    clips advance, their events fire; the effects age
//   5. volumes      trigger enter / stay / exit
//   6. deletions    objects deleted during the frame go
//   7. scene load   a requested scene replaces the current one
// then the frame's input is cleared.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/component_registry.h"
#include "engine/core/messages.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/fx/effects.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics_world.h"
#include "engine/scene3d/render_settings.h"
#include "engine/store/key_value_store.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/time/routines.h"
#include "engine/ui/screen_draws.h"
#include "engine/ui/ui_system.h"

namespace eng {

class Runtime;

// Watches every frame from outside the game: record and replay, the
// autopilot, soak samplers. beforeFrame runs at the very start of step(),
// when the input of the frame is complete (an observer may still add to it:
// the autopilot presses its keys there); afterFrame runs at its very end,
// before the frame's input is cleared. onFocus sees the window's focus
// notices, which reach the game between frames.
class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    virtual void beforeFrame(Runtime& rt) = 0;
    virtual void afterFrame(Runtime&) {}
    virtual void onFocus(Runtime&, bool /*focused*/) {}
};

struct RuntimeConfig {
    std::string dataDir;
    std::uint64_t seed = 1;
    KeyValueStore* store = nullptr;  // required
    AudioBackend* audio = nullptr;   // nullptr: silent
};

class Runtime {
public:
    explicit Runtime(const RuntimeConfig& config);
    ~Runtime();
    Runtime(const Runtime&) = delete;

    // Registers the engine's own components; the game adds its own before boot().
    ComponentRegistry registry;
    Clock clock;
    Random random;
    InputState input;
    PhysicsWorld physics;
    AnimationSystem animation;
    UiSystem ui;
    World world;
    Routines routines;
    Resources resources;
    ScreenDraws screenDraws;  // emptied as each frame begins
    RenderSettings render;
    Effects effects;  // particles, shake, flash, speed lines
    DeviceInfo device;

    KeyValueStore& store() const { return *store_; }
    AudioBackend& audio() const { return *audio_; }

    // Loads and checks all data (sprites, sounds, clips, templates, scenes).
    bool boot(DataError& err);

    void step();  // one frame

    // Observers are called in the order they were added; none may be added
    // or removed from inside an observer call.
    void addFrameObserver(FrameObserver& observer);
    void removeFrameObserver(FrameObserver& observer);

    void requestScene(int index) { pendingScene_ = index; }
    int pendingScene() const { return pendingScene_; }  // -1: none requested
    bool loadSceneNow(int index, DataError& err);
    int sceneIndex() const { return sceneIndex_; }
    // A scene that failed to load mid-run stops the game with this message.
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    GameObject* mainCamera();

    // Sends a message to every active object of the scene (application
    // focus and pause notices from the window).
    void broadcast(Name message, const MessageArg& arg = {});
    // The window lost or regained focus: OnApplicationFocus (1 focused, 0
    // not) and OnApplicationPause (1 paused, 0 resumed) reach every object.
    void notifyFocus(bool focused);

    // The game's own objects that live as long as the runtime (its class-wide
    // values, the texts it loaded), one per type, owned here. Setting one of
    // a type already held replaces it.
    template <class T>
    void setContext(std::shared_ptr<T> context) {
        for (Context& c : contexts_)
            if (c.type == typeKey<T>()) {
                c.object = std::move(context);
                return;
            }
        contexts_.push_back({typeKey<T>(), std::move(context)});
    }
    template <class T>
    T& context() const {
        if (T* c = findContext<T>()) return *c;
        contextMissing(typeid(T).name());
    }
    // nullptr when there is none (the engine's demo runs without the game).
    template <class T>
    T* findContext() const {
        for (const Context& c : contexts_)
            if (c.type == typeKey<T>()) return static_cast<T*>(c.object.get());
        return nullptr;
    }

private:
    [[noreturn]] static void contextMissing(const char* type);

    KeyValueStore* store_;
    std::unique_ptr<AudioBackend> ownedAudio_;
    AudioBackend* audio_;
    // One address per type, so finding a context compares pointers only.
    template <class T>
    static const void* typeKey() {
        static const char key = 0;
        return &key;
    }
    struct Context {
        const void* type;
        std::shared_ptr<void> object;
    };
    std::vector<Context> contexts_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    std::string failure_;
    ObjRef mainCamera_;
    std::vector<FrameObserver*> observers_;
};

}  // namespace eng

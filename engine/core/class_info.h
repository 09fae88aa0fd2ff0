#pragma once
// What the engine knows about a component class: its name, the fields that
// scene data may set, and its handler table for named messages. A class
// describes itself once in a static describe() function:
//
//   class SpeedManager : public eng::ComponentOf<SpeedManager> {
//   public:
//       static constexpr const char* kClassName = "SpeedManager";
//       static void describe(eng::ClassBuilder<SpeedManager>& b) {
//           b.field("spd", &SpeedManager::spd);
//           b.message<&SpeedManager::GoGo>("GoGo");
//       }
//       ...
//   };
//
// Handlers are bound at compile time; the table is indexed by the interned
// message name, so a dispatch is an index and a null check.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/message_arg.h"
#include "engine/core/name.h"
#include "engine/core/object_ref.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/resource_refs.h"

namespace eng {

enum class FieldKind {
    Int, Float, Bool, Text, Vec2, Vec3, Color,
    Object, ObjectList, ComponentOnObject,
    Prefab, PrefabList, Sound, SoundList, Sprite, SpriteList,
    IntList, FloatList, TextList
};
const char* fieldKindName(FieldKind k);

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<void*(Component&)> address;
    // For ComponentOnObject: the class the referenced object must carry.
    std::function<bool(const GameObject&)> accepts;
    std::string requiredClass;
};

using MessageHandler = void (*)(Component&, const MessageArg&);

struct MessageInfo {
    Name name;
    ArgKind arg;
    MessageHandler handler;
};

struct ClassInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MessageInfo> messages;
    std::vector<MessageHandler> table;  // indexed by Name id
    std::function<std::unique_ptr<Component>()> create;
    // Checks a component's data once its scene file is read (paths, clips,
    // event names); returns false with a message when something is wrong.
    bool (*validate)(const Component&, Runtime&, std::string& error) = nullptr;
    bool hasUpdate = false;
    // A field that refers to another object: a copy of the template points
    // it at the copied object.
    bool hasObjectFields = false;

    MessageHandler handler(Name n) const { return n.id() < table.size() ? table[n.id()] : nullptr; }
    const MessageInfo* message(Name n) const;
    const FieldInfo* field(std::string_view name) const;
};

namespace detail {

template <class F> struct FieldKindOf;
template <> struct FieldKindOf<int> { static constexpr FieldKind value = FieldKind::Int; };
template <> struct FieldKindOf<float> { static constexpr FieldKind value = FieldKind::Float; };
template <> struct FieldKindOf<bool> { static constexpr FieldKind value = FieldKind::Bool; };
template <> struct FieldKindOf<std::string> { static constexpr FieldKind value = FieldKind::Text; };
template <> struct FieldKindOf<Vec2> { static constexpr FieldKind value = FieldKind::Vec2; };
template <> struct FieldKindOf<Vec3> { static constexpr FieldKind value = FieldKind::Vec3; };
template <> struct FieldKindOf<Color> { static constexpr FieldKind value = FieldKind::Color; };
template <> struct FieldKindOf<ObjRef> { static constexpr FieldKind value = FieldKind::Object; };
template <> struct FieldKindOf<std::vector<ObjRef>> { static constexpr FieldKind value = FieldKind::ObjectList; };
template <> struct FieldKindOf<PrefabRef> { static constexpr FieldKind value = FieldKind::Prefab; };
template <> struct FieldKindOf<std::vector<PrefabRef>> { static constexpr FieldKind value = FieldKind::PrefabList; };
template <> struct FieldKindOf<SoundRef> { static constexpr FieldKind value = FieldKind::Sound; };
template <> struct FieldKindOf<std::vector<SoundRef>> { static constexpr FieldKind value = FieldKind::SoundList; };
template <> struct FieldKindOf<SpriteRef> { static constexpr FieldKind value = FieldKind::Sprite; };
template <> struct FieldKindOf<std::vector<SpriteRef>> { static constexpr FieldKind value = FieldKind::SpriteList; };
template <> struct FieldKindOf<std::vector<int>> { static constexpr FieldKind value = FieldKind::IntList; };
template <> struct FieldKindOf<std::vector<float>> { static constexpr FieldKind value = FieldKind::FloatList; };
template <> struct FieldKindOf<std::vector<std::string>> { static constexpr FieldKind value = FieldKind::TextList; };

template <class M> struct Member;
template <class C> struct Member<void (C::*)()> { using Class = C; using Arg = void; };
template <class C, class A> struct Member<void (C::*)(A)> { using Class = C; using Arg = std::remove_cvref_t<A>; };

template <class A> constexpr ArgKind argKind() {
    if constexpr (std::is_void_v<A>) return ArgKind::None;
    else if constexpr (std::is_same_v<A, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<A, std::string>) return ArgKind::Text;
    else if constexpr (std::is_same_v<A, GameObject*>) return ArgKind::Object;
    else if constexpr (std::is_same_v<A, std::vector<int>>) return ArgKind::IntArray;
    else static_assert(sizeof(A) == 0, "a message takes nothing, int, std::string, GameObject* or std::vector<int>");
}

void reportArgMismatch(const Component& c, ArgKind expected, const MessageArg& got);

template <auto M>
void invokeMessage(Component& c, const MessageArg& arg) {
    using T = typename Member<decltype(M)>::Class;
    using A = typename Member<decltype(M)>::Arg;
    T& self = static_cast<T&>(c);
    if constexpr (std::is_void_v<A>) {
        (self.*M)();
    } else if (const A* value = std::get_if<A>(&arg)) {
        (self.*M)(*value);
    } else {
        reportArgMismatch(c, argKind<A>(), arg);
    }
}

template <class T>
concept Describable = requires { T::describe; };

}  // namespace detail

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class F>
    ClassBuilder& field(std::string_view name, F T::*member) {
        return add<F>(name, [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); });
    }
    // A field kept in a part of the component, a member `part` whose type
    // several classes share: the scene names it like any other field.
    template <class P, class F>
    ClassBuilder& field(std::string_view name, P T::*part, F P::*member) {
        return add<F>(name, [part, member](Component& c) -> void* { return &((static_cast<T&>(c).*part).*member); });
    }

    template <auto M>
    ClassBuilder& message(std::string_view name) {
        using A = typename detail::Member<decltype(M)>::Arg;
        const Name n{name};
        if (info_.table.size() <= n.id()) info_.table.resize(n.id() + 1, nullptr);
        info_.table[n.id()] = &detail::invokeMessage<M>;
        info_.messages.push_back({n, detail::argKind<A>(), &detail::invokeMessage<M>});
        return *this;
    }

    template <bool (T::*V)(Runtime&, std::string&) const>
    ClassBuilder& validate() {
        info_.validate = [](const Component& c, Runtime& rt, std::string& error) {
            return (static_cast<const T&>(c).*V)(rt, error);
        };
        return *this;
    }

private:
    template <class F>
    ClassBuilder& add(std::string_view name, std::function<void*(Component&)> address) {
        FieldInfo f;
        f.name = std::string(name);
        f.address = std::move(address);
        if constexpr (requires { typename F::Target; }) {
            using Target = typename F::Target;
            f.kind = FieldKind::ComponentOnObject;
            f.accepts = [](const GameObject& o) { return o.template get<Target>() != nullptr; };
            f.requiredClass = Target::kClassName;
        } else {
            f.kind = detail::FieldKindOf<F>::value;
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    ClassInfo& info_;
};

template <class T>
const ClassInfo& classInfoOf() {
    static const ClassInfo info = [] {
        ClassInfo i;
        i.name = T::kClassName;
        ClassBuilder<T> b{i};
        if constexpr (detail::Describable<T>) T::describe(b);
        i.create = [] { return std::unique_ptr<Component>(new T()); };
        i.hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        i.hasObjectFields = std::any_of(i.fields.begin(), i.fields.end(), [](const FieldInfo& f) {
            return f.kind == FieldKind::Object || f.kind == FieldKind::ComponentOnObject ||
                   f.kind == FieldKind::ObjectList;
        });
        return i;
    }();
    return info;
}

// The base every component class derives from (and nothing deeper).
template <class T>
class ComponentOf : public Component {
public:
    const ClassInfo& info() const override { return classInfoOf<T>(); }
    static const ClassInfo& classRecord() { return classInfoOf<T>(); }
    std::unique_ptr<Component> clone() const override {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(*this)));
    }

    // Components come and go with every block: a deleted one's memory goes
    // to the next of the same size (a class derived further, of another
    // size, uses the heap as usual).
    static void* operator new(std::size_t size) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned components are not kept");
        return size == sizeof(T) ? RecycledMemory<sizeof(T)>::take() : ::operator new(size);
    }
    static void operator delete(void* p, std::size_t size) noexcept {
        if (size == sizeof(T)) RecycledMemory<sizeof(T)>::give(p);
        else ::operator delete(p);
    }

protected:
    ComponentOf() = default;
    ComponentOf(const ComponentOf&) = default;
};

}  // namespace eng

/*
 * Turns parsed data items into prototype objects with their components and field values. A build
 * has three passes over shared lists: the first creates the objects and sets plain fields,
 * queueing references between objects; the second resolves the queue, once the objects it may name
 * exist; the third runs the validators, which thus see complete components. A used template is
 * fetched through Resources, which may start another build inside this one, with lists of its own.
 * The first error ends the build and is left in the caller's DataError.
 */
#include "engine/data/scene_builder.h"

#include "engine/runtime.h"

namespace eng {
namespace {

// A reference waiting for the second pass. The pointers are borrowed: node points into the
// caller's items, which must stay in place until build returns.
struct PendingRef {
    Component* component;
    const FieldInfo* field;
    std::string value;
    const DataNode* node;
};

class Builder {
public:
    Builder(Runtime& rt, DataError& err) : rt_(rt), err_(err) {}

    bool build(const std::vector<DataNode>& items, std::vector<GameObject*>& roots) {
        for (const DataNode& n : items) {
            if (n.keyword == "object") {
                GameObject* o = object(n, nullptr);
                if (!o) return false;
                roots.push_back(o);
            } else if (n.keyword == "use") {
                GameObject* o = use(n, nullptr);
                if (!o) return false;
                roots.push_back(o);
            } else {
                return fail(n, "expected 'object' or 'use' at the top level, not '" + n.keyword + "'");
            }
        }
        // lookup searches these by name, so they are set only after the whole file has been read
        // and before the first resolve.
        roots_ = &roots;
        // Resolved in the order written, so when a 'set' changes a reference queued earlier for
        // the same field, the 'set' wins.
        for (const PendingRef& p : pending_)
            if (!resolve(p)) return false;
        // A component both created and changed by 'set' in this file is listed twice. Each check
        // sees the final values, so a fault is reported at the earlier of the two lines.
        for (auto& [c, node] : made_) {
            std::string message;
            if (c->info().validate && !c->info().validate(*c, rt_, message)) return fail(*node, message);
        }
        return true;
    }

private:
    bool fail(const DataNode& n, std::string message) {
        err_ = n.error(std::move(message));
        return false;
    }

    // Only the keys written are applied; the rest stay as created or copied. allowName is true for
    // 'use', whose argument is the template path; an 'object' has its name as argument already.
    bool transform(const DataNode& n, GameObject& o, bool allowName) {
        for (const auto& [k, v] : n.attrs) {
            Vec3 vec;
            bool flag;
            if (k == "tag") {
                o.setTag(v);
            } else if (k == "name" && allowName) {
                o.setName(v);
            } else if (k == "pos" || k == "rot" || k == "scale") {
                if (!parseVec3Value(v, vec)) return fail(n, k + " expects x,y,z, got '" + v + "'");
                if (k == "pos") o.setLocalPosition(vec);
                else if (k == "rot") o.setLocalEuler(vec);
                else o.setLocalScale(vec);
            } else if (k == "active" || k == "survive") {
                if (!parseBoolValue(v, flag)) return fail(n, k + " expects 0 or 1, got '" + v + "'");
                if (k == "active") o.setActive(flag);
                else o.setSurvivesSceneLoad(flag);
            } else {
                return fail(n, "an object takes name, tag, pos, rot, scale, active and survive, not '" + k + "'");
            }
        }
        return true;
    }

    GameObject* object(const DataNode& n, GameObject* parent) {
        if (n.args.size() != 1) {
            fail(n, "'object' takes one name");
            return nullptr;
        }
        GameObject* o = rt_.world.createPrototype(n.args[0], parent);
        if (!transform(n, *o, false)) return nullptr;
        for (const DataNode& c : n.children)
            if (!item(c, *o)) return nullptr;
        return o;
    }

    GameObject* use(const DataNode& n, GameObject* parent) {
        if (n.args.size() != 1) {
            fail(n, "'use' takes one template path");
            return nullptr;
        }
        DataError inner;
        GameObject* proto = rt_.resources.prefab(n.args[0], inner);
        if (!proto) {
            // An empty file means the template was not found, so this line is blamed. Otherwise
            // the fault is inside the template, and its own file and line are kept.
            err_ = inner.file.empty() ? n.error("no template '" + n.args[0] + "'") : inner;
            return nullptr;
        }
        // Changes below go to the copy; proto is shared through the cache by whoever uses the same
        // path.
        GameObject* o = rt_.world.copyPrototype(*proto, parent);
        if (!transform(n, *o, true)) return nullptr;
        for (const DataNode& c : n.children)
            if (!item(c, *o)) return nullptr;
        return o;
    }

    // Children are handled in file order, so a 'set' finds just what the lines above it, or the
    // used template, have already brought.
    bool item(const DataNode& n, GameObject& owner) {
        if (n.keyword == "object") return object(n, &owner) != nullptr;
        if (n.keyword == "use") return use(n, &owner) != nullptr;
        if (n.keyword == "set") return setOnExisting(n, owner);
        return component(n, owner);
    }

    // `set [child/path] Class field=value ...`: changes fields of a component
    // that a used template brought along.
    bool setOnExisting(const DataNode& n, GameObject& owner) {
        // 'set Wheel speed=3' works on the owner itself, 'set body Wheel speed=3' on its child
        // body.
        if (n.args.empty() || n.args.size() > 2) return fail(n, "'set' takes [child/path] Component field=value ...");
        GameObject* target = &owner;
        if (n.args.size() == 2) {
            target = owner.find(n.args[0]);
            if (!target) return fail(n, "'" + owner.path() + "' has no child '" + n.args[0] + "'");
        }
        const std::string& cls = n.args.back();
        Component* c = nullptr;
        for (const auto& comp : target->components())
            if (comp->info().name == cls) c = comp.get();
        if (!c) return fail(n, "'" + target->path() + "' has no " + cls);
        made_.emplace_back(c, &n);  // checked again with its new fields
        return fields(n, *c);
    }

    bool component(const DataNode& n, GameObject& owner) {
        const ClassInfo* info = rt_.registry.find(n.keyword);
        if (!info) return fail(n, "unknown component '" + n.keyword + "'");
        if (!n.args.empty()) return fail(n, n.keyword + ": fields are written name=value ('" + n.args[0] + "')");
        Component* c = owner.addComponent(info->create());
        made_.emplace_back(c, &n);
        return fields(n, *c);
    }

    // Shared by new components and 'set': a field not named keeps its default or the template's
    // value.
    bool fields(const DataNode& n, Component& component) {
        Component* c = &component;
        const ClassInfo* info = &c->info();
        for (const auto& [k, v] : n.attrs) {
            // Taken before the field lookup, so a class field called enabled could not be reached
            // from a file.
            if (k == "enabled") {
                bool on;
                if (!parseBoolValue(v, on)) return fail(n, "enabled expects 0 or 1, got '" + v + "'");
                c->setEnabled(on);
                continue;
            }
            const FieldInfo* f = info->field(k);
            if (!f) {
                std::string known;
                for (const FieldInfo& fi : info->fields) known += (known.empty() ? "" : ", ") + fi.name;
                return fail(n, info->name + " has no field '" + k + "'" +
                                   (known.empty() ? " (it has no fields)" : " (fields: " + known + ")"));
            }
            if (!setField(n, *c, *f, v)) return false;
        }
        return true;
    }

    bool expect(const DataNode& n, const FieldInfo& f, const std::string& v) {
        return fail(n, "field '" + f.name + "' expects " + fieldKindName(f.kind) + ", got '" + v + "'");
    }

    bool setField(const DataNode& n, Component& c, const FieldInfo& f, const std::string& v) {
        // The casts below rely on f.kind matching the member's real type; a field registered with
        // the wrong kind would have its memory written as another type.
        void* p = f.address(c);
        std::vector<std::string> list;
        switch (f.kind) {
            case FieldKind::Int:
                // expect records the error and yields false, so the whole expression is true only
                // when the parse succeeded.
                return parseIntValue(v, *static_cast<int*>(p)) || expect(n, f, v);
            case FieldKind::Float:
                return parseFloatValue(v, *static_cast<float*>(p)) || expect(n, f, v);
            case FieldKind::Bool:
                return parseBoolValue(v, *static_cast<bool*>(p)) || expect(n, f, v);
            case FieldKind::Text:
                *static_cast<std::string*>(p) = v;
                return true;
            case FieldKind::Vec2:
                return parseVec2Value(v, *static_cast<Vec2*>(p)) || expect(n, f, v);
            case FieldKind::Vec3:
                return parseVec3Value(v, *static_cast<Vec3*>(p)) || expect(n, f, v);
            case FieldKind::Color:
                return parseColorValue(v, *static_cast<Color*>(p)) || expect(n, f, v);
            case FieldKind::Object:
            case FieldKind::ObjectList:
            case FieldKind::ComponentOnObject:
                // Queued, not resolved: the target may stand further down the file, and roots_ is
                // not set yet.
                pending_.push_back({&c, &f, v, &n});
                return true;
            case FieldKind::Prefab:
                return prefabRef(n, f, v, *static_cast<PrefabRef*>(p));
            case FieldKind::PrefabList: {
                if (!parseListValue(v, list)) return expect(n, f, v);
                auto& out = *static_cast<std::vector<PrefabRef>*>(p);
                // The list replaces whatever the field held, so 'set' on a list copied from a
                // template does not add to it.
                out.assign(list.size(), {});
                for (std::size_t i = 0; i < list.size(); ++i)
                    if (!prefabRef(n, f, list[i], out[i])) return false;
                return true;
            }
            case FieldKind::Sound:
                return soundRef(n, v, *static_cast<SoundRef*>(p));
            case FieldKind::SoundList: {
                if (!parseListValue(v, list)) return expect(n, f, v);
                auto& out = *static_cast<std::vector<SoundRef>*>(p);
                out.assign(list.size(), {});
                for (std::size_t i = 0; i < list.size(); ++i)
                    if (!soundRef(n, list[i], out[i])) return false;
                return true;
            }
            case FieldKind::Sprite:
                return spriteRef(n, v, *static_cast<SpriteRef*>(p));
            case FieldKind::SpriteList: {
                if (!parseListValue(v, list)) return expect(n, f, v);
                auto& out = *static_cast<std::vector<SpriteRef>*>(p);
                out.assign(list.size(), {});
                for (std::size_t i = 0; i < list.size(); ++i)
                    if (!spriteRef(n, list[i], out[i])) return false;
                return true;
            }
            case FieldKind::IntList: {
                if (!parseListValue(v, list)) return expect(n, f, v);
                auto& out = *static_cast<std::vector<int>*>(p);
                out.assign(list.size(), 0);
                // The error quotes the element that failed: [1, x, 3] reports 'x', not the whole
                // list.
                for (std::size_t i = 0; i < list.size(); ++i)
                    if (!parseIntValue(list[i], out[i])) return expect(n, f, list[i]);
                return true;
            }
            case FieldKind::FloatList: {
                if (!parseListValue(v, list)) return expect(n, f, v);
                auto& out = *static_cast<std::vector<float>*>(p);
                out.assign(list.size(), 0.0f);
                for (std::size_t i = 0; i < list.size(); ++i)
                    if (!parseFloatValue(list[i], out[i])) return expect(n, f, list[i]);
                return true;
            }
            case FieldKind::TextList:
                if (!parseListValue(v, list)) return expect(n, f, v);
                *static_cast<std::vector<std::string>*>(p) = list;
                return true;
        }
        return expect(n, f, v);
    }

    bool prefabRef(const DataNode& n, const FieldInfo& f, const std::string& path, PrefabRef& out) {
        if (path.empty() || path == "none") {
            out = {};
            return true;
        }
        // Loaded at once rather than queued, since templates live outside this file. A template
        // naming itself here is refused by Resources as still loading.
        DataError inner;
        GameObject* proto = rt_.resources.prefab(path, inner);
        if (!proto) {
            err_ = inner.file.empty() ? n.error("field '" + f.name + "': no template '" + path + "'") : inner;
            return false;
        }
        out.path = path;
        out.proto = ObjRef(proto);
        return true;
    }

    bool soundRef(const DataNode& n, const std::string& path, SoundRef& out) {
        // The comma expression clears the reference, then returns true. Here and in spriteRef the
        // name is just checked against the catalogue, which has to be filled before a build.
        if (path.empty() || path == "none") return out = {}, true;
        if (!rt_.resources.hasSound(path)) return fail(n, "no sound '" + path + "' in data/sounds");
        out.path = path;
        return true;
    }

    bool spriteRef(const DataNode& n, const std::string& path, SpriteRef& out) {
        if (path.empty() || path == "none") return out = {}, true;
        if (!rt_.resources.hasSprite(path)) return fail(n, "no sprite '" + path + "' in data/sprites");
        out.path = path;
        return true;
    }

    // '@.' is the object itself, '@./arm' its child, '@..' its parent, '@../arm' a sibling, and
    // '@hero/arm' starts at the top-level object hero of this file.
    GameObject* lookup(const DataNode& n, GameObject& self, const std::string& text) {
        if (text.size() < 2 || text[0] != '@') {
            fail(n, "an object path starts with @, got '" + text + "'");
            return nullptr;
        }
        std::string_view path(text);
        path.remove_prefix(1);
        GameObject* from = nullptr;
        if (path == ".") return &self;
        if (path.rfind("./", 0) == 0) {
            from = &self;
            path.remove_prefix(2);
        } else if (path.rfind("../", 0) == 0 || path == "..") {
            from = self.parent();
            // '../arm' loses three characters and leaves 'arm'; a bare '..' loses two and leaves
            // nothing, which means the parent itself.
            path.remove_prefix(path.size() > 2 ? 3 : 2);
            if (!from) {
                fail(n, "'" + text + "': the object has no parent");
                return nullptr;
            }
            if (path.empty()) return from;
        } else {
            // For 'hero/arm' head is hero and path ends as arm. With no slash, head is the whole
            // text. Of top-level objects sharing a name, the last is taken.
            const std::size_t slash = path.find('/');
            const std::string_view head = path.substr(0, slash);
            for (GameObject* r : *roots_)
                if (r->name() == head) from = r;
            if (!from) {
                fail(n, "'" + text + "': no top-level object '" + std::string(head) + "' in this file");
                return nullptr;
            }
            if (slash == std::string_view::npos) return from;
            path.remove_prefix(slash + 1);
        }
        GameObject* found = from->find(path);
        if (!found) {
            // Name the first step that is missing.
            GameObject* at = from;
            std::string_view rest = path;
            // For '@hero/arm/hand' the walk starts at hero with rest 'arm/hand'; if arm exists but
            // hand does not, the error gives arm's path and names 'hand'.
            while (!rest.empty()) {
                const std::size_t slash = rest.find('/');
                const std::string_view head = rest.substr(0, slash);
                GameObject* next = at->child(head);
                if (!next) {
                    fail(n, "'" + text + "' leads nowhere: '" + at->path() + "' has no child '" + std::string(head) + "'");
                    return nullptr;
                }
                at = next;
                rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            }
        }
        return found;
    }

    bool resolve(const PendingRef& p) {
        void* addr = p.field->address(*p.component);
        // Relative paths start from the object that holds the component. For a 'set' aimed at a
        // child that is the child, not the object the 'set' line stands under.
        GameObject& self = p.component->object();
        if (p.field->kind == FieldKind::ObjectList) {
            std::vector<std::string> list;
            if (!parseListValue(p.value, list)) return expect(*p.node, *p.field, p.value);
            auto& out = *static_cast<std::vector<ObjRef>*>(addr);
            out.clear();
            for (const std::string& item : list) {
                // 'none' keeps its slot as an empty reference, so the later elements hold their
                // positions. An empty element is refused by lookup, unlike an empty single value
                // below.
                if (item == "none") {
                    out.emplace_back();
                    continue;
                }
                GameObject* o = lookup(*p.node, self, item);
                if (!o) return false;
                out.emplace_back(o);
            }
            return true;
        }
        if (p.value == "none" || p.value.empty()) {
            *static_cast<ObjRef*>(addr) = ObjRef{};
            return true;
        }
        GameObject* o = lookup(*p.node, self, p.value);
        if (!o) return false;
        // The check can see components written further down the file, as they have been added by
        // now. The field still stores the object, not the component.
        if (p.field->kind == FieldKind::ComponentOnObject && !p.field->accepts(*o))
            return fail(*p.node, "field '" + p.field->name + "': '" + p.value + "' has no " + p.field->requiredClass);
        *static_cast<ObjRef*>(addr) = ObjRef(o);
        return true;
    }

    Runtime& rt_;
    DataError& err_;
    std::vector<PendingRef> pending_;
    std::vector<std::pair<Component*, const DataNode*>> made_;
    std::vector<GameObject*>* roots_ = nullptr;
};

}  // namespace

// A new Builder for each call, so nested template loads do not mix their queues with this one.
bool buildTemplates(Runtime& rt, const std::vector<DataNode>& items, std::vector<GameObject*>& roots, DataError& err) {
    Builder b(rt, err);
    return b.build(items, roots);
}

}  // namespace eng

#pragma once
// Code attached to an animator state in a controller: told when the state is entered, on every step
// it plays (also while it fades in or out) and when it is left. Each animator gets its own copies,
// made from the controller's, so a behaviour may keep per-entry state in its members.
//
//   struct FootstepDust : eng::StateBehaviour {
//       int frame = 0;
//       void OnStateUpdate(eng::Animator& a, const eng::AnimatorStateInfo& s, int layer) override { ... }
//       static void Fields(eng::BehaviourFieldList<FootstepDust>& f) { f("frame", &FootstepDust::frame); }
//   };
//   JIFFY_STATE_BEHAVIOUR(FootstepDust)
//
// and in the controller: "behaviours": [{"type": "FootstepDust", "frame": 12}].
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/scene/Fields.h"

namespace eng {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}

    const std::string& TypeName() const { return typeName_; }

private:
    friend class StateBehaviourRegistry;
    std::string typeName_;
};

struct BehaviourField {
    std::string name;
    std::function<bool(StateBehaviour&, const Json&, FieldContext&)> read;
};

template <typename T>
class BehaviourFieldList {
public:
    explicit BehaviourFieldList(std::vector<BehaviourField>& out) : out_(out) {}
    template <typename V>
    BehaviourFieldList& operator()(std::string name, V T::*member) {
        out_.push_back({std::move(name), [member](StateBehaviour& b, const Json& j, FieldContext& c) {
                            return FieldCodec<V>::Read(j, static_cast<T&>(b).*member, c);
                        }});
        return *this;
    }

private:
    std::vector<BehaviourField>& out_;
};

struct StateBehaviourType {
    std::string name;
    std::function<std::unique_ptr<StateBehaviour>()> create;
    std::function<std::unique_ptr<StateBehaviour>(const StateBehaviour&)> clone;
    std::vector<BehaviourField> fields;
};

class StateBehaviourRegistry {
public:
    static void Register(StateBehaviourType type);
    static const StateBehaviourType* Find(const std::string& name);
    // Builds a behaviour from {"type": ..., fields...}; null with an error in `c` on failure.
    static std::unique_ptr<StateBehaviour> Read(const Json& j, FieldContext& c);
    static std::unique_ptr<StateBehaviour> Clone(const StateBehaviour& b);
};

template <typename T>
struct StateBehaviourRegistrar {
    explicit StateBehaviourRegistrar(const char* name) {
        StateBehaviourType type;
        type.name = name;
        type.create = [] { return std::unique_ptr<StateBehaviour>(new T()); };
        type.clone = [](const StateBehaviour& b) {
            return std::unique_ptr<StateBehaviour>(new T(static_cast<const T&>(b)));
        };
        if constexpr (requires(BehaviourFieldList<T> & f) { T::Fields(f); }) {
            BehaviourFieldList<T> list(type.fields);
            T::Fields(list);
        }
        StateBehaviourRegistry::Register(std::move(type));
    }
};

}  // namespace eng

#define JIFFY_STATE_BEHAVIOUR(T) \
    [[maybe_unused]] static const ::eng::StateBehaviourRegistrar<T> jiffyBehaviourRegistrar_##T(#T);

/*
 * Registers the record for calls set up in scene data and runs lists of them. Each operation is
 * looked up by name when its turn comes, so a wrong name shows up here only once the list is
 * invoked.
 */
#include "engine/ui/bound_call.h"

#include "engine/platform/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/record_registration.h"

namespace engine {
namespace {

const auto kBoundCallFields = [](auto& record) {
    record.Field("target", &BoundCall::target).Field("operation", &BoundCall::operation);
};

}  // namespace

void BoundCall::Register() {
    RegisterRecord<BoundCall>("BoundCall", kBoundCallFields);
}

void BoundCall::InvokeAll(const std::vector<BoundCall>& calls) {
    // Copied: a call may change the list it came from (rebuild a level).
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<BoundCall> snapshot = calls;
    for (const BoundCall& call : snapshot) {
        // Resolved in the loop, not beforehand: the snapshot copies handles, not components, so an
        // earlier call can still destroy a later entry's target.
        Component* target = call.target.Get();
        if (target == nullptr) {
            continue;
        }
        const ComponentType::BoundOperation bound =
            target->componentType().FindOperation(*target, call.operation);
        if (bound.operation == nullptr) {
            Log::Error(target->componentType().name() + " on \"" + target->name() +
                       "\" has no bindable operation \"" + call.operation + "\"");
            continue;
        }
        // Bound calls store no argument value, so only operations that take none can run; the rest
        // of the list still does.
        if (bound.operation->argument != nullptr) {
            Log::Error("Bindable operation \"" + call.operation + "\" of " +
                       target->componentType().name() + " needs an argument");
            continue;
        }
        // The lookup yields the object to invoke on along with the operation, so `bound.owner` is
        // passed, not `target`.
        bound.operation->invoke(bound.owner, nullptr);
    }
}

}  // namespace engine

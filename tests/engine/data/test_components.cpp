/*
 * Registers the test component types, with one generic lambda per type listing its fields by name
 * and member pointer. RegisterTestComponents hands those lists to the registration templates,
 * taking each type after the others that its list names: Kind before Tuning, both before Guard,
 * and Guard before Sentry.
 */
#include "tests/engine/data/test_components.h"

#include "engine/scene/component_registration.h"
#include "engine/scene/enum_registration.h"
#include "engine/scene/record_registration.h"

namespace engine::test {
namespace {

const auto kTuningFields = [](auto& record) {
    record.Field("speed", &Tuning::speed, 1.5f)
        .Field("lives", &Tuning::lives, 3)
        .Field("kind", &Tuning::kind);
};

const auto kVisionFields = [](auto& type) { type.Field("viewAngle", &Vision::viewAngle, 90.0f); };

const auto kGuardFields = [](auto& type) {
    // Where a third argument is given, it differs from the member's own initialiser, as with 7
    // against 0 for count, so the two sources of a value can be told apart.
    type.Field("speed", &Guard::speed, 2.0f)
        .Field("count", &Guard::count, 7)
        .Field("small", &Guard::small)
        .Field("closepath", &Guard::closepath, true)
        .Field("label", &Guard::label, std::string("guard"))
        .Field("kind", &Guard::kind, Kind::Worker)
        .Field("size", &Guard::size)
        .Field("offset", &Guard::offset)
        .Field("facing", &Guard::facing)
        .Field("tint", &Guard::tint)
        .Field("target", &Guard::target)
        .Field("vision", &Guard::vision)
        .Field("anchor", &Guard::anchor)
        .Field("partner", &Guard::partner)
        .Field("any", &Guard::any)
        .Field("numbers", &Guard::numbers)
        .Field("partners", &Guard::partners)
        .Field("tuning", &Guard::tuning)
        .Field("tunings", &Guard::tunings);
};

const auto kSentryFields = [](auto& type) {
    // The parameter's type is deduced, so Base needs the template keyword, or the < would parse as
    // less-than.
    type.template Base<Guard>().Field("alertness", &Sentry::alertness, 0.5f);
};

}  // namespace

void RegisterTestComponents() {
    RegisterEnum<Kind>(
        "Kind", {{"Assassin", Kind::Assassin}, {"Thief", Kind::Thief}, {"Worker", Kind::Worker}});
    RegisterRecord<Tuning>("Tuning", kTuningFields);
    RegisterComponent<Vision>("Vision", kVisionFields);
    RegisterComponent<Guard>("Guard", kGuardFields);
    RegisterComponent<Sentry>("Sentry", kSentryFields);
    RegisterComponent<Ledger>("Ledger");
}

}  // namespace engine::test

/*
 * Pins the names and numbers by which scene data and animators refer to game values. One test
 * looks up enumerator names in the engine's field types once RegisterFlowTypes has run, and
 * compares the values found. The other compares the AnimatorParamater constants with the hashes
 * the engine computes from the trigger names.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/animator.h"
#include "engine/scene/field_type_of.h"
#include "game/flow/animator_paramater.h"
#include "game/flow/die_type.h"
#include "game/flow/flow_types.h"
#include "game/flow/player_type.h"
#include "game/flow/trigger_type.h"

namespace {

struct NamedValue {
    // Points at the engine's description of the enum, in which the name is looked up.
    const engine::FieldType* type;
    std::string name;
    std::int64_t value;
};

// Scene files write these by name; a misspelt or misnumbered registration
// would load the wrong kind silently.
TEST(SceneVocabulary, EnumerationsAreNamedWithTheirValues) {
    // Has to come before the lookups, which read what it registers.
    RegisterFlowTypes();
    const NamedValue cases[] = {
        {&engine::FieldTypeOf<PlayerType>(), "Assassin", 0},
        {&engine::FieldTypeOf<PlayerType>(), "Thief", 1},
        {&engine::FieldTypeOf<PlayerType>(), "Worker", 2},
        {&engine::FieldTypeOf<DieType>(), "None", 0},
        {&engine::FieldTypeOf<DieType>(), "Bullet", 1},
        {&engine::FieldTypeOf<DieType>(), "Laser", 2},
        {&engine::FieldTypeOf<DieType>(), "Thorns", 3},
        {&engine::FieldTypeOf<DieType>(), "Saw", 4},
        {&engine::FieldTypeOf<TriggerType>(), "Laser", 0},
        {&engine::FieldTypeOf<TriggerType>(), "Thorn", 1},
        {&engine::FieldTypeOf<TriggerType>(), "DoorSafe", 2},
    };
    for (const NamedValue& c : cases) {
        SCOPED_TRACE(c.type->name + "." + c.name);
        const engine::Enumerator* found = c.type->FindEnumerator(c.name);
        // Fatal because the next line dereferences the pointer; a missing name therefore ends the
        // whole test, not just this case.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->value, c.value);
    }
    EXPECT_EQ(engine::FieldTypeOf<PlayerType>().name, "PlayerType");
    // None to Saw are 0 to 4, so a sixth enumerator fails here until the table is looked at again.
    EXPECT_EQ(engine::FieldTypeOf<DieType>().enumerators.size(), 5u);
}

TEST(SceneVocabulary, AnimatorIdsAreTheEnginesIdsOfTheTriggerNames) {
    EXPECT_EQ(AnimatorParamater::Idle, engine::Animator::StringToHash("Idle"));
    EXPECT_EQ(AnimatorParamater::Die, engine::Animator::StringToHash("Die"));
    EXPECT_EQ(AnimatorParamater::Attack, engine::Animator::StringToHash("Attack"));
    EXPECT_EQ(AnimatorParamater::Dance, engine::Animator::StringToHash("Dance"));
    EXPECT_EQ(AnimatorParamater::Move, engine::Animator::StringToHash("Move"));
}

}  // namespace

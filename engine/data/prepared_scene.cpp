/*
 * Moves a checked description into const heap storage owned by the PreparedScene.
 */
#include "engine/data/prepared_scene.h"

#include "engine/data/detail/scene_description.h"

namespace engine {

PreparedScene::PreparedScene(SceneDescription description)
    : description_(std::make_unique<const SceneDescription>(std::move(description))) {}

// Defined here because unique_ptr can only delete a complete SceneDescription, which the header
// just forward-declares.
PreparedScene::~PreparedScene() = default;

}  // namespace engine

#pragma once

#include <memory>

namespace engine {

struct SceneDescription;

// A scene file read and checked once, with every prefab it uses, ready to be
// built into any number of worlds (SceneLoader::Build). What it holds never
// changes once read, so worlds on several threads may build it at the same
// time: a program that plays one scene again and again reads its files once
// rather than at every load.
class PreparedScene {
public:
    explicit PreparedScene(SceneDescription description);
    ~PreparedScene();
    PreparedScene(const PreparedScene&) = delete;
    PreparedScene& operator=(const PreparedScene&) = delete;

    const SceneDescription& description() const { return *description_; }

private:
    std::unique_ptr<const SceneDescription> description_;
};

}  // namespace engine

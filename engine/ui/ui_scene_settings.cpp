/*
 * Handles the "font" setting of a scene file in two steps. Reading validates the path, loads the
 * bytes and bakes the font, throwing with the file location on bad input; the function it returns
 * then only hands the finished font to the world. Registration ties the reader to the setting's
 * name.
 */
#include "engine/ui/ui_scene_settings.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/asset_path.h"
#include "engine/data/asset_source.h"
#include "engine/data/field_reader.h"
#include "engine/data/scene_setting_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/scene_font.h"

namespace engine {
namespace {

using Json = nlohmann::json;

SceneSettingRegistry::Apply ReadFont(const Json* setting, const SceneFileLocation& where,
                                     const AssetSource& assets) {
    // Stays null when the setting is absent, and is still applied, so such a scene clears a font
    // set on the world earlier.
    std::shared_ptr<Font> font;
    if (setting != nullptr) {
        if (!setting->is_string()) {
            SceneFileError::Throw(where, "expected the asset path of a font, found " +
                                             FieldReader::Describe(*setting));
        }
        const auto& path = setting->get_ref<const std::string&>();
        std::string problem;
        if (!AssetPath::Check(path, problem)) {
            SceneFileError::Throw(where, problem);
        }
        const std::optional<std::string> bytes = assets.Read(path);
        // The dereference below relies on Throw never returning.
        if (!bytes) {
            SceneFileError::Throw(where, "expected a font file of these assets, found " +
                                             FieldReader::Describe(*setting) +
                                             ", which does not exist");
        }
        // Baked for the world the scene loads into, which keeps its fonts.
        font = World::Current().State<SceneFont>().Baked(*bytes);
        if (!font) {
            SceneFileError::Throw(where, "expected a TrueType font, found " +
                                             FieldReader::Describe(*setting) +
                                             ", which is not one");
        }
    }
    // Captures the shared pointer by value, which keeps the font alive until the setting is
    // applied.
    return [font](World& world) { world.State<SceneFont>().SetFont(font); };
}

}  // namespace

void UiSceneSettings::Register() {
    SceneSettingRegistry::Instance().Register("font", ReadFont);
}

}  // namespace engine

/*
 * Shows a one-line error band over the game, built on first need from a small scene held in
 * memory. Later calls reuse the text through the stored handle and switch the whole notice on or
 * off.
 */
#include "app/game/load_error_notice.h"

#include <optional>

#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace {

// Above every canvas of the game, on the UI layer.
constexpr const char* kNoticeScene = R"({
  "format": 1,
  "objects": [
    { "id": "notice", "name": "LoadErrorNotice", "layer": 5,
      "components": [ { "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 1000 } ] },
    { "id": "notice/band", "parent": "notice", "layer": 5,
      "components": [
        { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
          "sizeDelta": [0, 90] },
        { "type": "Image", "color": [0.45, 0.05, 0.05, 0.85], "raycastTarget": false } ] },
    { "id": "notice/line", "parent": "notice/band", "layer": 5,
      "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0] },
        { "type": "Text", "fontSize": 22, "alignment": "MiddleLeft", "raycastTarget": false } ] }
  ]
})";

}  // namespace

void LoadErrorNotice::Show(const std::string& line) {
    if (!text_ && line.empty()) {
        return;
    }
    if (!text_) {
        engine::MemoryAssetSource assets;
        assets.Set("notice.json", kNoticeScene);
        const std::optional<engine::LoadedScene> loaded =
            engine::SceneLoader(assets).Load("notice.json");
        if (!loaded) {
            // The handle stays empty after a failed build, so the next line to show tries again.
            return;
        }
        text_ = loaded->Find("notice/line")->GetComponent<engine::Text>();
    }
    text_->SetText(line);
    // Climbs from notice/line over notice/band to the root, so band and text hide together.
    // Changing the nesting in kNoticeScene means changing this climb.
    text_->transform()->parent()->parent()->sceneObject()->SetActive(!line.empty());
}

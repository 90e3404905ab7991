#pragma once

namespace engine {

// Makes the sound components known to scene files and the component factory.
void RegisterAudioTypes();

}  // namespace engine

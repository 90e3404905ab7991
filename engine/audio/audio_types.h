#pragma once

namespace engine {

// Makes the sound components, their clips and the clips' records and
// enumerations known to scene files and the component factory.
void RegisterAudioTypes();

}  // namespace engine

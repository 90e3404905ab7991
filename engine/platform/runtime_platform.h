#pragma once

namespace engine {

// The kind of device the game runs on, for the few behaviours that differ
// between phone systems.
enum class RuntimePlatform { Desktop, Android, IPhone };

namespace Application {

// The platform of this build unless a host or a test has set another.
RuntimePlatform Platform();
// Makes Platform() report `platform` and returns the previous answer. Lets
// the desktop build and tests play as a phone. Main thread only.
RuntimePlatform SetPlatform(RuntimePlatform platform);

}  // namespace Application
}  // namespace engine
